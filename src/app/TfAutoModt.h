#pragma once

#include "app/CommandLineSwitches.h"
#include "app/CopyList.h"
#include "app/MailFileSplitter.h"
#include "app/MainWindowSurface.h"

#include <QMainWindow>
#include <functional>
#include <memory>

namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
} // namespace etiketpost::engine
class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTextEdit;
namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class Station;
} // namespace etiketpost::engine
namespace etiketpost::labels {
class TfPrintervalg;
} // namespace etiketpost::labels
namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid
namespace etiketpost::spine {
class TfAutoRyg;
} // namespace etiketpost::spine

namespace etiketpost::app {

class CopyCommands;
class MainWindowStation;
class RfidConsole;
class ScanDispatch;

// The operator's station: the scan field, the search and print buttons, the option boxes, the copy
// list and the RFID log. The first window created, so closing it ends the program. The window holds the
// wiring; the commands it runs live in classes of their own.
class TfAutoModt : public QMainWindow, public MainWindowSurface {
    Q_OBJECT
public:
    TfAutoModt(data::TDM& dm, rfid::ReaderPlugin& reader, const CommandLineSwitches& switches,
               QWidget* parent = nullptr);
    ~TfAutoModt() override;

    // The spine window, created after this one; start-up opens its job table and colours.
    void setSpineWindow(spine::TfAutoRyg* spine) { spine_ = spine; }
    // The printer dialog, created after this one; the printer commands of "Filer" open it.
    void setPrinterDialog(labels::TfPrintervalg* dialog) { printerDialog_ = dialog; }
    // The window's displays and option boxes as the engine uses them.
    engine::Station& station();
    // The engine and the operator's dialogs, made after the windows: from here on the buttons act.
    void connectCommands(engine::CopyPreparationEngine& engine, engine::Operator& op,
                         const MailFileSettings& mailFiles);
    // "Søg arbejdsseddel": the work-note import, which the button and the scan dispatch both run.
    void setWorkNoteImport(std::function<void()> import) { workNoteImport_ = std::move(import); }

    // Start-up when the window is first shown: connection, spine window, reader, option boxes.
    // Throws DatabaseError when the order database cannot be reached; the later steps are then skipped.
    void FormShow();
    // The panels show whether RFID labels are on: lime when ticked, the button face otherwise.
    void cbRfidClick();

    const CopyList& copyList() const { return copies_; }

    // MainWindowSurface
    QString scanText() const override;
    void setScanText(const QString& text) override;
    void SetBusy(bool busy) override;
    void ReturnToScanField() override;
    CommandOptions commandOptions() const override;
    void showTitleText(const QString& text) override;
    void hideTitleText() override;
    void setTitleMemos(const QString& record, const QString& labelText) override;
    void runWorkNoteImport() override;
    void addSpineJob(const QString& series, const QString& key, int count) override;
    void showSpineJobs(const QString& series) override;

    // "Vis rygplotter": the spine window with its jobs read again and its counter running, ready for a
    // scan. Throws DatabaseError.
    void bVisPlotRygClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildControls();
    void layOutPanels();
    void showCopyListInGrid();
    // The button runs the command; an error it raises reaches the error box.
    void onClick(QPushButton* button, std::function<void()> command);
    void Button4Click();

    data::TDM& dm_;
    rfid::ReaderPlugin& reader_;
    CommandLineSwitches switches_;
    spine::TfAutoRyg* spine_ = nullptr;
    labels::TfPrintervalg* printerDialog_ = nullptr;
    bool shownBefore_ = false;
    CopyList copies_;
    std::unique_ptr<MainWindowStation> station_;
    std::unique_ptr<CopyCommands> commands_;
    std::unique_ptr<ScanDispatch> dispatch_;
    std::unique_ptr<RfidConsole> rfidConsole_;
    MailFileSettings mailFiles_;
    std::function<void()> workNoteImport_;

    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QTableView* DBGrid1;
    QTextEdit* re1;
    QLineEdit* eStregkode;
    QPushButton* bVMLabel;
    QPushButton* Button3;
    QPushButton* bFindNav;
    QPushButton* bMatNr;
    QPushButton* bVarenr;
    QPushButton* bVisBibliografisk;
    QPushButton* bVisPlotRyg;
    QPushButton* bPrint;
    QPushButton* bPrintAlle;
    QPushButton* bCheckStat;
    QPushButton* Button6;
    QPushButton* Button1;
    QPushButton* Button5;
    QPushButton* Button7;
    QPushButton* Button2;
    QPushButton* Button4;
    QCheckBox* cbRfid;
    QCheckBox* cbGennemsyn;
    QCheckBox* cbPlotRyg;
    QCheckBox* cbLilleTop;
    QCheckBox* cbLilleTekst;
    QCheckBox* cbStreg;
    QCheckBox* cbBindtal;
    QCheckBox* cbPause;
    QCheckBox* cbKundeinfo;
    QLabel* lTilbage;
    QPlainTextEdit* Husk;
    QTextEdit* Re;
    QPlainTextEdit* TestMemo;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
};

} // namespace etiketpost::app
