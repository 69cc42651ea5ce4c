#pragma once

#include "labels/layout/LabelComponent.h"

#include <QFont>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace etiketpost::labels {

struct PageMargins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

// A layout that prints on another label kind's printer when one of its components carries a given tag.
struct PrinterValueByTag {
    QString component;
    int tag = 0;
    QString printerValue;
};

// Everything a layout file describes.
struct LayoutDesign {
    QString className;
    QString reportName;
    QSizeF pageSize; // width x length in millimetres, as the label is laid out
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    PageMargins margins;
    QString printerValue;
    std::optional<PrinterValueByTag> printerValueByTag;
    QString jobTitle;
    bool firstPaperTray = false;
    QSizeF bandSize;
    QFont bandFont;
    std::vector<LabelComponent> components;
};

// A label report: created once, refilled for every label. Components are found by their fixed names;
// asking for a name the layout does not have is an error.
class LabelLayout {
public:
    explicit LabelLayout(LayoutDesign design);

    const QString& className() const { return d_.className; }
    const QString& reportName() const { return d_.reportName; }
    QSizeF pageSize() const { return d_.pageSize; }
    QPageLayout::Orientation orientation() const { return d_.orientation; }
    const PageMargins& margins() const { return d_.margins; }
    void setMargins(const PageMargins& margins) { d_.margins = margins; }
    const QString& jobTitle() const { return d_.jobTitle; }
    bool usesFirstPaperTray() const { return d_.firstPaperTray; }
    QSizeF bandSize() const { return d_.bandSize; }
    const QFont& bandFont() const { return d_.bandFont; }
    void setBandBold(bool bold);

    // The printer value of the label kind this layout prints on, as its components now stand.
    QString printerValueName() const;
    // The page as the printer is driven: the stock with the layout's orientation.
    QPageLayout printerPageLayout() const;

    const std::vector<LabelComponent>& components() const { return d_.components; }
    bool hasComponent(const QString& name) const;
    const LabelComponent& component(const QString& name) const;
    LabelComponent& component(const QString& name);
    QFont fontOf(const LabelComponent& component) const;

    void setText(const QString& name, const QString& text);
    void setLines(const QString& name, const QStringList& lines);
    void setRichText(const QString& name, const QString& html);
    void setVisible(const QString& name, bool visible);
    void setTag(const QString& name, int tag);
    void setLeft(const QString& name, double left);
    void setTop(const QString& name, double top);
    void setWidth(const QString& name, double width);
    void setHeight(const QString& name, double height);
    // Font changes give the component a font of its own, starting from the one it prints in now.
    void setFont(const QString& name, const QFont& font);
    void setFontName(const QString& name, const QString& family);
    void setFontSize(const QString& name, double points);
    void setBold(const QString& name, bool bold);

private:
    LayoutDesign d_;
};

} // namespace etiketpost::labels
