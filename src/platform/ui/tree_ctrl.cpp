// Tree control operations over QTreeWidget. Each item keeps its picture numbers, so that a new image
// list applies to items already inserted.
#include "platform/ui/tree_ctrl.h"

#include <QPixmap>
#include <QTreeWidget>
#include <functional>

#include "platform/ui/image_list.h"

namespace {
// Picture numbers are kept in column 0 under roles past Qt::UserRole, apart from the text and icon
// roles, so that a later image list can rebuild each icon.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

// The walk is depth first, visiting each item before its children; the recursion is as deep as the
// tree.
void ForEachItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& f)
{
    f(item);
    for (int i = 0; i < item->childCount(); ++i)
        ForEachItem(item->child(i), f);
}
} // namespace

// The icon is rebuilt from the stored numbers against the current list; a number for which the
// list gives a null image leaves that state without a picture, and no list clears the icon.
void CTreeCtrl::ApplyIcon(QTreeWidgetItem* item) const
{
    if (!m_pImageList) {
        item->setIcon(0, QIcon());
        return;
    }
    QIcon icon;
    const QImage normal = m_pImageList->GetImage(item->data(0, kImageRole).toInt());
    const QImage selected = m_pImageList->GetImage(item->data(0, kSelectedImageRole).toInt());
    if (!normal.isNull())
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    if (!selected.isNull())
        icon.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
    item->setIcon(0, icon);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    if (!m_pTree)
        return nullptr;
    // A null parent is treated like TVI_ROOT, meaning the top level.
    QTreeWidgetItem* parent = hParent == TVI_ROOT || !hParent ? m_pTree->invisibleRootItem() : FromHandle(hParent);
    int position = parent->childCount();
    // When hInsertAfter is not a child of this parent, the item is appended at the end.
    if (hInsertAfter != TVI_LAST && hInsertAfter) {
        const int after = parent->indexOfChild(FromHandle(hInsertAfter));
        if (after >= 0)
            position = after + 1;
    }
    // The picture numbers and icon are set before insertion, so the item appears complete.
    auto* item = new QTreeWidgetItem(QStringList(CString(lpszItem).ToQString()));
    item->setData(0, kImageRole, nImage);
    item->setData(0, kSelectedImageRole, nSelectedImage);
    ApplyIcon(item);
    parent->insertChild(position, item);
    return ToHandle(item);
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (!m_pTree)
        return FALSE;
    // Clearing the selection first reports the change while the old item still exists.
    m_pTree->clearSelection();
    // Clearing deletes the items, so every handle handed out earlier stops being valid.
    m_pTree->clear();
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    // Only TVE_EXPAND is supported; any other code, as well as a null or root handle, returns
    // FALSE.
    if (!m_pTree || !hItem || hItem == TVI_ROOT || nCode != TVE_EXPAND)
        return FALSE;
    FromHandle(hItem)->setExpanded(true);
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // TVI_ROOT and TVI_LAST are markers rather than items, so they have no text.
    if (!m_pTree || !hItem || hItem == TVI_ROOT || hItem == TVI_LAST)
        return CString();
    return CString::FromQString(FromHandle(hItem)->text(0));
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    if (!m_pTree)
        return nullptr;
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    // The first selected item is returned, or null when nothing is selected.
    return selected.isEmpty() ? nullptr : ToHandle(selected.first());
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    if (!m_pTree)
        return FALSE;
    if (!hItem) {
        m_pTree->clearSelection();
        return TRUE;
    }
    // setCurrentItem also selects the item, so the selection-changed signal fires as if the user
    // had clicked it.
    m_pTree->setCurrentItem(FromHandle(hItem));
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // Only the normal list is kept; any other type returns null and changes nothing. The list is
    // stored by pointer only.
    if (nImageListType != TVSIL_NORMAL)
        return nullptr;
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    if (m_pTree) {
        // The icon size comes from the list's first image, and an empty list leaves it unchanged.
        if (pImageList && pImageList->GetImageCount() > 0)
            m_pTree->setIconSize(pImageList->GetImage(0).size());
        QTreeWidgetItem* root = m_pTree->invisibleRootItem();
        // The invisible root carries no icon; each top-level item and its descendants are
        // refreshed.
        for (int i = 0; i < root->childCount(); ++i)
            ForEachItem(root->child(i), [this](QTreeWidgetItem* item) { ApplyIcon(item); });
    }
    return previous;
}
