// Resource tables, kept by number. The string table starts with the framework's own standard texts;
// the program's table adds to them and may replace them.
#include "platform/ui/resource_tables.h"

#include <QCoreApplication>
#include <map>

namespace {
// Each table is keyed by resource number; std::map never moves its elements, so the pointers the
// Find functions return stay valid across later insertions.
struct Tables {
    std::map<UINT, std::vector<MENUPOPUPDEF>> menus;
    std::map<UINT, std::vector<ACCELDEF>> accelerators;
    std::map<UINT, DIALOGDEF> dialogs;
    // These are the untranslated source texts; AfxLoadString translates them at each lookup, so a
    // later AfxSetStringTable entry with the same id replaces them.
    std::map<UINT, CString> strings{
        {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("Resources", "Ready")},
        {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("Resources", "CAP")},
        {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("Resources", "NUM")},
        {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("Resources", "SCRL")},
        {ID_APP_ABOUT,
         QT_TRANSLATE_NOOP("Resources", "Display program information, version number and copyright\nAbout")},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("Resources", "Quit the application; prompts to save documents\nExit")},
        {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Resources", "Show or hide the status bar\nToggle StatusBar")},
    };
};

// A function-local static is built on its first call, so the tables exist even when they are
// filled from another file's static initializers.
Tables& GetTables()
{
    static Tables tables;
    return tables;
}
} // namespace

// A table set again under the same number replaces the earlier one.
void AfxSetMenuTable(UINT nID, std::vector<MENUPOPUPDEF> popups) { GetTables().menus[nID] = std::move(popups); }

void AfxSetAcceleratorTable(UINT nID, std::vector<ACCELDEF> accelerators)
{
    GetTables().accelerators[nID] = std::move(accelerators);
}

void AfxSetDialogTemplate(UINT nID, DIALOGDEF dialog) { GetTables().dialogs.insert_or_assign(nID, std::move(dialog)); }

// Entries are applied in order, so an id repeated within the same vector keeps its last text.
void AfxSetStringTable(const std::vector<STRINGDEF>& strings)
{
    for (const STRINGDEF& s : strings)
        GetTables().strings[s.nID] = CString(s.pszText);
}

const std::vector<MENUPOPUPDEF>* AfxFindMenuTable(UINT nID)
{
    auto it = GetTables().menus.find(nID);
    return it == GetTables().menus.end() ? nullptr : &it->second;
}

const std::vector<ACCELDEF>* AfxFindAcceleratorTable(UINT nID)
{
    auto it = GetTables().accelerators.find(nID);
    return it == GetTables().accelerators.end() ? nullptr : &it->second;
}

const DIALOGDEF* AfxFindDialogTemplate(UINT nID)
{
    auto it = GetTables().dialogs.find(nID);
    return it == GetTables().dialogs.end() ? nullptr : &it->second;
}

// A missing id gives an empty string.
CString AfxLoadString(UINT nID)
{
    auto it = GetTables().strings.find(nID);
    if (it == GetTables().strings.end())
        return CString();
    // The application's name names its settings: it stays the same in every language.
    return nID == AFX_IDS_APP_TITLE ? it->second : AfxTranslateResource(it->second.GetString());
}

// Null or empty text returns at once; otherwise the "Resources" context must match the one the
// tables use with QT_TRANSLATE_NOOP, and an untranslated text comes back as its source text.
CString AfxTranslateResource(const char* pszText)
{
    if (!pszText || !*pszText)
        return CString();
    return CString::FromQString(QCoreApplication::translate("Resources", pszText));
}
