#include "TDM.h"

#include "BoundQuery.h"
#include "StationError.h"
#include "TextHelpers.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QChar CR(13);

QString uniqueConnectionName(const QString& role) {
    static QAtomicInteger<int> counter;
    return QStringLiteral("etiketpost-%1-%2").arg(role).arg(counter.fetchAndAddRelaxed(1));
}

void configure(QSqlDatabase& db, const OrderDatabaseSettings& settings, const QString& host) {
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    if (!settings.socket.isEmpty()) {
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=%1").arg(settings.socket));
        db.setHostName(QStringLiteral("localhost"));
    } else {
        db.setHostName(host);
        db.setPort(settings.port);
    }
}

void openOrThrow(QSqlDatabase& db) {
    if (!db.open())
        throw DatabaseError(db.lastError().text());
}

} // namespace

TDM::TDM(const OrderDatabaseSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings), mainName_(uniqueConnectionName(QStringLiteral("main"))),
      lockName_(uniqueConnectionName(QStringLiteral("sekvensnr"))) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), mainName_);
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), lockName_);
}

TDM::~TDM() {
    for (const QString& name : {mainName_, lockName_}) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

bool TDM::ConnectOrderDatabase(const QString& host) {
    settings_.host = host.left(255);
    QSqlDatabase db = QSqlDatabase::database(mainName_, false);
    if (!db.isOpen()) {
        configure(db, settings_, settings_.host);
        openOrThrow(db);
    }
    return true;
}

QSqlDatabase TDM::connection() const {
    return QSqlDatabase::database(mainName_, false);
}

QString TDM::TitleLabelText(const QString& faust, bool withDk5, bool with245g, bool withBornekode,
                            bool withLixlet) {
    QSqlQuery q = runBound(connection(),
                           QStringLiteral("SELECT dk5, bornekode, forfatter, titel1, `245g`, del_af_serie, "
                                          "bilag, lixlet FROM titler WHERE faust = ?"),
                           {faust});
    if (!q.next())
        return {};
    const auto field = [&q](const char* name) { return q.value(QString::fromLatin1(name)).toString(); };

    QString classification = withDk5 ? field("dk5") : QString();
    if (classification == QStringLiteral("sk"))
        classification.clear();
    const QString bornekode = field("bornekode");
    if (withBornekode && !bornekode.isEmpty())
        classification = classification.isEmpty() ? bornekode : bornekode + u' ' + classification;

    QString text;
    if (!classification.isEmpty())
        text += classification + CR;
    if (!field("forfatter").isEmpty())
        text += field("forfatter") + CR;
    text += field("titel1");
    if (with245g && !field("245g").isEmpty())
        text += QStringLiteral(" - ") + field("245g");
    if (!field("del_af_serie").isEmpty())
        text += CR + field("del_af_serie");
    if (!field("bilag").isEmpty())
        text += CR + QStringLiteral("+ ") + field("bilag");
    if (withLixlet && !field("lixlet").isEmpty())
        text += CR + field("lixlet");
    return text;
}

QString TDM::CopyBibText(const QString& copyId) {
    QSqlQuery q = runBound(connection(),
                           QStringLiteral("SELECT l.titel, l.forfatter, e.dk5 FROM eksemplar e "
                                          "JOIN biblioteksordrelinie l ON l.ordrenr = e.ordrenr "
                                          "AND l.linie = e.ordrelinie WHERE e.id = ?"),
                           {copyId});
    if (!q.next())
        return {};
    QString text;
    const QString dk5 = q.value(2).toString();
    if (!dk5.isEmpty() && dk5 != QStringLiteral("sk"))
        text += dk5 + CR;
    const QString author = q.value(1).toString();
    if (!author.isEmpty())
        text += author + CR;
    return text + q.value(0).toString();
}

QString TDM::HashToLineBreak(const QString& text) {
    const qsizetype p = text.indexOf(u'#');
    if (p < 0)
        return text;
    return text.left(p) + CR + text.mid(p + 1, 999);
}

QString TDM::titleColumn(const QString& column, const QString& faust) {
    if (faust.size() <= 7)
        return {};
    // The column name is one of the station's own constants, never data.
    return firstValue(connection(), QStringLiteral("SELECT %1 FROM titler WHERE faust = ?").arg(column),
                      {faust})
        .toString();
}

QString TDM::GetDbfUge(const QString& faust) {
    return titleColumn(QStringLiteral("dbfuge"), faust);
}
QString TDM::GetDk5(const QString& faust) {
    return titleColumn(QStringLiteral("dk5"), faust);
}
QString TDM::GetTitle(const QString& faust) {
    return titleColumn(QStringLiteral("titel1"), faust);
}

QString TDM::GetAuthor(const QString& faust) {
    const QString author = titleColumn(QStringLiteral("forfatter"), faust);
    return author.contains(u',') ? InvertName(author) : TrimBlanks(author);
}

QString TDM::InvertName(const QString& name) {
    const qsizetype p = name.indexOf(u',');
    if (p < 0)
        return name;
    return TrimBlanks(name.mid(p + 2, 99) + u' ' + name.left(p));
}

QSqlDatabase TDM::openLockConnection() {
    QSqlDatabase lock = QSqlDatabase::database(lockName_, false);
    if (!lock.isOpen()) {
        configure(lock, settings_, settings_.host);
        openOrThrow(lock);
        runBound(lock, QStringLiteral("SET autocommit = 0"));
    }
    return lock;
}

QString TDM::takeUnderLock(QSqlDatabase& lock, const QString& seriesName) {
    runBound(lock, QStringLiteral("LOCK TABLES sekvensnr WRITE"));
    const QString pick = QStringLiteral("SELECT id, naeste FROM sekvensnr WHERE status = 'aktiv' "
                                        "AND naeste < slut AND name = ? ORDER BY id LIMIT 1");
    QSqlQuery q = runBound(lock, pick, {seriesName});
    if (!q.next()) {
        q = runBound(lock, pick, {QString("")});
        if (!q.next())
            return {};
    }
    const QVariant id = q.value(0);
    const QString number = q.value(1).toString();
    runBound(lock, QStringLiteral("UPDATE sekvensnr SET naeste = naeste + 1 WHERE id = ?"), {id});
    return number.size() == 9 ? number + MaterialCheckDigit(number) : number;
}

QString TDM::TakeMaterialNumber(const QString& seriesName) {
    // A connection the server has dropped (an idle night) is opened afresh once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool connectionLost = false;
        const QString number = takeOnce(seriesName, connectionLost);
        if (!connectionLost)
            return number;
    }
    return {};
}

QString TDM::takeOnce(const QString& seriesName, bool& connectionLost) {
    QSqlDatabase lock;
    QString number;
    try {
        lock = openLockConnection();
        number = takeUnderLock(lock, seriesName);
    } catch (const StationError&) {
        number.clear();
        if (lock.isOpen())
            QSqlQuery(lock).exec(QStringLiteral("ROLLBACK"));
    }
    if (!lock.isOpen())
        return {};
    // Unlocking commits the increment before the next station can read the row. When it fails the
    // server has lost the connection and rolled the increment back: the number was never taken.
    QSqlQuery unlock(lock);
    if (!unlock.exec(QStringLiteral("UNLOCK TABLES"))) {
        lock.close();
        connectionLost = true;
        return {};
    }
    return number;
}

qint64 TDM::RemainingNumbers() {
    return firstValue(connection(), QStringLiteral("SELECT COALESCE(SUM(slut - naeste), 0) FROM sekvensnr "
                                                   "WHERE status = 'aktiv' AND name = '' AND naeste < slut"))
        .toLongLong();
}

bool TDM::GetSetting(const QString& name, QString& value) {
    if (!connection().isOpen())
        ConnectOrderDatabase(settings_.host);
    QSqlQuery q = runBound(connection(), QStringLiteral("SELECT setting FROM setup WHERE name = ?"), {name});
    if (!q.next())
        return false;
    value = q.value(0).toString();
    return true;
}
