#include "ui/ErrorBox.h"

#include "data/StationError.h"

#include <QApplication>
#include <QMessageBox>

namespace etiketpost::ui {

namespace {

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
    const auto* stationError = dynamic_cast<const data::StationError*>(&error);
    const QString text = stationError ? stationError->text() : QString::fromLocal8Bit(error.what());
    // An empty box tells the operator nothing, not even that the command stopped.
    return text.trimmed().isEmpty() ? QStringLiteral("Kommandoen stoppede på en fejl uden forklaring.")
                                    : text;
}

void ErrorBox::runReporting(const std::function<void()>& action) {
    runReporting(action, show);
}

void ErrorBox::runReporting(const std::function<void()>& action, const Presenter& presenter) {
    try {
        action();
    } catch (const std::exception& error) {
        presenter(textOf(error));
    }
}

} // namespace etiketpost::ui
