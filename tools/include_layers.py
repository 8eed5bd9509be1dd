#!/usr/bin/env python3
# Checks that the folders of src/ form layers: each #include "folder/..." names the file's own folder or a
# folder of a lower layer (docs/architecture.md). Prints every include that breaks this and every circle of
# folders; with --graph, the links between folders; --src DIR reads another tree's src/. Exit status 1 when anything breaks the layers.
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "src"
# Bottom to top; folders on one line are side by side and may not include each other.
LAYERS = [
    ["platform"],
    ["platform/ui"],
    ["scene", "listing", "trace"],
    ["storyboard"],
    ["lessons"],
    ["course"],
    ["authoring"],
    ["canvas"],
    ["export", "print"],
    ["views"],
    ["app"],
]
RANK = {folder: rank for rank, names in enumerate(LAYERS) for folder in names}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def folder_of(relative):
    parts = relative.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def links(root):
    found = collections.defaultdict(lambda: collections.defaultdict(list))
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(root).as_posix()
        source = folder_of(relative)
        for line in path.read_text(errors="replace").splitlines():
            match = INCLUDE.match(line)
            if match and "/" in match.group(1):
                target = folder_of(match.group(1))
                if target != source:
                    found[source][target].append(f"{relative} -> {match.group(1)}")
    return found


def circles(graph):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, {}):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(set(graph) | {t for s in graph for t in graph[s]}):
        if node not in index:
            visit(node)
    return groups


def main(argv):
    root = pathlib.Path(argv[argv.index("--src") + 1]) if "--src" in argv else ROOT
    graph = links(root)
    broken = []
    for source, targets in graph.items():
        for target, lines in targets.items():
            if source not in RANK or target not in RANK:
                broken += [f"{line}: folder not in the layer table" for line in lines]
            elif RANK[target] >= RANK[source]:
                broken += [f"{line}: {target}/ is not below {source}/" for line in lines]
    found_circles = circles(graph)
    for line in sorted(broken):
        print(line)
    for group in found_circles:
        print("circle of folders:", " ".join(group))
    if "--graph" in argv:
        for source in sorted(graph, key=lambda f: RANK.get(f, 99)):
            print(f"{source} -> {', '.join(sorted(graph[source], key=lambda f: RANK.get(f, 99)))}")
    total = sum(len(lines) for targets in graph.values() for lines in targets.values())
    print(f"{total} includes across folders, {len(broken)} against the layers, {len(found_circles)} circles")
    return 1 if broken or found_circles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
