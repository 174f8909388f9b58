"""The release target and its zip as a Windows user downloads it:
  check_release.py BUILD_DIR BIN_DIR ZIP"""

import os
import subprocess
import sys
import unittest
import zipfile

BUILD, BIN, ZIP = sys.argv[1:4]
PROGRAMS = ("3D_Zentrope.scr", "3D_Zentrope.dll")


class Release(unittest.TestCase):
    def test_the_zip_holds_both_programs_as_built_and_the_read_me(self):
        subprocess.run(["cmake", "--build", BUILD, "--target", "release"], check=True,
                       stdout=subprocess.DEVNULL, timeout=600)
        with zipfile.ZipFile(ZIP) as archive:
            self.assertIsNone(archive.testzip())
            self.assertEqual(sorted(archive.namelist()), sorted(PROGRAMS + ("README.txt",)))
            for name in PROGRAMS:
                with open(os.path.join(BIN, name), "rb") as f:
                    self.assertEqual(archive.read(name), f.read(), name)
            readme = archive.read("README.txt")
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        self.assertEqual(readme.count(b"\n"), readme.count(b"\r\n"), "not CRLF throughout")
        text = readme.decode("utf-8-sig")
        for needed in ("1.00", "3D_Zentrope.scr", "3D_Zentrope.dll", "one folder", '"Install"',
                       "インストール"):
            self.assertIn(needed, text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
