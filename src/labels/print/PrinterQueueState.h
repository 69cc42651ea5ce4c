#pragma once

#include <QString>
#include <QStringList>
#include <cups/cups.h>

namespace etiketpost::labels {

class CupsConnection;
class QueueStateOncePerScan;

// A queue as the print system tells of it.
struct QueueState {
    ipp_pstate_t state = IPP_PSTATE_IDLE;
    bool acceptingJobs = true; // false after cupsreject
    int waitingJobs = 0;
    QString message;      // printer-state-message, without its full stop
    QStringList problems; // printer-state-reasons other than "none"
};

// The queue's state; a print system that does not answer gives an idle queue, since it refuses the
// job itself, with its own reason.
QueueState queueState(CupsConnection& server, const cups_dest_t* dest);

// CUPS's own text for the last request that failed, without the full stop the station's sentence puts
// after it.
QString lastCupsReason();

// CUPS's own words for the queue's state: its message, else its reasons.
QString reasonOf(const QueueState& queue);

// Raises a LabelError, before a label joins them, when the queue's labels would only pile up: the queue
// is stopped, or more than a few labels wait and the first of them gets nowhere (it is held, or has
// waited or been printing for longer than a label takes). The message gives CUPS's own reason where it
// has one.
// Given a scan's answers, its labels ask each queue once: the first label's answer, a refusal or not, holds
// for the labels after it on that queue.
void refuseWhenLabelsPileUp(CupsConnection& server, const QString& printerName, const cups_dest_t* dest,
                            QueueStateOncePerScan* scan);

} // namespace etiketpost::labels
