// What a screen reader is sent when the learner steps: with accessibility active, as a screen reader makes
// it, every step change announces the canvas's new name and description and selects the step's code.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app_fixture.h"
#include "course/step_text.h"

namespace {

// One event as the screen reader sees it when it arrives.
struct Event {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString description;
    QAccessibleInterface* iface;
    bool selected;
};
std::vector<Event> g_seen;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    g_seen.push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString(),
                      iface ? iface->text(QAccessible::Description) : QString(), iface,
                      iface && iface->state().selected});
}

class AccessibilityEvents : public KemoApp {
protected:
    void SetUp() override
    {
        KemoApp::SetUp();
        m_previous = QAccessible::installUpdateHandler(Record);
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
    }
    void TearDown() override
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
        g_seen.clear();
        KemoApp::TearDown();
    }
    std::vector<Event> Seen(QAccessible::Event type, QObject* object = nullptr) const
    {
        std::vector<Event> found;
        for (const Event& s : g_seen)
            if (s.type == type && (!object || s.object == object))
                found.push_back(s);
        return found;
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

TEST_F(AccessibilityEvents, EveryStepChangeAnnouncesTheCanvasTextsAndSelectsTheStepsCode)
{
    SelectInTree("Simple math");
    CUseCase& lesson = m_pDoc->GetCurrentCase();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_pCode->GetListCtrl().GetWidget());
    ASSERT_NE(list, nullptr);
    const QString title = lesson.m_strTitle.ToQString().simplified();
    struct Row {
        Qt::MouseButton button;  // left: forward, right: back
        int step;
    } rows[] = {{Qt::LeftButton, 0}, {Qt::LeftButton, 1}, {Qt::LeftButton, 2}, {Qt::RightButton, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        WaitForReveal();
        g_seen.clear();
        ClickCanvas(r.button);
        ASSERT_EQ(lesson.m_nCurrentStep, r.step);
        const QString name = QString("Lesson canvas: %1, Step %2 of 7").arg(title).arg(r.step + 1);

        // Each text is announced once, and the screen reader reading it then finds the new step's.
        const auto names = Seen(QAccessible::NameChanged, CanvasWidget());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].name, name);
        const auto descriptions = Seen(QAccessible::DescriptionChanged, CanvasWidget());
        ASSERT_EQ(descriptions.size(), 1u);
        EXPECT_EQ(descriptions[0].description, StepText(lesson, r.step));

        // The listing selects the step's item, and says so of that item.
        const auto selections = Seen(QAccessible::Selection);
        ASSERT_EQ(selections.size(), 1u);
        EXPECT_EQ(selections[0].iface, list->child(r.step));
        EXPECT_TRUE(selections[0].selected);
    }
}

// Arrowing through the code list tells the screen reader which item is now selected and has the focus, as
// stepping from the canvas does.
TEST_F(AccessibilityEvents, ArrowingThroughTheCodeListAnnouncesTheSelectedItem)
{
    SelectInTree("Simple math");
    QWidget* listWidget = m_pCode->GetListCtrl().GetWidget();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(listWidget);
    ASSERT_NE(list, nullptr);
    m_pFrame->GetWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame->GetWidget()));
    listWidget->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return listWidget->hasFocus(); }));
    struct Row {
        Qt::Key key;
        int step;
    } rows[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        WaitForReveal();
        g_seen.clear();
        QTest::keyClick(listWidget, r.key);
        ASSERT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, r.step);
        const auto selections = Seen(QAccessible::Selection);
        ASSERT_EQ(selections.size(), 1u);
        EXPECT_EQ(selections[0].iface, list->child(r.step));
        EXPECT_TRUE(selections[0].selected);
        const auto focus = Seen(QAccessible::Focus);
        ASSERT_FALSE(focus.empty());
        EXPECT_EQ(focus.back().iface, list->child(r.step));
    }
}
