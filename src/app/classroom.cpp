// The classroom commands: zoom, presenting, the tree and code panes, autoplay and Quick Start.
#include "app/classroom.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>

#include "app/app_resources.h"
#include "app/main_frame.h"
#include "app/window_place.h"
#include "platform/ui/win_app.h"
#include "views/code_view.h"
#include "views/data_view.h"
#include "views/kemo_view.h"

namespace {
// Matched exactly against every level of the topic tree.
constexpr char kQuickStart[] = "Quick Start";
// While presenting, the code zoom is capped here, so a picture fitted at 3.0 shows its code at
// 2.0.
constexpr double kPresentedCodeZoom = 2.0;

std::unique_ptr<QSettings> AppSettings()
{
    CWinApp* app = AfxGetApp();
    // Without an application object the settings fall back to QSettings' defaults.
    return app ? std::make_unique<QSettings>(app->GetRegistryKey().ToQString(), app->GetAppName().ToQString())
               : std::make_unique<QSettings>();
}
} // namespace

CClassroom::CClassroom(CMainFrame* frame, CKemoView* tree, CDataView* canvas, CCodeView* code)
    : m_pFrame(frame), m_pTree(tree), m_pCanvas(canvas), m_pCode(code),
      m_autoplay(canvas, [this](bool playing) {
          // The play pane shows Playing while autoplay runs and is cleared whenever it stops.
          ShowStatus(ID_INDICATOR_PLAY, playing ? QCoreApplication::translate("Window", "Playing") : QString());
          UpdateChecks();
      })
{
    // These are made checkable so that UpdateChecks can show their marks; a missing action is
    // skipped.
    for (const UINT id : {ID_VIEW_TREE, ID_VIEW_CODE, ID_VIEW_ZOOM_FIT, ID_VIEW_PRESENT, ID_VIEW_AUTOPLAY}) {
        if (QAction* action = m_pFrame->GetMenuAction(id))
            action->setCheckable(true);
    }
    const std::unique_ptr<QSettings> settings = AppSettings();
    // SetPause clamps a stored value to the ladder, so 100 becomes 500.
    m_autoplay.SetPause(settings->value(QStringLiteral("View/AutoplayPause"), CAutoplay::kDefaultPause).toInt());
    // Settings that were never saved give zoom 1.0 without fit.
    const bool fit = settings->value(QStringLiteral("View/ZoomFit"), false).toBool();
    // What was just read need not be written back: the settings are saved when the user changes them.
    SetZoom(settings->value(QStringLiteral("View/Zoom"), 1.0).toDouble(), fit, false);
    // The canvas is watched for Ctrl+wheel and, while fitting, for resizing.
    m_pCanvas->GetWidget()->installEventFilter(this);
    // Ctrl+wheel over the code list zooms as well (its wheel events reach the list's viewport).
    if (auto* list = qobject_cast<QAbstractScrollArea*>(m_pCode->GetListCtrl().GetWidget()))
        list->viewport()->installEventFilter(this);
    PlaceMainWindow(m_pFrame, *settings);
    if (QWidget* main = m_pFrame->GetWidget())
        main->installEventFilter(this);
    // The scroll object is made only now, so the SetZoom above skipped its Update; the call below
    // catches up.
    m_pScroll = std::make_unique<CCanvasScroll>(m_pCanvas);
    // Fit is this lesson's picture in this pane: another lesson (or the introduction) is fitted anew.
    m_pCanvas->SetPictureListener([this] {
        if (m_bPresenting && !m_pCode->GetWidget()->isHidden())
            PlaceCodeBand();
        // While fitting, SetZoom refits and updates the bars; otherwise only the bars follow the
        // new picture.
        if (m_bFit)
            SetZoom(m_zoom.Factor(), true, false);
        else
            m_pScroll->Update();
    });
    m_pScroll->Update();
    UpdateChecks();
}

void CClassroom::Resume()
{
    const std::unique_ptr<QSettings> settings = AppSettings();
    FitTreeToLessonNames(m_pFrame, *settings);
    ResumeLesson(m_pFrame, *settings);
}

CClassroom::~CClassroom()
{
    if (QWidget* main = m_pFrame->GetWidget())
        main->removeEventFilter(this);
    if (m_pCanvas && m_pCanvas->GetWidget())
        m_pCanvas->GetWidget()->removeEventFilter(this);
}

BOOL CClassroom::OnCommand(UINT nID)
{
    switch (nID) {
    case ID_VIEW_ZOOM_IN:
    case ID_VIEW_ZOOM_OUT: {
        CZoom next = m_zoom;
        // Zooming works on a copy, so a step past the ladder's end changes nothing and fit stays
        // as it was; any step that is taken ends fitting.
        if (nID == ID_VIEW_ZOOM_IN ? next.ZoomIn() : next.ZoomOut())
            SetZoom(next.Factor(), false);
        return TRUE;
    }
    case ID_VIEW_ACTUAL_SIZE:
        SetZoom(1.0, false);
        return TRUE;
    case ID_VIEW_ZOOM_FIT:
        // Fit only turns on: choosing it again refits, and UpdateChecks keeps its mark on.
        SetZoom(m_zoom.Factor(), true);
        return TRUE;
    case ID_VIEW_TREE:
        ToggleTree();
        return TRUE;
    case ID_VIEW_CODE:
        ToggleCode();
        return TRUE;
    case ID_VIEW_PRESENT:
        SetPresenting(!m_bPresenting);
        return TRUE;
    case ID_VIEW_PRESENT_END:
        // Esc stops whatever runs by itself: the autoplay, and presenting.
        if (m_autoplay.IsPlaying())
            m_autoplay.Stop();
        // Ending a presentation that is not running returns at once inside SetPresenting.
        SetPresenting(false);
        return TRUE;
    case ID_VIEW_AUTOPLAY:
        m_autoplay.Toggle();
        return TRUE;
    case ID_VIEW_SLOWER:
    case ID_VIEW_FASTER:
        nID == ID_VIEW_SLOWER ? m_autoplay.Slower() : m_autoplay.Faster();
        // The pause is shown in seconds, so 1500 ms shows as 1.5 s; the new pause is saved at
        // once.
        ShowMessage(
            QCoreApplication::translate("Window", "Pause between steps: %1 s").arg(m_autoplay.Pause() / 1000.0));
        SaveSettings();
        return TRUE;
    case ID_HELP_QUICK_START:
        OpenQuickStart();
        return TRUE;
    default:
        return FALSE;
    }
}

void CClassroom::SetZoom(double factor, bool fit, bool save)
{
    // With fit on, the factor given only seeds the zoom; ApplyFit replaces it with one for the
    // canvas's current size.
    m_bFit = fit;
    m_zoom.SetFactor(factor);
    if (fit)
        ApplyFit();
    // The bars are fitted after the canvas has the new zoom, as Update reads the zoom from the
    // canvas.
    m_pCanvas->SetZoom(m_zoom.Factor());
    if (m_pScroll)
        m_pScroll->Update();
    // A band of code beside or below the presented picture shows more of the code at a smaller size.
    m_pCode->SetZoom(m_bPresenting ? std::min(m_zoom.Factor(), kPresentedCodeZoom) : m_zoom.Factor());
    ShowStatus(ID_INDICATOR_ZOOM, m_zoom.Text());
    UpdateChecks();
    if (save)
        SaveSettings();
}

void CClassroom::ApplyFit()
{
    const QWidget* canvas = m_pCanvas->GetWidget();
    m_zoom.SetFactor(CZoom::FitFactor(CSize(canvas->width(), canvas->height()), m_pCanvas->PictureSize()));
}

void CClassroom::SetPresenting(bool on)
{
    auto* main = static_cast<QMainWindow*>(m_pFrame->GetWidget());
    auto* split = qobject_cast<QSplitter*>(m_pFrame->m_wndRightSplitter.GetWidget());
    QWidget* statusBar = m_pFrame->m_wndStatusBar.GetWidget();
    // Nothing happens when already in the state asked for, or when the window, splitter or status
    // bar is missing.
    if (on == m_bPresenting || !main || !split || !statusBar)
        return;
    m_bPresenting = on;
    QWidget* tree = m_pTree->GetWidget();
    if (on) {
        // What presenting hides or changes is recorded so that ending it puts back exactly that.
        m_bTreeWasVisible = !tree->isHidden();
        m_bMenuWasVisible = !main->menuBar()->isHidden();
        m_bStatusBarWasVisible = !statusBar->isHidden();
        m_stateBeforePresenting = main->windowState();
        m_zoomBeforePresenting = m_zoom.Factor();
        m_bFitBeforePresenting = m_bFit;
        m_codeSplitBeforePresenting = split->saveState();
        // Keyboard focus leaves the tree before it hides, so the arrow keys keep stepping through
        // the lesson.
        if (tree->hasFocus())
            m_pCanvas->SetFocus();
        tree->hide();
        main->menuBar()->hide();
        statusBar->hide();
        // The band is placed from the screen's size, so it does not wait for the window to go full
        // screen.
        PlaceCodeBand();
        m_pScroll->SetCentred(true);
        main->showFullScreen();
        // The picture is fitted after going full screen, without saving, because presenting's fit
        // is not the user's zoom; later resizes of the canvas refit it through eventFilter.
        SetZoom(m_zoom.Factor(), true, false);
    } else {
        // The zoom goes back first, so that the window's resizing does not fit the picture again.
        m_pScroll->SetCentred(false);
        SetZoom(m_zoomBeforePresenting, m_bFitBeforePresenting, false);
        split->setOrientation(Qt::Vertical);
        split->restoreState(m_codeSplitBeforePresenting);
        tree->setVisible(m_bTreeWasVisible);
        main->menuBar()->setVisible(m_bMenuWasVisible);
        statusBar->setVisible(m_bStatusBarWasVisible);
        main->setWindowState(m_stateBeforePresenting);
        main->show();
        // A fit kept from before presenting is refitted to the window as it now is.
        if (m_bFit)
            SetZoom(m_zoom.Factor(), true, false);
    }
    UpdateChecks();
}

void CClassroom::PlaceCodeBand()
{
    auto* split = qobject_cast<QSplitter*>(m_pFrame->m_wndRightSplitter.GetWidget());
    const QScreen* screen = m_pFrame->GetWidget()->screen();
    const CSize picture = m_pCanvas->PictureSize();
    if (!split || !screen || picture.cx <= 0 || picture.cy <= 0)
        return;
    // The picture fitted to the whole screen leaves room beside it (a picture narrower than the screen) or
    // below it (a wider one): the code takes that room, and at least a fifth of the width or a sixth of the
    // height.
    const QSize area = screen->geometry().size();
    // These are the scale factors that fit the picture to the screen's width and to its height;
    // the smaller one fits it to the whole screen.
    const double across = double(area.width()) / picture.cx;
    const double down = double(area.height()) / picture.cy;
    // For example, with a 1920x1080 screen and an 800x600 picture, across is 2.4 and down is 1.8,
    // so the height limits it; the picture takes 1440 pixels and the band max(384, 480) = 480
    // beside it.
    if (down <= across) {
        const int band = std::max(area.width() / 5, area.width() - int(picture.cx * down));
        split->setOrientation(Qt::Horizontal);
        split->setSizes({area.width() - band, band});
    } else {
        // For example, with a 1600x400 picture on the same screen, across is 1.2 and down is 2.7;
        // the picture takes 480 pixels of height and the band max(180, 600) = 600 below it.
        const int band = std::max(area.height() / 6, area.height() - int(picture.cy * across));
        split->setOrientation(Qt::Vertical);
        split->setSizes({area.height() - band, band});
    }
}

void CClassroom::ToggleTree()
{
    QWidget* tree = m_pTree->GetWidget();
    const bool show = tree->isHidden();
    // Focus leaves a tree that is about to hide, so keys still reach the canvas.
    if (!show && tree->hasFocus())
        m_pCanvas->SetFocus();
    tree->setVisible(show);
    UpdateChecks();
}

void CClassroom::ToggleCode()
{
    QWidget* code = m_pCode->GetWidget();
    const bool show = code->isHidden();
    // The focus may sit in the code's list, a child of the code widget, hence the ancestor test.
    if (!show && code->isAncestorOf(QApplication::focusWidget()))
        m_pCanvas->SetFocus();
    code->setVisible(show);
    // Shown again while presenting, the code gets its band anew.
    if (show && m_bPresenting)
        PlaceCodeBand();
    UpdateChecks();
}

void CClassroom::UpdateChecks()
{
    const struct {
        UINT id;
        bool on;
    } checks[] = {{ID_VIEW_TREE, !m_pTree->GetWidget()->isHidden()},
                  {ID_VIEW_CODE, !m_pCode->GetWidget()->isHidden()},
                  {ID_VIEW_ZOOM_FIT, m_bFit},
                  {ID_VIEW_PRESENT, m_bPresenting},
                  {ID_VIEW_AUTOPLAY, m_autoplay.IsPlaying()}};
    for (const auto& check : checks) {
        if (QAction* action = m_pFrame->GetMenuAction(check.id))
            action->setChecked(check.on);
    }
}

void CClassroom::OpenQuickStart()
{
    QTreeWidget* tree = m_pTree->GetTreeCtrl().GetTreeWidget();
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QString::fromLatin1(kQuickStart), Qt::MatchExactly | Qt::MatchRecursive);
    // With no Quick Start lesson in the tree, the command does nothing.
    if (found.isEmpty())
        return;
    // Setting the current item to itself reports no change, so the current item is cleared first.
    if (tree->currentItem() == found.first()) {
        // Chosen again: the lesson starts over, as the tree's own selection would do it.
        tree->setCurrentItem(nullptr);
    }
    tree->setCurrentItem(found.first());
    // Focus on the canvas lets the arrow keys step through the lesson at once.
    m_pCanvas->SetFocus();
}

void CClassroom::ShowStatus(UINT indicator, const QString& text) { m_pFrame->SetIndicatorText(indicator, text); }

// Passing messages go to the ID_SEPARATOR pane, apart from the zoom and play panes.
void CClassroom::ShowMessage(const QString& text) { m_pFrame->SetIndicatorText(ID_SEPARATOR, text); }

void CClassroom::SaveSettings() const
{
    // Presenting fits the picture to the screen for a while; the zoom kept is the one it goes back to.
    const std::unique_ptr<QSettings> settings = AppSettings();
    settings->setValue(QStringLiteral("View/Zoom"), m_bPresenting ? m_zoomBeforePresenting : m_zoom.Factor());
    settings->setValue(QStringLiteral("View/ZoomFit"), m_bPresenting ? m_bFitBeforePresenting : m_bFit);
    settings->setValue(QStringLiteral("View/AutoplayPause"), m_autoplay.Pause());
}

bool CClassroom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFrame->GetWidget()) {
        // The window's place, panes, lesson and step are kept for the next start.
        if (event->type() == QEvent::Close)
            RememberMainWindow(m_pFrame, *AppSettings());
        // Close events are never consumed, so the window still closes.
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            // A Ctrl+wheel with no vertical part does not zoom but is still consumed, so neither
            // the canvas's bars nor the code list scroll.
            if (delta != 0)
                OnCommand(delta > 0 ? ID_VIEW_ZOOM_IN : ID_VIEW_ZOOM_OUT);
            return true;
        }
    } else if (event->type() == QEvent::Resize && m_bFit && watched == m_pCanvas->GetWidget()) {
        // Only a change of the fit factor is applied and saved, so a resize that keeps the factor
        // leaves the settings alone.
        const double before = m_zoom.Factor();
        ApplyFit();
        if (m_zoom.Factor() != before)
            SetZoom(m_zoom.Factor(), true);
    }
    return QObject::eventFilter(watched, event);
}
