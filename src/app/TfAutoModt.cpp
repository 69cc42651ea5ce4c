#include "app/TfAutoModt.h"

#include "labels/print/PrinterMenuItems.h"
#include "labels/ui/TfPrintervalg.h"
#include "spine/ui/TfAutoRyg.h"
#include "station/StationSession.h"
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
#include <QtMath>

namespace etiketpost::app {

namespace {

constexpr double millimetresPerInch = 25.4;

} // namespace

TfAutoModt::TfAutoModt(station::StationSession& session, spine::TfAutoRyg& spineWindow,
                       labels::TfPrintervalg& printerDialog, const CommandLineSwitches& switches,
                       QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Ui::TfAutoModt>()), session_(session), spine_(spineWindow),
      printerDialog_(printerDialog), switches_(switches) {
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
    form_->lTilbage->setAutoFillBackground(true);
    showStationDisplays();
    showSessionReports();
    followOptionBoxes();
    connectButtons();
}

TfAutoModt::~TfAutoModt() = default;

const station::CopyList& TfAutoModt::copyList() const {
    return session_.copies();
}

void TfAutoModt::showCopyListInGrid() {
    station::CopyList& copies = session_.copies();
    form_->DBGrid1->setModel(&copies);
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
    connect(&copies, &station::CopyList::cursorMoved, form_->DBGrid1, [this, &copies](int row) {
        if (row < copies.size())
            form_->DBGrid1->selectRow(row);
    });
    connect(form_->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [&copies](const QModelIndex& current) { copies.moveTo(current.row()); });
}

void TfAutoModt::showStationDisplays() {
    const station::StationDisplays& displays = session_.displays();
    connect(&displays, &station::StationDisplays::rfidLogLineAdded, form_->Memo1,
            &QPlainTextEdit::appendPlainText);
    connect(&displays, &station::StationDisplays::progressTextSet, form_->TestMemo,
            &QPlainTextEdit::setPlainText);
    connect(&displays, &station::StationDisplays::progressLineAdded, form_->TestMemo,
            &QPlainTextEdit::appendPlainText);
    connect(&displays, &station::StationDisplays::remainingNumbersShown, this,
            [this](const QString& text, bool red) {
                form_->lTilbage->setText(text);
                QPalette palette = form_->lTilbage->palette();
                palette.setColor(QPalette::Window,
                                 red ? QColor(Qt::red) : QApplication::palette().color(QPalette::Button));
                form_->lTilbage->setPalette(palette);
            });
    connect(&displays, &station::StationDisplays::classificationReminderShown, form_->Husk,
            &QWidget::setVisible);
    // The progress memo takes the font, the width and the text a title was wrapped to, and keeps
    // showing them.
    connect(&displays, &station::StationDisplays::measuredTextShown, this,
            [memo = form_->TestMemo](const QString& text, const QFont& font, double widthMm) {
                const qreal lineWidth = widthMm / millimetresPerInch * memo->logicalDpiX();
                const int margins = 2 * memo->frameWidth() + 2 * qCeil(memo->document()->documentMargin());
                memo->setFont(font);
                memo->setFixedWidth(qCeil(lineWidth) + margins);
                // A label text breaks its lines at a carriage return.
                memo->setPlainText(QString(text).replace(QChar(13), u'\n'));
                memo->selectAll();
            });
}

void TfAutoModt::showSessionReports() {
    connect(&session_.dispatch(), &station::ScanDispatch::scanCompleted, form_->eStregkode,
            &QLineEdit::setText);
    connect(&session_.commands(), &station::CopyCommands::titleTextReady, this, &TfAutoModt::showTitleText);
    connect(&session_.commands(), &station::CopyCommands::bibliographicRecordReady, this,
            [this](const QString& record, const QString& labelText) {
                form_->Memo1->setPlainText(record);
                form_->Memo2->setPlainText(labelText);
            });
    connect(&session_.commands(), &station::CopyCommands::spineJobsAdded, &spine_, &QWidget::show);
    // The RFID log goes only once the split has its files; a missing mail file leaves the log as it was.
    connect(&session_, &station::StationSession::mailFilesOpened, form_->Memo1, &QPlainTextEdit::clear);
    connect(&session_, &station::StationSession::mailFileStarted, this,
            [this](int fileNumber) { form_->Memo2->setPlainText(QString::number(fileNumber)); });
}

void TfAutoModt::followOptionBoxes() {
    for (QCheckBox* box :
         {form_->cbGennemsyn, form_->cbRfid, form_->cbBindtal, form_->cbLilleTop, form_->cbLilleTekst,
          form_->cbStreg, form_->cbKundeinfo, form_->cbPause, form_->cbPlotRyg})
        connect(box, &QCheckBox::toggled, this, &TfAutoModt::writeOptionBoxes);
    writeOptionBoxes();
}

void TfAutoModt::writeOptionBoxes() {
    session_.optionBoxes() = {
        {form_->cbGennemsyn->isChecked(), form_->cbRfid->isChecked(), form_->cbBindtal->isChecked(),
         form_->cbLilleTop->isChecked(), form_->cbLilleTekst->isChecked(), form_->cbStreg->isChecked()},
        {form_->cbKundeinfo->isChecked(), form_->cbPause->isChecked(), form_->cbPlotRyg->isChecked()}};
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
        connect(action, &QAction::triggered, this,
                [this, valueName = item.valueName] { printerDialog_.ChoosePrinter(valueName); });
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
    form_->cbGennemsyn->setChecked(switches_.review);
    session_.open(switches_.useTestHost);
    spine_.FillColours();
    if (switches_.rfidAvailable)
        session_.initialiseReader();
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

void TfAutoModt::showTitleText(const QString& text) {
    form_->re1->show();
    // A label text breaks its lines at a carriage return.
    form_->re1->setPlainText(QString(text).replace(QChar(13), u'\n'));
    form_->re1->selectAll();
    form_->re1->setFontPointSize(15);
    form_->re1->copy();
}

ui::BusyScope TfAutoModt::busyWhileRunning() {
    return ui::BusyScope([this](bool busy) { SetBusy(busy); });
}

void TfAutoModt::bVMLabelClick() {
    form_->re1->hide();
    {
        const ui::BusyScope busy = busyWhileRunning();
        session_.dispatch().dispatchScan(scanText());
    }
    ReturnToScanField();
}

void TfAutoModt::bMatNrClick() {
    session_.commands().searchMaterialNumber(scanText());
}

void TfAutoModt::bVarenrClick() {
    session_.commands().searchPurchaseOrder(scanText());
}

void TfAutoModt::Button3Click() {
    session_.commands().searchSalesOrder(scanText());
}

void TfAutoModt::bPrintClick() {
    {
        const ui::BusyScope busy = busyWhileRunning();
        session_.commands().labelCurrentCopyAgain();
    }
    ReturnToScanField();
}

void TfAutoModt::bPrintAlleClick() {
    session_.commands().reprintAll();
    ReturnToScanField();
}

void TfAutoModt::Button2Click() {
    session_.commands().numberCurrentCopy();
}

void TfAutoModt::bCheckStatClick() {
    session_.commands().tellNumbersLeft();
    ReturnToScanField();
}

void TfAutoModt::bVisBibliografiskClick() {
    session_.commands().showBibliographicRecord(scanText());
}

void TfAutoModt::bFindNavClick() {
    const ui::BusyScope busy = busyWhileRunning();
    session_.workNotes().importWorkNote(scanText(), session_.optionBoxes().command.useCustomerTitleInfo);
}

void TfAutoModt::Button1Click() {
    session_.rfidConsole().startReader();
}

void TfAutoModt::Button5Click() {
    session_.rfidConsole().writeTag(scanText());
}

void TfAutoModt::Button6Click() {
    session_.rfidConsole().readTagsBack();
    ReturnToScanField();
}

void TfAutoModt::Button7Click() {
    session_.rfidConsole().countTags();
}

void TfAutoModt::bVisPlotRygClick() {
    spine_.showReadyForScan();
}

void TfAutoModt::Button4Click() {
    session_.splitMailFile();
}

void TfAutoModt::closeEvent(QCloseEvent* event) {
    session_.close();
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
