#pragma once

#include <QApplication>

namespace etiketpost::app {

// The station's application object: an error that escapes an event handler reaches the error box
// with its text instead of ending the program, and Qt's standard buttons and dialogs speak Danish.
class StationApplication : public QApplication {
    Q_OBJECT
public:
    StationApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace etiketpost::app
