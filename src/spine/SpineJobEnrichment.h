#pragma once

#include "data/TitleRow.h"
#include "spine/SpineColour.h"

#include <QSqlRecord>
#include <QString>
#include <optional>

namespace etiketpost::data {
class Clock;
class TDM;
} // namespace etiketpost::data
namespace etiketpost::erp {
class ErpQueries;
struct ItemPreparationRow;
} // namespace etiketpost::erp

namespace etiketpost::spine {

class SpineJobTable;

// The spine window's boxes that steer how a new job is filled.
struct SpineJobChoices {
    bool skipErp = false;          // "Skip søgning i NAV": the title table alone
    bool alwaysTitleTable = false; // "Brug altid Danbib": the ERP for colour and size only
    bool ignoreErpColour = false;  // "Ignorer farvevalg i NAV": the current colour instead
    SpineColour currentColour;
};

// Fills spine jobs from the ERP's preparation setup of the item and from the title table. A database
// error (order database or ERP) throws DatabaseError before the new job is saved.
class SpineJobEnrichment {
public:
    SpineJobEnrichment(data::TDM& dm, erp::ErpQueries& erp, SpineJobTable& jobs, const data::Clock& clock);

    // Adds one job for the key (faust number, ISBN or whatever was scanned), fills and saves it; the
    // row of the new job.
    int AddSpineJob(const QString& series, const QString& key, int count, const SpineJobChoices& choices);
    // "Hent titel/forfatter igen": spine text, shelf mark (when it has none) and label text of the job
    // in that row again from the title table; nothing when the table does not know the job's key.
    void RefetchTitle(int row);

private:
    // The title of a faust number (8 characters) or else an ISBN, read once; none for an empty key.
    std::optional<data::TitleRow> findTitle(const QString& key);
    // Fills the job from the ERP rows; false when the ERP has none.
    bool fillFromErp(QSqlRecord& job, const QString& key, const SpineJobChoices& choices);
    void applyColour(QSqlRecord& job, const erp::ItemPreparationRow& row, const SpineJobChoices& choices);
    void applyThickness(QSqlRecord& job, const erp::ItemPreparationRow& row);
    void fillFromTitleTable(QSqlRecord& job, const QString& key);

    data::TDM& dm_;
    erp::ErpQueries& erp_;
    SpineJobTable& jobs_;
    const data::Clock& clock_;
};

} // namespace etiketpost::spine
