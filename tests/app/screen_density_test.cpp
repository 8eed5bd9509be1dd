// The canvas and the code listing on screens of other device pixel ratios: the main window is moved across
// three offscreen screens (ratios 1, 2 and 1.5) and what it shows is compared with direct renders.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "app_fixture.h"

namespace {

class ScreenDensity : public KemoApp {
protected:
    void SetUp() override
    {
        KemoApp::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 3) << "run with the three screens of the test's configuration";
        QWidget* frame = m_pFrame->GetWidget();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    QScreen* Screen(const char* name) const
    {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name))
                return screen;
        return nullptr;
    }
    // Moves the main window onto the screen and waits until the canvas has been painted anew at its ratio.
    void MoveTo(const char* name)
    {
        QScreen* screen = Screen(name);
        ASSERT_NE(screen, nullptr) << name;
        m_pFrame->GetWidget()->move(screen->geometry().topLeft() + QPoint(10, 10));
        const double ratio = screen->devicePixelRatio();
        ASSERT_TRUE(WaitUntil([&] { return CanvasWidget()->devicePixelRatio() == ratio; })) << name;
        ASSERT_TRUE(WaitUntil([&] { return m_pCanvas->GetPicture().devicePixelRatio() == ratio; })) << name;
    }
    // The next step, revealed; then the focus goes back to the tree, so that no focus rectangle lies
    // over the canvas or the listing.
    void Step()
    {
        QTest::mouseClick(CanvasWidget(), Qt::LeftButton, Qt::NoModifier, CanvasWidget()->rect().center());
        WaitForReveal();
        Tree()->setFocus();
        ASSERT_TRUE(WaitUntil([&] { return Tree()->hasFocus(); }));
    }
    QAbstractScrollArea* List() const { return qobject_cast<QAbstractScrollArea*>(m_pCode->GetListCtrl().GetWidget()); }
};

// An image's pixels alone: ratio 1, one format, so that pictures and screen grabs compare pixel by pixel.
QImage Pixels(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

QImage Grab(QWidget* widget) { return Pixels(widget->grab().toImage()); }

// Aligned 2 x 2 blocks of the area that hold more than one colour: none where a picture was pixel-doubled.
int MixedBlocks(const QImage& image, const QRect& area)
{
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
        }
    return mixed;
}

QSize DeviceSize(QSize size, double ratio)
{
    return QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
}

} // namespace

TEST_F(ScreenDensity, CanvasAndListingAreDrawnAtEachScreensRatioAndRevealWithoutSeams)
{
    SelectInTree("Simple math");
    Step();
    Step();
    CTextListCtrl& list = m_pCode->GetListCtrl();
    struct Row {
        const char* screen;
        double ratio;
        double zoom;  // 100%, or 200% five steps up the ladder
    } rows[] = {{"two", 2.0, 1.0}, {"onehalf", 1.5, 1.0}, {"onehalf", 1.5, 2.0}, {"one", 1.0, 1.0}, {"two", 2.0, 1.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(QString("%1 at %2").arg(r.screen).arg(r.zoom).toStdString());
        MoveTo(r.screen);
        for (int i = 0; i < (r.zoom == 1.0 ? 1 : 5); ++i)
            QTest::keySequence(m_pFrame->GetWidget(), QKeySequence(r.zoom == 1.0 ? "Ctrl+0" : "Ctrl+="));
        ASSERT_DOUBLE_EQ(m_pCanvas->GetZoom(), r.zoom);
        // The next step is revealed frame by frame on this screen, each frame repainting only the
        // rectangles of its objects, rounded out to whole device pixels.
        Step();
        const QImage picture = Pixels(m_pCanvas->GetPicture());
        ASSERT_EQ(picture.size(), DeviceSize(CanvasWidget()->size(), r.ratio));
        // The revealed picture is the step painted whole at ratio x zoom, as a zoomed canvas paints it,
        // and that is what reaches the screen.
        EXPECT_EQ(picture, RenderStep(r.ratio * r.zoom, picture.size()));
        EXPECT_EQ(Grab(CanvasWidget()), picture);

        // The listing: its picture is at the ratio too, and partial paints leave what a whole paint shows.
        QWidget* viewport = List()->viewport();
        const QImage listPicture = Pixels(list.GetPicture());
        ASSERT_EQ(listPicture.size(), DeviceSize(viewport->size(), r.ratio));
        EXPECT_EQ(Grab(viewport), listPicture);
        viewport->repaint();
        EXPECT_EQ(Pixels(list.GetPicture()), listPicture);

        if (r.ratio == 2.0) {
            // Glyph edges are drawn at the device's resolution, not doubled: the title's and the code's
            // 2 x 2 blocks often hold two colours.
            EXPECT_GT(MixedBlocks(Grab(CanvasWidget()), QRect(0, 0, 600, 80)), 100);
            EXPECT_GT(MixedBlocks(Grab(viewport), QRect(0, 0, std::min(400, listPicture.width()), 80)), 50);
        }
    }
}
