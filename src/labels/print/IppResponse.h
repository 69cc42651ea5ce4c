#pragma once

#include <cups/cups.h>
#include <memory>

namespace etiketpost::labels {

// An answer of the print system, freed with its owner.
struct IppDeleter {
    void operator()(ipp_t* response) const { ippDelete(response); }
};
using IppResponse = std::unique_ptr<ipp_t, IppDeleter>;

} // namespace etiketpost::labels
