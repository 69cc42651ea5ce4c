#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

namespace etiketpost::labels {

enum class ComponentKind { Text, Memo, RichText, Line, Picture };
enum class TextAlignment { Left, Right, Centre };

// One named component of a label layout. Positions and sizes are millimetres inside the detail band.
// A fill changes these properties and they stay so until the next change.
struct LabelComponent {
    QString name;
    ComponentKind kind = ComponentKind::Text;
    QRectF box;
    bool visible = true;
    int tag = 0;

    // Text, memo and rich text. A component without a font of its own prints in the band's font.
    std::optional<QFont> ownFont;
    TextAlignment alignment = TextAlignment::Left;
    bool autoSize = false;
    bool wordWrap = true;
    QString text;         // text: a CR starts a new line
    QStringList lines;    // memo
    QString richTextHtml; // rich text

    // Line.
    double penWidth = 0; // in dots of the label printers

    // Picture.
    QImage picture;
    bool stretch = false;
};

} // namespace etiketpost::labels
