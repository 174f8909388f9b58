"""The part of wine-run.sh that needs more than the shell.

A GoogleTest program writes its XML report beside the run. On a starved
machine Wine kills a program that is slow to exit (SIGKILL) after it has
asked to; such a run counts as passed only when the report lists every
selected test as run and passed, and a note says so. Every other outcome
is the program's own.

    python3 wine_run.py PROGRAM [ARG...]         in a session of the pool
                                                 (pool.py), judged so
    python3 wine_run.py --judge REPORT PROGRAM [ARG...]
                                                 0 for a killed run whose
                                                 report passes, 137 otherwise
"""

import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pool  # noqa: E402


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def selected_names(argv):
    """The test names that --gtest_filter names exactly (ctest names one)."""
    names = []
    for arg in argv:
        if arg.startswith("--gtest_filter="):
            positive = arg[len("--gtest_filter="):].split("-", 1)[0]
            names += [n for n in positive.split(":") if n and not any(c in n for c in "*?")]
    return names


def report_says_all_passed(path, selected=()):
    """True when a GoogleTest XML report lists at least one test, each of
    `selected` among them, and every test it lists ran to its end and
    passed."""
    import xml.etree.ElementTree as ElementTree  # only for the rare killed run
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError):
        return False
    cases = list(root.iter("testcase"))
    if not cases or len(cases) != int(root.get("tests", "-1")):
        return False
    if root.get("failures") != "0" or root.get("errors", "0") != "0":
        return False
    listed = {f"{case.get('classname')}.{case.get('name')}" for case in cases}
    if not set(selected) <= listed:
        return False
    return all(case.get("status") == "run" and case.get("result", "completed") == "completed"
               and case.find("failure") is None and case.find("skipped") is None for case in cases)


def run_program(argv, env, folder_for_report):
    """wine PROGRAM ARGS in env; the exit status that counts."""
    with tempfile.TemporaryDirectory(prefix="wine-run-", dir=folder_for_report) as folder:
        report = os.path.join(folder, "report.xml")
        env = dict(env, GTEST_OUTPUT="xml:" + windows_path(report))
        process = subprocess.Popen(["wine", *argv], env=env)
        signal.signal(signal.SIGTERM, lambda *_: process.terminate())
        status = process.wait()
        if status == -signal.SIGKILL:
            return judge_killed_run(report, argv)
        return 128 - status if status < 0 else status


def judge_killed_run(report, argv):
    """The exit status of a run that Wine killed as it ended."""
    if not report_says_all_passed(report, selected_names(argv)):
        return 128 + signal.SIGKILL
    print("note: the system killed the program as it ended (SIGKILL); its report lists "
          "every selected test as run and passed", flush=True)
    return 0


def take_session(root):
    """A session of the pool in `root` for a program that shows windows, on
    the screen that ZENTROPE_SCREEN names."""
    screen = os.environ.get("ZENTROPE_SCREEN") or "1024x768x24"
    return pool.take(root, screen, dict(os.environ))


def main(argv):
    if argv[:1] == ["--judge"] and len(argv) >= 3:
        return judge_killed_run(argv[1], argv[2:])
    root = os.environ.get("ZENTROPE_SESSIONS")
    if not root:
        print("ZENTROPE_SESSIONS names the folder of the test sessions", file=sys.stderr)
        return 2
    lease = take_session(root)
    status = 1
    try:
        status = run_program(argv, dict(os.environ, **lease.vars, ZENTROPE_SESSION=lease.dir), lease.dir)
        return status
    finally:
        lease.give_back(status == 0)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
