#include "labels/print/CupsLabelFormat.h"

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <memory>

// The driver's input format and its page live only in the queue's PPD; CUPS marks that interface
// deprecated but offers nothing else that tells them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace etiketpost::labels {

namespace {

constexpr unsigned minimumDpi = 100;
constexpr unsigned maximumDpi = 1200;

struct PpdDeleter {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using Ppd = std::unique_ptr<ppd_file_t, PpdDeleter>;

// The PPD the print system keeps for the queue, read from a temporary copy.
Ppd queuePpd(http_t* server, const cups_dest_t* dest) {
    char path[1024] = "";
    time_t modified = 0;
    if (cupsGetPPD3(server, dest->name, &modified, path, sizeof path) != HTTP_STATUS_OK)
        return nullptr;
    Ppd ppd(ppdOpenFile(path));
    QFile::remove(QFile::decodeName(path));
    return ppd;
}

// A driver filter's line begins with the format it reads ("application/vnd.cups-raster 50 rastertolabel").
CupsLabelFormat::Kind kindOfFilter(const char* filter) {
    const QByteArray source = QByteArray(filter).trimmed().split(' ').value(0);
    if (source == "application/vnd.cups-raster")
        return CupsLabelFormat::Kind::CupsRaster;
    if (source == "image/pwg-raster")
        return CupsLabelFormat::Kind::PwgRaster;
    return CupsLabelFormat::Kind::Pdf;
}

CupsLabelFormat::Kind driverInput(ppd_file_t* ppd) {
    CupsLabelFormat::Kind kind = CupsLabelFormat::Kind::Pdf;
    const auto take = [&kind](const char* filter) {
        const CupsLabelFormat::Kind found = kindOfFilter(filter);
        // A driver that reads both is given CUPS raster, which carries the PPD's own settings.
        if (found == CupsLabelFormat::Kind::CupsRaster || kind == CupsLabelFormat::Kind::Pdf)
            kind = found;
    };
    for (int i = 0; i < ppd->num_filters; ++i)
        take(ppd->filters[i]);
    for (ppd_attr_t* filter = ppdFindAttr(ppd, "cupsFilter2", nullptr); filter;
         filter = ppdFindNextAttr(ppd, "cupsFilter2", nullptr))
        take(filter->value);
    return kind;
}

bool labelCanUse(const cups_page_header2_t& page) {
    const unsigned dpi = page.HWResolution[0];
    return dpi == page.HWResolution[1] && dpi >= minimumDpi && dpi <= maximumDpi &&
           page.cupsBitsPerColor == 1 && page.cupsColorSpace == CUPS_CSPACE_K;
}

} // namespace

CupsLabelFormat labelFormatOf(http_t* server, const cups_dest_t* dest) {
    CupsLabelFormat format;
    const Ppd ppd = queuePpd(server, dest);
    if (!ppd)
        return format;
    const CupsLabelFormat::Kind kind = driverInput(ppd.get());
    if (kind == CupsLabelFormat::Kind::Pdf)
        return format;
    ppdMarkDefaults(ppd.get());
    cupsMarkOptions(ppd.get(), dest->num_options, dest->options);
    if (cupsRasterInterpretPPD(&format.page, ppd.get(), 0, nullptr, nullptr) != 0 ||
        !labelCanUse(format.page))
        return format;
    format.kind = kind;
    return format;
}

} // namespace etiketpost::labels
