#pragma once

#include <QSettings>
#include <QTemporaryDir>

// Points the user's native settings, where the printer choices live, at a fresh folder for one test.
class PrinterSettingsSandbox {
public:
    PrinterSettingsSandbox() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
