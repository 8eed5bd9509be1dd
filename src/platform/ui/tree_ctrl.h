// The operations on a tree control: items with a text and a normal and a selected picture from the
// control's image list. An item is known by its handle.
#pragma once

#include <QPointer>
#include <cstdint>

#include "platform/cstring.h"
#include "platform/ui/window_defs.h"

class CImageList;
#include <QTreeWidget>
class QTreeWidgetItem;

struct CTreeItem;
typedef CTreeItem* HTREEITEM;
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFD));

constexpr UINT TVE_EXPAND = 0x0002;
constexpr int TVSIL_NORMAL = 0;

class CTreeCtrl {
public:
    // Inserts an item under hParent (TVI_ROOT: at the top level), after hInsertAfter (TVI_LAST: last).
    // Returns the new item, or null.
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Removes every item; when an item was selected, the selection first changes to none.
    BOOL DeleteAllItems();
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    CString GetItemText(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    // Selects the item (null: none) as if the user had; the selection change is reported.
    BOOL SelectItem(HTREEITEM hItem);
    // Returns the previous list.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);

    QTreeWidget* GetTreeWidget() const { return m_pTree; }
    void Bind(QTreeWidget* pTree) { m_pTree = pTree; }

    static HTREEITEM ToHandle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
    static QTreeWidgetItem* FromHandle(HTREEITEM hItem) { return reinterpret_cast<QTreeWidgetItem*>(hItem); }

private:
    void ApplyIcon(QTreeWidgetItem* item) const;

    QPointer<QTreeWidget> m_pTree;
    CImageList* m_pImageList = nullptr;
};
