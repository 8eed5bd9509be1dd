// A view that is a tree control. Every change of the tree's selection, whether by mouse, keyboard,
// SelectItem or the control itself (DeleteAllItems), reaches OnSelChanged.
#pragma once

#include "platform/ui/tree_ctrl.h"
#include "platform/ui/view.h"

class CTreeView : public CView {
public:
    CTreeCtrl& GetTreeCtrl() { return m_treeCtrl; }

protected:
    // The control's styles (TVS_...) are taken from cs.style.
    QWidget* CreateWidget(const CREATESTRUCT& cs) override;
    // The tree control paints itself.
    void OnDraw(CDC*) override {}
    // The selection moved from hOld to hNew (either may be null).
    virtual void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew);

private:
    void SelectionChanged();

    CTreeCtrl m_treeCtrl;
    HTREEITEM m_hSelected = nullptr;
};
