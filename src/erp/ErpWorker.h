#pragma once

#include "erp/ErpSettings.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace etiketpost::erp {

// The rows of one ERP statement, each as its columns' values.
using ErpRowValues = QList<QVariantList>;

// The thread that holds one ERP connection and runs its calls one after the other. A driver call that
// never returns holds only this thread: the owner stops waiting for it, lets it go and starts another.
// The thread keeps the worker alive until it ends; a worker that was let go closes its connection and
// ends as soon as the driver gives its call back.
class ErpWorker : public std::enable_shared_from_this<ErpWorker> {
public:
    // A statement to run on the connection; an empty one only opens it.
    struct Call {
        QString statement;
        QVariantList values;
    };

    ErpWorker(const ErpSettings& settings, QString password);

    // Starts the thread. The caller keeps the thread to join it or let it go.
    std::thread start();
    // The answer comes through the future: the rows, or the DatabaseError with the driver's text.
    std::future<ErpRowValues> post(Call call);
    // No more calls: the thread closes the connection and ends after the one it runs.
    void stop();

private:
    struct Queued {
        Call call;
        std::promise<ErpRowValues> answer;
    };

    void run();
    ErpRowValues answer(const Call& call);

    const ErpSettings settings_;
    const QString password_; // masked in error texts
    const QString name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Queued> queue_;
    bool stopping_ = false;
};

} // namespace etiketpost::erp
