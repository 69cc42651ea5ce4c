#pragma once

#include "PrivateServices.h"
#include "TestOrderDatabase.h"
#include "data/OrderDatabaseSettings.h"

// The three-node cluster and the print system every test here shares, started once for the program.
OwnCluster& cluster();
OwnPrintSystem& printer();

// A station's settings for the test database on the cluster: every node listed, `firstNode` first.
etiketpost::data::OrderDatabaseSettings stationOnNode(const TestOrderDatabase& db, int firstNode);
