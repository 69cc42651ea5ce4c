#pragma once

#include "erp/ErpConnection.h"
#include "erp/ErpQueries.h"
#include "spine/SpineColour.h"
#include "spine/SpineJobEnrichment.h"
#include "spine/SpinePrintPlot.h"
#include "ui/RecordNavigator.h"

#include <QWidget>
#include <functional>

namespace etiketpost::data {
class Clock;
} // namespace etiketpost::data
namespace etiketpost::labels {
class LabelPrintTarget;
class LabelReports;
} // namespace etiketpost::labels
class QCheckBox;
namespace etiketpost::ui {
class FieldMemo;
} // namespace etiketpost::ui
class QDataWidgetMapper;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::ui {
class RadioGroup;
class ReadOnlyDelegate;
} // namespace etiketpost::ui

namespace etiketpost::spine {

class SpineJobTable;

// How the spine window speaks to the operator; tests answer instead.
struct SpineDialogs {
    // A message with an OK button: a faulty job, or an error's own text.
    std::function<void(const QString& text)> showMessage;
    // A Yes/No question; true for Yes.
    std::function<bool(const QString& text)> confirm;
};

// The spine window: the shared list of spine jobs (table plotryg), edited in place, filled from the
// ERP and the title table, coloured, and sent to the plotter and the label printer. Created at
// start-up and kept for the whole run; shown on demand. Every command shows its error's text and
// leaves the window ready for the next one.
class TfAutoRyg : public QWidget {
    Q_OBJECT
public:
    // The window holds its own ERP connection, opened on its first query.
    TfAutoRyg(data::TDM& dm, const erp::ErpSettings& erp, labels::LabelReports& reports,
              labels::LabelPrintTarget& printTarget, const data::Clock& clock, QWidget* parent = nullptr);
    ~TfAutoRyg() override;

    void setDialogs(SpineDialogs dialogs) { dialogs_ = std::move(dialogs); }

    // Opens the job table in the grid, ordered by id. Throws DatabaseError.
    void OpenJobTable();
    bool isJobTableOpen() const;
    // Offers the colours of plotfarver in the colour group, selects the second one and takes it
    // as the current colour. Throws DatabaseError.
    void FillColours();
    // Takes the selected colour of the colour group as the current colour.
    void ColorClick();
    const SpineColour& CurrentColour() const { return currentColour_; }

    // Adds a job, filled as the window's boxes say, and saves it. Throws DatabaseError.
    void AddSpineJob(const QString& series, const QString& key, int count);
    // The series that jobs added with "Tilføj" carry.
    void setSeries(const QString& series);
    // "Opdater": saves what is changed, reads every job again by id and goes to the first. Throws.
    void Opdater();
    // Starts the character counter over the current job's spine text.
    void startCounter();
    // The key field, its text selected, ready for the next scan.
    void focusKeyField();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void connectCommands();
    void applyGridColumns();
    // Runs a command; its error is shown with its own text.
    void reporting(const std::function<void()>& command);
    int currentRow() const;
    void goToRow(int row, const char* column = nullptr);
    SpineJobChoices choices() const;

    void bAddRygClick();
    void bSletClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void bHentIgenClick();
    void bPlotClick();
    void Timer1Timer();
    void deleteCurrentJob();
    void navigate(ui::RecordNavigator::Action action);

    data::TDM& dm_;
    erp::ErpConnection erp_;
    erp::ErpQueries erpQueries_;
    SpineColour currentColour_;
    SpineDialogs dialogs_;

    SpineJobTable* tPlotRyg;
    SpineJobEnrichment enrichment_;
    SpinePrintPlot printPlot_;
    QDataWidgetMapper* memoMapper_;
    ui::ReadOnlyDelegate* derivedColumn_;

    QTableView* DBGrid1;
    ui::RecordNavigator* DBNavigator1;
    ui::FieldMemo* DBMemo1;
    ui::FieldMemo* DBMemo2;
    QLabel* Label2;
    QLineEdit* eFaust;
    QLabel* Label3;
    QLineEdit* eAntal;
    QPushButton* bAddRyg;
    QCheckBox* cbFastFarve;
    ui::RadioGroup* Color;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label1;
    QLineEdit* eSerie;
    QPushButton* bPlot;
    QCheckBox* cbPlot;
    QCheckBox* cbPrint;
    QCheckBox* cbSletEfter;
    QCheckBox* cbStregkode;
    QCheckBox* cbDBFuge;
    QCheckBox* cbUgenr;
    QCheckBox* cbEx;
    QCheckBox* cbSkipNav;
    QCheckBox* cbIkkeNav;
    QPushButton* bSlet;
    QLabel* Label4;
    QPushButton* bOpdater;
    QPushButton* Button3;
    QPushButton* bHentIgen;
    QTimer* Timer1;
};

} // namespace etiketpost::spine
