// An edit control (a dialog's line of text). Its text is set and read with SetWindowText and
// GetWindowText; a read-only edit can still be selected and copied.
#pragma once

#include "platform/ui/wnd.h"

class CEdit : public CWnd {
public:
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
};
