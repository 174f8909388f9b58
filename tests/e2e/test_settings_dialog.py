"""The settings dialog as `/c` shows it, driven with real mouse clicks and
typing through the X server: its place and looks, the choice it saves, the
real open-file dialog, the second-copy test while it is open, and a saver run
that plays the file it saved."""

import math
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import wave

from dialog_layout import CLIENT_SIZE, HEADER as LAYOUT, frame_inner, frame_inner_size, place
from zentrope_e2e import PrivateSession, SessionTestCase, wait_until

DIALOG = "<3D_Zentrope>"
HOST = "3D_Zentrope.scr"
RENDERER = "3D_Zentrope.dll"
FILE_DIALOG_TITLE = "ﾌｧｲﾙを開く"
ENGLISH_FILE_DIALOG_TITLE = "Choose the music file"
WESTERN = {"LC_ALL": "C.UTF-8"}  # code page 1252 and an English user interface
CODE_PAGE = "shift_jis"  # the host runs with the Japanese ANSI code page
SWITCH_KEYS = ("KeepResolution", "AnyInputEnds", "SteadySpeed", "EveryMonitor")  # in the Tab order
SWITCHES_OFF = {key: "0" for key in SWITCH_KEYS}  # what the set button writes after the music


def label_point(box):
    """Where a click on a label lands: inside its first letters."""
    return (box[0] + 10, box[1] + 6)


# Places inside the dialog's client area, in pixels, from the dialog's own
# layout (host/settings/settings_dialog_layout.h).
FRAME_INNER = frame_inner("kMusicFrame")  # Pic_C's inner area, inside its edge
FRAME_INNER_SIZE = frame_inner_size("kMusicFrame")
SET_BUTTON = place("kSetButton")
CANCEL_BUTTON = place("kCancelButton")
# Inside Pic_C's inner area; the options by kind.
OPTION_IMAGE = {kind: place("kOptionPicture", kind)[:2] for kind in (1, 0, 2)}
OPTION_LABEL = {kind: label_point(place("kOptionLabel", kind)) for kind in (1, 0, 2)}
REPEAT_BOX = place("kRepeatBox")
FILE_BUTTON = place("kFileButton")
# Pic_D, the display switches' frame, and its switches inside it.
DISPLAY_INNER = frame_inner("kDisplayFrame")
SWITCH_IMAGE = {i: place("kSwitchPicture", i)[:2] for i in range(len(SWITCH_KEYS))}
SWITCH_LABEL = {i: label_point(place("kSwitchLabel", i)) for i in range(len(SWITCH_KEYS))}
# The keyboard's stops as the probe's focus and caret tell them: the frames'
# and the buttons' windows by where they stand in the client area, and on
# the frames the stop by the caret's place (the focused label's top left).
MUSIC_FRAME_AT = place("kMusicFrame")[:2]
DISPLAY_FRAME_AT = place("kDisplayFrame")[:2]
BUTTON_STOPS = {(FRAME_INNER[0] + FILE_BUTTON[0], FRAME_INNER[1] + FILE_BUTTON[1]): "file",
                SET_BUTTON[:2]: "set", CANCEL_BUTTON[:2]: "cancel"}
OPTION_CARET = {(FRAME_INNER[0] + x, FRAME_INNER[1] + y): kind
                for kind in (1, 0, 2) for x, y, _, _ in [place("kOptionLabel", kind)]}
SWITCH_CARET = {(DISPLAY_INNER[0] + x, DISPLAY_INNER[1] + y): i
                for i in range(len(SWITCH_KEYS)) for x, y, _, _ in [place("kSwitchLabel", i)]}


def sine_level(y, height):
    return round(abs(220 * math.sin(y / (height / 3.142))))


def near(colour, expected, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def write_tone(path, seconds=1.0):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(22050)
        frames = b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * 440 * i / 22050)))
                          for i in range(int(22050 * seconds)))
        out.writeframes(frames)


class SettingsDialog(SessionTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session.env["LC_ALL"] = "ja_JP.UTF-8"
        # The programs in a folder of their own, so the settings file is ours.
        cls.folder = tempfile.mkdtemp(prefix="zentrope-dialog-", dir=cls.session.dir)
        for name in (HOST, RENDERER):
            shutil.copy(cls.session.bin(name), cls.folder)
        cls.ini = os.path.join(cls.folder, "3D_Zentrope.ini")
        cls.music = os.path.join(cls.session.prefix, "drive_c", "zentrope-e2e")
        os.makedirs(cls.music, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, True)
        shutil.rmtree(cls.music, True)

    def setUp(self):
        super().setUp()
        if os.path.exists(self.ini):
            os.remove(self.ini)
        self.session.xdotool("mousemove", "5", "5")

    # Driving -----------------------------------------------------------

    def open_dialog(self, mode="/c", env=None):
        """mode None: no arguments at all, as Explorer's "Configure" starts it."""
        host = self.session.start(os.path.join(self.folder, HOST), *([] if mode is None else [mode]),
                                  env=env)
        info = self.session.wait_window(DIALOG, timeout=10)
        self.assertIsNotNone(info, "the dialog did not open")
        time.sleep(0.4)  # first painting
        self.origin = (int(info["client_left"]), int(info["client_top"]))
        return host, info

    def click(self, x, y, inside_frame=False, frame=FRAME_INNER):
        ox, oy = self.origin
        if inside_frame:
            ox, oy = ox + frame[0], oy + frame[1]
        self.session.xdotool("mousemove", str(ox + x), str(oy + y))
        time.sleep(0.15)
        self.session.xdotool("click", "1")
        time.sleep(0.2)

    def click_button(self, button, inside_frame=False):
        x, y, w, h = button
        self.click(x + w // 2, y + h // 2, inside_frame)

    def client_pixel(self, image, x, y):
        return image.pixel(self.origin[0] + x, self.origin[1] + y)

    def frame_pixel(self, image, x, y, frame=FRAME_INNER):
        return self.client_pixel(image, frame[0] + x, frame[1] + y)

    def shown_selected(self, image, picture_at, frame=FRAME_INNER):
        """Whether the option picture at that place shows the selected
        picture's blue centre."""
        r, g, b = self.frame_pixel(image, picture_at[0] + 6, picture_at[1] + 6, frame)
        return b > r + 60

    def wait_file_dialog(self, present, timeout=10.0):
        """The open-file dialog's window info once it is shown, under its
        real title (present), or True once it has gone; found by the common
        dialogs' window class."""
        if present:
            return self.session.wait_class("#32770", timeout)
        rc, _ = self.session.probe("wait-class-gone", "#32770", int(timeout * 1000), timeout=timeout + 30)
        return True if rc == 0 else None

    def focused_stop(self):
        """The stop that has the keyboard focus: "options:K" (K the kind of
        the option the focus stands on), "repeat", "file", "switch:I",
        "set", "cancel"; None without a dialog."""
        rc, info = self.session.probe("focus", DIALOG)
        if rc != 0:
            return None
        if info["focus_class"] == "Edit" and info["focus_parent_class"] == "ComboBox":
            return "repeat"
        at = (int(info["focus_x"]), int(info["focus_y"]))
        caret = (int(info["caret_x"]), int(info["caret_y"])) if info["caret"] != "0" else None
        if at == MUSIC_FRAME_AT:
            return f"options:{OPTION_CARET.get(caret)}"
        if at == DISPLAY_FRAME_AT:
            return f"switch:{SWITCH_CARET.get(caret)}"
        return BUTTON_STOPS.get(at, f"{info['focus_class']} at {at}")

    def wait_stop(self, stop, after=""):
        seen = []
        if not wait_until(lambda: seen.append(self.focused_stop()) or seen[-1] == stop, 5):
            self.fail(f"{after}: the focus is on {seen[-1]}, not {stop}")

    def click_switch(self, index, places):
        """A click on a display switch's picture or label, where the layout
        puts it; the switch takes the focus, so a click that misses it says
        so."""
        x, y = places[index]
        self.click(x, y, inside_frame=True, frame=DISPLAY_INNER)
        part = "picture" if places is SWITCH_IMAGE else "label"
        self.wait_stop(f"switch:{index}", f"a click at {(x, y)} in the display frame on the {part} of "
                       f"{SWITCH_KEYS[index]} (from {os.path.basename(LAYOUT)}) missed it")

    def click_option(self, kind):
        """A click on an option's label, where the layout puts it; a click
        that misses it says so."""
        x, y = OPTION_LABEL[kind]
        self.click(x, y, inside_frame=True)
        if not wait_until(lambda: self.shown_selected(self.session.screenshot(), OPTION_IMAGE[kind]), 5):
            self.fail(f"a click at {(x, y)} in the music frame on the label of option {kind} "
                      f"(from {os.path.basename(LAYOUT)}) missed it: the option is not chosen")

    def switches_shown(self):
        shot = self.session.screenshot()
        return [self.shown_selected(shot, SWITCH_IMAGE[i], DISPLAY_INNER) for i in range(len(SWITCH_KEYS))]

    def press(self, key, stop):
        """Presses a key and waits for the focus to stand on `stop`."""
        self.session.xdotool("key", key)
        self.wait_stop(stop, key)

    def ini_values(self):
        with open(self.ini, "rb") as f:
            text = f.read().decode(CODE_PAGE)
        return text, {k: v for k, v in re.findall(r"^([^=\r\n]+)= ?([^\r\n]*)", text, re.M)}

    def dark_pixels(self, image, box, inside_frame=True):
        x0, y0, w, h = box
        pixel = self.frame_pixel if inside_frame else self.client_pixel
        return sum(1 for y in range(y0 + 3, y0 + h - 3) for x in range(x0 + 3, x0 + w - 3)
                   if max(pixel(image, x, y)) < 90)

    # Checks ------------------------------------------------------------

    def test_opens_placed_with_its_gradients_and_button_looks(self):
        host, info = self.open_dialog()
        width, height = int(info["width"]), int(info["height"])
        self.assertLessEqual(abs(int(info["left"]) - (1024 - width) // 2), 1)
        self.assertLessEqual(abs(int(info["top"]) - (768 - height) // 3), 1)
        self.assertEqual((int(info["client_width"]), int(info["client_height"])), CLIENT_SIZE)

        shot = self.session.screenshot(os.path.join(self.folder, "..", "settings_dialog.png"))
        for y in range(0, CLIENT_SIZE[1], 11):
            d = sine_level(y, CLIENT_SIZE[1])
            self.assertTrue(near(self.client_pixel(shot, 490, y), (d, d, d + 30), 2),
                            f"form row {y}: {self.client_pixel(shot, 490, y)}, not {(d, d, d + 30)}")
        for y in range(0, FRAME_INNER_SIZE[1], 7):
            d = sine_level(y, FRAME_INNER_SIZE[1]) + 30
            self.assertTrue(near(self.frame_pixel(shot, 460, y), (d, d, d), 2), f"frame row {y}")

        # Idle look: the dark blue border, the plain rim, light at the top.
        x, y = SET_BUTTON[0], SET_BUTTON[1]
        self.assertTrue(near(self.client_pixel(shot, x + 38, y + 1), (0x00, 0x3C, 0x74)))
        self.assertTrue(near(self.client_pixel(shot, x + 38, y + 2), (0xF3, 0xF3, 0xEE)))
        self.assertGreater(self.client_pixel(shot, x + 6, y + 6)[0], self.client_pixel(shot, x + 6, y + 18)[0])
        # The captions are drawn (Japanese, in the dialog's font).
        self.assertGreater(self.dark_pixels(shot, SET_BUTTON, False), 15)
        self.assertGreater(self.dark_pixels(shot, CANCEL_BUTTON, False), 15)

        # Hover: the orange rim and the shade at the top.
        self.session.xdotool("mousemove", str(self.origin[0] + x + 6), str(self.origin[1] + y + 12))
        time.sleep(0.4)
        hover = self.session.screenshot()
        self.assertTrue(near(self.client_pixel(hover, x + 38, y + 2), (0xFF, 0xF0, 0xCF)))
        self.assertTrue(near(self.client_pixel(hover, x + 38, y + 3), (0xFD, 0xD8, 0x89)))
        self.assertLess(self.client_pixel(hover, x + 6, y + 6)[0], self.client_pixel(hover, x + 6, y + 18)[0])
        # Leaving it: the poll brings the idle look back.
        self.session.xdotool("mousemove", "5", "5")
        time.sleep(0.4)
        self.assertTrue(near(self.client_pixel(self.session.screenshot(), x + 38, y + 2), (0xF3, 0xF3, 0xEE)))

        # Cancel by a real click writes nothing and ends the host.
        self.click_button(CANCEL_BUTTON)
        self.assertEqual(self.wait_exit(host, 5), 0)
        self.assertFalse(os.path.exists(self.ini))

    def test_a_choice_is_saved_by_the_set_button_and_shown_again(self):
        host, _ = self.open_dialog()
        before = self.session.screenshot()
        self.click_option(1)
        self.click_button(REPEAT_BOX, inside_frame=True)
        self.session.xdotool("type", "7")
        time.sleep(0.2)
        self.click_button(SET_BUTTON)
        self.assertTrue(self.session.wait_gone(DIALOG, timeout=5))
        self.wait_exit(host, 5)
        text, values = self.ini_values()
        self.assertEqual(list(values), ["BGM区分", "BGMﾘﾋﾟｰﾄ", "BGMﾌｧｲﾙ", *SWITCH_KEYS], text)
        self.assertEqual(values, dict(SWITCHES_OFF, **{"BGM区分": "1", "BGMﾘﾋﾟｰﾄ": "7", "BGMﾌｧｲﾙ": ""}))

        host, _ = self.open_dialog("/c:4660")  # as the display settings pass their window
        again = self.session.screenshot()
        for kind, (x, y) in OPTION_IMAGE.items():
            r, g, b = self.frame_pixel(again, x + 6, y + 6)
            self.assertEqual(b > r + 60, kind == 1, f"option {kind}: {(r, g, b)}")
        self.assertGreater(self.dark_pixels(again, REPEAT_BOX), self.dark_pixels(before, REPEAT_BOX))
        # While it is open, a saver start and a second dialog end at once.
        for args in (["/s"], ["/c"]):
            start = time.monotonic()
            other = self.session.start(os.path.join(self.folder, HOST), *args)
            self.wait_exit(other, 5)
            self.assertLess(time.monotonic() - start, 3.0)
        self.assertEqual(self.session.window_count("Zentrope_VC"), 0)
        self.assertEqual(self.session.window_count(DIALOG), 1)
        self.assertTrue(self.session.post(DIALOG, 0x0010))  # the close box's request
        self.wait_exit(host, 5)
        self.assertEqual(self.ini_values()[1]["BGMﾘﾋﾟｰﾄ"], "7")

    def test_the_display_switches_toggle_by_click_and_only_set_writes_them(self):
        # The file as the set button wrote it before the display switches.
        before = "[Section]\r\nBGM区分=1\r\nBGMﾘﾋﾟｰﾄ=3\r\nBGMﾌｧｲﾙ=\r\n".encode(CODE_PAGE)
        with open(self.ini, "wb") as f:
            f.write(before)

        def written(*on):
            return before + b"".join(b"%s=%d\r\n" % (key.encode(), bit) for key, bit in zip(SWITCH_KEYS, on))

        # Shown off, switched on by a click on the picture and on the label
        # (each click giving the switch the focus); cancelled, then set; then
        # two switched off again and set.
        rounds = ((SWITCH_IMAGE, CANCEL_BUTTON, before), (SWITCH_LABEL, SET_BUTTON, written(1, 1, 1, 1)))
        for places, button, expected in rounds:
            host, _ = self.open_dialog()
            self.assertEqual(self.switches_shown(), [False] * 4)
            for i in range(4):
                self.click_switch(i, places)
            self.assertEqual(self.switches_shown(), [True] * 4)
            self.click_button(button)
            self.assertEqual(self.wait_exit(host, 5), 0)
            with open(self.ini, "rb") as f:
                self.assertEqual(f.read(), expected)

        host, _ = self.open_dialog()
        self.assertEqual(self.switches_shown(), [True] * 4)
        self.click_switch(0, SWITCH_LABEL)
        self.click_switch(3, SWITCH_IMAGE)
        self.assertEqual(self.switches_shown(), [False, True, True, False])
        self.click_button(SET_BUTTON)
        self.assertEqual(self.wait_exit(host, 5), 0)
        with open(self.ini, "rb") as f:
            self.assertEqual(f.read(), written(0, 1, 1, 0))

    def test_no_arguments_open_it_and_escape_cancels_it(self):
        before = "[Section]\r\nBGM区分=1\r\nBGMﾘﾋﾟｰﾄ=3\r\n".encode(CODE_PAGE)
        with open(self.ini, "wb") as f:
            f.write(before)
        host, _ = self.open_dialog(None)
        r, g, b = self.frame_pixel(self.session.screenshot(), OPTION_IMAGE[1][0] + 6, OPTION_IMAGE[1][1] + 6)
        self.assertGreater(b, r + 60, "the settings were not read")
        # A change the set button would write, with the focus in the repeat
        # box; Enter in its open list is the list's own.
        self.click_button(REPEAT_BOX, inside_frame=True)
        self.session.xdotool("type", "7")
        self.session.xdotool("key", "F4")
        time.sleep(0.3)
        self.session.xdotool("key", "Return")
        time.sleep(0.5)
        self.assertIsNone(host.poll(), "Enter in the open list ended the dialog")
        self.session.xdotool("key", "Escape")
        self.assertEqual(self.wait_exit(host, 5), 0)
        with open(self.ini, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(self.session.window_count("Zentrope_VC"), 0, "no arguments started a saver run")
        self.assertTrue(self.session.wait_no_programs(3), self.session.programs())

    def test_a_file_chosen_in_the_open_file_dialog_is_saved_and_played(self):
        song = os.path.join(self.music, "song.wav")
        write_tone(song)
        host, _ = self.open_dialog()
        self.click_option(2)
        self.click_button(FILE_BUTTON, inside_frame=True)
        info = self.wait_file_dialog(True)
        self.assertIsNotNone(info, "the open-file dialog did not open")
        self.assertEqual(bytes.fromhex(info["title_utf8_hex"]).decode(), FILE_DIALOG_TITLE)
        time.sleep(0.5)
        self.session.xdotool("type", "C:\\zentrope-e2e\\song.wav")
        self.session.xdotool("key", "Return")
        self.assertTrue(self.wait_file_dialog(False), "the open-file dialog stayed")
        time.sleep(0.3)
        self.click_button(SET_BUTTON)
        self.wait_exit(host, 5)
        self.assertEqual(self.ini_values()[1],
                         dict(SWITCHES_OFF, **{"BGM区分": "2", "BGMﾘﾋﾟｰﾄ": "0",
                                               "BGMﾌｧｲﾙ": "C:\\zentrope-e2e\\song.wav"}))

        capture = self.play_saver_run()
        self.assertTrue(any(capture[i] for i in range(0, len(capture), 2)), "the saver run played silence")

    def test_on_a_western_system_the_host_speaks_english(self):
        host, _ = self.open_dialog(env=WESTERN)
        self.click_option(2)
        self.click_button(FILE_BUTTON, inside_frame=True)
        info = self.wait_file_dialog(True)
        self.assertIsNotNone(info, "the open-file dialog did not open")
        self.assertEqual(bytes.fromhex(info["title_utf8_hex"]).decode(), ENGLISH_FILE_DIALOG_TITLE)
        time.sleep(0.5)
        self.session.xdotool("key", "Escape")
        self.assertTrue(self.wait_file_dialog(False), "the open-file dialog stayed")
        time.sleep(0.3)
        self.click_button(CANCEL_BUTTON)
        self.assertEqual(self.wait_exit(host, 5), 0)
        self.assertFalse(os.path.exists(self.ini))

    def test_the_keyboard_alone_reaches_every_control_and_saves_with_space_on_set(self):
        write_tone(os.path.join(self.music, "song.wav"))
        host, _ = self.open_dialog()
        # Opened with the focus on the options, on the chosen "None", and it shows.
        self.wait_stop("options:0", "opened")
        shot = self.session.screenshot()
        left, top = place("kOptionLabel", 0)[:2]
        top -= 1  # the focus frame's top row, a pixel above the label
        beside = self.frame_pixel(shot, 200, top)
        dots = sum(1 for x in range(left - 1, left - 1 + 16)
                   if max(abs(a - b) for a, b in zip(self.frame_pixel(shot, x, top), beside)) >= 100)
        self.assertGreaterEqual(dots, 5, "no focus frame around the chosen option")

        # Every stop by Tab, round and back, with the audio CD's repeat box.
        self.press("Up", "options:1")
        for stop in ("repeat", "switch:0", "switch:1", "switch:2", "switch:3", "set", "cancel", "options:1"):
            self.press("Tab", stop)
        self.press("shift+Tab", "cancel")
        self.press("Tab", "options:1")
        # MP3/WAV by the arrows, its file chosen in the file dialog opened by Space.
        self.press("Down", "options:0")
        self.press("Down", "options:2")
        self.press("Tab", "file")
        self.session.xdotool("key", "space")
        self.assertIsNotNone(self.wait_file_dialog(True), "Space on the file button opened no file dialog")
        time.sleep(0.5)
        self.session.xdotool("type", "C:\\zentrope-e2e\\song.wav")
        self.session.xdotool("key", "Return")
        self.assertTrue(self.wait_file_dialog(False), "the open-file dialog stayed")
        self.wait_stop("file", "back from the file dialog")
        self.press("Tab", "switch:0")
        self.session.xdotool("key", "space")
        self.press("Tab", "switch:1")
        self.press("Tab", "switch:2")
        self.press("Tab", "switch:3")
        self.session.xdotool("key", "space")
        self.press("Tab", "set")
        self.session.xdotool("key", "space")
        self.assertEqual(self.wait_exit(host, 5), 0)
        self.assertEqual(self.ini_values()[1], dict(SWITCHES_OFF, **{"BGM区分": "2", "BGMﾘﾋﾟｰﾄ": "0",
                                                                     "BGMﾌｧｲﾙ": "C:\\zentrope-e2e\\song.wav",
                                                                     "KeepResolution": "1", "EveryMonitor": "1"}))

    def test_from_the_keyboard_enter_on_set_saves_and_escape_cancels(self):
        host, _ = self.open_dialog()
        self.wait_stop("options:0", "opened")
        self.press("Up", "options:1")
        self.press("Tab", "repeat")
        self.session.xdotool("type", "5")
        self.press("Tab", "switch:0")
        self.press("Tab", "switch:1")
        self.session.xdotool("key", "space")
        self.press("Tab", "switch:2")
        self.session.xdotool("key", "space")
        self.press("Tab", "switch:3")
        self.press("Tab", "set")
        self.session.xdotool("key", "Return")
        self.assertEqual(self.wait_exit(host, 5), 0)
        self.assertEqual(self.ini_values()[1], dict(SWITCHES_OFF, **{"BGM区分": "1", "BGMﾘﾋﾟｰﾄ": "5", "BGMﾌｧｲﾙ": "",
                                                                     "AnyInputEnds": "1", "SteadySpeed": "1"}))
        with open(self.ini, "rb") as f:
            before = f.read()

        host, _ = self.open_dialog()
        self.wait_stop("options:1", "opened again")
        self.press("Down", "options:0")
        self.press("Tab", "switch:0")
        self.session.xdotool("key", "space")
        self.session.xdotool("key", "Escape")
        self.assertEqual(self.wait_exit(host, 5), 0)
        with open(self.ini, "rb") as f:
            self.assertEqual(f.read(), before)

    def play_saver_run(self):
        """Runs the saver with a sound device that writes what it plays to a
        file; returns the bytes played."""
        home = tempfile.mkdtemp(prefix="zentrope-sound-", dir=self.session.dir)
        self.addCleanup(shutil.rmtree, home, True)
        raw = os.path.join(home, "played.raw")
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write('pcm.!default {\n type file\n slave.pcm "null"\n file "%s"\n format "raw"\n}\n' % raw)
        host = self.session.start(os.path.join(self.folder, HOST), "/s", env={"HOME": home})
        self.assertIsNotNone(self.session.wait_window("Zentrope_VC", timeout=15))

        def played():
            if not os.path.exists(raw):
                return b""
            with open(raw, "rb") as f:
                return f.read()
        # Until a sample that is not silence has been played.
        wait_until(lambda: played()[0::2].strip(b"\0") != b"", 10)
        self.session.hold_key("Escape")
        self.wait_exit(host, 5)
        return played()


class EnglishDialogAt120Dpi(unittest.TestCase):
    """The English dialog's texts at 120 dots per inch, on a display and
    prefix of their own: the dialog test's own check, run there."""

    def test_every_text_shows_whole_inside_its_control(self):
        with PrivateSession(size="1024x768x24") as session:
            session.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", "120", "/f")
            result = session.run(session.bin("settings_dialog_tests.exe"),
                                 "--gtest_filter=SettingsDialog.InEnglishEveryTextShowsWholeInsideItsControl",
                                 env=dict(WESTERN, ZENTROPE_EXPECT_DPI="120"), timeout=90)
            session.kill_programs()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("[  PASSED  ] 1 test", result.stdout)


if __name__ == "__main__":
    unittest.main()
