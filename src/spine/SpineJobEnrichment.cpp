#include "spine/SpineJobEnrichment.h"

#include "data/BoundQuery.h"
#include "data/Clock.h"
#include "data/TDM.h"
#include "data/TextHelpers.h"
#include "erp/ErpQueries.h"
#include "spine/ErpSpineCodes.h"
#include "spine/SpineJobTable.h"

namespace etiketpost::spine {

namespace {

constexpr qsizetype faustLength = 8;
const QString lineBreak = QStringLiteral("\r\n");
// A title whose shelf mark says so keeps a shelf mark that is already there.
const QString noClassMark = QStringLiteral("Uden klassemærke");

void setColumn(QSqlRecord& job, const QString& column, const QVariant& value) {
    job.setValue(column, value);
    job.setGenerated(column, true);
}

void setColour(QSqlRecord& job, const SpineColour& colour) {
    setColumn(job, QStringLiteral("rygfarve"), colour.spineColour);
    setColumn(job, QStringLiteral("skriftfarve"), colour.textColour);
    setColumn(job, QStringLiteral("farvenavn"), colour.name);
}

// The label lines the ERP gives; an empty line is left out with its line break.
struct LabelLines {
    QString shelving;
    QString author;
    QString title;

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
    setColumn(job, QStringLiteral("faust"), key);
    setColumn(job, QStringLiteral("dato"), clock_.now());
    setColumn(job, QStringLiteral("serie"), series);
    setColumn(job, QStringLiteral("antal"), count);

    const bool erpFilled = !choices.skipErp && fillFromErp(job, key, choices);
    if (choices.alwaysTitleTable || !erpFilled)
        fillFromTitleTable(job, key);

    const int row = jobs_.appendJob(job);
    if (data::TrimBlanks(jobs_.text(row, QStringLiteral("rygtekst")) +
                         jobs_.text(row, QStringLiteral("forfatter")))
            .isEmpty())
        RefetchTitle(row);
    return row;
}

bool SpineJobEnrichment::fillFromErp(QSqlRecord& job, const QString& key, const SpineJobChoices& choices) {
    if (key.isEmpty())
        return false;
    const QList<erp::ItemPreparationRow> rows = erp_.itemPreparation(key);
    if (rows.isEmpty())
        return false;
    LabelLines lines;
    for (const erp::ItemPreparationRow& row : rows) {
        if (!choices.alwaysTitleTable)
            setColumn(job, QStringLiteral("faust"), row.faust);
        if (row.prepCode == QStringLiteral("PFARVE"))
            applyColour(job, row, choices);
        else if (row.prepCode == QStringLiteral("TYKKELSE"))
            applyThickness(job, row);
        for (const ErpSpineCode& code : erpSpineCodes()) {
            if (row.prepCode != QString::fromUtf8(code.code) ||
                (code.titleInformation && choices.alwaysTitleTable))
                continue;
            const QString value = code.value == ErpValue::Code ? row.valueCode : row.valueText;
            switch (code.target) {
            case ErpTarget::Column:
                setColumn(job, QString::fromLatin1(code.column), value);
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
    setColumn(job, QStringLiteral("labeltekst"), lines.text());
    return true;
}

void SpineJobEnrichment::applyColour(QSqlRecord& job, const erp::ItemPreparationRow& row,
                                     const SpineJobChoices& choices) {
    const std::optional<erp::PrintValue> colour = erp_.printValue(row.valueCode, QStringLiteral("PFARVE"));
    if (!colour || choices.ignoreErpColour)
        setColour(job, choices.currentColour);
    else
        setColour(job, {colour->color, colour->textColor, GetColourName(row.valueCode)});
}

void SpineJobEnrichment::applyThickness(QSqlRecord& job, const erp::ItemPreparationRow& row) {
    const std::optional<erp::PrintValue> thickness =
        erp_.printValue(row.valueCode, QStringLiteral("TYKKELSE"));
    if (!thickness)
        return;
    setColumn(job, QStringLiteral("tykkelse"), thickness->bookBackWidth);
    setColumn(job, QStringLiteral("skriftstorelse"), thickness->bookBackFont);
}

void SpineJobEnrichment::fillFromTitleTable(QSqlRecord& job, const QString& key) {
    const std::optional<Title> title = findTitle(key);
    if (!title)
        return;
    setColumn(job, QStringLiteral("rygtekst"), spineTextOf(title->faust));
    setColumn(job, QStringLiteral("faust"), title->faust);
    setColumn(job, QStringLiteral("signatur"), title->dk5);
    setColumn(job, QStringLiteral("labeltekst"), labelTextOf(title->faust));
}

void SpineJobEnrichment::RefetchTitle(int row) {
    if (row < 0 || row >= jobs_.rowCount())
        return;
    const std::optional<Title> title = findTitle(jobs_.text(row, QStringLiteral("faust")));
    if (!title)
        return;
    QList<std::pair<QString, QVariant>> values{{QStringLiteral("rygtekst"), spineTextOf(title->faust)}};
    if (jobs_.text(row, QStringLiteral("signatur")).isEmpty() && title->dk5 != noClassMark)
        values.append({QStringLiteral("signatur"), title->dk5});
    values.append({QStringLiteral("labeltekst"), labelTextOf(title->faust)});
    jobs_.saveJob(row, values);
}

QString SpineJobEnrichment::GetColourName(const QString& code) {
    return data::firstValue(dm_.connection(),
                            QStringLiteral("SELECT navn FROM plotfarver WHERE navkode = ? ORDER BY id"),
                            {code})
        .toString();
}

std::optional<SpineJobEnrichment::Title> SpineJobEnrichment::findTitle(const QString& key) {
    if (key.isEmpty())
        return std::nullopt;
    const QString statement =
        key.size() == faustLength
            ? QStringLiteral("SELECT faust, dk5 FROM titler WHERE faust = ?")
            : QStringLiteral("SELECT faust, dk5 FROM titler WHERE isbn = ? ORDER BY faust");
    QSqlQuery q = data::runBound(dm_.connection(), statement, {key});
    if (!q.next())
        return std::nullopt;
    return Title{q.value(0).toString(), q.value(1).toString()};
}

QString SpineJobEnrichment::spineTextOf(const QString& faust) {
    const QString author = dm_.GetAuthor(faust);
    const QString title = dm_.GetTitle(faust);
    return author.isEmpty() ? title : author + QStringLiteral(": ") + title;
}

QString SpineJobEnrichment::labelTextOf(const QString& faust) {
    return dm_.TitleLabelText(faust, false, true, true, false);
}

} // namespace etiketpost::spine
