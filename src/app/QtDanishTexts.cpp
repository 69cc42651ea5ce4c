#include "app/QtDanishTexts.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace etiketpost::app {

bool installQtDanishTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace etiketpost::app
