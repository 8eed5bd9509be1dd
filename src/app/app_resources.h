// The program's resources: the document template string, menu 128, accelerator table 128, the About box
// (dialog 100), the string table and the maker's address.
#pragma once

#include "platform/types.h"

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr int IDC_WEB_ADDRESS = 1000;
constexpr int IDC_VERSION = 1001;
constexpr UINT ID_FILE_EXPORT = 0x8001;  // File > Export...

// The classroom commands: zoom, presenting, the tree, the code pane, autoplay and the Quick Start lesson.
constexpr UINT ID_VIEW_ZOOM_IN = 32801;
constexpr UINT ID_VIEW_ZOOM_OUT = 32802;
constexpr UINT ID_VIEW_ACTUAL_SIZE = 32803;
constexpr UINT ID_VIEW_ZOOM_FIT = 32804;
constexpr UINT ID_VIEW_TREE = 32805;
constexpr UINT ID_VIEW_PRESENT = 32806;
constexpr UINT ID_VIEW_PRESENT_END = 32807;
constexpr UINT ID_VIEW_AUTOPLAY = 32808;
constexpr UINT ID_VIEW_SLOWER = 32809;
constexpr UINT ID_VIEW_FASTER = 32810;
constexpr UINT ID_HELP_QUICK_START = 32811;
constexpr UINT ID_VIEW_CODE = 32812;
// Status bar panes: the zoom and whether a lesson plays by itself.
constexpr UINT ID_INDICATOR_ZOOM = 32850;
constexpr UINT ID_INDICATOR_PLAY = 32851;

// Registers every table; safe to call more than once.
void RegisterAppResources();
