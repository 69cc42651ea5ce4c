#include "data/TDM.h"

#include "data/BoundQuery.h"
#include "data/OrderDatabaseConnection.h"
#include "data/StationError.h"
#include "data/TextHelpers.h"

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
      series_(settings_) {
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), mainName_);
}

TDM::~TDM() {
    QSqlDatabase::database(mainName_, false).close();
    QSqlDatabase::removeDatabase(mainName_);
}

void TDM::ConnectOrderDatabase(const QString& host) {
    settings_.host = host.left(255);
    connection();
}

QSqlDatabase TDM::connection() const {
    QSqlDatabase db = QSqlDatabase::database(mainName_, false);
    if (db.isOpen() && idle_.isValid() && idle_.hasExpired(idleCheckMs) && !answers(db))
        db.close();
    if (!db.isOpen())
        openOrderDatabase(db, settings_);
    idle_.start();
    return db;
}

QSqlDatabase TDM::connectionHandle() const {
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

QString TDM::titleColumn(const QString& statement, const QString& faust) {
    if (faust.size() <= 7)
        return {};
    return firstValue(connection(), statement, {faust}).toString();
}

QString TDM::GetDbfUge(const QString& faust) {
    return titleColumn(QStringLiteral("SELECT dbfuge FROM titler WHERE faust = ?"), faust);
}
QString TDM::GetDk5(const QString& faust) {
    return titleColumn(QStringLiteral("SELECT dk5 FROM titler WHERE faust = ?"), faust);
}
QString TDM::GetTitle(const QString& faust) {
    return titleColumn(QStringLiteral("SELECT titel1 FROM titler WHERE faust = ?"), faust);
}

QString TDM::GetAuthor(const QString& faust) {
    const QString author = titleColumn(QStringLiteral("SELECT forfatter FROM titler WHERE faust = ?"), faust);
    return author.contains(u',') ? InvertName(author) : TrimBlanks(author);
}

QString TDM::InvertName(const QString& name) {
    const qsizetype p = name.indexOf(u',');
    if (p < 0)
        return name;
    return TrimBlanks(name.mid(p + 2, 99) + u' ' + name.left(p));
}

TakenNumber TDM::TakeMaterialNumber(const QString& seriesName) {
    return series_.take(seriesName);
}

qint64 TDM::RemainingNumbers() {
    return firstValue(connection(), QStringLiteral("SELECT COALESCE(SUM(slut - naeste), 0) FROM sekvensnr "
                                                   "WHERE status = 'aktiv' AND name = '' AND naeste < slut"))
        .toLongLong();
}

bool TDM::GetSetting(const QString& name, QString& value) {
    QSqlQuery q = runBound(connection(), QStringLiteral("SELECT setting FROM setup WHERE name = ?"), {name});
    if (!q.next())
        return false;
    value = q.value(0).toString();
    return true;
}

} // namespace etiketpost::data
