#pragma once

#include "engine/LabelFollowSettings.h"

#include <QTemporaryDir>

// A print system that a benchmark floods with labels falls behind by design: no label is told as
// overdue there.
constexpr int benchOverdueSeconds = 3600;

// The station's journal of labels in flight, in a folder of its own that goes with it.
class JournalFolder {
public:
    etiketpost::engine::LabelFollowSettings follow(int overdueSeconds = 20) const {
        return {folder_.filePath(QStringLiteral("labels-in-flight.json")), overdueSeconds, {}};
    }
    QString path() const { return follow().journalPath; }

private:
    QTemporaryDir folder_;
};
