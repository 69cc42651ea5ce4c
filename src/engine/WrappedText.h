#pragma once

#include <QFont>
#include <QString>

namespace etiketpost::engine {

// The line that the text's end falls on, counting from 0, when the text is wrapped in the font at the
// width (in the font's device pixels) as an editor wraps it: at word boundaries, or anywhere in a word
// longer than the width. A CR or a line feed starts a new line.
int lastWrappedLine(const QString& text, const QFont& font, qreal width);

} // namespace etiketpost::engine
