#!/usr/bin/env python3
"""Prints the table of play figures, each row a ratio measured in one run of the benchmarks.

    python3 bench/perf_table.py BUILD [--baseline OLD_BUILD] [--rounds N]

BUILD and OLD_BUILD are Release build folders (bench/ inside each). With a baseline, the
bundled shelter's walking frame is measured in both builds alternately, N rounds each, and
the medians compared. Benchmarks are started with an argument list, never through a shell.
"""
import argparse
import json
import statistics
import subprocess
import sys


def run(binary, bench_filter, extra=()):
    out = subprocess.run([binary, f"--benchmark_filter={bench_filter}", "--benchmark_format=json", *extra],
                         check=False, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"{binary} failed ({out.returncode}):\n{out.stdout[-2000:]}{out.stderr[-2000:]}")
    return {b["name"]: b for b in json.loads(out.stdout)["benchmarks"]}


def row(rows, figure, value, target, ok):
    rows.append((figure, value, target, "yes" if ok else "NO"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--baseline")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    rows = []

    bundled = "BM_BundledFrameWithScript/0$"
    if args.baseline:
        new, old = [], []
        for _ in range(args.rounds):
            for builds, times in ((args.baseline, old), (args.build, new)):
                b = run(f"{builds}/bench/script_bench", bundled)["BM_BundledFrameWithScript/0"]
                times.append(b["cpu_time"])
        ratio = statistics.median(new) / statistics.median(old)
        row(rows, "bundled shelter walking frame, new / old (CPU, median of alternate runs)",
            f"{statistics.median(new):.1f} / {statistics.median(old):.1f} us = {ratio:.2f}", "<= 0.5", ratio <= 0.5)

    junk = run(f"{args.build}/bench/junk_scene_bench", "walking:1")
    frame = {n: junk[f"BM_JunkSceneFrame/junk:{n}/walking:1"] for n in (1000, 10000, 100000)}
    for n, limit in ((100000, 2.0), (10000, 1.3)):
        ratio = frame[n]["cpu_time"] / frame[1000]["cpu_time"]
        row(rows, f"{n // 1000}k-junk walking frame / 1k-junk frame",
            f"{frame[n]['cpu_time']:.1f} / {frame[1000]['cpu_time']:.1f} us = {ratio:.2f}", f"<= {limit}", ratio <= limit)
    allocs = max(f["allocs_per_frame"] for f in frame.values())
    row(rows, "allocations per walking frame (1k, 10k, 100k junk; autosave frames apart)", f"{allocs:g}", "0",
        allocs == 0)
    cpu = frame[100000].get("autosave_extra_cpu_us")
    if cpu is not None:
        wall = frame[100000]["autosave_extra_us"]
        row(rows, "autosave frame at 100k junk over a steady frame (game thread CPU; wall time)",
            f"{cpu / 1000:.2f} ms; {wall / 1000:.2f} ms ({frame[100000]['autosave_frames']:g} autosaves)", "<= 5 ms",
            cpu <= 5000)

    print("| figure | measured | target | met |")
    print("|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
