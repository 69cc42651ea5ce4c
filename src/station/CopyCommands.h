#pragma once

#include <QObject>
#include <QString>

namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
class Scan;
} // namespace etiketpost::engine
namespace etiketpost::spine {
class SpineJobsSession;
} // namespace etiketpost::spine

namespace etiketpost::station {

class CopyList;
struct OptionBoxes;

// The main window's searches and reprints: they fill the copy list, label its copies again through the
// engine, give the current copy its number, tell the numbers left and show a title's text.
class CopyCommands : public QObject {
    Q_OBJECT
public:
    CopyCommands(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op, CopyList& copies,
                 spine::SpineJobsSession& spineJobs, const OptionBoxes& boxes);

    // "Find på Materialenr": on the scan field's text as it stands.
    void searchMaterialNumber(const QString& scanned);
    // "Søg købsordrenr": an empty scan field leaves the copy list as it is.
    void searchPurchaseOrder(const QString& scanned);
    // "Søg salgsordrenr": the copies of the sales order; an empty scan field leaves the list as it is.
    // With "Dan ryglinier" every copy of the list then gets a spine job of the sales order's series.
    void searchSalesOrder(const QString& scanned);
    // The current copy labelled again, then the cursor moves on; from the last copy it stays. The
    // short copy list has no customer, so the operator is asked for one.
    void labelCurrentCopyAgain();
    // "Genudskriv alle": every copy of the list, never asking for a customer.
    void reprintAll();
    // "Materialenummer": numbers the current copy without printing; nothing without a current copy.
    void numberCurrentCopy();
    // "Check nummerserie": tells how many numbers the shared series has left.
    void tellNumbersLeft();
    // "Vis bibliografisk": for an 8-character faust number, the title's record and label texts for the
    // hidden memos, and its title text to show beside the grid.
    void showBibliographicRecord(const QString& scanned);

    // The title text with its classification (when asked for), volume part per "Bindtal" and
    // easy-reading line; empty when the title is unknown.
    QString BuildTitleText(const QString& faust, bool withShelfMark);

signals:
    // A title's text to show beside the grid (in 15 points, and on the clipboard as rich text).
    void titleTextReady(const QString& text);
    // A title's whole record and its label text, for the hidden memos.
    void bibliographicRecordReady(const QString& record, const QString& labelText);
    // The sales-order search added spine jobs: the spine window shows them.
    void spineJobsAdded();

private:
    void prepareCurrentCopy(engine::Scan& scan, const QString& customerNo);

    data::TDM& dm_;
    engine::CopyPreparationEngine& engine_;
    engine::Operator& operator_;
    CopyList& copies_;
    spine::SpineJobsSession& spineJobs_;
    const OptionBoxes& boxes_;
};

} // namespace etiketpost::station
