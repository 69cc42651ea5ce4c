/*
 * Connects the station's engine to the main window's controls: options are read from the check
 * boxes at the moment of asking, and log, progress and remaining numbers are written back. The
 * progress memo also serves to show a label text at its printed width.
 */
#include "app/MainWindowStation.h"

#include "engine/WrappedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtMath>

namespace etiketpost::app {

namespace {

constexpr double millimetresPerInch = 25.4;

} // namespace

MainWindowStation::MainWindowStation(const StationControls& controls)
    : c_(controls), waitBox_(*controls.rfidLog->window()) {
    // Without this the label would not paint the background colour that showRemainingNumbers puts
    // in its palette.
    c_.remainingNumbers->setAutoFillBackground(true);
}

engine::LabelOptions MainWindowStation::labelOptions() const {
    // The values are matched by position, and all are booleans, so a swapped pair would still
    // compile.
    return {c_.gennemsyn->isChecked(), c_.rfid->isChecked(),       c_.bindtal->isChecked(),
            c_.lilleTop->isChecked(),  c_.lilleTekst->isChecked(), c_.streg->isChecked()};
}

void MainWindowStation::appendRfidLog(const QString& line) {
    c_.rfidLog->appendPlainText(line);
}

void MainWindowStation::setProgressText(const QString& text) {
    c_.progress->setPlainText(text);
}

void MainWindowStation::appendProgressLine(const QString& line) {
    c_.progress->appendPlainText(line);
}

void MainWindowStation::showRemainingNumbers(const QString& text, bool red) {
    c_.remainingNumbers->setText(text);
    QPalette palette = c_.remainingNumbers->palette();
    palette.setColor(QPalette::Window,
                     red ? QColor(Qt::red) : QApplication::palette().color(QPalette::Button));
    c_.remainingNumbers->setPalette(palette);
}

void MainWindowStation::setClassificationReminderVisible(bool visible) {
    c_.classificationReminder->setVisible(visible);
}

int MainWindowStation::lastWrappedLine(const QString& text, const QFont& font, double widthMm) {
    QPlainTextEdit* memo = c_.progress;
    // For example, 50.8 mm at 96 dots per inch is 192 pixels.
    const qreal lineWidth = widthMm / millimetresPerInch * memo->logicalDpiX();
    // Frame and document margin count on both sides; a frame of 1 and a margin of 4 add 10 pixels,
    // so the text keeps its full line width.
    const int margins = 2 * memo->frameWidth() + 2 * qCeil(memo->document()->documentMargin());
    memo->setFont(font);
    memo->setFixedWidth(qCeil(lineWidth) + margins);
    // A label text breaks its lines at a carriage return.
    memo->setPlainText(QString(text).replace(QChar(13), u'\n'));
    memo->selectAll();
    return engine::lastWrappedLine(text, font, lineWidth);
}

bool MainWindowStation::keepWaitingForEmptyField(qint64 waitedMs) {
    // Closing is tested first, so a closing window ends the wait without opening the box.
    return !closing_ && waitBox_.keepWaiting(waitedMs);
}

void MainWindowStation::emptyFieldWaitOver() {
    waitBox_.close();
}

} // namespace etiketpost::app
