#include "labels/print/PrintJobFollower.h"

#include "labels/print/PrintJobNames.h"
#include "labels/print/PrintJobStatus.h"
#include "labels/print/PrintJobWatch.h"

namespace etiketpost::labels {

PrintJobFollower::PrintJobFollower(int overdueSeconds, QObject* parent)
    : QObject(parent), watch_(new PrintJobWatch(*this, overdueSeconds)) {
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
    int id = job.id;
    if (const std::optional<printJobNames::Known> known = printJobNames::find(job.name))
        id = known->id;
    if (id == 0) {
        // Known by its name only (its request got no answer, or an earlier run sent it): the follower's
        // thread finds it and cancels it, without holding up the operator.
        QMetaObject::invokeMethod(
            watch_, [watch = watch_, job] { watch->cancelWhenFound(job); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        watch_, [watch = watch_, job] { watch->forget(job); }, Qt::QueuedConnection);
    printJobNames::forget(job.name);
    cancelPrintJob(job.printer, id);
}

} // namespace etiketpost::labels
