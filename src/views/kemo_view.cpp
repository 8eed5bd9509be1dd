// Rebuilding the topic tree and selecting lessons from it.
#include "views/kemo_view.h"

#include <QTreeWidget>

#include "course/course_scan.h"
#include "course/course_script.h"
#include "views/kemo_doc.h"

namespace {
// Bitmap resource id of the tree's picture strip, cut into 16-pixel-wide images; the three indexes
// below pick pictures from it.
constexpr UINT kTreePictures = 130;
constexpr int kChapterPicture = 0;
constexpr int kCasePicture = 1;
constexpr int kSelectedCasePicture = 2;
} // namespace

// The cast is unchecked, so it is only right when the view's document is a CKemoDoc.
CKemoDoc* CKemoView::GetDocument() const { return static_cast<CKemoDoc*>(CView::GetDocument()); }

BOOL CKemoView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Expand buttons and connecting lines, lines from the root too, and the selection stays
    // visible while the tree lacks the focus.
    cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    return CTreeView::PreCreateWindow(cs);
}

void CKemoView::OnInitialUpdate()
{
    CTreeView::OnInitialUpdate();
    // While this is TRUE, OnSelChanged ignores every selection change, so rebuilding the tree
    // selects no lesson in the document.
    m_bInitializing = TRUE;
    CTreeCtrl& tree = GetTreeCtrl();
    // OnUpdate calls this method again for each rebuild; the image list is created and attached
    // only the first time.
    if (!m_bImageListCreated) {
        m_bImageListCreated = TRUE;
        m_imageList.Create(kTreePictures, 16, 1, CLR_NONE);
        tree.SetImageList(&m_imageList, TVSIL_NORMAL);
    }
    // Each rebuild starts from an empty tree and makes every item again, the root included.
    tree.DeleteAllItems();
    const HTREEITEM root =
        tree.InsertItem("Intro to C++ Programming", kChapterPicture, kChapterPicture, TVI_ROOT, TVI_LAST);

    CKemoDoc* doc = GetDocument();
    if (doc)
        doc->ForgetFileLessons();
    CString chapterLabel;
    HTREEITEM chapter = nullptr;
    // Each lesson goes under the chapter reported most recently, or under the root before any
    // chapter has been reported.
    ScanCourse(
        g_courseScript,
        [&](int beginIndex) {
            const CUseCase parsed(g_courseScript, beginIndex);
            if (doc)
                doc->m_mapUseCases.emplace(parsed.m_strName, parsed);  // a registered name keeps its case
            // A lesson named like its chapter is shown by the chapter's item.
            if (!(parsed.m_strName == chapterLabel)) {
                tree.InsertItem(parsed.m_strName.GetString(), kCasePicture, kSelectedCasePicture,
                                chapter ? chapter : root, TVI_LAST);
            }
        },
        [&](const CString& label) {
            // A chapter is expanded once the next one begins; the last chapter is expanded after
            // the scan.
            if (chapter)
                tree.Expand(chapter, TVE_EXPAND);
            chapterLabel = label;
            chapter = tree.InsertItem(label.GetString(), kChapterPicture, kChapterPicture, root, TVI_LAST);
        });
    if (chapter)
        tree.Expand(chapter, TVE_EXPAND);
    // File lessons go in after the built-in ones, so they come last under the root.
    AddFileLessons(root);
    tree.Expand(root, TVE_EXPAND);
    m_bInitializing = FALSE;
    // Rebuilding the tree is not an edit, so the document is marked unmodified.
    if (doc)
        doc->SetModifiedFlag(FALSE);
}

void CKemoView::OnSelChanged(HTREEITEM, HTREEITEM hNew)
{
    if (m_bInitializing)
        return;
    CKemoDoc* doc = GetDocument();
    if (!doc)
        return;
    // With no new item, an empty name goes to SelectCase; the hint it returns is passed to every
    // other view.
    const CString text = hNew ? GetTreeCtrl().GetItemText(hNew) : CString();
    const int hint = doc->SelectCase(text);
    doc->UpdateAllViews(this, hint, nullptr);
}

HTREEITEM CKemoView::ChapterItem(HTREEITEM root, const CString& label)
{
    // A chapter of that name already in the tree (a built-in one, or one the file named before) takes
    // the lessons: one chapter shows once.
    QTreeWidgetItem* top = CTreeCtrl::FromHandle(root);
    // Only an item with children counts as a chapter, so a lesson item that has the same label, or
    // a chapter item that is still empty, is not reused.
    for (int i = 0; i < top->childCount(); ++i) {
        QTreeWidgetItem* item = top->child(i);
        if (item->childCount() > 0 && item->text(0) == label.ToQString())
            return CTreeCtrl::ToHandle(item);
    }
    return GetTreeCtrl().InsertItem(label.GetString(), kChapterPicture, kChapterPicture, root, TVI_LAST);
}

void CKemoView::AddFileLessons(HTREEITEM root)
{
    CKemoDoc* doc = GetDocument();
    if (!doc)
        return;
    CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM chapter = nullptr;
    CString chapterLabel;
    // Entries that follow one another under one chapter share its item. For (A,x), (A,y), (B,z),
    // (A,w): A is found or made and gets x and y, then B gets z, and the second A finds the first,
    // which now has children, so w joins x and y.
    for (const CCourseEntry& e : doc->RegisterFileLessons()) {
        if (!chapter || !(e.m_strChapter == chapterLabel)) {
            if (chapter)
                tree.Expand(chapter, TVE_EXPAND);
            chapterLabel = e.m_strChapter;
            chapter = e.m_strChapter.IsEmpty() ? root : ChapterItem(root, e.m_strChapter);
        }
        // As in the built-in course, a lesson named like its chapter is shown by the chapter's item.
        if (chapter == root || !(e.m_strName == chapterLabel))
            tree.InsertItem(e.m_strName.GetString(), kCasePicture, kSelectedCasePicture, chapter, TVI_LAST);
    }
    // The root is left to the caller, which expands it.
    if (chapter && chapter != root)
        tree.Expand(chapter, TVE_EXPAND);
}

void CKemoView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Any other hint goes to the base class.
    if (lHint != HINT_LESSONS_CHANGED) {
        CTreeView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    CKemoDoc* doc = GetDocument();
    // The current lesson's name is taken before the rebuild.
    const CString current = doc ? doc->m_strCurrentCase : CString();
    OnInitialUpdate();
    // The lesson's item is selected again without selecting the lesson: the document does that.
    m_bInitializing = TRUE;
    CTreeCtrl& tree = GetTreeCtrl();
    // The search matches the exact text at every depth; an empty name selects nothing.
    const QList<QTreeWidgetItem*> items =
        current.IsEmpty() ? QList<QTreeWidgetItem*>()
                          : tree.GetTreeWidget()->findItems(current.ToQString(), Qt::MatchExactly | Qt::MatchRecursive);
    // When several items carry the name, the last one found is selected.
    if (!items.isEmpty())
        tree.SelectItem(CTreeCtrl::ToHandle(items.back()));
    m_bInitializing = FALSE;
}
