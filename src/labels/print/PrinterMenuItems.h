#pragma once

#include <QList>
#include <QString>

namespace etiketpost::labels {

// One printer command of the menu "Filer": its caption and the value under which it stores the printer
// of its label kind.
struct PrinterMenuItem {
    QString caption;
    QString valueName;
};

// The five printer commands, in menu order.
const QList<PrinterMenuItem>& printerMenuItems();

// The caption of the command that chooses the printer stored under valueName.
QString printerMenuCaption(const QString& valueName);

} // namespace etiketpost::labels
