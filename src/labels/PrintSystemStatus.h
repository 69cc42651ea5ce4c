#pragma once

#include <QString>

// The print system's answer to the job just handed over, empty when it took the job. Under CUPS, Qt hands
// the job over as the painter ends and the answer stays as this thread's last CUPS status; elsewhere the
// spooler's refusal already shows as a failing painter.
QString lastPrintJobRefusal();
