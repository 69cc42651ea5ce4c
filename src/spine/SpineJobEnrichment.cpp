/*
 * Turns a scanned key into a filled spine job. AddSpineJob builds the record in memory, lets the
 * ERP fill it, lets the title table fill it when the ERP had nothing or the choices demand it, and
 * only then appends it to the job table. A job that still has neither spine text nor author gets
 * one more title lookup through RefetchTitle, which works on the stored row and saves its changes
 * itself.
 */
#include "spine/SpineJobEnrichment.h"

#include "data/CatalogueTerms.h"
#include "data/Clock.h"
#include "data/SpineJobColumns.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "data/TitleStore.h"
#include "data/TitleTexts.h"
#include "erp/ErpQueries.h"
#include "spine/ErpSpineCodes.h"
#include "spine/OperatorTexts.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineJobTable.h"

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

const QString lineBreak = QStringLiteral("\r\n");
// A title whose shelf mark says so keeps a shelf mark that is already there.
void setColour(QSqlRecord& job, const SpineColour& colour) {
    // The three columns are set together so that the codes and the shown name describe the same
    // colour.
    setJobColumn(job, column::rygfarve, colour.spineColour);
    setJobColumn(job, column::skriftfarve, colour.textColour);
    setJobColumn(job, column::farvenavn, colour.name);
}

// The spine text: the author with given names first, ": " and the title; the title alone without an
// author.
QString spineTextOf(const data::TitleRow& title) {
    // The author goes into the spine text itself, and the forfatter column is not filled from the
    // title, since plotterJobLine puts a non-empty forfatter in front of rygtekst and the name
    // would appear twice.
    const QString author = data::titleAuthor(title);
    const QString mainTitle = data::titleMainTitle(title);
    return author.isEmpty() ? mainTitle : author + QStringLiteral(": ") + mainTitle;
}

QString labelTextOf(const data::TitleRow& title) {
    return data::titleLabelText(title, {.volumePart = true, .childrensCode = true});
}

// The label lines the ERP gives; an empty line is left out with its line break.
struct LabelLines {
    QString shelving;
    QString author;
    QString title;

    // With shelving "86", no author and title "Byen" the result is "86", CR LF, "Byen"; the title
    // gets no line break after it.
    QString text() const {
        QString text;
        for (const QString& line : {shelving, author})
            if (!line.isEmpty())
                text += line + lineBreak;
        return text + title;
    }
};

} // namespace

SpineJobEnrichment::SpineJobEnrichment(data::TDM& dm, erp::ErpQueries& erp, SpineJobTable& jobs,
                                       const data::Clock& clock)
    : dm_(dm), erp_(erp), jobs_(jobs), clock_(clock) {}

int SpineJobEnrichment::AddSpineJob(const QString& series, const QString& scannedKey, int count,
                                    const SpineJobChoices& choices) {
    const QString key = data::TrimBlanks(scannedKey);
    QSqlRecord job = jobs_.emptyJob();
    setJobColumn(job, column::faust, key);
    setJobColumn(job, column::dato, clock_.now());
    setJobColumn(job, column::serie, series);
    setJobColumn(job, column::antal, count);

    // The order in the condition matters: with skipErp set, the ERP is not asked at all.
    const bool erpFilled = !choices.skipErp && fillFromErp(job, key, choices);
    // After a successful ERP fill this runs only with alwaysTitleTable. It then overwrites faust,
    // spine text, shelf mark and label text, while colour, thickness and height from the ERP stay.
    if (choices.alwaysTitleTable || !erpFilled)
        fillFromTitleTable(job, key);

    const int row = jobs_.appendJob(job);
    // The second lookup can succeed where the first was skipped or failed, because it uses the
    // faust now in the row: a scanned ISBN may have been replaced by the ERP's faust.
    if (data::TrimBlanks(jobs_.text(row, column::rygtekst) + jobs_.text(row, column::forfatter)).isEmpty())
        RefetchTitle(row);
    return row;
}

// True means that the ERP knows the item, not that it gave a spine text: rows with no recognised
// code still count as filled.
bool SpineJobEnrichment::fillFromErp(QSqlRecord& job, const QString& key, const SpineJobChoices& choices) {
    if (key.isEmpty())
        return false;
    const QList<erp::ItemPreparationRow> rows = erp_.itemPreparation(key);
    if (rows.isEmpty())
        return false;
    LabelLines lines;
    for (const erp::ItemPreparationRow& row : rows) {
        // With alwaysTitleTable the scanned key stays in the job, and a title found by that key
        // later supplies the faust. Otherwise the last row's faust stands.
        if (!choices.alwaysTitleTable)
            setJobColumn(job, column::faust, row.faust);
        if (row.prepCode == QStringLiteral("PFARVE"))
            applyColour(job, row, choices);
        else if (row.prepCode == QStringLiteral("TYKKELSE"))
            applyThickness(job, row);
        // When a code occurs in several rows, the last one wins. With alwaysTitleTable a RYGTEXT1
        // row is passed over, while HØJDE still sets the height.
        for (const ErpSpineCode& code : erpSpineCodes()) {
            if (row.prepCode != QString::fromUtf8(code.code) ||
                (code.titleInformation && choices.alwaysTitleTable))
                continue;
            const QString value = code.value == ErpValue::Code ? row.valueCode : row.valueText;
            switch (code.target) {
            case ErpTarget::Column:
                setJobColumn(job, code.column, value);
                break;
            case ErpTarget::ShelvingLine:
                lines.shelving = value;
                break;
            case ErpTarget::AuthorLine:
                lines.author = value;
                break;
            case ErpTarget::TitleLine:
                lines.title = value;
                break;
            }
        }
    }
    // Written after the loop because the rows may bring the label lines in any order.
    setJobColumn(job, column::labeltekst, lines.text());
    return true;
}

void SpineJobEnrichment::applyColour(QSqlRecord& job, const erp::ItemPreparationRow& row,
                                     const SpineJobChoices& choices) {
    const std::optional<erp::PrintValue> colour = erp_.printValue(row.valueCode, QStringLiteral("PFARVE"));
    // The operator's current colour stands in both when the ERP has no print value for the code
    // and when its colour is to be ignored. A code unknown to plotfarver keeps the ERP's colours
    // but gets an empty name.
    if (!colour || choices.ignoreErpColour)
        setColour(job, choices.currentColour);
    else
        setColour(job, {colour->color, colour->textColor,
                        SpineColourTable(dm_.connection()).nameOfErpCode(row.valueCode)});
}

void SpineJobEnrichment::applyThickness(QSqlRecord& job, const erp::ItemPreparationRow& row) {
    const std::optional<erp::PrintValue> thickness =
        erp_.printValue(row.valueCode, QStringLiteral("TYKKELSE"));
    // Without a print value, width and font size both stay as they were, so they never come from
    // different sources.
    if (!thickness)
        return;
    setJobColumn(job, column::tykkelse, thickness->bookBackWidth);
    setJobColumn(job, column::skriftstorelse, thickness->bookBackFont);
}

void SpineJobEnrichment::fillFromTitleTable(QSqlRecord& job, const QString& key) {
    const std::optional<data::TitleRow> title = findTitle(key);
    // A key without a title leaves the job untouched, including what the ERP gave.
    if (!title)
        return;
    setJobColumn(job, column::rygtekst, spineTextOf(*title));
    setJobColumn(job, column::faust, title->faust);
    setJobColumn(job, column::signatur, title->dk5);
    setJobColumn(job, column::labeltekst, labelTextOf(*title));
}

void SpineJobEnrichment::RefetchTitle(int row) {
    if (row < 0 || row >= jobs_.rowCount())
        return;
    const std::optional<data::TitleRow> title = findTitle(jobs_.text(row, column::faust));
    if (!title)
        return;
    QList<std::pair<QString, QVariant>> values{{column::rygtekst, spineTextOf(*title)}};
    // Unlike fillFromTitleTable, a refetch respects a shelf mark already in the row and fills an
    // empty one only with a real class mark. Spine text and label text are replaced in any case.
    if (jobs_.text(row, column::signatur).isEmpty() && title->dk5 != texts::noClassMark)
        values.append({column::signatur, title->dk5});
    values.append({column::labeltekst, labelTextOf(*title)});
    jobs_.saveJob(row, values);
}

std::optional<data::TitleRow> SpineJobEnrichment::findTitle(const QString& key) {
    if (key.isEmpty())
        return std::nullopt;
    const data::TitleStore titles(dm_.connection());
    // Length alone decides: a key of exactly faustLength characters is looked up as a faust, any
    // other as an ISBN. Blanks around the key would therefore change the choice, which is why
    // AddSpineJob trims it first.
    return key.size() == data::faustLength ? titles.findByFaust(key) : titles.findByIsbn(key);
}

} // namespace etiketpost::spine
