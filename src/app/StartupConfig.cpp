/*
 * Hands the configuration on only when its problem list is empty; otherwise one error box lists
 * the problems, a line each, and the caller gets nullopt.
 */
#include "app/StartupConfig.h"

#include "app/OperatorTexts.h"
#include "ui/ErrorBox.h"

#include <QStringList>

namespace etiketpost::app {

std::optional<station::StationConfig> configForStart(const QString& path) {
    station::StationConfig config = station::StationConfig::load(path);
    if (config.problems.isEmpty())
        return config;
    QStringList text{texts::cannotStart};
    for (const data::SettingProblem& problem : config.problems)
        text << problem.text;
    ui::ErrorBox::show(text.join(u'\n'));
    return std::nullopt;
}

} // namespace etiketpost::app
