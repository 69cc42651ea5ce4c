#pragma once

#include "data/CustomerLabelProfile.h"
#include "data/TitleRow.h"

#include <QHash>
#include <QString>

#include <optional>

namespace etiketpost::data {

// While one lives (a scan of several copies, or one copy's preparation), a customer's label settings and a
// title are read from the order database once and remembered: the copies of a scan share them, and no
// step of a scan changes them. Made around a scan by the station; reads outside a scan go to the server
// each time. One made while another lives changes nothing.
class ReadsOncePerScan {
public:
    ReadsOncePerScan();
    ~ReadsOncePerScan();
    ReadsOncePerScan(const ReadsOncePerScan&) = delete;
    ReadsOncePerScan& operator=(const ReadsOncePerScan&) = delete;

    // The scan's reads, or none outside a scan.
    static ReadsOncePerScan* current();

    QHash<QString, CustomerLabelProfile> customers;
    QHash<QString, std::optional<TitleRow>> titlesByFaust;

private:
    bool active_;
};

// The value remembered for the key in the current scan, else read (and remembered while a scan lives).
template <typename Value, typename Read>
Value readOncePerScan(QHash<QString, Value> ReadsOncePerScan::*remembered, const QString& key, Read read) {
    ReadsOncePerScan* scan = ReadsOncePerScan::current();
    if (!scan)
        return read();
    QHash<QString, Value>& values = scan->*remembered;
    if (const auto found = values.constFind(key); found != values.constEnd())
        return *found;
    Value value = read();
    values.insert(key, value);
    return value;
}

// Remembers for the rest of the current scan a value read along with something else (nothing outside a scan).
template <typename Value>
void rememberForScan(QHash<QString, Value> ReadsOncePerScan::*remembered, const QString& key, Value value) {
    if (ReadsOncePerScan* scan = ReadsOncePerScan::current())
        (scan->*remembered).insert(key, std::move(value));
}

} // namespace etiketpost::data
