#include "labels/print/CupsPrintSystem.h"

#include "labels/layout/LabelError.h"
#include "labels/print/IppResponse.h"
#include "labels/print/OperatorTexts.h"
#include "labels/print/PrinterQueueState.h"

#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace etiketpost::labels {

namespace {

// The print system's answer to an operation that asks for the printers' names only: the full
// descriptions CUPS gives otherwise cost more than printing the label.
IppResponse namesOnly(CupsConnection& server, ipp_op_t operation) {
    static const char* const attributes[] = {"printer-name"};
    ipp_t* request = ippNewRequest(operation);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                  attributes);
    IppResponse response(cupsDoRequest(server.get(), request, "/"));
    if (!response)
        server.checkAnswered();
    return response;
}

QStringList printerNames(const IppResponse& response) {
    QStringList names;
    for (ipp_attribute_t* name = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME))
        names.append(QString::fromUtf8(ippGetString(name, 0, nullptr)));
    return names;
}

// libcups gives "Host is down" for any connection it could not make, a refused one too; the host may
// well be up.
QString silenceReason(const QString& cupsReason) {
    if (cupsReason.isEmpty() || cupsReason == QString::fromLocal8Bit(std::strerror(EHOSTDOWN)))
        return texts::noConnection;
    return cupsReason;
}

} // namespace

std::optional<QString> CupsPrintSystem::silence() {
    // Any answer will do, "no default printer" too; only a print system that answers nothing gives none.
    bool connected = false;
    try {
        http_t* http = server_.get();
        connected = true;
        if (IppResponse(cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/")))
            return std::nullopt;
        server_.checkAnswered();
    } catch (const LabelError&) {
        // Not reached, or no answer within the time-out.
    }
    // A frozen server takes the connection and answers nothing; libcups has no reason of its own then.
    const QString reason =
        connected ? texts::noAnswerWithin.arg(server_.timeoutSeconds()) : silenceReason(lastCupsReason());
    return texts::cupsSilent.arg(server_.address(), reason);
}

std::vector<LabelPrinter*> CupsPrintSystem::printers() {
    QStringList names = printerNames(namesOnly(server_, IPP_OP_CUPS_GET_PRINTERS));
    // In the order CUPS itself lists its destinations, by name without regard to case.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::erase_if(queues_, [&names](const auto& queue) { return !names.contains(queue.first); });
    std::vector<LabelPrinter*> printers;
    for (const QString& name : names) {
        auto& queue = queues_[name];
        if (!queue)
            queue = std::make_unique<CupsQueue>(server_, name);
        printers.push_back(queue.get());
    }
    return printers;
}

QString CupsPrintSystem::defaultPrinterName() {
    // The user's own default first, as CUPS takes it from LPDEST or PRINTER ("lp" naming none), then the
    // print system's.
    QString chosen = qEnvironmentVariable("LPDEST");
    if (chosen.isEmpty() && qEnvironmentVariable("PRINTER") != QLatin1String("lp"))
        chosen = qEnvironmentVariable("PRINTER");
    if (!chosen.isEmpty())
        return chosen;
    return printerNames(namesOnly(server_, IPP_OP_CUPS_GET_DEFAULT)).value(0);
}

std::optional<QString> CupsPrintSystem::cannotFollowLabels() try {
    // A server that forgets a job once it has ended cannot tell that it printed. Its setting is read
    // from its own cupsd.conf; a server that shows it to its administrators only leaves it unknown.
    QTemporaryFile conf;
    if (!conf.open() || cupsGetFd(server_.get(), "/admin/conf/cupsd.conf", conf.handle()) != HTTP_STATUS_OK) {
        server_.checkAnswered();
        return std::nullopt;
    }
    conf.seek(0);
    static const QRegularExpression setting(QStringLiteral("^\\s*PreserveJobHistory\\s+(\\S+)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch history = setting.match(QString::fromUtf8(conf.readAll()));
    static const QStringList forgetting{QStringLiteral("no"), QStringLiteral("off"), QStringLiteral("false")};
    if (!history.hasMatch() || !forgetting.contains(history.captured(1).toLower()))
        return std::nullopt;
    return texts::noJobHistory.arg(server_.address());
} catch (const LabelError&) {
    return server_.silentText();
}

} // namespace etiketpost::labels
