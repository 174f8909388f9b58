"""The pool of warm sessions with real sessions: a session held by one test
is given to no other, comes back warm after a test that passed and left
nothing running, and is ended after a failure, after a program was left in
its prefix, or when it fails the check before it is handed out again; past
its limit the pool ends idle sessions of other kinds."""

import os
import subprocess
import tempfile
import time
import unittest

import pool

KEY_ENV = {"LC_ALL": "C.UTF-8"}


def xvfb_pid(lease):
    with open(os.path.join(lease.dir, "xvfb.pid")) as f:
        return int(f.read())


def xvfb_alive(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().startswith(b"Xvfb")
    except OSError:
        return False


class Pool(unittest.TestCase):
    def setUp(self):
        sessions = os.environ.get("ZENTROPE_SESSIONS")
        if sessions:
            os.makedirs(sessions, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix="pool-test-", dir=sessions)
        self.addCleanup(os.rmdir, self.root)
        self.addCleanup(subprocess.run, ["bash", os.path.join(pool.HERE, "session.sh"), "sweep", self.root],
                        timeout=120)

    def take(self, env=KEY_ENV):
        return pool.take(self.root, "1024x768x24", dict(os.environ, **env))

    def leave_a_program(self, lease):
        """A Windows program running on in the session, once it runs."""
        program = subprocess.Popen(["wine", "notepad"], env=dict(os.environ, **lease.vars),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(program.wait, 30)
        deadline = time.monotonic() + 30
        # As Wine shows the program once it runs: before that, the launcher
        # script and its execs carry the name, and a process that is between
        # two execs can be read as none.
        while not any("notepad.exe" in c.lower() for _, c in pool.left_programs(lease.vars["WINEPREFIX"])):
            self.assertLess(time.monotonic(), deadline, "the program did not start")
            time.sleep(0.05)
        return program

    def test_sessions_are_held_alone_come_back_warm_and_end_when_unclean(self):
        first, second = self.take(), self.take()
        self.assertNotEqual(first.dir, second.dir, "one session was given to two tests")
        self.assertFalse(first.reused)
        other_locale = pool.take(self.root, "1024x768x24", dict(os.environ, LC_ALL="ja_JP.UTF-8"))

        first.give_back(passed=True)
        again = self.take()
        self.assertEqual((again.dir, again.reused), (first.dir, True))
        self.assertNotEqual(other_locale.dir, first.dir)
        other_locale.give_back(passed=True)
        third = self.take()
        self.assertNotEqual(third.dir, other_locale.dir, "a session of another locale was handed out")
        third.give_back(passed=True)

        # A test that failed: its session is ended.
        display = xvfb_pid(second)
        second.give_back(passed=False)
        self.assertFalse(os.path.exists(second.dir))
        self.assertFalse(xvfb_alive(display))

        # A program left running: the session is ended although the test passed.
        self.leave_a_program(again)
        self.assertTrue(pool.left_programs(again.vars["WINEPREFIX"]))
        again.give_back(passed=True)
        self.assertFalse(os.path.exists(again.dir))

    def test_a_session_let_go_without_its_check_is_checked_before_it_is_handed_out(self):
        lease = self.take()
        lease.give_back(passed=True)
        # A program that a killed test left behind, after the session went back.
        held = self.take()
        self.assertEqual(held.dir, lease.dir)
        program = self.leave_a_program(held)
        display = xvfb_pid(held)
        held._lock.close()  # as when the holder dies
        fresh = self.take()
        self.assertNotEqual(fresh.dir, held.dir)
        self.assertFalse(os.path.exists(held.dir))
        self.assertFalse(xvfb_alive(display))
        program.wait(30)  # ended with its session
        fresh.give_back(passed=True)

    def test_past_its_limit_the_pool_ends_the_idle_session_taken_longest_ago(self):
        os.environ["ZENTROPE_POOL_SIZE"] = "2"
        self.addCleanup(os.environ.pop, "ZENTROPE_POOL_SIZE")
        older, newer = self.take({"LC_ALL": "C.UTF-8"}), self.take({"LC_ALL": "ja_JP.UTF-8"})
        older.give_back(passed=True)
        newer.give_back(passed=True)
        third = self.take({"LC_ALL": "en_US.UTF-8"})
        self.assertFalse(os.path.exists(older.dir), "the pool grew past its limit")
        self.assertTrue(os.path.exists(newer.dir))
        third.give_back(passed=True)


if __name__ == "__main__":
    unittest.main()
