#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program of the machine's (a client, a script, a tool that reads output back) with the input on
// its standard input, and returns its standard output. A program that fails, or runs longer than three
// minutes, throws std::runtime_error with its command line and error output.
QByteArray runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});
