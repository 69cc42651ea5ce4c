#pragma once

#include "app/EmptyFieldWaitBox.h"
#include "engine/Station.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace etiketpost::app {

// The main window's controls that the engine reads and writes.
struct StationControls {
    QCheckBox* gennemsyn;
    QCheckBox* rfid;
    QCheckBox* bindtal;
    QCheckBox* lilleTop;
    QCheckBox* lilleTekst;
    QCheckBox* streg;
    QPlainTextEdit* rfidLog;
    QPlainTextEdit* progress; // also the surface on which title texts are measured
    QLabel* remainingNumbers;
    QWidget* classificationReminder;
};

// The station's displays as the engine sees them, on the main window's controls.
class MainWindowStation : public engine::Station {
public:
    explicit MainWindowStation(const StationControls& controls);

    engine::LabelOptions labelOptions() const override;
    void appendRfidLog(const QString& line) override;
    void setProgressText(const QString& text) override;
    void appendProgressLine(const QString& line) override;
    void showRemainingNumbers(const QString& text, bool red) override;
    void setClassificationReminderVisible(bool visible) override;
    // The progress memo takes the font, the width and the text, and keeps showing them.
    int lastWrappedLine(const QString& text, const QFont& font, double widthMm) override;
    // After a few seconds a box offers to give the wait up.
    bool keepWaitingForEmptyField(qint64 waitedMs) override;
    void emptyFieldWaitOver() override;

    // The window is closing: a copy waiting for the reader's field gives up.
    void stopWaiting() { closing_ = true; }

private:
    StationControls c_;
    EmptyFieldWaitBox waitBox_;
    bool closing_ = false;
};

} // namespace etiketpost::app
