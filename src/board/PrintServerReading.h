#pragma once

#include "board/BoardViews.h"

#include <QString>

namespace etiketpost::board {

// The queues of one CUPS server (a host, host:port or local socket path; empty: the print system this
// machine prints on) with their state, reasons and waiting jobs, each marked with what is wrong: paused,
// out of media, refusing jobs. A server that does not answer within the time-out is marked as such.
PrintServerView readPrintServer(const QString& server, int timeoutSeconds);

} // namespace etiketpost::board
