#include "labels/print/DirectPrinterSettings.h"

#include "labels/layout/LabelError.h"
#include "labels/print/OperatorTexts.h"

#include <QSettings>

namespace etiketpost::labels {

namespace {

constexpr int minimumDpi = 100;
constexpr int maximumDpi = 600;

DirectPrinterSetting settingAt(const QSettings& file, int index) {
    DirectPrinterSetting setting;
    setting.name = file.value(QStringLiteral("Name")).toString().trimmed();
    setting.host = file.value(QStringLiteral("Host")).toString().trimmed();
    bool portRead = true;
    bool dpiRead = true;
    setting.port = file.value(QStringLiteral("Port"), 9100).toInt(&portRead);
    setting.dpi = file.value(QStringLiteral("Dpi"), 203).toInt(&dpiRead);
    const QString language = file.value(QStringLiteral("Language"), QStringLiteral("ZPL")).toString();
    if (language.compare(QLatin1String("EPL"), Qt::CaseInsensitive) == 0)
        setting.language = DirectPrinterSetting::Language::Epl;
    if (setting.name.isEmpty())
        setting.name = QStringLiteral("DirectPrinter%1").arg(index + 1);
    if (setting.host.isEmpty())
        setting.problem = QStringLiteral("Host mangler");
    else if (!portRead || setting.port < 1 || setting.port > 65535)
        setting.problem = QStringLiteral("Port skal være et tal fra 1 til 65535");
    else if (!dpiRead || setting.dpi < minimumDpi || setting.dpi > maximumDpi)
        setting.problem =
            QStringLiteral("Dpi skal være et tal fra %1 til %2").arg(minimumDpi).arg(maximumDpi);
    else if (language.compare(QLatin1String("ZPL"), Qt::CaseInsensitive) != 0 &&
             setting.language != DirectPrinterSetting::Language::Epl)
        setting.problem = QStringLiteral("Language skal være ZPL eller EPL");
    return setting;
}

} // namespace

std::vector<DirectPrinterSetting> readDirectPrinterSettings(const QString& configPath) {
    std::vector<DirectPrinterSetting> settings;
    if (configPath.isEmpty())
        return settings;
    QSettings file(configPath, QSettings::IniFormat);
    const int count = file.beginReadArray(QStringLiteral("DirectPrinters"));
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        settings.push_back(settingAt(file, i));
    }
    file.endArray();
    return settings;
}

PrinterReading badSettingReading(const DirectPrinterSetting& setting) {
    PrinterReading reading;
    reading.state = PrinterReading::State::NotReady;
    reading.states = QStringList{texts::directPrinterBadSetting.arg(setting.problem)};
    reading.problems = QStringList{QStringLiteral("bad-setting")};
    return reading;
}

void refuseLabelIfBadSetting(const DirectPrinterSetting& setting) {
    if (!setting.problem.isEmpty())
        throw labelNotPrinted(texts::printerCannotPrintBecause.arg(
            setting.name, texts::directPrinterBadSetting.arg(setting.problem)));
}

} // namespace etiketpost::labels
