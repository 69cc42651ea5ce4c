#pragma once

namespace etiketpost::spine {

// The spine window's check boxes that "Print/Plot" reads, with the window's defaults.
struct SpinePrintPlotOptions {
    bool sendToPlotter = true;     // "Send til plotter"
    bool printLabels = false;      // "Print labels"
    bool weekNumberOnLabel = true; // "Ugenummer på label"
    bool barcodeOnLabel = true;    // "Stregkode på label"
    bool dbfWeekOnLabel = true;    // "DBF uge på label"
    bool exOnLabel = false;        // "Ex på label"
};

} // namespace etiketpost::spine
