// The canvas's accessible text interface, the factory that hands it out, and the panes' names.
#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTreeWidget>

#include "platform/ui/status_bar.h"
#include "views/code_view.h"
#include "views/data_view.h"
#include "views/kemo_view.h"

namespace {

// The canvas: a read-only text, the current step in words (the widget's accessible description).
class CCanvasAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The widget takes the Canvas role; its text comes from the accessible description, read
    // afresh on every call, so it follows the step shown.
    explicit CCanvasAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Canvas) {}

    // Only the text interface is added; every other interface is answered by QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Only the Value text is the step description; the name and the other texts come from the
    // widget as usual.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? Text() : QAccessibleWidget::text(t);
    }

    // Offsets are characters of the description, e.g. for "Step 2", (0, 4) gives "Step".
    QString text(int startOffset, int endOffset) const override
    {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Text().size()); }
    // The text has no selection and no cursor, and its characters have no geometry: offsetAtPoint
    // answers -1 for every point.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run spanning the whole text, with no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString Text() const { return widget()->accessibleDescription(); }
};

// Only widgets whose CWnd is a CDataView get the canvas interface; for every other object the
// factory returns nullptr, and Qt falls back to its own interfaces.
QAccessibleInterface* ProgramInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    CWnd* wnd = CWnd::FromHandle(widget);
    // A widget without a CWnd gives a null wnd here, which the dynamic_cast also turns into
    // nullptr.
    if (dynamic_cast<CDataView*>(wnd))
        return new CCanvasAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // The static flag keeps a second call from installing the factory a second time.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ProgramInterface);
    installed = true;
}

void NameThePanes(CKemoView* tree, CDataView* canvas, CCodeView* code, CStatusBar* statusBar)
{
    // A pane that is null, or not yet made, is skipped. The tree gets the same name on the view
    // and on the tree widget inside it.
    if (tree && tree->GetWidget()) {
        tree->GetWidget()->setAccessibleName(QCoreApplication::translate("Window", "Topics"));
        tree->GetTreeCtrl().GetTreeWidget()->setAccessibleName(QCoreApplication::translate("Window", "Topics"));
    }
    if (code && code->GetWidget()) {
        code->GetWidget()->setAccessibleName(QCoreApplication::translate("Window", "Code"));
        // The code pane is named on the view, and the list inside it separately as the listing.
        code->GetListCtrl().GetWidget()->setAccessibleName(QCoreApplication::translate("Window", "Code listing"));
    }
    if (statusBar && statusBar->GetWidget())
        statusBar->GetWidget()->setAccessibleName(QCoreApplication::translate("Window", "Status"));
    (void)canvas;  // the canvas names itself with the current step
}
