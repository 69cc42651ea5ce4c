#pragma once

#include <QString>

namespace etiketpost::spine {

// A spine colour as the plotter takes it: the spine's colour code, the text's colour code and the
// colour's name.
struct SpineColour {
    QString spineColour;
    QString textColour;
    QString name;

    bool operator==(const SpineColour&) const = default;
};

} // namespace etiketpost::spine
