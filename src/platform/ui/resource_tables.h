// The program's menus, accelerators, dialog templates and strings, given as plain C++ tables and looked
// up by resource number when a frame or dialog is built.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "platform/ui/window_defs.h"

struct MENUITEMDEF {
    const char* pszText;  // "&" marks the mnemonic
    UINT nID;             // the command
};

struct MENUPOPUPDEF {
    const char* pszText;
    std::vector<MENUITEMDEF> items;
};

struct ACCELDEF {
    const char* pszKeys;  // portable key text, e.g. "Ctrl+N", "Shift+Del", "F6"
    UINT nCmd;
};

enum class DlgItemKind { Icon, Static, PushButton, DefPushButton, Edit };

struct DLGITEMDEF {
    DlgItemKind kind;
    int nID;  // -1 for none
    int x, y, cx, cy;  // dialog units
    const char* pszText;  // for an icon: unused
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT nIconID = 0;  // for an icon: its resource number
};

struct DIALOGDEF {
    const char* pszCaption;
    int cx, cy;  // dialog units
    const char* pszFont;
    int nPointSize;
    std::vector<DLGITEMDEF> items;
};

struct STRINGDEF {
    UINT nID;
    const char* pszText;
};

void AfxSetMenuTable(UINT nID, std::vector<MENUPOPUPDEF> popups);
void AfxSetAcceleratorTable(UINT nID, std::vector<ACCELDEF> accelerators);
void AfxSetDialogTemplate(UINT nID, DIALOGDEF dialog);
// Adds the entries to the string table; an id given again takes the new text.
void AfxSetStringTable(const std::vector<STRINGDEF>& strings);

// Null when the table does not exist.
const std::vector<MENUPOPUPDEF>* AfxFindMenuTable(UINT nID);
const std::vector<ACCELDEF>* AfxFindAcceleratorTable(UINT nID);
const DIALOGDEF* AfxFindDialogTemplate(UINT nID);
// The string's text in the user's language, or an empty string when the table has no such entry.
CString AfxLoadString(UINT nID);
// A table's text in the user's language: the tables mark their texts with QT_TRANSLATE_NOOP("Resources", ...).
CString AfxTranslateResource(const char* pszText);
