#include "station/RfidConsole.h"

#include "engine/RfidTagWriter.h"
#include "engine/Station.h"
#include "rfid/ReaderPlugin.h"
#include "station/OperatorTexts.h"
#include "station/ReaderStartup.h"

namespace etiketpost::station {

namespace {

constexpr int consoleWriteMinimumMs = 10;

} // namespace

RfidConsole::RfidConsole(rfid::ReaderPlugin& reader, engine::RfidTagWriter& tags, engine::Station& station)
    : reader_(reader), tags_(tags), station_(station) {}

void RfidConsole::load() {
    if (const QString problem = loadReaderPlugin(reader_); !problem.isEmpty())
        station_.appendRfidLog(problem);
}

void RfidConsole::startReader() {
    load();
    station_.appendRfidLog(texts::readerInit.arg(reader_.gl_initreader()));
}

void RfidConsole::writeTag(const QString& data) {
    load();
    const int status = tags_.WriteTagVerified(data, consoleWriteMinimumMs);
    station_.appendRfidLog(texts::tagWriteStatus.arg(status));
}

void RfidConsole::readTagsBack() {
    load();
    station_.appendRfidLog(texts::tagsFound.arg(reader_.gl_tagcount()));
    station_.appendRfidLog(texts::tagsRead.arg(ReadAllTags()));
}

void RfidConsole::countTags() {
    load();
    station_.appendRfidLog(QString::number(reader_.gl_tagcount()));
}

QString RfidConsole::ReadAllTags() {
    return reader_.gl_returnall();
}

} // namespace etiketpost::station
