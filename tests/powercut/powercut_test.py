#!/usr/bin/env python3
"""Power cuts at every moment of a few saves: records the file operations of real games
with strace, then rebuilds every state a disk could be left in by a power cut after each
prefix of those operations, and starts the game on each state.

What a power cut may undo, at any point of the record:
  - file data not yet flushed (fsync/fdatasync of the file): lost, or torn (only part of
    a write reached the disk, the writes before it whole), or all there;
  - folder changes (a file created, a rename, a link, an unlink, a folder made) not yet
    flushed by an fsync of that folder: any subset of them may be lost, in any order.

Every such state must give a game that starts (exit 0) and holds at least the progress of
the last save the game had finished (its folder flushed after the rename: from then on the
game tells nobody that it may still be lost): every junk cleared, building built, chest
collected, tutorial shown and the tool level. Where a damaged save was met, its bytes must
still be in the data folder (as save.txt or kept aside as save.txt.damaged-...). And a
folder flush that fails (injected by strace) must count as a failed save.

  tests/powercut/powercut_test.py --shelter build-rel/shelter           the short form
  tests/powercut/powercut_test.py --shelter build-rel/shelter --long    every torn cut, more saves

Exits 0 when no state fails, 1 when one does, 77 (skipped) when strace cannot trace here.
Standard library only.
"""
import argparse
import concurrent.futures
import hashlib
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
import save_progress  # noqa: E402

SKIP = 77
TRACED = ("openat,open,creat,write,pwrite64,writev,close,fsync,fdatasync,rename,renameat,renameat2,"
          "link,linkat,unlink,unlinkat,mkdir,mkdirat,ftruncate,lseek,dup,dup2,dup3")


# ---- the record ------------------------------------------------------------------------

HEX = re.compile(r"\\x([0-9a-f]{2})")


def unhex(text):
    return bytes(int(h, 16) for h in HEX.findall(text))


def split_args(text):
    """Top-level arguments of a call: commas inside [] {} and strings do not split."""
    args, depth, current, in_string = [], 0, [], False
    i = 0
    while i < len(text):
        c = text[i]
        if in_string:
            current.append(c)
            if c == "\\":
                current.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            current.append(c)
        elif c in "[{(<":
            depth += 1
            current.append(c)
        elif c in "]})>":
            depth -= 1
            current.append(c)
        elif c == "," and depth == 0:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    if current:
        args.append("".join(current).strip())
    return args


CALL = re.compile(r"^(\w+)\((.*)\)\s+=\s+(-?\d+)(?:<([^>]*)>)?")


def read_calls(trace_path):
    """(name, args, result, result path) of every finished call, in the order they ended."""
    pending = {}
    calls = []
    with open(trace_path, encoding="ascii", errors="replace") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            pid, _, rest = raw.partition(" ")
            if not pid.isdigit():
                pid, rest = "0", raw
            rest = rest.strip()
            if rest.startswith("+++") or rest.startswith("---"):
                continue
            if rest.endswith("<unfinished ...>"):
                pending[pid] = rest[: -len("<unfinished ...>")].rstrip()
                continue
            m = re.match(r"^<\.\.\. \w+ resumed>\s?(.*)$", rest)
            if m:
                rest = pending.pop(pid, "") + m.group(1)
            m = CALL.match(rest)
            if not m:
                continue
            calls.append((m.group(1), split_args(m.group(2)), int(m.group(3)),
                          unhex(m.group(4)).decode("utf-8", "replace") if m.group(4) is not None else None))
    return calls


def arg_path(arg, cwd):
    """A path argument ("\\x2f...") as an absolute path."""
    path = unhex(arg[arg.index('"'):]).decode("utf-8", "replace")
    return os.path.normpath(path if path.startswith("/") else os.path.join(cwd, path))


def dirfd_base(arg, cwd):
    m = re.search(r"<([^>]*)>", arg)
    return unhex(m.group(1)).decode("utf-8", "replace") if m else cwd


def fd_of(arg):
    m = re.match(r"^(-?\d+)", arg)
    return int(m.group(1)) if m else None


def string_arg(arg):
    return unhex(arg[arg.index('"'):arg.rindex('"')]) if '"' in arg else b""


# ---- the model -------------------------------------------------------------------------

class Inode:
    """A file (bytes) or folder (name -> inode id) as the disk holds it (`durable`), the
    changes not yet flushed (`pending`) and what the program sees (`live`)."""

    def __init__(self, kind, durable):
        self.kind = kind
        self.durable = durable
        self.live = durable if kind == "file" else dict(durable)
        self.pending = []

    def copy(self):
        other = Inode.__new__(Inode)
        other.kind = self.kind
        other.durable = self.durable if self.kind == "file" else dict(self.durable)
        other.live = self.live if self.kind == "file" else dict(self.live)
        other.pending = list(self.pending)
        return other


def apply_data(content, op, torn=None):
    """`torn`: how many bytes of a write reached the disk (None: all of it)."""
    kind = op[0]
    if kind == "truncate":
        size = op[1]
        return content[:size] + b"\0" * max(0, size - len(content))
    offset, data = op[1], op[2]
    if torn is not None:
        data = data[:torn]
    if offset > len(content):
        content += b"\0" * (offset - len(content))
    return content[:offset] + data + content[offset + len(data):]


def apply_entry(entries, op):
    kind = op[0]
    if kind == "set":
        entries[op[1]] = op[2]
    elif kind == "del":
        entries.pop(op[1], None)
    elif kind == "rename":  # one folder: the new name gets the inode, the old one goes
        entries.pop(op[1], None)
        entries[op[2]] = op[3]


class Model:
    """The folder `root` as the record names it, starting as the copy `initial` holds it."""

    def __init__(self, root, initial):
        self.root = root
        self.inodes = {}
        self.next_id = 0
        self.root_id = self.scan(initial)
        self.fds = {}

    def new(self, kind, content):
        self.next_id += 1
        self.inodes[self.next_id] = Inode(kind, content)
        return self.next_id

    def scan(self, path):
        if os.path.isdir(path):
            entries = {name: self.scan(os.path.join(path, name)) for name in sorted(os.listdir(path))}
            return self.new("dir", entries)
        with open(path, "rb") as f:
            return self.new("file", f.read())

    def inside(self, path):
        return path == self.root or path.startswith(self.root + "/")

    def lookup(self, path):
        """(parent folder inode id, name, inode id or None) of a path inside the root."""
        parts = os.path.relpath(path, self.root).split("/")
        if parts == ["."]:
            return None, None, self.root_id
        folder = self.root_id
        for part in parts[:-1]:
            folder = self.inodes[folder].live.get(part)
            if folder is None or self.inodes[folder].kind != "dir":
                return None, parts[-1], None
        return folder, parts[-1], self.inodes[folder].live.get(parts[-1])

    def change_folder(self, folder, op):
        inode = self.inodes[folder]
        apply_entry(inode.live, op)
        inode.pending.append(op)

    def change_data(self, ino, op):
        inode = self.inodes[ino]
        inode.live = apply_data(inode.live, op)
        inode.pending.append(op)

    def snapshot(self):
        return {ino: inode.copy() for ino, inode in self.inodes.items()}


class Description:
    def __init__(self, ino, append):
        self.ino = ino
        self.offset = 0
        self.append = append


def replay(calls, root, initial, cwd, data_name):
    """Runs the record through the model; returns the states after each modelled call as
    (snapshot, what the call was, the last finished save's text or None)."""
    model = Model(root, initial)
    data_dir = os.path.join(root, data_name)
    save_path = os.path.join(data_dir, "save.txt")
    _, _, save_ino = model.lookup(save_path)
    finished = model.inodes[save_ino].live if save_ino else None
    states = [(model.snapshot(), "start", finished)]

    def record(what):
        states.append((model.snapshot(), what, finished))

    for name, args, result, result_path in calls:
        if result < 0:
            continue
        if name in ("open", "openat", "creat"):
            if name == "openat":
                path = arg_path(args[1], dirfd_base(args[0], cwd))
                flags = args[2]
            else:
                path = arg_path(args[0], cwd)
                flags = "O_CREAT|O_WRONLY|O_TRUNC" if name == "creat" else args[1]
            if not model.inside(path):
                continue
            folder, base, ino = model.lookup(path)
            what = f"open {os.path.relpath(path, root)}"
            if ino is None:
                if "O_CREAT" not in flags or folder is None:
                    continue
                ino = model.new("file", b"")
                model.change_folder(folder, ("set", base, ino))
                what = f"create {os.path.relpath(path, root)}"
            elif "O_TRUNC" in flags and model.inodes[ino].kind == "file" and model.inodes[ino].live:
                model.change_data(ino, ("truncate", 0))
                what = f"truncate {os.path.relpath(path, root)}"
            model.fds[result] = Description(ino, "O_APPEND" in flags)
            record(what)
        elif name in ("write", "pwrite64", "writev"):
            d = model.fds.get(fd_of(args[0]))
            if d is None or result == 0:
                continue
            if name == "writev":
                data = b"".join(unhex(s) for s in re.findall(r'iov_base="([^"]*)"', args[1]))[:result]
            else:
                data = string_arg(args[1])[:result]
            if name == "pwrite64":
                offset = int(args[3])
            else:
                offset = len(model.inodes[d.ino].live) if d.append else d.offset
                d.offset = offset + len(data)
            model.change_data(d.ino, ("write", offset, data))
            record(f"write {len(data)} bytes")
        elif name == "lseek":
            d = model.fds.get(fd_of(args[0]))
            if d is not None:
                d.offset = result
        elif name == "ftruncate":
            d = model.fds.get(fd_of(args[0]))
            if d is not None:
                model.change_data(d.ino, ("truncate", int(args[1])))
                record("ftruncate")
        elif name in ("fsync", "fdatasync"):
            d = model.fds.get(fd_of(args[0]))
            if d is None:
                continue
            inode = model.inodes[d.ino]
            inode.durable = inode.live if inode.kind == "file" else dict(inode.live)
            inode.pending = []
            if inode.kind == "dir" and d.ino == model.lookup(data_dir)[2]:
                _, _, ino = model.lookup(save_path)
                if ino is not None:
                    finished = model.inodes[ino].live
            record(f"{name} {'folder' if inode.kind == 'dir' else 'file'}")
        elif name == "close":
            model.fds.pop(fd_of(args[0]), None)
        elif name in ("dup", "dup2", "dup3"):
            d = model.fds.get(fd_of(args[0]))
            if d is not None:
                model.fds[result] = d
        elif name in ("rename", "renameat", "renameat2", "link", "linkat"):
            if name in ("renameat", "renameat2", "linkat"):
                src = arg_path(args[1], dirfd_base(args[0], cwd))
                dst = arg_path(args[3], dirfd_base(args[2], cwd))
            else:
                src, dst = arg_path(args[0], cwd), arg_path(args[1], cwd)
            if not model.inside(src) or not model.inside(dst):
                continue
            sfolder, sname, ino = model.lookup(src)
            dfolder, dname, _ = model.lookup(dst)
            if ino is None or dfolder is None:
                continue
            short = f"{os.path.relpath(src, root)} -> {os.path.relpath(dst, root)}"
            if name.startswith("link"):
                model.change_folder(dfolder, ("set", dname, ino))
                record(f"link {short}")
            elif sfolder == dfolder:
                model.change_folder(sfolder, ("rename", sname, dname, ino))
                record(f"rename {short}")
            else:
                model.change_folder(dfolder, ("set", dname, ino))
                model.change_folder(sfolder, ("del", sname))
                record(f"rename {short}")
        elif name in ("unlink", "unlinkat", "mkdir", "mkdirat"):
            path = arg_path(args[1], dirfd_base(args[0], cwd)) if name.endswith("at") else arg_path(args[0], cwd)
            if not model.inside(path):
                continue
            folder, base, ino = model.lookup(path)
            if folder is None or (ino is None) == name.startswith("unlink"):
                continue
            kind = "unlink" if name.startswith("unlink") else "mkdir"
            model.change_folder(folder, ("del", base) if kind == "unlink" else ("set", base, model.new("dir", {})))
            record(f"{kind} {os.path.relpath(path, root)}")
    return model.root_id, states


# ---- the crash states ------------------------------------------------------------------

def subsets(ops):
    for n in range(len(ops) + 1):
        yield from itertools.combinations(range(len(ops)), n)


def data_variants(inode, long_form):
    """The contents a power cut may leave of a file: durable only, every write, or torn."""
    if not inode.pending:
        return [inode.durable]
    variants = [inode.durable, inode.live]
    cuts = range(len(inode.pending))
    if not long_form and len(inode.pending) > 3:
        cuts = sorted({0, len(inode.pending) // 2, len(inode.pending) - 1})
    for j in cuts:
        content = inode.durable
        for op in inode.pending[:j]:
            content = apply_data(content, op)
        op = inode.pending[j]
        if op[0] != "write":
            continue
        size = len(op[2])
        # A write reaches the disk in pages: the long form cuts it after its first byte and
        # at every page boundary as well as half-way.
        torn = {size // 2}
        if long_form:
            torn |= {1} | set(range(4096, size, 4096))
        for n in sorted(torn):
            if 0 < n < size:
                variants.append(apply_data(content, op, torn=n))
    return list(dict.fromkeys(variants))


def crash_states(snapshot, root_id, long_form, max_folder_subsets=4096):
    """Every {relative path: bytes or None (a folder)} a power cut may leave."""
    folders = [ino for ino, inode in snapshot.items() if inode.kind == "dir" and inode.pending]
    choices = []
    for ino in folders:
        all_subsets = list(subsets(snapshot[ino].pending))
        choices.append(all_subsets[:max_folder_subsets])
    for picked in itertools.product(*choices):
        entries = {ino: dict(inode.durable) for ino, inode in snapshot.items() if inode.kind == "dir"}
        for ino, chosen in zip(folders, picked):
            for index in chosen:
                apply_entry(entries[ino], snapshot[ino].pending[index])
        # What is reachable from the root, by path.
        files, dirs = {}, []
        stack = [("", root_id)]
        seen = set()
        while stack:
            prefix, ino = stack.pop()
            if ino in seen:
                continue
            seen.add(ino)
            for name, child in entries[ino].items():
                path = f"{prefix}{name}"
                if snapshot[child].kind == "dir":
                    dirs.append(path)
                    stack.append((path + "/", child))
                else:
                    files.setdefault(child, []).append(path)
        inos = sorted(files)
        for contents in itertools.product(*(data_variants(snapshot[ino], long_form) for ino in inos)):
            state = {path: None for path in dirs}
            for ino, content in zip(inos, contents):
                for path in files[ino]:
                    state[path] = content
            yield state


def state_key(state):
    h = hashlib.sha256()
    for path in sorted(state):
        h.update(path.encode() + b"\0")
        h.update(b"D" if state[path] is None else b"F" + hashlib.sha256(state[path]).digest())
    return h.hexdigest()


# ---- scenarios -------------------------------------------------------------------------

def focus_script(times, extra=""):
    return extra + "".join(f"{t} focus lost\n{t + 0.05} focus gained\n" for t in times)


# A first run: the tutorial's greeting tapped away, then a walk to the first grass, which
# the hero cuts: the saves after it hold progress to lose.
FIRST_RUN = ("0.5 click HUD/Canvas/SafeArea/Bubble\n0.7 click HUD/Canvas/SafeArea/Bubble\n"
             "1.2 key right down\n1.9 key right up\n")
DAMAGED = b'{\n  "$type": "SaveHolder+SaveData, Shelter",\n  "Data": {\n    "$type": "Sav'


def scenarios(long_form):
    """(name, files put in the data folder first or None for no folder at all, options,
    script, damaged bytes that must survive, whether its save seeds the next)."""
    saves = [3.0, 4.5, 6.0] if long_form else [4.5]
    seconds = ["--seconds", str(saves[-1] + 0.5)]
    out = [
        # The first run on a new computer: the data folder itself is made.
        ("a new data folder", None, seconds, focus_script(saves, FIRST_RUN), None),
        # A damaged save is moved aside, and the session saves anew.
        ("a damaged save", {"save.txt": DAMAGED}, seconds, focus_script(saves, FIRST_RUN), DAMAGED),
    ]
    if long_form:
        # Progress saved over an earlier save (the first scenario's last one).
        out.append(("saves over an earlier one", "seed", seconds,
                    focus_script(saves, "0.2 key right down\n1.0 key right up\n"), None))
    return out


# ---- running ---------------------------------------------------------------------------

def traced_env():
    """LeakSanitizer cannot run under ptrace: a sanitizer build traced by strace skips it."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
    return env


def strace_works(work):
    try:
        probe = subprocess.run(["strace", "-f", "-qq", "-o", os.path.join(work, "probe.txt"), "true"],
                               capture_output=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired) as e:
        return str(e)
    return None if probe.returncode == 0 else probe.stderr.decode(errors="replace").strip()[:200]


def record(shelter, scene, work, index, scenario, seed):
    name, files, options, script, _ = scenario
    if files == "seed":
        files = {"save.txt": seed}
    root = os.path.join(work, f"record-{index}")
    os.makedirs(root)
    data = os.path.join(root, "data")
    if files is not None:
        os.makedirs(data)
        for file_name, content in files.items():
            with open(os.path.join(data, file_name), "wb") as f:
                f.write(content)
    script_path = os.path.join(work, f"script-{index}.txt")
    with open(script_path, "w") as f:
        f.write(script)
    trace = os.path.join(work, f"trace-{index}.txt")
    pristine = os.path.join(work, f"pristine-{index}")
    shutil.copytree(root, pristine)
    command = ["strace", "-f", "-qq", "-y", "-xx", "-s", "67108864", "-e", "trace=" + TRACED, "-o", trace,
               shelter, "--headless", "--data-dir", data, "--scene", scene, "--input", script_path] + options
    run = subprocess.run(command, capture_output=True, timeout=600, cwd=work, env=traced_env())
    if run.returncode != 0:
        raise RuntimeError(f"{name}: the recorded game exited {run.returncode}: {run.stderr.decode(errors='replace')[-600:]}")
    return root, pristine, trace


def check_state(shelter, scene, folder, expected, damaged):
    """None when the game copes with the state in `folder`, else why not."""
    data = os.path.join(folder, "data")
    run = subprocess.run([shelter, "--headless", "--frames", "1", "--data-dir", data, "--scene", scene],
                         capture_output=True, timeout=300)
    if run.returncode != 0:
        return f"the game exited {run.returncode}: {run.stderr.decode(errors='replace')[-300:]}"
    try:
        after = save_progress.progress(save_progress.load(os.path.join(data, "save.txt")))
    except save_progress.NotASave as e:
        return f"the save the game wrote is no save: {e}"
    try:
        before = save_progress.progress(save_progress.parse(expected) if expected is not None else None)
    except save_progress.NotASave:
        before = save_progress.progress(None)  # the damaged save the run started with
    lost = save_progress.lost(before, after)
    if lost:
        return "progress of the last finished save lost: " + "; ".join(lost)
    if damaged is not None:
        kept = False
        for entry in os.listdir(data):
            path = os.path.join(data, entry)
            if (entry == "save.txt" or entry.startswith("save.txt.damaged-")) and os.path.isfile(path):
                with open(path, "rb") as f:
                    kept = kept or f.read() == damaged
        if not kept:
            return "the damaged save's bytes are gone"
    return None


def check_failed_folder_flush(shelter, scene, work):
    """A folder flush that fails (strace makes the second fsync of a run, the first save's
    folder flush, fail with EIO) is a failed save, said in the log; None when it is."""
    data = os.path.join(work, "flush-fails", "data")
    os.makedirs(data)
    log = os.path.join(work, "flush-fails", "log.txt")
    run = subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                          "inject=fsync:error=EIO:when=2", shelter, "--headless", "--frames", "1", "--data-dir", data,
                          "--scene", scene, "--log", log], capture_output=True, timeout=300, env=traced_env())
    with open(log, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if "Save failed: Can't flush the folder of" not in text:
        return f"a failed folder flush was not reported as a failed save (exit {run.returncode})"
    return None


def materialize(state, folder):
    os.makedirs(folder)
    for path in sorted(state, key=lambda p: p.count("/")):
        full = os.path.join(folder, path)
        if state[path] is None:
            os.makedirs(full, exist_ok=True)
    for path, content in state.items():
        if content is not None:
            os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
            with open(os.path.join(folder, path), "wb") as f:
                f.write(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--shelter", required=True)
    parser.add_argument("--scene", default=os.path.join(SOURCE, "assets", "scenes", "shelter.json"))
    parser.add_argument("--long", action="store_true", help="every torn cut and more saves")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", help="keep the work folder here (for a look at a failing state)")
    o = parser.parse_args()
    shelter = os.path.abspath(o.shelter)
    if not os.access(shelter, os.X_OK):
        print(f"powercut_test: no shelter executable at {shelter}", file=sys.stderr)
        return 2
    work = o.keep or tempfile.mkdtemp(prefix="shelter-powercut-")
    os.makedirs(work, exist_ok=True)
    work = os.path.realpath(work)
    try:
        why = strace_works(work)
        if why is not None:
            print(f"powercut_test: SKIPPED: strace cannot trace in this environment ({why})")
            return SKIP
        seed = None
        flush = check_failed_folder_flush(shelter, o.scene, work)
        print("powercut_test: a failed folder flush " + ("is a failed save" if flush is None else "FAILED: " + flush))
        jobs = []
        operations = 0
        explored = 0
        for index, scenario in enumerate(scenarios(o.long)):
            root, pristine, trace = record(shelter, o.scene, work, index, scenario, seed)
            if seed is None:
                with open(os.path.join(root, "data", "save.txt"), "rb") as f:
                    seed = f.read()
            root_id, states = replay(read_calls(trace), root, pristine, work, "data")
            operations += len(states) - 1
            seen = set()
            for step, (snapshot, what, finished) in enumerate(states):
                for state in crash_states(snapshot, root_id, o.long):
                    explored += 1
                    key = state_key(state) + hashlib.sha256(finished or b"").hexdigest()
                    if key in seen:
                        continue
                    seen.add(key)
                    jobs.append((scenario[0], step, what, state, finished, scenario[4]))
            print(f"powercut_test: {scenario[0]}: {len(states) - 1} file operations recorded")
        failures = []

        def run(job_index):
            name, step, what, state, finished, damaged = jobs[job_index]
            folder = os.path.join(work, f"state-{job_index}")
            materialize(state, folder)
            why = check_state(shelter, o.scene, folder, finished, damaged)
            if why is None:
                shutil.rmtree(folder, ignore_errors=True)
            return job_index, why

        with concurrent.futures.ThreadPoolExecutor(max_workers=o.jobs) as pool:
            for job_index, why in pool.map(run, range(len(jobs))):
                if why is not None:
                    name, step, what, state, _, _ = jobs[job_index]
                    files = ", ".join(f"{p}({'dir' if c is None else len(c)})" for p, c in sorted(state.items()))
                    failures.append(f"{name}, cut after operation {step} ({what}): {why}\n    state: {files}")
        for line in failures[:20]:
            print("powercut_test: FAILED: " + line)
        print(f"powercut_test: {operations} file operations, {explored} power-cut states ({len(jobs)} distinct) "
              f"explored, each started: {len(failures)} failing")
        return 1 if failures or flush is not None else 0
    finally:
        if not o.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
