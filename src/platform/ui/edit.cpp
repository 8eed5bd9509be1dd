// Edit control over QLineEdit.
#include "platform/ui/edit.h"

#include <QLineEdit>

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    // FALSE when no QLineEdit is attached, for example before DDX_Control has run.
    auto* edit = qobject_cast<QLineEdit*>(GetWidget());
    if (!edit)
        return FALSE;
    edit->setReadOnly(bReadOnly != FALSE);
    return TRUE;
}
