#include "board/ReadOnlyUser.h"

#include "data/BoundQuery.h"

#include <QSet>

namespace etiketpost::board {

namespace {

// Privileges that change nothing.
const QSet<QString> readingPrivileges{QStringLiteral("SELECT"), QStringLiteral("USAGE"),
                                      QStringLiteral("SHOW VIEW"), QStringLiteral("SHOW DATABASES")};

QString quotedName(QString name) {
    return u'`' + name.replace(u'`', QLatin1String("``")) + u'`';
}

// The privileges of "GRANT SELECT (a, b), INSERT ON ...": split at the commas outside a column list,
// each without its columns.
QStringList privilegesOf(const QString& list) {
    QStringList privileges;
    QString current;
    int depth = 0;
    for (const QChar c : list + u',') {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            privileges << current.trimmed();
            current.clear();
        } else if (depth == 0)
            current += c;
    }
    return privileges;
}

// Who a grant line gives to, in the refusal's words: nothing for the user itself.
QString holderNote(const QString& grantee) {
    if (grantee.startsWith(QLatin1String("PUBLIC")))
        return QStringLiteral(" (PUBLIC)");
    if (grantee.contains(u'@'))
        return QString();
    return QStringLiteral(" (rollen %1)").arg(grantee.section(u'`', 1, 1));
}

// What one line of SHOW GRANTS lets write: "GRANT <privileges> ON <what> TO <grantee> [WITH GRANT
// OPTION]". A line that grants a role ("GRANT `role` TO ...") grants nothing itself: the role's own
// lines follow while it is set.
QStringList writesOf(const QString& line) {
    const qsizetype on = line.indexOf(QLatin1String(" ON "));
    const qsizetype to = line.indexOf(QLatin1String(" TO "), on < 0 ? 0 : on);
    if (!line.startsWith(QLatin1String("GRANT ")) || on < 0 || to < 0)
        return {};
    const QString what = line.mid(on + 4, to - on - 4);
    const QString note = holderNote(line.mid(to + 4));
    // A routine runs with its definer's rights unless it says otherwise; EXECUTE on one may write.
    const bool routine =
        what.startsWith(QLatin1String("PROCEDURE ")) || what.startsWith(QLatin1String("FUNCTION "));
    QStringList writes;
    for (const QString& privilege : privilegesOf(line.mid(6, on - 6)))
        if (!readingPrivileges.contains(privilege))
            writes << privilege +
                          (routine ? QStringLiteral(" på ") + QString(what).remove(u'`') : QString()) + note;
    if (line.endsWith(QLatin1String("WITH GRANT OPTION")))
        writes << QStringLiteral("GRANT OPTION") + note;
    return writes;
}

void addGrantsShown(const QSqlDatabase& db, QStringList& writes) {
    QSqlQuery lines = data::runFixed(db, QStringLiteral("SHOW GRANTS"));
    while (lines.next())
        for (const QString& write : writesOf(lines.value(0).toString()))
            if (!writes.contains(write))
                writes << write;
}

} // namespace

QStringList writePrivileges(const QSqlDatabase& db) {
    // SHOW GRANTS gives the user's own grants, those to PUBLIC and those of the roles set; each role
    // the user may set (and the roles it holds) is set in turn to read its grants too.
    QStringList writes;
    addGrantsShown(db, writes);
    QStringList roles;
    QSqlQuery granted = data::runFixed(
        db, QStringLiteral("SELECT ROLE_NAME FROM information_schema.APPLICABLE_ROLES WHERE GRANTEE = "
                           "CURRENT_USER()"));
    while (granted.next())
        roles << granted.value(0).toString();
    for (const QString& role : roles) {
        data::runFixed(db, QStringLiteral("SET ROLE ") + quotedName(role));
        addGrantsShown(db, writes);
    }
    if (!roles.isEmpty())
        data::runFixed(db, QStringLiteral("SET ROLE NONE"));
    writes.sort();
    return writes;
}

// Both values go in with one arg call, so a user name containing %2 is not itself filled in.
QString writingUserRefusal(const QString& user, const QStringList& privileges) {
    return QStringLiteral("Brugeren %1 må skrive i ordredatabasen (%2). Tavlen læser kun: giv den en bruger "
                          "med ret til SELECT alene, under [OrderDatabase] i konfigurationen.")
        .arg(user, privileges.join(QStringLiteral(", ")));
}

} // namespace etiketpost::board
