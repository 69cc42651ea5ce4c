#pragma once

#include "data/CustomerLabelProfile.h"
#include "data/TitleRow.h"

#include <QHash>
#include <QString>

#include <optional>

namespace etiketpost::data {

// What one scan has read of a customer's label settings and of titles: its copies share them, and no step
// of a scan changes them. The scan owns it; a store given it reads each once (or keeps what came along
// with another read), a store given none reads every time.
struct ScanReads {
    QHash<QString, CustomerLabelProfile> customers;
    QHash<QString, std::optional<TitleRow>> titlesByFaust;
};

// The value the scan has for the key, else read (and kept by the scan, when there is one).
template <typename Value, typename Read>
Value readOnce(ScanReads* reads, QHash<QString, Value> ScanReads::*kept, const QString& key, Read read) {
    if (!reads)
        return read();
    QHash<QString, Value>& values = reads->*kept;
    if (const auto found = values.constFind(key); found != values.constEnd())
        return *found;
    Value value = read();
    values.insert(key, value);
    return value;
}

// Keeps for the rest of the scan a value read along with something else (nothing without a scan).
template <typename Value>
void keepForScan(ScanReads* reads, QHash<QString, Value> ScanReads::*kept, const QString& key, Value value) {
    if (reads)
        (reads->*kept).insert(key, std::move(value));
}

} // namespace etiketpost::data
