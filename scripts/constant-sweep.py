#!/usr/bin/env python3
"""A seeded changed-constant sweep over the rule code. Not part of CI.

Draws lines at random across every rule file (game/data and game/turn without their tests and
test fixtures, and the screens' rule and data files), makes one change on each drawn line -- a
decimal constant x 1.15, an integer + 1 (a year + 1 is the same change), a comparison made
strict or not strict -- rebuilds the area's test program in build/, runs it, and puts the line
back. A change the tests fail on is caught; one they pass survived. A change that does not
compile is put back and another line is drawn in its place. With --all-programs a change the
area's programs pass is built into every program and run against every other test program too
(several at once, each with its own virtual display), as the whole suite would judge it; the
report then says which changes only another area's tests caught.

    python3 scripts/constant-sweep.py --seed 109 --draws 50          draw, apply, report
    python3 scripts/constant-sweep.py --seed 109 --draws 50 --list   only list the draws
    python3 scripts/constant-sweep.py --replay sweep.json            run the draws of an earlier report again
    python3 scripts/constant-sweep.py --seed 109 --all-programs      survivors also run against every program

The report (build/constant-sweep.json unless --out says otherwise) holds every draw with its file,
line, change and outcome, so survivors can be judged and, once rows are added, run again with
--replay. The same seed on the same tree draws the same lines. Use at most --jobs compile jobs.
"""
import argparse
import glob
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rule_files():
    files = []
    for pattern in ("game/data/**/*.cpp", "game/turn/**/*.cpp"):
        files += glob.glob(os.path.join(ROOT, pattern), recursive=True)
    for pattern in ("game/screens/**/*Rules.cpp", "game/screens/**/Game*Data.cpp"):
        files += glob.glob(os.path.join(ROOT, pattern), recursive=True)
    out = []
    for f in sorted(set(files)):
        rel = os.path.relpath(f, ROOT)
        parts = rel.split(os.sep)
        if "tests" in parts or "testing" in parts:
            continue
        out.append(rel)
    return out


def test_targets(rel):
    """The area's test programs of a rule file."""
    parts = rel.split(os.sep)
    if parts[:2] == ["game", "data"]:
        return [parts[2] + "_data_tests"]
    if parts[:3] == ["game", "turn", "rivals"]:
        return ["rivals_turn_tests", "rival_designers_tests"]
    if parts[:2] == ["game", "turn"]:
        return ["turn_tests"]
    if parts[:2] == ["game", "screens"]:
        return ["screen_" + parts[2] + "_tests"]
    raise ValueError(rel)


# Numbers that are no game rule: word ids, column and bind positions, kind codes of calls.
NOT_A_RULE = re.compile(
    r"(\bw|word|getWord|Word|rate|GetColumn\w*|Bind\w*|int64|integer|real|text|type|isNull|column|q\.\w+|"
    r"memoWord|reportWord|insertMemo|logMessage|std::setw|substr|resize|reserve|fmt::format)\s*\(\s*[^()]*$")
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d+|\d+)(f|LL|ll|u|U|L)?(?![\w.])")
COMPARISON = re.compile(r"(?<![<>=!-])(<=|>=|<|>)(?![<>=])")


# Codes compared or switched on (kinds, choices, columns, modes) are no rule's figures.
CODE_NUMBER = re.compile(r"(\b(kind|choice|column|mode|type|Type|request|index|id|k|which|page|slot)\s*[=!]=\s*|"
                         r"\bcase\s+|\b(Company_ID|CompanyID|CompID|ID|OWNER_ID|company|Creator_ID)\s*!?=\s*|"
                         r"randomColor\(|strto\w+\([^()]*,\s*)$")


def string_spans(code):
    spans, start, i = [], None, 0
    while i < len(code):
        c = code[i]
        if c == "\\" and start is not None:
            i += 2
            continue
        if c == '"':
            if start is None:
                start = i
            else:
                spans.append((start, i))
                start = None
        i += 1
    return spans


def strip_comment(line):
    """The line up to a // comment outside string literals."""
    in_string = False
    i = 0
    while i < len(line):
        c = line[i]
        if c == "\\" and in_string:
            i += 2
            continue
        if c == '"':
            in_string = not in_string
        elif not in_string and line.startswith("//", i):
            return line[:i]
        i += 1
    return line


def template_or_include(code, start, end):
    """A < or > of a template argument list, an include or a stream rather than a comparison."""
    around = code[max(0, start - 40):end + 40]
    if code.lstrip().startswith("#"):
        return True
    before = code[:start]
    # std::vector<int>, static_cast<float>(...), std::map<int, ...>, std::pair<...>
    if re.search(r"(\w+::)?\w*(vector|map|set|pair|tuple|array|optional|function|unique_ptr|shared_ptr|"
                 r"_cast|list|numeric_limits|string_view|initializer_list|hash|less|greater|"
                 r"unordered_\w+|deque|variant)\s*<[^<>;()]*$", before):
        return True
    after = code[end:]
    if code[start] == ">" and re.search(r"<[\w:\s,*&]*$", before) and not re.search(r"[=!]\s*$", before):
        return True
    if code[start] == "<" and re.match(r"[\w:\s,*&]*>", after) and re.search(r"\w$", before.rstrip()):
        return True
    del around
    return False


def candidates(line):
    """Every change that can be made on the line: (start, end, replacement, description)."""
    code = strip_comment(line)
    if not code.strip() or code.lstrip().startswith(("#", "*", "/*")):
        return []
    # Loop headers count rows and columns, not rules; text widths are the save's layout.
    if re.search(r"\bfor\s*\(", code) or "VARCHAR(" in code:
        return []
    out = []
    strings = string_spans(code)
    for m in NUMBER.finditer(code):
        text, suffix = m.group(1), m.group(2) or ""
        if NOT_A_RULE.search(code[:m.start()]) or CODE_NUMBER.search(code[:m.start()]):
            continue
        # A word id in a table of texts: {14190, "Page.html", ...}.
        if re.match(r"\d{4,5}\s*,\s*\"", code[m.start():]) and re.search(r"\{\s*$", code[:m.start()]):
            continue
        # An index into an array or a string ([0], [i + 1]) is no rule either.
        if re.search(r"\[[^\]]*$", code[:m.start()]) and "]" in code[m.end():]:
            continue
        if "." in text:
            value = float(text)
            if value == 0.0:
                continue
            new = repr(round(value * 1.15, 10))
            desc = "%s x 1.15" % text
        else:
            value = int(text)
            new = str(value + 1)
            desc = "%s + 1" % text if not 1800 <= value <= 2100 else "year %s + 1" % text
        out.append((m.start(1), m.end(1), new, desc))
        del suffix
    for m in COMPARISON.finditer(code):
        inside = any(a <= m.start() < b for a, b in strings)
        # A comparison stands between blanks ("a < b", in SQL text too); template brackets,
        # markup and shifts do not.
        if not re.match(r" (<=|>=|<|>) ", code[m.start() - 1:m.end() + 1]):
            continue
        if not inside and template_or_include(code, m.start(), m.end()):
            continue
        op = m.group(1)
        new = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}[op]
        out.append((m.start(1), m.end(1), new, "%s to %s" % (op, new)))
    return out


def eligible_lines(files):
    lines = []
    for rel in files:
        with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if candidates(line):
                    lines.append((rel, number))
    return lines


def apply_change(rel, number, index):
    path = os.path.join(ROOT, rel)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    line = lines[number - 1]
    start, end, new, desc = candidates(line)[index]
    lines[number - 1] = line[:start] + new + line[end:]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return text, line.strip(), lines[number - 1].strip(), desc


def run(cmd, timeout, cwd):
    # The tests find the built programs and their content as CTest tells them.
    env = dict(os.environ, VT_BIN_DIR=os.path.join(os.path.abspath(os.path.join(ROOT, ARGS_BUILD[0])), "bin"))
    try:
        p = subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
        return p.returncode, p.stdout.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        return None, "timeout"


BASELINE = {}
ARGS_BUILD = ["build"]
# Whether a change was built into every program, so the end rebuilds every program too.
BUILT_ALL = [False]


def baseline_passes(args, target):
    """Whether the test program passes on the tree as committed (else its draws prove nothing)."""
    if target not in BASELINE:
        code, _ = run(["cmake", "--build", args.build, "-j", str(args.jobs), "--target", target],
                      args.build_timeout, ROOT)
        if code == 0:
            code, _ = run(["xvfb-run", "-a", os.path.join(ROOT, args.build, "tests", target), "--gtest_brief=1"],
                          args.test_timeout, os.path.join(ROOT, args.build, "tests"))
        BASELINE[target] = code == 0
        if not BASELINE[target]:
            print("constant-sweep: %s fails on the committed tree; its files are not drawn" % target, flush=True)
    return BASELINE[target]


def all_test_programs(args):
    """Every test program the build defines (the phony helper targets left out)."""
    code, out = run(["ninja", "-C", args.build, "-t", "targets", "all"], args.build_timeout, ROOT)
    if code != 0:
        sys.exit("constant-sweep: --all-programs needs the ninja build that scripts/build.sh configures")
    names = set(re.findall(r"^([a-z0-9_]+_tests): ", out, re.M))
    return sorted(n for n in names if not n.startswith("cmake_"))


DISPLAYS = [0]


def next_display():
    """A display number of this run alone and not used in it lately: a server just stopped may
    still hold its number, and sweeps in other worktrees run at the same time."""
    DISPLAYS[0] += 1
    return 1000 + (os.getpid() % 700) * 64 + DISPLAYS[0] % 64


def run_programs(args, programs, stop_at_failure=True):
    """Runs the programs, at most --jobs at once, each under its own virtual display; stops
    starting more once one fails, unless told not to. Returns the programs that failed and
    their failed tests."""
    tests = os.path.join(ROOT, args.build, "tests")
    env = dict(os.environ, VT_BIN_DIR=os.path.join(os.path.abspath(os.path.join(ROOT, args.build)), "bin"))
    waiting, running, failed, names = list(programs), [], [], []
    retries = {}
    try:
        while running or (waiting and not (failed and stop_at_failure)):
            while waiting and not (failed and stop_at_failure) and len(running) < max(1, args.jobs):
                program = waiting.pop(0)
                log = open(os.path.join(tests, ".sweep-%s.log" % program), "w+b")
                # Its own process group, so a timeout stops the display server with the program.
                proc = subprocess.Popen(["xvfb-run", "-n", str(next_display()), "-s", "-screen 0 1280x1024x24",
                                         os.path.join(tests, program)],
                                        cwd=tests, env=env, stdout=log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
                running.append((proc, program, log, time.time()))
            time.sleep(0.2)
            for item in list(running):
                proc, program, log, began = item
                code = proc.poll()
                if code is None and time.time() - began > args.test_timeout:
                    os.killpg(proc.pid, 9)
                    code = proc.wait()
                    program += " (timeout)"
                if code is None:
                    continue
                running.remove(item)
                log.seek(0)
                out = log.read().decode("utf-8", "replace")
                log.close()
                os.remove(log.name)
                # A display server that did not start says nothing of the change: run it again.
                if code != 0 and "Xvfb failed to start" in out and retries.get(program, 0) < 3:
                    retries[program] = retries.get(program, 0) + 1
                    waiting.insert(0, program)
                    continue
                if code != 0:
                    failed.append(program)
                    found = sorted(set(re.findall(r"\[  FAILED  \] (\S+)", out)))[:10]
                    # A program that stops without a failed check (a crash, a timeout) names its last test.
                    started_tests = re.findall(r"\[ RUN      \] (\S+)", out)
                    names += found or ["%s (stopped in %s, exit %s: %s)" % (
                        program, started_tests[-1] if started_tests else "no test", code,
                        " / ".join(out.strip().splitlines()[-3:]))]
    finally:
        # Stopped part way (a signal, an error): no program is left running with the change.
        for proc, program, log, began in running:
            if proc.poll() is None:
                os.killpg(proc.pid, 9)
                proc.wait()
            log.close()
    return failed, names


OTHERS_FAIL_UNCHANGED = []


def baseline_all_programs(args):
    """Builds every program from the tree as committed and runs every test program once: one
    that fails unchanged would count each change as caught, so it is left out of the runs."""
    code, _ = run(["cmake", "--build", args.build, "-j", str(args.jobs)], args.build_timeout, ROOT)
    if code != 0:
        sys.exit("constant-sweep: the committed tree does not build whole; --all-programs needs it")
    failed, names = run_programs(args, all_test_programs(args), stop_at_failure=False)
    OTHERS_FAIL_UNCHANGED.extend(p.split()[0] for p in failed)
    for p in OTHERS_FAIL_UNCHANGED:
        print("constant-sweep: %s fails on the committed tree; it is not run for survivors" % p, flush=True)
    if names:
        print("constant-sweep: failing unchanged: " + ", ".join(names), flush=True)


def try_other_programs(args, rel, record):
    """A survivor of its area's programs, built into everything and run against every other
    test program."""
    BUILT_ALL[0] = True
    code, _ = run(["cmake", "--build", args.build, "-j", str(args.jobs)], args.build_timeout, ROOT)
    if code != 0:
        record["other programs"] = "do not build"
        return
    area = set(test_targets(rel))
    # The month's turn, the whole game and the rules see most rule code: they run first.
    first = ["turn_tests", "screen_whole_game_tests", "rules_data_tests", "rivals_turn_tests"]
    others = [p for p in all_test_programs(args) if p not in area and p not in OTHERS_FAIL_UNCHANGED]
    others.sort(key=lambda p: (first.index(p) if p in first else len(first), p))
    failed, names = run_programs(args, others)
    if failed:
        record["outcome"] = "caught"
        record["caught by"] = "other programs"
        record["failed programs"] = failed
        record["failed tests"] = names


def try_one(args, rel, number, index):
    if not all(baseline_passes(args, t) for t in test_targets(rel)):
        return {"file": rel, "line": number, "change": "", "outcome": "not run: its tests fail unchanged"}
    path = os.path.join(ROOT, rel)
    original, before, after, desc = apply_change(rel, number, index)
    record = {"file": rel, "line": number, "change": desc, "before": before, "after": after}
    try:
        targets = test_targets(rel)
        build = ["cmake", "--build", args.build, "-j", str(args.jobs)]
        for t in targets:
            build += ["--target", t]
        code, out = run(build, args.build_timeout, ROOT)
        if code != 0:
            record["outcome"] = "does not compile"
            return record
        failed = []
        for t in targets:
            exe = os.path.join(ROOT, args.build, "tests", t)
            code, out = run(["xvfb-run", "-a", exe, "--gtest_brief=1"], args.test_timeout,
                            os.path.join(ROOT, args.build, "tests"))
            if code != 0:
                failed.append(t + (" (timeout)" if code is None else ""))
                names = re.findall(r"\[  FAILED  \] (\S+)", out)
                record.setdefault("failed tests", []).extend(sorted(set(names))[:10])
        record["outcome"] = "caught" if failed else "survived"
        if failed:
            record["failed programs"] = failed
        elif args.all_programs:
            try_other_programs(args, rel, record)
        return record
    finally:
        with open(path, "w", encoding="utf-8") as f:
            f.write(original)


def main():
    # A stop by signal still puts the drawn line back (the finally of the change's run).
    signal.signal(signal.SIGTERM, lambda *unused: sys.exit("constant-sweep: stopped"))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=109)
    parser.add_argument("--draws", type=int, default=50)
    parser.add_argument("--build", default="build", help="the build folder (configured by scripts/build.sh)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "4")))
    parser.add_argument("--out", default=None)
    parser.add_argument("--list", action="store_true", help="list the draws and change nothing")
    parser.add_argument("--replay", help="run the draws of an earlier report again")
    parser.add_argument("--skip", action="append", default=[],
                        help="a report whose lines are not drawn again (may be given more than once)")
    parser.add_argument("--all-programs", action="store_true",
                        help="run a change its area's programs pass against every other test program too")
    parser.add_argument("--build-timeout", type=int, default=1800)
    parser.add_argument("--test-timeout", type=int, default=900)
    args = parser.parse_args()
    out_path = args.out or os.path.join(ROOT, args.build, "constant-sweep.json")
    ARGS_BUILD[0] = args.build

    status = subprocess.run(["git", "status", "--porcelain", "--untracked-files=no"], cwd=ROOT,
                            stdout=subprocess.PIPE).stdout.decode()
    rules = set(rule_files())
    dirty = [l[3:] for l in status.splitlines() if l[3:] in rules]
    if dirty and not args.list:
        sys.exit("constant-sweep: commit or stash the rule files first: " + ", ".join(dirty))

    if args.replay:
        with open(args.replay, encoding="utf-8") as f:
            picks = [(d["file"], d["line"], d.get("index", 0)) for d in json.load(f)["draws"]
                     if d["outcome"] in ("caught", "survived")]
        seed = None
    else:
        seed = args.seed
        skipped = set()
        for report in args.skip:
            with open(report, encoding="utf-8") as f:
                skipped |= {(d["file"], d["line"]) for d in json.load(f)["draws"]}
        lines = [l for l in eligible_lines(sorted(rules)) if l not in skipped]
        rng = random.Random(seed)
        rng.shuffle(lines)
        picks = []
        for rel, number in lines:
            with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
                line = f.read().split("\n")[number - 1]
            picks.append((rel, number, rng.randrange(len(candidates(line)))))
        print("constant-sweep: seed %d, %d eligible lines in %d rule files" % (seed, len(lines), len(rules)))

    if args.list:
        for rel, number, index in picks[:args.draws]:
            with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
                line = f.read().split("\n")[number - 1]
            print("%s:%d  %s  | %s" % (rel, number, candidates(line)[index][3], line.strip()))
        return

    draws = []
    started = time.time()
    if args.all_programs:
        baseline_all_programs(args)
    for rel, number, index in picks:
        if sum(1 for d in draws if d["outcome"] in ("caught", "survived")) >= args.draws:
            break
        record = try_one(args, rel, number, index)
        record["index"] = index
        draws.append(record)
        print("%-9s %s:%d  %s" % (record["outcome"].split()[0], rel, number, record["change"]), flush=True)
        with open(out_path, "w", encoding="utf-8") as f:
            json.dump({"seed": seed, "draws": draws}, f, indent=1)
    # Put the tree back as it was built, so the next build starts from the sources as committed.
    targets = [] if BUILT_ALL[0] else sum(
        (["--target", t] for t in sorted({t for d in draws for t in test_targets(d["file"])})), [])
    subprocess.run(["cmake", "--build", args.build, "-j", str(args.jobs)] + targets,
                   cwd=ROOT, stdout=subprocess.DEVNULL)
    ran = [d for d in draws if d["outcome"] in ("caught", "survived")]
    caught = sum(1 for d in ran if d["outcome"] == "caught")
    print("constant-sweep: seed %s, %d changes run (%d more did not compile), %d caught (%.0f%%), %d survived, "
          "%.0f minutes" % (seed, len(ran), len(draws) - len(ran), caught, 100.0 * caught / max(1, len(ran)),
                            len(ran) - caught, (time.time() - started) / 60))
    if args.all_programs:
        by_area = sum(1 for d in ran if d["outcome"] == "caught" and d.get("caught by") != "other programs")
        print("constant-sweep: %d caught by their area's programs (%.0f%%), %d more only by other programs" %
              (by_area, 100.0 * by_area / max(1, len(ran)), caught - by_area))
    for d in ran:
        if d["outcome"] == "survived":
            print("  survived: %s:%d  %s  | %s" % (d["file"], d["line"], d["change"], d["before"]))
    print("constant-sweep: report in " + out_path)


if __name__ == "__main__":
    main()
