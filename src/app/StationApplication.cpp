#include "StationApplication.h"

#include "ErrorBox.h"

StationApplication::StationApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("etiketpost"));
}

bool StationApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ErrorBox::show(ErrorBox::textOf(error));
        return false;
    }
}
