#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace etiketpost::ui {

// The station's one error box: errors that no command handles end here with their own text, and
// the station goes on.
namespace ErrorBox {

using Presenter = std::function<void(const QString& text)>;

// Replaces the modal box (tests listen instead); an empty presenter puts the box back.
void setPresenter(Presenter presenter);
void show(const QString& text);
// The error's own text: a station error's text, or what any other exception says; never empty.
QString textOf(const std::exception& error);

// Runs the action; an error it throws is shown in the box instead of travelling further.
void runReporting(const std::function<void()>& action);
// The same, with the error's text shown by a window's own message box.
void runReporting(const std::function<void()>& action, const Presenter& presenter);

} // namespace ErrorBox

} // namespace etiketpost::ui
