#pragma once

#include "data/ScanReads.h"
#include "data/Turn.h"
#include "engine/ScanNumbering.h"
#include "labels/print/QueueStateOncePerScan.h"

#include <QStringList>
#include <memory>

namespace etiketpost::engine {

class CopyPreparationEngine;
class LabelsInFlight;
class MaterialNumberAssignment;

// What one command of the operator holds while it labels copies (a goods-flow label's, a work note's, a
// reprint of one or all): the reads it makes once, its numbering (numbers taken ahead, the numbers
// left), the print queues' state as it asked them, the copies it has in hand and, for a goods-flow label,
// the station's turn on it. While it lives, what the print system reports waits for it.
//
// finish() ends it: the copies whose labels are out (and tags written) are stamped, the operator is told
// of labels not printed and shown the numbers left, and only then is the turn let go, or kept while the
// scan's labels still wait in a queue or for their stamp. A scan that ends without its finish (an error
// ended the command) only releases: its turn is kept the same way, and the stamps and boxes follow once
// the window's thread is free.
class Scan {
public:
    explicit Scan(CopyPreparationEngine& engine);
    ~Scan();
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;

    // The station's turn on the scanned goods-flow label, held from now until the scan's copies are done.
    void holdTurn(std::unique_ptr<data::Turn> turn);
    // A copy the scan prepares: its turn is kept for it while its label waits.
    void takeInHand(const QString& copyId);

    // Stamps that the database refuses are tried again beside the operator until it takes them; a count
    // of the numbers left that it does not give leaves the display as it was.
    void finish();

    data::ScanReads& reads() { return reads_; }
    ScanNumbering& numbering() { return numbering_; }
    labels::QueueStateOncePerScan& queues() { return queues_; }

private:
    // Hands the turn to the labels in flight, which let go of it once the copies in hand are done.
    void passOnTurn();

    LabelsInFlight& labels_;
    MaterialNumberAssignment& numbers_;
    data::ScanReads reads_;
    ScanNumbering numbering_;
    labels::QueueStateOncePerScan queues_;
    QStringList copiesInHand_;
    std::unique_ptr<data::Turn> turn_;
    bool reportsHeld_ = true; // what the print system reports waits for this scan
};

} // namespace etiketpost::engine
