#pragma once

#include "engine/Station.h"

#include <QFont>
#include <QObject>
#include <QString>

namespace etiketpost::station {

struct OptionBoxes;

// The station's displays as the engine writes to them, without a window: each change is told by a
// signal, which the main window shows on its controls. The option boxes are read as the window last
// wrote them.
class StationDisplays : public QObject, public engine::Station {
    Q_OBJECT
public:
    explicit StationDisplays(const OptionBoxes& boxes) : boxes_(boxes) {}

    engine::LabelOptions labelOptions() const override;
    void appendRfidLog(const QString& line) override { emit rfidLogLineAdded(line); }
    void setProgressText(const QString& text) override { emit progressTextSet(text); }
    void appendProgressLine(const QString& line) override { emit progressLineAdded(line); }
    void showRemainingNumbers(const QString& text, bool red) override {
        emit remainingNumbersShown(text, red);
    }
    void setClassificationReminderVisible(bool visible) override {
        emit classificationReminderShown(visible);
    }
    void showMeasuredText(const QString& text, const QFont& font, double widthMm) override {
        emit measuredTextShown(text, font, widthMm);
    }

signals:
    void rfidLogLineAdded(const QString& line);
    void progressTextSet(const QString& text);
    void progressLineAdded(const QString& line);
    void remainingNumbersShown(const QString& text, bool red);
    void classificationReminderShown(bool visible);
    void measuredTextShown(const QString& text, const QFont& font, double widthMm);

private:
    const OptionBoxes& boxes_;
};

} // namespace etiketpost::station
