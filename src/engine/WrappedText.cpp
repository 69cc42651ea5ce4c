/*
 * Lays a text out off screen, paragraph by paragraph, to find the wrapped line on which it ends.
 */
#include "engine/WrappedText.h"

#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace etiketpost::engine {

int lastWrappedLine(const QString& text, const QFont& font, qreal width) {
    // CR LF stands first in the pattern so that the pair counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    int lines = 0;
    for (const QString& paragraph : text.split(lineBreak)) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the next createLine starts, so it is set before that call.
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return std::max(lines, 1) - 1;
}

} // namespace etiketpost::engine
