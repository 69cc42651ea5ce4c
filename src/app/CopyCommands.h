#pragma once

#include <QString>

namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
} // namespace etiketpost::engine
namespace etiketpost::spine {
class SpineJobsSession;
} // namespace etiketpost::spine

namespace etiketpost::app {

class CopyList;
class MainWindowSurface;

// The main window's searches and reprints: they fill the copy list, label its copies again through the
// engine, give the current copy its number, tell the numbers left and show a title's text.
class CopyCommands {
public:
    CopyCommands(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op, CopyList& copies,
                 MainWindowSurface& window);

    // The spine jobs the sales-order search adds to; none until the spine window is wired.
    void setSpineJobs(spine::SpineJobsSession* jobs) { spineJobs_ = jobs; }

    // "Find på Materialenr": on the scan field's text as it stands.
    void searchMaterialNumber(const QString& scanned);
    // "Søg købsordrenr": an empty scan field leaves the copy list as it is.
    void searchPurchaseOrder(const QString& scanned);
    // "Søg salgsordrenr": the copies of the sales order; an empty scan field leaves the list as it is.
    // With "Dan ryglinier" every copy of the list then gets a spine job of the sales order's series.
    void searchSalesOrder(const QString& scanned);
    // "Genudskriv label": the window busy while the current copy is labelled again, then the scan field.
    void reprintCurrentCopy();
    // The current copy labelled again, then the cursor moves on; from the last copy it stays. The
    // short copy list has no customer, so the operator is asked for one. Run inside a busy scope.
    void labelCurrentCopyAgain();
    // "Genudskriv alle": every copy of the list, never asking for a customer.
    void reprintAll();
    // "Materialenummer": numbers the current copy without printing; nothing without a current copy.
    void numberCurrentCopy();
    // "Check nummerserie": tells how many numbers the shared series has left.
    void tellNumbersLeft();
    // "Vis bibliografisk": for an 8-character faust number, the title's record and label texts in the
    // hidden memos and its title text beside the grid and on the clipboard.
    void showBibliographicRecord(const QString& scanned);

    // The title text with its classification (when asked for), volume part per "Bindtal" and
    // easy-reading line; empty when the title is unknown.
    QString BuildTitleText(const QString& faust, bool withShelfMark);

private:
    void prepareCurrentCopy(const QString& customerNo);

    data::TDM& dm_;
    engine::CopyPreparationEngine& engine_;
    engine::Operator& operator_;
    CopyList& copies_;
    MainWindowSurface& window_;
    spine::SpineJobsSession* spineJobs_ = nullptr;
};

} // namespace etiketpost::app
