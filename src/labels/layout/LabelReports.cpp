/*
 * Reads the JSON layouts from the program's resources at construction and hands them out by class
 * name. Resources must be registered before the folder is listed, or it would appear empty. One
 * unusable file throws out of the constructor, so a LabelReports object exists only when every
 * listed file could be read.
 */
#include "labels/layout/LabelReports.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/LabelFonts.h"
#include "labels/layout/LayoutFile.h"
#include "labels/layout/OperatorTexts.h"

#include <QDir>

// Resources of a static library are registered by hand, outside any namespace.
static void loadLabelResources() {
    Q_INIT_RESOURCE(labels);
}

namespace etiketpost::labels {

namespace {

const char* const resourceFolder = ":/labels";

} // namespace

LabelReports::LabelReports() {
    loadLabelResources();
    registerLabelFonts();
    const QString root = QString::fromLatin1(resourceFolder);
    const QDir folder(root + QStringLiteral("/layouts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        LabelLayout layout = readLayoutFile(folder.filePath(file), root);
        // The name is copied out first, because the next line moves the layout away.
        const QString name = layout.className();
        layouts_.emplace(name, std::move(layout));
    }
}

// Gives the stored layout itself, not a copy, so changes made through the reference remain for the
// next caller.
LabelLayout& LabelReports::layout(const QString& className) {
    const auto found = layouts_.find(className);
    if (found == layouts_.end())
        throw LabelError(texts::noSuchLabel.arg(className));
    return found->second;
}

QStringList LabelReports::classNames() const {
    QStringList names;
    for (const auto& entry : layouts_)
        names << entry.first;
    return names;
}

} // namespace etiketpost::labels
