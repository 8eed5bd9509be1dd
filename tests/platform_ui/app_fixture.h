// Fixture of the application and frame tests: a fresh test program per test, clean settings and log,
// and a guard that answers (or, unexpected, records and rejects) every modal dialog.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QStringList>

#include "test_app.h"
#include "test_support.h"

class CAppFixture : public ::testing::Test {
protected:
    CAppFixture()
    {
        EventLog().clear();
        g_testHandler = TestHandler::None;
        CTestFrame::s_bKeepAddToTitle = false;
        CTestFrame::s_bFailStatusBar = false;
        QSettings("Local AppWizard-Generated Applications", kTestTitle).clear();
    }
    void Start() { ASSERT_TRUE(m_app.InitInstance()); }
    // The events logged since the last call.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> log;
        log.swap(EventLog());
        return log;
    }

    CTestApp m_app;
    QStringList m_unexpectedModals;
    std::function<void(QWidget*)> m_onModal = [this](QWidget* w) {
        m_unexpectedModals << w->windowTitle();
        RejectDialog(w);
    };
    CModalAnswerer m_modals{[this](QWidget* w) { m_onModal(w); }};
};
