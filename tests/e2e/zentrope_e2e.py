"""Shared end-to-end harness: the programs run under Wine in a test session
(a virtual display, a private prefix and a wine server, started by the
functions of scripts/lib/wine.sh), driven through the X server and looked at
through screenshots and tests/tools/win_probe.exe.

Every test class derives from SessionTestCase, which runs the class in a
session nobody else is using (a warm one from the pool of
tests/harness/pool.py, when the run has one) and kills whatever Windows
program a test left running, so one test never disturbs the next.
"""

import fcntl
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tests", "harness"))
import pool  # noqa: E402

# Marks the programs an end-to-end test starts, and those they start in turn
# (Wine hands the environment on), so that cleaning up after a test never
# touches Wine's own programs or anything else running in the session.
E2E_MARK = "ZENTROPE_E2E_PROGRAM"

# Wine's own background programs, which belong to the session, not a test.
WINE_SERVICES = ("services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe",
                 "rpcss.exe", "explorer.exe", "conhost.exe", "wineserver")


def wait_until(condition, timeout, interval=0.05):
    """True once condition() is true, False when timeout seconds pass first."""
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(interval)
    return True


def windows_path(path):
    """A Linux path as the Windows programs see it, on Wine's drive Z:."""
    return "Z:" + path.replace("/", "\\")


def tests_of_cases(cases, check):
    """Class decorator: for each NAME: ARGUMENTS of `cases` a test method
    test_CHECK_NAME that calls the class's method CHECK(*ARGUMENTS).

    `cases` is a dict written out at the top level of the test's module and
    named here by that name, and `check` a plain string: list_e2e.py reads
    both from the source, so that each case is a ctest test of its own."""
    def add_tests(cls):
        for name, arguments in cases.items():
            def test(self, arguments=arguments):
                getattr(self, check)(*arguments)
            test.__name__ = f"test_{check}_{name}"
            setattr(cls, test.__name__, test)
        return cls
    return add_tests


def generated_locales():
    """A folder for LOCPATH that holds the generated ja_JP.UTF-8 locale,
    which Wine needs for non-ASCII file names (see WINE-TESTING): built once
    for a whole test run, in the run's session folder."""
    root = os.environ.get("ZENTROPE_SESSIONS") or os.path.join(tempfile.gettempdir(), f"zentrope-{os.getuid()}")
    os.makedirs(root, exist_ok=True)
    folder = os.path.join(root, "locales")
    with open(os.path.join(root, "locales.lock"), "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.isdir(folder):
            building = tempfile.mkdtemp(prefix="locales-", dir=root)
            subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(building, "ja_JP.UTF-8")],
                           check=True, timeout=120, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.rename(building, folder)
    return folder


class Session:
    """The display, the prefix and the build outputs of one test session."""

    def __init__(self, env_file=None, bin_dir=None):
        self.env_file = env_file or os.path.join(os.environ["ZENTROPE_SESSION"], "env")
        self.dir = os.path.dirname(self.env_file)  # the session's own folder, for a test's files
        self.vars = pool.read_env_file(self.env_file)
        self.bin_dir = bin_dir or os.environ["ZENTROPE_BIN"]
        self.env = dict(os.environ)
        self.env.update(self.vars)
        self.env[E2E_MARK] = "1"
        self.prefix = self.vars["WINEPREFIX"]
        self.display = self.vars["DISPLAY"]
        self._probe_server = None

    def bin(self, name):
        return os.path.join(self.bin_dir, name)

    def start(self, program, *args, cwd=None, env=None):
        """Starts a Windows program; returns its Popen (wine's exit code is the
        program's)."""
        run_env = dict(self.env)
        if env:
            run_env.update(env)
        return subprocess.Popen(["wine", program, *args], cwd=cwd or os.path.dirname(program),
                                env=run_env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start_for_exit_code(self, program, *args):
        """Starts a Windows program through win_probe; the Popen's exit code
        is the one Windows reports for the program, which Wine's own kill of
        a process slow to tear down (-9 on a starved machine) does not hide."""
        return self.start(self.bin("win_probe.exe"), "exit-code-of", windows_path(program), *args,
                          cwd=os.path.dirname(program))

    def run(self, program, *args, timeout=30, env=None, cwd=None):
        run_env = dict(self.env)
        if env:
            run_env.update(env)
        return subprocess.run(["wine", program, *args], env=run_env, cwd=cwd,
                              stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=timeout)

    # Windows -------------------------------------------------------------

    # The questions that one win_probe process answers for the whole of the
    # session's use (win_probe serve): each process that Wine starts costs a
    # tenth of a second of CPU, and a test asks many. The others start,
    # hold or change something for as long as their process lives.
    SERVED = frozenset({"wait-window", "wait-gone", "wait-class", "wait-class-gone", "count", "post",
                        "post-to", "wait-child", "texts", "info", "desktop", "monitors", "foreground", "focus"})

    def probe(self, *args, timeout=30):
        """Asks win_probe; returns (exit code, dict of its key=value lines)."""
        args = [str(a) for a in args]
        if args and args[0] in self.SERVED and not any(c in a for a in args for c in "\t\n"):
            rc, output = self._ask_probe_server(args, timeout)
        else:
            result = self.run(self.bin("win_probe.exe"), *args, timeout=timeout)
            rc, output = result.returncode, result.stdout
        values = {}
        for line in output.splitlines():
            key, sep, value = line.strip().partition("=")
            if sep:
                values[key] = value
        return rc, values

    def _ask_probe_server(self, args, timeout):
        if self._probe_server is not None and self._probe_server.poll() is not None:
            self.close()  # ended with its wine server, which a test may restart
        if self._probe_server is None:
            # Not marked as the test's: it is none of the programs a test
            # waits for or ends.
            env = {k: v for k, v in self.env.items() if k != E2E_MARK}
            self._probe_server = subprocess.Popen([
                "wine", self.bin("win_probe.exe"), "serve"], env=env, stdin=subprocess.PIPE,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        server = self._probe_server
        deadline = time.monotonic() + timeout
        try:
            server.stdin.write(("\t".join(args) + "\n").encode())
            server.stdin.flush()
            answer = b""
            while not answer.endswith(b"\n") or not answer.rsplit(b"\n", 2)[-2].startswith(b"served_rc="):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([server.stdout], [], [], left)[0]:
                    raise subprocess.TimeoutExpired(["win_probe", *args], timeout)
                chunk = os.read(server.stdout.fileno(), 65536)
                if not chunk:
                    raise AssertionError(f"win_probe serve ended while asked {args}")
                answer += chunk
        except BaseException:
            self.close()
            raise
        output, _, rc = answer.decode(errors="replace").rstrip("\r\n").rpartition("served_rc=")
        return int(rc), output

    def close(self):
        """Ends the probe server, which must not outlive the session's use."""
        server, self._probe_server = self._probe_server, None
        if server is None:
            return
        try:
            server.stdin.close()
        except OSError:
            pass
        try:
            server.wait(10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()

    # win_probe's limit for the system's load of a program, apart from the
    # program's own time.
    LOAD_LIMIT = 120

    def run_timed(self, program, *args, timeout=10.0):
        """Runs a Windows program to its end through win_probe, which times
        it from when the system has loaded it: Wine's own start of a process,
        up to a minute on a starved machine, is left out and has a limit of
        its own. Returns (exit code, seconds it ran); a program that runs on
        past timeout is ended, and fails the test with how long its load
        took and how long it ran."""
        rc, result = self.probe("run", int(timeout * 1000), windows_path(program), *args,
                                timeout=self.LOAD_LIMIT + timeout + 60)
        if rc not in (0, 1):
            raise AssertionError(f"win_probe could not start {program}: {result}")
        loaded, ran_ms = int(result["loaded_ms"]) / 1000, int(result["ran_ms"])
        if rc == 1:
            what = "ran on past its time" if result.get("loaded") == "1" else "was not loaded in time"
            raise AssertionError(f"{os.path.basename(program)} {' '.join(args)} {what}: "
                                 f"loaded after {loaded:.1f} s, ran {ran_ms} ms")
        return int(result["exit_code"]), ran_ms / 1000

    def wait_window(self, title, timeout=10.0, visible=True):
        """Window info once a top-level window titled `title` exists (and is
        visible, unless visible=False); None when it did not appear in time."""
        return self._wait_for_window("wait-window", title, timeout, visible)

    def wait_class(self, class_name, timeout=10.0, visible=True):
        """As wait_window, for a top-level window of a class. A window that
        the system makes hidden and shows later (the common dialogs, under a
        provisional title at first) counts only once it is visible."""
        return self._wait_for_window("wait-class", class_name, timeout, visible)

    def _wait_for_window(self, command, name, timeout, visible):
        deadline = time.monotonic() + timeout
        while True:
            left = max(0.0, deadline - time.monotonic())
            rc, info = self.probe(command, name, int(left * 1000), timeout=left + 30)
            if rc == 0 and (not visible or info.get("visible") == "1"):
                return info
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.05)

    def wait_gone(self, title, timeout=10.0):
        """True once no top-level window titled `title` exists."""
        rc, _ = self.probe("wait-gone", title, int(timeout * 1000), timeout=timeout + 30)
        return rc == 0

    def window_count(self, title):
        return int(self.probe("count", title)[1].get("count", "0"))

    def post(self, title, message, wparam=0, lparam=0):
        return self.probe("post", title, message, wparam, lparam)[0] == 0

    # X server ------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=10)

    def hold_key(self, key, seconds=0.5):
        """Presses a key the way a person does: down, held, up. The renderer
        looks at Escape only between frames, and on a busy machine a frame
        can take a good part of a second."""
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def hold_key_until(self, key, ended, presses=3):
        """Holds the key, then asks ended(), which waits a little for what
        the key does; presses it again, up to `presses` times, where a busy
        machine let a press go unseen. True once ended() is."""
        for _ in range(presses):
            self.hold_key(key)
            if ended():
                return True
        return False

    def focused_window_name(self):
        return subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], env=self.env,
                              capture_output=True, text=True, timeout=10).stdout.strip()

    def screenshot(self, save_as=None):
        """The whole screen as an Image."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.env, check=True, capture_output=True, timeout=20).stdout
        image = Image.from_ppm(data)
        if save_as:
            subprocess.run(["convert", "ppm:-", save_as], input=data, check=True, timeout=20)
        return image

    # Processes -----------------------------------------------------------

    def programs(self):
        """(pid, command line) of the Windows programs running in this
        session's prefix, leaving out Wine's own services."""
        found = []
        for name in os.listdir("/proc"):
            if not name.isdigit():
                continue
            try:
                with open(f"/proc/{name}/environ", "rb") as f:
                    environ = f.read().split(b"\0")
                with open(f"/proc/{name}/cmdline", "rb") as f:
                    cmdline = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
                with open(f"/proc/{name}/stat") as f:
                    state = f.read().rsplit(")", 1)[1].split()[0]
            except OSError:
                continue
            if state == "Z" or f"WINEPREFIX={self.prefix}".encode() not in environ \
                    or f"{E2E_MARK}=1".encode() not in environ:
                continue
            if not cmdline or any(s in cmdline for s in WINE_SERVICES):
                continue
            found.append((int(name), cmdline))
        return found

    def wait_no_programs(self, timeout=5.0):
        return wait_until(lambda: not self.programs(), timeout)

    def kill_programs(self):
        for pid, _ in self.programs():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.wait_no_programs(5.0)


class Image:
    """An RGB picture read from a binary PPM."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @classmethod
    def from_ppm(cls, data):
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit binary PPM"
        width, height = int(fields[1]), int(fields[2])
        return cls(width, height, data[pos + 1:pos + 1 + width * height * 3])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def non_black_box(self, threshold=16):
        """(left, top, right, bottom) of the pixels brighter than threshold, or
        None for a black picture."""
        left, top, right, bottom = self.width, self.height, -1, -1
        row_bytes = self.width * 3
        for y in range(self.height):
            row = self.pixels[y * row_bytes:(y + 1) * row_bytes]
            xs = [i // 3 for i in range(0, row_bytes, 3)
                  if row[i] > threshold or row[i + 1] > threshold or row[i + 2] > threshold]
            if xs:
                left, right = min(left, xs[0]), max(right, xs[-1])
                top, bottom = min(top, y), y
        return None if right < 0 else (left, top, right, bottom)

    def count_differing(self, other):
        step = 3
        return sum(1 for i in range(0, len(self.pixels), step)
                   if self.pixels[i:i + step] != other.pixels[i:i + step])


class PrivateSession:
    """A session of its own: Xvfb of `size`, a copy of the cached prefix, its
    own wine server, in a folder of $ZENTROPE_SESSIONS (where a sweep ends it
    should the test be killed). `env` is handed to the session's start.

    With `pooled`, and in a run that has a pool ($ZENTROPE_SESSIONS), a
    session of the pool instead, which nobody else uses meanwhile: it goes
    back to the pool when `passed` is still true at the end and nothing is
    left running in its prefix, and is ended otherwise."""

    def __init__(self, size="1280x1024x24", env=None, pooled=False):
        self.size = size
        self.start_env = dict(os.environ, **(env or {}))
        self.root = os.environ.get("ZENTROPE_SESSIONS")
        self.lease = None
        self.passed = True
        if pooled and self.root:
            self.dir = None
            return
        if self.root:
            os.makedirs(self.root, exist_ok=True)
        self.dir = tempfile.mkdtemp(prefix="session-", dir=self.root)

    def __enter__(self):
        if self.dir is None:
            self.lease = pool.take(self.root, self.size, self.start_env)
            self.dir = self.lease.dir
            self.session = Session(env_file=self.lease.env_file)
            return self.session
        try:
            pool.wine_sh(f"zentrope_start_session {self.dir} private {self.size}", self.start_env, timeout=300)
        except BaseException:
            self.__exit__()
            raise
        self.session = Session(env_file=f"{self.dir}/env")
        return self.session

    def __exit__(self, *exc):
        if getattr(self, "session", None):
            self.session.close()
        if self.lease:
            self.lease.give_back(self.passed and not (exc and exc[0]))
            return
        pool.wine_sh(f"zentrope_stop_session {self.dir}", self.start_env, timeout=60)
        shutil.rmtree(self.dir, ignore_errors=True)


class SessionTestCase(unittest.TestCase):
    """Base of the end-to-end tests: a session of its own for each class, on a
    screen of SCREEN and started with SESSION_ENV, and no Windows program
    outlives a test. The session comes from the pool unless FRESH_PREFIX:
    a class whose tests change the prefix itself (its registry, its users'
    folders) for others to see sets it."""

    SCREEN = "1024x768x24"
    SESSION_ENV = {}
    FRESH_PREFIX = False

    @classmethod
    def setUpClass(cls):
        private = PrivateSession(cls.SCREEN, cls.SESSION_ENV, pooled=not cls.FRESH_PREFIX)
        cls._private_session = private
        cls.session = private.__enter__()
        # A class cleanup, which runs whatever a subclass's tearDownClass does.
        cls.addClassCleanup(private.__exit__)

    def run(self, result=None):
        # A session that saw a test fail is not given to another test.
        before = (len(result.failures), len(result.errors)) if result else None
        outcome = super().run(result)
        if result and (len(result.failures), len(result.errors)) != before:
            private = getattr(type(self), "_private_session", None)
            if private:
                private.passed = False
        return outcome

    def setUp(self):
        self.addCleanup(self.session.kill_programs)
        self.addCleanup(self._release_keys)

    def _release_keys(self):
        # A failed test may leave a key held down for the class's next test.
        subprocess.run(["xdotool", "keyup", "Escape"], env=self.session.env, timeout=10)

    def wait_exit(self, process, timeout):
        """The exit code of a started program, failing the test when it does
        not end within timeout seconds."""
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            self.fail(f"the program did not end within {timeout} s")
