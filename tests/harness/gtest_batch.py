"""Runs the cases of a GoogleTest program in one process, for the ctest
tests of those cases to report from (wine-run.sh).

Each case as a program of its own costs a Wine process start and end, and
for the cases that show windows a session taken from the pool and checked:
more than many a case itself. So ctest first runs the cases of a program
(those that share an environment) as one batch, a fixture of theirs, and
each case's own test then reports what the batch found for it, with its
part of the batch's output.

A batch is trusted only when it ended as a run of separate programs would
have: every selected case wrote its result, and the program ended with 0
after passes, with 1 after a failure, or was killed by Wine as it exited
after passes (see wine_run.py). Otherwise, and for a case that was already
reported once (ctest --repeat), each case runs alone as before, so that a
crash or a hang shows at the case that has it. A case that writes no result
for CASE_LIMIT seconds ends the batch.

    python3 gtest_batch.py FOLDER PROGRAM --gtest_filter=A.B:C.D

It writes, in FOLDER: `log` (the program's output), `results` (a line
"passed|failed|skipped Suite.Name" per case) and then `trusted` or
`untrusted` (its reason), headed by the process id of the ctest run, so
that no later run reads them. Ends with 0 unless it could not run at all.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pool  # noqa: E402
import wine_run  # noqa: E402

# The time limit of one case, as each had in ctest when it ran alone.
CASE_LIMIT = float(os.environ.get("ZENTROPE_CASE_LIMIT") or 120)
OUTCOMES = ("passed", "failed", "skipped")


def read_results(path):
    """{case: outcome} from a results file; None when a line is not one of
    the program's or a case is listed twice."""
    results = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return {}
    for line in lines:
        outcome, _, case = line.partition(" ")
        if outcome not in OUTCOMES or not case or case in results:
            return None
        results[case] = outcome
    return results


def judge(selected, results, status):
    """None when the batch can be trusted for each of `selected`, otherwise
    why not. `status` as subprocess gives it (negative for a signal)."""
    if results is None:
        return "its results file is damaged"
    missing = [case for case in selected if case not in results]
    if missing:
        return f"{len(missing)} of its {len(selected)} cases wrote no result, the first {missing[0]}"
    unselected = set(results) - set(selected)
    if unselected:
        return f"it ran cases it was not given: {sorted(unselected)[0]}"
    failed = any(results[case] == "failed" for case in selected)
    if status == (1 if failed else 0):
        return None
    if status == -signal.SIGKILL and not failed:
        return None  # killed by Wine as it exited, as wine_run.py judges it
    return f"the program ended with status {status}"


def write_marker(folder, name, run, text=""):
    with open(os.path.join(folder, name + ".tmp"), "w") as f:
        f.write(f"{run}\n{text}")
    os.rename(os.path.join(folder, name + ".tmp"), os.path.join(folder, name))


def selected_cases(argv):
    names = wine_run.selected_names(argv)
    if not names or len(names) != len(set(names)):
        raise SystemExit("gtest_batch.py: name each case once in --gtest_filter")
    return names


def session_env():
    """The variables of the session the batch runs in, and the lease of it
    when it is the pool's (the cases show windows)."""
    if os.environ.get("ZENTROPE_OWN_SESSION"):
        lease = wine_run.take_session(os.environ["ZENTROPE_SESSIONS"])
        return dict(lease.vars, ZENTROPE_SESSION=lease.dir), lease
    return pool.read_env_file(os.path.join(os.environ["ZENTROPE_SESSION"], "env")), None


def run_batch(folder, argv, session_vars, log):
    """The program's exit status, and why it was ended when it was."""
    results = os.path.join(folder, "results")
    env = dict(os.environ, **session_vars, ZENTROPE_CASE_RESULTS=wine_run.windows_path(results))
    env.pop("GTEST_OUTPUT", None)
    process = subprocess.Popen(["wine", *argv], env=env, stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT)
    signal.signal(signal.SIGTERM, lambda *_: process.kill())
    written, last_change = -1, time.monotonic()
    while process.poll() is None:
        size = os.path.getsize(results) if os.path.exists(results) else 0
        if size != written:
            written, last_change = size, time.monotonic()
        elif time.monotonic() - last_change > CASE_LIMIT:
            process.kill()
            process.wait()
            return process.returncode, f"a case ran for more than {CASE_LIMIT:g} s"
        time.sleep(0.1)
    return process.returncode, None


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, program_argv = argv[0], argv[1:]
    selected = selected_cases(program_argv)
    run = os.getppid()  # the ctest run, which is the parent of each case's test too
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    session_vars, lease = session_env()
    reason, results = "it did not run", None
    try:
        with open(os.path.join(folder, "log"), "wb") as log:
            status, reason = run_batch(folder, program_argv, session_vars, log)
        results = read_results(os.path.join(folder, "results"))
        reason = reason or judge(selected, results, status)
    finally:
        if lease:
            lease.give_back(reason is None and "failed" not in (results or {}).values())
    if reason is None:
        counts = {o: list(results.values()).count(o) for o in OUTCOMES}
        write_marker(folder, "trusted", run)
        print(f"{len(selected)} cases in one process: " + ", ".join(f"{n} {o}" for o, n in counts.items()))
    else:
        write_marker(folder, "untrusted", run, reason)
        print(f"the batch is not trusted ({reason}): each case runs alone")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
