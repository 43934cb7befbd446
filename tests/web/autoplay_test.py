#!/usr/bin/python3
"""The wasm build plays the shelter under Node as the native build does: the headless
autoplay completes every level, and with --native its report table matches the native
one in what the shelter holds (junk cleared and money earned per level). Wasm's floating
point is not the native one's, so the level times differ by a little, and with them the
moments the autoplay decides to buy: what it spends and how many upgrades it buys in a
level may differ, and are printed side by side.

  autoplay_test.py NODE_BUILD.js [--native SHELTER] [--dt 0.1]
"""
import argparse
import os
import subprocess
import sys
import tempfile

COUNTED = ("junk", "earned")
DECIDED = ("spent", "upgrades")


def play(command, folder, dt):
    args = [*command, "--headless", "--autoplay", "--dt", str(dt), "--data-dir", os.path.join(folder, "data")]
    out = subprocess.run(args, capture_output=True, text=True, timeout=1800)
    table = {}
    header = None
    for line in out.stdout.splitlines():
        words = line.split()
        # The table's first columns are one word each (later ones, "per junk", may not be).
        if words[:2] == ["level", "minutes"]:
            header = words[1:6]
        elif header and len(words) >= len(header) + 2 and words[0] == "Level":
            table[int(words[1])] = dict(zip(header, words[2:]))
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
                for key in DECIDED:
                    if row[key] != native[level][key]:
                        print(f"autoplay_test: level {level} {key}: {row[key]} in wasm, {native[level][key]} native")
    print("autoplay_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
