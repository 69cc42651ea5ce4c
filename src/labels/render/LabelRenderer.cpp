/*
 * Draws a label on whatever device the painter has, converting millimetres by that device's
 * logical resolution. renderLabel prepares the painter and hands it to a BandPainter, which places
 * the bar codes, whitens the page and then sends each visible component to the routine for its
 * kind. Component boxes count from the margin corner, which toDevice adds. The printer's
 * resolution is kept apart from the device's: it goes into placing bar codes and sizing line pens.
 */
#include "labels/render/LabelRenderer.h"

#include "labels/layout/LabelLayout.h"
#include "labels/render/BarcodeGeometry.h"
#include "labels/render/TextBoxGeometry.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace etiketpost::labels {

namespace {

// Pictures are designed in pixels of a 96 dpi screen.
constexpr double designerDpi = 96;

// Keeps references to the layout and the painter, so both must outlive it. The painter must
// already be active, because the constructor reads its device's resolution. The scale members are
// initialised from device_, which therefore has to stay declared before them.
class BandPainter {
public:
    BandPainter(const LabelLayout& layout, QPainter& painter, double printerDpi)
        : layout_(layout), painter_(painter), device_(painter.device()), printerDpi_(printerDpi),
          pxPerMmX_(device_->logicalDpiX() / 25.4), pxPerMmY_(device_->logicalDpiY() / 25.4),
          origin_(layout.margins().left, layout.margins().top) {}

    // Components are painted in their design order, each text on its own white box, so a later
    // component covers an earlier one where their boxes meet, bar codes included.
    void paint() {
        // Placements are matched to components by address below, so the loop must run over
        // references to the layout's own components; a copy would never match.
        const std::vector<PlacedBarcode> barcodes = placeBarcodes(layout_, printerDpi_);
        painter_.fillRect(page(), Qt::white);
        for (const LabelComponent& c : layout_.components()) {
            if (!c.visible)
                continue;
            if (!isBarcode(layout_, c)) {
                paintComponent(c);
                continue;
            }
            // The component's whole box is whitened first, even when no placement is found for it;
            // paintBarcode then whitens and fills only the symbol's area.
            painter_.fillRect(toDevice(c.box), Qt::white);
            const auto placed = std::find_if(barcodes.begin(), barcodes.end(),
                                             [&c](const PlacedBarcode& b) { return b.component == &c; });
            if (placed != barcodes.end())
                paintBarcode(*placed);
        }
    }

private:
    // The whole page, wherever the device's part of it lies.
    QRectF page() const { return toDevice(QRectF(-origin_, layout_.pageSize())); }

    // With a left margin of 5 mm, a box at 10 mm starts 15 mm into the page, which at 300 dpi is
    // pixel 177.2. Results stay fractional; a caller that needs whole pixels rounds them itself.
    // page() passes the negated origin, so the two cancel and the page starts at 0,0.
    QRectF toDevice(const QRectF& mm) const {
        const QRectF onPage = mm.translated(origin_);
        return QRectF(onPage.left() * pxPerMmX_, onPage.top() * pxPerMmY_, onPage.width() * pxPerMmX_,
                      onPage.height() * pxPerMmY_);
    }

    // Without hinting, glyph widths scale evenly with the resolution, so a text takes nearly the
    // same room on an image as on a PDF.
    QFont printFont(const LabelComponent& c) const {
        QFont font = layout_.fontOf(c);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // A Text component brings its own auto-size and wrap settings, while a Memo has a fixed box
    // and wraps regardless of them.
    void paintComponent(const LabelComponent& c) {
        switch (c.kind) {
        case ComponentKind::Text:
            paintText(captionLines(c.text), {c.alignment, c.autoSize, c.wordWrap}, c);
            break;
        case ComponentKind::Memo:
            paintText(c.lines, {c.alignment, false, true}, c);
            break;
        case ComponentKind::RichText:
            paintRichText(c);
            break;
        case ComponentKind::Line:
            paintLine(c);
            break;
        case ComponentKind::Picture:
            paintPicture(c);
            break;
        }
    }

    // Uses one font for measuring and drawing, so the printed widths are those placeText aligned
    // by. The white ground is the placed box, which for an auto-size text can be wider or narrower
    // than the component's own. The clip is set inside save and restore, or it would cut the
    // components that follow.
    void paintText(const QStringList& lines, const TextRules& rules, const LabelComponent& c) {
        const QFont font = printFont(c);
        const TextPlacement placement = placeText(lines, rules, font, toDevice(c.box), device_);
        painter_.save();
        // Only whole lines that fit are printed, so the box cuts sideways only; accents above a
        // capital may reach past the line's ascent.
        if (placement.clipToBox)
            painter_.setClipRect(QRectF(placement.box.left(), page().top(), placement.box.width(), page().height()),
                                 Qt::IntersectClip);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.fillRect(placement.box, Qt::white);
        // drawText takes the baseline, not the top of the line, hence the added ascent.
        for (const PlacedTextLine& line : placement.lines)
            painter_.drawText(line.rect.topLeft() + QPointF(0, placement.ascent), line.text);
        painter_.restore();
    }

    void paintRichText(const LabelComponent& c) {
        const QRectF box = toDevice(c.box);
        QTextDocument document;
        // The device is set before the text is laid out, so that point sizes and line breaks
        // follow the device's resolution and not the screen's.
        document.documentLayout()->setPaintDevice(device_);
        document.setDefaultFont(printFont(c));
        document.setDocumentMargin(0);
        document.setHtml(c.richTextHtml);
        document.setTextWidth(box.width());
        painter_.save();
        // Only the height the text takes is whitened, at most the box: a text 40 high in a box of
        // 100 leaves the lower 60 as earlier components painted it.
        painter_.fillRect(
            QRectF(box.topLeft(), QSizeF(box.width(), std::min(box.height(), document.size().height()))),
            Qt::white);
        painter_.translate(box.topLeft());
        document.drawContents(&painter_, QRectF(QPointF(0, 0), box.size()));
        painter_.restore();
    }

    // The line runs through the vertical middle of its box, and flat caps end it exactly at the
    // box's sides. Its pen width counts printer dots, not device units: with dots of 1/300 inch, a
    // width of 2 is 8 units on a 1200 dpi PDF.
    void paintLine(const LabelComponent& c) {
        const QRectF box = toDevice(c.box);
        painter_.save();
        painter_.setPen(
            QPen(Qt::black, c.penWidth * dotMmAt(printerDpi_) * pxPerMmY_, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        painter_.restore();
    }

    void paintPicture(const LabelComponent& c) {
        if (c.picture.isNull())
            return;
        const QRectF box = toDevice(c.box);
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        // A stretched picture fills the box in both directions, so its proportions change when the
        // box has others.
        if (c.stretch) {
            painter_.drawImage(box, c.picture);
        } else {
            // At its own size; a picture that is not auto-sized shows only what fits its box.
            if (!c.autoSize)
                painter_.setClipRect(box, Qt::IntersectClip);
            // Converts designer pixels to device pixels: a picture 192 pixels wide is 2 inches, or
            // 600 pixels at 300 dpi.
            const QSizeF ownSize(c.picture.width() * device_->logicalDpiX() / designerDpi,
                                 c.picture.height() * device_->logicalDpiY() / designerDpi);
            painter_.drawImage(QRectF(box.topLeft(), ownSize), c.picture);
        }
        painter_.restore();
    }

    void paintBarcode(const PlacedBarcode& barcode) {
        const BarcodePlacement& placement = barcode.placement;
        QRectF area = toDevice(placement.symbol);
        // Whole device pixels at the left edge keep every bar its width on a raster.
        area.moveLeft(std::round(area.left()));
        // Only the left edge is rounded, so bars fall on whole pixels just when modulePx is itself
        // whole. With a modulePx of 4, a bar of start 3 and width 2 begins 12 pixels into the
        // symbol and is 8 wide. Antialiasing is off so that no bar edge turns grey.
        const double modulePx = placement.module * pxPerMmX_;
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.fillRect(area, Qt::white);
        for (const Code39Symbol::Bar& bar : barcode.symbol.bars())
            painter_.fillRect(
                QRectF(area.left() + bar.start * modulePx, area.top(), bar.width * modulePx, area.height()),
                Qt::black);
        painter_.restore();
    }

    const LabelLayout& layout_;
    QPainter& painter_;
    QPaintDevice* device_;
    double printerDpi_;
    double pxPerMmX_;
    double pxPerMmY_;
    QPointF origin_;
};

} // namespace

// Save and restore give the caller's painter back with its own render hints.
void renderLabel(const LabelLayout& layout, QPainter& painter, double printerDpi) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    BandPainter(layout, painter, printerDpi).paint();
    painter.restore();
}

} // namespace etiketpost::labels
