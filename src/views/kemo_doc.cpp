// Lesson selection and the registry.
#include "views/kemo_doc.h"

#include "authoring/lesson_file_watcher.h"
#include "platform/ui/win_app.h"
#include "storyboard/build_state.h"

namespace {
// Ends the wait cursor however the build is left.
struct WaitCursor {
    WaitCursor()
    {
        if (AfxGetApp())
            AfxGetApp()->BeginWaitCursor();
    }
    ~WaitCursor()
    {
        if (AfxGetApp())
            AfxGetApp()->EndWaitCursor();
    }
};
} // namespace

int CKemoDoc::SelectCase(const CString& name)
{
    m_strCurrentCase = name;
    if (!HasCurrentCase())
        return HINT_NO_CASE;
    {
        WaitCursor wait;
        CUseCase& c = GetCurrentCase();
        c.BuildScenes();
        c.m_nCurrentStep = -1;
        c.m_nPreviousStep = -1;
    }
    return HINT_CASE_SELECTED;
}

BOOL CKemoDoc::HasCurrentCase() const
{
    if (m_strCurrentCase.IsEmpty())
        return FALSE;
    return m_mapUseCases.count(m_strCurrentCase) ? TRUE : FALSE;
}

CUseCase& CKemoDoc::GetCurrentCase() { return m_mapUseCases.at(m_strCurrentCase); }

const CString& CKemoDoc::GetCurrentCaseName() const
{
    static const CString empty;
    if (m_strCurrentCase.IsEmpty() || HasCurrentCase())
        return m_strCurrentCase;
    return empty;
}

void CKemoDoc::Serialize(CArchive&)
{
    // The document has no stored form: saving writes an empty file and opening reads nothing.
}

BOOL CKemoDoc::IsModified() { return CDocument::IsModified(); }

void CKemoDoc::SetModifiedFlag(BOOL bModified) { CDocument::SetModifiedFlag(bModified); }

BOOL CKemoDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CKemoDoc::DeleteContents()
{
    // A new or opened document starts the course afresh: the tree lists it again and nothing is selected.
    m_mapUseCases.clear();
    m_strCurrentCase.Empty();
    m_lessons.Clear();
    m_fileLessonNames.clear();
    // The file opened before is no longer watched: its changes are not this document's.
    if (m_pWatcher)
        m_pWatcher->Watch(QString());
    g_nLessonCounter = 0;
}
