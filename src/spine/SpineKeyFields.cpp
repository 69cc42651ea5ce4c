/*
 * Swaps a short work note key for the faust number of its first item, and reads the count as a
 * number.
 */
#include "spine/SpineKeyFields.h"

#include "data/CatalogueTerms.h"
#include "erp/ErpQueries.h"

namespace etiketpost::spine {

SpineKeyFields resolveWorkNote(erp::ErpQueries& erp, const SpineKeyFields& fields) {
    if (fields.key.size() >= data::faustLength)
        return fields;
    const double quantity = erp.workNoteQuantity(fields.key);
    const QList<erp::WorkNoteItemRow> items = erp.workNoteItems(fields.key);
    if (items.isEmpty())
        return fields;
    // 12.0 becomes "12", which jobCount reads as 12; 2.5 becomes "2.5", which it turns into 1.
    return {items.first().faust, QString::number(quantity, 'g', 15)};
}

int jobCount(const QString& count) {
    bool ok = false;
    const int value = count.trimmed().toInt(&ok);
    return ok ? value : 1;
}

} // namespace etiketpost::spine
