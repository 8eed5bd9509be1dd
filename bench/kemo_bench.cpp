// Benchmarks of the work a learner waits for: building a lesson, painting a step, listing its code.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "app/runtime_env.h"
#include "canvas/canvas_painter.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "listing/keywords.h"
#include "listing/split_step.h"

namespace {

// Parsing the course and building every storyboard, as selecting each lesson once does.
void BuildAllLessons(benchmark::State& state)
{
    for (auto _ : state) {
        auto cases = ParseCourseCases();
        for (auto& c : cases)
            c->BuildScenes();
        benchmark::DoNotOptimize(cases.data());
    }
}
BENCHMARK(BuildAllLessons)->Unit(benchmark::kMillisecond);

// One full paint of the canvas showing a step picture, as after a resize.
void PaintStepPicture(benchmark::State& state)
{
    auto cases = ParseCourseCases();
    CUseCase& c = *cases[size_t(state.range(0))];
    c.BuildScenes();
    c.m_nCurrentStep = int(c.m_steps.size()) - 1;
    c.m_nPreviousStep = c.m_nCurrentStep - 1;
    CCanvasPainter painter;
    QImage image(800, 466, QImage::Format_RGB32);
    for (auto _ : state) {
        CDC dc(&image);
        painter.m_reveal.SetIdle();
        painter.OnDraw(&dc, &c);
    }
}
BENCHMARK(PaintStepPicture)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// Splitting every step of every lesson into coloured chunks, as listing the lessons does.
void SplitAllSteps(benchmark::State& state)
{
    std::vector<CTextChunk> table;
    InitKeywords(table);
    auto cases = ParseCourseCases();
    for (auto _ : state) {
        for (auto& c : cases)
            for (const CStep& step : c->m_steps)
                benchmark::DoNotOptimize(SplitStep(step.m_lines, table));
    }
}
BENCHMARK(SplitAllSteps)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    PrepareRuntimeEnvironment(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
