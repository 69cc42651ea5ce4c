#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace etiketpost::ui {

// A window for trying out the caret of a memo; no command of the station opens it.
class TfTest : public QWidget {
    Q_OBJECT
public:
    explicit TfTest(QWidget* parent = nullptr);

private:
    // Lists the caret position of the first memo (column and line, from 0) in the second.
    void Button1Click();

    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* Button1;
};

} // namespace etiketpost::ui
