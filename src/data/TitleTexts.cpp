/*
 * Makes the label text and the single look-up texts from a title row already read. The label text
 * grows from top to bottom, with a CR after each line above the title and before each line below
 * it. The look-ups go through lookedUp, which gives nothing for a short faust; the label text
 * makes no such check.
 */
#include "data/TitleTexts.h"

#include "data/CatalogueTerms.h"
#include "data/TextHelpers.h"

namespace etiketpost::data {

namespace {

const QChar CR(13);

// The column as read, for a faust that names a title.
QString lookedUp(const TitleRow& title, const QString& column) {
    return title.faust.size() < faustLength ? QString() : column;
}

} // namespace

QString titleLabelText(const TitleRow& title, const TitleLabelOptions& options) {
    QString classification = options.shelfMark ? title.dk5 : QString();
    // Cleared before the children's code is added, so that the code then stands alone; with a real
    // dk5, "B" and "46.4" give "B 46.4".
    if (classification == placeholderShelfMark)
        classification.clear();
    if (options.childrensCode && !title.bornekode.isEmpty())
        classification = classification.isEmpty() ? title.bornekode : title.bornekode + u' ' + classification;

    QString text;
    if (!classification.isEmpty())
        text += classification + CR;
    if (!title.forfatter.isEmpty())
        text += title.forfatter + CR;
    text += title.titel1;
    if (options.volumePart && !title.volumePart.isEmpty())
        text += QStringLiteral(" - ") + title.volumePart;
    if (!title.delAfSerie.isEmpty())
        text += CR + title.delAfSerie;
    if (!title.bilag.isEmpty())
        text += CR + QStringLiteral("+ ") + title.bilag;
    if (options.lixLine && !title.lixlet.isEmpty())
        text += CR + title.lixlet;
    return text;
}

QString titleDbfUge(const TitleRow& title) {
    return lookedUp(title, title.dbfuge);
}

QString titleDk5(const TitleRow& title) {
    return lookedUp(title, title.dk5);
}

QString titleMainTitle(const TitleRow& title) {
    return lookedUp(title, title.titel1);
}

QString titleAuthor(const TitleRow& title) {
    const QString author = lookedUp(title, title.forfatter);
    // InvertName returns a name without a comma untrimmed, so such a name is trimmed here.
    return author.contains(u',') ? InvertName(author) : TrimBlanks(author);
}

} // namespace etiketpost::data
