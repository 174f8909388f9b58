"""Copies of both programs in a folder that also holds DLLs named after
system DLLs that are not KnownDLLs (winmm, msimg32, opengl32, glu32, and
mcicda, the CD device's driver, which winmm loads by name), as a zip
unpacked into a downloads folder may find them. Wine is told to look in
the program's folder first for those names, as Windows does. Each planted
DLL appends a line to planted.log beside it when it is loaded and passes its
calls on to the system's DLL (tests/tools/planted). A manifest file beside
the host that lists those names as files of the program, which Windows and
Wine read for a program without a manifest of its own, brings in none of
them either."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from zentrope_e2e import SessionTestCase, wait_until

HOST = "3D_Zentrope.scr"
RENDERER = "3D_Zentrope.dll"
RENDERER_WINDOW = "Zentrope_VC"
DIALOG = "<3D_Zentrope>"
PLANTED = ("winmm.dll", "msimg32.dll", "opengl32.dll", "glu32.dll", "mcicda.dll")
IMPORTER = "imports_planted_names.exe"
# Names listed as the program's own files send every load of them, system
# code's included, to the program's folder.
FILES_MANIFEST = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
                  '<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">\r\n'
                  + "".join(f'  <file name="{name}"/>\r\n' for name in PLANTED)
                  + '</assembly>\r\n')


def mapped_dlls(pid):
    """The files of the DLLs mapped into a Wine process, by lower-case name."""
    found = {}
    try:
        with open(f"/proc/{pid}/maps") as f:
            for line in f:
                path = line.split(None, 5)[-1].strip()
                if path.lower().endswith(".dll"):
                    found.setdefault(os.path.basename(path).lower(), set()).add(path)
    except OSError:
        pass
    return found


class PlantedDlls(SessionTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session.env["WINEDLLOVERRIDES"] += ";" + ",".join(n[:-4] for n in PLANTED) + "=n,b"

    def setUp(self):
        super().setUp()
        self.folder = tempfile.mkdtemp(prefix="zentrope-planted-", dir=self.session.dir)
        self.addCleanup(shutil.rmtree, self.folder, True)
        for name in (HOST, RENDERER):
            shutil.copy(self.session.bin(name), self.folder)
        for name in PLANTED + (IMPORTER,):
            shutil.copy(os.path.join(self.session.bin_dir, "planted", name), self.folder)

    def markers(self):
        try:
            with open(os.path.join(self.folder, "planted.log"), encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def program_pid(self, name):
        pids = [pid for pid, cmdline in self.session.programs() if name in cmdline]
        self.assertTrue(pids, f"{name} is not running")
        return pids[0]

    def wait_system_dll(self, name, dll):
        """Waits until the running program `name` has the DLL `dll` mapped,
        and checks that it is not the one planted beside it."""
        pid = self.program_pid(name)
        self.assertTrue(wait_until(lambda: dll in mapped_dlls(pid), 10), f"{name} never loaded {dll}")
        for path in mapped_dlls(pid)[dll]:
            self.assertNotIn(os.path.basename(self.folder), path, f"{name} loaded the planted {dll}")

    def start(self, *args, env=None):
        return self.session.start(os.path.join(self.folder, HOST), *args, env=env)

    # Shows that the plants and the load order work: a program that imports
    # their names and opens the CD device loads every one of them.
    def test_a_program_that_imports_the_names_loads_every_plant(self):
        importer = self.session.start(os.path.join(self.folder, IMPORTER), "open-cd")
        self.assertEqual(self.wait_exit(importer, 10), 0)
        self.assertEqual(sorted(line.split()[0] for line in self.markers()), sorted(PLANTED))

    def start_saver_with_cd_music(self, loads_log=None):
        """A saver run with music from an audio CD, so that the music calls
        are made and the CD driver is loaded (no drive: silence). With
        loads_log, Wine writes every DLL the programs load into that file."""
        with open(os.path.join(self.folder, "3D_Zentrope.ini"), "wb") as f:
            f.write("[Section]\r\nBGM区分=1\r\nBGMﾘﾋﾟｰﾄ=0\r\nBGMﾌｧｲﾙ=\r\n".encode("cp932"))
        env = {"LC_ALL": "ja_JP.UTF-8"}
        if loads_log is None:
            host = self.start("/s", env=env)
        else:
            # Wine's trace goes to the process's own error output, which the
            # session's start throws away.
            with open(loads_log, "wb") as log:
                host = subprocess.Popen(["wine", os.path.join(self.folder, HOST), "/s"], cwd=self.folder,
                                        env={**self.session.env, **env, "WINEDEBUG": "+loaddll"},
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        self.assertIsNotNone(self.session.wait_window(RENDERER_WINDOW, timeout=15),
                             "the renderer's window did not appear")
        return host

    def end_saver(self, host):
        for _ in range(3):
            self.session.hold_key("Escape")
            if self.session.wait_gone(RENDERER_WINDOW, timeout=1.5):
                break
        else:
            self.fail("Escape did not end the renderer")
        self.assertEqual(self.wait_exit(host, 5), 0)

    def test_a_saver_run_with_music_and_the_settings_dialog_load_no_plant(self):
        host = self.start_saver_with_cd_music()
        self.wait_system_dll(RENDERER, "opengl32.dll")
        self.wait_system_dll(RENDERER, "glu32.dll")
        self.wait_system_dll(HOST, "winmm.dll")
        self.end_saver(host)
        self.assertEqual(self.markers(), [])

        dialog = self.start("/c")
        self.assertIsNotNone(self.session.wait_window(DIALOG, timeout=15), "no settings dialog")
        # The skinned buttons' gradient.
        self.wait_system_dll(HOST, "msimg32.dll")
        self.session.hold_key("Escape")
        self.assertEqual(self.wait_exit(dialog, 5), 0)
        self.assertEqual(self.markers(), [])
        self.assertTrue(self.session.wait_no_programs(3), self.session.programs())

    def test_a_manifest_beside_the_host_that_lists_the_names_brings_in_no_plant(self):
        with open(os.path.join(self.folder, HOST + ".manifest"), "w", newline="") as f:
            f.write(FILES_MANIFEST)
        loads_log = os.path.join(self.folder, "loads.log")
        host = self.start_saver_with_cd_music(loads_log)

        def cd_driver_loads():
            with open(loads_log, encoding="utf-8", errors="replace") as f:
                return re.findall(r'Loaded L"([^"]*mcicda\.dll)"', f.read(), re.I)
        # The CD device's driver, which the multimedia DLL loads by name (and
        # lets go again at once, there being no drive).
        self.assertTrue(wait_until(cd_driver_loads, 15), "the host never loaded the CD device's driver")
        self.end_saver(host)
        self.assertEqual(self.markers(), [])
        for path in cd_driver_loads():
            self.assertNotIn(os.path.basename(self.folder), path, "the planted CD driver was loaded")


if __name__ == "__main__":
    unittest.main()
