// Tree view over QTreeWidget.
#include "platform/ui/tree_view.h"

#include <QHeaderView>
#include <QStyleFactory>
#include <QTreeWidget>

namespace {
// A tree whose selection, like a tree control's, can be moved but not toggled off by the user.
class CTreeControlWidget : public QTreeWidget {
protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        QItemSelectionModel::SelectionFlags flags = QTreeWidget::selectionCommand(index, event);
        if (flags & QItemSelectionModel::Deselect)
            return QItemSelectionModel::NoUpdate;
        return flags;
    }
    // Taking the focus with nothing selected leaves no current item, so the first Down arrow selects
    // the first item of the tree rather than the second.
    void focusInEvent(QFocusEvent* event) override
    {
        const bool noSelection = selectionModel() && !selectionModel()->hasSelection();
        QTreeWidget::focusInEvent(event);
        if (noSelection)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};
} // namespace

QWidget* CTreeView::CreateWidget(const CREATESTRUCT& cs)
{
    auto* tree = new CTreeControlWidget;
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setRootIsDecorated((cs.style & TVS_LINESATROOT) != 0);
    if (cs.style & TVS_HASLINES) {
        // Qt's classic style draws the dotted lines between items and the boxed +/- buttons.
        static QStyle* const lines = QStyleFactory::create(QStringLiteral("Windows"));
        if (lines)
            tree->setStyle(lines);
    }
    tree->setItemsExpandable((cs.style & TVS_HASBUTTONS) != 0 || (cs.style & TVS_LINESATROOT) != 0);
    if (!(cs.style & WS_BORDER))
        tree->setFrameShape(QFrame::NoFrame);
    m_treeCtrl.Bind(tree);
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, tree, [tree] {
        if (auto* view = dynamic_cast<CTreeView*>(CWnd::FromHandle(tree)))
            view->SelectionChanged();
    });
    return tree;
}

void CTreeView::SelectionChanged()
{
    const HTREEITEM hNew = m_treeCtrl.GetSelectedItem();
    const HTREEITEM hOld = m_hSelected;
    if (hNew == hOld)
        return;
    m_hSelected = hNew;
    OnSelChanged(hOld, hNew);
}

void CTreeView::OnSelChanged(HTREEITEM, HTREEITEM) {}
