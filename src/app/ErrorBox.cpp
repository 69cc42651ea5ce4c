/*
 * Runs an action and turns a standard exception into a text for the operator, shown by the
 * presenter that was set or else in a modal box.
 */
#include "ErrorBox.h"

#include "StationError.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Created on first use, so a presenter can be set at any time; an empty one brings the modal box
// back.
ErrorBox::Presenter& presenter() {
    static ErrorBox::Presenter current;
    return current;
}

void showModalBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Etiketpost"), text);
}

} // namespace

void ErrorBox::setPresenter(Presenter replacement) {
    presenter() = std::move(replacement);
}

void ErrorBox::show(const QString& text) {
    if (presenter())
        presenter()(text);
    else
        showModalBox(text);
}

QString ErrorBox::textOf(const std::exception& error) {
    if (const auto* stationError = dynamic_cast<const StationError*>(&error))
        return stationError->text();
    return QString::fromLocal8Bit(error.what());
}

// The action stops where it threw, but the caller carries on normally. Something thrown that is
// not a std::exception passes through.
void ErrorBox::runReporting(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        show(textOf(error));
    }
}
