#pragma once

#include <QString>

namespace etiketpost::app {

// The option boxes that steer the commands, read when a command needs them.
struct CommandOptions {
    bool useCustomerTitleInfo = false; // "Brug titelinfo fra kunden"
    bool pauseBetweenLabels = false;   // "Pause mellem labels"
    bool bindtal = true;               // "Bindtal": title texts include the volume part
    bool makeSpineJobs = false;        // "Dan ryglinier": the sales-order search adds spine jobs
};

// What the main window's commands read from the window and show on it. The main window implements it;
// the commands themselves live apart from the window.
class MainWindowSurface {
public:
    virtual ~MainWindowSurface() = default;

    virtual QString scanText() const = 0;
    virtual void setScanText(const QString& text) = 0;
    // While busy the eight search and print buttons are disabled; the change shows at once.
    virtual void SetBusy(bool busy) = 0;
    // The whole scan field selected and focused, so that the next scan replaces the old code.
    virtual void ReturnToScanField() = 0;
    virtual CommandOptions commandOptions() const = 0;

    // The title text beside the grid: shown, in 15 points, and copied to the clipboard as rich text.
    virtual void showTitleText(const QString& text) = 0;
    virtual void hideTitleText() = 0;
    // The hidden memos that keep the title's full record and its label text.
    virtual void setTitleMemos(const QString& record, const QString& labelText) = 0;

    // "Søg arbejdsseddel": imports the work note named in the scan field.
    virtual void runWorkNoteImport() = 0;

    // A job of the spine window, filled and saved. Throws DatabaseError.
    virtual void addSpineJob(const QString& series, const QString& key, int count) = 0;
    // The spine window shown with its jobs read again; "Tilføj" adds to that series from now on.
    virtual void showSpineJobs(const QString& series) = 0;
};

// The busy state for as long as a command runs: ended on every way out, errors included, so that a
// failing command never leaves the buttons disabled.
class BusyScope {
public:
    explicit BusyScope(MainWindowSurface& window) : window_(window) { window_.SetBusy(true); }
    ~BusyScope() { window_.SetBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    MainWindowSurface& window_;
};

} // namespace etiketpost::app
