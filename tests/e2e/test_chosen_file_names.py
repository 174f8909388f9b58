"""The file button with names the ANSI code page cannot hold, as a person
meets them: on a Japanese system a name with "é" is kept in its short form,
with a message, not folded into the name of another file, and the saver
plays the file that was chosen; with a Japanese display language on a
Western code page the open-file dialog speaks Japanese, and a name that can
be kept in no form leaves the setting as it was, with a message."""

import os
import unittest

from test_settings_dialog import (FILE_BUTTON, FILE_DIALOG_TITLE, SET_BUTTON,
                                  SettingsDialog, write_tone)
from zentrope_e2e import generated_locales

MESSAGE_TITLE = "3D_Zentrope"
FILE_NAME_BOX = 0x47C  # the open-file dialog's cmb13


class ChosenFileNames(SettingsDialog):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Non-ASCII file names need a generated locale (see WINE-TESTING).
        # A Japanese system, for the saver runs too.
        cls.session.env.update(LOCPATH=generated_locales(), LC_ALL="ja_JP.UTF-8")

    # Code page 1252 with a Japanese user interface.
    JAPANESE_DISPLAY_ON_A_WESTERN_SYSTEM = {"LC_ALL": "", "LANG": "C.UTF-8", "LC_MESSAGES": "ja_JP.UTF-8"}

    def choose_file(self, env, name):
        """Opens the dialog, picks the file kind and gives the open-file
        dialog, titled in Japanese, a name; returns the host."""
        host, _ = self.open_dialog(env=env)
        self.click_option(2)
        self.click_button(FILE_BUTTON, inside_frame=True)
        # Visible, with its real title: it first exists hidden under another.
        info = self.session.wait_window(FILE_DIALOG_TITLE, timeout=15)
        self.assertIsNotNone(info, "the open-file dialog did not show its Japanese title")
        # NOTE: Wine drops the non-ASCII characters that xdotool types, so the
        # name goes into the file-name box as a paste would put it there.
        self.session.xdotool("sleep", "0.5")
        rc, _ = self.session.probe("set-item-text", info["hwnd"], FILE_NAME_BOX, name.encode().hex())
        self.assertEqual(rc, 0, "the file name could not be put in")
        self.session.xdotool("key", "Return")
        return host

    def test_on_a_japanese_system_a_name_with_e_acute_is_kept_short_and_plays(self):
        chosen = os.path.join(self.music, "caf\u00e9.wav")
        write_tone(chosen)
        # The file best-fit would name instead: silence.
        with open(chosen, "rb") as tone, open(os.path.join(self.music, "cafe.wav"), "wb") as f:
            f.write(tone.read()[:44] + b"\0" * 44100)
        host = self.choose_file(None, "C:\\zentrope-e2e\\caf\u00e9.wav")
        # The label shows a name the user did not choose: they are told why,
        # in a message box once the file dialog has gone (both of the common
        # dialogs' class).
        self.assertIsNotNone(self.session.wait_window(MESSAGE_TITLE, timeout=10),
                             "the short name was kept without a word")
        self.session.xdotool("sleep", "0.3", "key", "Return")
        self.assertTrue(self.session.wait_gone(MESSAGE_TITLE, timeout=5), "the message stayed")
        self.assertTrue(self.wait_file_dialog(False), "the open-file dialog stayed")
        self.session.xdotool("sleep", "0.3")
        self.click_button(SET_BUTTON)
        self.assertEqual(self.wait_exit(host, 5), 0)
        stored = self.ini_values()[1]["BGMﾌｧｲﾙ"]
        self.assertNotEqual(stored.lower(), "c:\\zentrope-e2e\\cafe.wav")
        self.assertIn("~", stored)
        self.assertTrue(stored.isascii(), stored)

        capture = self.play_saver_run()
        self.assertTrue(any(capture[i] for i in range(0, len(capture), 2)), "the chosen file was not played")

    def test_with_a_japanese_display_on_a_western_system_a_name_kept_in_no_form_changes_nothing(self):
        # No such file, so no short form either.
        host = self.choose_file(self.JAPANESE_DISPLAY_ON_A_WESTERN_SYSTEM,
                                "C:\\zentrope-e2e\\no-such-caf\u0101.wav")
        self.assertIsNotNone(self.session.wait_window(MESSAGE_TITLE, timeout=10), "no message was shown")
        self.session.xdotool("sleep", "0.3", "key", "Return")
        self.assertTrue(self.session.wait_gone(MESSAGE_TITLE, timeout=5), "the message stayed")
        self.session.xdotool("sleep", "0.3")
        self.click_button(SET_BUTTON)
        self.assertEqual(self.wait_exit(host, 5), 0)
        with open(self.ini, "rb") as f:
            lines = f.read().split(b"\r\n")
        # The third value, the file, is empty as it was: no "cafa.wav".
        self.assertEqual(lines[3].split(b"=", 1)[1], b"", lines)


if __name__ == "__main__":
    unittest.main()
