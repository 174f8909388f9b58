"""The settings dialog as a screen reader finds it, through Active
Accessibility from another process (tests/tools/a11y_probe.cpp): the role,
name, state and default action of every control in both languages, the
focus as a reader follows it through the windowless controls, and a
reader's default actions choosing the music, toggling a switch, opening the
file dialog and saving; a reader moving the focus; and nothing a reader
does behind the modal file dialog."""

import os
import re
import shutil
import subprocess
import tempfile
import time

from zentrope_e2e import SessionTestCase

DIALOG = "<3D_Zentrope>"
HOST = "3D_Zentrope.scr"
RENDERER = "3D_Zentrope.dll"
PROBE = "a11y_probe.exe"
WESTERN = {"LC_ALL": "C.UTF-8"}      # code page 1252, an English user interface
JAPANESE = {"LC_ALL": "ja_JP.UTF-8"}  # code page 932, a Japanese user interface
CODE_PAGE = "shift_jis"


def tree(rows):
    """Rows of (depth, role, name, states, default action[, value]) from an
    indented outline: two spaces a level, the fields apart by "|"."""
    out = []
    for line in rows.strip("\n").splitlines():
        depth = (len(line) - len(line.lstrip(" "))) // 2
        out.append((depth, *(field.strip() for field in line.split("|"))))
    return out


# Fresh settings: no music, both display switches off; the focus starts on
# the chosen option. The repeat box is the system's combo box: its states and
# children are the system's own.
ENGLISH = tree("""
dialog | <3D_Zentrope> | focusable | 
  grouping | Music | normal | 
    text | Music | read-only | 
    radio button | Audio CD | focusable | Check
    radio button | None | focused checked focusable | Check
    radio button | MP3, WAV | focusable | Check
    combo box | Repeat track | * | 
    push button | Choose the music file | unavailable | Press
    text |  | read-only | 
  grouping | Display | normal | 
    text | Display | read-only | 
    check box | Keep the screen's resolution | focusable | Check
    check box | Any key or the mouse ends it | focusable | Check
    check box | Steady speed on fast displays | focusable | Check
    check box | The cloud on every monitor | focusable | Check
  text | Designed by Ostrel Ver.1.0.0 | read-only | 
  link | https://www.example.com/3d_zentrope/ | linked | Jump
  push button | OK | default focusable | Press
  push button | Cancel | focusable | Press
""")

# The audio CD with track 3 to repeat, the second and the last switch on.
JAPANESE_TREE = tree("""
dialog | <3D_Zentrope> | focusable | 
  grouping | BGM | normal | 
    text | BGM | read-only | 
    radio button | 音楽CD | focused checked focusable | チェックする
    radio button | なし | focusable | チェックする
    radio button | MP3、WAV | focusable | チェックする
    combo box | 曲目をﾘﾋﾟｰﾄ | * | 
    push button | ﾌｧｲﾙを開く | unavailable | 押す
    text |  | read-only | 
  grouping | 画面 | normal | 
    text | 画面 | read-only | 
    check box | 画面の解像度を変えない | focusable | チェックする
    check box | キーやマウスで終了 | checked focusable | チェックを外す
    check box | 速い画面でも同じ速さ | focusable | チェックする
    check box | すべてのモニターに表示 | checked focusable | チェックを外す
  text | Designed by Ostrel Ver.1.0.0 | read-only | 
  link | https://www.example.com/3d_zentrope/ | linked | ジャンプ
  push button | 設定 | default focusable | 押す
  push button | ｷｬﾝｾﾙ | focusable | 押す
""")


class DialogForReaders(SessionTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="zentrope-readers-", dir=cls.session.dir)
        for name in (HOST, RENDERER):
            shutil.copy(cls.session.bin(name), cls.folder)
        cls.ini = os.path.join(cls.folder, "3D_Zentrope.ini")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, True)

    def setUp(self):
        super().setUp()
        if os.path.exists(self.ini):
            os.remove(self.ini)

    def open_dialog(self, env):
        host = self.session.start(os.path.join(self.folder, HOST), "/c", env=env)
        self.assertIsNotNone(self.session.wait_window(DIALOG, timeout=10), "the dialog did not open")
        return host

    def probe(self, *args):
        result = subprocess.run(["wine", self.session.bin(PROBE), *args], env=self.session.env,
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        return result.returncode, result.stdout.decode("utf-8").replace("\r", "")

    def read_tree(self, focused=None):
        """The dialog's tree as (depth, role, name, states, action) rows, the
        children of the system's combo box left out; its states as "*".
        With `focused`, once the object of that name has the focus."""
        deadline = time.monotonic() + 5
        while True:
            rc, out = self.probe("tree", DIALOG, "5000")
            self.assertEqual(rc, 0, out)
            if not focused or f"| {focused} | focused" in out or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        rows, combo_depth = [], None
        for depth, role, name, states, action, _value in tree(out):
            if combo_depth is not None and depth > combo_depth:
                continue
            combo_depth = depth if role == "combo box" else None
            rows.append((depth, role, name, "*" if role == "combo box" else states, action))
        self.full_tree = out
        return rows

    def row(self, rows, name):
        return next(r for r in rows if r[2] == name)

    def act(self, name):
        """A reader's default action on the object named `name`; the call
        returns before the action has run."""
        start = time.monotonic()
        rc, out = self.probe("do", DIALOG, "hex:" + name.encode().hex(), "5000")
        self.assertEqual(rc, 0, f"{name}: {out}")
        return time.monotonic() - start

    def act_to_end(self, name, host):
        """A reader's default action on a button that closes the dialog; the
        host must then end with 0. NOTE: Wine's COM sends a call's reply
        from a thread of its own once the dialog's thread has handled it, so
        on a busy machine the host can end first, and the reader is told
        0x800706be (RPC_S_CALL_FAILED) for a press that was done."""
        rc, out = self.probe("do", DIALOG, "hex:" + name.encode().hex(), "5000")
        self.assertIn(out.strip(), ("result=0x00000000", "result=0x800706be"), f"{name}: {out}")
        self.assertEqual(self.wait_exit(host, 10), 0)

    def try_on(self, command, name):
        """A reader's default action ("do") or focus request ("select") on
        the object named `name`: the probe's exit code and the call's result."""
        rc, out = self.probe(command, DIALOG, "hex:" + name.encode().hex(), "5000")
        return rc, out.strip()

    def ini_values(self):
        with open(self.ini, "rb") as f:
            text = f.read().decode(CODE_PAGE)
        return dict(re.findall(r"^([^=\r\n]+)= ?([^\r\n]*)", text, re.M))

    def focus_and_state_events(self, keys, until):
        """What a reader is told while `keys` are pressed, up to the first
        event that names `until`: "focus: ..." and "state: ..." lines."""
        listener = subprocess.Popen(["wine", self.session.bin(PROBE), "events", DIALOG, "15000",
                                     "hex:" + until.encode().hex()],
                                    env=self.session.env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(listener.kill)
        self.assertEqual(listener.stdout.readline().decode().strip(), "listening")
        for key in keys:
            self.session.xdotool("key", key)
            time.sleep(0.2)
        self.assertEqual(self.wait_exit(listener, 20), 0, f"no event named {until}")
        return [line.decode("utf-8").strip() for line in listener.stdout.readlines()]

    def test_in_english_every_control_reads_as_it_is_and_a_reader_follows_and_acts(self):
        host = self.open_dialog(WESTERN)
        self.assertEqual(self.read_tree(focused="None"), ENGLISH, self.full_tree)

        # With the keyboard: the next option, two stops on to the first
        # switch, turned on, then the next two switches, the last of them
        # turned on. The system tells of each frame's window; the frame then
        # tells which of its parts has the focus, and last.
        events = self.focus_and_state_events(["Down", "Tab", "Tab", "space", "Tab", "Tab", "space"],
                                             "state: check box | Steady speed")
        # Each object is read when the reader gets to its event, by when the
        # focus may have gone on: its states then are those of that time.
        said = [tuple(e.split(" | ")[:2]) for e in events if not e.startswith("focus: grouping")]
        self.assertEqual(said, [
            ("state: radio button", "MP3, WAV"),
            ("focus: radio button", "MP3, WAV"),
            ("focus: push button", "Choose the music file"),
            ("focus: check box", "Keep the screen's resolution"),
            ("state: check box", "Keep the screen's resolution"),
            ("focus: check box", "Any key or the mouse ends it"),
            ("focus: check box", "Steady speed on fast displays"),
            ("state: check box", "Steady speed on fast displays"),
        ], events)
        for event in events:
            if event.startswith("state:"):
                self.assertIn("checked", event.split(" | ")[2], events)
        for i, event in enumerate(events):
            if event.startswith("focus: grouping"):
                self.assertRegex(events[i + 1], r"^focus: (radio button|check box) \|", events)
        rows = self.read_tree()
        self.assertEqual(self.row(rows, "None")[3], "focusable")
        self.assertEqual(self.row(rows, "Choose the music file")[3], "focusable")

        # The file button opens the modal file dialog; the reader is not held
        # while it is open.
        self.act("Choose the music file")
        rc, _ = self.session.probe("wait-class", "#32770", 10000, timeout=40)
        self.assertEqual(rc, 0, "the open-file dialog did not open")
        time.sleep(0.5)
        self.session.xdotool("key", "Escape")
        rc, _ = self.session.probe("wait-class-gone", "#32770", 10000, timeout=40)
        self.assertEqual(rc, 0, "the open-file dialog stayed")

        self.act("Any key or the mouse ends it")
        self.act("The cloud on every monitor")
        self.act_to_end("OK", host)
        # Code page 1252 has no Japanese: the music keys are written as "?"s.
        self.assertEqual(self.ini_values(), {"BGM??": "2", "BGM?????": "0", "BGM????": "", "KeepResolution": "1",
                                             "AnyInputEnds": "1", "SteadySpeed": "1", "EveryMonitor": "1"})

    def test_in_japanese_every_control_reads_in_japanese_and_set_writes_the_file(self):
        before = "[Section]\r\nBGM区分=1\r\nBGMﾘﾋﾟｰﾄ=3\r\nAnyInputEnds=1\r\nEveryMonitor=1\r\n"
        with open(self.ini, "wb") as f:
            f.write(before.encode(CODE_PAGE))
        host = self.open_dialog(JAPANESE)
        self.assertEqual(self.read_tree(focused="音楽CD"), JAPANESE_TREE, self.full_tree)
        # For the audio CD the repeat box is there, with its track.
        repeat = next(line for line in self.full_tree.splitlines() if "曲目をﾘﾋﾟｰﾄ" in line)
        self.assertNotIn("unavailable", repeat)
        self.assertTrue(repeat.endswith("| 3"), repeat)

        self.act("なし")
        self.act("速い画面でも同じ速さ")
        self.act("すべてのモニターに表示")
        self.act_to_end("設定", host)
        self.assertEqual(self.ini_values(), {"BGM区分": "0", "BGMﾘﾋﾟｰﾄ": "3", "BGMﾌｧｲﾙ": "", "KeepResolution": "0",
                                             "AnyInputEnds": "1", "SteadySpeed": "1", "EveryMonitor": "0"})

    def test_without_oleacc_the_dialog_works_as_before_and_readers_get_the_systems_view(self):
        overrides = self.session.env.get("WINEDLLOVERRIDES", "")
        no_oleacc = dict(WESTERN, WINEDLLOVERRIDES=(overrides + ";" if overrides else "") + "oleacc=")
        host = self.open_dialog(no_oleacc)
        rc, out = self.probe("tree", DIALOG, "5000")
        self.assertEqual(rc, 0, out)
        self.assertTrue(out.startswith("client | <3D_Zentrope>"), out)
        self.assertNotIn("radio button", out)
        self.session.xdotool("key", "Return")  # Enter on the options is OK
        self.assertEqual(self.wait_exit(host, 10), 0)
        self.assertEqual(self.ini_values()["KeepResolution"], "0")

    def test_a_reader_moves_the_focus_where_tab_would_and_finds_the_repeat_boxs_edit_field(self):
        host = self.open_dialog(WESTERN)
        self.read_tree(focused="None")
        # The repeat box's edit field is there as itself, named by its label.
        lines = self.full_tree.splitlines()
        combo = next(i for i, line in enumerate(lines) if line.lstrip().startswith("combo box | Repeat track"))
        depth = len(lines[combo]) - len(lines[combo].lstrip())
        children = []
        for line in lines[combo + 1:]:
            if len(line) - len(line.lstrip()) <= depth:
                break
            children.append(line.strip())
        self.assertTrue(any(c.startswith("editable text | Repeat track |") for c in children), self.full_tree)
        self.assertFalse([c for c in children if c.startswith("(no role)")], self.full_tree)

        for name in ("Any key or the mouse ends it", "OK", "MP3, WAV"):
            rc, out = self.try_on("select", name)
            self.assertEqual((rc, out), (0, "result=0x00000000"), name)
            # Tab's way into the options lands on the chosen one.
            focused = "None" if name == "MP3, WAV" else name
            rows = self.read_tree(focused=focused)
            self.assertEqual([r[2] for r in rows if "focused" in r[3].split()], [focused], self.full_tree)
        # Nothing to focus there: a heading, and the file button while another kind is chosen.
        for name in ("Display", "Choose the music file"):
            self.assertEqual(self.try_on("select", name), (1, "result=0x80020003"), name)
        self.session.xdotool("key", "Escape")
        self.assertEqual(self.wait_exit(host, 10), 0)

    def test_behind_the_file_dialog_every_part_is_unavailable_and_a_readers_press_does_nothing(self):
        # The file kind with a file that is there, on code page 1252.
        before = b"[Section]\r\nBGM??=2\r\nBGM????=C:\\windows\\notepad.exe\r\n"
        with open(self.ini, "wb") as f:
            f.write(before)
        host = self.open_dialog(WESTERN)
        self.read_tree(focused="MP3, WAV")
        self.act("Choose the music file")
        rc, _ = self.session.probe("wait-class", "#32770", 10000, timeout=40)
        self.assertEqual(rc, 0, "the open-file dialog did not open")

        deadline = time.monotonic() + 5
        while True:
            rc, out = self.probe("tree", DIALOG, "5000")
            self.assertEqual(rc, 0, out)
            lines = [line for line in out.splitlines() if line.strip()]
            if all("unavailable" in line.split(" | ")[2] for line in lines) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        for line in lines:
            self.assertIn("unavailable", line.split(" | ")[2].split(), out)
            self.assertNotIn("focus", line.split(" | ")[2], out)
        # A second file dialog, a save, a switch or a focus move: none of them.
        for command, name in (("do", "Choose the music file"), ("do", "OK"), ("do", "Keep the screen's resolution"),
                              ("select", "Cancel")):
            self.assertEqual(self.try_on(command, name), (1, "result=0x80020003"), name)
        self.assertIsNone(host.poll(), "the host ended behind the file dialog")

        self.session.xdotool("key", "Escape")
        rc, _ = self.session.probe("wait-class-gone", "#32770", 10000, timeout=40)
        self.assertEqual(rc, 0, "the open-file dialog stayed")
        self.read_tree(focused="MP3, WAV")
        self.act_to_end("Cancel", host)
        with open(self.ini, "rb") as f:
            self.assertEqual(f.read(), before)
