// The framework's message box: a modal Qt message box titled with the application's name.
#pragma once

#include "platform/ui/window_defs.h"

class CString;

// nType: MB_OK or MB_YESNOCANCEL, with MB_ICONEXCLAMATION or MB_ICONQUESTION. Returns IDOK, IDYES, IDNO
// or IDCANCEL.
int AfxMessageBox(const CString& text, UINT nType = MB_OK);
