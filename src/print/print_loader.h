// Printing from the window through the print module, loaded on first use.
#pragma once

#include <QString>

#include "print/print_request.h"

// Shows the print dialog and prints, as the request says. Returns false, with the reason in error, when the
// print module cannot be loaded; true otherwise, whether or not anything was printed.
bool RunPrintRequest(const CPrintRequest& request, QString* error);
