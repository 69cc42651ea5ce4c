#include "labels/layout/LabelFonts.h"

#include <QDir>
#include <QFontDatabase>

namespace etiketpost::labels {

namespace {

const char* const wineFontFolder = "/usr/share/wine/fonts";

} // namespace

void registerLabelFonts() {
    static const bool registered = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        const QDir folder(QString::fromLatin1(wineFontFolder));
        for (const QString& file : folder.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace etiketpost::labels
