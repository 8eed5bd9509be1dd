// The program's resources: the document template string, menu 128, accelerator table 128, the About box
// (dialog 100), the string table and the maker's address.
#pragma once

#include "platform/types.h"

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr int IDC_WEB_ADDRESS = 1000;
constexpr UINT ID_FILE_EXPORT = 0x8001;  // File > Export...

// Registers every table; safe to call more than once.
void RegisterAppResources();
