// A small case of three one-line steps made the case under construction, with the step cursor on step 0
// and the cell size at 24; gone (and the cell size back at 24) when the object goes.
#pragma once

#include <memory>

#include "course/use_case.h"
#include "scene/placement.h"
#include "storyboard/build_state.h"

class CBuildCase {
public:
    CBuildCase()
    {
        static const char* const script[] = {"BEGIN_CASE", "NAME = scratch", "CODE_TEXT =", "a", "b", "c",
                                             "END_CASE",   nullptr};
        g_nCellSize = 24;
        m_case = std::make_unique<CUseCase>(script, 0);
        g_pBuildCase = m_case.get();
        m_case->m_nCurrentStep = 0;
    }
    ~CBuildCase()
    {
        m_case.reset();
        g_nCellSize = 24;
    }
    CBuildCase(const CBuildCase&) = delete;
    CBuildCase& operator=(const CBuildCase&) = delete;

    CUseCase& Case() { return *m_case; }
    CStep& Step(int i = 0) { return m_case->m_steps[size_t(i)]; }

private:
    std::unique_ptr<CUseCase> m_case;
};
