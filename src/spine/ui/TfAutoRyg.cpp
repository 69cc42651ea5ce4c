#include "spine/ui/TfAutoRyg.h"

#include "data/SpineJobColumns.h"
#include "spine/SpineGridColumns.h"
#include "spine/SpineJobTable.h"
#include "spine/SpineJobsSession.h"
#include "ui/BusyScope.h"
#include "ui/ErrorBox.h"
#include "ui/ReadOnlyDelegate.h"
#include "ui_TfAutoRyg.h"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

namespace etiketpost::spine {

namespace column = data::spineJobColumn;

namespace {

// The button is enabled again however the command ends.
ui::BusyScope disabledWhileRunning(QPushButton* button) {
    return ui::BusyScope([button](bool busy) { button->setEnabled(!busy); });
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TfAutoRyg::TfAutoRyg(SpineJobsSession& jobs, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(std::make_unique<Ui::TfAutoRyg>()), jobs_(jobs) {
    form_->setupUi(this);
    dialogs_.showMessage = [this](const QString& text) {
        QMessageBox::information(this, windowTitle(), text);
    };
    dialogs_.confirm = [this](const QString& text) {
        return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
    };

    QTableView* grid = form_->DBGrid1;
    grid->setModel(&jobs_.jobs());
    // A live grid: the editor opens on the current cell, and a changed job is saved when the
    // operator leaves its row.
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->installEventFilter(this);
    derivedColumn_ = new ui::ReadOnlyDelegate(grid);
    // Narrow columns keep the start of their titles, and one line of text is one row.
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Under the grid the shelf mark and the label text of the current job, five lines each.
    const int memoHeight = 5 * form_->DBMemo1->fontMetrics().lineSpacing() + 10;
    form_->DBMemo1->setFixedHeight(memoHeight);
    form_->DBMemo2->setFixedHeight(memoHeight);
    memoMapper_ = new QDataWidgetMapper(this);
    memoMapper_->setModel(&jobs_.jobs());
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);

    connectSession();
    connectCommands();
}

TfAutoRyg::~TfAutoRyg() = default;

void TfAutoRyg::connectSession() {
    connect(&jobs_, &SpineJobsSession::jobTableOpened, this, &TfAutoRyg::showJobTable);
    connect(&jobs_, &SpineJobsSession::jobsReadAgain, this, [this] { goToRow(0); });
    // The series field shows the session's series; it starts as the form has it.
    connect(&jobs_, &SpineJobsSession::seriesChanged, form_->eSerie, &QLineEdit::setText);
    jobs_.setSeries(form_->eSerie->text());
    // The boxes that steer filling go with the session, so jobs the main window adds follow them too.
    const auto fillChoices = [this] {
        jobs_.setFillChoices(form_->cbSkipNav->isChecked(), form_->cbIkkeNav->isChecked(),
                             form_->cbFastFarve->isChecked());
    };
    for (QCheckBox* box : {form_->cbSkipNav, form_->cbIkkeNav, form_->cbFastFarve})
        connect(box, &QCheckBox::toggled, this, fillChoices);
    fillChoices();
}

void TfAutoRyg::connectCommands() {
    const auto onClick = [this](QPushButton* button, void (TfAutoRyg::*command)()) {
        connect(button, &QPushButton::clicked, this,
                [this, command] { reporting([this, command] { (this->*command)(); }); });
    };
    onClick(form_->bAddRyg, &TfAutoRyg::bAddRygClick);
    onClick(form_->bOpdater, &TfAutoRyg::bOpdaterClick);
    onClick(form_->bSlet, &TfAutoRyg::bSletClick);
    onClick(form_->Button1, &TfAutoRyg::Button1Click);
    onClick(form_->Button2, &TfAutoRyg::Button2Click);
    onClick(form_->Button3, &TfAutoRyg::Button3Click);
    onClick(form_->bHentIgen, &TfAutoRyg::bHentIgenClick);
    onClick(form_->bPlot, &TfAutoRyg::bPlotClick);
    connect(form_->Color, &ui::RadioGroup::clicked, this, [this] { reporting([this] { ColorClick(); }); });
    connect(Timer1, &QTimer::timeout, this, &TfAutoRyg::Timer1Timer);
    connect(form_->DBNavigator1, &ui::RecordNavigator::triggered, this,
            [this](ui::RecordNavigator::Action action) { reporting([this, action] { navigate(action); }); });
    // Leaving a row saves the job that was changed in it, in the grid or in the memos. A save refused
    // because another station deleted the job reads the list again, so the memos follow the grid's row
    // as it stands afterwards.
    connect(form_->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        reporting([this] {
            memoMapper_->submit();
            jobs_.jobs().post();
        });
        memoMapper_->setCurrentIndex(form_->DBGrid1->currentIndex().row());
    });
}

void TfAutoRyg::reporting(const std::function<void()>& command) {
    ui::ErrorBox::runReporting(
        [this, &command] {
            jobs_.reconnect();
            command();
        },
        dialogs_.showMessage);
}

void TfAutoRyg::showJobTable() {
    applyGridColumns();
    SpineJobTable& table = jobs_.jobs();
    memoMapper_->clearMapping();
    memoMapper_->addMapping(form_->DBMemo1, table.fieldIndex(column::signatur), "fieldText");
    memoMapper_->addMapping(form_->DBMemo2, table.fieldIndex(column::labeltekst), "fieldText");
    goToRow(0);
}

void TfAutoRyg::applyGridColumns() {
    SpineJobTable& table = jobs_.jobs();
    QTableView* grid = form_->DBGrid1;
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < table.columnCount(); ++column)
        grid->setColumnHidden(column, true);
    int position = 0;
    for (const SpineGridColumn& shown : spineGridColumns()) {
        const int column = table.fieldIndex(shown.field);
        table.setHeaderData(column, Qt::Horizontal, QString::fromUtf8(shown.title));
        header->moveSection(header->visualIndex(column), position++);
        grid->setColumnHidden(column, !shown.shown);
        if (shown.width > 0)
            grid->setColumnWidth(column, shown.width);
    }
    // The font size follows the thickness when the job is saved; nobody types it.
    grid->setItemDelegateForColumn(table.fieldIndex(column::skriftstorelse), derivedColumn_);
}

void TfAutoRyg::FillColours() {
    const QList<OfferedColour> colours = jobs_.colours();
    QStringList names;
    for (const OfferedColour& offered : colours)
        names << offered.shownName;
    form_->Color->setItems(names);
    form_->Color->setItemIndex(1);
    // With no colours at all nothing is selected, and the current colour stays as it was. The colours
    // are read: the selected one is not read again. A name given twice stands for its first colour,
    // as a click on it does.
    if (form_->Color->itemIndex() < 0)
        return;
    const QString selected = form_->Color->selectedItem();
    jobs_.chooseColour(std::find_if(colours.begin(), colours.end(), [&selected](const OfferedColour& offered) {
                           return offered.shownName == selected;
                       })->colour);
}

void TfAutoRyg::ColorClick() {
    // With no colours at all nothing is selected, and the current colour stays as it was.
    if (form_->Color->itemIndex() < 0)
        return;
    jobs_.chooseColour(form_->Color->selectedItem());
}

void TfAutoRyg::showReadyForScan() {
    Timer1->start();
    show();
    raise();
    activateWindow();
    jobs_.refresh();
    focusKeyField();
}

int TfAutoRyg::currentRow() const {
    const int row = form_->DBGrid1->currentIndex().row();
    return row < jobs_.jobs().rowCount() ? row : -1;
}

void TfAutoRyg::goToRow(int row, QLatin1StringView column) {
    SpineJobTable& table = jobs_.jobs();
    if (row < 0 || !table.hasRow(row)) {
        form_->DBGrid1->setCurrentIndex({});
        memoMapper_->setCurrentIndex(-1);
        return;
    }
    const int field =
        !column.isEmpty() ? table.fieldIndex(column) : form_->DBGrid1->horizontalHeader()->logicalIndexAt(0);
    form_->DBGrid1->setCurrentIndex(table.index(row, field));
    memoMapper_->setCurrentIndex(row);
}

void TfAutoRyg::focusKeyField() {
    form_->eFaust->selectAll();
    form_->eFaust->setFocus();
}

void TfAutoRyg::bAddRygClick() {
    const ui::BusyScope running = disabledWhileRunning(form_->bAddRyg);
    const SpineKeyFields fields = jobs_.resolveKey({form_->eFaust->text(), form_->eAntal->text()});
    form_->eFaust->setText(fields.key);
    form_->eAntal->setText(fields.count);
    jobs_.addJob(jobs_.series(), fields.key, jobCount(fields.count));
    jobs_.refresh();
    const int row = jobs_.jobs().lastRow();
    const QString height = jobs_.jobs().text(row, column::hojde);
    if (height != QStringLiteral("0") && !height.isEmpty()) {
        goToRow(row);
        focusKeyField();
    } else {
        // The ERP gave no height: the operator types it next.
        goToRow(row, column::hojde);
        form_->DBGrid1->setFocus();
    }
}

void TfAutoRyg::bOpdaterClick() {
    jobs_.refresh();
}

void TfAutoRyg::bSletClick() {
    tellOfKeptJobs(jobs_.deleteShownJobs());
}

void TfAutoRyg::tellOfKeptJobs(int kept) {
    goToRow(0);
    if (kept > 0)
        dialogs_.showMessage(SpineJobsSession::keptJobsMessage(kept));
}

void TfAutoRyg::Button1Click() {
    const int row = currentRow();
    if (row < 0)
        return;
    jobs_.colourJob(row);
    goToRow(jobs_.jobs().hasRow(row + 1) ? row + 1 : row);
}

void TfAutoRyg::Button2Click() {
    const int row = currentRow();
    if (row < 0)
        return;
    for (int job = row; jobs_.jobs().hasRow(job); ++job) {
        jobs_.colourJob(job);
        goToRow(job);
    }
}

void TfAutoRyg::Button3Click() {
    const int row = currentRow();
    if (row < 0)
        return;
    jobs_.makeLabelText(row);
    focusKeyField();
}

void TfAutoRyg::bHentIgenClick() {
    jobs_.refetchTitle(currentRow());
}

void TfAutoRyg::bPlotClick() {
    const ui::BusyScope running = disabledWhileRunning(form_->bPlot);
    const SpinePrintPlotResult result = jobs_.printPlot(
        {form_->cbPlot->isChecked(), form_->cbPrint->isChecked(), form_->cbUgenr->isChecked(),
         form_->cbStregkode->isChecked(), form_->cbDBFuge->isChecked(), form_->cbEx->isChecked()});
    if (!result.succeeded()) {
        goToRow(result.faultyRow);
        dialogs_.showMessage(result.message);
        return;
    }
    if (form_->cbSletEfter->isChecked()) {
        tellOfKeptJobs(jobs_.deleteJobs(result.sentJobIds));
        return;
    }
    // The run went through every job, so the last one is the current job afterwards.
    goToRow(jobs_.jobs().lastRow());
}

void TfAutoRyg::Timer1Timer() {
    const int row = currentRow();
    if (row < 0) {
        form_->Label1->clear();
        return;
    }
    form_->Label1->setText(QString::number(jobs_.characterCount(row)) + QStringLiteral(" tegn"));
}

void TfAutoRyg::deleteCurrentJob() {
    const int row = currentRow();
    if (row < 0 || !dialogs_.confirm(QStringLiteral("Slet linien?")))
        return;
    jobs_.jobs().deleteJob(row);
    goToRow(jobs_.jobs().hasRow(row) ? row : jobs_.jobs().lastRow());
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
        goToRow(jobs_.jobs().hasRow(row + 1) ? row + 1 : row);
        break;
    case ui::RecordNavigator::Action::Last:
        goToRow(jobs_.jobs().lastRow());
        break;
    case ui::RecordNavigator::Action::Delete:
        deleteCurrentJob();
        break;
    case ui::RecordNavigator::Action::Post:
        memoMapper_->submit();
        jobs_.jobs().post();
        break;
    case ui::RecordNavigator::Action::Cancel:
        jobs_.jobs().revertAll();
        memoMapper_->revert();
        break;
    case ui::RecordNavigator::Action::Refresh:
        jobs_.refresh();
        break;
    }
}

bool TfAutoRyg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->DBGrid1 && event->type() == QEvent::KeyPress) {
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
    const bool inGrid = form_->DBGrid1->isAncestorOf(QApplication::focusWidget()) ||
                        QApplication::focusWidget() == form_->DBGrid1;
    if (isEnter(event) && form_->bAddRyg->isEnabled() && !inGrid)
        form_->bAddRyg->click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace etiketpost::spine
