#pragma once

#include <QString>
#include <QStringList>

namespace etiketpost::labels {

// The print system's reasons for a job or a printer (IPP keywords such as "media-empty-error" or
// "job-canceled-by-user") and its own message, as the operator reads them: the station's words for
// the reasons it knows (`otherwise` where it knows none), then the print system's text.
QString reasonInOperatorWords(const QStringList& keywords, const QString& message,
                              const QString& otherwise = {});

} // namespace etiketpost::labels
