#pragma once

#include <QtGlobal>
#include <memory>

class QMessageBox;

namespace etiketpost::app {

// The box that lets the operator give up the wait for an empty reader field: it shows once the wait has
// lasted a few seconds, over the window the operator works in and blocking the whole station, so that
// only it takes keys and clicks; Escape or "Annuller" gives the copy up.
class EmptyFieldWaitBox {
public:
    EmptyFieldWaitBox();
    ~EmptyFieldWaitBox();

    // False once the operator has given the wait up.
    bool keepWaiting(qint64 waitedMs);
    // The wait is over: the box goes, and the next wait starts afresh.
    void close();

private:
    std::unique_ptr<QMessageBox> box_;
    bool givenUp_ = false;
};

} // namespace etiketpost::app
