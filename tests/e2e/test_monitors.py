"""A saver run on more than one monitor: the other monitors are covered in
black, a click there takes nothing from the cloud, and everything shows
again after the run. Each layout runs in a session of its own, whose Wine
sees the heads the stand-in Xinerama (tests/harness/xinerama_stand_in.c)
gives it on one wide display."""

import os
import tempfile
import time
import unittest

from zentrope_e2e import SessionTestCase

RENDERER = "Zentrope_VC"
COVER = "Zentrope_Cover"
OTHER = "Another program"
MAGENTA = b"\xff\x00\xff"


def region(image, left, top, width, height):
    """The bytes of each row of a rectangle of the screenshot."""
    row = image.width * 3
    return [image.pixels[y * row + left * 3:y * row + (left + width) * 3] for y in range(top, top + height)]


def all_of(image, rect, pixel):
    left, top, width, height = rect
    line = pixel * width
    return all(r == line for r in region(image, left, top, width, height))


def probe_info(session, *args):
    rc, info = session.probe(*args)
    return info if rc == 0 else None


def heads_session_env(heads):
    """What makes Wine see `heads` (WIDTHxHEIGHT+X+Y,... in display pixels,
    the first the primary, or @FILE, read again at every query)."""
    return {"ZENTROPE_MONITORS": heads}


class _SecondMonitor:
    """A second monitor beside the primary, in a session whose Wine sees it.
    Its rectangle in Windows' coordinates (the primary at 0,0) is MONITOR,
    and on the display ON_DISPLAY. Wine puts the top left corner of all
    monitors together at the display's 0,0, so the heads start there."""

    HEADS = SCREEN = MONITOR = ON_DISPLAY = PRIMARY_ON_DISPLAY = None

    def test_is_covered_during_the_run_and_a_click_there_keeps_escape_working(self):
        session = self.session
        left, top, width, height = self.MONITOR
        x, y = self.ON_DISPLAY
        on_display = (x, y, width, height)
        self.assertEqual(probe_info(session, "monitors").get("monitors"), "2")
        other = session.start(session.bin("win_probe.exe"), "hold-rect", OTHER,
                              *map(str, (left, top, width, height)))
        self.assertIsNotNone(session.wait_window(OTHER, timeout=10))
        time.sleep(0.3)
        self.assertTrue(all_of(session.screenshot(), on_display, MAGENTA),
                        "the other program's window does not fill the second monitor")

        host = session.start(session.bin("3D_Zentrope.scr"), "/s")
        self.assertIsNotNone(session.wait_window(RENDERER, timeout=15))
        cover = probe_info(session, "wait-class", COVER, 5000)
        self.assertIsNotNone(cover, "no cover appeared")
        self.assertEqual([int(cover[k]) for k in ("left", "top", "width", "height")],
                         [left, top, width, height])
        self.assertEqual(session.window_count(COVER), 1)
        time.sleep(1.0)
        shot = session.screenshot()
        self.assertTrue(all_of(shot, on_display, b"\0\0\0"), "the second monitor is not black")
        self.assertFalse(all_of(shot, self.PRIMARY_ON_DISPLAY + (1024, 768), b"\0\0\0"),
                         "no cloud on the primary")

        session.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
        time.sleep(0.5)
        self.assertEqual(probe_info(session, "foreground").get("class"), "OpenGL",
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


class SecondMonitorRightAndSmaller(_SecondMonitor, SessionTestCase):
    SCREEN, SESSION_ENV = "2048x768x24", heads_session_env("1024x768+0+0,800x600+1024+0")
    MONITOR, ON_DISPLAY, PRIMARY_ON_DISPLAY = (1024, 0, 800, 600), (1024, 0), (0, 0)


class SecondMonitorLeft(_SecondMonitor, SessionTestCase):
    SCREEN, SESSION_ENV = "2048x768x24", heads_session_env("1024x768+1024+0,1024x768+0+0")
    MONITOR, ON_DISPLAY, PRIMARY_ON_DISPLAY = (-1024, 0, 1024, 768), (0, 0), (1024, 0)


class SecondMonitorAbove(_SecondMonitor, SessionTestCase):
    SCREEN, SESSION_ENV = "1024x1368x24", heads_session_env("1024x768+0+600,1024x600+0+0")
    MONITOR, ON_DISPLAY, PRIMARY_ON_DISPLAY = (0, -600, 1024, 600), (0, 0), (0, 600)


class DisplayChange(SessionTestCase):
    """Monitors that the test changes during a run, through a file the
    stand-in reads again at every query."""

    SCREEN = "2048x768x24"

    @classmethod
    def setUpClass(cls):
        heads = tempfile.NamedTemporaryFile("w", suffix=".heads", delete=False)
        heads.write("1024x768+0+0")
        heads.close()
        cls.heads_file = heads.name
        cls.addClassCleanup(os.remove, heads.name)
        cls.SESSION_ENV = heads_session_env("@" + heads.name)
        super().setUpClass()

    def test_a_monitor_added_moved_or_removed_during_the_run_gets_its_cover_or_loses_it(self):
        session = self.session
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
            with open(self.heads_file, "w") as f:
                f.write(heads)
            rc, _ = session.probe("display-mode", 1024, 768, 32)
            self.assertEqual(rc, 0, step)
            if cover:
                info = probe_info(session, "wait-class", COVER, 5000)
                self.assertIsNotNone(info, step)
                self.assertEqual([int(info[k]) for k in ("left", "top", "width", "height")], list(cover), step)
            else:
                self.assertIsNotNone(probe_info(session, "wait-class-gone", COVER, 5000), step)
            self.assertEqual(session.window_count(COVER), 1 if cover else 0, step)
            self.assertEqual(probe_info(session, "foreground").get("class"), "OpenGL", step)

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
