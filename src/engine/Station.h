#pragma once

#include <QFont>
#include <QString>

namespace etiketpost::engine {

// The option boxes of the main window that steer each copy's label, read afresh for every copy.
struct LabelOptions {
    bool gennemsyn = false;  // every copy gets the review label
    bool rfid = false;       // RFID layouts and tag writing
    bool bindtal = true;     // title texts include the volume part
    bool lilleTop = false;   // first label line in 9 points instead of 10
    bool lilleTekst = false; // title text in 9 points instead of 10
    bool streg = true;       // the divider line under the first label line
};

// The station's own displays, as the engine writes to them. The main window implements it; tests
// replace it.
class Station {
public:
    virtual ~Station() = default;

    virtual LabelOptions labelOptions() const = 0;
    // One line appended to the RFID log.
    virtual void appendRfidLog(const QString& line) = 0;
    // The progress memo: its whole text replaced, or one line added.
    virtual void setProgressText(const QString& text) = 0;
    virtual void appendProgressLine(const QString& line) = 0;
    // The remaining-number display: its text, in red or in the normal colour.
    virtual void showRemainingNumbers(const QString& text, bool red) = 0;
    // The "Husk klassemærke" note shown or hidden.
    virtual void setClassificationReminderVisible(bool visible) = 0;
    // The measuring surface shows the text in the font at the width (millimetres) it was just wrapped
    // to, and keeps showing it.
    virtual void showMeasuredText(const QString& text, const QFont& font, double widthMm) = 0;
};

} // namespace etiketpost::engine
