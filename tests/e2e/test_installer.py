"""The installer and the uninstaller in their silent forms, as an
administrator or a script runs them, each class in a session of its own:
what an install puts where, the installed programs at work, installing over
an earlier install (also while a saver runs), and an uninstall that leaves
the prefix as it found it."""

import fnmatch
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time
import unittest

from test_settings_dialog import SET_BUTTON
from zentrope_e2e import REPO, SessionTestCase, wait_until, windows_path

sys.path.insert(0, os.path.join(REPO, "release"))
from installer_space import space_required_kb, space_text  # noqa: E402

SETUP = os.environ["ZENTROPE_RELEASE_SETUP"]
STAGE = os.environ["ZENTROPE_RELEASE_STAGE"]
VERSION = os.environ["ZENTROPE_VERSION"]
MAKER_URL = os.environ["ZENTROPE_MAKER_URL"]

PRODUCT = "3D_Zentrope"
HOST, RENDERER, SETTINGS = "3D_Zentrope.scr", "3D_Zentrope.dll", "3D_Zentrope.ini"
UNINSTALLER = "3D_Zentrope-uninstall.exe"
EARLIER_UNINSTALLER = "Uninstall.exe"  # as earlier installs named it, and other programs do
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\3D_Zentrope"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
SCREEN_SAVER = "SCRNSAVE.EXE"
USERS_SAVER = r"C:\windows\system32\scrnsave.scr"  # the user's choice before the install
RENDERER_WINDOW, DIALOG = "Zentrope_VC", "<3D_Zentrope>"
SILENT_WAIT = 30  # seconds a silent install waits for a running copy
SHORTCUT_ARGUMENTS = {"3D_Zentrope.lnk": (HOST, "/s"), "3D_Zentrope Settings.lnk": (HOST, "/c"),
                      "Uninstall 3D_Zentrope.lnk": (UNINSTALLER, "")}


def read_shortcut(path):
    """(target path, arguments) of a shell link file."""
    target, strings = read_shortcut_strings(path)
    return target, strings.get("arguments", "")


def read_shortcut_strings(path):
    """(target path, {"name" (the description), "relative", "folder",
    "arguments": text}) of a shell link file."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    pos = 0x4C
    if flags & 0x01:  # a target ID list
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if flags & 0x02:  # link info with the local path
        size, _, info_flags, _, base = struct.unpack_from("<5I", data, pos)
        if info_flags & 1:
            target = data[pos + base:data.index(b"\0", pos + base)].decode("latin-1")
        pos += size
    strings = {}
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "folder"), (0x20, "arguments")):
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0] * (2 if flags & 0x80 else 1)
            text = data[pos + 2:pos + 2 + count]
            strings[name] = text.decode("utf-16-le" if flags & 0x80 else "latin-1").rstrip("\0")
            pos += 2 + count
    return target, strings


def version_string(program, key):
    """A value of a program's version information, found by its UTF-16 key."""
    with open(program, "rb") as f:
        data = f.read()
    start = data.index(key.encode("utf-16-le") + b"\0\0") + 2 * len(key) + 2
    start = (start + 3) & ~3  # the value is aligned to 32 bits
    units = []
    while data[start:start + 2] != b"\0\0":
        units.append(data[start:start + 2])
        start += 2
    return b"".join(units).decode("utf-16-le")


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


class InstallerTestCase(SessionTestCase):
    # The installs change the prefix's registry and users' folders.
    FRESH_PREFIX = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Wine's own menu builder mirrors Start-menu entries into the Linux
        # desktop and records them in HKCU; that is Wine's, not the installer's.
        cls.session.env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"
        cls.local_app_data = cls.windows_variable("LOCALAPPDATA")
        cls.start_menu = cls.unix_path(cls.windows_variable("APPDATA")
                                       + r"\Microsoft\Windows\Start Menu\Programs\3D_Zentrope")

    @classmethod
    def windows_variable(cls, name):
        return cls.session.run("cmd", "/c", "echo", f"%{name}%").stdout.strip()

    @classmethod
    def unix_path(cls, windows_path):
        path = subprocess.run(["winepath", "-u", windows_path], env=cls.session.env, check=True,
                              capture_output=True, text=True, timeout=30).stdout.strip()
        return os.path.realpath(path)  # drive_c, not the dosdevices link

    # Registry -----------------------------------------------------------

    def reg_values(self, key):
        """{name: data} of a key, None when it does not exist."""
        result = self.session.run("reg", "query", key)
        if result.returncode != 0:
            return None
        return {m.group(1): m.group(3) for m in
                re.finditer(r"^    (.+?)    (REG_\w+)    ?(.*?)\r?$", result.stdout, re.M)}

    def set_reg(self, key, name, data):
        self.assertEqual(self.session.run("reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", data,
                                          "/f").returncode, 0)
        self.assertEqual(self.reg_values(key)[name], data)

    def delete_reg(self, key, name):
        self.session.run("reg", "delete", key, "/v", name, "/f")

    def screen_saver(self):
        return (self.reg_values(DESKTOP_KEY) or {}).get(SCREEN_SAVER)

    # Installer and uninstaller ------------------------------------------

    def start_setup(self, *folder):
        """The installer, silent; a folder goes unquoted as /D= wants it."""
        args = ["/S"] + ([f"/D={folder[0]}"] if folder else [])
        # Wine quotes an argument with blanks; the words go one by one.
        return self.session.start(SETUP, *" ".join(args).split(" "))

    def install(self, *folder):
        self.assertEqual(self.wait_exit(self.start_setup(*folder), 60), 0, "the install failed")

    def uninstall(self, command):
        """Runs an uninstall command line as the programs list would, and waits
        for the copy of itself the uninstaller runs from the temporary folder."""
        program, args = re.fullmatch(r'"([^"]+)"(.*)', command).groups()
        self.assertEqual(self.wait_exit(self.session.start(self.unix_path(program), *args.split()), 30), 0)
        # NOTE: the copy it runs from the temporary folder may not be listed
        # yet when the first process has ended; once the copy has removed
        # this file, it is listed until it ends.
        self.assertTrue(wait_until(lambda: not os.path.exists(self.unix_path(program)), 30),
                        f"the uninstaller did not remove itself; running: {self.session.programs()}")
        self.assertTrue(self.session.wait_no_programs(30), "the uninstaller did not end")

    def start_saver(self, folder):
        host = self.session.start(os.path.join(folder, HOST), "/s")
        self.assertIsNotNone(self.session.wait_window(RENDERER_WINDOW, timeout=20),
                             "the installed saver did not start its renderer")
        return host

    def stop_renderer(self):
        """Stops the running saver's renderer (SIGSTOP) and returns what lets
        it go on. Stopped, it still holds its files open and keeps its
        window, which is all an install looks at; drawing, it would take the
        cores of the tests beside this one for the whole of the install's
        wait."""
        renderers = [pid for pid, command in self.session.programs() if RENDERER in command]
        self.assertEqual(len(renderers), 1, self.session.programs())
        os.kill(renderers[0], signal.SIGSTOP)

        def go_on():
            try:
                os.kill(renderers[0], signal.SIGCONT)
            except ProcessLookupError:
                pass
        self.addCleanup(go_on)
        return go_on

    def end_saver(self, host):
        self.session.hold_key("Escape")
        self.assertTrue(self.session.wait_gone(RENDERER_WINDOW, timeout=10), "Escape did not end it")
        self.assertEqual(self.wait_exit(host, 10), 0)

    def assert_installed(self, folder):
        for name in (HOST, RENDERER):
            self.assertTrue(same_bytes(os.path.join(folder, name), os.path.join(STAGE, name)), name)
        self.assertTrue(os.path.isfile(os.path.join(folder, UNINSTALLER)))

    def assert_screen_saver_is(self, folder):
        value = self.screen_saver()
        # The short form, as the system's own Install command writes it.
        for part in value.split("\\")[1:]:
            self.assertRegex(part, r"^[^ .]{1,8}(\.[^ .]{1,3})?$", value)
        self.assertTrue(os.path.samefile(self.unix_path(value), os.path.join(folder, HOST)), value)


class _DefaultFolder(InstallerTestCase):
    def setUp(self):
        super().setUp()
        self.folder = self.unix_path(self.local_app_data + r"\Programs\3D_Zentrope")
        self.host = os.path.join(self.folder, HOST)
        self.settings = os.path.join(self.folder, SETTINGS)


class InstallOverARunningSaver(_DefaultFolder):
    """Apart from the chain below, so that its wait runs beside it."""

    def test_a_silent_install_waits_for_a_running_saver(self):
        self.install()
        self.assert_installed(self.folder)
        self.check_install_waits_for_a_running_saver()

    def check_install_waits_for_a_running_saver(self):
        # Marks of an earlier install that a completed one replaces.
        self.set_reg(UNINSTALL_KEY, "DisplayVersion", "0.99")
        run_shortcut = os.path.join(self.start_menu, "3D_Zentrope.lnk")
        os.remove(run_shortcut)
        os.utime(self.host, (0, 0))

        host = self.start_saver(self.folder)
        go_on = self.stop_renderer()
        started = time.monotonic()
        self.assertNotEqual(self.wait_exit(self.start_setup(), SILENT_WAIT + 30), 0)
        self.assertGreaterEqual(time.monotonic() - started, SILENT_WAIT - 1)
        self.assertEqual(self.reg_values(UNINSTALL_KEY)["DisplayVersion"], "0.99")
        self.assertFalse(os.path.exists(run_shortcut))
        self.assertEqual(os.path.getmtime(self.host), 0)
        self.assertEqual(self.session.window_count(RENDERER_WINDOW), 1, "the saver did not run on")

        setup = self.start_setup()
        time.sleep(3)
        self.assertIsNone(setup.poll(), "the install did not wait for the saver")
        go_on()
        self.end_saver(host)
        ended = time.monotonic()
        self.assertEqual(self.wait_exit(setup, 15), 0)
        self.assertLess(time.monotonic() - ended, 5)
        self.assertEqual(self.reg_values(UNINSTALL_KEY)["DisplayVersion"], VERSION)
        self.assertTrue(os.path.exists(run_shortcut))
        # The installer keeps file times to two seconds, like a zip.
        self.assertLessEqual(abs(os.path.getmtime(self.host) - os.path.getmtime(os.path.join(STAGE, HOST))), 2)


class InstallOverAndUninstall(_DefaultFolder):
    def test_install_run_install_over_and_uninstall(self):
        self.set_reg(DESKTOP_KEY, SCREEN_SAVER, USERS_SAVER)
        before = self.snapshot()

        self.install()
        self.check_fresh_install()
        self.check_installed_programs_run()
        self.check_install_over_keeps_the_settings()
        self.check_install_over_an_earlier_uninstaller()

        self.uninstall(self.reg_values(UNINSTALL_KEY)["QuietUninstallString"])
        self.assertEqual(os.listdir(self.folder), [SETTINGS], "the uninstall left more than the settings")
        self.assertFalse(os.path.exists(self.start_menu))
        self.assertIsNone(self.reg_values(UNINSTALL_KEY))
        self.assertEqual(self.screen_saver(), USERS_SAVER)
        self.assert_only_changes(before, self.snapshot())

    def check_fresh_install(self):
        self.assert_installed(self.folder)
        self.assertFalse(os.path.exists(self.settings))
        self.assert_listed_and_in_start_menu()
        self.assert_screen_saver_is(self.folder)

    def assert_listed_and_in_start_menu(self):
        """The Start-menu entries and the uninstall entry, all naming this
        install's files."""
        shortcuts = {name: read_shortcut(os.path.join(self.start_menu, name))
                     for name in sorted(os.listdir(self.start_menu))}
        folder = self.local_app_data + r"\Programs\3D_Zentrope"
        self.assertEqual(shortcuts, {name: (f"{folder}\\{program}", args)
                                     for name, (program, args) in SHORTCUT_ARGUMENTS.items()})

        entry = self.reg_values(UNINSTALL_KEY)
        uninstaller = f'"{folder}\\{UNINSTALLER}"'
        self.assertEqual({k: entry.get(k) for k in (
            "DisplayName", "DisplayVersion", "Publisher", "DisplayIcon", "URLInfoAbout",
            "UninstallString", "QuietUninstallString", "InstallLocation", "PreviousScreenSaver")}, {
            "DisplayName": PRODUCT, "DisplayVersion": VERSION,
            "Publisher": version_string(self.host, "CompanyName"),
            "DisplayIcon": f"{folder}\\{HOST},0", "URLInfoAbout": MAKER_URL,
            "UninstallString": uninstaller, "QuietUninstallString": uninstaller + " /S",
            "InstallLocation": folder, "PreviousScreenSaver": USERS_SAVER})
        size = sum(os.path.getsize(os.path.join(self.folder, n)) for n in os.listdir(self.folder))
        self.assertEqual(int(entry["EstimatedSize"], 16), size // 1024)

    def check_installed_programs_run(self):
        host = self.start_saver(self.folder)
        renderers = [c for _, c in self.session.programs() if RENDERER in c]
        self.assertEqual(len(renderers), 1, self.session.programs())
        self.assertIn(f"{self.local_app_data}\\Programs\\3D_Zentrope\\{RENDERER}".lower(),
                      renderers[0].lower())
        self.end_saver(host)

        host = self.session.start(self.host, "/c", env={"LC_ALL": "ja_JP.UTF-8"})
        info = self.session.wait_window(DIALOG, timeout=15)
        self.assertIsNotNone(info, "the settings dialog did not open")
        time.sleep(0.5)
        x, y, w, h = SET_BUTTON
        x, y = int(info["client_left"]) + x + w // 2, int(info["client_top"]) + y + h // 2
        self.session.xdotool("mousemove", str(x - 20), str(y))
        self.session.xdotool("mousemove", str(x), str(y))
        time.sleep(0.2)
        self.session.xdotool("click", "1")
        self.assertEqual(self.wait_exit(host, 10), 0)
        with open(self.settings, "rb") as f:
            self.assertIn("BGM区分".encode("shift_jis"), f.read())

    def check_install_over_keeps_the_settings(self):
        with open(self.settings, "ab") as f:
            f.write(b"; the user's own line\r\n")
        with open(self.settings, "rb") as f:
            settings = f.read()
        with open(os.path.join(self.folder, RENDERER), "wb") as f:
            f.write(b"an earlier renderer")
        self.install()
        self.assert_installed(self.folder)
        with open(self.settings, "rb") as f:
            self.assertEqual(f.read(), settings)
        # The screensaver to give back is still the user's, not our own.
        self.assertEqual(self.reg_values(UNINSTALL_KEY)["PreviousScreenSaver"], USERS_SAVER)
        self.assert_screen_saver_is(self.folder)

    def check_install_over_an_earlier_uninstaller(self):
        # An earlier install named its uninstaller Uninstall.exe, and its
        # entry said so: the new install takes its place.
        earlier = os.path.join(self.folder, EARLIER_UNINSTALLER)
        os.rename(os.path.join(self.folder, UNINSTALLER), earlier)
        command = f'"{self.local_app_data}\\Programs\\3D_Zentrope\\{EARLIER_UNINSTALLER}"'
        self.set_reg(UNINSTALL_KEY, "UninstallString", command)
        self.set_reg(UNINSTALL_KEY, "QuietUninstallString", command + " /S")
        self.install()
        self.assertFalse(os.path.exists(earlier), "the earlier install's uninstaller stayed")
        self.assert_installed(self.folder)
        self.assert_listed_and_in_start_menu()

    # What the prefix holds ----------------------------------------------

    def snapshot(self):
        """Every folder and file under the users' folders, and every line of HKCU."""
        users = os.path.join(self.session.prefix, "drive_c", "users")
        files = set()
        for root, dirs, names in os.walk(users):
            for name in dirs + names:
                path = os.path.join(root, name)
                size = None if os.path.isdir(path) else os.path.getsize(path)
                files.add((os.path.relpath(path, users), size))
        export = os.path.join(self.session.prefix, "hkcu.reg")
        self.assertEqual(self.session.run("reg", "export", "HKCU", "Z:" + export, "/y").returncode, 0)
        with open(export, "rb") as f:
            lines = set(f.read().decode("utf-16").splitlines())
        os.remove(export)
        return files, lines

    def assert_only_changes(self, before, after):
        """Only the kept settings file (and the folders it needs) were added.
        NOTE: the uninstaller copies itself to the temporary folder to run
        from there, and cannot delete that copy while it runs."""
        kept = os.path.relpath(self.settings, os.path.join(self.session.prefix, "drive_c", "users"))
        allowed = {os.path.dirname(os.path.dirname(kept)), os.path.dirname(kept), kept}
        added = {path for path, _ in after[0] - before[0]}
        leftover = {p for p in added - allowed if not fnmatch.fnmatch(p, "*/Temp/~nsu*.tmp*")}
        self.assertEqual(leftover, set())
        self.assertEqual(before[0] - after[0], set(), "files went that were there before")
        # Windows always has the list's key; a fresh Wine prefix has not.
        created = {r"[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall]"}
        self.assertEqual((after[1] ^ before[1]) - created, set(), "HKCU changed")


class ChosenFolder(InstallerTestCase):
    def test_a_folder_with_blanks_and_no_screensaver_before(self):
        self.delete_reg(DESKTOP_KEY, SCREEN_SAVER)
        folder = r"C:\Zentrope Test\My Saver"
        unix_folder = os.path.join(self.session.prefix, "drive_c", "Zentrope Test", "My Saver")
        self.install(folder)
        self.assert_installed(unix_folder)
        self.assert_screen_saver_is(unix_folder)
        self.assertNotIn("PreviousScreenSaver", self.reg_values(UNINSTALL_KEY))

        self.uninstall(self.reg_values(UNINSTALL_KEY)["QuietUninstallString"])
        # NOTE: the uninstaller's copy in the temporary folder removes it,
        # and may still be at it when the first uninstaller process has gone.
        self.assertTrue(wait_until(lambda: not os.path.exists(unix_folder), 10), "the empty folder stayed")
        self.assertIsNone(self.screen_saver())
        self.assertIsNone(self.reg_values(UNINSTALL_KEY))

    def test_a_folder_shared_with_another_programs_uninstaller_keeps_it(self):
        folder = r"C:\Shared Programs"
        unix_folder = os.path.join(self.session.prefix, "drive_c", "Shared Programs")
        os.makedirs(unix_folder)
        theirs = os.path.join(unix_folder, EARLIER_UNINSTALLER)
        with open(theirs, "wb") as f:
            f.write(b"another program's uninstaller")
        # Our own entry names an uninstaller of that name, but in another folder.
        self.set_reg(UNINSTALL_KEY, "UninstallString", f'"C:\\Elsewhere\\{EARLIER_UNINSTALLER}"')
        self.install(folder)
        self.assert_installed(unix_folder)
        self.assertEqual(self.reg_values(UNINSTALL_KEY)["UninstallString"], f'"{folder}\\{UNINSTALLER}"')

        self.uninstall(self.reg_values(UNINSTALL_KEY)["QuietUninstallString"])
        self.assertEqual(os.listdir(unix_folder), [EARLIER_UNINSTALLER])
        with open(theirs, "rb") as f:
            self.assertEqual(f.read(), b"another program's uninstaller")


class UninstallerCopyElsewhere(InstallerTestCase):
    def test_a_copy_run_in_another_folder_leaves_the_real_installs_entry(self):
        self.set_reg(DESKTOP_KEY, SCREEN_SAVER, USERS_SAVER)
        self.install()
        installed = self.unix_path(self.local_app_data + r"\Programs\3D_Zentrope")
        entry = self.reg_values(UNINSTALL_KEY)
        # Copies of the programs and the uninstaller elsewhere, that copy of
        # the host made the current screensaver (as its Install command does).
        elsewhere = os.path.join(self.session.prefix, "drive_c", "Elsewhere")
        os.makedirs(elsewhere)
        for name in (HOST, RENDERER, UNINSTALLER):
            shutil.copy(os.path.join(installed, name), elsewhere)
        copys_saver = rf"C:\Elsewhere\{HOST}"
        self.set_reg(DESKTOP_KEY, SCREEN_SAVER, copys_saver)

        self.uninstall(rf'"C:\Elsewhere\{UNINSTALLER}" /S')
        # Its own folder's files go, as before; the entry and the screensaver
        # to give back stay the real install's.
        self.assertTrue(wait_until(lambda: not os.path.exists(elsewhere), 10), "the copy's folder stayed")
        self.assertEqual(self.reg_values(UNINSTALL_KEY), entry)
        self.assertEqual(self.screen_saver(), copys_saver)
        self.assert_installed(installed)


class UninstallerStillInUse(InstallerTestCase):
    def test_an_uninstaller_file_in_use_for_a_while_is_removed_once_free(self):
        # As the first copy of the uninstaller is while a busy system ends it:
        # another program keeps its file open, allowing no delete, until the
        # uninstall has removed the programs beside it (a moment after it
        # tried its own file once).
        self.install()
        installed = self.unix_path(self.local_app_data + r"\Programs\3D_Zentrope")
        marker = os.path.join(self.session.dir, "holding")
        holder = self.session.start(self.session.bin("file_writer.exe"), "read-hold",
                                    windows_path(os.path.join(installed, UNINSTALLER)), windows_path(marker))
        self.addCleanup(holder.kill)
        self.assertTrue(wait_until(lambda: os.path.exists(marker), 15), "the file was not held")
        command = self.reg_values(UNINSTALL_KEY)["QuietUninstallString"]
        program, args = re.fullmatch(r'"([^"]+)"(.*)', command).groups()
        self.assertEqual(self.wait_exit(self.session.start(self.unix_path(program), *args.split()), 30), 0)
        self.assertTrue(wait_until(lambda: not os.path.exists(os.path.join(installed, HOST)), 30),
                        "the uninstall did not remove the host")
        holder.kill()
        holder.wait(5)
        if not wait_until(lambda: not os.path.exists(installed), 30):
            self.fail(f"the uninstaller stayed: {os.listdir(installed)}")
        self.assertTrue(self.session.wait_no_programs(30), "the uninstaller did not end")


class PagesAndShortcuts(InstallerTestCase):
    """The installer and the uninstaller as a user walks them, read through
    their controls' texts."""
    NEXT = 1  # the Next (Install, Uninstall) button's id and command
    # The page's title; the components page's space and its list.
    HEADER, SPACE_REQUIRED, COMPONENTS = 1037, 1023, 1032

    def page_texts(self, window):
        """{control id: (shown, text)} of the installer's window."""
        rc, found = self.session.probe("texts", window)
        self.assertEqual(rc, 0, "the installer's window is gone")
        texts = {}
        for value in found.values():
            id, shown, text = value.split(",")
            texts.setdefault(int(id), (shown == "1", bytes.fromhex(text).decode("utf-8")))
        return texts

    def walk_to(self, window, header, shown=None):
        """Presses Next until the page titled header shows, and with it its
        control `shown` where given; its texts. The title changes before
        the page's own controls are made and shown."""
        def on_page():
            texts = self.page_texts(window)
            if texts.get(self.HEADER, (False, ""))[1] != header:
                return None
            return texts if shown is None or texts.get(shown, (False, ""))[0] else None
        for _ in range(3):
            self.session.probe("post-to", window, 0x0111, self.NEXT, 0)  # WM_COMMAND
            if wait_until(on_page, 10):
                return on_page()
        self.fail(f"no page {header!r}: {self.page_texts(window)}")

    def installer_window(self):
        rc, info = self.session.probe("wait-class", "#32770", 30000, timeout=60)
        self.assertEqual(rc, 0, "the installer's window did not appear")
        return info["hwnd"]

    def test_the_space_shown_is_the_installers_and_none_for_the_uninstaller(self):
        self.session.start(SETUP)
        window = self.installer_window()
        self.walk_to(window, "Choose Install Location")
        space = self.walk_to(window, "Choose Components", self.COMPONENTS)[self.SPACE_REQUIRED]
        # The figure the release's check compares the screenshots with.
        self.assertEqual(space, (True, f"Space required: {space_text(space_required_kb(STAGE))}"))
        self.session.kill_programs()

        self.install()
        folder = self.local_app_data + r"\Programs\3D_Zentrope"
        self.session.start(self.unix_path(folder + "\\" + UNINSTALLER))
        window = self.installer_window()
        texts = self.walk_to(window, "Choose Components", self.COMPONENTS)
        self.assertFalse(texts[self.SPACE_REQUIRED][0], f"the uninstaller shows {texts[self.SPACE_REQUIRED][1]!r}")

    def test_the_run_entry_says_how_to_end_the_run(self):
        self.install()
        shortcuts = {name: read_shortcut_strings(os.path.join(self.start_menu, name))[1].get("name", "")
                     for name in SHORTCUT_ARGUMENTS}
        self.assertEqual(shortcuts, {"3D_Zentrope.lnk": "Starts the screensaver now; press Esc to end it.",
                                     "3D_Zentrope Settings.lnk": "", "Uninstall 3D_Zentrope.lnk": ""})


if __name__ == "__main__":
    unittest.main()
