#!/usr/bin/env python3
"""Memory per junk: what each junk of a large shelter costs in peak resident memory.

    python3 bench/memory_per_junk.py BUILD [--junk N] [--million] [--rounds R]
                                     [--shelter PATH] [--make-junk-scene PATH]

BUILD is a Release build folder (its `shelter` and `bench/make_junk_scene`). The script
writes the bundled shelter with 0 and with N more junk (`make_junk_scene`, default
100,000), loads each headless for two frames in a fresh data folder (as
`/usr/bin/time -v shelter --headless --frames 2 --scene ...` would) and takes the peak
resident set size of that process from the kernel (wait4). It prints

    (peak with N junk - peak with none) / N

against the target of 6 KB a junk; `--million` then loads 1,000,000 junk once and prints
its time and peak against 8 GB (it needs about 6 GB free). Exit status 1 when a run fails
or a target is missed; `--smoke` only checks that the runs work and the figure is made
(for the test suite, with a few thousand junk; it judges no target). Programs are started with an
argument list, never through a shell.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGET_PER_JUNK = 6 * 1024  # bytes
TARGET_MILLION = 8 * 1024 ** 3  # bytes


def make_scene(make_junk_scene, count, folder):
    out = subprocess.run([make_junk_scene, str(count), folder], check=False, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"make_junk_scene {count} failed ({out.returncode}): {out.stderr.strip()}")
    return out.stdout.strip()


def peak_of_load(shelter, scene, scratch):
    """Loads `scene` headless for two frames; returns (peak RSS in bytes, wall seconds)."""
    data = tempfile.mkdtemp(prefix="data-", dir=scratch)
    args = [shelter, "--headless", "--frames", "2", "--scene", scene, "--data-dir", data]
    start = time.monotonic()
    with open(os.path.join(scratch, "shelter.log"), "wb") as log:
        child = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        with open(os.path.join(scratch, "shelter.log"), "rb") as log:
            tail = log.read()[-2000:].decode(errors="replace")
        sys.exit(f"{' '.join(args)} failed ({child.returncode}):\n{tail}")
    return usage.ru_maxrss * 1024, seconds  # ru_maxrss is in kilobytes on Linux


def mb(n):
    return f"{n / 1024 ** 2:,.0f} MB"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("build")
    parser.add_argument("--junk", type=int, default=100000)
    parser.add_argument("--rounds", type=int, default=1, help="loads of each scene; the medians are compared")
    parser.add_argument("--million", action="store_true", help="then load 1,000,000 junk once")
    parser.add_argument("--smoke", action="store_true", help="check that it works; judge no figure")
    parser.add_argument("--shelter", help="the game program (default: BUILD/shelter)")
    parser.add_argument("--make-junk-scene", help="default: BUILD/bench/make_junk_scene")
    args = parser.parse_args()
    if args.junk <= 0:
        sys.exit("--junk must be above 0")

    shelter = args.shelter or os.path.join(args.build, "shelter")
    make_junk_scene = args.make_junk_scene or os.path.join(args.build, "bench", "make_junk_scene")
    for program in (shelter, make_junk_scene):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing (build the shelter and make_junk_scene targets)")

    ok = True
    with tempfile.TemporaryDirectory(prefix="memory-per-junk-") as scratch:
        runs = {}
        for count in (0, args.junk):
            scene = make_scene(make_junk_scene, count, scratch)
            runs[count] = [peak_of_load(shelter, scene, scratch) for _ in range(args.rounds)]
            os.remove(scene)
        empty = statistics.median(p for p, _ in runs[0])
        full = statistics.median(p for p, _ in runs[args.junk])
        load = statistics.median(s for _, s in runs[args.junk])
        per_junk = (full - empty) / args.junk
        met = per_junk <= TARGET_PER_JUNK
        print("| figure | measured | target | met |")
        print("|---|---|---|---|")
        print(f"| peak RSS, no extra junk | {mb(empty)} | | |")
        print(f"| peak RSS, {args.junk:,} junk (load and 2 frames: {load:.2f} s) | {mb(full)} | | |")
        print(f"| memory per junk ({mb(full)} - {mb(empty)}) / {args.junk:,} | {per_junk / 1024:.2f} KB | "
              f"<= {TARGET_PER_JUNK // 1024} KB | {'yes' if met else 'NO'} |")
        ok = ok and met

        if args.million:
            scene = make_scene(make_junk_scene, 1000000, scratch)
            peak, seconds = peak_of_load(shelter, scene, scratch)
            os.remove(scene)
            met = peak <= TARGET_MILLION
            print(f"| 1,000,000 junk: peak RSS (load and 2 frames: {seconds:.1f} s) | {mb(peak)} | <= 8 GB | "
                  f"{'yes' if met else 'NO'} |")
            ok = ok and met

    if args.smoke:
        # A smoke run judges no target, only that the loads ran and more junk cost more.
        return 0 if full > empty > 0 else 1
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
