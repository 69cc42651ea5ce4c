#include "app/StationApplication.h"

#include "app/QtDanishTexts.h"
#include "ui/ErrorBox.h"

#include <QDebug>

namespace etiketpost::app {

StationApplication::StationApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("etiketpost"));
    if (!installQtDanishTexts(*this))
        qWarning("etiketpost: Qt's danske tekster (qtbase_da) mangler; installér qt6-translations-l10n.");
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
