#pragma once

#include "app/MailFileSplitter.h"
#include "data/OrderDatabaseSettings.h"
#include "erp/ErpSettings.h"

#include <QString>

namespace etiketpost::app {

// The station's settings from its INI file. Holds passwords: never show or log it.
struct StationConfig {
    data::OrderDatabaseSettings orderDatabase;
    // The reader plug-in, as QLibrary takes it: a bare name is looked for beside the program.
    QString readerPlugin = QStringLiteral("tvplugin");
    MailFileSettings mailFiles;
    erp::ErpSettings erp;

    // The INI file: ETIKETPOST_CONFIG when set, else etiketpost.ini beside the program when it stands
    // there, else /etc/etiketpost/etiketpost.ini.
    static QString path();
    // The settings of that file; a missing file or key keeps its default.
    static StationConfig load(const QString& iniPath);
};

} // namespace etiketpost::app
