"""The host's preview (/p and a window handle) inside preview areas that a
program of its own, as the display settings would, holds in another process:
where the preview form goes, what ends it, the handles that show nothing,
and a saver run that keeps it from showing."""

import os
import select
import subprocess
import time
import unittest

from zentrope_e2e import SessionTestCase

WM_CLOSE = 0x0010
WS_CHILD = 0x40000000
WS_VISIBLE = 0x10000000
HOST = "3D_Zentrope.scr"
PREVIEW = "Preview Window"
RENDERER = "Zentrope_VC"
SAVER_FORM = "Zentrope_Main"


class PreviewAreas:
    """win_probe holding borderless preview areas of the given sizes."""

    def __init__(self, test, *sizes):
        session = test.session
        args = [str(n) for size in sizes for n in size]
        self.process = subprocess.Popen(["wine", session.bin("win_probe.exe"), "hold-areas", *args],
                                        env=session.env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        test.addCleanup(self.close)
        output = b""
        deadline = time.monotonic() + 15
        while b"ready=1" not in output and time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.5)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 4096)
                if not chunk:
                    break
                output += chunk
        if b"ready=1" not in output:
            test.fail("the preview areas did not come up")
        self.handles = [line.partition("=")[2] for line in output.decode().split()
                        if line.startswith("area")]

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(10)
        self.process.stdout.close()


class Preview(SessionTestCase):
    def start_preview(self, *args):
        return self.session.start(self.session.bin(HOST), *args)

    def child_of(self, area, timeout=0.0):
        """Info of the area's child window once it is shown, or None when the
        area has none in time."""
        deadline = time.monotonic() + timeout
        while True:
            left = max(0.0, deadline - time.monotonic())
            rc, info = self.session.probe("wait-child", area, int(left * 1000), timeout=left + 30)
            if rc == 0 and info.get("visible") == "1":
                return info
            if time.monotonic() >= deadline:
                return info if rc == 0 else None
            time.sleep(0.05)

    def info(self, window):
        rc, info = self.session.probe("info", window)
        return info if rc == 0 else None

    def assert_ends_at_once_showing_nothing(self, *args):
        """Runs the host with these arguments, timed from when its process
        is loaded (Session.run_timed)."""
        code, ran = self.session.run_timed(self.session.bin(HOST), *args, timeout=5)
        self.assertEqual(code, 0)
        self.assertLess(ran, 2.0)
        self.assertEqual(self.session.window_count(PREVIEW), 0)

    def test_previews_side_by_side_cover_their_areas_and_end_with_them(self):
        sizes = [(152, 112), (200, 150), (100, 80)]
        areas = PreviewAreas(self, *sizes)
        previews = [self.start_preview("/p", area) for area in areas.handles]
        forms = [self.child_of(area, timeout=10) for area in areas.handles]
        pids = set()
        for area, size, form in zip(areas.handles, sizes, forms):
            with self.subTest(size=size):
                self.assertIsNotNone(form, "no preview in the area")
                self.assertEqual(form["title_utf8_hex"], PREVIEW.encode().hex())
                self.assertEqual(form["parent"], area)
                style = int(form["style"], 16)
                self.assertEqual(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE)
                self.assertEqual(form["visible"], "1")
                parent = self.info(area)
                self.assertEqual([form[k] for k in ("left", "top", "width", "height")],
                                 [parent[k] for k in ("left", "top", "width", "height")])
                self.assertEqual((int(form["width"]), int(form["height"])), size)
                pids.add(form["pid"])
        self.assertEqual(len(pids), 3, "the previews are not three processes")
        self.assertNotIn(str(areas.process.pid), pids)
        self.assertEqual(self.session.window_count(PREVIEW), 0, "a preview at the top level")
        self.assertEqual(self.session.window_count(RENDERER), 0, "a preview started the renderer")
        self.assertEqual([p for p in self.session.programs() if "3D_Zentrope.dll" in p[1]], [])
        time.sleep(0.3)
        self.assertEqual([p.poll() for p in previews], [None] * 3, "a preview ended by itself")

        # The display settings destroy one area: its preview ends, the others stay.
        self.assertEqual(self.session.probe("post-to", areas.handles[0], WM_CLOSE, 0, 0)[0], 0)
        self.assertEqual(self.wait_exit(previews[0], 1.0), 0)
        self.assertIsNone(self.info(areas.handles[0]))
        self.assertEqual([p.poll() for p in previews[1:]], [None, None])

        # The program holding the areas goes away at once.
        areas.close()
        for preview in previews[1:]:
            self.assertEqual(self.wait_exit(preview, 1.0), 0)
        self.assertTrue(self.session.wait_no_programs(2), self.session.programs())

    def test_a_handle_that_names_no_window_or_the_desktop_ends_the_host_at_once(self):
        rc, desktop = self.session.probe("desktop")
        self.assertEqual(rc, 0)
        for args in (["/p"], ["/p", "abc"], ["/p", "0"], ["/p", "4000000000"], ["/p", "-3"],
                     ["/p", desktop["handle"]]):
            with self.subTest(args=args):
                self.assert_ends_at_once_showing_nothing(*args)
                self.assertTrue(self.session.wait_no_programs(2), self.session.programs())

    def test_a_preview_beside_a_saver_run_ends_before_showing(self):
        areas = PreviewAreas(self, (152, 112))
        saver = self.start_preview("/s")
        self.assertIsNotNone(self.session.wait_window(RENDERER, timeout=15), "no saver run")
        self.assertIsNotNone(self.session.wait_window(SAVER_FORM, timeout=2, visible=False))
        self.assert_ends_at_once_showing_nothing("/p", areas.handles[0])
        self.assertIsNone(self.child_of(areas.handles[0]), "the preview showed")
        self.session.hold_key("Escape")
        self.wait_exit(saver, 5)


if __name__ == "__main__":
    unittest.main()
