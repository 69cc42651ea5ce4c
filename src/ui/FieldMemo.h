#pragma once

#include <QPlainTextEdit>

namespace etiketpost::ui {

// A multi-line editor bound to a text column whose lines end with CR LF or with a lone CR (the label
// components break lines at CR). The operator sees ordinary lines; a text left unchanged goes back
// exactly as it came, and an edited one keeps the line break the column's text used.
class FieldMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString fieldText READ fieldText WRITE setFieldText USER true)
public:
    using QPlainTextEdit::QPlainTextEdit;

    QString fieldText() const;
    void setFieldText(const QString& text);

private:
    QString original_;
    QString shown_;
};

} // namespace etiketpost::ui
