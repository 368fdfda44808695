#!/usr/bin/env python3
"""Applies the mutations of one area's table, one at a time, to a scratch copy
of the tree, builds the area's test programs there and runs them: a mutation
that no test notices is a rule that can break unseen.

    run_mutants.py AREA [--rows 3,7-9] [--jobs N] [--keep-going]

The checkout itself is never changed. The scratch copy (build/mutants/src) and
its build tree (build/mutants/src/build/release) are kept between runs, so that a mutation
costs an incremental build. Each row is reported as "caught" with the first
failing test, "survived", "equivalent" (with the table's reason), or
"stale" when its text no longer stands in its file exactly as often as the
row says, or the mutated tree does not build.
"""

import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
TABLES = TOP / "tools" / "mutants" / "tables"
WORK = TOP / "build" / "mutants"
SCRATCH = WORK / "src"
# The build tree lies in the scratch copy where the release tree lies in the
# checkout, so that a compiler cache finds the checkout's objects.
TREE = SCRATCH / "build" / "release"
TEST_TIMEOUT_SECONDS = 900
FIELDS = ("rule", "file", "find", "replace", "occurrence", "tests", "filter", "equivalent")


@dataclass
class Row:
    number: int
    line: int
    rule: str = ""
    file: str = ""
    find: str = ""
    replace: str = ""
    occurrence: int = 1
    tests: list = field(default_factory=list)
    filter: str = ""
    equivalent: str = ""


def unescape(text):
    """A table line cannot hold a line break or leading blanks: \\n and \\s stand for them."""
    return re.sub(r"\\(n|s|\\)", lambda m: {"n": "\n", "s": " ", "\\": "\\"}[m.group(1)], text)


def read_table(area):
    path = TABLES / f"{area}.txt"
    if not path.is_file():
        sys.exit(f"run_mutants: no table {path.relative_to(TOP)}")
    rows, current = [], None
    for number, raw in enumerate(path.read_text().splitlines(), start=1):
        text = raw.rstrip("\n")
        if not text.strip():
            current = None
            continue
        if text.startswith("#"):
            continue
        key, sep, value = text.partition(":")
        if not sep or key not in FIELDS:
            sys.exit(f"{path.name}:{number}: expected one of {', '.join(FIELDS)}, then ':'")
        if current is None:
            current = Row(number=len(rows) + 1, line=number)
            rows.append(current)
        value = value[1:] if value.startswith(" ") else value
        if key == "occurrence":
            current.occurrence = int(value)
        elif key == "tests":
            current.tests = value.split()
        elif key in ("find", "replace"):
            setattr(current, key, unescape(value))
        else:
            setattr(current, key, value.strip())
    for row in rows:
        missing = [k for k in ("rule", "file", "find", "tests") if not getattr(row, k)]
        if missing:
            sys.exit(f"{path.name}:{row.line}: row {row.number} lacks {', '.join(missing)}")
    return rows


def pick_rows(rows, selection):
    if not selection:
        return rows
    wanted = set()
    for part in selection.split(","):
        first, _, last = part.partition("-")
        wanted.update(range(int(first), int(last or first) + 1))
    return [r for r in rows if r.number in wanted]


def tracked_files():
    listing = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=TOP,
                             check=True, capture_output=True).stdout
    return [p for p in listing.decode().split("\0") if p and (TOP / p).is_file()]


def sync_scratch():
    """Copies what differs, so that an unchanged file keeps its time and is not rebuilt."""
    files = tracked_files()
    for name in files:
        source, copy = TOP / name, SCRATCH / name
        if copy.is_file() and filecmp.cmp(source, copy, shallow=False):
            continue
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, copy)
    keep = set(files)
    for copy in SCRATCH.rglob("*"):
        name = str(copy.relative_to(SCRATCH))
        if copy.is_file() and not name.startswith("build/") and name not in keep:
            copy.unlink()


def configure():
    if (TREE / "build.ninja").is_file():
        return
    env = dict(os.environ)
    if shutil.which("ccache"):
        env.setdefault("CMAKE_CXX_COMPILER_LAUNCHER", "ccache")
        env.setdefault("CMAKE_C_COMPILER_LAUNCHER", "ccache")
    subprocess.run(["cmake", "-S", str(SCRATCH), "-B", str(TREE), "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG",
                    "-DFLAGSTONE_BENCH=OFF"], check=True, env=env, stdout=subprocess.DEVNULL)


def build(targets, jobs):
    result = subprocess.run(["cmake", "--build", str(TREE), "-j", str(jobs), "--target", *targets],
                            capture_output=True, text=True)
    errors = [line for line in (result.stdout + result.stderr).splitlines() if "error:" in line or "FAILED:" in line]
    return result.returncode == 0, "\n".join(errors[:20])


def find_program(target):
    for candidate in TREE.rglob(target):
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return candidate
    sys.exit(f"run_mutants: no test program {target} in {TREE}")


def run_tests(program, gtest_filter):
    """Runs one test program; returns None when it passed, else what failed first."""
    env = dict(os.environ, PLATFORM_FRONTEND="null")
    command = [str(program)]
    if gtest_filter:
        command.append(f"--gtest_filter={gtest_filter}")
    try:
        result = subprocess.run(command, cwd=program.parent, env=env, capture_output=True,
                                text=True, errors="replace", timeout=TEST_TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return f"{program.name}: timed out after {TEST_TIMEOUT_SECONDS} s"
    if result.returncode != 0:
        failed = re.search(r"^\[  FAILED  \] (\S+)", result.stdout, re.MULTILINE)
        if failed:
            return f"{program.name}: {failed.group(1)}"
        return f"{program.name}: exit status {result.returncode}"
    # Some tests need a process of their own (as ctest gives each test) and
    # skip themselves in a shared one: run those alone.
    skipped = sorted(set(re.findall(r"^\[  SKIPPED \] (\S+\.\S+)", result.stdout, re.MULTILINE)))
    for name in skipped:
        failure = run_tests(program, name) if name != gtest_filter else None
        if failure:
            return failure
    return None


def first_failure(programs, gtest_filter):
    """Runs the programs in order; returns None when all pass, else what failed first."""
    for program in programs:
        failure = run_tests(program, gtest_filter)
        if failure:
            return failure
    return None


def mutate(row):
    """Returns the original text of the row's file, or None when the row is stale."""
    path = SCRATCH / row.file
    if not path.is_file():
        return None
    original = path.read_text()
    starts = [m.start() for m in re.finditer(re.escape(row.find), original)]
    if len(starts) < row.occurrence:
        return None
    at = starts[row.occurrence - 1]
    path.write_text(original[:at] + row.replace + original[at + len(row.find):])
    return original


def run_row(row, jobs):
    if row.equivalent:
        return "equivalent", row.equivalent
    programs_targets = sorted(set(row.tests))
    original = mutate(row)
    if original is None:
        return "stale", f"'{row.find}' does not stand {row.occurrence} time(s) in {row.file}"
    try:
        built, log = build(programs_targets, jobs)
        if not built:
            return "stale", "the mutated tree does not build:\n" + log
        failure = first_failure([find_program(t) for t in programs_targets], row.filter)
    finally:
        (SCRATCH / row.file).write_text(original)
    return ("caught", failure) if failure else ("survived", "")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("area")
    parser.add_argument("--rows", default="", help="row numbers, e.g. 3,7-9")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    rows = pick_rows(read_table(args.area), args.rows)
    SCRATCH.mkdir(parents=True, exist_ok=True)
    sync_scratch()
    configure()
    targets = sorted({t for r in rows if not r.equivalent for t in r.tests} | {"mkdata"})
    built, log = build(targets, args.jobs)
    if not built:
        sys.exit("run_mutants: the unmutated tree does not build:\n" + log)
    baseline = first_failure([find_program(t) for t in targets if t != "mkdata"], "")
    if baseline:
        sys.exit(f"run_mutants: the unmutated tree fails a test ({baseline}): mend it first")

    report_path = WORK / f"{args.area}-report.txt"
    counts = {}
    with report_path.open("w") as report:
        for row in rows:
            started = time.monotonic()
            verdict, detail = run_row(row, args.jobs)
            counts[verdict] = counts.get(verdict, 0) + 1
            line = f"{args.area} row {row.number} ({row.file}): {verdict}"
            if detail:
                line += f" - {detail.splitlines()[0]}"
            line += f"  [{time.monotonic() - started:.0f} s]  {row.rule}"
            print(line, flush=True)
            report.write(line + "\n")
        summary = ", ".join(f"{counts.get(k, 0)} {k}" for k in ("caught", "survived", "equivalent", "stale"))
        print(f"{args.area}: {len(rows)} rows: {summary}")
        report.write(f"{len(rows)} rows: {summary}\n")
    # Put back the scratch copy's own files, so that its build tree matches the checkout again.
    sync_scratch()
    return 0 if counts.get("survived", 0) == 0 and counts.get("stale", 0) == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
