"""The harness tests' stand-in for wine: a folder with a `wine` script of
the test's own in front of the PATH, and a shared session's folder, which
is all wine-run.sh and gtest_batch.py read of a session."""

import os
import stat
import tempfile


def fake_wine_env(test_class, script):
    """Sets test_class.folder (removed after the class) and returns the
    environment in which `wine` runs `script` in a shared session."""
    test_class.folder = tempfile.TemporaryDirectory()
    test_class.addClassCleanup(test_class.folder.cleanup)
    root = test_class.folder.name
    bin_dir = os.path.join(root, "bin")
    os.mkdir(bin_dir)
    wine = os.path.join(bin_dir, "wine")
    with open(wine, "w") as f:
        f.write(script)
    os.chmod(wine, stat.S_IRWXU)
    session = os.path.join(root, "session")
    os.mkdir(session)
    with open(os.path.join(session, "env"), "w") as f:
        f.write(f'export WINEPREFIX="{root}/prefix"\n')
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], ZENTROPE_SESSION=session,
               ZENTROPE_SESSIONS=root)
    env.pop("ZENTROPE_OWN_SESSION", None)
    return env
