#pragma once

#include <QObject>
#include <QString>

namespace etiketpost::data {
class DatabaseError;
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
class Scan;
} // namespace etiketpost::engine

namespace etiketpost::station {

class CopyCommands;
class CopyList;
class WorkNoteImport;
struct OptionBoxes;

// "Søg på VM label", pressed by Enter in the scan field: tells from the scanned code's length and first
// letter what was scanned and labels the copies it names.
//   10 characters beginning with a capital I: a goods-flow label, whose free copies are labelled;
//   any other 10 characters: a material number, found and printed again;
//   9 characters: a material number without its check digit, completed first (the scan field shows the
//   completed number);
//   5 to 7 characters: a work note, imported.
// Other lengths do nothing.
class ScanDispatch : public QObject {
    Q_OBJECT
public:
    ScanDispatch(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op, CopyList& copies,
                 CopyCommands& commands, WorkNoteImport& workNotes, const OptionBoxes& boxes,
                 bool showLookupStatement);

    // The scan field's text as it stands. A server that the scan lost is told in the station's words.
    void dispatchScan(const QString& scanned);

signals:
    // The scan was a material number without its check digit: the number with it, for the scan field.
    void scanCompleted(const QString& materialNumber);

private:
    void dispatchScanned(const QString& scanned);
    // The error again, or a lost server in the station's words instead (see TDM::lostServerInStationWords).
    [[noreturn]] void rethrowInStationWords(const data::DatabaseError& error);
    // A scan of its own for the label, finished once its copies are done.
    void labelGoodsFlowCopies(const QString& code);
    // The label's copies in the scan, which holds the turn on it.
    void labelGoodsFlowCopies(engine::Scan& scan, const QString& code);
    void findAndReprintMaterialNumber(const QString& materialNumber);

    data::TDM& dm_;
    engine::CopyPreparationEngine& engine_;
    engine::Operator& operator_;
    CopyList& copies_;
    CopyCommands& commands_;
    WorkNoteImport& workNotes_;
    const OptionBoxes& boxes_;
    bool showLookupStatement_;
};

} // namespace etiketpost::station
