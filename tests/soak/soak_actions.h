// The soak's vocabulary: what a user can do to the main window, one named action per line, each taking
// two random numbers it reads as positions, indexes or sizes. A new command is one more line in Actions().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/kemo_app.h"

class CMainFrame;
class CKemoDoc;
class CKemoView;
class CDataView;
class CCodeView;
class QWidget;

// The real program's main window, started afresh.
class CSoakWindow {
public:
    CSoakWindow();
    ~CSoakWindow();
    bool IsReady() const { return m_pDoc != nullptr; }

    CKemoApp m_app;
    CMainFrame* m_pFrame = nullptr;
    CKemoDoc* m_pDoc = nullptr;
    CKemoView* m_pTree = nullptr;
    CDataView* m_pCanvas = nullptr;
    CCodeView* m_pCode = nullptr;
    // The three panes: tree, canvas, list.
    QWidget* Pane(int index) const;
};

// The two numbers each action reads are in [0, kArgRange).
constexpr int kArgRange = 10000;

struct SoakAction {
    const char* name;
    int weight;  // how often it is drawn, relative to the others
    std::function<void(CSoakWindow&, int a, int b)> run;
};

const std::vector<SoakAction>& Actions();
// The action of that name, or null.
const SoakAction* FindAction(const std::string& name);

// What is wrong with the window now; empty when every invariant holds.
std::string CheckInvariants(CSoakWindow& window);
