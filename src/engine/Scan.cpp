#include "engine/Scan.h"

#include "data/StationError.h"
#include "engine/CopyPreparationEngine.h"

namespace etiketpost::engine {

Scan::Scan(CopyPreparationEngine& engine)
    : labels_(engine.labelsInFlight()), numbers_(engine.materialNumbers()) {
    labels_.scanStarted();
}

Scan::~Scan() {
    if (reportsHeld_) {
        labels_.scanEnded();
        labels_.settleLater();
    }
    passOnTurn();
}

void Scan::holdTurn(std::unique_ptr<data::Turn> turn) {
    turn_ = std::move(turn);
}

void Scan::takeInHand(const QString& copyId) {
    if (!copiesInHand_.contains(copyId))
        copiesInHand_ << copyId;
}

void Scan::finish() {
    reportsHeld_ = false;
    labels_.scanEnded();
    labels_.settleAtScanFinish();
    if (numbering_.numbersLeftWanted) {
        try {
            numbers_.ShowRemainingNumbers(numbering_);
        } catch (const data::DatabaseError&) {
            // The display keeps the count it showed last; the next scan counts again.
        }
    }
    passOnTurn();
}

void Scan::passOnTurn() {
    if (turn_)
        labels_.keepTurn(std::move(turn_), copiesInHand_);
}

} // namespace etiketpost::engine
