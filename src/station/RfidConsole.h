#pragma once

#include <QString>

namespace etiketpost::engine {
class RfidTagWriter;
class Station;
} // namespace etiketpost::engine
namespace etiketpost::rfid {
class ReaderPlugin;
} // namespace etiketpost::rfid

namespace etiketpost::station {

// The operator's own RFID commands, outside the labelling: start the reader, write a tag, read back and
// count the tags in the field. Each logs its result in the RFID log as the plug-in gave it; none looks
// at "RFID labels" or at how start-up went, so a plug-in not loaded yet is loaded first.
class RfidConsole {
public:
    RfidConsole(rfid::ReaderPlugin& reader, engine::RfidTagWriter& tags, engine::Station& station);

    // "Start reader".
    void startReader();
    // "Skriv RFID": the text as it stands, with a minimum write time of 10 ms.
    void writeTag(const QString& data);
    // "Kontrollæs RFID": the number of tags in the field, then what they hold.
    void readTagsBack();
    // "Tæl RFID".
    void countTags();

    // The reader's text about the tags in its field.
    QString ReadAllTags();

private:
    void load();

    rfid::ReaderPlugin& reader_;
    engine::RfidTagWriter& tags_;
    engine::Station& station_;
};

} // namespace etiketpost::station
