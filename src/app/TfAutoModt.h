#pragma once

#include "app/CommandLineSwitches.h"
#include "ui/BusyScope.h"

#include <QMainWindow>
#include <memory>

class QKeyEvent;
class QPushButton;
namespace Ui {
class TfAutoModt;
} // namespace Ui
namespace etiketpost::labels {
class TfPrintervalg;
} // namespace etiketpost::labels
namespace etiketpost::spine {
class TfAutoRyg;
} // namespace etiketpost::spine
namespace etiketpost::station {
class CopyList;
class StationSession;
} // namespace etiketpost::station

namespace etiketpost::app {

// The operator's station: the scan field, the search and print buttons, the option boxes, the copy
// list and the RFID log. The first window created, so closing it ends the program. The controls come
// from the window's form; the window shows the station's session and runs its commands, keeping the
// buttons disabled while a scan or a reprint runs.
class TfAutoModt : public QMainWindow {
    Q_OBJECT
public:
    // The spine window and the printer dialog are the ones its commands open.
    TfAutoModt(station::StationSession& session, spine::TfAutoRyg& spineWindow,
               labels::TfPrintervalg& printerDialog, const CommandLineSwitches& switches,
               QWidget* parent = nullptr);
    ~TfAutoModt() override;

    // Start-up when the window is first shown: connection, spine window, reader, option boxes.
    // Throws DatabaseError when the order database cannot be reached; the later steps are then skipped.
    void FormShow();
    // The panels show whether RFID labels are on: lime when ticked, the button face otherwise.
    void cbRfidClick();

    const station::CopyList& copyList() const;
    QString scanText() const;
    // While busy the eight search and print buttons are disabled; the change shows at once.
    void SetBusy(bool busy);
    // The whole scan field selected and focused, so that the next scan replaces the old code.
    void ReturnToScanField();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillPrinterMenu();
    void showCopyListInGrid();
    void showStationDisplays();
    void showSessionReports();
    void followOptionBoxes();
    void writeOptionBoxes();
    void connectButtons();
    // The button runs the command; an error it raises reaches the error box.
    void onClick(QPushButton* button, void (TfAutoModt::*handler)());
    ui::BusyScope busyWhileRunning();
    // The title text beside the grid: shown, in 15 points, and copied to the clipboard as rich text.
    void showTitleText(const QString& text);

    // The buttons, each running its command.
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
    station::StationSession& session_;
    spine::TfAutoRyg& spine_;
    labels::TfPrintervalg& printerDialog_;
    CommandLineSwitches switches_;
    bool shownBefore_ = false;
};

} // namespace etiketpost::app
