// Reading a storyboard frame in tests: the kinds of its objects, and the texts of its visible ones.
#pragma once

#include <vector>

#include "storyboard/step.h"

// The kind codes of the frame's objects, in painting order.
inline std::vector<int> Kinds(const CFrame& f)
{
    std::vector<int> kinds;
    for (int i = 0; i < f.GetSize(); ++i)
        kinds.push_back(f[i]->GetKind());
    return kinds;
}

// The texts of the visible objects of one kind, in painting order.
inline std::vector<CString> VisibleTexts(const CFrame& f, int kind)
{
    std::vector<CString> texts;
    for (int i = 0; i < f.GetSize(); ++i)
        if (f[i]->GetKind() == kind && f[i]->GetVisible() == 1)
            texts.push_back(f[i]->m_strText);
    return texts;
}
