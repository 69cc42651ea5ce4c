#pragma once

#include "ui/BusyScope.h"

#include <QString>

namespace etiketpost::app {

// The option boxes that steer the commands, read when a command needs them.
struct CommandOptions {
    bool useCustomerTitleInfo = false; // "Brug titelinfo fra kunden"
    bool pauseBetweenLabels = false;   // "Pause mellem labels"
    bool bindtal = true;               // "Bindtal": title texts include the volume part
    bool makeSpineJobs = false;        // "Dan ryglinier": the sales-order search adds spine jobs
};

// What the main window's commands read from the window and show on it; the scanned text itself they
// get as a value. The main window implements it; the commands themselves live apart from the window.
class MainWindowSurface {
public:
    virtual ~MainWindowSurface() = default;

    // The scan field shows the code a command completed.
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

    // "Søg arbejdsseddel": imports the work note, given as the scan field's text.
    virtual void importWorkNote(const QString& scanned) = 0;

    // The spine window on screen with its jobs as they stand.
    virtual void showSpineWindow() = 0;
};

// The window busy for as long as a command runs.
inline ui::BusyScope busyWhileRunning(MainWindowSurface& window) {
    return ui::BusyScope([&window](bool busy) { window.SetBusy(busy); });
}

} // namespace etiketpost::app
