#include "ui/FieldMemo.h"

namespace etiketpost::ui {

namespace {

const QString crLf = QStringLiteral("\r\n");
const QString cr = QStringLiteral("\r");

} // namespace

void FieldMemo::setFieldText(const QString& text) {
    original_ = text;
    shown_ = QString(text).replace(crLf, QStringLiteral("\n")).replace(u'\r', u'\n');
    setPlainText(shown_);
}

QString FieldMemo::fieldText() const {
    const QString shown = toPlainText();
    if (shown == shown_)
        return original_;
    // A text of lone CRs keeps them; any other text gets CR LF.
    const bool loneCr = original_.contains(u'\r') && !original_.contains(crLf);
    return QString(shown).replace(u'\n', loneCr ? cr : crLf);
}

} // namespace etiketpost::ui
