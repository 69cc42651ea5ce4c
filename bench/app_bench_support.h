#pragma once

#include "OrderDatabaseSettings.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

// What the main window's benchmarks share. scripts/bench starts the order-database server and sets
// ETIKETPOST_BENCH_SOCKET and ETIKETPOST_BENCH_DATABASE.

// The bench database on the private server, logged in to as the station logs in.
inline OrderDatabaseSettings benchOrderDatabase() {
    OrderDatabaseSettings settings;
    settings.socket = qEnvironmentVariable("ETIKETPOST_BENCH_SOCKET");
    settings.database = qEnvironmentVariable("ETIKETPOST_BENCH_DATABASE");
    settings.host = QStringLiteral("localhost");
    if (settings.socket.isEmpty() || settings.database.isEmpty())
        qFatal(
            "ETIKETPOST_BENCH_SOCKET and ETIKETPOST_BENCH_DATABASE are not set: run through scripts/bench");
    return settings;
}

// The 99th percentile by nearest rank: the sample that 99 % of the samples do not exceed.
inline double percentile99(const std::vector<double>& measured) {
    std::vector<double> samples = measured;
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    const auto at = samples.begin() + std::max<std::ptrdiff_t>(rank, 0);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}
