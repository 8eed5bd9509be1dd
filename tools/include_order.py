#!/usr/bin/env python3
# Checks, or with --fix puts right, the order of the #include lines in the C++ sources, as .clang-format
# sorts them; nothing else in a file is touched. Exit status 1 lists the files whose includes are out of order.
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "bench", "tools")
INCLUDE = re.compile(r"\s*#\s*include\b")


def include_region(lines):
    """The first and last index of the lines from the first #include to the last, or None."""
    found = [i for i, line in enumerate(lines) if INCLUDE.match(line)]
    return (found[0], found[-1]) if found else None


def only_includes(lines):
    return all(INCLUDE.match(line) or not line.strip() for line in lines)


def sorted_text(path, clang_format):
    out = subprocess.run([clang_format, "--style=file", f"--assume-filename={path}"], input=path.read_text(),
                         capture_output=True, text=True, check=True, cwd=ROOT)
    return out.stdout


def main(argv):
    fix = "--fix" in argv
    clang_format = "clang-format"
    files = sorted(p for folder in FOLDERS for p in (ROOT / folder).rglob("*")
                   if p.suffix in (".h", ".cpp") and "runtime" not in p.parts)
    wrong, by_hand = [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        formatted = dict(zip(files, pool.map(lambda p: sorted_text(p, clang_format), files)))
    for path in files:
        lines = path.read_text().splitlines(keepends=True)
        region = include_region(lines)
        if region is None:
            continue
        ordered = formatted[path].splitlines(keepends=True)
        new_region = include_region(ordered)
        old = [line.strip() for line in lines if INCLUDE.match(line)]
        new = [line.strip() for line in ordered if INCLUDE.match(line)]
        first, last = region
        nfirst, nlast = new_region
        if old == new and lines[first:last + 1] == ordered[nfirst:nlast + 1]:
            continue
        if old == new and not only_includes(lines[first:last + 1]):
            continue  # the same order, in blocks that other lines separate
        rel = path.relative_to(ROOT)
        if not fix:
            wrong.append(rel)
        elif only_includes(lines[first:last + 1]) and only_includes(ordered[nfirst:nlast + 1]):
            path.write_text("".join(lines[:first] + ordered[nfirst:nlast + 1] + lines[last + 1:]))
        else:
            by_hand.append(rel)
    for rel in wrong:
        print(f"{rel}: includes out of order (tools/include_order.py --fix)")
    for rel in by_hand:
        print(f"{rel}: includes out of order around other lines: sort them by hand")
    return 1 if wrong or by_hand else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
