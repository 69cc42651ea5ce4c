#pragma once

#include "Operator.h"
#include "Station.h"

#include <QStringList>

// An operator who answers at once and remembers what the engine asked.
class FakeOperator : public Operator {
public:
    void showMessage(const QString& text) override { messages << text; }
    bool askRetry(const QString& caption, const QString& text) override {
        retryQuestions << caption + u'|' + text;
        return retry;
    }
    void showAlarm(const QString& text, bool sound) override {
        alarms << (sound ? "sound|" : "silent|") + text;
    }
    void pauseBetweenLabels() override { ++pauses; }
    QString askCustomerNumber() override { return customerNumber; }

    QStringList messages;
    QStringList retryQuestions;
    bool retry = false; // the answer to every Retry/Cancel question
    QStringList alarms;
    int pauses = 0;
    QString customerNumber;
};

// The station's displays as plain values.
class FakeStation : public Station {
public:
    LabelOptions labelOptions() const override { return options; }
    void appendRfidLog(const QString& line) override { rfidLog << line; }
    void setProgressText(const QString& text) override { progress = QStringList{text}; }
    void appendProgressLine(const QString& line) override { progress << line; }
    void showRemainingNumbers(const QString& text, bool red) override {
        remainingText = text;
        remainingRed = red;
    }
    void setClassificationReminderVisible(bool visible) override { reminderVisible = visible; }
    int lastWrappedLine(const QString& text, const QFont&, double) override {
        measuredText = text;
        return wrappedLastLine;
    }

    LabelOptions options;
    QStringList rfidLog;
    QStringList progress;
    QString remainingText;
    bool remainingRed = false;
    bool reminderVisible = false;
    QString measuredText;
    int wrappedLastLine = 0;
};
