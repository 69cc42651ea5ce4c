#pragma once

#include "labels/print/SystemLabelPrintTarget.h"

#include <QString>
#include <QStringList>
#include <functional>

class OwnPrintSystem;
class TestOrderDatabase;

// Stations in processes of their own (goods_flow_station), one per server given (a socket, or the host
// list of a cluster, each station on its own node first), scan the same fifty two-copy goods-flow labels
// of the database at the same moment, every second station in the opposite order, printing on the print
// system's default label queue. Then every copy has been labelled exactly once: each printed number stands
// in exactly one copy row, every copy is stamped, no goods-flow label has more copies than its count, and
// the only thing a station met was the other's work (labels printed already, or a label the other still
// labels). The stations print by the route given.
void expectEveryCopyLabelledOnce(const TestOrderDatabase& db, OwnPrintSystem& printer,
                                 const QStringList& servers,
                                 etiketpost::labels::SystemLabelPrintTarget::Route route =
                                     etiketpost::labels::SystemLabelPrintTarget::Route::OwnPrintSystem);

// The same stations, with `meanwhile` run while they scan (a fault); what they told their operators. Then
// one station scans the labels again on `lastServer`, as an operator would after the fault, and every copy
// has been labelled exactly once all the same.
QStringList expectEveryCopyLabelledOnceDespite(const TestOrderDatabase& db, OwnPrintSystem& printer,
                                               const QStringList& servers,
                                               const std::function<void()>& meanwhile,
                                               const QString& lastServer);

// The fifty goods-flow codes of the fixture two-copy-goods-flow-labels.sql.
QStringList fiftyGoodsFlowCodes();
