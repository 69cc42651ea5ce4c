#pragma once

namespace etiketpost::labels {

// How long the station waits for the print server to answer one request.
void setPrintServerTimeout(int seconds);
int printServerTimeout();

} // namespace etiketpost::labels
