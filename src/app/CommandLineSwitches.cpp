/*
 * Turns the argument list into switches by position, each independent of the others. "test gs
 * norfid" selects the test host and review and turns RFID off, while "debug" as the first argument
 * sets nothing.
 */
#include "app/CommandLineSwitches.h"

namespace etiketpost::app {

namespace {

// Positions count from 1; the size test comes first so that a short list gives false and is not
// read past its end.
bool isArgument(const QStringList& arguments, int position, const QString& text) {
    return arguments.size() >= position && arguments[position - 1] == text;
}

bool isAmongFirstThree(const QStringList& arguments, const QString& text) {
    return isArgument(arguments, 1, text) || isArgument(arguments, 2, text) || isArgument(arguments, 3, text);
}

} // namespace

CommandLineSwitches CommandLineSwitches::parse(const QStringList& arguments) {
    CommandLineSwitches switches;
    switches.useTestHost = isArgument(arguments, 1, QStringLiteral("test"));
    switches.review = isAmongFirstThree(arguments, QStringLiteral("gs"));
    switches.rfidAvailable = !isAmongFirstThree(arguments, QStringLiteral("norfid"));
    switches.showLookupStatement = isArgument(arguments, 2, QStringLiteral("debug"));
    return switches;
}

} // namespace etiketpost::app
