// Times tracing a program of about 1,000 steps against the floor of gdb stepping the same program line by line
// without reading any state, both through the same sandbox and script, interleaved in one run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "trace/trace_run.h"

namespace {

// The traced program: a bubble sort of 16 key and name pairs through a Swap function that copies
// structs holding strings, plus a counter on the heap. It gives the trace calls, struct copies and
// a pointer to follow, and prints the names in key order and then the number of swaps.
const char* kProgram = R"(#include <iostream>
#include <string>
struct Pair { int key; std::string name; };
void Swap(Pair& a, Pair& b)
{
    Pair t = a;
    a = b;
    b = t;
}
int main()
{
    Pair items[16] = {{7, "g"}, {3, "c"}, {9, "i"}, {1, "a"}, {8, "h"}, {14, "n"}, {11, "k"}, {16, "p"},
                      {2, "b"}, {6, "f"}, {4, "d"}, {10, "j"}, {13, "m"}, {5, "e"}, {15, "o"}, {12, "l"}};
    int* counter = new int(0);
    for (int i = 0; i < 16; i++)
        for (int j = 0; j + 1 < 16 - i; j++)
            if (items[j].key > items[j + 1].key) {
                Swap(items[j], items[j + 1]);
                ++*counter;
            }
    for (const Pair& p : items)
        std::cout << p.name;
    std::cout << "\n" << *counter << " swaps\n";
    delete counter;
}
)";

// Sorts a copy and takes the upper middle for an even count, e.g. {4, 1, 3, 2} gives 3; an empty
// vector gives 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The first argument sets the rounds; a non-number reads as 0 through atoi and is raised to 1,
    // and with no argument there are 5.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sort.cpp"));
    QFile f(path);
    // The program is written into a temporary directory that is removed when dir goes out of scope
    // at the end of main.
    if (!f.open(QIODevice::WriteOnly) || f.write(kProgram) < 0) return 1;
    f.close();

    // The floor differs from the full trace only in linesOnly; every other setting is the default,
    // as in the full run's trace::Settings{}.
    trace::Settings floor;
    floor.linesOnly = true;
    std::vector<double> fullWall, floorWall, fullSteps, floorSteps;
    size_t steps = 0;
    trace::TraceProgram(path, {}, floor);  // compiles once; every round below reuses the build
    for (int i = 0; i < rounds; ++i) {
        // Within each round the floor runs first and then the full trace, so a change in machine
        // load falls on both series alike.
        for (const bool lines : {true, false}) {
            QElapsedTimer t;
            t.start();
            const trace::Result r = trace::TraceProgram(path, {}, lines ? floor : trace::Settings{});
            const double wall = t.nsecsElapsed() / 1e9;
            // Any run that fails or does not end in the program's own exit stops the bench with
            // status 1, so no median ever includes a broken run.
            if (r.status != trace::Result::Status::Traced || r.record.end != trace::End::Exit) {
                std::fprintf(stderr, "trace_bench: the trace failed: %s\n", r.message.toLocal8Bit().constData());
                return 1;
            }
            (lines ? floorWall : fullWall).push_back(wall);

            (lines ? floorSteps : fullSteps).push_back(r.record.stepSeconds);
            // Overwritten on every run; the inner loop ends with the full trace, so the printed
            // count is that of the last full trace.
            steps = r.record.lines.size();
        }
    }
    const double fw = Median(fullWall), lw = Median(floorWall), fs = Median(fullSteps), ls = Median(floorSteps);
    std::printf("program of %zu steps, median of %d rounds\n", steps, rounds);
    // The same step count is divided by each median stepping time, e.g. 1000 steps at 2.0 s traced
    // and 0.5 s floor prints 4.00x, 500 against 2000 steps/s.
    std::printf("stepping:   traced %.2f s, floor %.2f s: %.2fx (%.0f vs %.0f steps/s)\n", fs, ls, fs / ls, steps / fs,
                steps / ls);
    std::printf("whole run:  traced %.2f s, floor %.2f s: %.2fx (gdb start and the sandbox included)\n", fw, lw,
                fw / lw);

    return 0;
}
