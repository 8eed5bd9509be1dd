// Presenting on a 1920x1080 screen: the lesson's picture fitted to the screen and centred, the code a band
// where the picture leaves room or hidden, and Esc bringing back the window as it was, with its zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <cmath>

#include "app/app_resources.h"
#include "app/classroom.h"
#include "app_fixture.h"
#include "platform/ui/status_bar.h"

namespace {

class Presenting : public KemoApp {
protected:
    void SetUp() override
    {
        KemoApp::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080))
            << "run on the 1920x1080 screen of the test's configuration";
        QWidget* frame = m_pFrame->GetWidget();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    void Keys(const char* keys) { QTest::keySequence(m_pFrame->GetWidget(), QKeySequence(QString::fromLatin1(keys))); }
    CClassroom& Room() const { return *m_pFrame->GetClassroom(); }
    QSplitter* CodeSplit() const { return qobject_cast<QSplitter*>(m_pFrame->m_wndRightSplitter.GetWidget()); }
    // Where the canvas shows the picture, in the canvas's pixels, when it is centred in the pane.
    QRect CentredPicture() const
    {
        const CSize picture = m_pCanvas->PictureSize();
        const double zoom = m_pCanvas->GetZoom();
        const QSize size(int(std::ceil(picture.cx * zoom)), int(std::ceil(picture.cy * zoom)));
        const QSize pane = CanvasWidget()->size();
        return QRect(QPoint((pane.width() - size.width()) / 2, (pane.height() - size.height()) / 2), size);
    }
    // The picture the canvas shows in that place is the step's picture at the zoom.
    void ExpectPictureAt(const QRect& place)
    {
        m_pCanvas->Invalidate();
        m_pCanvas->UpdateWindow();
        const QImage shown = m_pCanvas->GetPicture().convertToFormat(QImage::Format_RGB32).copy(place);
        EXPECT_TRUE(shown == RenderStep(m_pCanvas->GetZoom(), place.size()))
            << "the picture is not drawn at " << place.x() << "," << place.y();
    }
};

} // namespace

TEST_F(Presenting, ThePictureFillsTheScreensHeightCentredAndEscBringsTheWindowBack)
{
    auto* main = static_cast<QMainWindow*>(m_pFrame->GetWidget());
    main->showNormal();
    main->setGeometry(100, 100, 1400, 900);
    SelectInTree("Simple math");
    PlaySteps(2);
    Keys("Ctrl+=");
    const double zoomBefore = m_pCanvas->GetZoom();
    const QList<int> splitBefore = CodeSplit()->sizes();
    const Qt::Orientation orientationBefore = CodeSplit()->orientation();
    const QRect geometryBefore = main->geometry();

    Keys("F11");
    ASSERT_TRUE(Room().IsPresenting());
    const QRect screen = main->screen()->geometry();
    ASSERT_TRUE(WaitUntil([&] { return main->geometry() == screen; }));
    ASSERT_TRUE(WaitUntil([&] { return Room().IsFit(); }));
    const QRect picture = CentredPicture();
    // The picture takes most of the screen's height, centred in its pane; the code stands beside it.
    EXPECT_GE(picture.height(), screen.height() * 8 / 10) << picture.height() << " of " << screen.height();
    EXPECT_LE(picture.height(), CanvasWidget()->height());
    EXPECT_LE(picture.width(), CanvasWidget()->width());
    ExpectPictureAt(picture);
    // The code is a band where the picture leaves room: it covers none of the picture.
    QWidget* code = m_pCode->GetWidget();
    ASSERT_FALSE(code->isHidden());
    const QRect pictureOnScreen(CanvasWidget()->mapToGlobal(picture.topLeft()), picture.size());
    const QRect codeOnScreen(code->mapToGlobal(QPoint(0, 0)), code->size());
    EXPECT_FALSE(pictureOnScreen.intersects(codeOnScreen));
    EXPECT_GE(std::min(code->width(), code->height()), screen.height() / 6 - 10);
    EXPECT_TRUE(m_pFrame->m_wndStatusBar.GetWidget()->isHidden());

    // Ctrl+L hides the code: the canvas takes the whole screen, the picture still fitted and centred.
    Keys("Ctrl+L");
    EXPECT_TRUE(code->isHidden());
    ASSERT_TRUE(WaitUntil([&] { return CanvasWidget()->size() == screen.size(); }));
    const QRect whole = CentredPicture();
    EXPECT_GE(whole.height(), picture.height());
    EXPECT_TRUE(whole.width() == screen.width() || whole.height() == screen.height());
    ExpectPictureAt(whole);
    Keys("Ctrl+L");
    EXPECT_FALSE(code->isHidden());

    // Esc ends playing and presenting at once; the window, its panes and its zoom are as they were.
    Keys("Space");
    ASSERT_TRUE(Room().Autoplay().IsPlaying());
    Keys("Esc");
    EXPECT_FALSE(Room().Autoplay().IsPlaying());
    EXPECT_FALSE(Room().IsPresenting());
    ASSERT_TRUE(WaitUntil([&] { return main->geometry() == geometryBefore; }));
    EXPECT_FALSE(Room().IsFit());
    EXPECT_DOUBLE_EQ(m_pCanvas->GetZoom(), zoomBefore);
    EXPECT_EQ(CodeSplit()->orientation(), orientationBefore);
    EXPECT_EQ(CodeSplit()->sizes(), splitBefore);
    EXPECT_FALSE(m_pTree->GetWidget()->isHidden());
    EXPECT_FALSE(main->menuBar()->isHidden());
    EXPECT_FALSE(m_pFrame->m_wndStatusBar.GetWidget()->isHidden());
    WaitForReveal();
    // Back in the window the picture lies at the pane's top left again.
    const CSize size = m_pCanvas->PictureSize();
    ExpectPictureAt(QRect(0, 0, std::min(CanvasWidget()->width(), int(std::ceil(size.cx * zoomBefore))),
                          std::min(CanvasWidget()->height(), int(std::ceil(size.cy * zoomBefore)))));
    QSettings settings("Local AppWizard-Generated Applications", "Pexa Intro to C++ Programming");
    EXPECT_DOUBLE_EQ(settings.value("View/Zoom").toDouble(), zoomBefore) << "presenting's fit is not kept";
    EXPECT_FALSE(settings.value("View/ZoomFit").toBool());
}

// A wide picture gets the code below it, a taller one beside it; either way the picture is as large as the
// screen allows and the code covers none of it, also when the lesson changes while presenting.
TEST_F(Presenting, TheCodeGoesWhereThePictureLeavesRoom)
{
    Keys("F11");
    const QRect screen = m_pFrame->GetWidget()->screen()->geometry();
    ASSERT_TRUE(WaitUntil([&] { return m_pFrame->GetWidget()->geometry() == screen; }));
    const struct {
        const char* lesson;
        Qt::Orientation split;
    } rows[] = {{"Simple math", Qt::Vertical}, {"Global variable", Qt::Horizontal}, {"Simple math", Qt::Vertical}};
    for (const auto& r : rows) {
        SelectInTree(r.lesson);
        QApplication::processEvents();
        EXPECT_EQ(CodeSplit()->orientation(), r.split) << r.lesson;
        const CSize size = m_pCanvas->PictureSize();
        const bool wide = double(size.cx) / size.cy > double(screen.width()) / screen.height();
        EXPECT_EQ(r.split == Qt::Vertical, wide) << r.lesson;
        const QRect picture = CentredPicture();
        // As large as the screen allows: most of its height, or its whole width for a picture wider than that.
        EXPECT_TRUE(picture.height() >= screen.height() * 8 / 10 || picture.width() >= screen.width() - 1)
            << r.lesson << ": " << picture.width() << "x" << picture.height();
        const QRect pictureOnScreen(CanvasWidget()->mapToGlobal(picture.topLeft()), picture.size());
        const QRect codeOnScreen(m_pCode->GetWidget()->mapToGlobal(QPoint(0, 0)), m_pCode->GetWidget()->size());
        EXPECT_FALSE(pictureOnScreen.intersects(codeOnScreen)) << r.lesson;
    }
    Keys("Esc");
    EXPECT_FALSE(Room().IsPresenting());
}
