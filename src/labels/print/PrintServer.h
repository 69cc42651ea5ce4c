#pragma once

#include "labels/print/PrintServerTimeout.h"

#include <QString>
#include <cups/cups.h>

namespace etiketpost::labels {

// The calling thread's connection to the print server, made on first use. Every request on it ends
// within the time-out; a print server that does not answer raises a LabelError that says so.
http_t* printServer();
// After a request that failed: a connection the server stopped answering on is given up, so that the
// next request connects afresh. Raises the same LabelError when the server did not answer.
void checkPrintServerAnswered();
// "Printsystemet <server> svarer ikke": the station's words for a print server that did not answer.
QString printServerSilent();

} // namespace etiketpost::labels
