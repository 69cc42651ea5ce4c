#pragma once

#include <QString>

namespace etiketpost::data {

// A customer's label settings; a customer without a row has empty values throughout.
struct CustomerLabelProfile {
    QString bibnavn;
    QString ejerinfo_label;
    QString labeltype;
    QString rfid_bibnr;
    QString bornekode; // "j" in either case: the title text starts with the children's code
    QString lixlet;    // "j" in either case: the title text ends with the easy-reading text
};

} // namespace etiketpost::data
