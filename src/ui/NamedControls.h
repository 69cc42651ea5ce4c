#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace etiketpost::ui {

// Controls as the station's windows make them: the component name is the objectName, so that
// tests and screen readers find every control by the name the operator's manual uses.

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption, bool checked);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption);

// A control without a caption of its own (edit, memo, grid) also carries its name as its
// accessible name.
template <typename Control> Control* makeUncaptioned(QWidget* parent, const QString& name) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setAccessibleName(name);
    return control;
}

} // namespace etiketpost::ui
