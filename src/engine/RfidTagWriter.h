#pragma once

#include <QString>

namespace etiketpost::data {
class Clock;
struct CustomerLabelProfile;
} // namespace etiketpost::data
namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid

namespace etiketpost::engine {

class Operator;
class Station;

// Programs the library's RFID tags through the reader plug-in: the library number before each label,
// the wait for an empty field, and the timed and verified write of the material number.
class RfidTagWriter {
public:
    RfidTagWriter(rfid::ReaderPlugin& reader, Operator& op, Station& station, const data::Clock& clock);

    // Gives the reader the customer's library number and waits until the previous tag has left the
    // field. False when the operator gave the wait up or the station closed during it.
    bool PrepareReader(const data::CustomerLabelProfile& profile);
    // Writes the data into the tag in the field; a write counts only when the plug-in reports 0 and it
    // took at least minimumMs. A failed write asks the operator whether to try again (then with a
    // minimum of 10 ms). Returns the status of the last attempt, 0 when written.
    int WriteTagVerified(const QString& data, int minimumMs);
    // The station is closing: a copy waiting for the reader's field gives up.
    void stopWaiting() { closing_ = true; }

private:
    bool waitForEmptyField();
    quint32 msecsSinceMidnight() const;

    rfid::ReaderPlugin& reader_;
    Operator& operator_;
    Station& station_;
    const data::Clock& clock_;
    bool closing_ = false;
};

} // namespace etiketpost::engine
