/*
 * Keeps a pool of prepared statements for each connection of the calling thread, found by their
 * text. runKeptStatement() gets the client, lets statementFor() pick or prepare a statement that
 * nobody holds, runs it and passes it to a result that holds it as long as the result lives.
 * Whether a statement is held is told by its handle's use count alone, so a handle copied and
 * stored elsewhere keeps its statement out of use.
 */
#include "data/KeptStatements.h"

#include "data/KeptStatement.h"
#include "data/KeptStatementResult.h"
#include "data/MariaDbClient.h"

#include <QHash>

#include <mysql.h>

#include <unordered_map>
#include <vector>

namespace etiketpost::data {

namespace {

// Statements kept per connection; the one least lately used goes when a new text would pass it (a
// server counts prepared statements against all its clients).
constexpr qsizetype keptPerConnection = 100;

struct ConnectionStatements {
    QHash<QString, std::vector<KeptStatementHandle>> byText;
    qsizetype count = 0;
    quint64 uses = 0;
};

// Each thread uses its own connections.
thread_local std::unordered_map<MYSQL*, ConnectionStatements> keptStatements;

// The pool's own handle counts as one; any more belong to a run or a reader.
bool isHeld(const KeptStatementHandle& statement) {
    return statement.use_count() > 1;
}

// A connection that was closed took its statements with it; a new one may have the same address.
void forgetClosedConnections(MYSQL* client) {
    // The client pointers kept as keys are only compared, never followed, since a closed
    // connection's memory may be gone.
    for (auto it = keptStatements.begin(); it != keptStatements.end();) {
        bool closed = false;
        for (const auto& [text, statements] : it->second.byText.asKeyValueRange())
            closed = closed || (!statements.empty() && !statements.front()->belongsTo(it->first));
        if (closed || (it->first != client && it->second.count == 0))
            it = keptStatements.erase(it);
        else
            ++it;
    }
}

void forgetLeastLatelyUsed(ConnectionStatements& kept) {
    QString oldestText;
    qsizetype oldestIndex = -1;
    quint64 oldestUse = 0;
    for (const auto& [text, statements] : kept.byText.asKeyValueRange())
        for (qsizetype i = 0; i < qsizetype(statements.size()); ++i)
            if (!isHeld(statements[i]) && (oldestIndex < 0 || statements[i]->lastUse < oldestUse)) {
                oldestText = text;
                oldestIndex = i;
                oldestUse = statements[i]->lastUse;
            }
    // With every statement held none can go, and the pool grows past its limit.
    if (oldestIndex < 0)
        return;
    auto& statements = kept.byText[oldestText];
    statements.erase(statements.begin() + oldestIndex);
    if (statements.empty())
        kept.byText.remove(oldestText);
    --kept.count;
}

// A kept statement of this text that nobody reads, prepared now when there is none.
KeptStatementHandle statementFor(MYSQL* client, const QString& text, QSqlError& error) {
    auto found = keptStatements.find(client);
    const auto staysOpen = [client](const ConnectionStatements& kept) {
        // One statement answers for all: they were prepared on the same client and lose it
        // together when it closes.
        return kept.byText.isEmpty() || kept.byText.begin()->empty() || kept.byText.begin()->front()->belongsTo(client);
    };
    if (found == keptStatements.end() || !staysOpen(found->second)) {
        forgetClosedConnections(client);
        found = keptStatements.try_emplace(client).first;
    }
    ConnectionStatements& kept = found->second;
    std::vector<KeptStatementHandle>& statements = kept.byText[text];
    for (const KeptStatementHandle& statement : statements)
        if (!isHeld(statement)) {
            statement->lastUse = ++kept.uses;
            return statement;
        }
    // Prepared before another one is dropped, so a text the server refuses costs the pool nothing.
    auto statement = std::make_shared<KeptStatement>(client, text);
    if (!statement->isPrepared()) {
        error = statement->error();
        if (statements.empty())
            kept.byText.remove(text);
        return nullptr;
    }
    statement->lastUse = ++kept.uses;
    // With 100 kept, one that is not held goes and leaves 99; the new one makes it 100 again.
    if (kept.count >= keptPerConnection)
        forgetLeastLatelyUsed(kept);
    // Looked up afresh: dropping a statement may have removed an entry from the hash, which
    // invalidates the reference taken above.
    kept.byText[text].push_back(statement);
    ++kept.count;
    return statement;
}

} // namespace

std::optional<QSqlQuery> runKeptStatement(const QSqlDatabase& db, const QString& statement,
                                          const QVariantList& values, QSqlError& error) {
    MYSQL* client = mariaDbClient(db);
    if (!client)
        return std::nullopt;
    error = QSqlError();
    const KeptStatementHandle kept = statementFor(client, statement, error);
    if (!kept)
        return QSqlQuery();
    // A refused run leaves the statement in the pool, free again once this handle goes.
    if (!kept->run(values)) {
        error = kept->error();
        return QSqlQuery();
    }
    // The query owns the result, whose handle keeps the statement held after this one goes.
    return QSqlQuery(new KeptStatementResult(db.driver(), kept));
}

} // namespace etiketpost::data
