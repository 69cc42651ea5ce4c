/*
 * Starts the cluster and the print system before the program's first test and stops them after its
 * last, through an environment registered while static objects are initialised. The accessors
 * dereference pointers that are null outside that span.
 */
#include "ClusterServices.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ClusterServices : public ::testing::Environment {
public:
    void SetUp() override {
        printSystem = std::make_unique<OwnPrintSystem>(QStringLiteral("cluster-cups"));
        nodes = std::make_unique<OwnCluster>(QStringLiteral("cluster"), 3);
    }
    void TearDown() override {
        nodes.reset();
        printSystem.reset();
    }
    static inline std::unique_ptr<OwnCluster> nodes;
    static inline std::unique_ptr<OwnPrintSystem> printSystem;
};
[[maybe_unused]] const auto* const services = ::testing::AddGlobalTestEnvironment(new ClusterServices);

} // namespace

OwnCluster& cluster() {
    return *ClusterServices::nodes;
}

OwnPrintSystem& printer() {
    return *ClusterServices::printSystem;
}

etiketpost::data::OrderDatabaseSettings stationOnNode(const TestOrderDatabase& db, int firstNode) {
    etiketpost::data::OrderDatabaseSettings settings = db.settings();
    // Callers such as NumberTakingStation prefer a non-empty socket to the host list.
    settings.socket.clear();
    settings.host = cluster().hosts(firstNode);
    return settings;
}
