// Resource tables, kept by number. The string table starts with the framework's own standard texts;
// the program's table adds to them and may replace them.
#include "platform/ui/resource_tables.h"

#include <map>

namespace {
struct Tables {
    std::map<UINT, std::vector<MENUPOPUPDEF>> menus;
    std::map<UINT, std::vector<ACCELDEF>> accelerators;
    std::map<UINT, DIALOGDEF> dialogs;
    std::map<UINT, CString> strings{
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    };
};

Tables& GetTables()
{
    static Tables tables;
    return tables;
}
} // namespace

void AfxSetMenuTable(UINT nID, std::vector<MENUPOPUPDEF> popups) { GetTables().menus[nID] = std::move(popups); }

void AfxSetAcceleratorTable(UINT nID, std::vector<ACCELDEF> accelerators)
{
    GetTables().accelerators[nID] = std::move(accelerators);
}

void AfxSetDialogTemplate(UINT nID, DIALOGDEF dialog) { GetTables().dialogs.insert_or_assign(nID, std::move(dialog)); }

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

CString AfxLoadString(UINT nID)
{
    auto it = GetTables().strings.find(nID);
    return it == GetTables().strings.end() ? CString() : it->second;
}
