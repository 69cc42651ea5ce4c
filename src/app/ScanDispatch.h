#pragma once

#include <QString>

class CopyCommands;
class CopyList;
class CopyPreparationEngine;
class MainWindowSurface;
class Operator;
class TDM;

// "Søg på VM label", pressed by Enter in the scan field: tells from the scanned code's length and first
// letter what was scanned and labels the copies it names.
//   10 characters beginning with a capital I: a goods-flow label, whose free copies are labelled;
//   any other 10 characters: a material number, found and printed again;
//   9 characters: a material number without its check digit, completed in the scan field first;
//   5 to 7 characters: a work note, imported.
// Other lengths do nothing.
class ScanDispatch {
public:
    ScanDispatch(TDM& dm, CopyPreparationEngine& engine, Operator& op, CopyList& copies,
                 MainWindowSurface& window, CopyCommands& commands, bool showLookupStatement);

    void bVMLabelClick();

private:
    void labelGoodsFlowCopies(const QString& code);
    void findAndReprintMaterialNumber();

    TDM& dm_;
    CopyPreparationEngine& engine_;
    Operator& operator_;
    CopyList& copies_;
    MainWindowSurface& window_;
    CopyCommands& commands_;
    bool showLookupStatement_;
};
