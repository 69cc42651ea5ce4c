/*
 * Holds one label's design and changes it in place between prints. The setters reach their
 * component by name through component(), which throws a LabelError for an unknown name, so a
 * misspelt name cannot pass unnoticed. Fonts are resolved on demand: a component follows the
 * band's font until a font setter gives it a changed copy of its own.
 */
#include "labels/layout/LabelLayout.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/OperatorTexts.h"

#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>

namespace etiketpost::labels {

LabelLayout::LabelLayout(LayoutDesign design) : d_(std::move(design)) {}

// Reaches only components without a font of their own; after setBold or setFontSize a component no
// longer follows the band.
void LabelLayout::setBandBold(bool bold) {
    d_.bandFont.setBold(bold);
}

// The tag is read at the moment of the call, so setTag must come first for the other printer value
// to be chosen.
QString LabelLayout::printerValueName() const {
    const auto& byTag = d_.printerValueByTag;
    if (byTag && component(byTag->component).tag == byTag->tag)
        return byTag->printerValue;
    return d_.printerValue;
}

namespace {

QPageLayout labelPage(const QSizeF& mm, QPageLayout::Orientation orientation) {
    // Exactly the label's size: a near standard paper size is no label.
    const QPageSize size(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // The page has no margins here; the design's own margins are not applied to it.
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

} // namespace

// QPageSize describes the upright sheet and the orientation turns it. A landscape label of 100 x
// 50 mm becomes stock of 50 x 100 mm, which turned is 100 x 50 again.
QPageLayout LabelLayout::printerPageLayout() const {
    // A landscape label is laid out on width x length; the printer gets the stock turned a quarter.
    if (d_.orientation == QPageLayout::Landscape)
        return labelPage(d_.pageSize.transposed(), QPageLayout::Landscape);
    return labelPage(d_.pageSize, QPageLayout::Portrait);
}

bool LabelLayout::hasComponent(const QString& name) const {
    return std::any_of(d_.components.begin(), d_.components.end(),
                       [&](const LabelComponent& c) { return c.name == name; });
}

// If two components share a name, the first one in the design is found.
const LabelComponent& LabelLayout::component(const QString& name) const {
    for (const LabelComponent& c : d_.components)
        if (c.name == name)
            return c;
    throw LabelError(texts::noSuchComponent.arg(d_.className, name));
}

// as_const selects the const overload; without it this function would call itself endlessly.
// Casting the const away is allowed because the object is not const here.
LabelComponent& LabelLayout::component(const QString& name) {
    return const_cast<LabelComponent&>(std::as_const(*this).component(name));
}

QFont LabelLayout::fontOf(const LabelComponent& component) const {
    return component.ownFont.value_or(d_.bandFont);
}

// The pattern tries CR LF first, so that a Windows line end counts as one break: "a\r\nb" gives
// two lines, not three. Rich text keeps its HTML in another field, which setRichText fills.
void LabelLayout::setText(const QString& name, const QString& text) {
    LabelComponent& c = component(name);
    if (c.kind == ComponentKind::Memo)
        c.lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    else
        c.text = text;
}

void LabelLayout::setLines(const QString& name, const QStringList& lines) {
    component(name).lines = lines;
}

void LabelLayout::setRichText(const QString& name, const QString& html) {
    component(name).richTextHtml = html;
}

void LabelLayout::setVisible(const QString& name, bool visible) {
    component(name).visible = visible;
}

void LabelLayout::setTag(const QString& name, int tag) {
    component(name).tag = tag;
}

// Moves the whole box and keeps its width, whereas setWidth keeps the left edge and moves the
// right one.
void LabelLayout::setLeft(const QString& name, double left) {
    component(name).box.moveLeft(left);
}

void LabelLayout::setTop(const QString& name, double top) {
    component(name).box.moveTop(top);
}

void LabelLayout::setWidth(const QString& name, double width) {
    component(name).box.setWidth(width);
}

void LabelLayout::setHeight(const QString& name, double height) {
    component(name).box.setHeight(height);
}

void LabelLayout::setFont(const QString& name, const QFont& font) {
    component(name).ownFont = font;
}

void LabelLayout::setFontName(const QString& name, const QString& family) {
    QFont font = fontOf(component(name));
    font.setFamily(family);
    setFont(name, font);
}

void LabelLayout::setFontSize(const QString& name, double points) {
    QFont font = fontOf(component(name));
    font.setPointSizeF(points);
    setFont(name, font);
}

void LabelLayout::setBold(const QString& name, bool bold) {
    QFont font = fontOf(component(name));
    font.setBold(bold);
    setFont(name, font);
}

} // namespace etiketpost::labels
