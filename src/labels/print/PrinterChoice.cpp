/*
 * Keeps a label kind's printer as a position in the printer list, and turns it into a name or into
 * the reason there is none. storedPrinterChoice() builds the choice from the settings and a list,
 * and printerChoiceProblem() explains an empty name, so both need the same list.
 */
#include "labels/print/PrinterChoice.h"

#include "labels/print/OperatorTexts.h"
#include "labels/print/PrinterMenuItems.h"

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
    if (!value.isValid() || !isInteger)
        return std::nullopt;
    return position;
}

bool storePrinterPosition(const QString& valueName, int position) {
    QSettings settings(QString::fromLatin1(organization), QString::fromLatin1(application));
    settings.setValue(valueName, position);
    // Writes at once, so that status() tells of a failure now.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int preselectedPrinterPosition(std::optional<int> stored, int printerCount) {
    constexpr int secondPrinter = 1;
    int position = stored.value_or(secondPrinter);
    // With three printers a stored 5 becomes 1. With one printer and nothing stored, position 1
    // lies outside the list and the result is -1.
    if (printerCount < position)
        position = secondPrinter;
    return position >= 0 && position < printerCount ? position : -1;
}

PrinterChoice storedPrinterChoice(const QString& valueName, const QStringList& printers,
                                  const QString& defaultPrinter) {
    PrinterChoice choice;
    choice.valueName = valueName;
    choice.index = storedPrinterPosition(valueName).value_or(-1);
    // A position outside the list leaves the name empty but keeps the index, which is how
    // printerChoiceProblem() tells a chosen printer that is gone from a missing default.
    if (choice.index == -1)
        choice.printerName = defaultPrinter;
    else if (choice.index >= 0 && choice.index < printers.size())
        choice.printerName = printers.at(choice.index);
    return choice;
}

QString printerChoiceProblem(const PrinterChoice& choice, const QStringList& printers) {
    const QString command = printerMenuCaption(choice.valueName);
    if (printers.isEmpty())
        return texts::noPrinters;
    if (choice.index == -1 && choice.printerName.isEmpty())
        return texts::noPrinterChosen.arg(command);
    // The message counts from 1: index 3 is shown as 4.
    if (choice.printerName.isEmpty())
        return texts::chosenPrinterGone.arg(QString::number(choice.index + 1), command);
    return {};
}

} // namespace etiketpost::labels
