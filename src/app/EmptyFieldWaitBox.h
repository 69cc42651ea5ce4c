#pragma once

#include <QtGlobal>
#include <memory>

class QMessageBox;
class QWidget;

namespace etiketpost::app {

// The box that lets the operator give up the wait for an empty reader field: it shows once the wait has
// lasted a few seconds, over the whole station, so that only it takes keys and clicks; Escape or
// "Annuller" gives the copy up.
class EmptyFieldWaitBox {
public:
    explicit EmptyFieldWaitBox(QWidget& window);
    ~EmptyFieldWaitBox();

    // False once the operator has given the wait up.
    bool keepWaiting(qint64 waitedMs);
    // The wait is over: the box goes, and the next wait starts afresh.
    void close();

private:
    QWidget& window_;
    std::unique_ptr<QMessageBox> box_;
    bool givenUp_ = false;
};

} // namespace etiketpost::app
