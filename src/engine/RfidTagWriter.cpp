#include "engine/RfidTagWriter.h"

#include "data/Clock.h"
#include "data/CustomerLabelProfile.h"
#include "engine/Operator.h"
#include "engine/OperatorTexts.h"
#include "engine/Station.h"
#include "rfid/ReaderPlugin.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

namespace etiketpost::engine {

namespace {

constexpr int retryMinimumMs = 10;
// Between two looks at the field the window paints for this long; the operator's keys and clicks wait
// until the copy is done, so that nothing starts another copy in the middle of this one (the station
// lets them through to its own box once it offers to give the wait up).
constexpr int fieldPollPauseMs = 50;

void pauseKeepingWindowPainted() {
    QEventLoop loop;
    QTimer::singleShot(fieldPollPauseMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

RfidTagWriter::RfidTagWriter(rfid::ReaderPlugin& reader, Operator& op, Station& station,
                             const data::Clock& clock)
    : reader_(reader), operator_(op), station_(station), clock_(clock) {}

bool RfidTagWriter::PrepareReader(const data::CustomerLabelProfile& profile) {
    if (!profile.rfid_bibnr.isEmpty()) {
        const int status = reader_.gl_setparam(QStringLiteral("LBN"), profile.rfid_bibnr);
        if (status != 0)
            station_.appendRfidLog(QStringLiteral("SetParm: ") + QString::number(status));
    } else {
        operator_.showMessage(texts::noLibraryNumber);
    }
    if (reader_.gl_tagcount() > 0)
        station_.appendRfidLog(texts::removeTag);
    return waitForEmptyField();
}

bool RfidTagWriter::waitForEmptyField() {
    QElapsedTimer waited;
    waited.start();
    const auto over = qScopeGuard([this] { operator_.emptyFieldWaitOver(); });
    for (;;) {
        reader_.gl_tagcount();
        const int count = reader_.gl_tagcount();
        if (count == 0)
            return true;
        // A reader that cannot count would keep the copy waiting for good; its fault is logged and the
        // write that follows is judged by its own status.
        if (count < 0) {
            station_.appendRfidLog(texts::tagCountStatus.arg(count));
            return true;
        }
        pauseKeepingWindowPainted();
        if (closing_ || !operator_.keepWaitingForEmptyField(waited.elapsed()))
            return false;
    }
}

quint32 RfidTagWriter::msecsSinceMidnight() const {
    return static_cast<quint32>(clock_.now().time().msecsSinceStartOfDay());
}

int RfidTagWriter::WriteTagVerified(const QString& data, int minimumMs) {
    int minimum = minimumMs;
    for (;;) {
        const quint32 start = msecsSinceMidnight();
        const int status = reader_.gl_writetags(data);
        // Across midnight the difference wraps round to a very large number of milliseconds.
        const quint32 elapsed = msecsSinceMidnight() - start;
        station_.appendRfidLog(texts::tagWritten.arg(status).arg(elapsed));
        if (status == 0 && qint64(elapsed) >= minimum)
            return status;
        if (!operator_.askRetry(texts::tagWriteFailedCaption, texts::tagWriteFailed))
            return status;
        minimum = retryMinimumMs;
    }
}

} // namespace etiketpost::engine
