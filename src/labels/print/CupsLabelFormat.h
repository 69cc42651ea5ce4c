#pragma once

#include <cups/cups.h>
#include <cups/raster.h>

namespace etiketpost::labels {

// How a CUPS queue takes a label. A queue whose driver reads raster (a thermal label printer's
// rastertolabel, a driverless printer's PWG raster) gets the label as dots at the printer's own
// resolution, so that the print server has nothing to draw and every bar of the bar code keeps its
// width. Every other queue gets the PDF, which CUPS turns into what its printer takes. So does a
// raster driver whose page the label cannot use: one that is not one bit of black a dot, or whose
// resolution is not the same both ways or lies outside 100 to 1200 dpi.
struct CupsLabelFormat {
    enum class Kind { Pdf, CupsRaster, PwgRaster };
    Kind kind = Kind::Pdf;
    // The driver's page as its PPD and the queue's defaults set it up (resolution, darkness, media
    // handling); the label's size is set on it for each label.
    cups_page_header2_t page{};

    bool isRaster() const { return kind != Kind::Pdf; }
    int dpi() const { return static_cast<int>(page.HWResolution[0]); }
};

// Reads the queue's PPD from the print system once; a queue without one takes PDF.
CupsLabelFormat labelFormatOf(http_t* server, const cups_dest_t* dest);

} // namespace etiketpost::labels
