/*
 * Finds out what the logged-in account may do beyond reading by asking information_schema for its
 * grants, and words the refusal that names them.
 */
#include "board/ReadOnlyUser.h"

#include "data/BoundQuery.h"

namespace etiketpost::board {

namespace {

// The grantee as information_schema writes it ('user'@'host'), from the account the server logged in.
const QString ownGrantee =
    QStringLiteral("CONCAT('''', LEFT(CURRENT_USER(), CHAR_LENGTH(CURRENT_USER()) - "
                   "CHAR_LENGTH(SUBSTRING_INDEX(CURRENT_USER(), "
                   "'@', -1)) - 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''')");

// Privileges that change nothing.
const QString readingPrivileges = QStringLiteral("'SELECT', 'USAGE', 'SHOW VIEW', 'SHOW DATABASES'");

} // namespace

// Joins the grants at server, database, table and column level into one list, as a write privilege
// may be given at just one of them.
QStringList writePrivileges(const QSqlDatabase& db) {
    QStringList scopes;
    for (const char* table :
         {"USER_PRIVILEGES", "SCHEMA_PRIVILEGES", "TABLE_PRIVILEGES", "COLUMN_PRIVILEGES"})
        scopes << QStringLiteral(
                      "SELECT PRIVILEGE_TYPE, IS_GRANTABLE FROM information_schema.%1 WHERE GRANTEE = %2")
                      .arg(QLatin1String(table), ownGrantee);
    // A grantable privilege is listed as GRANT OPTION in place of its own name, so SELECT with the
    // right to pass it on also counts as more than reading. DISTINCT merges what several levels
    // repeat.
    QSqlQuery rows = data::runBound(
        db, QStringLiteral(
                "SELECT DISTINCT IF(IS_GRANTABLE = 'YES', 'GRANT OPTION', PRIVILEGE_TYPE) FROM (%1) AS p "
                "WHERE PRIVILEGE_TYPE NOT IN (%2) OR IS_GRANTABLE = 'YES' ORDER BY 1")
                .arg(scopes.join(QStringLiteral(" UNION ALL ")), readingPrivileges));
    QStringList privileges;
    while (rows.next())
        privileges << rows.value(0).toString();
    return privileges;
}

// Both values go in with one arg call, so a user name containing %2 is not itself filled in.
QString writingUserRefusal(const QString& user, const QStringList& privileges) {
    return QStringLiteral("Brugeren %1 må skrive i ordredatabasen (%2). Tavlen læser kun: giv den en bruger "
                          "med ret til SELECT alene, under [OrderDatabase] i konfigurationen.")
        .arg(user, privileges.join(QStringLiteral(", ")));
}

} // namespace etiketpost::board
