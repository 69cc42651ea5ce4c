#include "app/StationApplication.h"

#include "ui/ErrorBox.h"

namespace etiketpost::app {

StationApplication::StationApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("etiketpost"));
}

bool StationApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ui::ErrorBox::show(ui::ErrorBox::textOf(error));
        return false;
    }
}

} // namespace etiketpost::app
