"""A saver run on more than one monitor: the other monitors are covered in
black, or show the cloud with /EveryMonitor, a click there takes nothing
from the cloud, and everything shows again after the run. Each layout runs
in a session of its own, whose Wine sees the heads the stand-in Xinerama
(tests/harness/xinerama_stand_in.c) gives it on one wide display."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from zentrope_e2e import SessionTestCase, tests_of_cases, wait_until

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


def lit_cells(image, rect, size=(256, 192), threshold=20):
    """Which cells of a size[0] x size[1] grid laid over `rect` of the
    screenshot are lit: the rectangle scaled to the grid, averaging the
    pixels of each cell, then any channel above threshold."""
    left, top, width, height = rect
    ppm = b"P6 %d %d 255\n" % (image.width, image.height) + image.pixels
    scaled = subprocess.run(["convert", "ppm:-", "-crop", f"{width}x{height}+{left}+{top}", "+repage",
                             "-filter", "Box", "-resize", "%dx%d!" % size, "-depth", "8", "rgb:-"],
                            input=ppm, capture_output=True, check=True, timeout=20).stdout
    return [max(scaled[i:i + 3]) > threshold for i in range(0, len(scaled), 3)]


def mismatch(a, b):
    """The share of the cells lit in either grid that only one of them lights."""
    either = sum(1 for p, q in zip(a, b) if p or q)
    return sum(1 for p, q in zip(a, b) if p != q) / either if either else 1.0


def bars(monitor, picture):
    """The rectangles of a monitor outside its picture: left and right, or
    above and below."""
    (ml, mt, mw, mh), (pl, pt, pw, ph) = monitor, picture
    found = [(ml, mt, pl - ml, mh), (pl + pw, mt, ml + mw - pl - pw, mh),
             (ml, mt, mw, pt - mt), (ml, pt + ph, mw, mt + mh - pt - ph)]
    return [r for r in found if r[2] > 0 and r[3] > 0]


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


# Measured on llvmpipe: the same frame drawn at another size and scaled to
# 256x192 differs from the primary's in at most 5 % of the lit cells (points
# of at least 3 pixels are relatively larger on a smaller picture); the next
# frame (0.75 degrees on) differs in 11 % and more.
SAME_FRAME_TOLERANCE = 0.075


class _CloudOnEveryMonitor:
    """With /EveryMonitor each monitor shows the cloud in its own largest
    centred 4:3 rectangle. MONITORS: (the monitor on the display, its
    picture) for each, the primary first."""

    MONITORS = ()

    def start_run(self, *switches):
        session = self.session
        renderer = session.start_for_exit_code(session.bin("3D_Zentrope.dll"), "/EveryMonitor", *switches)
        self.wait_for_every_monitor()
        return renderer

    def start_saver(self):
        """A saver run whose settings file turns the cloud on every monitor
        on: the host's copy beside its own renderer."""
        session = self.session
        folder = tempfile.mkdtemp(prefix="monitors-", dir=session.dir)
        self.addCleanup(shutil.rmtree, folder, True)
        for name in ("3D_Zentrope.scr", "3D_Zentrope.dll"):
            shutil.copy(session.bin(name), folder)
        with open(os.path.join(folder, "3D_Zentrope.ini"), "wb") as f:
            f.write(b"[Section]\r\nEveryMonitor=1\r\n")
        host = session.start(os.path.join(folder, "3D_Zentrope.scr"), "/s")
        self.wait_for_every_monitor()
        return host

    def wait_for_every_monitor(self):
        session = self.session
        self.assertIsNotNone(session.wait_window(RENDERER, timeout=15))
        self.assertTrue(wait_until(lambda: session.window_count(COVER) == len(self.MONITORS) - 1, 10),
                        "not a cover on every other monitor")
        # Until every monitor shows something of the cloud.
        shots = []
        self.assertTrue(wait_until(lambda: shots.append(session.screenshot()) or all(
            any(lit_cells(shots[-1], picture, (64, 48))) for _, picture in self.MONITORS), 15),
            "a monitor shows no cloud")

    def frame_mismatches(self, shot):
        """For each other monitor, how far its picture is from the primary's."""
        primary = lit_cells(shot, self.MONITORS[0][1])
        return [round(mismatch(primary, lit_cells(shot, picture)), 3) for _, picture in self.MONITORS[1:]]

    def test_every_monitor_shows_the_same_frame_in_its_own_4_to_3_rectangle(self):
        session = self.session
        host = self.start_saver()
        # A screenshot may fall between the swaps of one frame: one of a few
        # must show the same frame everywhere.
        seen = []
        for _ in range(5):
            shot = session.screenshot()
            seen.append(self.frame_mismatches(shot))
            if max(seen[-1]) <= SAME_FRAME_TOLERANCE:
                break
        self.assertLessEqual(max(seen[-1]), SAME_FRAME_TOLERANCE, f"not the same frame: {seen}")
        for monitor, picture in self.MONITORS:
            for bar in bars(monitor, picture):
                self.assertTrue(all_of(shot, bar, b"\0\0\0"), f"the cloud outside {picture}: at {bar}")

        # A click on another monitor takes nothing from the cloud's window.
        left, top, width, height = self.MONITORS[-1][0]
        session.xdotool("mousemove", str(left + width // 2), str(top + height // 2), "click", "1")
        time.sleep(0.5)
        self.assertEqual(probe_info(session, "foreground").get("class"), "OpenGL")
        self.assertIsNone(host.poll(), "a click ended the run")

        self.assertTrue(session.hold_key_until("Escape", lambda: session.wait_gone(RENDERER, timeout=2.0)),
                        "Escape did not end it")
        self.assertEqual(self.wait_exit(host, 10), 0)
        self.assertEqual(session.window_count(COVER), 0)
        self.assertTrue(session.wait_no_programs(3), session.programs())

    def ends_the_run_with_any_input_on(self, give):
        session = self.session
        left, top, width, height = self.MONITORS[-1][0]
        # The cursor stands on the last monitor from the start: only the
        # input given ends the run.
        session.xdotool("mousemove", str(left + width // 2), str(top + height // 2))
        renderer = self.start_run("/AnyInputEnds")
        give(session)
        self.assertTrue(session.wait_gone(RENDERER, timeout=5), "the input did not end the run")
        self.assertEqual(self.wait_exit(renderer, 5), 0)
        self.assertEqual(session.window_count(COVER), 0)
        self.assertTrue(session.wait_no_programs(3), session.programs())


ANY_INPUT = {
    "a_click_on_the_last_monitor": (lambda session: session.xdotool("click", "1"),),
    "a_key": (lambda session: session.hold_key("x", 0.3),),
}


@tests_of_cases(ANY_INPUT, "ends_the_run_with_any_input_on")
class CloudOnTwoMonitors(_CloudOnEveryMonitor, SessionTestCase):
    SCREEN, SESSION_ENV = "2048x768x24", heads_session_env("1024x768+0+0,800x600+1024+0")
    MONITORS = (((0, 0, 1024, 768), (0, 0, 1024, 768)),
                ((1024, 0, 800, 600), (1024, 0, 800, 600)))


@tests_of_cases(ANY_INPUT, "ends_the_run_with_any_input_on")
class CloudOnThreeMonitors(_CloudOnEveryMonitor, SessionTestCase):
    """A tall 5:4 monitor and one turned upright: black above and below."""

    SCREEN = "3072x1024x24"
    SESSION_ENV = heads_session_env("1024x768+0+0,1280x1024+1024+0,768x1024+2304+0")
    MONITORS = (((0, 0, 1024, 768), (0, 0, 1024, 768)),
                ((1024, 0, 1280, 1024), (1024, 32, 1280, 960)),
                ((2304, 0, 768, 1024), (2304, 224, 768, 576)))


# What a monitor added during a run shows: a black cover, or the cloud.
COVER_KINDS = {
    "black": ((), False),
    "cloud": (("/EveryMonitor",), True),
}


@tests_of_cases(COVER_KINDS, "monitors_added_moved_or_removed_during_the_run_gain_or_lose_their_cover")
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

    def setUp(self):
        super().setUp()
        # The last case may have left the monitors changed.
        with open(self.heads_file, "w") as f:
            f.write("1024x768+0+0")

    def monitors_added_moved_or_removed_during_the_run_gain_or_lose_their_cover(self, switches, cloud):
        session = self.session
        renderer = session.start(session.bin("3D_Zentrope.dll"), *switches)
        self.assertIsNotNone(session.wait_window(RENDERER, timeout=15))

        # The system reads the monitors again at a display switch, and tells
        # every window with WM_DISPLAYCHANGE. The cover's place on the
        # display is where its monitor's top left corner lies there.
        steps = [
            ("added right", "1024x768+0+0,640x480+1024+0", (1024, 0, 640, 480), (1024, 0)),
            ("moved left", "1024x768+1024+0,1024x768+0+0", (-1024, 0, 1024, 768), (0, 0)),
            ("removed", "1024x768+0+0", None, None),
        ]
        for step, heads, cover, on_display in steps:
            with open(self.heads_file, "w") as f:
                f.write(heads)
            rc, _ = session.probe("display-mode", 1024, 768, 32)
            self.assertEqual(rc, 0, step)
            if cover:
                info = probe_info(session, "wait-class", COVER, 5000)
                self.assertIsNotNone(info, step)
                self.assertEqual([int(info[k]) for k in ("left", "top", "width", "height")], list(cover), step)
                place = on_display + cover[2:]
                if cloud:
                    shows = lambda: any(lit_cells(session.screenshot(), place, (64, 48)))
                else:
                    shows = lambda: all_of(session.screenshot(), place, b"\0\0\0")
                self.assertTrue(wait_until(shows, 10), f"{step}: the monitor shows no {'cloud' if cloud else 'black'}")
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
