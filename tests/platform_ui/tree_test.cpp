// Tree view and control: items, expansion, the image list's pictures, and the selection changes that
// reach OnSelChanged (mouse, keys, SelectItem, DeleteAllItems) and those that must not (focusing).
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "platform/ui/image_list.h"
#include "platform/ui/tree_view.h"
#include "test_support.h"

namespace {
// Records each selection change as "old>new" with the items' texts, read inside the handler.
class CProbeTreeView : public CTreeView {
public:
    // The tests expect empty text for a null item, so the first selection records ">Chapter" and
    // clearing the selection records "Root>".
    std::vector<std::string> m_changes;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
        return CTreeView::PreCreateWindow(cs);
    }
    // The texts are read here and not later. The "Root>" entry from DeleteAllItems needs the old
    // item to still be readable while the handler runs.
    void OnSelChanged(HTREEITEM hOld, HTREEITEM hNew) override
    {
        CTreeCtrl& tree = GetTreeCtrl();
        m_changes.push_back(std::string(tree.GetItemText(hOld).GetString()) + ">" + tree.GetItemText(hNew).GetString());
    }
};

class CTreeTest : public ::testing::Test {
protected:
    // Builds Root holding Chapter (which holds Case) and Other. Case uses picture 1 normally and 2
    // when selected; the others use 0. The parent is activated and waited on so that the key
    // clicks in the tests reach the tree.
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 1));
        m_pView = new CProbeTreeView;  // deleted with its window
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_parent, 2));
        CTreeCtrl& tree = m_pView->GetTreeCtrl();
        m_hRoot = tree.InsertItem("Root", 0, 0);
        m_hChapter = tree.InsertItem("Chapter", 0, 0, m_hRoot);
        m_hCase = tree.InsertItem("Case", 1, 2, m_hChapter);
        m_hOther = tree.InsertItem("Other", 0, 0, m_hRoot);
        tree.Expand(m_hChapter, TVE_EXPAND);
        tree.Expand(m_hRoot, TVE_EXPAND);
        m_parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.GetWidget()));
    }
    CTreeCtrl& Tree() { return m_pView->GetTreeCtrl(); }
    QTreeWidget* Widget() { return Tree().GetTreeWidget(); }
    // visualItemRect is in viewport coordinates, which is why the clicks below target
    // Widget()->viewport() and not the tree widget itself.
    QPoint CentreOf(HTREEITEM h) { return Widget()->visualItemRect(CTreeCtrl::FromHandle(h)).center(); }

    CWnd m_parent;
    CProbeTreeView* m_pView = nullptr;
    HTREEITEM m_hRoot = nullptr, m_hChapter = nullptr, m_hCase = nullptr, m_hOther = nullptr;
};

TEST_F(CTreeTest, ItemsAreInsertedInOrderUnderTheirParents)
{
    QTreeWidgetItem* root = CTreeCtrl::FromHandle(m_hRoot);
    ASSERT_EQ(Widget()->topLevelItemCount(), 1);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "Chapter");
    EXPECT_EQ(root->child(1)->text(0), "Other");
    EXPECT_EQ(CTreeCtrl::FromHandle(m_hChapter)->child(0)->text(0), "Case");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(CTreeCtrl::FromHandle(m_hChapter)->isExpanded());
    EXPECT_FALSE(CTreeCtrl::FromHandle(m_hOther)->isExpanded());
    EXPECT_EQ(Tree().GetItemText(m_hCase), "Case");

    // The last argument names the item to insert after, so First lands at index 1, between Chapter
    // and Other.
    const HTREEITEM first = Tree().InsertItem("First", 0, 0, m_hRoot, m_hChapter);
    EXPECT_EQ(root->indexOfChild(CTreeCtrl::FromHandle(first)), 1) << "inserted after the given item";
    EXPECT_TRUE(Widget()->rootIsDecorated());
    EXPECT_TRUE(Widget()->isHeaderHidden());
}

// processEvents lets any queued focus handling run before checking that focus alone left the
// selection empty and sent no change.
TEST_F(CTreeTest, FocusingTheTreeSelectsNothing)
{
    m_pView->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
    EXPECT_TRUE(m_pView->m_changes.empty());
}

// Trace: SelectItem gives ">Chapter" and the click gives "Chapter>Other". The repeated click and
// the Ctrl-click add nothing. Up moves to Case, which sits visually above Other because Chapter is
// expanded, giving "Other>Case". Home gives "Case>Root", and DeleteAllItems with Root selected
// gives "Root>".
TEST_F(CTreeTest, EverySelectionChangeReachesOnSelChanged)
{
    EXPECT_TRUE(Tree().SelectItem(m_hChapter));
    EXPECT_EQ(Tree().GetSelectedItem(), m_hChapter);

    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, CentreOf(m_hOther));
    EXPECT_EQ(Tree().GetSelectedItem(), m_hOther);
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, CentreOf(m_hOther));  // already selected
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(m_hOther));
    EXPECT_EQ(Tree().GetSelectedItem(), m_hOther) << "the user cannot toggle the selection off";

    QTest::keyClick(Widget(), Qt::Key_Up);
    EXPECT_EQ(Tree().GetSelectedItem(), m_hCase);
    QTest::keyClick(Widget(), Qt::Key_Home);

    Tree().DeleteAllItems();
    EXPECT_EQ(Widget()->topLevelItemCount(), 0);
    EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
    EXPECT_EQ(m_pView->m_changes, (std::vector<std::string>{">Chapter", "Chapter>Other", "Other>Case", "Case>Root",
                                                            "Root>"}));

    Tree().DeleteAllItems();
    EXPECT_EQ(m_pView->m_changes.size(), 5u) << "deleting without a selection changes nothing";
}

TEST_F(CTreeTest, SelectItemWithNullClearsTheSelection)
{
    // Selecting Case from no selection records ">Case"; the null select then records "Case>",
    // which is two entries in all.
    Tree().SelectItem(m_hCase);
    Tree().SelectItem(nullptr);
    EXPECT_EQ(Tree().GetSelectedItem(), nullptr);
    EXPECT_EQ(m_pView->m_changes, (std::vector<std::string>{">Case", "Case>"}));
}

// The strip yields three 16-pixel pictures whose centres are red, green (0,128,0) and blue. Index
// 3 lies past the end and gives a null image. The test expects Create to fail for 59999.
TEST(CImageListTest, CreateCutsTheStripIntoPictures)
{
    CImageList images;
    ASSERT_TRUE(images.Create(kTestStrip, 16, 1, CLR_NONE));
    ASSERT_EQ(images.GetImageCount(), 3);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images.GetImage(i).size(), QSize(16, 16));
        EXPECT_EQ(images.GetImage(i).pixel(8, 8), colours[i]);
        EXPECT_EQ(images.GetImage(i).pixel(0, 0), qRgb(255, 255, 255)) << "no mask: white stays white";
    }
    EXPECT_TRUE(images.GetImage(3).isNull());
    CImageList missing;
    EXPECT_FALSE(missing.Create(59999, 16, 1, CLR_NONE));
}

// SetImageList returns the list it replaces: null the first time, and &images when it is replaced
// by null. The list is set after Case exists and before Later is inserted, and both get green as
// their normal picture and blue as their selected one. Chapter uses picture 0 for both states, so
// its selected icon is red.
TEST_F(CTreeTest, ItemsShowTheirNormalAndSelectedPictures)
{
    CImageList images;
    ASSERT_TRUE(images.Create(kTestStrip, 16, 1, CLR_NONE));
    EXPECT_EQ(Tree().SetImageList(&images, TVSIL_NORMAL), nullptr);
    const HTREEITEM later = Tree().InsertItem("Later", 1, 2, m_hRoot);

    for (HTREEITEM h : {m_hCase, later}) {
        const QIcon icon = CTreeCtrl::FromHandle(h)->icon(0);
        EXPECT_EQ(icon.pixmap(16, 16, QIcon::Normal).toImage().pixel(8, 8), qRgb(0, 128, 0));
        EXPECT_EQ(icon.pixmap(16, 16, QIcon::Selected).toImage().pixel(8, 8), qRgb(0, 0, 255));
    }
    const QIcon chapter = CTreeCtrl::FromHandle(m_hChapter)->icon(0);
    EXPECT_EQ(chapter.pixmap(16, 16, QIcon::Selected).toImage().pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(Widget()->iconSize(), QSize(16, 16));
    EXPECT_EQ(Tree().SetImageList(nullptr, TVSIL_NORMAL), &images);
}
} // namespace
