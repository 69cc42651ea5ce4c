#include "station/StationDisplays.h"

#include "station/OptionBoxes.h"

namespace etiketpost::station {

engine::LabelOptions StationDisplays::labelOptions() const {
    return boxes_.label;
}

} // namespace etiketpost::station
