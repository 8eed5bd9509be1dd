// Speed of what a learner waits for, each printed as a ratio to a floor measured in the same run: the
// two are timed in turn (interleaved) in CPU time and compared by their medians.
//   paint   a full paint of every step of every lesson (its busiest step shown) against the
//           introduction screen, at 800x466 and 1920x1080
//   tick    the worst reveal tick of every lesson against the median tick of all lessons
//   export  exporting one lesson against playing it without writing, and against writing its frames
//           as true-colour PNG files
//   density a full paint of the busiest step for screens of device pixel ratio 1.5 and 2 against the
//           same paint at ratio 1, 800x466 window pixels
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "canvas/canvas_painter.h"
#include "canvas/lesson_export.h"
#include "canvas/retained_picture.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "platform/runtime_env.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The CPU time this thread spends, so that other programs on a busy machine do not count.
double CpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Milliseconds(const std::function<void()>& work)
{
    const double start = CpuMs();
    work();
    return CpuMs() - start;
}

// Medians of the work and of its floor, timed in turn `rounds` times.
std::pair<double, double> Interleaved(int rounds, const std::function<void()>& work, const std::function<void()>& floor)
{
    std::vector<double> w, f;
    for (int i = 0; i < rounds; ++i) {
        f.push_back(Milliseconds(floor));
        w.push_back(Milliseconds(work));
    }
    return {Median(w), Median(f)};
}

void FullPaint(CCanvasPainter& painter, CRetainedPicture& picture, CUseCase* c)
{
    painter.m_reveal.SetIdle();
    picture.InvalidateAll();
    picture.Update([&](CDC* dc) { painter.OnDraw(dc, c); });
}

void PaintBench(std::vector<std::unique_ptr<CUseCase>>& cases)
{
    std::printf("Full paint of the busiest step, against the introduction screen (median of 15)\n");
    std::printf("%-22s %6s %9s %7s %9s %7s\n", "lesson", "step", "800x466", "ratio", "1920x1080", "ratio");
    for (auto& c : cases) {
        double worst[2] = {0, 0}, ratio[2] = {0, 0};
        int worstStep = 0;
        const QSize sizes[2] = {QSize(800, 466), QSize(1920, 1080)};
        for (int s = 0; s < int(c->m_steps.size()); ++s) {
            c->m_nCurrentStep = s;
            c->m_nPreviousStep = s - 1;
            for (int k = 0; k < 2; ++k) {
                CCanvasPainter painter;
                CRetainedPicture picture(sizes[k]);
                FullPaint(painter, picture, c.get());  // motions rest at their ends
                const auto [ms, floor] = Interleaved(15, [&] { FullPaint(painter, picture, c.get()); },
                                                     [&] { FullPaint(painter, picture, nullptr); });
                if (ms > worst[k]) {
                    worst[k] = ms;
                    ratio[k] = ms / floor;
                    if (k == 0)
                        worstStep = s;
                }
            }
        }
        std::printf("%-22s %6d %7.2fms %6.2fx %7.2fms %6.2fx\n", c->m_strName.GetString(), worstStep, worst[0],
                    ratio[0], worst[1], ratio[1]);
    }
}

void DensityBench(std::vector<std::unique_ptr<CUseCase>>& cases)
{
    std::printf("\nFull paint of the busiest step at device pixel ratios 1.5 and 2, against ratio 1 (800x466, median of 15)\n");
    std::printf("%-22s %6s %9s %7s %7s\n", "lesson", "step", "ratio 1", "x 1.5", "x 2");
    const QSize size(800, 466);
    for (auto& c : cases) {
        double worst = 0, factor[2] = {0, 0};
        int worstStep = 0;
        for (int s = 0; s < int(c->m_steps.size()); ++s) {
            c->m_nCurrentStep = s;
            c->m_nPreviousStep = s - 1;
            CCanvasPainter painter;
            auto paint = [&](QImage& image, double ratio) {
                painter.m_reveal.SetIdle();
                CDC dc(&image);
                dc.SetDeviceRatio(ratio);
                painter.OnDraw(&dc, c.get());
            };
            QImage plain(size, QImage::Format_RGB32);
            paint(plain, 1.0);  // motions rest at their ends
            const double ratios[2] = {1.5, 2.0};
            double step[2] = {0, 0}, floor = 0;
            for (int k = 0; k < 2; ++k) {
                QImage dense(QSize(int(std::ceil(size.width() * ratios[k])), int(std::ceil(size.height() * ratios[k]))),
                             QImage::Format_RGB32);
                const auto [ms, base] = Interleaved(15, [&] { paint(dense, ratios[k]); }, [&] { paint(plain, 1.0); });
                step[k] = ms / base;
                floor = base;
            }
            if (floor > worst) {
                worst = floor;
                worstStep = s;
                factor[0] = step[0];
                factor[1] = step[1];
            }
        }
        std::printf("%-22s %6d %7.2fms %6.2fx %6.2fx\n", c->m_strName.GetString(), worstStep, worst, factor[0], factor[1]);
    }
}

void TickBench(std::vector<std::unique_ptr<CUseCase>>& cases)
{
    // Each lesson is played 5 times; a tick's time is its median over the plays.
    std::vector<std::pair<const char*, std::vector<std::vector<double>>>> perLesson;
    for (auto& c : cases) {
        std::vector<std::vector<double>> ticks;  // [tick number across the lesson][play]
        for (int play = 0; play < 5; ++play) {
            CCanvasPainter painter;
            CRetainedPicture picture(QSize(800, 466));
            size_t n = 0;
            for (int s = 0; s < int(c->m_steps.size()); ++s) {
                c->m_nCurrentStep = s;
                c->m_nPreviousStep = s - 1;
                double start = CpuMs();
                PlayStep(painter, picture, *c, 2000, [&](int tick) {
                    const double ms = CpuMs() - start;
                    if (tick > 0) {
                        if (ticks.size() <= n)
                            ticks.emplace_back();
                        ticks[n++].push_back(ms);
                    }
                    start = CpuMs();
                    return true;
                });
            }
        }
        perLesson.emplace_back(c->m_strName.GetString(), ticks);
    }
    std::vector<double> all;
    for (auto& [name, ticks] : perLesson)
        for (auto& t : ticks)
            all.push_back(Median(t));
    const double floor = Median(all);
    std::printf("\nWorst reveal tick, against the median tick of all lessons (%.3f ms)\n", floor);
    std::printf("%-22s %7s %9s %7s\n", "lesson", "ticks", "worst", "ratio");
    for (auto& [name, ticks] : perLesson) {
        double worst = 0;
        for (auto& t : ticks)
            worst = std::max(worst, Median(t));
        std::printf("%-22s %7zu %7.3fms %6.1fx\n", name, ticks.size(), worst, worst / floor);
    }
}

void ExportBench(std::vector<std::unique_ptr<CUseCase>>& cases, const char* name)
{
    CUseCase* c = nullptr;
    for (auto& each : cases)
        if (each->m_strName == name)
            c = each.get();
    if (!c)
        return;
    QTemporaryDir dir;
    auto play = [&](const std::function<void(const QImage&, int)>& frame) {
        CCanvasPainter painter;
        CRetainedPicture picture(QSize(800, 466));
        int n = 0;
        for (int s = 0; s < int(c->m_steps.size()); ++s) {
            c->m_nCurrentStep = s;
            c->m_nPreviousStep = s - 1;
            PlayStep(painter, picture, *c, 2000, [&](int) {
                frame(picture.Image(), n++);
                return true;
            });
        }
    };
    std::vector<double> exp, paintOnly, trueColour;
    for (int i = 0; i < 5; ++i) {
        paintOnly.push_back(Milliseconds([&] { play([](const QImage&, int) {}); }));
        exp.push_back(Milliseconds([&] { ExportLesson(*c, dir.filePath("export"), QSize(800, 466), nullptr); }));
        trueColour.push_back(Milliseconds([&] {
            play([&](const QImage& image, int n) { image.save(dir.filePath(QStringLiteral("t%1.png").arg(n)), "PNG"); });
        }));
    }
    const double e = Median(exp), p = Median(paintOnly), t = Median(trueColour);
    std::printf("\nExport of \"%s\" (%d files, median of 5)\n", name, int(QDir(dir.filePath("export")).count()) - 2);
    std::printf("  export %.0f ms = %.2fx playing it without writing (%.0f ms); true-colour PNG writing of its "
                "tick frames %.0f ms = %.2fx the export\n",
                e, e / p, p, t, t / e);
}

} // namespace

int main(int argc, char** argv)
{
    PrepareRuntimeEnvironment(true);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto wanted = [&](const char* what) { return args.size() < 2 || args.contains(QLatin1String(what)); };
    auto cases = ParseCourseCases();
    for (auto& c : cases)
        c->BuildScenes();
    if (wanted("paint"))
        PaintBench(cases);
    if (wanted("tick"))
        TickBench(cases);
    if (wanted("export"))
        ExportBench(cases, "Simple math");
    if (wanted("density"))
        DensityBench(cases);
    return 0;
}
