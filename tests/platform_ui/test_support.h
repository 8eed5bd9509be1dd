// Shared helpers of the window-layer tests: resource tables, waiting on the event loop, answering
// modal dialogs without hanging.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/ui/window_defs.h"

// Resource numbers of the test tables (menu, accelerators, template string; dialog; bitmap strip).
constexpr UINT kTestResource = 60128;
constexpr UINT kTestDialog = 60100;
constexpr UINT kTestStrip = 60130;
constexpr UINT ID_TEST_COMMAND = 32771;  // a command only the test classes handle
inline constexpr const char* kTestTitle = "Test Title";

void RegisterTestResources();

// Runs the event loop until the condition holds; false if it still does not after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Hands each modal dialog that opens to the answer, which should close it. A dialog the answer leaves
// open is rejected, so no test can hang on one. Progress windows are left alone: they ask nothing.
class CModalAnswerer {
public:
    explicit CModalAnswerer(std::function<void(QWidget*)> answer);
    int Count() const { return m_nCount; }

private:
    void Poll();

    std::function<void(QWidget*)> m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_pAnswered;
    int m_nCount = 0;
};

// An answer that closes the dialog the way Escape does.
void RejectDialog(QWidget* dialog);
