#pragma once

#include "app/CommandLineSwitches.h"
#include "app/CopyList.h"
#include "app/MailFileSplitter.h"
#include "app/MainWindowSurface.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QKeyEvent;
class QPushButton;
namespace Ui {
class TfAutoModt;
} // namespace Ui
namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
class Station;
} // namespace etiketpost::engine
namespace etiketpost::labels {
class TfPrintervalg;
} // namespace etiketpost::labels
namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid
namespace etiketpost::spine {
class SpineJobsSession;
class TfAutoRyg;
} // namespace etiketpost::spine

namespace etiketpost::app {

class CopyCommands;
class MainWindowStation;
class RfidConsole;
class ScanDispatch;

// The operator's station: the scan field, the search and print buttons, the option boxes, the copy
// list and the RFID log. The first window created, so closing it ends the program. The controls come
// from the window's form; the window holds the wiring, and the commands it runs live in classes of
// their own.
class TfAutoModt : public QMainWindow, public MainWindowSurface {
    Q_OBJECT
public:
    TfAutoModt(data::TDM& dm, rfid::ReaderPlugin& reader, const CommandLineSwitches& switches,
               QWidget* parent = nullptr);
    ~TfAutoModt() override;

    // The spine jobs and their window, created after this one; start-up opens the job table and the
    // colours, and the sales-order search adds jobs to the session.
    void setSpine(spine::SpineJobsSession& jobs, spine::TfAutoRyg& window);
    // The printer dialog, created after this one; the printer commands of "Filer" open it.
    void setPrinterDialog(labels::TfPrintervalg* dialog) { printerDialog_ = dialog; }
    // The window's displays and option boxes as the engine uses them.
    engine::Station& station();
    // The engine and the operator's dialogs, made after the windows: from here on the buttons act.
    void connectCommands(engine::CopyPreparationEngine& engine, engine::Operator& op,
                         const MailFileSettings& mailFiles);
    // "Søg arbejdsseddel": the work-note import, which the button and the scan dispatch both run on the
    // scan field's text.
    void setWorkNoteImport(std::function<void(const QString& scanned)> import) {
        workNoteImport_ = std::move(import);
    }

    // Start-up when the window is first shown: connection, spine window, reader, option boxes.
    // Throws DatabaseError when the order database cannot be reached; the later steps are then skipped.
    void FormShow();
    // The panels show whether RFID labels are on: lime when ticked, the button face otherwise.
    void cbRfidClick();

    const CopyList& copyList() const { return copies_; }
    QString scanText() const;

    // MainWindowSurface
    void setScanText(const QString& text) override;
    void SetBusy(bool busy) override;
    void ReturnToScanField() override;
    CommandOptions commandOptions() const override;
    void showTitleText(const QString& text) override;
    void hideTitleText() override;
    void setTitleMemos(const QString& record, const QString& labelText) override;
    void importWorkNote(const QString& scanned) override;
    void showSpineWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillPrinterMenu();
    void showCopyListInGrid();
    void connectButtons();
    // The button runs the command; an error it raises reaches the error box.
    void onClick(QPushButton* button, void (TfAutoModt::*handler)());

    // The buttons, each forwarding to its command.
    void bVMLabelClick();
    void bMatNrClick();
    void bVarenrClick();
    void Button3Click();
    void bPrintClick();
    void bPrintAlleClick();
    void Button2Click();
    void bCheckStatClick();
    void bVisBibliografiskClick();
    void bFindNavClick();
    void Button1Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    // "Vis rygplotter": the spine window ready for a scan. Throws DatabaseError.
    void bVisPlotRygClick();
    void Button4Click();

    std::unique_ptr<Ui::TfAutoModt> form_;
    data::TDM& dm_;
    rfid::ReaderPlugin& reader_;
    CommandLineSwitches switches_;
    spine::SpineJobsSession* spineJobs_ = nullptr;
    spine::TfAutoRyg* spine_ = nullptr;
    labels::TfPrintervalg* printerDialog_ = nullptr;
    bool shownBefore_ = false;
    CopyList copies_;
    std::unique_ptr<MainWindowStation> station_;
    std::unique_ptr<CopyCommands> commands_;
    std::unique_ptr<ScanDispatch> dispatch_;
    std::unique_ptr<RfidConsole> rfidConsole_;
    MailFileSettings mailFiles_;
    std::function<void(const QString& scanned)> workNoteImport_;
};

} // namespace etiketpost::app
