#pragma once

#include "ui/RecordNavigator.h"

#include <QWidget>
#include <functional>
#include <memory>

class QDataWidgetMapper;
class QKeyEvent;
class QPushButton;
class QTimer;
namespace Ui {
class TfAutoRyg;
} // namespace Ui
namespace etiketpost::ui {
class ReadOnlyDelegate;
} // namespace etiketpost::ui

namespace etiketpost::spine {

class SpineJobsSession;

// How the spine window speaks to the operator; tests answer instead.
struct SpineDialogs {
    // A message with an OK button: a faulty job, or an error's own text.
    std::function<void(const QString& text)> showMessage;
    // A Yes/No question; true for Yes.
    std::function<bool(const QString& text)> confirm;
};

// The spine window over the station's spine jobs: the shared list of jobs, edited in place, the colour
// group, the boxes that steer filling and Print/Plot. Created at start-up and kept for the whole run;
// shown on demand. The controls come from the window's form; the jobs, their filling and Print/Plot
// live in the session. Every command shows its error's text and leaves the window ready for the next.
class TfAutoRyg : public QWidget {
    Q_OBJECT
public:
    explicit TfAutoRyg(SpineJobsSession& jobs, QWidget* parent = nullptr);
    ~TfAutoRyg() override;

    void setDialogs(SpineDialogs dialogs) { dialogs_ = std::move(dialogs); }

    // Offers the colours of plotfarver in the colour group, selects the second one and takes it
    // as the current colour. Throws DatabaseError.
    void FillColours();
    // Takes the selected colour of the colour group as the current colour.
    void ColorClick();
    // "Vis rygplotter": the window on top with its counter running and its jobs read again (the table
    // opened first when start-up could not), the key field ready for a scan. Throws DatabaseError.
    void showReadyForScan();
    // The key field, its text selected, ready for the next scan.
    void focusKeyField();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSession();
    void connectCommands();
    void showJobTable();
    void applyGridColumns();
    // Runs a command; its error is shown with its own text.
    void reporting(const std::function<void()>& command);
    int currentRow() const;
    void goToRow(int row, QLatin1StringView column = {});

    void bAddRygClick();
    void bOpdaterClick();
    void bSletClick();
    // After a deletion: the first job current, and a word about jobs other stations added meanwhile.
    void tellOfKeptJobs(int kept);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void bHentIgenClick();
    void bPlotClick();
    void Timer1Timer();
    void deleteCurrentJob();
    void navigate(ui::RecordNavigator::Action action);

    std::unique_ptr<Ui::TfAutoRyg> form_;
    SpineJobsSession& jobs_;
    SpineDialogs dialogs_;
    QDataWidgetMapper* memoMapper_;
    ui::ReadOnlyDelegate* derivedColumn_;
    QTimer* Timer1;
};

} // namespace etiketpost::spine
