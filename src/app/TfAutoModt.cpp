#include "app/TfAutoModt.h"

#include "app/CopyCommands.h"
#include "app/MainWindowStation.h"
#include "app/ReaderStartup.h"
#include "app/RfidConsole.h"
#include "app/ScanDispatch.h"
#include "data/TDM.h"
#include "engine/CopyPreparationEngine.h"
#include "labels/PrinterMenuItems.h"
#include "labels/ui/TfPrintervalg.h"
#include "spine/SpineJobsSession.h"
#include "spine/ui/TfAutoRyg.h"
#include "ui/DesignFonts.h"
#include "ui/ErrorBox.h"
#include "ui_TfAutoModt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>

namespace etiketpost::app {

TfAutoModt::TfAutoModt(data::TDM& dm, rfid::ReaderPlugin& reader, const CommandLineSwitches& switches,
                       QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Ui::TfAutoModt>()), dm_(dm), reader_(reader),
      switches_(switches) {
    form_->setupUi(this);
    setFont(ui::designFont());
    move(screen()->availableGeometry().center() - rect().center());
    // What the form cannot say: fonts made at run time, and the reminder's colour and height.
    form_->re1->setFont(ui::scalableDesignFont(8));
    QFont huskFont = ui::scalableDesignFont(19);
    huskFont.setBold(true);
    form_->Husk->setFont(huskFont);
    form_->Husk->setFixedHeight(QFontMetrics(huskFont).height() + 12);
    QPalette aqua = form_->Husk->palette();
    aqua.setColor(QPalette::Base, Qt::cyan);
    form_->Husk->setPalette(aqua);
    form_->Re->setFont(QFont(QStringLiteral("Arial")));
    fillPrinterMenu();
    showCopyListInGrid();
    connect(form_->cbRfid, &QCheckBox::clicked, this, &TfAutoModt::cbRfidClick);
    station_ = std::make_unique<MainWindowStation>(StationControls{
        form_->cbGennemsyn, form_->cbRfid, form_->cbBindtal, form_->cbLilleTop, form_->cbLilleTekst,
        form_->cbStreg, form_->Memo1, form_->TestMemo, form_->lTilbage, form_->Husk});
}

TfAutoModt::~TfAutoModt() = default;

engine::Station& TfAutoModt::station() {
    return *station_;
}

void TfAutoModt::showCopyListInGrid() {
    form_->DBGrid1->setModel(&copies_);
    form_->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    form_->DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    form_->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form_->DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    form_->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The grid keeps its own colours when the panel around it turns lime.
    QPalette gridColours = form_->DBGrid1->palette();
    gridColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    form_->DBGrid1->setPalette(gridColours);
    // The grid's current row is the current copy: it follows the commands, and the operator can pick
    // another copy to print again.
    connect(&copies_, &CopyList::cursorMoved, form_->DBGrid1, [this](int row) {
        if (row < copies_.size())
            form_->DBGrid1->selectRow(row);
    });
    connect(form_->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { copies_.moveTo(current.row()); });
}

void TfAutoModt::setSpine(spine::SpineJobsSession& jobs, spine::TfAutoRyg& window) {
    spineJobs_ = &jobs;
    spine_ = &window;
    if (commands_)
        commands_->setSpineJobs(spineJobs_);
}

void TfAutoModt::connectCommands(engine::CopyPreparationEngine& engine, engine::Operator& op,
                                 const MailFileSettings& mailFiles) {
    mailFiles_ = mailFiles;
    commands_ = std::make_unique<CopyCommands>(dm_, engine, op, copies_, *this);
    commands_->setSpineJobs(spineJobs_);
    dispatch_ = std::make_unique<ScanDispatch>(dm_, engine, op, copies_, *this, *commands_,
                                               switches_.showLookupStatement);
    rfidConsole_ = std::make_unique<RfidConsole>(reader_, engine.tagWriter(), *station_);
    connectButtons();
}

void TfAutoModt::connectButtons() {
    onClick(form_->bVMLabel, &TfAutoModt::bVMLabelClick);
    onClick(form_->bMatNr, &TfAutoModt::bMatNrClick);
    onClick(form_->bVarenr, &TfAutoModt::bVarenrClick);
    onClick(form_->Button3, &TfAutoModt::Button3Click);
    onClick(form_->bPrint, &TfAutoModt::bPrintClick);
    onClick(form_->bPrintAlle, &TfAutoModt::bPrintAlleClick);
    onClick(form_->Button2, &TfAutoModt::Button2Click);
    onClick(form_->bCheckStat, &TfAutoModt::bCheckStatClick);
    onClick(form_->bVisBibliografisk, &TfAutoModt::bVisBibliografiskClick);
    onClick(form_->bFindNav, &TfAutoModt::bFindNavClick);
    onClick(form_->Button1, &TfAutoModt::Button1Click);
    onClick(form_->Button5, &TfAutoModt::Button5Click);
    onClick(form_->Button6, &TfAutoModt::Button6Click);
    onClick(form_->Button7, &TfAutoModt::Button7Click);
    onClick(form_->Button4, &TfAutoModt::Button4Click);
    onClick(form_->bVisPlotRyg, &TfAutoModt::bVisPlotRygClick);
}

void TfAutoModt::onClick(QPushButton* button, void (TfAutoModt::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { ui::ErrorBox::runReporting([this, handler] { (this->*handler)(); }); });
}

void TfAutoModt::fillPrinterMenu() {
    // The printer of each label kind, before the statistics.
    for (const labels::PrinterMenuItem& item : labels::printerMenuItems()) {
        auto* action = new QAction(item.caption, form_->Filer1);
        action->setObjectName(QStringLiteral("mi") + item.valueName);
        form_->Filer1->insertAction(form_->miVisStatistik, action);
        connect(action, &QAction::triggered, this, [this, valueName = item.valueName] {
            if (printerDialog_)
                printerDialog_->ChoosePrinter(valueName);
        });
    }
}

void TfAutoModt::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    ui::ErrorBox::runReporting([this] { FormShow(); });
}

void TfAutoModt::FormShow() {
    form_->Memo1->clear();
    const data::OrderDatabaseSettings& settings = dm_.settings();
    const QString host = switches_.useTestHost ? settings.testHost : settings.host;
    form_->cbGennemsyn->setChecked(switches_.review);
    dm_.ConnectOrderDatabase(host);
    spineJobs_->openJobTable();
    spine_->FillColours();
    if (switches_.rfidAvailable)
        for (const QString& line : initialiseReader(reader_))
            station_->appendRfidLog(line);
    form_->cbRfid->setChecked(switches_.rfidAvailable);
    form_->cbRfid->setEnabled(switches_.rfidAvailable);
    cbRfidClick();
    ReturnToScanField();
}

void TfAutoModt::cbRfidClick() {
    const QColor colour =
        form_->cbRfid->isChecked() ? QColor(Qt::green) : QApplication::palette().color(QPalette::Button);
    for (QFrame* panel : {form_->Panel1, form_->Panel2, form_->Panel3}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, colour);
        panel->setPalette(palette);
    }
}

QString TfAutoModt::scanText() const {
    return form_->eStregkode->text();
}

void TfAutoModt::setScanText(const QString& text) {
    form_->eStregkode->setText(text);
}

void TfAutoModt::SetBusy(bool busy) {
    for (QPushButton* button : {form_->bVMLabel, form_->Button3, form_->bVisBibliografisk, form_->bMatNr,
                                form_->bVarenr, form_->bPrint, form_->bPrintAlle, form_->bFindNav})
        button->setEnabled(!busy);
    QCoreApplication::processEvents();
}

void TfAutoModt::ReturnToScanField() {
    form_->eStregkode->selectAll();
    form_->eStregkode->setFocus();
}

CommandOptions TfAutoModt::commandOptions() const {
    return {form_->cbKundeinfo->isChecked(), form_->cbPause->isChecked(), form_->cbBindtal->isChecked(),
            form_->cbPlotRyg->isChecked()};
}

void TfAutoModt::showTitleText(const QString& text) {
    form_->re1->show();
    // A label text breaks its lines at a carriage return.
    form_->re1->setPlainText(QString(text).replace(QChar(13), u'\n'));
    form_->re1->selectAll();
    form_->re1->setFontPointSize(15);
    form_->re1->copy();
}

void TfAutoModt::hideTitleText() {
    form_->re1->hide();
}

void TfAutoModt::setTitleMemos(const QString& record, const QString& labelText) {
    form_->Memo1->setPlainText(record);
    form_->Memo2->setPlainText(labelText);
}

void TfAutoModt::importWorkNote(const QString& scanned) {
    if (workNoteImport_)
        workNoteImport_(scanned);
}

void TfAutoModt::showSpineWindow() {
    spine_->show();
}

void TfAutoModt::bVMLabelClick() {
    dispatch_->dispatchScan(scanText());
}

void TfAutoModt::bMatNrClick() {
    commands_->searchMaterialNumber(scanText());
}

void TfAutoModt::bVarenrClick() {
    commands_->searchPurchaseOrder(scanText());
}

void TfAutoModt::Button3Click() {
    commands_->searchSalesOrder(scanText());
}

void TfAutoModt::bPrintClick() {
    commands_->reprintCurrentCopy();
}

void TfAutoModt::bPrintAlleClick() {
    commands_->reprintAll();
}

void TfAutoModt::Button2Click() {
    commands_->numberCurrentCopy();
}

void TfAutoModt::bCheckStatClick() {
    commands_->tellNumbersLeft();
}

void TfAutoModt::bVisBibliografiskClick() {
    commands_->showBibliographicRecord(scanText());
}

void TfAutoModt::bFindNavClick() {
    const ui::BusyScope busy = busyWhileRunning(*this);
    importWorkNote(scanText());
}

void TfAutoModt::Button1Click() {
    rfidConsole_->startReader();
}

void TfAutoModt::Button5Click() {
    rfidConsole_->writeTag(scanText());
}

void TfAutoModt::Button6Click() {
    rfidConsole_->readTagsBack();
    ReturnToScanField();
}

void TfAutoModt::Button7Click() {
    rfidConsole_->countTags();
}

void TfAutoModt::bVisPlotRygClick() {
    spine_->showReadyForScan();
}

void TfAutoModt::Button4Click() {
    // The RFID log goes only once the split has its files; a missing mail file leaves the log as it was.
    splitMailFile(
        mailFiles_,
        {.filesOpened = [this] { form_->Memo1->clear(); },
         .line = [] { QCoreApplication::processEvents(); },
         .newFile = [this](int fileNumber) { form_->Memo2->setPlainText(QString::number(fileNumber)); }});
}

void TfAutoModt::closeEvent(QCloseEvent* event) {
    station_->stopWaiting();
    QMainWindow::closeEvent(event);
}

void TfAutoModt::keyPressEvent(QKeyEvent* event) {
    // Enter that no control has used presses the default button: a scan ends with Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && form_->bVMLabel->isEnabled())
        form_->bVMLabel->click();
    else
        QMainWindow::keyPressEvent(event);
}

} // namespace etiketpost::app
