// Tells the user's desktop about the ".pxq" document type: a shared-mime-info type and a .desktop entry.
#pragma once

#include <vector>

#include "platform/ui/win_app.h"

// Writes the user's registration files when they are missing or out of date; never fails the start-up.
void RegisterDocumentTypeWithDesktop(const std::vector<CShellFileType>& types);
