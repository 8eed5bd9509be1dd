#!/usr/bin/env python3
"""Start-up to first paint of the program against a bare Qt Widgets window, timed the same way.

Both are started in turn (interleaved) under the same display with the first-paint stopper preloaded,
which ends each one as soon as its first paint has reached the display. Prints the medians of wall time,
CPU time, peak memory and page faults (on a virtual machine each first touch of a page is costly, so
memory touched before the first paint is time too), and the program's ratios to the bare window.

  bench/startup.py BUILD_DIR [ROUNDS] [SCREEN]

Without DISPLAY it starts its own Xvfb with a screen of SCREEN pixels (default 1280x1000). The program
opens as large as the screen, so at the default both windows are the same size and the ratio is the
program's own work; a larger screen adds the cost of painting a larger window.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time


def run(cmd, env):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{cmd[0]} ended with status {status}:\n{proc.stderr.read().decode(errors='replace')}")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024, usage.ru_minflt


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    screen = sys.argv[3] if len(sys.argv) > 3 else "1280x1000"
    programs = {"bare window": [f"{build}/bench/bare_window"], "kemo": [f"{build}/src/app/kemo"]}
    env = dict(os.environ, LD_PRELOAD=f"{build}/bench/libfirst_paint_stop.so", QT_QPA_PLATFORM="xcb")
    xvfb = None
    if not env.get("DISPLAY"):
        if not shutil.which("Xvfb"):
            sys.exit("no DISPLAY and no Xvfb")
        # Xvfb picks a free display and writes its number to the pipe once it listens.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = ":" + pipe.readline().strip()
        env["DISPLAY"] = display
    try:
        results = {name: [] for name in programs}
        for name, cmd in programs.items():  # one unmeasured start each: caches warm for both
            run(cmd, env)
        for _ in range(rounds):
            for name, cmd in programs.items():
                results[name].append(run(cmd, env))
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    med = {name: [statistics.median(r[i] for r in rs) for i in range(4)] for name, rs in results.items()}
    bare, kemo = med["bare window"], med["kemo"]
    print(f"Start-up to first paint (median of {rounds}, interleaved)")
    print(f"{'':12} {'wall':>10} {'CPU':>10} {'peak memory':>12} {'page faults':>12}")
    for name, (wall, cpu, rss, faults) in med.items():
        print(f"{name:12} {wall:8.1f}ms {cpu:8.1f}ms {rss:9.1f}MiB {faults:12.0f}")
    print(f"{'ratio':12} {kemo[0] / bare[0]:9.2f}x {kemo[1] / bare[1]:9.2f}x {kemo[2] - bare[2]:+8.1f}MiB "
          f"{kemo[3] / bare[3]:11.2f}x")


if __name__ == "__main__":
    main()
