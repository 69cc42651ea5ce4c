#include "data/TDM.h"

#include "data/BoundQuery.h"
#include "data/CatalogueTerms.h"
#include "data/CopyStore.h"
#include "data/OperatorTexts.h"
#include "data/OrderDatabaseConnection.h"
#include "data/OrderDatabaseServers.h"
#include "data/SessionLock.h"
#include "data/StationError.h"

#include <QSqlQuery>

namespace etiketpost::data {

namespace {

const QChar CR(13);
// After a pause this long (between commands, not within one) the main connection is asked whether it
// still answers before it is used: the server may have dropped it (an idle night, a restart), and a
// new session must be set up again.
constexpr qint64 idleCheckMs = 1000;

bool answers(const QSqlDatabase& db) {
    return QSqlQuery(db).exec(QStringLiteral("DO 0"));
}

} // namespace

TDM::TDM(const OrderDatabaseSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings), mainName_(uniqueConnectionName(QStringLiteral("main"))),
      server_(silent_), series_(settings_, silent_), nodeLocks_(settings_, silent_) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), mainName_);
}

TDM::~TDM() {
    // The temporary handle is gone before removeDatabase runs; Qt warns when a connection is
    // removed while a handle still uses it.
    QSqlDatabase::database(mainName_, false).close();
    QSqlDatabase::removeDatabase(mainName_);
}

void TDM::ConnectOrderDatabase(const QString& host) {
    // The host takes effect at the next opening; a connection that is already open and answering
    // stays where it is.
    settings_.host = host.left(255);
    connection();
}

QSqlDatabase TDM::connection() const {
    handedOut_ = false;
    QSqlDatabase db = QSqlDatabase::database(mainName_, false);
    if (db.isOpen() && server_.onSilentServer())
        db.close();
    if (db.isOpen() && idle_.isValid() && idle_.hasExpired(idleCheckMs)) {
        QElapsedTimer asking;
        asking.start();
        if (!answers(db)) {
            silent_.heardNothingFor(server_.server(), asking, settings_);
            db.close();
        }
    }
    if (!db.isOpen())
        server_.open(db, settings_);
    idle_.start();
    handedOut_ = true;
    return db;
}

std::optional<DatabaseError> TDM::lostServerInStationWords(const DatabaseError& error) const {
    // A node that stopped serving is named by the statement's own error already; an error of opening
    // names the server it tried.
    if (!handedOut_ || !error.isConnectionLost() || error.serverCode() == QLatin1String("1047") ||
        QSqlDatabase::database(mainName_, false).isOpen())
        return std::nullopt;
    handedOut_ = false;
    // The statement began after the connection was handed out last: it waited at most this long.
    silent_.heardNothingFor(server_.server(), idle_, settings_);
    const QString where = settings_.socket.isEmpty()
                              ? serverAddress(orderDatabaseServers(settings_)[server_.server()])
                              : settings_.socket;
    if (!silent_.isSilent(server_.server()))
        return DatabaseError(texts::orderDatabaseConnectionDropped.arg(where), error.serverCode());
    return DatabaseError(server_.cluster() ? texts::clusterNodeNotAnswering.arg(where)
                                           : texts::orderDatabaseNotAnswering.arg(where),
                         error.serverCode());
}

QSqlDatabase TDM::connectionHandle() const {
    return QSqlDatabase::database(mainName_, false);
}

QString TDM::CopyBibText(const QString& copyId) {
    const std::optional<OrderLineTitle> line = CopyStore(connection()).orderLineTitle(copyId);
    if (!line)
        return {};
    // Each part but the title ends in a CR, so a copy with only author and title gives two lines,
    // without an empty one for the classification.
    QString text;
    if (!line->dk5.isEmpty() && line->dk5 != placeholderShelfMark)
        text += line->dk5 + CR;
    if (!line->forfatter.isEmpty())
        text += line->forfatter + CR;
    return text + line->titel;
}

TakenNumber TDM::TakeMaterialNumber(const QString& seriesName) {
    return series_.take(seriesName);
}

TakenNumbers TDM::TakeMaterialNumbers(const QString& seriesName, int count) {
    return series_.takeSeveral(seriesName, count);
}

std::unique_ptr<Turn> TDM::TakeTurn(const QString& name) {
    const QSqlDatabase db = connection();
    if (server_.cluster())
        return nodeLocks_.take(name, settings_.lockWaitTimeoutSeconds, server_.clusterId());
    return std::make_unique<SessionLock>(db, name, settings_.lockWaitTimeoutSeconds);
}

qint64 TDM::RemainingNumbers() {
    return firstValue(connection(), MaterialNumberSeries::sharedNumbersLeftStatement()).toLongLong();
}

QString remainingNumbersText(qint64 remaining) {
    return texts::numbersLeft.arg(remaining);
}

bool TDM::GetSetting(const QString& name, QString& value) {
    QSqlQuery q = runBound(connection(), QStringLiteral("SELECT setting FROM setup WHERE name = ?"), {name});
    if (!q.next())
        return false;
    value = q.value(0).toString();
    return true;
}

} // namespace etiketpost::data
