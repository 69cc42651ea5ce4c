#pragma once

#include <QString>

namespace etiketpost::engine {

// The operator at the station, as the engine meets them: modal questions and messages that wait
// for an answer. The main window implements it; tests replace it.
class Operator {
public:
    virtual ~Operator() = default;

    // A modal message with an OK button; returns when the operator has closed it.
    virtual void showMessage(const QString& text) = 0;
    // The same for a message that names only the first of many things, with all of them in `details`
    // behind a button of the box, so that it fits the screen whatever their number.
    virtual void showMessage(const QString& text, const QString& details) = 0;
    // A modal question with Retry and Cancel under the caption; true when the operator chose Retry.
    virtual bool askRetry(const QString& caption, const QString& text) = 0;
    // A modal question with Yes and No; true when the operator chose Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The alarm dialog with the warning text; with sound it beeps until the operator closes it.
    virtual void showAlarm(const QString& text, bool sound) = 0;
    // The pause between the labels of one goods-flow label; returns when the operator goes on.
    virtual void pauseBetweenLabels() = 0;
    // The customer-number prompt: the text the operator typed, however the prompt was closed.
    virtual QString askCustomerNumber() = 0;
    // Asked after each short pause while a tag is still in the reader's field, with how long the copy
    // has waited. False when the operator gives the wait up (the station offers that once the wait has
    // lasted a few seconds) or the station is closing; either gives the copy up.
    virtual bool keepWaitingForEmptyField(qint64 waitedMs) = 0;
    // The wait for an empty field is over, however it ended.
    virtual void emptyFieldWaitOver() = 0;
};

} // namespace etiketpost::engine
