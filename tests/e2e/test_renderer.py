"""The renderer as the host starts it: full-screen cloud, and the ways it ends."""

import os
import shutil
import tempfile
import time
import unittest

from zentrope_e2e import SessionTestCase, wait_until

WM_CLOSE = 0x0010
TITLE = "Zentrope_VC"


class RendererRun(SessionTestCase):
    def start_renderer(self, *args):
        process = self.session.start_for_exit_code(self.session.bin("3D_Zentrope.dll"), *args)
        info = self.session.wait_window(TITLE, timeout=15)
        self.assertIsNotNone(info, "the renderer window did not appear")
        return process, info

    def test_draws_the_turning_cloud_until_escape(self):
        process, info = self.start_renderer()
        self.assertEqual(info["class"], "OpenGL")
        self.assertEqual((info["left"], info["top"], info["width"], info["height"]),
                         ("0", "0", "1024", "768"))
        self.assertEqual(self.session.window_count(TITLE), 1)

        shots = []
        wait_until(lambda: shots.append(self.session.screenshot()) or shots[-1].non_black_box(), 10)
        first = shots[-1]
        box = first.non_black_box()
        self.assertIsNotNone(box, "the screen is black")
        left, top, right, bottom = box
        # Whatever its turn, the tilted sheet spreads over much of the screen
        # around the middle, with black above and below.
        self.assertGreater(right - left, 400, box)
        self.assertTrue(250 < (left + right) / 2 < 774, box)
        self.assertTrue(20 < top < 330 and 420 < bottom < 740, box)
        for corner in [(5, 5), (1018, 5), (5, 762), (1018, 762)]:
            self.assertEqual(first.pixel(*corner), (0, 0, 0), corner)
        self.assert_colourful(first)

        differing = []
        wait_until(lambda: differing.append(first.count_differing(self.session.screenshot()))
                   or differing[-1] > 5000, 5, interval=0.1)
        self.assertGreater(differing[-1], 5000, "the cloud does not turn")

        # Mouse movement and clicks never end it.
        self.session.xdotool("mousemove", "100", "100")
        self.session.xdotool("mousemove", "600", "500", "click", "1")
        self.session.xdotool("click", "3")
        time.sleep(0.5)
        self.assertIsNone(process.poll(), "a mouse event ended the renderer")

        ended = self.session.hold_key_until("Escape", lambda: self.session.wait_gone(TITLE, timeout=2.0))
        self.assertTrue(ended, "Escape did not end it")
        self.wait_exit(process, 5)

    def assert_colourful(self, image):
        # Green-cyan and pink-red gradients on the sheet and the olive body
        # show at every turn and step of the cloud.
        kinds = {"green": 0, "pink": 0, "olive": 0}
        for y in range(0, image.height, 2):
            for x in range(0, image.width, 2):
                r, g, b = image.pixel(x, y)
                if g > r + 40 and g > 100:
                    kinds["green"] += 1
                if r > g + 40 and r > 100:
                    kinds["pink"] += 1
                if r > 90 and g > 90 and b < 40 and abs(r - g) < 30:
                    kinds["olive"] += 1
        for kind, count in kinds.items():
            self.assertGreater(count, 500, f"hardly any {kind} points: {kinds}")

    def test_close_request_and_alt_f4_end_it_with_code_zero(self):
        # With steady speed, they come while the loop waits for a frame's time.
        for how, args in [(how, args) for args in ((), ("/SteadySpeed",)) for how in ("WM_CLOSE", "Alt+F4")]:
            with self.subTest(how=how, args=args):
                process, _ = self.start_renderer(*args)
                # The new window takes the keyboard first; on a busy machine
                # that takes a good part of a second.
                self.assertTrue(wait_until(lambda: self.session.focused_window_name() == TITLE, 10),
                                "the renderer did not take the keyboard")
                if how == "WM_CLOSE":
                    self.assertTrue(self.session.post(TITLE, WM_CLOSE))
                else:
                    self.session.hold_key("alt+F4")
                self.assertEqual(self.wait_exit(process, 5), 0)
                self.assertEqual(self.session.window_count(TITLE), 0)


class SteadySpeedRun(SessionTestCase):
    def test_the_cloud_turns_and_escape_ends_it(self):
        process = self.session.start(self.session.bin("3D_Zentrope.dll"), "/SteadySpeed")
        self.assertIsNotNone(self.session.wait_window(TITLE, timeout=15), "the renderer window did not appear")
        shots = []
        wait_until(lambda: shots.append(self.session.screenshot()) or shots[-1].non_black_box(), 10)
        self.assertIsNotNone(shots[-1].non_black_box(), "the screen is black")
        differing = []
        wait_until(lambda: differing.append(shots[-1].count_differing(self.session.screenshot()))
                   or differing[-1] > 5000, 5, interval=0.1)
        self.assertGreater(differing[-1], 5000, "the cloud does not turn")
        ended = self.session.hold_key_until("Escape", lambda: self.session.wait_gone(TITLE, timeout=2.0))
        self.assertTrue(ended, "Escape did not end it")
        self.wait_exit(process, 5)


class RendererInAFolderWithFullWidthQuotes(SessionTestCase):
    # On a Western code page the narrow command line reads this folder's
    # name as '" /AnyInputEnds "'.
    FOLDER = "a\uff02 \uff0fAnyInputEnds \uff02b"

    def test_the_folders_name_turns_no_switch_on(self):
        parent = tempfile.mkdtemp(prefix="quotes-", dir=self.session.dir)
        self.addCleanup(shutil.rmtree, parent, True)
        folder = os.path.join(parent, self.FOLDER)
        os.mkdir(folder)
        renderer = shutil.copy(self.session.bin("3D_Zentrope.dll"), folder)
        process = self.session.start(renderer, env={"LC_ALL": "C.UTF-8"})
        self.assertIsNotNone(self.session.wait_window(TITLE, timeout=15), "the renderer window did not appear")
        shots = []
        wait_until(lambda: shots.append(self.session.screenshot()) or shots[-1].non_black_box(), 10)
        # A click would end a run that any input ends; this one turns on after it.
        self.session.xdotool("mousemove", "600", "500", "click", "1")
        after_click = self.session.screenshot()
        differing = []
        wait_until(lambda: differing.append(after_click.count_differing(self.session.screenshot()))
                   or differing[-1] > 5000, 5, interval=0.1)
        self.assertIsNone(process.poll(), "the click ended the run")
        self.assertGreater(differing[-1], 5000, "the cloud does not turn after the click")
        ended = self.session.hold_key_until("Escape", lambda: self.session.wait_gone(TITLE, timeout=2.0))
        self.assertTrue(ended, "Escape did not end it")
        self.wait_exit(process, 5)


class RendererWithoutItsGlDlls(SessionTestCase):
    def test_without_opengl32_or_glu32_it_ends_at_once_with_code_zero_and_no_window(self):
        for dll in ("opengl32", "glu32"):
            with self.subTest(dll=dll):
                overrides = self.session.env["WINEDLLOVERRIDES"] + f";{dll}=d"
                process = self.session.start(self.session.bin("3D_Zentrope.dll"),
                                             env={"WINEDLLOVERRIDES": overrides})
                self.assertEqual(self.wait_exit(process, 10), 0)
                self.assertEqual(self.session.window_count(TITLE), 0)
                self.assertEqual(self.session.programs(), [])


if __name__ == "__main__":
    unittest.main()
