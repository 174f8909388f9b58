"""The batch run of a program's cases (gtest_batch.py) and each case's
report from it (wine-run.sh), with a stand-in for wine: a batch is trusted
only when it ended as separate runs would have, a case reports its own
result and output once, and otherwise runs alone."""

import os
import signal
import subprocess
import sys
import tempfile
import unittest

import gtest_batch
from fake_wine import fake_wine_env

HERE = os.path.dirname(os.path.abspath(__file__))
A, B = "Table.FirstCase", "Table.SecondCase"

# As a test program run by the batch: each case's lines and result, as
# FAKE_CASES says ("NAME=passed NAME=failed NAME=hang ..."), then the end
# FAKE_END. Run alone (no results file), it ends with FAKE_ALONE.
FAKE_WINE = r"""#!/usr/bin/env bash
if [ -z "${ZENTROPE_CASE_RESULTS:-}" ]; then echo "ran alone: $2"; exit "${FAKE_ALONE:-0}"; fi
results=${ZENTROPE_CASE_RESULTS#Z:}
results=${results//\\//}
for case in $FAKE_CASES; do
  name=${case%=*} outcome=${case#*=}
  printf '[ RUN      ] %s\r\nsaid by %s\r\n' "$name" "$name"
  [ "$outcome" = hang ] && exec sleep 60
  [ "$outcome" = crash ] && exit 5
  label=$([ "$outcome" = failed ] && echo '[  FAILED  ]' || echo '[       OK ]')
  printf '%s %s (1 ms)\r\n' "$label" "$name"
  echo "$outcome $name" >>"$results"
done
[ "$FAKE_END" = kill ] && kill -9 $$
exit "$FAKE_END"
"""

# name: (cases the program writes, its end, trusted?)
BATCHES = {
    "all_passed": (f"{A}=passed {B}=passed", "0", True),
    "a_failure_it_reported": (f"{A}=failed {B}=passed", "1", True),
    "killed_as_it_exited_after_passes": (f"{A}=passed {B}=skipped", "kill", True),
    "killed_after_a_failure": (f"{A}=failed {B}=passed", "kill", False),
    "failing_status_after_passes": (f"{A}=passed {B}=passed", "1", False),
    "passing_status_after_a_failure": (f"{A}=failed {B}=passed", "0", False),
    "a_crash_in_a_case": (f"{A}=passed {B}=crash", "0", False),
    "a_case_not_run": (f"{A}=passed", "0", False),
    "a_hanging_case": (f"{A}=passed {B}=hang", "0", False),
}


class Batch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.env = dict(fake_wine_env(cls, FAKE_WINE), ZENTROPE_CASE_LIMIT="2")

    def run_batch(self, name, cases, end):
        """The batch's folder, run as ctest runs it: from this process, the
        parent of each case's report too."""
        folder = os.path.join(self.folder.name, name)
        subprocess.run([sys.executable, os.path.join(HERE, "gtest_batch.py"), folder, "tests.exe",
                        f"--gtest_filter={A}:{B}"], env=dict(self.env, FAKE_CASES=cases, FAKE_END=end),
                       check=True, capture_output=True, timeout=30)
        return folder

    def report(self, folder, case, alone_end="0"):
        return subprocess.run(["bash", os.path.join(HERE, "wine-run.sh"), "tests.exe", f"--gtest_filter={case}"],
                              env=dict(self.env, ZENTROPE_BATCH=folder, FAKE_ALONE=alone_end),
                              capture_output=True, text=True, timeout=30)

    def test_a_batch_is_trusted_only_when_it_ended_as_separate_runs_would(self):
        for name, (cases, end, trusted) in BATCHES.items():
            with self.subTest(name):
                folder = self.run_batch(name, cases, end)
                self.assertEqual(os.path.exists(os.path.join(folder, "trusted")), trusted)
                first = self.report(folder, A, alone_end="3")
                if trusted:
                    self.assertNotIn("ran alone", first.stdout)
                    self.assertEqual(first.returncode, 1 if f"{A}=failed" in cases else 0)
                else:
                    self.assertIn("runs alone, as the batch of its program is not trusted", first.stdout)
                    self.assertEqual((first.returncode, "ran alone" in first.stdout), (3, True))

    def test_a_case_reports_its_own_part_of_the_output_once(self):
        folder = self.run_batch("parts", f"{A}=failed {B}=passed", "1")
        first, second = self.report(folder, A), self.report(folder, B)
        self.assertEqual((first.returncode, second.returncode), (1, 0))
        self.assertIn(f"said by {A}", first.stdout)
        self.assertNotIn(f"said by {B}", first.stdout)
        self.assertIn(f"[  FAILED  ] {A} (1 ms)", first.stdout)
        self.assertIn(f"said by {B}", second.stdout)
        # Reported already: a repeat runs the case alone.
        again = self.report(folder, A)
        self.assertEqual((again.returncode, again.stdout.strip()), (0, f"ran alone: --gtest_filter={A}"))

    def test_a_batch_of_another_ctest_run_is_not_read(self):
        folder = self.run_batch("earlier", f"{A}=failed {B}=passed", "1")
        with open(os.path.join(folder, "trusted"), "w") as f:
            f.write(f"{os.getpid() + 1}\n")
        result = self.report(folder, A)
        self.assertEqual((result.returncode, result.stdout.strip()), (0, f"ran alone: --gtest_filter={A}"))


class Judgement(unittest.TestCase):
    def test_results_files(self):
        cases = {
            "passed A\nfailed B\n": {"A": "passed", "B": "failed"},
            "passed A\npassed A\n": None,
            "passed A\nexploded B\n": None,
            "passed\n": None,
        }
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "results")
            self.assertEqual(gtest_batch.read_results(path), {})
            for text, expected in cases.items():
                with self.subTest(text), open(path, "w") as f:
                    f.write(text)
                self.assertEqual(gtest_batch.read_results(path), expected)

    def test_a_case_that_was_not_selected_or_a_damaged_file_is_not_trusted(self):
        self.assertIsNotNone(gtest_batch.judge(["A"], {"A": "passed", "B": "passed"}, 0))
        self.assertIsNotNone(gtest_batch.judge(["A"], None, 0))
        self.assertIsNone(gtest_batch.judge(["A"], {"A": "passed"}, -signal.SIGKILL))


if __name__ == "__main__":
    unittest.main()
