#pragma once

#include "SpineJob.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <span>

class Clock;
class TDM;

// The plotter file: one text file per send in the plotter folder, which the plotter's own software
// picks up. Every copy of a job is a record of three lines: "*#", the job line, "#*".

// The job line: faust, spine colour, height, thickness, text colour, font size, shelf-mark head,
// shelf-mark rest (only when the shelf mark holds a blank), spine field, two empty fields and the
// sorting code, each followed by ";", nothing quoted or escaped.
QString plotterJobLine(const SpineJob& job);

// The whole file in Windows-1252, CR LF after every line, each job's record `antal` times. A job with
// a character that Windows-1252 cannot hold raises a StationError naming the job and the character,
// since the plotter would print something else than the operator sees.
QByteArray plotterFileContent(std::span<const SpineJob> jobs);

// The file's name from the date and time of the send: "14-12-2026 15-07-21.TXT"; at midnight exactly
// the time is left out: "14-12-2026.TXT".
QString plotterFileName(const QDateTime& sentAt);

// Writes the content under a temporary name beside `path` and renames it to `path` once complete, so
// that the plotter never picks up half a file; an existing file of that name is replaced. A file that
// cannot be written raises a StationError naming the path and the system's reason, and leaves no file.
void writePlotterFile(const QString& path, const QByteArray& content);

// "SendPlotter": writes the jobs into a new file in the folder of the setting "PlotSavePath" (joined to
// the name as it stands, so the setting ends with a separator) and returns its path.
QString sendPlotter(TDM& dm, const Clock& clock, std::span<const SpineJob> jobs);
