#pragma once

#include "labels/layout/LabelLayout.h"

#include <QStringList>
#include <map>

namespace etiketpost::labels {

// The label reports: every layout, read once from the layout files stored with the program and then
// refilled for every label. A layout keeps what a fill changed until the next fill changes it.
class LabelReports {
public:
    LabelReports();

    LabelLayout& layout(const QString& className);
    QStringList classNames() const;

private:
    std::map<QString, LabelLayout> layouts_;
};

} // namespace etiketpost::labels
