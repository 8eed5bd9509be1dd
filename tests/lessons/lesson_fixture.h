// Builds one lesson of the built-in course for a test, and reads its storyboard.
#pragma once

#include <memory>
#include <vector>

#include "course/course_list.h"
#include "course/use_case.h"
#include "storyboard/build_state.h"

class CBuiltLesson {
public:
    // Parses the course, then builds the named case with the given builder (the lesson table's when null).
    explicit CBuiltLesson(const char* name, void (*builder)() = nullptr)
    {
        m_cases = ParseCourseCases();
        for (auto& c : m_cases) {
            if (c->m_strName == name)
                m_pCase = c.get();
        }
        if (m_pCase) {
            if (builder)
                m_pCase->BuildScenesWith(builder);
            else
                m_pCase->BuildScenes();
        }
    }
    CUseCase& Case() { return *m_pCase; }
    CStep& Step(int i) { return m_pCase->m_steps[size_t(i)]; }
    CFrame& Picture(int step) { return Step(step).m_frames.front(); }
    bool Found() const { return m_pCase != nullptr; }

private:
    std::vector<std::unique_ptr<CUseCase>> m_cases;
    CUseCase* m_pCase = nullptr;
};
