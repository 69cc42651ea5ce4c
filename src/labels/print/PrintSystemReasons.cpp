/*
 * Turns IPP reason keywords into Danish phrases for the operator by looking them up in a fixed
 * table, and adds the print system's raw text in brackets. A keyword loses its severity ending for
 * the lookup but is shown whole in the brackets, so one the table lacks can still be read.
 */
#include "labels/print/PrintSystemReasons.h"

#include <array>
#include <utility>

namespace etiketpost::labels {

namespace {

// IPP reason keywords without their "-error", "-warning" or "-report" ending.
constexpr std::array<std::pair<const char*, const char*>, 17> operatorWords{{
    {"paused", "printeren er sat på pause"},
    {"media-empty", "der er ikke flere etiketter i printeren"},
    {"media-needed", "der er ikke flere etiketter i printeren"},
    {"media-jam", "etiketterne sidder fast i printeren"},
    {"cover-open", "printerens låg er åbent"},
    {"door-open", "printerens låg er åbent"},
    {"marker-supply-empty", "printerens farvebånd er brugt op"},
    {"offline", "printeren svarer ikke"},
    {"connecting-to-device", "printeren svarer ikke"},
    {"timed-out", "printeren svarer ikke"},
    {"shutdown", "printeren er slukket"},
    {"cups-missing-filter", "printerens driver mangler"},
    {"job-canceled-by-user", "udskriften blev annulleret"},
    {"job-canceled-by-operator", "udskriften blev annulleret"},
    {"job-canceled-at-device", "udskriften blev annulleret på printeren"},
    {"aborted-by-system", "printsystemet afbrød udskriften"},
    {"document-format-error", "printeren kunne ikke læse etiketten"},
}};

QString withoutSeverity(QString keyword) {
    for (const QLatin1String ending :
         {QLatin1String("-error"), QLatin1String("-warning"), QLatin1String("-report")})
        if (keyword.endsWith(ending))
            keyword.chop(ending.size());
    return keyword;
}

// An empty result means the keyword is not known; the caller then shows it in the brackets only.
QString wordsFor(const QString& keyword) {
    const QString bare = withoutSeverity(keyword);
    for (const auto& [known, words] : operatorWords)
        if (bare == QLatin1String(known))
            return QString::fromUtf8(words);
    return {};
}

} // namespace

QString reasonInOperatorWords(const QStringList& keywords, const QString& message, const QString& otherwise) {
    QStringList words;
    QStringList told; // the print system's own words
    for (const QString& keyword : keywords) {
        // IPP says "none" where there is no reason; kept, it would show up in the brackets.
        if (keyword == QLatin1String("none") || keyword.isEmpty())
            continue;
        // Keywords can share a phrase: media-empty and media-needed together give it once, while
        // both stay in the brackets.
        if (const QString said = wordsFor(keyword); !said.isEmpty() && !words.contains(said))
            words.append(said);
        told.append(keyword);
    }
    if (!message.trimmed().isEmpty())
        told.prepend(message.trimmed());
    QString reason = words.isEmpty() ? otherwise : words.join(QStringLiteral(", "));
    // With media-empty-error and the message "Out of labels", the Danish phrase is followed by
    // "(Out of labels, media-empty-error)". With no known words and an empty `otherwise`, the
    // brackets stand alone, without a space before them.
    if (!told.isEmpty())
        reason += (reason.isEmpty() ? QString() : QStringLiteral(" ")) + u'(' +
                  told.join(QStringLiteral(", ")) + u')';
    return reason;
}

} // namespace etiketpost::labels
