// The archive a document's Serialize reads from or writes to. The program's documents store nothing,
// so the archive only tells the direction.
#pragma once

#include "platform/types.h"

class CArchive {
public:
    enum Mode { load = 1, store = 0 };
    explicit CArchive(Mode nMode) : m_nMode(nMode) {}
    BOOL IsStoring() const { return m_nMode == store ? TRUE : FALSE; }
    BOOL IsLoading() const { return m_nMode == load ? TRUE : FALSE; }

private:
    Mode m_nMode;
};
