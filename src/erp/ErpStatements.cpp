/*
 * Builds the SQL texts of the ERP look-ups and runs nothing itself. Every statement gets its table
 * names from table(), which applies the schema and company prefix, while the values stay question
 * marks. The order of the marks and of the selected columns is a contract with ErpQueries, which
 * binds and reads by position.
 */
#include "erp/ErpStatements.h"

namespace etiketpost::erp {

namespace {

// A double quote inside the name is doubled, so the name cannot end the identifier early.
QString quoted(const QString& name) {
    QString inner = name;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

} // namespace

ErpStatements::ErpStatements(const QString& schema, const QString& companyPrefix)
    : schema_(schema), companyPrefix_(companyPrefix) {}

// The prefix is joined to the name before quoting, because both form one identifier: "QX PROD$"
// and "Item" give "QX PROD$Item". The schema is quoted separately, with the dot outside the
// quotes.
QString ErpStatements::table(const QString& name) const {
    const QString qualified = quoted(companyPrefix_ + name);
    return schema_.isEmpty() ? qualified : quoted(schema_) + u'.' + qualified;
}

// A column name cannot be bound as a value, so it is put in as a quoted identifier. The arg call
// with several arguments fills all places in one pass, so a "%1" inside a table name would not be
// replaced again.
QString ErpStatements::itemPreparationBy(const QString& column) const {
    return QStringLiteral("SELECT i.\"FAUST\", s.\"Prep_ Code\", s.\"Value Code\", s.\"Value Text\" "
                          "FROM %1 AS s JOIN %2 AS i ON i.\"No_\" = s.\"Setup Source No\" "
                          "WHERE i.%3 = ?")
        .arg(table(QStringLiteral("QX Preparation Setup")), table(QStringLiteral("Item")), quoted(column));
}

QString ErpStatements::itemPreparationByFaust() const {
    return itemPreparationBy(QStringLiteral("FAUST"));
}

QString ErpStatements::itemPreparationByIsbn() const {
    return itemPreparationBy(QStringLiteral("ISBN"));
}

QString ErpStatements::printValue() const {
    return QStringLiteral("SELECT \"Color\", \"Text Color\", \"Book Back Width\", \"Book Back Font\" "
                          "FROM %1 WHERE \"Print Code\" = ? AND \"Prep_ Code\" = ?")
        .arg(table(QStringLiteral("QX Prep_ Print Value")));
}

QString ErpStatements::workNoteQuantity() const {
    return QStringLiteral("SELECT SUM(\"Quantity\") AS \"antal\" FROM %1 WHERE \"Work Note No_\" = ?")
        .arg(table(QStringLiteral("Sales Line")));
}

// The join repeats a sales line for each setup row of its item: a line of 10 with three setup rows
// comes back three times with quantity 10. Totals therefore come from workNoteQuantity, which has
// no join. Lines whose item has no setup row do not appear.
QString ErpStatements::workNoteItems() const {
    return QStringLiteral("SELECT s.\"Prep_ Code\", s.\"Value Type\", s.\"Value Text\", s.\"Value Code\", "
                          "l.\"Quantity\", l.\"FAUST\" "
                          "FROM %1 AS l JOIN %2 AS s ON s.\"Setup Source No\" = l.\"No_\" "
                          "WHERE l.\"Work Note No_\" = ?")
        .arg(table(QStringLiteral("Sales Line")), table(QStringLiteral("QX Preparation Setup")));
}

// Copies are tied to their sales line by document number and line number together; by document
// alone, each copy would be paired with every line of its document.
QString ErpStatements::workNoteCopies() const {
    return QStringLiteral("SELECT l.\"Sell-to Customer No_\", c.\"Material No_\", c.\"Bar Code\", "
                          "c.\"Collection Code 10\", c.\"Collection Code 20\", c.\"Collection Code 30\", "
                          "c.\"Collection Code 40\", l.\"FAUST\" "
                          "FROM %1 AS c JOIN %2 AS l ON l.\"Document No_\" = c.\"Document No_\" "
                          "AND l.\"Line No_\" = c.\"Document Line No_\" "
                          "WHERE l.\"Work Note No_\" = ? AND l.\"Order Type\" LIKE ?")
        .arg(table(QStringLiteral("QX Copy Detail Line")), table(QStringLiteral("Sales Line")));
}

QString ErpStatements::customerPreparation() const {
    return QStringLiteral("SELECT \"Prep_ Code\", \"Value Text\" FROM %1 "
                          "WHERE \"Setup Source No\" = ? AND \"Setup Source Type\" = ?")
        .arg(table(QStringLiteral("QX Preparation Setup")));
}

} // namespace etiketpost::erp
