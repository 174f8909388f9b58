"""Warm test sessions, kept between the tests that show windows.

Starting a session (a virtual display, a copy of the cached prefix, a wine
server) and ending it cost seconds on a busy machine, more than many a test
itself. So a test takes a session that nobody else is using from a pool,
keyed by everything the session is started with (the screen, the monitors
Wine sees, the locale), and gives it back when it is done. A session goes
back only after a test that passed and left no program running in its
prefix; any other is ended. Before a session is handed out again it is
checked: its display and wine server still there, nothing else running.

The pool lives in $ZENTROPE_SESSIONS/pool; `session.sh sweep` ends it.
A session in use is held by an exclusive lock on its lock file, which the
system lets go when the holder dies, however it dies. Used by wine_run.py
(GoogleTest cases) and zentrope_e2e.py (end-to-end tests).
"""

import fcntl
import hashlib
import os
import shutil
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_SH = os.path.join(os.path.dirname(os.path.dirname(HERE)), "scripts", "lib", "wine.sh")

# What a session is started with, besides its screen: a session started
# otherwise is another session.
SESSION_VARIABLES = ("ZENTROPE_MONITORS", "LC_ALL", "LANG", "LC_MESSAGES", "LC_CTYPE", "LOCPATH")

# Windows programs a warm session runs by itself: Wine's services, and the
# desktop's own process once a window has been shown.
WINE_SERVICES = ("services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe", "rpcss.exe")
DEFAULT_DESKTOP = "explorer.exe /desktop"


def session_key(screen, env):
    """The pool's name for sessions of this screen started with this
    environment."""
    described = [f"SCREEN={screen}"] + [f"{name}={env.get(name, '')}" for name in SESSION_VARIABLES]
    return hashlib.sha1("\n".join(described).encode()).hexdigest()[:16]


def read_env_file(path):
    env = {}
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("export "):
                key, _, value = line[len("export "):].partition("=")
                env[key] = value.strip('"')
    return env


def processes_of(prefix):
    """(pid, command line) of the living processes that run for this prefix:
    Wine's and the session's own as well as any test's."""
    found = []
    marker = f"WINEPREFIX={prefix}".encode()
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                if marker not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{name}/stat") as f:
                if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                    continue
            with open(f"/proc/{name}/cmdline", "rb") as f:
                cmdline = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        found.append((int(name), cmdline))
    return found


def is_session_process(cmdline):
    """True for what a warm session runs whatever its tests do."""
    if cmdline.startswith("Xvfb ") or "wineserver" in cmdline.split(" ")[0]:
        return True
    program, _, args = cmdline.partition(" ")
    base = program.replace("\\", "/").rsplit("/", 1)[-1].lower()
    if base in WINE_SERVICES:
        return True
    return f"{base} {' '.join(args.split())}" == DEFAULT_DESKTOP


def left_programs(prefix):
    """The programs running in the prefix beyond the session's own."""
    return [p for p in processes_of(prefix) if not is_session_process(p[1])]


def is_healthy(directory):
    """A session whose display and wine server run and whose prefix runs
    nothing else."""
    try:
        env = read_env_file(os.path.join(directory, "env"))
        with open(os.path.join(directory, "xvfb.pid")) as f:
            xvfb = int(f.read())
        with open(f"/proc/{xvfb}/cmdline", "rb") as f:
            if not f.read().startswith(b"Xvfb"):
                return False
    except (OSError, ValueError):
        return False
    running = processes_of(env.get("WINEPREFIX", "-"))
    return any("wineserver" in c.split(" ")[0] for _, c in running) and \
        all(is_session_process(c) for _, c in running)


def wine_sh(command, env=None, timeout=300):
    subprocess.run(["bash", "-c", f'. "{WINE_SH}" && {command}'], env=env,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True, timeout=timeout)


def end_session(directory):
    try:
        wine_sh(f'zentrope_stop_session "{directory}"', timeout=60)
    finally:
        shutil.rmtree(directory, ignore_errors=True)


class Lease:
    """A session held by one test: its folder, its variables (as in the
    folder's env file) and whether it came warm from the pool."""

    def __init__(self, directory, lock, reused):
        self.dir, self._lock, self.reused = directory, lock, reused
        self.env_file = os.path.join(directory, "env")
        self.vars = read_env_file(self.env_file)

    def give_back(self, passed):
        """Back to the pool after a test that passed and left nothing
        running (given a moment to end); ended otherwise."""
        if self._lock is None:
            return
        keep = passed and wait_no_left_programs(self.vars["WINEPREFIX"], 2.0)
        if not keep:
            end_session(self.dir)
        lock, self._lock = self._lock, None
        lock.close()  # lets the session go


def wait_no_left_programs(prefix, timeout):
    deadline = time.monotonic() + timeout
    while left_programs(prefix):
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def _try_lock(path):
    try:
        lock = open(path, "a")
    except OSError:
        return None
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError:
        lock.close()
        return None
    return lock


def take(root, screen, env):
    """A session of `screen` started with `env`: a warm one nobody holds
    and that passes the check, otherwise a new one. Sessions that fail the
    check are ended on the way."""
    shelf = os.path.join(root, "pool", session_key(screen, env))
    os.makedirs(shelf, exist_ok=True)
    for name in sorted(os.listdir(shelf)):
        directory = os.path.join(shelf, name)
        lock = _try_lock(os.path.join(directory, "lock"))
        if lock is None:
            continue  # in use, or being made
        if os.path.exists(os.path.join(directory, "env")) and is_healthy(directory):
            os.utime(lock.fileno())
            lease = Lease(directory, lock, reused=True)
            _pointer_to_centre(lease.vars, screen)
            return lease
        end_session(directory)
        lock.close()
    _make_room(root, shelf)
    # A new session, locked before the others can see it.
    staging = tempfile.mkdtemp(prefix="new-", dir=os.path.join(root, "pool"))
    lock = _try_lock(os.path.join(staging, "lock"))
    directory = os.path.join(shelf, "session-" + os.path.basename(staging)[4:])
    os.rename(staging, directory)
    try:
        wine_sh(f'zentrope_start_session "{directory}" private "{screen}"', env=env)
    except BaseException:
        end_session(directory)
        lock.close()
        raise
    return Lease(directory, lock, reused=False)


def pool_limit():
    """Sessions the pool keeps at most: as many as tests run side by side
    (scripts/test.sh runs two a core)."""
    return int(os.environ.get("ZENTROPE_POOL_SIZE") or 2 * len(os.sched_getaffinity(0)))


def _make_room(root, shelf):
    # Idle sessions of other keys, least recently taken first, go before a
    # new one comes, so that a whole run keeps no more than the limit.
    pool_dir = os.path.join(root, "pool")
    sessions = [os.path.join(pool_dir, key, name) for key in os.listdir(pool_dir)
                if os.path.isdir(os.path.join(pool_dir, key))
                for name in os.listdir(os.path.join(pool_dir, key)) if name.startswith("session-")]
    count = len(sessions)
    others = [d for d in sessions if os.path.dirname(d) != shelf]
    for directory in sorted(others, key=_last_taken):
        if count < pool_limit():
            return
        lock = _try_lock(os.path.join(directory, "lock"))
        if lock is not None:
            end_session(directory)
            lock.close()
            count -= 1


def _last_taken(directory):
    try:
        return os.path.getmtime(os.path.join(directory, "lock"))
    except OSError:
        return 0


def _pointer_to_centre(session_vars, screen):
    # Where a new display has it: a test may rely on the pointer not being
    # where the last one left it.
    width, height = (int(n) for n in screen.split("x")[:2])
    subprocess.run(["xdotool", "mousemove", str(width // 2), str(height // 2)],
                   env=dict(os.environ, DISPLAY=session_vars["DISPLAY"]),
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
