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
#include "spine/ui/TfAutoRyg.h"
#include "ui/DesignFonts.h"
#include "ui/ErrorBox.h"
#include "ui/NamedControls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace etiketpost::app {

namespace {

QFrame* makePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    return panel;
}

} // namespace

TfAutoModt::TfAutoModt(data::TDM& dm, rfid::ReaderPlugin& reader, const CommandLineSwitches& switches,
                       QWidget* parent)
    : QMainWindow(parent), dm_(dm), reader_(reader), switches_(switches) {
    setObjectName(QStringLiteral("fAutoModt"));
    setWindowTitle(QStringLiteral("VKS - Etiketpost - RFID  22-05-2019"));
    setFont(ui::designFont());
    resize(810, 735);
    move(screen()->availableGeometry().center() - rect().center());
    buildMenu();
    buildControls();
    layOutPanels();
    showCopyListInGrid();
    station_ = std::make_unique<MainWindowStation>(StationControls{
        cbGennemsyn, cbRfid, cbBindtal, cbLilleTop, cbLilleTekst, cbStreg, Memo1, TestMemo, lTilbage, Husk});
}

TfAutoModt::~TfAutoModt() = default;

engine::Station& TfAutoModt::station() {
    return *station_;
}

void TfAutoModt::showCopyListInGrid() {
    DBGrid1->setModel(&copies_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The grid keeps its own colours when the panel around it turns lime.
    QPalette gridColours = DBGrid1->palette();
    gridColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    DBGrid1->setPalette(gridColours);
    // The grid's current row is the current copy: it follows the commands, and the operator can pick
    // another copy to print again.
    connect(&copies_, &CopyList::cursorMoved, DBGrid1, [this](int row) {
        if (row < copies_.size())
            DBGrid1->selectRow(row);
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { copies_.moveTo(current.row()); });
}

void TfAutoModt::connectCommands(engine::CopyPreparationEngine& engine, engine::Operator& op,
                                 const MailFileSettings& mailFiles) {
    mailFiles_ = mailFiles;
    commands_ = std::make_unique<CopyCommands>(dm_, engine, op, copies_, *this);
    dispatch_ = std::make_unique<ScanDispatch>(dm_, engine, op, copies_, *this, *commands_,
                                               switches_.showLookupStatement);
    rfidConsole_ = std::make_unique<RfidConsole>(reader_, engine.tagWriter(), *station_);

    onClick(bVMLabel, [this] { dispatch_->bVMLabelClick(); });
    onClick(bMatNr, [this] { commands_->bMatNrClick(); });
    onClick(bVarenr, [this] { commands_->bVarenrClick(); });
    onClick(Button3, [this] { commands_->Button3Click(); });
    onClick(bPrint, [this] { commands_->bPrintClick(); });
    onClick(bPrintAlle, [this] { commands_->bPrintAlleClick(); });
    onClick(Button2, [this] { commands_->Button2Click(); });
    onClick(bCheckStat, [this] { commands_->bCheckStatClick(); });
    onClick(bVisBibliografisk, [this] { commands_->bVisBibliografiskClick(); });
    onClick(bFindNav, [this] { runWorkNoteImport(); });
    onClick(Button1, [this] { rfidConsole_->Button1Click(); });
    onClick(Button5, [this] { rfidConsole_->Button5Click(scanText()); });
    onClick(Button6, [this] {
        rfidConsole_->Button6Click();
        ReturnToScanField();
    });
    onClick(Button7, [this] { rfidConsole_->Button7Click(); });
    onClick(Button4, [this] { Button4Click(); });
    onClick(bVisPlotRyg, [this] { bVisPlotRygClick(); });
}

void TfAutoModt::onClick(QPushButton* button, std::function<void()> command) {
    connect(button, &QPushButton::clicked, this,
            [command = std::move(command)] { ui::ErrorBox::runReporting(command); });
}

void TfAutoModt::buildMenu() {
    QMenu* filer = menuBar()->addMenu(QStringLiteral("Filer"));
    filer->setObjectName(QStringLiteral("Filer1"));
    // The printer of each label kind, then the statistics.
    for (const labels::PrinterMenuItem& item : labels::printerMenuItems()) {
        QAction* action = filer->addAction(item.caption);
        action->setObjectName(QStringLiteral("mi") + item.valueName);
        connect(action, &QAction::triggered, this, [this, valueName = item.valueName] {
            if (printerDialog_)
                printerDialog_->ChoosePrinter(valueName);
        });
    }
    filer->addAction(QStringLiteral("Vis statistik"))->setObjectName(QStringLiteral("miVisStatistik"));
}

void TfAutoModt::buildControls() {
    Panel1 = makePanel(this, QStringLiteral("Panel1"));
    Panel2 = makePanel(this, QStringLiteral("Panel2"));
    Panel3 = makePanel(this, QStringLiteral("Panel3"));

    DBGrid1 = ui::makeUncaptioned<QTableView>(Panel1, QStringLiteral("DBGrid1"));
    re1 = ui::makeUncaptioned<QTextEdit>(Panel1, QStringLiteral("re1"));
    re1->setFont(ui::scalableDesignFont(8));
    re1->hide();

    eStregkode = ui::makeUncaptioned<QLineEdit>(Panel2, QStringLiteral("eStregkode"));
    bVMLabel = ui::makeButton(Panel2, QStringLiteral("bVMLabel"), QStringLiteral("Søg på VM label"));
    bVMLabel->setDefault(true);
    Button3 = ui::makeButton(Panel2, QStringLiteral("Button3"), QStringLiteral("Søg salgsordrenr"));
    bFindNav = ui::makeButton(Panel2, QStringLiteral("bFindNav"), QStringLiteral("Søg arbejdsseddel"));
    bMatNr = ui::makeButton(Panel2, QStringLiteral("bMatNr"), QStringLiteral("Find på Materialenr"));
    bVarenr = ui::makeButton(Panel2, QStringLiteral("bVarenr"), QStringLiteral("Søg købsordrenr"));
    bVisBibliografisk =
        ui::makeButton(Panel2, QStringLiteral("bVisBibliografisk"), QStringLiteral("Vis bibliografisk"));
    bVisPlotRyg = ui::makeButton(Panel2, QStringLiteral("bVisPlotRyg"), QStringLiteral("Vis rygplotter"));
    bPrint = ui::makeButton(Panel2, QStringLiteral("bPrint"), QStringLiteral("Genudskriv label"));
    bPrintAlle = ui::makeButton(Panel2, QStringLiteral("bPrintAlle"), QStringLiteral("Genudskriv alle"));
    bCheckStat = ui::makeButton(Panel2, QStringLiteral("bCheckStat"), QStringLiteral("Check nummerserie"));
    Button6 = ui::makeButton(Panel2, QStringLiteral("Button6"), QStringLiteral("Kontrollæs RFID"));
    Button1 = ui::makeButton(Panel2, QStringLiteral("Button1"), QStringLiteral("Start reader"));
    Button5 = ui::makeButton(Panel2, QStringLiteral("Button5"), QStringLiteral("Skriv RFID"));
    Button7 = ui::makeButton(Panel2, QStringLiteral("Button7"), QStringLiteral("Tæl RFID"));
    Button2 = ui::makeButton(Panel2, QStringLiteral("Button2"), QStringLiteral("Materialenummer"));
    Button4 = ui::makeButton(Panel2, QStringLiteral("Button4"), QStringLiteral("Button4"));
    for (QPushButton* hidden : {Button1, Button5, Button7, Button2, Button4})
        hidden->hide();

    cbRfid = ui::makeCheckBox(Panel2, QStringLiteral("cbRfid"), QStringLiteral("RFID labels"), true);
    connect(cbRfid, &QCheckBox::clicked, this, &TfAutoModt::cbRfidClick);
    cbGennemsyn = ui::makeCheckBox(Panel2, QStringLiteral("cbGennemsyn"), QStringLiteral("Gennemsyn"), false);
    cbPlotRyg = ui::makeCheckBox(Panel2, QStringLiteral("cbPlotRyg"), QStringLiteral("Dan ryglinier"), false);
    cbLilleTop = ui::makeCheckBox(Panel2, QStringLiteral("cbLilleTop"), QStringLiteral("cbLilleTop"), false);
    cbLilleTekst =
        ui::makeCheckBox(Panel2, QStringLiteral("cbLilleTekst"), QStringLiteral("cbLilleTekst"), false);
    cbStreg = ui::makeCheckBox(Panel2, QStringLiteral("cbStreg"), QStringLiteral("cbStreg"), true);
    cbBindtal = ui::makeCheckBox(Panel2, QStringLiteral("cbBindtal"), QStringLiteral("Bindtal"), true);
    cbPause =
        ui::makeCheckBox(Panel2, QStringLiteral("cbPause"), QStringLiteral("Pause mellem labels"), false);
    cbKundeinfo = ui::makeCheckBox(Panel2, QStringLiteral("cbKundeinfo"),
                                   QStringLiteral("Brug titelinfo fra kunden"), false);

    lTilbage = ui::makeLabel(Panel2, QStringLiteral("lTilbage"), QString());
    lTilbage->setAlignment(Qt::AlignCenter);

    Husk = ui::makeUncaptioned<QPlainTextEdit>(Panel2, QStringLiteral("Husk"));
    Husk->setPlainText(QStringLiteral("Husk klassemærke"));
    Husk->setReadOnly(true);
    QFont huskFont = ui::scalableDesignFont(19);
    huskFont.setBold(true);
    Husk->setFont(huskFont);
    Husk->setFixedHeight(QFontMetrics(huskFont).height() + 12);
    QPalette aqua = Husk->palette();
    aqua.setColor(QPalette::Base, Qt::cyan);
    Husk->setPalette(aqua);
    Husk->hide();

    Re = ui::makeUncaptioned<QTextEdit>(Panel2, QStringLiteral("Re"));
    Re->setFont(QFont(QStringLiteral("Arial")));
    Re->setPlainText(QStringLiteral("Re"));
    Re->hide();

    TestMemo = ui::makeUncaptioned<QPlainTextEdit>(Panel3, QStringLiteral("TestMemo"));
    Memo1 = ui::makeUncaptioned<QPlainTextEdit>(Panel3, QStringLiteral("Memo1"));
    Memo1->hide();
    Memo2 = ui::makeUncaptioned<QPlainTextEdit>(Panel3, QStringLiteral("Memo2"));
    Memo2->hide();
}

void TfAutoModt::layOutPanels() {
    auto* top = new QHBoxLayout(Panel1);
    top->addWidget(DBGrid1);
    top->addWidget(re1);

    // Three columns: the scan field on top, then the buttons, then the option boxes; the buttons that
    // are hidden at design time get a row of their own so that they leave no gap.
    auto* controls = new QGridLayout(Panel2);
    int row = 0;
    controls->addWidget(eStregkode, row++, 0, 1, 3);
    const auto addInColumns = [&](const QList<QWidget*>& widgets) {
        for (int i = 0; i < widgets.size(); ++i)
            controls->addWidget(widgets[i], row + i / 3, i % 3);
        row += (widgets.size() + 2) / 3;
    };
    addInColumns({bVMLabel, Button3, bFindNav, bMatNr, bVarenr, bVisBibliografisk, bVisPlotRyg, bPrint,
                  bPrintAlle, bCheckStat, Button6});
    addInColumns({Button1, Button5, Button7, Button2, Button4});
    addInColumns(
        {cbRfid, cbGennemsyn, cbPlotRyg, cbBindtal, cbPause, cbKundeinfo, cbLilleTop, cbLilleTekst, cbStreg});
    controls->addWidget(lTilbage, row++, 0, 1, 3);
    controls->addWidget(Husk, row++, 0, 1, 3);
    controls->addWidget(Re, row++, 0, 1, 3);
    controls->setRowStretch(row, 1);

    auto* right = new QVBoxLayout(Panel3);
    right->addWidget(TestMemo);
    right->addWidget(Memo1);
    right->addWidget(Memo2);

    Panel1->setFixedHeight(385);
    Panel2->setFixedWidth(529);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(Panel2);
    bottom->addWidget(Panel3, 1);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addLayout(bottom, 1);
    setCentralWidget(central);
}

void TfAutoModt::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    ui::ErrorBox::runReporting([this] { FormShow(); });
}

void TfAutoModt::FormShow() {
    Memo1->clear();
    const data::OrderDatabaseSettings& settings = dm_.settings();
    const QString host = switches_.useTestHost ? settings.testHost : settings.host;
    cbGennemsyn->setChecked(switches_.review);
    dm_.ConnectOrderDatabase(host);
    spine_->OpenJobTable();
    spine_->FillColours();
    if (switches_.rfidAvailable)
        for (const QString& line : initialiseReader(reader_))
            station_->appendRfidLog(line);
    cbRfid->setChecked(switches_.rfidAvailable);
    cbRfid->setEnabled(switches_.rfidAvailable);
    cbRfidClick();
    ReturnToScanField();
}

void TfAutoModt::cbRfidClick() {
    const QColor colour =
        cbRfid->isChecked() ? QColor(Qt::green) : QApplication::palette().color(QPalette::Button);
    for (QFrame* panel : {Panel1, Panel2, Panel3}) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, colour);
        panel->setPalette(palette);
    }
}

QString TfAutoModt::scanText() const {
    return eStregkode->text();
}

void TfAutoModt::setScanText(const QString& text) {
    eStregkode->setText(text);
}

void TfAutoModt::SetBusy(bool busy) {
    for (QPushButton* button :
         {bVMLabel, Button3, bVisBibliografisk, bMatNr, bVarenr, bPrint, bPrintAlle, bFindNav})
        button->setEnabled(!busy);
    QCoreApplication::processEvents();
}

void TfAutoModt::ReturnToScanField() {
    eStregkode->selectAll();
    eStregkode->setFocus();
}

CommandOptions TfAutoModt::commandOptions() const {
    return {cbKundeinfo->isChecked(), cbPause->isChecked(), cbBindtal->isChecked(), cbPlotRyg->isChecked()};
}

void TfAutoModt::showTitleText(const QString& text) {
    re1->show();
    // A label text breaks its lines at a carriage return.
    re1->setPlainText(QString(text).replace(QChar(13), u'\n'));
    re1->selectAll();
    re1->setFontPointSize(15);
    re1->copy();
}

void TfAutoModt::hideTitleText() {
    re1->hide();
}

void TfAutoModt::setTitleMemos(const QString& record, const QString& labelText) {
    Memo1->setPlainText(record);
    Memo2->setPlainText(labelText);
}

void TfAutoModt::runWorkNoteImport() {
    if (workNoteImport_)
        workNoteImport_();
}

void TfAutoModt::addSpineJob(const QString& series, const QString& key, int count) {
    spine_->AddSpineJob(series, key, count);
}

void TfAutoModt::showSpineJobs(const QString& series) {
    spine_->setSeries(series);
    spine_->Opdater();
    spine_->show();
}

void TfAutoModt::bVisPlotRygClick() {
    spine_->startCounter();
    spine_->show();
    spine_->raise();
    spine_->activateWindow();
    if (!spine_->isJobTableOpen())
        spine_->OpenJobTable();
    spine_->Opdater();
    spine_->focusKeyField();
}

void TfAutoModt::Button4Click() {
    // The RFID log goes only once the split has its files; a missing mail file leaves the log as it was.
    splitMailFile(mailFiles_,
                  {.filesOpened = [this] { Memo1->clear(); },
                   .line = [] { QCoreApplication::processEvents(); },
                   .newFile = [this](int fileNumber) { Memo2->setPlainText(QString::number(fileNumber)); }});
}

void TfAutoModt::closeEvent(QCloseEvent* event) {
    station_->stopWaiting();
    QMainWindow::closeEvent(event);
}

void TfAutoModt::keyPressEvent(QKeyEvent* event) {
    // Enter that no control has used presses the default button: a scan ends with Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bVMLabel->isEnabled())
        bVMLabel->click();
    else
        QMainWindow::keyPressEvent(event);
}

} // namespace etiketpost::app
