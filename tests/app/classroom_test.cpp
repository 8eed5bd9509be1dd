// Zoom, presenting, the tree, autoplay, the Quick Start key and what a screen reader is told, through the
// real main window and the accessibility interfaces.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <iterator>

#include "app/app_resources.h"
#include "app/classroom.h"
#include "app/window_place.h"
#include "app_fixture.h"
#include "course/step_text.h"
#include "platform/ui/status_bar.h"

namespace {

class Classroom : public KemoApp {
protected:
    // Every test starts from the fixture's own setup; the window is then activated and waited for,
    // because the key sequences that `Keys` sends go to the frame widget and must reach an active
    // window to act.
    void SetUp() override
    {
        KemoApp::SetUp();
        // `Room()` dereferences this pointer without a check, so it must be non-null before any
        // test runs.
        ASSERT_NE(m_pFrame->GetClassroom(), nullptr);
        QWidget* frame = m_pFrame->GetWidget();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // Takes the portable text of a shortcut such as "Ctrl+=" or "F11", parses it as Latin-1 into a
    // `QKeySequence`, and types it into the frame.
    void Keys(const char* keys)
    {
        QTest::keySequence(m_pFrame->GetWidget(), QKeySequence(QString::fromLatin1(keys)));
    }
    // Reads the text of one status bar pane; `kPlayPane` and `kZoomPane` name the indexes, and
    // index 0 holds messages.
    QString StatusPane(int index) const { return m_pFrame->m_wndStatusBar.GetPaneText(index).ToQString(); }
    CClassroom& Room() const { return *m_pFrame->GetClassroom(); }
    // The returned interface can be null for a widget Qt does not describe, so the tests assert on
    // it before use.
    QAccessibleInterface* Accessible(QWidget* w) const { return QAccessible::queryAccessibleInterface(w); }
    // The code list's widget, which is also the scroll area whose viewport receives wheel events
    // and whose children the accessibility tests walk.
    QWidget* ListWidget() const { return m_pCode->GetListCtrl().GetWidget(); }
};

// Status bar panes: message, playing, zoom, then the lock keys.
constexpr int kPlayPane = 1;
// The zoom pane shows `CZoom::Text()`, for example "100%" or "200%".
constexpr int kZoomPane = 2;

} // namespace

// Exercises the zoom ladder by itself, without a window: its steps, clamping, handling of NaN, and
// the fit factor.
TEST(Zoom, StepsThroughTheLadderAndFits)
{
    CZoom zoom;
    EXPECT_EQ(zoom.Text(), "100%");
    QStringList ins;
    // `ZoomIn` returns false at the top step, so the loop collects each step above 100% once and
    // then stops at 400%.
    while (zoom.ZoomIn())
        ins << zoom.Text();
    EXPECT_EQ(ins, QStringList({"110%", "125%", "150%", "175%", "200%", "250%", "300%", "400%"}));
    // 1.2 is not on the ladder; the test expects zooming out from it to land on 1.1, the nearest
    // step below, rather than on 1.0.
    zoom.SetFactor(1.2);  // between two steps: the next step in each direction
    ASSERT_TRUE(zoom.ZoomOut());
    EXPECT_EQ(zoom.Text(), "110%");
    // 0.1 is below the ladder and is clamped to `kMin`. From there `ZoomOut` has nowhere to go and
    // reports false.
    zoom.SetFactor(0.1);
    EXPECT_EQ(zoom.Factor(), CZoom::kMin);
    EXPECT_FALSE(zoom.ZoomOut());
    // A NaN factor falls back to 100% rather than being stored.
    zoom.SetFactor(std::nan(""));
    EXPECT_EQ(zoom.Factor(), 1.0);

    // Each row gives a pane size, a picture size and the expected factor. The factor is the
    // smaller of the two ratios, clamped to the ladder. For example, with the pane 400x2000 and
    // the picture 800x466, the ratios are 0.5 and about 4.29, so the result is 0.5. A 100x100 pane
    // gives 0.125, which is clamped to kMin. An 8000 pane gives 10, which is clamped to kMax. An
    // empty picture gives 1.0.
    struct Row {
        CSize pane, picture;
        double factor;
    } rows[] = {
        {{1600, 932}, {800, 466}, 2.0},  // twice as large both ways
        {{1600, 466}, {800, 466}, 1.0},  // the height limits
        {{400, 2000}, {800, 466}, 0.5},  // the width limits
        {{100, 100}, {800, 466}, CZoom::kMin},
        {{8000, 8000}, {800, 466}, CZoom::kMax},
        {{800, 466}, {0, 0}, 1.0},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(CZoom::FitFactor(r.pane, r.picture), r.factor) << r.pane.cx << "x" << r.pane.cy;
}

TEST_F(Classroom, ZoomKeysScaleTheCanvasAndTheListingAndAreRemembered)
{
    // Records one row's height at 100% so the 200% height can be compared with it.
    SelectInTree("Simple math");
    const int rowHeight = [&] {
        CRect r;
        m_pCode->GetListCtrl().GetItemRect(0, &r);
        return r.Height();
    }();
    EXPECT_EQ(StatusPane(kZoomPane), "100%");

    // Ctrl++ and Ctrl+= both zoom in one step, Ctrl+- zooms out one step, and Ctrl+0 returns to
    // 100%. For example, from 1.5 a Ctrl+- gives 1.25, and from 1.0 a Ctrl+- gives 0.9. The last
    // five rows climb from 1.0 to 2.0.
    struct Row {
        const char* keys;
        double zoom;
    } rows[] = {{"Ctrl++", 1.1}, {"Ctrl+=", 1.25}, {"Ctrl+=", 1.5}, {"Ctrl+-", 1.25}, {"Ctrl+0", 1.0},
                {"Ctrl+-", 0.9}, {"Ctrl+0", 1.0}, {"Ctrl+=", 1.1},  {"Ctrl+=", 1.25}, {"Ctrl+=", 1.5},
                {"Ctrl+=", 1.75}, {"Ctrl+=", 2.0}};
    for (const Row& r : rows) {
        Keys(r.keys);
        EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), r.zoom) << r.keys;
        // The canvas and the listing share one zoom, so every key must move both.
        EXPECT_DOUBLE_EQ(m_pCode->GetListCtrl().GetZoom(), r.zoom) << r.keys;
    }
    EXPECT_EQ(StatusPane(kZoomPane), "200%");
    // The listing's font and rows are twice as large; its items are still the lesson's steps.
    CRect r;
    // The test expects a return of 0 here.
    ASSERT_EQ(m_pCode->GetListCtrl().GetItemRect(0, &r), 0);
    // A tolerance of one pixel allows for rounding of the scaled font's line height.
    EXPECT_NEAR(r.Height(), 2 * rowHeight, 1);
    // Zooming only rescales the rows: the 7 steps of the lesson stay 7 items.
    EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), 7);

    // Ctrl+wheel on the canvas zooms too.
    const QPointF at(100, 100);
    // An angle delta of -120 is one notch towards the user; with Ctrl it zooms out one step, from
    // 2.0 to 1.75.
    QWheelEvent down(at, CanvasWidget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(CanvasWidget(), &down);
    EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), 1.75);

    // Opens the same organisation and application pair the program uses, so it reads the zoom the
    // program stored under "View/Zoom".
    QSettings settings("Local AppWizard-Generated Applications", "Pexa Intro to C++ Programming");
    EXPECT_DOUBLE_EQ(settings.value("View/Zoom").toDouble(), 1.75);
}

TEST_F(Classroom, StartingWritesNoSettings)
{
    // The settings were cleared before the start; what it read it need not write back.
    QSettings settings("Local AppWizard-Generated Applications", "Pexa Intro to C++ Programming");
    // Joining every key into one string makes a failure print whatever keys were written.
    EXPECT_EQ(settings.allKeys().join(' ').toStdString(), "");
    EXPECT_EQ(StatusPane(kZoomPane), "100%");
}

TEST_F(Classroom, FitFillsTheCanvasWithThePictureAndFollowsItsSize)
{
    SelectInTree("Simple math");
    // Fit is entered through the command route, as the menu does, not by setting a factor.
    m_pFrame->RouteCommand(ID_VIEW_ZOOM_FIT);
    const CSize picture = m_pCanvas->PictureSize();
    const double fit = CZoom::FitFactor(CSize(CanvasWidget()->width(), CanvasWidget()->height()), picture);
    EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), fit);
    // Halving the width makes the width the limit, so a fit that is reapplied on resize must fall
    // below the earlier factor.
    CanvasWidget()->resize(CanvasWidget()->width() / 2, CanvasWidget()->height());
    EXPECT_LT(m_pCanvas->GetZoom(), fit);
    EXPECT_TRUE(Room().IsFit());
    // Ctrl+0 leaves fit mode as well as setting 100%.
    Keys("Ctrl+0");
    EXPECT_FALSE(Room().IsFit());
    EXPECT_EQ(m_pCanvas->GetZoom(), 1.0);
}

// Fit follows the lesson: each lesson's whole picture fits the pane, whichever lesson was fitted first.
TEST_F(Classroom, FitIsAppliedAgainWhenTheLessonChanges)
{
    // Recomputes the fit factor for the current pane and the current lesson's picture each time,
    // since pictures differ between lessons.
    auto fitOf = [&] {
        return CZoom::FitFactor(CSize(CanvasWidget()->width(), CanvasWidget()->height()), m_pCanvas->PictureSize());
    };
    m_pFrame->RouteCommand(ID_VIEW_ZOOM_FIT);
    EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), fitOf()) << "the introduction";
    // "Simple math" appears twice, so that coming back to a lesson that was already fitted is
    // checked too.
    for (const char* lesson : {"Simple math", "Global variable", "Quick Start", "Simple math"}) {
        SelectInTree(lesson);
        EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), fitOf()) << lesson;
        EXPECT_TRUE(Room().IsFit()) << lesson;
        // Both sides are converted to std::string, so a mismatch prints readable text.
        EXPECT_EQ(StatusPane(kZoomPane).toStdString(), Room().Zoom().Text().toStdString()) << lesson;
    }
}

TEST_F(Classroom, F11PresentsWithoutTheTreeAndEscReturns)
{
    auto* main = static_cast<QMainWindow*>(m_pFrame->GetWidget());
    QWidget* tree = m_pTree->GetWidget();
    // Ctrl+T toggles the tree; pressing it twice must leave the tree shown again.
    Keys("Ctrl+T");
    EXPECT_TRUE(tree->isHidden());
    Keys("Ctrl+T");
    EXPECT_FALSE(tree->isHidden());

    // Presenting goes full screen and hides the tree and the menu bar, but keeps the canvas and
    // the code list.
    Keys("F11");
    EXPECT_TRUE(Room().IsPresenting());
    EXPECT_TRUE(main->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(tree->isHidden());
    EXPECT_TRUE(main->menuBar()->isHidden());
    EXPECT_FALSE(CanvasWidget()->isHidden());
    EXPECT_FALSE(ListWidget()->isHidden());
    Keys("Esc");
    EXPECT_FALSE(Room().IsPresenting());
    EXPECT_FALSE(main->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(tree->isHidden());
    EXPECT_FALSE(main->menuBar()->isHidden());
    // F11 returns too, and a tree hidden before presenting stays hidden after.
    Keys("Ctrl+T");
    Keys("F11");
    Keys("F11");
    EXPECT_FALSE(Room().IsPresenting());
    EXPECT_TRUE(tree->isHidden());
}

// Esc ends a lesson playing by itself as well as presenting, whether presenting or not.
TEST_F(Classroom, EscStopsAutoplayAndPresenting)
{
    SelectInTree("Simple math");
    // Runs once while presenting and once without, so Esc is shown to stop autoplay in both modes.
    for (const bool presenting : {true, false}) {
        if (presenting)
            Keys("F11");
        Keys("Space");
        ASSERT_TRUE(Room().Autoplay().IsPlaying()) << presenting;
        Keys("Esc");
        EXPECT_FALSE(Room().Autoplay().IsPlaying()) << presenting;
        EXPECT_FALSE(Room().IsPresenting()) << presenting;
        // The Space that started autoplay also began a step, so the test waits before the next
        // pass sends keys.
        WaitForReveal();
    }
}

// Ctrl+wheel zooms over the code list as over the canvas.
TEST_F(Classroom, CtrlWheelOverTheCodeListZooms)
{
    SelectInTree("Simple math");
    // The wheel event goes to the viewport, the child that receives mouse input in a
    // `QAbstractScrollArea`, not to the list widget itself.
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(ListWidget())->viewport();
    const QPointF at(20, 10);
    // +120 is one notch away from the user; with Ctrl it zooms in one step, from 1.0 to 1.1, on
    // both views.
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), 1.1);
    EXPECT_DOUBLE_EQ(m_pCode->GetListCtrl().GetZoom(), 1.1);
}

TEST_F(Classroom, F1OpensQuickStart)
{
    SelectInTree("Simple math");
    // F1 switches lessons from anywhere, even while another lesson is open.
    Keys("F1");
    ASSERT_TRUE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "Quick Start");
    EXPECT_EQ(Tree()->currentItem(), Item("Quick Start"));
    // The Quick Start lesson has 5 steps, against 7 for "Simple math".
    EXPECT_EQ(m_pCode->GetListCtrl().GetCount(), 5);
}

TEST_F(Classroom, AutoplayReachesTheLastStepAndStops)
{
    // The argument is an index into `kPauses`, not milliseconds.
    Room().Autoplay().SetPause(0);  // the shortest pause
    EXPECT_EQ(Room().Autoplay().Pause(), CAutoplay::kPauses[0]);
    Keys("Space");
    // Space with no lesson chosen must not start playing.
    EXPECT_FALSE(Room().Autoplay().IsPlaying()) << "nothing to play without a lesson";

    SelectInTree("Simple math");
    CUseCase& lesson = m_pDoc->GetCurrentCase();
    Keys("Space");
    EXPECT_TRUE(Room().Autoplay().IsPlaying());
    // Starting autoplay shows step 0 at once instead of waiting one pause first.
    EXPECT_EQ(lesson.m_nCurrentStep, 0) << "the first step starts at once";
    EXPECT_EQ(StatusPane(kPlayPane), "Playing");
    // A generous timeout, because the whole lesson plays through its 7 steps, with a pause between
    // each.
    ASSERT_TRUE(WaitUntil([&] { return !Room().Autoplay().IsPlaying(); }, 60000));
    // Step index 6 is the last of the 7 steps; playing stops there, with the reveal finished and
    // the status pane emptied.
    EXPECT_EQ(lesson.m_nCurrentStep, 6);
    EXPECT_TRUE(m_pCanvas->Painter().m_reveal.IsIdle());
    EXPECT_EQ(StatusPane(kPlayPane), "");

    // From the last step the lesson plays again from its start; a click stops it.
    Keys("Space");
    // Space on the last step rewinds to -1, before the first step, and plays again.
    EXPECT_EQ(lesson.m_nCurrentStep, -1);
    ASSERT_TRUE(WaitUntil([&] { return lesson.m_nCurrentStep == 1; }, 20000));
    // Only the press is needed to stop autoplay; the release follows so that no button is left
    // held.
    QTest::mousePress(CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_FALSE(Room().Autoplay().IsPlaying());
    QTest::mouseRelease(CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));

    // A key stops it, and so does choosing another lesson.
    WaitForReveal();
    Keys("Space");
    ASSERT_TRUE(Room().Autoplay().IsPlaying());
    // A key sent to the list, not only one sent to the frame, stops autoplay.
    QTest::keyClick(ListWidget(), Qt::Key_Home);
    EXPECT_FALSE(Room().Autoplay().IsPlaying());
    WaitForReveal();
    Keys("Space");
    ASSERT_TRUE(Room().Autoplay().IsPlaying());
    // Changing lesson stops autoplay, possibly after pending events, hence the wait rather than an
    // immediate check.
    m_pFrame->RouteCommand(ID_HELP_QUICK_START);
    ASSERT_TRUE(WaitUntil([&] { return !Room().Autoplay().IsPlaying(); }, 1000));
}

TEST_F(Classroom, SlowerAndFasterWalkThePauseLadder)
{
    // The default pause is 2000 ms; one step slower gives 3000 ms and reports it in message pane
    // 0.
    EXPECT_EQ(Room().Autoplay().Pause(), 2000);
    m_pFrame->RouteCommand(ID_VIEW_SLOWER);
    EXPECT_EQ(Room().Autoplay().Pause(), 3000);
    EXPECT_EQ(StatusPane(0), "Pause between steps: 3 s");
    // Twenty steps faster is more than the ladder needs, so the pause must stop at the shortest
    // entry and not run past it.
    for (int i = 0; i < 20; ++i)
        m_pFrame->RouteCommand(ID_VIEW_FASTER);
    EXPECT_EQ(Room().Autoplay().Pause(), CAutoplay::kPauses[0]);
}

TEST_F(Classroom, EveryPaneHasAnAccessibleName)
{
    // The tree is reached through its inner tree widget, because that is the widget a screen
    // reader focuses.
    for (QWidget* w : {static_cast<QWidget*>(m_pTree->GetTreeCtrl().GetTreeWidget()), CanvasWidget(), ListWidget(),
                       m_pFrame->m_wndStatusBar.GetWidget()}) {
        QAccessibleInterface* iface = Accessible(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
    EXPECT_EQ(Accessible(ListWidget())->role(), QAccessible::List);
    // With no lesson shown yet, the canvas's name is only the base label.
    EXPECT_EQ(Accessible(CanvasWidget())->text(QAccessible::Name), "Lesson canvas");
}

TEST_F(Classroom, TheCanvasSpeaksEveryStepOfALesson)
{
    SelectInTree("Simple math");
    CUseCase& lesson = m_pDoc->GetCurrentCase();
    QAccessibleInterface* canvas = Accessible(CanvasWidget());
    QAccessibleInterface* list = Accessible(ListWidget());
    // The canvas must offer a text interface, because its words are read through it as well as
    // through the description.
    ASSERT_TRUE(canvas && canvas->textInterface() && list);
    const QString title = lesson.m_strTitle.ToQString().simplified();
    EXPECT_EQ(canvas->text(QAccessible::Name), "Lesson canvas: " + title);
    ASSERT_EQ(list->childCount(), 7);
    for (int i = 0; i < 7; ++i) {
        QStringList code;
        // Each list item's accessible name is its step's code lines joined with newlines, so a
        // screen reader reads the whole step.
        for (const CString& line : lesson.m_steps[size_t(i)].m_lines)
            code << line.ToQString();
        EXPECT_EQ(list->child(i)->text(QAccessible::Name), code.join('\n')) << i;
        EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem);
    }

    for (int step = 0; step < 7; ++step) {
        // Each click advances one step: from -1 before the first click, then to step 0, and so on
        // through step 6.
        ClickCanvas();
        ASSERT_EQ(lesson.m_nCurrentStep, step);
        const QString text = StepText(lesson, step);
        EXPECT_EQ(canvas->text(QAccessible::Description), text);
        QAccessibleTextInterface* words = canvas->textInterface();
        EXPECT_EQ(words->text(0, words->characterCount()), text);
        // Step numbers are shown from 1, so step index 0 is announced as "Step 1 of 7".
        EXPECT_EQ(canvas->text(QAccessible::Name), QString("Lesson canvas: %1, Step %2 of 7").arg(title).arg(step + 1));
        // The listing: the current step is the one selected item.
        for (int i = 0; i < list->childCount(); ++i)
            EXPECT_EQ(list->child(i)->state().selected, i == step) << step << " " << i;
        // Round-trips child and index, so that navigation by index agrees with the child order.
        EXPECT_EQ(list->indexOfChild(list->child(step)), step);
        WaitForReveal();
    }
    // The words of a step: title, step number, its code, then the picture's texts top to bottom.
    const QStringList lines = StepTextLines(lesson, 6);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], title);
    EXPECT_EQ(lines[1], "Step 7 of 7");
}

TEST_F(Classroom, At200PercentTheCanvasIsDrawnLargeAndSharpAndRevealsAsAFullPaintShows)
{
    SelectInTree("Simple math");
    // Plays steps into the lesson at 100% and keeps a 300x200 corner for comparison.
    PlaySteps(4);
    const QImage small = m_pCanvas->GetPicture().copy(0, 0, 300, 200);
    for (int i = 0; i < 5; ++i)
        Keys("Ctrl+=");
    ASSERT_DOUBLE_EQ(m_pCanvas->GetZoom(), 2.0);
    // Step 4 is revealed frame by frame at 200%: the rectangles repainted are the zoomed ones.
    PlaySteps(1);
    const QImage revealed = m_pCanvas->GetPicture().copy();
    // After the frame-by-frame reveal, the picture must equal a full repaint, so no reveal
    // rectangle was left unscaled.
    EXPECT_EQ(revealed, RepaintedPicture());

    // The picture's top-left 300 x 200 now covers 600 x 400 pixels with the same colours, not doubled pixels:
    // some 2 x 2 blocks of the title's glyph edges hold two colours.
    const QImage large = m_pCanvas->GetPicture().copy(0, 0, 600, 400);
    // `QImage::scaled` defaults to fast, nearest-neighbour scaling, so every 2x2 block in
    // `doubled` is one colour.
    const QImage doubled = small.scaled(600, 400);  // what enlarging the 100% picture would show
    auto dark = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 64;
        return n;
    };
    // Doubling both sides gives four times the area, so about four times as many dark pixels (grey
    // below 64) are expected, within 0.8.
    EXPECT_NEAR(double(dark(large)) / dark(small), 4.0, 0.8);
    int mixedBlocks = 0;
    // Only the top 80 rows, where the title's glyphs are, are scanned in 2x2 blocks. A drawing at
    // 200% has anti-aliased edges that split blocks; a pixel-doubled one would split none.
    for (int y = 0; y + 1 < 80; y += 2)
        for (int x = 0; x + 1 < 600; x += 2) {
            const QRgb c = large.pixel(x, y);
            mixedBlocks += large.pixel(x + 1, y) != c || large.pixel(x, y + 1) != c || large.pixel(x + 1, y + 1) != c;
        }
    EXPECT_GT(mixedBlocks, 100);
    EXPECT_NE(large, doubled);
}

TEST_F(Classroom, TheCanvasShowsAFocusRectangleOnlyWhileItHasTheFocus)
{
    SelectInTree("Simple math");
    // Paints now, so that the picture captured is current before focus changes.
    m_pCanvas->UpdateWindow();
    const QImage picture = m_pCanvas->GetPicture().convertToFormat(QImage::Format_RGB32);
    // `grab` gives what the widget shows on screen, focus rectangle included, while `GetPicture`
    // is the picture without it.
    auto shown = [&] { return CanvasWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    Tree()->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return !CanvasWidget()->hasFocus(); }));
    EXPECT_EQ(shown(), picture);
    CanvasWidget()->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return CanvasWidget()->hasFocus(); }));
    const QImage focused = shown();
    // The rectangle runs along the edge; the picture inside it is untouched, and it is not in the picture.
    int changed = 0;
    // Row 1 lies on the rectangle along the top edge; more than a quarter of its pixels must
    // differ from the picture.
    for (int x = 0; x < focused.width(); ++x)
        changed += focused.pixel(x, 1) != picture.pixel(x, 1);
    EXPECT_GT(changed, focused.width() / 4);
    // A 200x200 block 5 pixels inside the edge is untouched by the rectangle.
    EXPECT_EQ(focused.copy(5, 5, 200, 200), picture.copy(5, 5, 200, 200));
    // The rectangle is drawn only over the shown widget and never into the stored picture.
    EXPECT_EQ(m_pCanvas->GetPicture().convertToFormat(QImage::Format_RGB32), picture);
}

// Past the pane, a zoomed picture scrolls: the bars reach every part of it, the wheel moves it, and at 100%
// or Fit no bar shows.
TEST_F(Classroom, AZoomedCanvasScrollsToEveryPartOfItsPicture)
{
    // A fixed window size, so that at 200% the picture is larger than the pane both ways.
    m_pFrame->GetWidget()->resize(900, 700);
    SelectInTree("Global variable");
    PlaySteps(1);
    // Bars count as shown if either is visible; a null bar counts as not shown.
    auto barsShown = [&] {
        const QScrollBar* across = Room().Scroll().Horizontal();
        const QScrollBar* down = Room().Scroll().Vertical();
        return across && down && (across->isVisible() || down->isVisible());
    };
    auto picture = [&] {
        m_pCanvas->UpdateWindow();
        return m_pCanvas->GetPicture().convertToFormat(QImage::Format_RGB32);
    };
    const QImage atActualSize = picture();
    EXPECT_FALSE(barsShown()) << "the picture at 100% is as it always was";

    for (int i = 0; i < 5; ++i)
        Keys("Ctrl+=");
    ASSERT_DOUBLE_EQ(m_pCanvas->GetZoom(), 2.0);
    QScrollBar* across = Room().Scroll().Horizontal();
    QScrollBar* down = Room().Scroll().Vertical();
    ASSERT_TRUE(across && down);
    ASSERT_TRUE(across->isVisible() && down->isVisible());
    const CSize size = m_pCanvas->PictureSize();
    // The reference is the whole step rendered at 200%, against which each scrolled view is
    // compared.
    const QImage whole = RenderStep(2.0, QSize(2 * size.cx, 2 * size.cy));
    // The visible area excludes the space each bar takes from the other direction.
    const QSize view(CanvasWidget()->width() - down->width(), CanvasWidget()->height() - across->height());
    // A bar's maximum is the picture's extent minus the view's extent, so at the maximum the last
    // pixel column or row is in view.
    EXPECT_EQ(across->maximum(), whole.width() - view.width());
    EXPECT_EQ(down->maximum(), whole.height() - view.height());
    struct Row {
        int x, y;
    } rows[] = {{0, 0}, {across->maximum(), down->maximum()}, {across->maximum() / 3, 17}};
    for (const Row& r : rows) {
        across->setValue(r.x);
        down->setValue(r.y);
        EXPECT_EQ(picture().copy(QRect(QPoint(0, 0), view)), whole.copy(QRect(QPoint(r.x, r.y), view)))
            << r.x << "," << r.y;
    }

    // The wheel scrolls down, Shift+wheel across; Ctrl+wheel still zooms.
    auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent event(at, CanvasWidget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(CanvasWidget(), &event);
    };
    across->setValue(0);
    down->setValue(0);
    // An unmodified wheel scrolls down; Shift turns it into horizontal scrolling.
    wheel(Qt::NoModifier);
    EXPECT_GT(down->value(), 0);
    EXPECT_EQ(across->value(), 0);
    wheel(Qt::ShiftModifier);
    EXPECT_GT(across->value(), 0);

    m_pFrame->RouteCommand(ID_VIEW_ZOOM_FIT);
    EXPECT_FALSE(barsShown());
    Keys("Ctrl+0");
    EXPECT_FALSE(barsShown());
    // Comparing with the first 100% picture shows the scroll offset was reset, not just the bars
    // hidden.
    EXPECT_EQ(picture(), atActualSize) << "no scroll is left over at 100%";
}

// A pane shorter than the picture scrolls at 100% and below too: the bottom of the picture can be reached.
TEST_F(Classroom, APaneSmallerThanThePictureScrollsAtEveryZoom)
{
    SelectInTree("Global variable");
    PlaySteps(1);
    const CSize size = m_pCanvas->PictureSize();
    // 40 pixels wider than the picture but half its height, so at 100% only the vertical bar is
    // needed.
    CanvasWidget()->resize(size.cx + 40, size.cy / 2);
    // Ctrl+- gives 0.9, below 100%, where the picture is still taller than the half-height pane.
    for (const char* keys : {"Ctrl+0", "Ctrl+-"}) {
        Keys(keys);
        const double zoom = m_pCanvas->GetZoom();
        QScrollBar* down = Room().Scroll().Vertical();
        ASSERT_TRUE(down && down->isVisible()) << keys;
        // The zoomed size is rounded up. For example, a height of 466 at 0.9 is 419.4, which
        // becomes 420.
        const QSize whole(int(std::ceil(size.cx * zoom)), int(std::ceil(size.cy * zoom)));
        const QImage picture = RenderStep(zoom, whole);
        const QScrollBar* across = Room().Scroll().Horizontal();
        const QSize view(CanvasWidget()->width() - down->width(),
                         CanvasWidget()->height() - (across->isVisible() ? across->height() : 0));
        EXPECT_EQ(down->maximum(), whole.height() - view.height()) << keys;
        down->setValue(down->maximum());
        m_pCanvas->UpdateWindow();
        const QImage shown = m_pCanvas->GetPicture().convertToFormat(QImage::Format_RGB32);
        // At 0.9 the picture can be narrower than the view, so the compared width is the smaller
        // of the two.
        const QRect part(0, 0, std::min(view.width(), whole.width()), view.height());
        EXPECT_EQ(shown.copy(part), picture.copy(part.translated(0, down->maximum()))) << keys;
    }
    // With 40 pixels to spare in height, 100% needs no vertical bar.
    CanvasWidget()->resize(size.cx + 40, size.cy + 40);
    Keys("Ctrl+0");
    EXPECT_FALSE(Room().Scroll().Vertical()->isVisible()) << "a picture that fits does not scroll";
}

// What the window keeps when it closes (its size and place, the splitters, the lesson and step) brings it
// back as it was; a learner resumes where they stopped.
TEST_F(Classroom, TheWindowItsPanesAndTheLessonComeBackAsTheyWereLeft)
{
    QTemporaryDir dir;
    // Uses an INI file in a temporary folder, so the program's real settings are neither read nor
    // changed.
    QSettings kept(dir.filePath("kept.ini"), QSettings::IniFormat);
    QWidget* main = m_pFrame->GetWidget();
    main->setGeometry(40, 30, 700, 560);
    auto* right = qobject_cast<QSplitter*>(m_pFrame->m_wndRightSplitter.GetWidget());
    ASSERT_NE(right, nullptr);
    const int total = right->sizes().value(0) + right->sizes().value(1);
    // Sets a distinctive split, a quarter and the rest, and then records the sizes the splitter
    // actually applied.
    right->setSizes({total / 4, total - total / 4});
    const QList<int> sizes = right->sizes();
    SelectInTree("Global variable");
    // Three steps played leaves step index 2 current, which is what is expected after resuming.
    PlaySteps(3);
    RememberMainWindow(m_pFrame, kept);

    // Changes the window, the splitter and the lesson, so that each value checked afterwards can
    // only come from the kept file.
    main->setGeometry(0, 0, 900, 700);
    right->setSizes({total - 10, 10});
    SelectInTree("Simple math");
    PlaceMainWindow(m_pFrame, kept);
    ResumeLesson(m_pFrame, kept);
    EXPECT_EQ(main->geometry(), QRect(40, 30, 700, 560));
    EXPECT_EQ(right->sizes(), sizes);
    ASSERT_TRUE(m_pDoc->HasCurrentCase());
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "Global variable");
    EXPECT_EQ(m_pDoc->GetCurrentCase().m_nCurrentStep, 2);
    // The list selection follows the resumed step too.
    EXPECT_EQ(m_pCode->GetListCtrl().GetCurSel(), 2);

    // A lesson the course no longer has changes nothing.
    kept.setValue("Window/Lesson", "No such lesson");
    SelectInTree("Simple math");
    ResumeLesson(m_pFrame, kept);
    EXPECT_EQ(m_pDoc->GetCurrentCaseName(), "Simple math");
}

// The menu's check marks follow the state, whether it was changed by a key, the menu or the program.
TEST_F(Classroom, TheViewMenusCheckMarksFollowWhatIsShown)
{
    SelectInTree("Simple math");
    // Also fails the test if the menu action is missing or not checkable, and reports unchecked
    // then.
    auto checked = [&](UINT id) {
        QAction* action = m_pFrame->GetMenuAction(id);
        EXPECT_TRUE(action && action->isCheckable()) << id;
        return action && action->isChecked();
    };
    // Builds one line from all five check marks, so that a row's failure shows the whole state at
    // once.
    auto states = [&] {
        return QString("tree %1 code %2 fit %3 present %4 play %5")
            .arg(checked(ID_VIEW_TREE))
            .arg(checked(ID_VIEW_CODE))
            .arg(checked(ID_VIEW_ZOOM_FIT))
            .arg(checked(ID_VIEW_PRESENT))
            .arg(checked(ID_VIEW_AUTOPLAY))
            .toStdString();
    };
    EXPECT_EQ(states(), "tree 1 code 1 fit 0 present 0 play 0");
    struct Row {
        std::function<void()> act;
        const char* after;
    } rows[] = {
        {[&] { Keys("Ctrl+T"); }, "tree 0 code 1 fit 0 present 0 play 0"},
        {[&] { m_pFrame->GetMenuAction(ID_VIEW_TREE)->trigger(); }, "tree 1 code 1 fit 0 present 0 play 0"},
        {[&] { Keys("Ctrl+L"); }, "tree 1 code 0 fit 0 present 0 play 0"},
        {[&] { m_pFrame->GetMenuAction(ID_VIEW_CODE)->trigger(); }, "tree 1 code 1 fit 0 present 0 play 0"},
        {[&] { m_pFrame->GetMenuAction(ID_VIEW_ZOOM_FIT)->trigger(); }, "tree 1 code 1 fit 1 present 0 play 0"},
        {[&] { m_pFrame->GetMenuAction(ID_VIEW_ZOOM_FIT)->trigger(); }, "tree 1 code 1 fit 1 present 0 play 0"},
        {[&] { Keys("Ctrl+0"); }, "tree 1 code 1 fit 0 present 0 play 0"},
        {[&] { Keys("Space"); }, "tree 1 code 1 fit 0 present 0 play 1"},
        {[&] { ClickCanvas(); }, "tree 1 code 1 fit 0 present 0 play 0"},
        {[&] { Keys("F11"); }, "tree 0 code 1 fit 1 present 1 play 0"},
        {[&] { Keys("Esc"); }, "tree 1 code 1 fit 0 present 0 play 0"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        rows[i].act();
        EXPECT_EQ(states(), rows[i].after) << "row " << i;
        // Waits after each row so a step started by Space or a click does not spill into the next
        // row.
        WaitForReveal();
    }
    // The code list was hidden and shown again by rows 2 and 3, so it must end visible.
    EXPECT_TRUE(m_pCode->GetWidget()->isVisible());
}

// Where both scroll bars meet, the corner is a plain square, not a piece of the picture.
TEST_F(Classroom, TheCornerBetweenTheScrollBarsIsPlain)
{
    m_pFrame->GetWidget()->resize(900, 700);
    SelectInTree("Global variable");
    PlaySteps(1);
    for (int i = 0; i < 5; ++i)
        Keys("Ctrl+=");
    const QScrollBar* across = Room().Scroll().Horizontal();
    const QScrollBar* down = Room().Scroll().Vertical();
    ASSERT_TRUE(across && down && across->isVisible() && down->isVisible());
    const QImage shown = CanvasWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The corner is the square below the vertical bar and to the right of the horizontal one.
    const QRect corner(down->x(), across->y(), down->width(), across->height());
    // Plain means every pixel has the palette's Window colour.
    const QRgb plain = CanvasWidget()->palette().color(QPalette::Window).rgb();
    int other = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            other += shown.pixel(x, y) != plain;
    EXPECT_EQ(other, 0) << "of " << corner.width() * corner.height() << " corner pixels";
    Keys("Ctrl+0");
    // At 100% no bars are shown, so the corner widget must hide as well.
    EXPECT_FALSE(Room().Scroll().Corner()->isVisible());
}

// Zoomed in, the code list may need a horizontal scroll bar; back at 100% it does not keep it.
TEST_F(Classroom, TheCodeListDropsItsHorizontalScrollBarWhenZoomedBack)
{
    SelectInTree("Simple math");
    auto* list = qobject_cast<QAbstractScrollArea*>(ListWidget());
    ASSERT_NE(list, nullptr);
    // Narrow enough that the zoomed lines overflow, but wide enough that they fit at 100%.
    list->window()->resize(520, 700);
    auto barShown = [&] {
        // Repaints, lets pending events run and repaints again before reading the bar, so a change
        // in its visibility is settled first.
        ListWidget()->repaint();
        QApplication::processEvents();
        ListWidget()->repaint();
        return list->horizontalScrollBar()->isVisible();
    };
    ASSERT_FALSE(barShown()) << "the lines fit at 100%";
    // Eight steps from 1.0 reach 400%, the top of the ladder.
    for (int i = 0; i < 8; ++i)
        Keys("Ctrl+=");
    ASSERT_TRUE(barShown()) << "the lines are wider than the list at " << m_pCode->GetListCtrl().GetZoom();
    Keys("Ctrl+0");
    EXPECT_FALSE(barShown());
}

// The first time, the topic tree is wide enough for every lesson's name: in the window a 1920x1080 screen
// at device pixel ratio 2 gives (960x540), the tree grows from its fifth of the width.
TEST_F(Classroom, TheTreeShowsTheLongestLessonNameWhole)
{
    QWidget* main = m_pFrame->GetWidget();
    // The window size from the comment above, 1920x1080 at ratio 2.
    main->resize(960, 540);
    auto* split = qobject_cast<QSplitter*>(m_pFrame->m_wndSplitter.GetWidget());
    ASSERT_NE(split, nullptr);
    const int total = split->sizes().value(0) + split->sizes().value(1);
    // Starts the tree at a fifth of the splitter's total, which is too narrow for the longest
    // lesson name here.
    split->setSizes({total / 5, total - total / 5});
    QTemporaryDir dir;
    QSettings none(dir.filePath("none.ini"), QSettings::IniFormat);  // nothing kept: the first start
    FitTreeToLessonNames(m_pFrame, none);
    QTreeWidget* tree = Tree();
    // Expands every branch, so that the size hint of column 0 includes the longest lesson name,
    // nested ones too.
    tree->expandAll();
    QApplication::processEvents();
    // The widest name must fit within the viewport, which excludes the frame and any scroll bar.
    EXPECT_LE(static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0), tree->viewport()->width());
    EXPECT_GT(split->sizes().value(0), total / 5);

    // Kept splitters are left as they were.
    split->setSizes({total / 5, total - total / 5});
    // Once a splitter state is stored under "Window/Splitter", fitting must leave the stored split
    // alone.
    none.setValue("Window/Splitter", split->saveState());
    FitTreeToLessonNames(m_pFrame, none);
    EXPECT_EQ(split->sizes().value(0), total / 5);
}
