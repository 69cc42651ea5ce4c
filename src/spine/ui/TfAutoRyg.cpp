#include "spine/ui/TfAutoRyg.h"

#include "data/StationError.h"
#include "data/TDM.h"
#include "spine/SpineColourTable.h"
#include "spine/SpineGridColumns.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobTexts.h"
#include "spine/SpineKeyFields.h"
#include "ui/FieldMemo.h"
#include "ui/NamedControls.h"
#include "ui/RadioGroup.h"
#include "ui/ReadOnlyDelegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace etiketpost::spine {

namespace {

// Enables the button again however the command ends.
class DisabledWhileRunning {
public:
    explicit DisabledWhileRunning(QPushButton* button) : button_(button) { button_->setEnabled(false); }
    ~DisabledWhileRunning() { button_->setEnabled(true); }
    DisabledWhileRunning(const DisabledWhileRunning&) = delete;
    DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

private:
    QPushButton* button_;
};

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TfAutoRyg::TfAutoRyg(data::TDM& dm, const erp::ErpSettings& erp, labels::LabelReports& reports,
                     labels::LabelPrintTarget& printTarget, const data::Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window), dm_(dm), erp_(erp), erpQueries_(erp_),
      tPlotRyg(new SpineJobTable(dm.connectionHandle(), this)),
      enrichment_(dm, erpQueries_, *tPlotRyg, clock), printPlot_(dm, reports, printTarget, clock) {
    setObjectName(QStringLiteral("fAutoRyg"));
    setWindowTitle(QStringLiteral("Rygplotter 09-06-2026"));
    resize(1180, 680);
    dialogs_.showMessage = [this](const QString& text) {
        QMessageBox::information(this, windowTitle(), text);
    };
    dialogs_.confirm = [this](const QString& text) {
        return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
    };
    buildControls();
    layOutControls();
    connectCommands();
}

TfAutoRyg::~TfAutoRyg() = default;

void TfAutoRyg::buildControls() {
    DBGrid1 = ui::makeUncaptioned<QTableView>(this, QStringLiteral("DBGrid1"));
    DBGrid1->setModel(tPlotRyg);
    // A live grid: the editor opens on the current cell, and a changed job is saved when the
    // operator leaves its row.
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->installEventFilter(this);
    derivedColumn_ = new ui::ReadOnlyDelegate(DBGrid1);
    // Narrow columns keep the start of their titles, and one line of text is one row.
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);

    DBNavigator1 = new ui::RecordNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBMemo1 = ui::makeUncaptioned<ui::FieldMemo>(this, QStringLiteral("DBMemo1"));
    DBMemo2 = ui::makeUncaptioned<ui::FieldMemo>(this, QStringLiteral("DBMemo2"));
    memoMapper_ = new QDataWidgetMapper(this);
    memoMapper_->setModel(tPlotRyg);

    Label2 = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Faust:"));
    eFaust = ui::makeUncaptioned<QLineEdit>(this, QStringLiteral("eFaust"));
    Label3 = ui::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Antal:"));
    eAntal = ui::makeUncaptioned<QLineEdit>(this, QStringLiteral("eAntal"));
    eAntal->setText(QStringLiteral("1"));
    bAddRyg = ui::makeButton(this, QStringLiteral("bAddRyg"), QStringLiteral("Tilføj"));
    bAddRyg->setDefault(true);
    cbFastFarve = ui::makeCheckBox(this, QStringLiteral("cbFastFarve"),
                                   QStringLiteral("Ignorer farvevalg i NAV"), false);
    Color = new ui::RadioGroup(QStringLiteral("Farve"), this);
    Color->setObjectName(QStringLiteral("Color"));
    Button1 = ui::makeButton(this, QStringLiteral("Button1"), QStringLiteral("<- Brug farve"));
    Button2 = ui::makeButton(this, QStringLiteral("Button2"), QStringLiteral("<- Brug farve på resten"));
    Label1 = ui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Serie/følgeseddel"));
    eSerie = ui::makeUncaptioned<QLineEdit>(this, QStringLiteral("eSerie"));
    eSerie->setText(QStringLiteral("eSerie"));
    eSerie->hide();
    bPlot = ui::makeButton(this, QStringLiteral("bPlot"), QStringLiteral("Print/Plot"));
    cbPlot = ui::makeCheckBox(this, QStringLiteral("cbPlot"), QStringLiteral("Send til plotter"), true);
    cbPrint = ui::makeCheckBox(this, QStringLiteral("cbPrint"), QStringLiteral("Print labels"), false);
    cbSletEfter =
        ui::makeCheckBox(this, QStringLiteral("cbSletEfter"), QStringLiteral("Slet efter print/plot"), false);
    cbStregkode =
        ui::makeCheckBox(this, QStringLiteral("cbStregkode"), QStringLiteral("Stregkode på label"), true);
    cbDBFuge = ui::makeCheckBox(this, QStringLiteral("cbDBFuge"), QStringLiteral("DBF uge på label"), true);
    cbUgenr = ui::makeCheckBox(this, QStringLiteral("cbUgenr"), QStringLiteral("Ugenummer på label"), true);
    cbEx = ui::makeCheckBox(this, QStringLiteral("cbEx"), QStringLiteral("Ex på label"), false);
    cbSkipNav =
        ui::makeCheckBox(this, QStringLiteral("cbSkipNav"), QStringLiteral("Skip søgning i NAV"), false);
    cbIkkeNav =
        ui::makeCheckBox(this, QStringLiteral("cbIkkeNav"), QStringLiteral("Brug altid Danbib"), false);
    bSlet = ui::makeButton(this, QStringLiteral("bSlet"), QStringLiteral("Slet alle"));
    Label4 = ui::makeLabel(this, QStringLiteral("Label4"),
                           QStringLiteral("Tykkelse 3 = ombuk, Tykkelse i MM     Højde i MM"));
    bOpdater = ui::makeButton(this, QStringLiteral("bOpdater"), QStringLiteral("Opdater"));
    Button3 = ui::makeButton(this, QStringLiteral("Button3"), QStringLiteral("<- Dan labeltekst"));
    bHentIgen =
        ui::makeButton(this, QStringLiteral("bHentIgen"), QStringLiteral("Hent titel/forfatter igen"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
}

void TfAutoRyg::layOutControls() {
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(Label2);
    keyRow->addWidget(eFaust);
    keyRow->addWidget(Label3);
    keyRow->addWidget(eAntal);
    eAntal->setMaximumWidth(40);
    keyRow->addWidget(bAddRyg);
    keyRow->addWidget(cbSkipNav);
    keyRow->addWidget(cbIkkeNav);
    keyRow->addWidget(cbFastFarve);
    keyRow->addWidget(bHentIgen);
    keyRow->addWidget(eSerie);
    keyRow->addStretch();

    auto* buttonPanel = new QVBoxLayout;
    buttonPanel->addWidget(Label1);
    buttonPanel->addWidget(Color);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button1, Button2, Button3, bOpdater, bSlet, cbPlot, cbPrint,
                                         cbSletEfter, cbStregkode, cbDBFuge, cbUgenr, cbEx, bPlot})
        buttonPanel->addWidget(control);
    buttonPanel->addStretch();

    // Under the grid: the navigator, then the shelf mark and the label text of the current job.
    auto* memos = new QHBoxLayout;
    memos->addWidget(DBMemo1, 1);
    memos->addWidget(DBMemo2, 2);
    const int memoHeight = 5 * DBMemo1->fontMetrics().lineSpacing() + 10;
    DBMemo1->setFixedHeight(memoHeight);
    DBMemo2->setFixedHeight(memoHeight);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(DBGrid1, 1);
    gridColumn->addWidget(DBNavigator1);
    gridColumn->addLayout(memos);

    auto* gridAndPanel = new QHBoxLayout;
    gridAndPanel->addLayout(gridColumn, 1);
    gridAndPanel->addLayout(buttonPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keyRow);
    layout->addLayout(gridAndPanel, 1);
    layout->addWidget(Label4);
}

void TfAutoRyg::connectCommands() {
    const auto onClick = [this](QPushButton* button, void (TfAutoRyg::*command)()) {
        connect(button, &QPushButton::clicked, this,
                [this, command] { reporting([this, command] { (this->*command)(); }); });
    };
    onClick(bAddRyg, &TfAutoRyg::bAddRygClick);
    onClick(bOpdater, &TfAutoRyg::Opdater);
    onClick(bSlet, &TfAutoRyg::bSletClick);
    onClick(Button1, &TfAutoRyg::Button1Click);
    onClick(Button2, &TfAutoRyg::Button2Click);
    onClick(Button3, &TfAutoRyg::Button3Click);
    onClick(bHentIgen, &TfAutoRyg::bHentIgenClick);
    onClick(bPlot, &TfAutoRyg::bPlotClick);
    connect(Color, &ui::RadioGroup::clicked, this, [this] { reporting([this] { ColorClick(); }); });
    connect(Timer1, &QTimer::timeout, this, &TfAutoRyg::Timer1Timer);
    connect(DBNavigator1, &ui::RecordNavigator::triggered, this,
            [this](ui::RecordNavigator::Action action) { reporting([this, action] { navigate(action); }); });
    // Leaving a row saves the job that was changed in it, in the grid or in the memos.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                reporting([this] {
                    memoMapper_->submit();
                    tPlotRyg->post();
                });
                memoMapper_->setCurrentIndex(current.row());
            });
}

void TfAutoRyg::reporting(const std::function<void()>& command) {
    try {
        // The job table shares the main connection: one lost since the last command is opened again
        // before the table uses it.
        dm_.connection();
        command();
    } catch (const data::StationError& error) {
        dialogs_.showMessage(error.text());
    } catch (const std::exception& error) {
        dialogs_.showMessage(QString::fromLocal8Bit(error.what()));
    }
}

void TfAutoRyg::OpenJobTable() {
    tPlotRyg->open();
    applyGridColumns();
    memoMapper_->clearMapping();
    memoMapper_->addMapping(DBMemo1, tPlotRyg->fieldIndex(QStringLiteral("signatur")), "fieldText");
    memoMapper_->addMapping(DBMemo2, tPlotRyg->fieldIndex(QStringLiteral("labeltekst")), "fieldText");
    goToRow(0);
}

bool TfAutoRyg::isJobTableOpen() const {
    return tPlotRyg->isOpen();
}

void TfAutoRyg::applyGridColumns() {
    QHeaderView* header = DBGrid1->horizontalHeader();
    for (int column = 0; column < tPlotRyg->columnCount(); ++column)
        DBGrid1->setColumnHidden(column, true);
    int position = 0;
    for (const SpineGridColumn& shown : spineGridColumns()) {
        const int column = tPlotRyg->fieldIndex(QString::fromLatin1(shown.field));
        tPlotRyg->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(shown.title));
        header->moveSection(header->visualIndex(column), position++);
        DBGrid1->setColumnHidden(column, !shown.shown);
        if (shown.width > 0)
            DBGrid1->setColumnWidth(column, shown.width);
    }
    // The font size follows the thickness when the job is saved; nobody types it.
    DBGrid1->setItemDelegateForColumn(tPlotRyg->fieldIndex(QStringLiteral("skriftstorelse")), derivedColumn_);
}

void TfAutoRyg::FillColours() {
    Color->setItems(SpineColourTable(dm_.connection()).names());
    Color->setItemIndex(1);
    ColorClick();
}

void TfAutoRyg::ColorClick() {
    // With no colours at all nothing is selected, and the current colour stays as it was.
    if (Color->itemIndex() < 0)
        return;
    currentColour_ = SpineColourTable(dm_.connection()).colour(Color->selectedItem()).value_or(SpineColour{});
}

int TfAutoRyg::currentRow() const {
    const int row = DBGrid1->currentIndex().row();
    return row < tPlotRyg->rowCount() ? row : -1;
}

void TfAutoRyg::goToRow(int row, const char* column) {
    if (row < 0 || row >= tPlotRyg->rowCount()) {
        DBGrid1->setCurrentIndex({});
        memoMapper_->setCurrentIndex(-1);
        return;
    }
    const int field = column ? tPlotRyg->fieldIndex(QString::fromLatin1(column))
                             : DBGrid1->horizontalHeader()->logicalIndexAt(0);
    DBGrid1->setCurrentIndex(tPlotRyg->index(row, field));
    memoMapper_->setCurrentIndex(row);
}

SpineJobChoices TfAutoRyg::choices() const {
    return {cbSkipNav->isChecked(), cbIkkeNav->isChecked(), cbFastFarve->isChecked(), currentColour_};
}

void TfAutoRyg::AddSpineJob(const QString& series, const QString& key, int count) {
    enrichment_.AddSpineJob(series, key, count, choices());
}

void TfAutoRyg::setSeries(const QString& series) {
    eSerie->setText(series);
}

void TfAutoRyg::Opdater() {
    tPlotRyg->refresh();
    goToRow(0);
}

void TfAutoRyg::startCounter() {
    Timer1->start();
}

void TfAutoRyg::focusKeyField() {
    eFaust->selectAll();
    eFaust->setFocus();
}

void TfAutoRyg::bAddRygClick() {
    DisabledWhileRunning running(bAddRyg);
    const SpineKeyFields fields = resolveWorkNote(erpQueries_, {eFaust->text(), eAntal->text()});
    eFaust->setText(fields.key);
    eAntal->setText(fields.count);
    AddSpineJob(eSerie->text(), eFaust->text(), jobCount(eAntal->text()));
    Opdater();
    const int added = tPlotRyg->rowCount() - 1;
    const QString height = tPlotRyg->text(added, QStringLiteral("hojde"));
    if (height != QStringLiteral("0") && !height.isEmpty()) {
        goToRow(added);
        focusKeyField();
    } else {
        // The ERP gave no height: the operator types it next.
        goToRow(added, "hojde");
        DBGrid1->setFocus();
    }
}

void TfAutoRyg::bSletClick() {
    tPlotRyg->deleteAll();
    goToRow(0);
}

void TfAutoRyg::Button1Click() {
    const int row = currentRow();
    if (row < 0)
        return;
    tPlotRyg->giveColour(row, currentColour_);
    goToRow(std::min(row + 1, tPlotRyg->rowCount() - 1));
}

void TfAutoRyg::Button2Click() {
    const int row = currentRow();
    if (row < 0)
        return;
    for (int job = row; job < tPlotRyg->rowCount(); ++job) {
        tPlotRyg->giveColour(job, currentColour_);
        goToRow(job);
    }
}

void TfAutoRyg::Button3Click() {
    const int row = currentRow();
    if (row < 0)
        return;
    tPlotRyg->saveJob(
        row, {{QStringLiteral("labeltekst"), jobLabelText(tPlotRyg->text(row, QStringLiteral("forfatter")),
                                                          tPlotRyg->text(row, QStringLiteral("rygtekst")))}});
    focusKeyField();
}

void TfAutoRyg::bHentIgenClick() {
    enrichment_.RefetchTitle(currentRow());
}

void TfAutoRyg::bPlotClick() {
    DisabledWhileRunning running(bPlot);
    const SpinePrintPlotResult result =
        printPlot_.run(*tPlotRyg, {cbPlot->isChecked(), cbPrint->isChecked(), cbUgenr->isChecked(),
                                   cbStregkode->isChecked(), cbDBFuge->isChecked(), cbEx->isChecked()});
    if (!result.succeeded()) {
        goToRow(result.faultyRow);
        dialogs_.showMessage(result.message);
        return;
    }
    if (cbSletEfter->isChecked()) {
        bSletClick();
        return;
    }
    // The run went through every job, so the last one is the current job afterwards.
    while (tPlotRyg->canFetchMore())
        tPlotRyg->fetchMore();
    goToRow(tPlotRyg->rowCount() - 1);
}

void TfAutoRyg::Timer1Timer() {
    const int row = currentRow();
    if (row < 0) {
        Label1->clear();
        return;
    }
    Label1->setText(QString::number(spineCharacterCount(tPlotRyg->text(row, QStringLiteral("forfatter")),
                                                        tPlotRyg->text(row, QStringLiteral("rygtekst")))) +
                    QStringLiteral(" tegn"));
}

void TfAutoRyg::deleteCurrentJob() {
    const int row = currentRow();
    if (row < 0 || !dialogs_.confirm(QStringLiteral("Slet linien?")))
        return;
    tPlotRyg->deleteJob(row);
    goToRow(std::min(row, tPlotRyg->rowCount() - 1));
}

void TfAutoRyg::navigate(ui::RecordNavigator::Action action) {
    const int row = currentRow();
    switch (action) {
    case ui::RecordNavigator::Action::First:
        goToRow(0);
        break;
    case ui::RecordNavigator::Action::Prior:
        goToRow(std::max(row - 1, 0));
        break;
    case ui::RecordNavigator::Action::Next:
        goToRow(std::min(row + 1, tPlotRyg->rowCount() - 1));
        break;
    case ui::RecordNavigator::Action::Last:
        goToRow(tPlotRyg->rowCount() - 1);
        break;
    case ui::RecordNavigator::Action::Delete:
        deleteCurrentJob();
        break;
    case ui::RecordNavigator::Action::Post:
        memoMapper_->submit();
        tPlotRyg->post();
        break;
    case ui::RecordNavigator::Action::Cancel:
        tPlotRyg->revertAll();
        memoMapper_->revert();
        break;
    case ui::RecordNavigator::Action::Refresh:
        Opdater();
        break;
    }
}

bool TfAutoRyg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Delete in the grid deletes the current job, after a question.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            reporting([this] { deleteCurrentJob(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfAutoRyg::keyPressEvent(QKeyEvent* event) {
    // Enter that no control has used presses the default button, as a scan ends with Enter; Enter in
    // the grid ends the edit of a cell and adds nothing.
    const bool inGrid =
        DBGrid1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == DBGrid1;
    if (isEnter(event) && bAddRyg->isEnabled() && !inGrid)
        bAddRyg->click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace etiketpost::spine
