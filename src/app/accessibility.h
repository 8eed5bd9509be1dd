// What a screen reader sees of the main window: a name for every pane, the canvas as a text (the current
// step in words, see the canvas's accessible description) and the code listing as a list of steps.
#pragma once

class CKemoView;
class CDataView;
class CCodeView;
class CStatusBar;

// Makes the accessibility layer use the canvas's text interface (the code listing installs its own). Safe
// to call more than once; call it before the panes are made.
void InstallAccessibleInterfaces();
// Gives every pane its accessible name.
void NameThePanes(CKemoView* tree, CDataView* canvas, CCodeView* code, CStatusBar* statusBar);
