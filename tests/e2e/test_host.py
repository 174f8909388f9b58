"""The host 3D_Zentrope.scr as the display settings start it: the saver run
with the renderer, the second-copy test, the command lines that end it, and
the ways a run ends."""

import os
import shutil
import signal
import tempfile
import time
import unittest

from zentrope_e2e import SessionTestCase

WM_CLOSE = 0x0010
RENDERER = "Zentrope_VC"
SAVER_FORM = "Zentrope_Main"
DIALOG = "<3D_Zentrope>"
HOST = "3D_Zentrope.scr"


def renderer_processes(session):
    return [p for p in session.programs() if "3D_Zentrope.dll" in p[1]]


class HostTestCase(SessionTestCase):
    def start_host(self, *args):
        return self.session.start(self.session.bin(HOST), *args)

    def assert_ends_without_renderer(self, *args, within, host=None):
        """Runs the host (this session's, or the one at `host`) with these
        arguments to its end, which comes within `within` seconds of its
        process being loaded (Session.run_timed), with no renderer."""
        code, ran = self.session.run_timed(host or self.session.bin(HOST), *args, timeout=10)
        self.assertEqual(code, 0, "the host did not end, or not with 0")
        self.assertLess(ran, within)
        self.assertEqual(self.session.window_count(RENDERER), 0)
        self.assertEqual(renderer_processes(self.session), [])


class SaverRun(HostTestCase):
    def test_saver_command_lines_run_until_escape_and_the_host_follows_the_renderer(self):
        bitmap = os.path.join(self.session.prefix, "drive_c", "Zentrope1.bmp")
        with open(bitmap, "wb") as f:
            f.write(b"BM a picture of the user's own")
        self.addCleanup(os.remove, bitmap)
        for args in (["/s"], ["/S"], ["-s"], ["xs"]):
            with self.subTest(args=args):
                host = self.start_host(*args)
                self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15),
                                     "the renderer's window did not appear")
                form = self.session.wait_window(SAVER_FORM, timeout=2, visible=False)
                self.assertIsNotNone(form, "no hidden saver form")
                self.assertEqual(form["visible"], "0")
                self.assertNotEqual(form["pid"], self.session.wait_window(RENDERER)["pid"])
                self.assertEqual(self.session.window_count(RENDERER), 1)
                time.sleep(0.5)
                self.assertIsNone(host.poll(), "the host ended during the run")

                self.session.hold_key("Escape")
                self.assertTrue(self.session.wait_gone(RENDERER, timeout=5), "Escape did not end it")
                gone = time.monotonic()
                self.wait_exit(host, 5)
                self.assertLess(time.monotonic() - gone, 0.6, "the host outlived the renderer")
                self.assertTrue(self.session.wait_no_programs(3), self.session.programs())
                self.assertTrue(os.path.exists(bitmap), "a run deleted C:\\Zentrope1.bmp")

    def test_a_host_ended_from_outside_leaves_the_renderer_running(self):
        host = self.start_host("/s")
        self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15))
        os.kill(host.pid, signal.SIGKILL)
        host.wait(5)
        time.sleep(1.0)
        self.assertEqual(self.session.window_count(SAVER_FORM), 0)
        self.assertEqual(self.session.window_count(RENDERER), 1, "the renderer went with the host")
        self.session.hold_key("Escape")
        self.assertTrue(self.session.wait_gone(RENDERER, timeout=5))
        self.assertTrue(self.session.wait_no_programs(5), self.session.programs())

    def test_a_close_request_to_the_hidden_form_ends_the_run(self):
        host = self.start_host("/s")
        self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15))
        self.assertTrue(self.session.post(SAVER_FORM, WM_CLOSE))
        self.wait_exit(host, 2)
        # The host never closes the renderer.
        self.assertEqual(self.session.window_count(RENDERER), 1)
        self.session.hold_key("Escape")
        self.assertTrue(self.session.wait_gone(RENDERER, timeout=5))


class CommandLines(HostTestCase):
    def test_command_lines_of_no_mode_end_the_host_at_once(self):
        for args in (["s"], ["/x"], ["/a"]):
            with self.subTest(args=args):
                self.assert_ends_without_renderer(*args, within=3.0)

    def test_a_second_copy_ends_at_once_in_every_mode(self):
        for title in (SAVER_FORM, DIALOG):
            holder = self.session.start(self.session.bin("win_probe.exe"), "hold-window", title)
            try:
                info = self.session.wait_window(title, timeout=10)
                self.assertIsNotNone(info)
                for args in (["/s"], [], ["/c"], ["/c:1234"], ["/p", info["hwnd"]], ["s"]):
                    with self.subTest(title=title, args=args):
                        self.assert_ends_without_renderer(*args, within=3.0)
                        self.assertEqual(self.session.window_count(SAVER_FORM), int(title == SAVER_FORM))
            finally:
                holder.kill()
                holder.wait(5)
            self.assertTrue(self.session.wait_gone(title, timeout=5))


class RendererFailures(HostTestCase):
    def test_a_missing_renderer_ends_the_host_by_itself(self):
        folder = tempfile.mkdtemp(prefix="zentrope-alone-", dir=self.session.dir)
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(self.session.bin(HOST), folder)
        self.assert_ends_without_renderer("/s", within=2.5, host=os.path.join(folder, HOST))
        self.assertTrue(self.session.wait_no_programs(2), self.session.programs())


class WithoutWinmmOrMsimg32(HostTestCase):
    def test_a_saver_run_goes_on_without_winmm_and_the_dialog_without_msimg32(self):
        folder = tempfile.mkdtemp(prefix="zentrope-no-dll-", dir=self.session.dir)
        self.addCleanup(shutil.rmtree, folder, True)
        for name in (HOST, "3D_Zentrope.dll"):
            shutil.copy(self.session.bin(name), folder)
        # An audio CD, so that the music calls are made.
        with open(os.path.join(folder, "3D_Zentrope.ini"), "wb") as f:
            f.write("[Section]\r\nBGM区分=1\r\nBGMﾘﾋﾟｰﾄ=0\r\nBGMﾌｧｲﾙ=\r\n".encode("cp932"))
        overrides = self.session.env["WINEDLLOVERRIDES"]

        host = self.session.start(os.path.join(folder, HOST), "/s",
                                  env={"WINEDLLOVERRIDES": overrides + ";winmm=d", "LC_ALL": "ja_JP.UTF-8"})
        self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15),
                             "the renderer's window did not appear")
        self.session.hold_key("Escape")
        self.assertTrue(self.session.wait_gone(RENDERER, timeout=5), "Escape did not end it")
        self.assertEqual(self.wait_exit(host, 5), 0)

        dialog = self.session.start(os.path.join(folder, HOST), "/c",
                                    env={"WINEDLLOVERRIDES": overrides + ";msimg32=d"})
        self.assertIsNotNone(self.session.wait_window(DIALOG, timeout=15), "no settings dialog")
        self.session.hold_key("Escape")
        self.assertEqual(self.wait_exit(dialog, 5), 0)
        self.assertTrue(self.session.wait_no_programs(3), self.session.programs())


if __name__ == "__main__":
    unittest.main()
