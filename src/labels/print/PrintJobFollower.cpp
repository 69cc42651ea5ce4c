#include "labels/print/PrintJobFollower.h"

#include "labels/print/PrintJobWatch.h"

namespace etiketpost::labels {

PrintJobFollower::PrintJobFollower(int overdueSeconds, const PrinterKindSettings& printers, QObject* parent)
    : QObject(parent), watch_(new PrintJobWatch(*this, overdueSeconds, printers)) {
    thread_.setObjectName(QStringLiteral("print-job-follower"));
    watch_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, watch_, &QObject::deleteLater);
    thread_.start();
}

PrintJobFollower::~PrintJobFollower() {
    thread_.quit();
    thread_.wait();
}

void PrintJobFollower::follow(const LabelPrintJob& job) {
    QMetaObject::invokeMethod(
        watch_, [watch = watch_, job] { watch->follow(job); }, Qt::QueuedConnection);
}

void PrintJobFollower::cancel(const LabelPrintJob& job) {
    // Waits for the cancel, so that a label printed in its place never comes out beside it.
    QMetaObject::invokeMethod(
        watch_, [watch = watch_, job] { watch->cancel(job); }, Qt::BlockingQueuedConnection);
}

} // namespace etiketpost::labels
