"""What the release target made, as a Windows user downloads it: the zip, the
installer and SHA256SUMS beside them, with stripped programs."""

import hashlib
import os
import struct
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "release"))
from installer_space import space_required_kb, space_text  # noqa: E402
from pe_image import PeImage  # noqa: E402

ZIP = os.environ["ZENTROPE_RELEASE_ZIP"]
SETUP = os.environ["ZENTROPE_RELEASE_SETUP"]
STAGE = os.environ["ZENTROPE_RELEASE_STAGE"]
VERSION = os.environ["ZENTROPE_VERSION"]
PROGRAMS = ("3D_Zentrope.scr", "3D_Zentrope.dll")
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
RENDERER_MANIFEST = os.path.join(SOURCE, "renderer", "renderer.manifest")
HOST_MANIFEST = os.path.join(SOURCE, "host", "host.manifest")
# The space the installer's pictures show, written when they were made.
SCREENSHOTS_SPACE = os.path.join(SOURCE, "assets", "screenshots", "installer_space_required_kb.txt")


def pe_sections_and_symbols(data):
    """(section names, symbol count) of a Windows program's bytes. A name
    longer than eight bytes is kept in the string table after the symbols."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    assert data[pe:pe + 4] == b"PE\0\0", "not a Windows program"
    sections, symbol_table, symbols, optional_size = struct.unpack_from("<H4xIIH", data, pe + 6)
    strings = symbol_table + 18 * symbols
    table = pe + 24 + optional_size
    names = []
    for i in range(sections):
        name = data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0")
        if name.startswith(b"/"):
            start = strings + int(name[1:])
            name = data[start:data.index(b"\0", start)]
        names.append(name.decode())
    return names, symbols


class Zip(unittest.TestCase):
    def test_holds_the_stripped_programs_and_the_read_me(self):
        with zipfile.ZipFile(ZIP) as archive:
            self.assertIsNone(archive.testzip())
            self.assertEqual(sorted(archive.namelist()), sorted(PROGRAMS + ("README.txt",)))
            for name in PROGRAMS:
                data = archive.read(name)
                with self.subTest(program=name):
                    sections, symbols = pe_sections_and_symbols(data)
                    self.assertEqual(symbols, 0)
                    self.assertEqual([s for s in sections if s.startswith(".debug")], [])
                    with open(os.path.join(STAGE, name), "rb") as f:
                        self.assertEqual(data, f.read(), "not the programs the installer carries")
            readme = archive.read("README.txt")
        self.assertTrue(readme.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        self.assertEqual(readme.count(b"\n"), readme.count(b"\r\n"), "not CRLF throughout")
        text = readme.decode("utf-8-sig")
        for needed in (VERSION, "3D_Zentrope.scr", "3D_Zentrope.dll", "one folder", '"Install"',
                       "インストール"):
            self.assertIn(needed, text)

    def test_the_stripped_programs_keep_their_manifests_as_built(self):
        with zipfile.ZipFile(ZIP) as archive:
            for program, manifest in (("3D_Zentrope.dll", RENDERER_MANIFEST), ("3D_Zentrope.scr", HOST_MANIFEST)):
                with open(manifest, "rb") as f, self.subTest(program=program):
                    self.assertEqual(PeImage(archive.read(program)).manifests(), {1: f.read()})

    def test_has_fixed_file_times(self):
        with zipfile.ZipFile(ZIP) as archive:
            times = {info.date_time for info in archive.infolist()}
        self.assertEqual(len(times), 1, times)


class Sums(unittest.TestCase):
    def test_name_the_zip_and_the_installer_beside_them_with_their_hashes(self):
        folder = os.path.dirname(ZIP)
        self.assertEqual(os.path.dirname(SETUP), folder)
        self.assertEqual(os.path.basename(SETUP), f"3D_Zentrope-{VERSION}-setup.exe")
        with open(os.path.join(folder, "SHA256SUMS")) as f:
            lines = f.read().splitlines()
        listed = {}
        for line in lines:
            digest, sep, name = line.partition("  ")
            self.assertTrue(sep, f"not a sha256sum line: {line!r}")
            listed[name] = digest
        self.assertEqual(sorted(listed), sorted(os.path.basename(p) for p in (ZIP, SETUP)))
        for name, digest in listed.items():
            with open(os.path.join(folder, name), "rb") as f:
                self.assertEqual(hashlib.sha256(f.read()).hexdigest(), digest, name)


class Screenshots(unittest.TestCase):
    def test_the_installers_pictures_show_the_space_it_needs(self):
        with open(SCREENSHOTS_SPACE) as f:
            shown = int(f.read())
        needed = space_required_kb(STAGE)
        self.assertEqual(shown, needed,
                         f"the installer's pictures in assets/screenshots show \"Space required: {space_text(shown)}\", "
                         f"the installer now needs {space_text(needed)}: make them again with "
                         "`bash scripts/screenshots.sh installer` and commit assets/screenshots")


if __name__ == "__main__":
    unittest.main()
