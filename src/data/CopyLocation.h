#pragma once

#include <QString>

namespace etiketpost::data {

// Where a copy stands in its library, as its copy row keeps it: branch, department, shelving and
// sub-shelving. An empty column gives an empty text.
struct CopyLocation {
    QString filial;
    QString afdeling;
    QString opstilling;
    QString delopstilling;
};

} // namespace etiketpost::data
