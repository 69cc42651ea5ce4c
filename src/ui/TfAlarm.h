#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QTimer;

namespace etiketpost::ui {

// The loud warning that stops the operator: red, beeping while shown with sound, and closed only
// with Escape or the close box so that a stray scan cannot wave it away.
class TfAlarm : public QDialog {
    Q_OBJECT
public:
    using Beep = std::function<void()>;

    // beep sounds once per timer tick; the system beep unless a test listens instead.
    explicit TfAlarm(QWidget* parent = nullptr, Beep beep = {});

    // Shows the text modally; beeps every 500 ms until the operator closes the dialog when sound is set.
    void ShowAlarm(const QString& text, bool sound);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Label1;
    QLabel* Label2;
    QTimer* Timer1;
    Beep beep_;
};

} // namespace etiketpost::ui
