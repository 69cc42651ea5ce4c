#include "labels/render/BarcodeGeometry.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelLayout.h"
#include "labels/render/OperatorTexts.h"

#include <algorithm>
#include <cmath>

namespace etiketpost::labels {

namespace {

// How wide the label printers' bar-code font prints one character, per point of font size.
constexpr double fontAdvancePerPointMm = 0.196;
constexpr int minReadableDots = 2;
constexpr double mmPerPoint = 25.4 / 72;
// Bars stand as tall as a bar-code font's ascent.
constexpr double barHeightPerEm = 0.8;

struct Room {
    double left;
    double right;
};

Room roomFor(const LabelComponent& component, double printableWidth) {
    const QRectF& box = component.box;
    if (!component.autoSize)
        return {std::max(box.left(), 0.0), std::min(box.right(), printableWidth)};
    switch (component.alignment) {
    case TextAlignment::Right:
        return {0.0, box.right()};
    case TextAlignment::Centre: {
        const double half = std::min(box.center().x(), printableWidth - box.center().x());
        return {box.center().x() - half, box.center().x() + half};
    }
    case TextAlignment::Left:
        break;
    }
    return {box.left(), printableWidth};
}

} // namespace

LabelError unreadableBarcode(const LabelLayout& layout, const QString& value, const QString& why) {
    QString text = texts::barcodeUnreadable.arg(layout.className(), value);
    if (!why.isEmpty())
        text += QStringLiteral(": ") + why;
    return labelNotPrinted(text + QLatin1Char('.'));
}

bool isBarcode(const LabelLayout& layout, const LabelComponent& component) {
    return component.kind == ComponentKind::Text &&
           layout.fontOf(component).family().endsWith(QLatin1String("-code39"));
}

QString barcodeValue(const QString& text) {
    if (text.size() >= 2 && text.startsWith(QLatin1Char('*')) && text.endsWith(QLatin1Char('*')))
        return text.mid(1, text.size() - 2);
    return text;
}

BarcodePlacement placeBarcode(const Code39Symbol& symbol, const QString& value,
                              const LabelComponent& component, double fontPoints, double printableWidth,
                              double dotMm) {
    const int modules = symbol.moduleCount();
    const double fontWidth = fontAdvancePerPointMm * fontPoints * value.size();
    const int fontDots = std::max(minReadableDots, static_cast<int>(fontWidth / modules / dotMm));
    const Room room = roomFor(component, printableWidth);
    const int roomDots = static_cast<int>(std::floor((room.right - room.left) / (modules * dotMm)));
    const int dots = std::min(fontDots, roomDots);
    if (dots < 1)
        throw LabelError(texts::barcodeTooLong.arg(component.name));

    BarcodePlacement placement;
    placement.module = dots * dotMm;
    const double width = modules * placement.module;
    double left = room.left;
    if (component.alignment == TextAlignment::Right)
        left = room.right - width;
    else if (component.alignment == TextAlignment::Centre)
        left = (room.left + room.right - width) / 2;
    const double height = std::min(component.box.height(), barHeightPerEm * fontPoints * mmPerPoint);
    placement.symbol = QRectF(left, component.box.top(), width, height);
    return placement;
}

std::vector<PlacedBarcode> placeBarcodes(const LabelLayout& layout, double printerDpi) {
    const double printableWidth = layout.pageSize().width() - layout.margins().left - layout.margins().right;
    std::vector<PlacedBarcode> placed;
    for (const LabelComponent& c : layout.components()) {
        const QString value = barcodeValue(c.text);
        if (!c.visible || !isBarcode(layout, c) || value.isEmpty())
            continue;
        try {
            Code39Symbol symbol(value);
            const BarcodePlacement placement = placeBarcode(symbol, value, c, layout.fontOf(c).pointSizeF(),
                                                            printableWidth, dotMmAt(printerDpi));
            placed.push_back({&c, std::move(symbol), placement});
        } catch (const LabelError& e) {
            throw unreadableBarcode(layout, value, e.text());
        }
    }
    return placed;
}

} // namespace etiketpost::labels
