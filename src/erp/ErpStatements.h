#pragma once

#include <QString>

namespace etiketpost::erp {

// The statement texts of the ERP queries. Tables are named by schema and company prefix, both sent
// as double-quoted identifiers; every value is a "?" that the caller binds.
class ErpStatements {
public:
    // An empty schema leaves the tables to the login's default schema.
    ErpStatements(const QString& schema, const QString& companyPrefix);

    // A company table, e.g. "dbo"."QX PROD$Item".
    QString table(const QString& name) const;

    // Binds: key. Columns: FAUST, Prep_ Code, Value Code, Value Text.
    QString itemPreparationByFaust() const;
    QString itemPreparationByIsbn() const;
    // Binds: print code, preparation code. Columns: Color, Text Color, Book Back Width, Book Back Font.
    QString printValue() const;
    // Binds: work note. Column: antal.
    QString workNoteQuantity() const;
    // Binds: work note. Columns: Prep_ Code, Value Type, Value Text, Value Code, Quantity, FAUST.
    QString workNoteItems() const;
    // Binds: work note, order-type pattern. Columns: Sell-to Customer No_, Material No_, Bar Code,
    // Collection Code 10, 20, 30, 40, FAUST.
    QString workNoteCopies() const;
    // Binds: customer number, setup source type. Columns: Prep_ Code, Value Text.
    QString customerPreparation() const;

private:
    QString itemPreparationBy(const QString& column) const;

    QString schema_;
    QString companyPrefix_;
};

} // namespace etiketpost::erp
