/*
 * Gives CUPS's error text when its last status is a redirection or an error.
 */
#include "PrintSystemStatus.h"

#ifdef ETK_WITH_CUPS
#include <cups/cups.h>
#endif

QString lastPrintJobRefusal() {
#ifdef ETK_WITH_CUPS
    if (cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return QString::fromUtf8(cupsLastErrorString());
#endif
    return {};
}
