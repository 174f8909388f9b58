"""wine-run.sh's judgement of a test program's end, with a stand-in for wine
that writes a given report and then ends as told: a SIGKILL passes only
after a report of every selected test run and passed."""

import os
import subprocess
import unittest

from fake_wine import fake_wine_env

HERE = os.path.dirname(os.path.abspath(__file__))
SELECTED = ("CommandStateTable.EnabledButtonFollowsTheTable:"
            "CommandStateTable.DisabledButtonIgnoresEveryEvent")
NOTE = "note: the system killed the program as it ended"

FAKE_WINE = r"""#!/usr/bin/env bash
report=${GTEST_OUTPUT#xml:Z:}
report=${report//\\//}
[ -n "$FAKE_REPORT" ] && printf '%s' "$FAKE_REPORT" >"$report"
[ "$FAKE_END" = kill ] && kill -9 $$
exit "$FAKE_END"
"""

with open(os.path.join(HERE, "fixtures", "two_passed_report.xml")) as f:
    PASSED = f.read()  # as the project's GoogleTest programs write it
FIRST_CASE_END = 'classname="CommandStateTable" />'
FAILED = PASSED.replace(
    FIRST_CASE_END, 'classname="CommandStateTable">\n<failure message="x" type=""><![CDATA[x]]></failure>\n'
    '</testcase>', 1).replace('failures="0"', 'failures="1"')
SKIPPED = PASSED.replace('result="completed"', 'result="skipped"', 1).replace(
    FIRST_CASE_END, 'classname="CommandStateTable">\n<skipped message="x"/>\n</testcase>', 1)
NONE_RAN = ('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites tests="0" failures="0" disabled="0" '
            'errors="0" time="0" name="AllTests">\n</testsuites>\n')

# name: (report written, how the program ends, filter, exit status, note)
CASES = {
    "killed_after_all_passed": (PASSED, "kill", SELECTED, 0, True),
    "ended_after_all_passed": (PASSED, "0", SELECTED, 0, False),
    "a_failure_it_reported_itself": (PASSED, "1", SELECTED, 1, False),
    "killed_before_any_report": ("", "kill", SELECTED, 137, False),
    "killed_after_a_failure": (FAILED, "kill", SELECTED, 137, False),
    "killed_after_a_skipped_test": (SKIPPED, "kill", SELECTED, 137, False),
    "killed_with_a_cut_report": (PASSED[:len(PASSED) // 2], "kill", SELECTED, 137, False),
    "killed_after_no_test_ran": (NONE_RAN, "kill", "Nothing.Matches", 137, False),
    "killed_with_a_selected_test_unlisted": (PASSED, "kill", SELECTED + ":CommandStateTable.Third", 137, False),
}


class WineRunEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.env = fake_wine_env(cls, FAKE_WINE)

    def test_each_end(self):
        for name, (report, end, selected, status, note) in CASES.items():
            with self.subTest(name):
                result = subprocess.run(
                    ["bash", os.path.join(HERE, "wine-run.sh"), "tests.exe", f"--gtest_filter={selected}"],
                    env=dict(self.env, FAKE_REPORT=report, FAKE_END=end), capture_output=True, text=True,
                    timeout=30)
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                self.assertEqual(NOTE in result.stdout, note, result.stdout)


if __name__ == "__main__":
    unittest.main()
