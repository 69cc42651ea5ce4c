#pragma once

#include "CheckLine.h"

#include <QList>

// Each label kind's printer, as a label of that kind would find it now: one line per kind.
QList<CheckLine> checkPrinters();
