"""Saver runs through the host's /s with the two display settings: a screen
that keeps its own mode (because the display refuses 1024x768, or because
the settings say so), and a run that any key or the mouse ends. Each run
uses copies of the programs beside a settings file written here."""

import os
import shutil
import tempfile
import time
import unittest

from zentrope_e2e import SessionTestCase, tests_of_cases, wait_until

RENDERER = "Zentrope_VC"
COVER = "Zentrope_Cover"
HOST = "3D_Zentrope.scr"
PROGRAMS = (HOST, "3D_Zentrope.dll")
DESKTOP = "zentrope"


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def all_black(image, left, top, right, bottom):
    row = image.width * 3
    line = b"\0" * ((right - left) * 3)
    return all(image.pixels[y * row + left * 3:y * row + right * 3] == line for y in range(top, bottom))


class _SaverRuns(SessionTestCase):
    def programs_with_settings(self, lines):
        """A folder of copies of both programs, with a settings file of these
        lines beside them (None: no settings file)."""
        folder = tempfile.mkdtemp(prefix="display-", dir=self.session.dir)
        self.addCleanup(shutil.rmtree, folder, True)
        for name in PROGRAMS:
            shutil.copy(self.session.bin(name), folder)
        if lines is not None:
            with open(os.path.join(folder, "3D_Zentrope.ini"), "wb") as f:
                f.write(("[Section]\r\n" + "".join(line + "\r\n" for line in lines)).encode("cp932"))
        return folder

    def start_saver(self, settings):
        host = self.session.start(os.path.join(self.programs_with_settings(settings), HOST), "/s")
        info = self.session.wait_window(RENDERER, timeout=15)
        self.assertIsNotNone(info, "the renderer's window did not appear")
        return host, info

    def cloud_box(self):
        """The screenshot's box of pixels that are not black, once the cloud's
        window has drawn: its corners are black, unlike the desktop that the
        window covers before its first frame."""
        shots = []

        def drawn():
            shots.append(self.session.screenshot())
            shot = shots[-1]
            return shot.non_black_box() and all_black(shot, 0, 0, 1, 1)

        wait_until(drawn, 10)
        self.assertIsNotNone(shots[-1].non_black_box(), "the screen is black")
        return shots[-1], shots[-1].non_black_box()

    def end_by_escape(self, host):
        self.session.hold_key("Escape")
        self.assertTrue(self.session.wait_gone(RENDERER, timeout=5), "Escape did not end it")
        self.assertEqual(self.wait_exit(host, 5), 0)


class ScreenThatRefusesTheSwitch(_SaverRuns):
    SCREEN = "1280x1024x24"  # this Xvfb cannot switch to 1024x768

    def test_the_cloud_shows_at_the_screens_own_mode_in_the_centred_4_to_3_rectangle(self):
        host, info = self.start_saver(None)
        self.assertEqual([info[k] for k in ("left", "top", "width", "height")], ["0", "0", "1280", "1024"])
        shot, (left, top, right, bottom) = self.cloud_box()
        self.assertEqual((shot.width, shot.height), (1280, 1024), "the screen's mode changed")
        # The 1280x960 rectangle at y = 32, black above and below it.
        self.assertTrue(32 <= top and bottom < 992, (left, top, right, bottom))
        self.assertTrue(all_black(shot, 0, 0, 1280, 32) and all_black(shot, 0, 992, 1280, 1024))
        self.assertGreater(right - left, 400)
        self.end_by_escape(host)
        self.assertTrue(self.session.wait_no_programs(3), self.session.programs())


class _VirtualDesktop(_SaverRuns):
    """Runs in Wine's own 1600x900 desktop, which a display switch really
    shrinks. Only a program inside that desktop sees its windows and
    monitors: the probe runs there too, writing what it finds to a file."""

    SCREEN = "1600x900x24"

    def in_desktop(self, program, *args, cwd):
        process = self.session.start("explorer", f"/desktop={DESKTOP},1600x900", program, *args, cwd=cwd)
        self.addCleanup(self.stop, process)
        return process

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.kill()
        process.wait(10)

    def probes(self, *commands, timeout=20):
        """Runs win_probe commands one after the other in one process in the
        desktop (a process started there costs seconds on a busy machine);
        [(exit code, dict of its key=value lines)] of each."""
        out = tempfile.mktemp(suffix=".txt", dir=self.session.dir)
        self.addCleanup(lambda: os.path.exists(out) and os.remove(out))
        args = []
        for command in commands:
            args += (["--then"] if args else []) + [str(a) for a in command]
        probe = windows_path(self.session.bin("win_probe.exe"))
        target = windows_path(out)
        line = f"{probe} {' '.join(args)} > {target} & echo rc=!errorlevel! >> {target}"
        self.in_desktop("cmd", "/v:on", "/c", line, cwd=self.session.dir)
        # Several commands each end with rc=N, and the shell adds the last.
        ends = len(commands) + (1 if len(commands) > 1 else 0)

        def written():
            if not os.path.exists(out):
                return []
            with open(out, errors="replace") as f:
                return [line.strip() for line in f.read().splitlines()]

        self.assertTrue(wait_until(lambda: sum(line.startswith("rc=") for line in written()) >= ends, timeout),
                        f"the probe {commands} did not finish")
        results, values = [], {}
        for line in written():
            key, _, value = line.partition("=")
            if key == "rc":
                results.append((int(value.strip() or 1), values))
                values = {}
            elif "=" in line:
                values[key] = value
        return results[:len(commands)]

    def probe(self, *args, timeout=20):
        return self.probes(args, timeout=timeout)[0]

    def monitors(self, probed=None):
        rc, info = probed or self.probe("monitors")
        self.assertEqual(rc, 0)
        return [info[f"monitor{i}"] for i in range(int(info["monitors"]))]

    def window(self, timeout_ms=15000, probed=None):
        rc, info = probed or self.probe("wait-window", RENDERER, timeout_ms)
        self.assertEqual(rc, 0, "the renderer's window did not appear")
        return tuple(int(info[k]) for k in ("left", "top", "width", "height"))

    def run_in_desktop(self, settings):
        """Starts a run; its window and the monitors once the window is there."""
        folder = self.programs_with_settings(settings)
        self.in_desktop(windows_path(os.path.join(folder, HOST)), "/s", cwd=folder)
        window, monitors = self.probes(("wait-window", RENDERER, 15000), ("monitors",))
        return self.window(probed=window), self.monitors(probed=monitors)

    def end_in_desktop(self):
        # NOTE: a probe just run in the desktop may still hold its keyboard
        # focus for a moment; Escape is pressed again until the run has gone.
        def gone():
            return not [p for p in self.session.programs() if "3D_Zentrope" in p[1]]

        self.session.hold_key_until("Escape", lambda: wait_until(gone, 2))
        self.assertTrue(wait_until(gone, 3), self.session.programs())


class KeepResolutionInAVirtualDesktop(_VirtualDesktop):
    def test_the_monitor_keeps_its_mode_and_the_cloud_lies_in_the_centred_1200x900(self):
        window, monitors = self.run_in_desktop(["KeepResolution=1"])
        self.assertEqual(window, (0, 0, 1600, 900))
        self.assertEqual(monitors, ["0,0,1600,900"])
        shot, (left, top, right, bottom) = self.cloud_box()
        self.assertTrue(200 <= left and right < 1400, (left, top, right, bottom))
        self.assertTrue(all_black(shot, 0, 0, 200, 900) and all_black(shot, 1400, 0, 1600, 900))

        # Another program's mode change: the window covers the monitor again.
        for width, height in ((1024, 768), (1600, 900)):
            self.assertEqual(self.probe("display-mode", width, height, 32)[0], 0)
            self.assertTrue(wait_until(lambda: self.window()[2:] == (width, height), 5), (width, height))

        self.end_in_desktop()
        self.assertEqual(self.monitors(), ["0,0,1600,900"])

    def test_with_the_setting_off_the_desktop_shrinks_to_1024x768_and_comes_back(self):
        window, monitors = self.run_in_desktop(["KeepResolution=0"])
        self.assertEqual(window, (0, 0, 1024, 768))
        self.assertEqual(monitors, ["0,0,1024,768"])
        self.end_in_desktop()
        self.assertEqual(self.monitors(), ["0,0,1600,900"])

    def test_a_switched_run_follows_another_programs_mode_change_with_the_cloud_fitted(self):
        window, monitors = self.run_in_desktop(["KeepResolution=0"])
        self.assertEqual(window, (0, 0, 1024, 768))
        self.assertEqual(monitors, ["0,0,1024,768"])
        self.assertEqual(self.probe("display-mode", 1600, 900, 32)[0], 0)
        self.assertTrue(wait_until(lambda: self.window() == (0, 0, 1600, 900), 5), self.window())
        # Drawn in the centred 1200x900 as a run that keeps the mode, with
        # nothing of the desktop beside it.
        def fitted():
            shot = self.session.screenshot()
            box = shot.non_black_box()
            return box and 200 <= box[0] and box[2] < 1400 and all_black(shot, 0, 0, 200, 900) and all_black(
                shot, 1400, 0, 1600, 900)

        self.assertTrue(wait_until(fitted, 10), self.session.screenshot().non_black_box())
        self.end_in_desktop()
        self.assertEqual(self.monitors(), ["0,0,1600,900"])


class _AnyInput(_SaverRuns):
    def start_still(self, settings, cursor=(300, 300)):
        """A saver run with the cursor standing where it is put before."""
        self.session.xdotool("mousemove", *map(str, cursor))
        host, _ = self.start_saver(settings)
        # The run takes the cursor's place just after its window shows.
        time.sleep(0.5)
        self.assertIsNone(host.poll(), "the run ended by itself")
        return host

    def assert_ends(self, host, how):
        self.assertTrue(self.session.wait_gone(RENDERER, timeout=5), f"{how} did not end it")
        self.assertEqual(self.wait_exit(host, 5), 0)
        self.assertTrue(self.session.wait_no_programs(3), self.session.programs())

    def assert_runs_on(self, host, how):
        time.sleep(1.0)
        self.assertIsNone(host.poll(), f"{how} ended it")
        self.assertEqual(self.session.window_count(RENDERER), 1, f"{how} ended it")
        self.end_by_escape(host)

    def move_by(self, dx, dy, steps=5):
        x, y = 300, 300
        for i in range(1, steps + 1):
            self.session.xdotool("mousemove", str(x + dx * i // steps), str(y + dy * i // steps))
            time.sleep(0.05)


ON = ["AnyInputEnds=1"]
INPUTS = {
    "a key": lambda test: test.session.hold_key("x", 0.3),
    "a click": lambda test: test.session.xdotool("click", "1"),
    "a 50-pixel movement": lambda test: test.move_by(50, 0),
}
# Each input of INPUTS, by test name.
ENDING_INPUTS = {
    "a_key": ("a key",),
    "a_click": ("a click",),
    "a_50_pixel_movement": ("a 50-pixel movement",),
}


@tests_of_cases(ENDING_INPUTS, "ends_it")
class AnyInputEnds(_AnyInput):
    def ends_it(self, how):
        host = self.start_still(ON)
        INPUTS[how](self)
        self.assert_ends(host, how)

    def test_a_1_pixel_movement_does_not_end_it(self):
        host = self.start_still(ON)
        self.move_by(1, 1, steps=1)
        self.assert_runs_on(host, "a 1-pixel movement")

    def test_with_the_setting_off_none_of_them_ends_it(self):
        host = self.start_still(["AnyInputEnds=0"])
        for how, give in INPUTS.items():
            give(self)
            time.sleep(0.3)
            self.assertIsNone(host.poll(), f"{how} ended it")
        self.assert_runs_on(host, "any input")


class AnyInputEndsOnACover(_AnyInput):
    """A second monitor beside the primary, covered during the run."""

    SCREEN = "2048x768x24"
    SESSION_ENV = {"ZENTROPE_MONITORS": "1024x768+0+0,800x600+1024+0"}

    def test_a_click_on_the_cover_ends_it(self):
        # The cursor stands on the second monitor from the start, so only
        # the click can end the run; a run that keeps the screen's mode
        # covers the other monitors as a switched one does.
        host = self.start_still(ON + ["KeepResolution=1"], cursor=(1424, 300))
        rc, _ = self.session.probe("wait-class", COVER, 5000)
        self.assertEqual(rc, 0, "no cover appeared")
        self.session.xdotool("click", "1")
        self.assert_ends(host, "a click on the cover")


if __name__ == "__main__":
    unittest.main()
