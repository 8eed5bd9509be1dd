// The one document: the registry of the course's lessons by name, the current lesson, and the
// notifications through which the three views tell each other what changed.
#pragma once

#include <map>

#include "course/use_case.h"
#include "platform/ui/document.h"

// Hints of UpdateAllViews.
enum : LPARAM {
    HINT_NO_CASE = 1965,        // no lesson is current
    HINT_CASE_SELECTED = 1966,  // a lesson was made current; its storyboard is built, both step indexes -1
    HINT_STEP_CHANGED = 1967,   // the current lesson's current step changed
    HINT_STEP_FORWARD = 1968,   // request: one step forward
    HINT_STEP_BACK = 1969,      // request: one step back
};

class CKemoDoc : public CDocument {
public:
    CKemoDoc() = default;

    // Makes the name current; builds and resets the case when the name is registered. Returns the hint
    // to broadcast: HINT_CASE_SELECTED or HINT_NO_CASE.
    int SelectCase(const CString& name);
    BOOL HasCurrentCase() const;
    // The current case; only when HasCurrentCase is TRUE.
    CUseCase& GetCurrentCase();
    // The current name when it is empty or registered, otherwise an empty name.
    const CString& GetCurrentCaseName() const;

    void Serialize(CArchive& ar) override;
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    BOOL OnNewDocument() override;
    void DeleteContents() override;

    std::map<CString, CUseCase> m_mapUseCases;
    CString m_strCurrentCase;
};
