#!/usr/bin/python3
"""The wasm build plays the shelter under Node as the native build does: the headless
autoplay completes every level, and with --native its report table matches the native
one in what the game decides (junk cleared, money earned and spent, upgrades per level);
the level times may differ by a little, as wasm's floating point is not the native one's.

  autoplay_test.py NODE_BUILD.js [--native SHELTER] [--dt 0.1]
"""
import argparse
import os
import subprocess
import sys
import tempfile

COUNTED = ("junk", "earned", "spent", "upgrades")


def play(command, folder, dt):
    args = [*command, "--headless", "--autoplay", "--dt", str(dt), "--data-dir", os.path.join(folder, "data")]
    out = subprocess.run(args, capture_output=True, text=True, timeout=1800)
    table = {}
    header = None
    for line in out.stdout.splitlines():
        words = line.split()
        if words[:2] == ["level", "minutes"]:
            header = words
        elif header and len(words) == len(header) + 1 and words[0] == "Level":
            table[int(words[1])] = dict(zip(header[1:], words[2:]))
    return out, table


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("node_build")
    parser.add_argument("--native")
    parser.add_argument("--dt", type=float, default=0.1)
    a = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        out, wasm = play(["node", a.node_build], os.path.join(folder, "wasm"), a.dt)
        print(out.stdout.split("\n", 1)[-1] if "\r" in out.stdout else out.stdout, end="")
        if out.returncode != 0:
            print(f"autoplay_test: FAILED: the wasm autoplay exited {out.returncode}: {out.stderr[-2000:]}")
            return 1
        if not wasm:
            print("autoplay_test: FAILED: no report table in the output")
            return 1
        if a.native:
            native_out, native = play([a.native], os.path.join(folder, "native"), a.dt)
            if native_out.returncode != 0:
                print(f"autoplay_test: FAILED: the native autoplay exited {native_out.returncode}")
                return 1
            print("native:")
            print("\n".join(l for l in native_out.stdout.splitlines() if l.startswith(("level", "Level"))))
            if sorted(native) != sorted(wasm):
                print(f"autoplay_test: FAILED: levels {sorted(wasm)} in wasm, {sorted(native)} native")
                return 1
            for level, row in wasm.items():
                for key in COUNTED:
                    if row[key] != native[level][key]:
                        print(f"autoplay_test: FAILED: level {level} {key}: {row[key]} in wasm, {native[level][key]} native")
                        return 1
    print("autoplay_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
