"""A saver run on more than one monitor: the other monitors are covered in
black, a click there takes nothing from the cloud, and everything shows
again after the run. Each layout runs in a session of its own, whose Wine
sees the heads the stand-in Xinerama (tests/harness/xinerama_stand_in.c)
gives it on one wide display."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from zentrope_e2e import REPO, Session, SessionTestCase

RENDERER = "Zentrope_VC"
COVER = "Zentrope_Cover"
OTHER = "Another program"
MAGENTA = b"\xff\x00\xff"


class MonitorSession:
    """A display of `size` on which Wine sees `heads` (WIDTHxHEIGHT+X+Y,...
    in display pixels, the first the primary, or @FILE), with a prefix and
    wine server of its own; stopped and removed on leaving."""

    def __init__(self, heads, size):
        self.heads, self.size = heads, size
        self.dir = tempfile.mkdtemp(prefix="zentrope-monitors-")

    def __enter__(self):
        try:
            self._shell(f'zentrope_start_session "{self.dir}" private {self.size}', 300)
            return Session(env_file=os.path.join(self.dir, "env"))
        except BaseException:
            self.__exit__()
            raise

    def __exit__(self, *exc):
        self._shell(f'zentrope_stop_session "{self.dir}"', 60)
        shutil.rmtree(self.dir, ignore_errors=True)

    def _shell(self, command, timeout):
        env = dict(os.environ, ZENTROPE_MONITORS=self.heads)
        subprocess.run(["bash", "-c", f'. "{REPO}/scripts/lib/wine.sh" && {command}'], env=env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True, timeout=timeout)


def region(image, left, top, width, height):
    """The bytes of each row of a rectangle of the screenshot."""
    row = image.width * 3
    return [image.pixels[y * row + left * 3:y * row + (left + width) * 3] for y in range(top, top + height)]


def all_of(image, rect, pixel):
    left, top, width, height = rect
    line = pixel * width
    return all(r == line for r in region(image, left, top, width, height))


class MonitorTestCase(SessionTestCase):
    """Runs each case in a session of its own (the shared one stays idle)."""

    def run_in(self, heads, size):
        context = MonitorSession(heads, size)
        session = context.__enter__()
        self.addCleanup(context.__exit__)
        self.addCleanup(session.kill_programs)
        self.addCleanup(subprocess.run, ["xdotool", "keyup", "Escape"], env=session.env, timeout=10)
        return session

    def probe_info(self, session, *args):
        rc, info = session.probe(*args)
        return info if rc == 0 else None


class SecondMonitor(MonitorTestCase):
    # The second monitor in Windows' coordinates (the primary at 0,0) and on
    # the display, for heads right of, left of and above the primary. Wine
    # puts the top left corner of all monitors together at the display's
    # 0,0, so the heads start there.
    LAYOUTS = [
        ("right, smaller", "1024x768+0+0,800x600+1024+0", "2048x768x24", (1024, 0, 800, 600), (1024, 0)),
        ("left, negative x", "1024x768+1024+0,1024x768+0+0", "2048x768x24", (-1024, 0, 1024, 768), (0, 0)),
        ("above, negative y", "1024x768+0+600,1024x600+0+0", "1024x1368x24", (0, -600, 1024, 600), (0, 0)),
    ]

    def test_is_covered_during_the_run_and_a_click_there_keeps_escape_working(self):
        for layout, heads, size, (left, top, width, height), (x, y) in self.LAYOUTS:
            with self.subTest(layout=layout):
                session = self.run_in(heads, size)
                self.assertEqual(self.probe_info(session, "monitors").get("monitors"), "2")
                on_display = (x, y, width, height)
                other = session.start(session.bin("win_probe.exe"), "hold-rect", OTHER,
                                      *map(str, (left, top, width, height)))
                self.assertIsNotNone(session.wait_window(OTHER, timeout=10))
                time.sleep(0.3)
                self.assertTrue(all_of(session.screenshot(), on_display, MAGENTA),
                                "the other program's window does not fill the second monitor")

                host = session.start(session.bin("3D_Zentrope.scr"), "/s")
                self.assertIsNotNone(session.wait_window(RENDERER, timeout=15))
                cover = self.probe_info(session, "wait-class", COVER, 5000)
                self.assertIsNotNone(cover, "no cover appeared")
                self.assertEqual([int(cover[k]) for k in ("left", "top", "width", "height")],
                                 [left, top, width, height])
                self.assertEqual(session.window_count(COVER), 1)
                time.sleep(1.0)
                shot = session.screenshot()
                self.assertTrue(all_of(shot, on_display, b"\0\0\0"), "the second monitor is not black")
                self.assertFalse(all_of(shot, self.primary_on_display(heads), b"\0\0\0"),
                                 "no cloud on the primary")

                session.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
                time.sleep(0.5)
                self.assertEqual(self.probe_info(session, "foreground").get("class"), "OpenGL",
                                 "a click on the cover took the foreground")
                self.assertTrue(all_of(session.screenshot(), on_display, b"\0\0\0"),
                                "the click brought the other program forward")

                session.hold_key("Escape")
                self.assertEqual(self.wait_exit(host, 10), 0)
                self.assertEqual(session.window_count(RENDERER), 0)
                self.assertEqual(session.window_count(COVER), 0)
                time.sleep(0.3)
                self.assertTrue(all_of(session.screenshot(), on_display, MAGENTA),
                                "the other program's window is not fully visible again")
                other.kill()
                other.wait(5)

    @staticmethod
    def primary_on_display(heads):
        _, x, y = heads.split(",")[0].split("+")
        return (int(x), int(y), 1024, 768)


class DisplayChange(MonitorTestCase):
    def test_a_monitor_added_moved_or_removed_during_the_run_gets_its_cover_or_loses_it(self):
        heads_file = tempfile.NamedTemporaryFile("w", suffix=".heads", delete=False)
        heads_file.write("1024x768+0+0")
        heads_file.close()
        self.addCleanup(os.remove, heads_file.name)
        session = self.run_in("@" + heads_file.name, "2048x768x24")
        renderer = session.start(session.bin("3D_Zentrope.dll"))
        self.assertIsNotNone(session.wait_window(RENDERER, timeout=15))

        # The system reads the monitors again at a display switch, and tells
        # every window with WM_DISPLAYCHANGE.
        steps = [
            ("added right", "1024x768+0+0,640x480+1024+0", (1024, 0, 640, 480)),
            ("moved left", "1024x768+1024+0,1024x768+0+0", (-1024, 0, 1024, 768)),
            ("removed", "1024x768+0+0", None),
        ]
        for step, heads, cover in steps:
            with open(heads_file.name, "w") as f:
                f.write(heads)
            rc, _ = session.probe("display-mode", 1024, 768, 32)
            self.assertEqual(rc, 0, step)
            if cover:
                info = self.probe_info(session, "wait-class", COVER, 5000)
                self.assertIsNotNone(info, step)
                self.assertEqual([int(info[k]) for k in ("left", "top", "width", "height")], list(cover), step)
            else:
                self.assertIsNotNone(self.probe_info(session, "wait-class-gone", COVER, 5000), step)
            self.assertEqual(session.window_count(COVER), 1 if cover else 0, step)
            self.assertEqual(self.probe_info(session, "foreground").get("class"), "OpenGL", step)

        time.sleep(0.5)
        session.hold_key("Escape")
        self.wait_exit(renderer, 10)
        self.assertEqual(session.window_count(COVER), 0)


class OneMonitor(SessionTestCase):
    def test_a_run_on_one_monitor_has_no_cover(self):
        renderer = self.session.start(self.session.bin("3D_Zentrope.dll"))
        self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15))
        time.sleep(0.5)
        rc, _ = self.session.probe("wait-class", COVER, 500)
        self.assertEqual(rc, 1, "a cover on the only monitor")
        self.assertEqual(self.session.window_count(RENDERER), 1)
        self.session.hold_key("Escape")
        self.wait_exit(renderer, 10)


if __name__ == "__main__":
    unittest.main()
