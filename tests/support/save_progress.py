#!/usr/bin/env python3
"""What a save file holds of the player's progress, and whether a later file lost any.

Progress is what never goes back in play: junk cleared, buildings built, chests collected,
the tutorial shown (records whose flag is true) and the tool level.

  save_progress.py summary SAVE            one line: cleared built collected shown level
  save_progress.py compare BEFORE AFTER    exit 1, naming what AFTER lost (a missing BEFORE
                                           holds nothing to lose)
  save_progress.py valid SAVE              exit 1 when SAVE is no readable save

Used by the kill test and the power-cut test; standard library only.
"""
import json
import sys

FLAGS = {"IsCleared": "cleared", "IsBuilt": "built", "Collected": "collected", "IsShowed": "shown"}
ROOT_TAG = "SaveHolder+SaveData, Shelter"


class NotASave(Exception):
    pass


def load(path):
    """The save's JSON, None for a file that is not there; NotASave for anything else."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    return parse(data, path)


def parse(data, where="the save"):
    try:
        root = json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        raise NotASave(f"{where}: not valid JSON ({e})")
    if not isinstance(root, dict) or root.get("$type") != ROOT_TAG:
        raise NotASave(f"{where}: not a save")
    return root


def progress(root):
    """{"cleared": set of (guid, key), ..., "level": int}; empty for None."""
    result = {name: set() for name in FLAGS.values()}
    result["level"] = 0
    if root is None:
        return result
    handlers = root.get("Data") or {}
    for guid, records in handlers.items():
        if guid == "$type" or not isinstance(records, dict):
            continue
        for key, record in records.items():
            if key == "$type" or not isinstance(record, dict):
                continue
            for flag, name in FLAGS.items():
                if record.get(flag) is True:
                    result[name].add((guid, key))
    profile = (handlers.get("global") or {}).get("Player_profile") or {}
    level = profile.get("ToolsProgression", 0)
    result["level"] = level if isinstance(level, int) else 0
    return result


def summary(p):
    return " ".join(str(len(p[name])) for name in FLAGS.values()) + f" {p['level']}"


def lost(before, after):
    """What `after` no longer holds of `before`, as readable lines."""
    lines = []
    for name in FLAGS.values():
        missing = before[name] - after[name]
        if missing:
            sample = ", ".join(f"{g}/{k}" for g, k in sorted(missing)[:3])
            lines.append(f"{len(missing)} {name} no longer so ({sample})")
    if after["level"] < before["level"]:
        lines.append(f"tool level {before['level']} went back to {after['level']}")
    return lines


def main(argv):
    if len(argv) >= 3 and argv[1] == "summary":
        print(summary(progress(load(argv[2]))))
        return 0
    if len(argv) >= 3 and argv[1] == "valid":
        try:
            return 0 if load(argv[2]) is not None else 1
        except NotASave as e:
            print(e, file=sys.stderr)
            return 1
    if len(argv) >= 4 and argv[1] == "compare":
        try:
            before = progress(load(argv[2]))
            after = progress(load(argv[3]))
        except NotASave as e:
            print(e)
            return 1
        problems = lost(before, after)
        for line in problems:
            print(line)
        return 1 if problems else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
