#pragma once

#include "CommandLineSwitches.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTextEdit;
class ReaderPlugin;
class TDM;
class TfAutoRyg;
class TfPrintervalg;

// The operator's station: the scan field, the search and print buttons, the option boxes and the
// RFID log. The first window created, so closing it ends the program.
class TfAutoModt : public QMainWindow {
    Q_OBJECT
public:
    TfAutoModt(TDM& dm, ReaderPlugin& reader, const CommandLineSwitches& switches, QWidget* parent = nullptr);

    // The spine window, created after this one; start-up opens its job table and colours.
    void setSpineWindow(TfAutoRyg* spine) { spine_ = spine; }
    // The printer dialog, created after this one; the printer commands of "Filer" open it.
    void setPrinterDialog(TfPrintervalg* dialog) { printerDialog_ = dialog; }

    // Start-up when the window is first shown: connection, spine window, reader, option boxes.
    // Throws DatabaseError when the order database cannot be reached; the later steps are then skipped.
    void FormShow();
    // The panels show whether RFID labels are on: lime when ticked, the button face otherwise.
    void cbRfidClick();
    // While busy the eight search and print buttons are disabled; the change shows at once.
    void SetBusy(bool busy);
    // The whole scan field selected and focused, so that the next scan replaces the old code.
    void ReturnToScanField();

    void appendRfidLog(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void buildControls();
    void layOutPanels();

    TDM& dm_;
    ReaderPlugin& reader_;
    CommandLineSwitches switches_;
    TfAutoRyg* spine_ = nullptr;
    TfPrintervalg* printerDialog_ = nullptr;
    bool shownBefore_ = false;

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
