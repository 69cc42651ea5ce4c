#pragma once

#include "spine/SpineJob.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <span>

namespace etiketpost::spine {

// The plotter file: one text file per send in the plotter folder, which the plotter's own software
// picks up. Every copy of a job is a record of three lines: "*#", the job line, "#*".

// The job line: faust, spine colour, height, thickness, text colour, font size, shelf-mark head,
// shelf-mark rest (only when the shelf mark holds a blank), spine field, two empty fields and the
// sorting code, each followed by ";", nothing quoted or escaped.
QString plotterJobLine(const SpineJob& job);

// The whole file in Windows-1252, CR LF after every line, each job's record `antal` times (none for 0
// or less). A job with a character that Windows-1252 cannot hold raises a StationError naming the job
// and the character, since the plotter would print something else than the operator sees. Jobs whose
// texts would break a record (SpineJob::columnBreakingPlotterRecord) are refused before they get here.
QByteArray plotterFileContent(std::span<const SpineJob> jobs);

// The file's name from the date and time of the send: "14-12-2026 15-07-21.TXT"; at midnight exactly
// the time is left out: "14-12-2026.TXT".
QString plotterFileName(const QDateTime& sentAt);

// Writes the content as a new file and returns its path: `path` (a name ending in ".TXT") or, when a
// file of that name is there already, the first free name of "-2", "-3", ... put before the ".TXT":
// "14-12-2026 15-07-21-2.TXT" is the second send in that second, from this station or another on the
// same folder. No file is ever replaced. The content is written in full under a temporary name in the
// same folder and then renamed to the free name by a rename that refuses an existing file, so the
// plotter never picks up half a file and two stations never take the same name. A file that cannot be
// written raises a StationError naming the path and the system's reason ("disken er fuld", the
// file-size limit reached), and leaves no file behind, temporary or not.
QString writePlotterFile(const QString& path, const QByteArray& content);

// "SendPlotter": writes the jobs into a new file in the plotter folder, named with or without a
// separator at its end, under the name of the send time; returns its path.
QString sendPlotter(const QString& folder, const QDateTime& sentAt, std::span<const SpineJob> jobs);

} // namespace etiketpost::spine
