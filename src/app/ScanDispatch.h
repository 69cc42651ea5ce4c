#pragma once

#include <QString>

namespace etiketpost::data {
class TDM;
} // namespace etiketpost::data
namespace etiketpost::engine {
class CopyPreparationEngine;
class Operator;
} // namespace etiketpost::engine

namespace etiketpost::app {

class CopyCommands;
class CopyList;
class MainWindowSurface;

// "Søg på VM label", pressed by Enter in the scan field: tells from the scanned code's length and first
// letter what was scanned and labels the copies it names.
//   10 characters beginning with a capital I: a goods-flow label, whose free copies are labelled;
//   any other 10 characters: a material number, found and printed again;
//   9 characters: a material number without its check digit, completed first (the scan field shows the
//   completed number);
//   5 to 7 characters: a work note, imported.
// Other lengths do nothing.
class ScanDispatch {
public:
    ScanDispatch(data::TDM& dm, engine::CopyPreparationEngine& engine, engine::Operator& op, CopyList& copies,
                 MainWindowSurface& window, CopyCommands& commands, bool showLookupStatement);

    // The scan field's text as it stands; the window is busy once for the whole dispatch.
    void dispatchScan(const QString& scanned);

private:
    void labelGoodsFlowCopies(const QString& code);
    void findAndReprintMaterialNumber(const QString& materialNumber);

    data::TDM& dm_;
    engine::CopyPreparationEngine& engine_;
    engine::Operator& operator_;
    CopyList& copies_;
    MainWindowSurface& window_;
    CopyCommands& commands_;
    bool showLookupStatement_;
};

} // namespace etiketpost::app
