// The code listing's accessible list and items.
#include "views/list_accessible.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include "views/text_list_ctrl.h"

namespace {

// Null when the widget is not a CTextListCtrl.
CTextListCtrl* ListOf(QWidget* widget) { return dynamic_cast<CTextListCtrl*>(CWnd::FromHandle(widget)); }

QWidget* Viewport(QWidget* list)
{
    // In a scroll area, items are laid out in the viewport's coordinates; any other widget lays
    // them out in its own.
    auto* area = qobject_cast<QAbstractScrollArea*>(list);
    return area ? area->viewport() : list;
}

QRect ItemRect(const CTextListCtrl* list, int index)
{
    CRect r;
    // An index the list rejects gives an empty rectangle.
    if (list->GetItemRect(index, &r) == LB_ERR)
        return QRect();
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The item holds only its list and its index and has no QObject of its own, so its text, rectangle
// and state are read from the list at each call.
class CListItemAccessible : public QAccessibleInterface {
public:
    CListItemAccessible(QWidget* list, int index) : m_pList(list), m_nIndex(index) {}

    bool isValid() const override
    {
        CTextListCtrl* list = ListOf(m_pList);
        // An index at or past the count, as after the list shrank, makes the item invalid.
        return list && m_nIndex < list->GetCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pList ? m_pList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pList); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        CTextListCtrl* list = ListOf(m_pList);
        return t == QAccessible::Name && isValid() ? list->GetItemText(m_nIndex) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        CTextListCtrl* list = ListOf(m_pList);
        if (!isValid())
            return QRect();
        const QRect local = ItemRect(list, m_nIndex);
        // The accessibility layer takes rectangles in screen coordinates, so the viewport-local
        // corner is mapped to the screen.
        return QRect(Viewport(m_pList)->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        CTextListCtrl* list = ListOf(m_pList);
        if (list && isValid()) {
            state.selected = list->GetCurSel() == m_nIndex;
            // An item counts as focused only when it is selected and the list has the keyboard
            // focus.
            state.focused = state.selected && m_pList->hasFocus();
            // An item scrolled out of the viewport is reported invisible.
            state.invisible = !Viewport(m_pList)->rect().intersects(ItemRect(list, m_nIndex));
        }
        return state;
    }

private:
    QPointer<QWidget> m_pList;
    int m_nIndex;
};

} // namespace

CListAccessible::CListAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}

// Each interface registered by child() is deleted here through its id.
CListAccessible::~CListAccessible()
{
    for (const auto& [index, id] : m_items)
        QAccessible::deleteAccessibleInterface(id);
}

CTextListCtrl* CListAccessible::List() const { return ListOf(widget()); }

int CListAccessible::childCount() const
{
    CTextListCtrl* list = List();
    return list ? list->GetCount() : 0;
}

// Items are made on first request and kept per index, so child(3) asked twice gives the same
// registered interface.
QAccessibleInterface* CListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    auto it = m_items.find(index);
    if (it == m_items.end()) {
        QAccessibleInterface* item = new CListItemAccessible(widget(), index);
        it = m_items.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

int CListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A kept item whose index no longer fits the list, as after the list shrank, gives -1.
    for (const auto& [index, id] : m_items) {
        if (QAccessible::accessibleInterface(id) == child)
            return index < childCount() ? index : -1;
    }
    return -1;
}

QAccessibleInterface* CListAccessible::childAt(int x, int y) const
{
    // Points are matched against screen rectangles, and walking every index makes an item
    // interface for each one.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* item = child(i);
        if (item && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

namespace {
// Only a CTextListCtrl widget gets a CListAccessible; for any other object the factory gives null.
QAccessibleInterface* ListInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return ListOf(widget) ? new CListAccessible(widget) : nullptr;
}
} // namespace

void InstallListAccessibility()
{
    // The flag stops the factory from being installed a second time.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ListInterface);
    installed = true;
}

void AnnounceCurrentItem(QWidget* list, int index)
{
    // Only a list whose interface is a CListAccessible announces anything; -1 or an index out of
    // range announces nothing.
    auto* iface = list ? dynamic_cast<CListAccessible*>(QAccessible::queryAccessibleInterface(list)) : nullptr;
    QAccessibleInterface* item = iface && index >= 0 ? iface->child(index) : nullptr;
    if (!item)
        return;
    QAccessibleEvent selection(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    // The Focus event is sent only while the list has the keyboard focus; the Selection event is
    // always sent.
    if (list->hasFocus()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
