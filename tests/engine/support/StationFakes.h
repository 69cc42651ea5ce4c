#pragma once

#include "data/Clock.h"
#include "engine/Operator.h"
#include "engine/Station.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFont>
#include <QStringList>
#include <functional>

// An operator who answers at once and remembers what the engine asked.
class FakeOperator : public etiketpost::engine::Operator {
public:
    void showMessage(const QString& text) override { messages << text; }
    void showMessage(const QString& text, const QString& more) override {
        messages << text;
        details << more;
    }
    bool askRetry(const QString& caption, const QString& text) override {
        retryQuestions << caption + u'|' + text;
        return answerRetry ? answerRetry() : retry;
    }
    void showAlarm(const QString& text, bool sound) override {
        alarms << (sound ? "sound|" : "silent|") + text;
    }
    bool askYesNo(const QString& text) override {
        yesNoQuestions << text;
        return yes;
    }
    void pauseBetweenLabels() override { ++pauses; }
    QString askCustomerNumber() override { return customerNumber; }
    // Gives up after fieldWaitLimit pauses, so that a test fails instead of waiting for good.
    bool keepWaitingForEmptyField(qint64) override { return ++fieldWaits < fieldWaitLimit; }
    void emptyFieldWaitOver() override { ++fieldWaitsOver; }

    QStringList messages;
    QStringList details; // of each message that has them, in order
    QStringList retryQuestions;
    bool retry = false;                // the answer to every Retry/Cancel question
    std::function<bool()> answerRetry; // when set, answers instead
    QStringList yesNoQuestions;
    bool yes = false; // the answer to every Yes/No question
    QStringList alarms;
    int pauses = 0;
    QString customerNumber;
    int fieldWaits = 0;
    int fieldWaitLimit = 400;
    int fieldWaitsOver = 0;
};

// The station's displays as plain values.
class FakeStation : public etiketpost::engine::Station {
public:
    etiketpost::engine::LabelOptions labelOptions() const override { return options; }
    void appendRfidLog(const QString& line) override { rfidLog << line; }
    void setProgressText(const QString& text) override { progress = QStringList{text}; }
    void appendProgressLine(const QString& line) override { progress << line; }
    void showRemainingNumbers(const QString& text, bool red) override {
        remainingText = text;
        remainingRed = red;
    }
    void setClassificationReminderVisible(bool visible) override { reminderVisible = visible; }
    void showMeasuredText(const QString& text, const QFont& font, double widthMm) override {
        measuredText = text;
        measuredFont = font;
        measuredWidthMm = widthMm;
    }

    etiketpost::engine::LabelOptions options;
    QStringList rfidLog;
    QStringList progress;
    QString remainingText;
    bool remainingRed = false;
    bool reminderVisible = false;

    QString measuredText;
    QFont measuredFont;
    double measuredWidthMm = 0;
};

// Stands on a chosen moment and lets time pass from there as it really passes.
class FakeClock : public etiketpost::data::Clock {
public:
    explicit FakeClock(const QDateTime& start) : start_(start) { running_.start(); }
    QDateTime now() const override { return start_.addMSecs(running_.elapsed()); }

private:
    QDateTime start_;
    QElapsedTimer running_;
};
