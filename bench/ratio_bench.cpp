// Speed of what a learner waits for, each printed as a ratio to a floor measured in the same run: the
// two are timed in turn (interleaved) in CPU time and compared by their medians.
// Run with one or more of the modes below (all by default) and, to look at some lessons only, their names.
//   paint   a full paint of every step of every lesson (its busiest step shown) against the
//           introduction screen, at 800x466 and 1920x1080
//   tick    the worst reveal tick of every lesson against the median tick of all lessons
//   export  exporting one lesson against playing it without writing, and against writing its frames
//           as true-colour PNG files
//   density a full paint of the busiest step for screens of device pixel ratio 1.5 and 2 against the
//           same paint at ratio 1, 800x466 window pixels
//   course  the whole-course export, `kemo --export DIR` run as a program, against the same frames of
//           every lesson written as true-colour PNG files one after another in this process, in wall time
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "app/runtime_env.h"
#include "canvas/canvas_painter.h"
#include "canvas/lesson_playback.h"
#include "course/course_list.h"
#include "course/use_case.h"
#include "export/exporter.h"
#include "export/png_export.h"
#include "platform/picture_cache.h"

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

void FullPaint(CCanvasPainter& painter, CPictureCache& picture, CUseCase* c)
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
                CPictureCache picture(sizes[k]);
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
    struct Lesson {
        const char* name;
        std::vector<std::vector<double>> ticks;  // [tick number across the lesson][play]
        std::vector<std::pair<int, int>> where;  // [tick number across the lesson]: step and tick
    };
    std::vector<Lesson> perLesson;
    for (auto& c : cases) {
        std::vector<std::vector<double>> ticks;
        std::vector<std::pair<int, int>> where;
        for (int play = 0; play < 5; ++play) {
            CCanvasPainter painter;
            CPictureCache picture(QSize(800, 466));
            size_t n = 0;
            for (int s = 0; s < int(c->m_steps.size()); ++s) {
                c->m_nCurrentStep = s;
                c->m_nPreviousStep = s - 1;
                double start = CpuMs();
                PlayStep(painter, picture, *c, 2000, [&](int tick) {
                    const double ms = CpuMs() - start;
                    if (tick > 0) {
                        if (ticks.size() <= n) {
                            ticks.emplace_back();
                            where.emplace_back(s, tick);
                        }
                        ticks[n++].push_back(ms);
                    }
                    start = CpuMs();
                    return true;
                });
            }
        }
        perLesson.push_back({c->m_strName.GetString(), ticks, where});
    }
    std::vector<double> all;
    for (auto& lesson : perLesson)
        for (auto& t : lesson.ticks)
            all.push_back(Median(t));
    const double floor = Median(all);
    std::printf("\nWorst reveal tick, against the median tick of all lessons (%.3f ms)\n", floor);
    // The first play shows the worst of the first time round, before anything painted was kept.
    std::printf("%-22s %7s %9s %7s %11s %11s %11s\n", "lesson", "ticks", "worst", "ratio", "step:tick", "first play",
                "step:tick");
    for (auto& lesson : perLesson) {
        double worst = 0, first = 0;
        std::pair<int, int> at{-1, -1}, firstAt{-1, -1};
        for (size_t i = 0; i < lesson.ticks.size(); ++i) {
            if (lesson.ticks[i].front() > first) {
                first = lesson.ticks[i].front();
                firstAt = lesson.where[i];
            }
            if (Median(lesson.ticks[i]) > worst) {
                worst = Median(lesson.ticks[i]);
                at = lesson.where[i];
            }
        }
        std::printf("%-22s %7zu %7.3fms %6.1fx %7d:%-3d %9.3fms %7d:%-3d\n", lesson.name, lesson.ticks.size(), worst,
                    worst / floor, at.first, at.second, first, firstAt.first, firstAt.second);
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
        CPictureCache picture(QSize(800, 466));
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

int CountFiles(const QString& dir)
{
    int n = 0;
    for (QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

double WallMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void CourseBench()
{
    std::printf("\nWhole-course export, wall time (median of 3, timed in turn)\n");
    std::vector<double> program, floor;
    int programFiles = 0, floorFiles = 0;
    bool failed = false;
    for (int round = 0; round < 3; ++round) {
        // The floor: the course read and built, then every frame of every lesson in sequence, each written
        // by QImage::save as a true-colour PNG, on this thread.
        QTemporaryDir floorDir;
        floor.push_back(WallMs([&] {
            auto cases = ParseCourseCases();
            for (auto& c : cases) {
                c->BuildScenes();
                ExportLesson(*c, QDir(floorDir.path()).filePath(LessonStem(*c)), QSize(800, 466), nullptr,
                             [](const QImage& frame, const QString& path, QString*) { return frame.save(path, "PNG"); });
            }
        }));
        floorFiles = CountFiles(floorDir.path());
        QTemporaryDir programDir;
        QProcess kemo;
        kemo.setProcessChannelMode(QProcess::ForwardedChannels);
        program.push_back(WallMs([&] {
            kemo.start(QStringLiteral(KEMO_PROGRAM), {QStringLiteral("--export"), programDir.path()});
            kemo.waitForFinished(-1);
        }));
        failed = failed || kemo.exitStatus() != QProcess::NormalExit || kemo.exitCode() != 0;
        programFiles = CountFiles(programDir.path());
    }
    const double p = Median(program), f = Median(floor);
    std::printf("  kemo --export: %.0f ms, %d files%s\n", p, programFiles, failed ? " (the program FAILED)" : "");
    std::printf("  one process, true-colour PNG: %.0f ms, %d files\n", f, floorFiles);
    std::printf("  floor / export = %.2fx\n", f / p);
}

} // namespace

int main(int argc, char** argv)
{
    PrepareRuntimeEnvironment(true);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto wanted = [&](const char* what) { return args.size() < 2 || args.contains(QLatin1String(what)); };
    auto cases = ParseCourseCases();
    // Lesson names among the arguments restrict the paint and tick benches to those lessons.
    if (std::any_of(cases.begin(), cases.end(), [&](auto& c) { return args.contains(c->m_strName.ToQString()); }))
        std::erase_if(cases, [&](auto& c) { return !args.contains(c->m_strName.ToQString()); });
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
    if (wanted("course"))
        CourseBench();
    return 0;
}
