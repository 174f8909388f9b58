"""The same commit built in another folder, from a copy of the sources in
another folder, gives the same programs, zip, installer and SHA256SUMS."""

import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ["ZENTROPE_SOURCE"]
BUILD = os.environ["ZENTROPE_BUILD"]
ZIP = os.environ["ZENTROPE_RELEASE_ZIP"]
SETUP = os.environ["ZENTROPE_RELEASE_SETUP"]
STAGE = os.environ["ZENTROPE_RELEASE_STAGE"]
OUTPUTS = {
    "host": os.path.join(STAGE, "3D_Zentrope.scr"),
    "renderer": os.path.join(STAGE, "3D_Zentrope.dll"),
    "zip": ZIP,
    "installer": SETUP,
    "sums": os.path.join(os.path.dirname(ZIP), "SHA256SUMS"),
}


def git(*args):
    return subprocess.run(["git", "-C", SOURCE, *args], check=True, capture_output=True,
                          timeout=60).stdout


def copy_sources(to):
    """The files of the commit, as they are in the work tree."""
    names = git("ls-files", "-z", "--cached", "--others", "--exclude-standard").split(b"\0")
    for name in filter(None, (n.decode() for n in names)):
        source = os.path.join(SOURCE, name)
        if os.path.isfile(source):
            os.makedirs(os.path.dirname(os.path.join(to, name)), exist_ok=True)
            shutil.copy2(source, os.path.join(to, name))


class Reproducible(unittest.TestCase):
    def test_a_second_build_elsewhere_gives_the_same_bytes(self):
        work = tempfile.mkdtemp(prefix="reproducible-", dir=BUILD)
        self.addCleanup(shutil.rmtree, work, True)
        source, build = os.path.join(work, "source-copy"), os.path.join(work, "other-build")
        copy_sources(source)
        # The copy has no history: it gets the time the first build's release
        # step took from the commit.
        epoch = os.environ.get("SOURCE_DATE_EPOCH") or git("log", "-1", "--format=%ct").decode().strip()
        env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
        # Configured as scripts/build.sh does; only what the release needs.
        subprocess.run(["cmake", "-S", source, "-B", build,
                        f"-DCMAKE_TOOLCHAIN_FILE={source}/cmake/mingw-i686.cmake",
                        "-DCMAKE_BUILD_TYPE=Release", "-DZENTROPE_TESTS=OFF"],
                       env=env, check=True, timeout=120, stdout=subprocess.DEVNULL)
        # On the cores this test may use, and behind the tests beside it that
        # time what the programs do: this build only needs to finish.
        jobs = len(os.sched_getaffinity(0))
        subprocess.run(["nice", "-n", "10", "cmake", "--build", build, "--target", "release", "-j", str(jobs)],
                       env=env, check=True, timeout=800, stdout=subprocess.DEVNULL)
        for what, first in OUTPUTS.items():
            second = os.path.join(build, os.path.relpath(first, BUILD))
            with self.subTest(what), open(first, "rb") as a, open(second, "rb") as b:
                self.assertTrue(a.read() == b.read(), f"{first} and {second} differ")


if __name__ == "__main__":
    unittest.main()
