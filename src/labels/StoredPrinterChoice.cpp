/*
 * Keeps one integer per label kind in the user's settings, and works out where the printer dialog
 * starts. Each read or write opens its own QSettings, so nothing is remembered here between calls.
 */
#include "labels/StoredPrinterChoice.h"

#include <QSettings>

namespace etiketpost::labels {

namespace {

const char* const organization = "VKS";
const char* const application = "Labelprint";

} // namespace

std::optional<int> storedPrinterPosition(const QString& valueName) {
    const QSettings settings(QString::fromLatin1(organization), QString::fromLatin1(application));
    const QVariant value = settings.value(valueName);
    bool isInteger = false;
    const int position = value.toInt(&isInteger);
    // A stored text that reads as an integer, such as "2", passes too, because toInt converts it.
    if (!value.isValid() || !isInteger)
        return std::nullopt;
    return position;
}

bool storePrinterPosition(const QString& valueName, int position) {
    QSettings settings(QString::fromLatin1(organization), QString::fromLatin1(application));
    settings.setValue(valueName, position);
    // setValue may only queue the change; sync writes it out, so that status can report a failure.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int preselectedPrinterPosition(std::optional<int> stored, int printerCount) {
    constexpr int secondPrinter = 1;
    int position = stored.value_or(secondPrinter);
    if (printerCount < position)
        position = secondPrinter;
    return position >= 0 && position < printerCount ? position : -1;
}

} // namespace etiketpost::labels
