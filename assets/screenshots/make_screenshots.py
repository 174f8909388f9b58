"""Makes the README's pictures from the real programs and the real installer
on a virtual display of their own:
  make_screenshots.py BUILD_DIR OUT_DIR [installer]   (after the release target)
(scripts/screenshots.sh builds what it needs and calls it); with
"installer", only the installer's and the uninstaller's pages. The cloud
moves, so the pictures differ from run to run; beside the installer's it
writes the space its components page showed (SPACE_FILE), which the
release's check (tests/release/check_release.py) compares with the built
installer's."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from zentrope_e2e import PrivateSession, Session  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "release"))
from installer_space import space_required_kb  # noqa: E402

BUILD, OUT = map(os.path.abspath, sys.argv[1:3])
INSTALLER_ONLY = sys.argv[3:] == ["installer"]
SPACE_FILE = "installer_space_required_kb.txt"
BIN, STAGE = os.path.join(BUILD, "bin"), os.path.join(BUILD, "release", "stage")
SETUP = max(glob.glob(os.path.join(BUILD, "release", "3D_Zentrope-*-setup.exe")), key=os.path.getmtime)
os.environ["ZENTROPE_BIN"] = BIN  # where the session finds win_probe
DIALOG_CLASS = "#32770"  # the installer's window and the settings dialog's


def save_png(session, name, box=None, scale=None):
    """The screen, or the (left, top, width, height) box of it, as OUT/name."""
    grab = ["import", "-window", "root"]
    if box:
        grab += ["-crop", "{2}x{3}+{0}+{1}".format(*box), "+repage"]
    if scale:
        grab += ["-resize", scale]
    subprocess.run(grab + ["-strip", "-depth", "8", os.path.join(OUT, name)],
                   env=session.env, check=True, timeout=30)
    print("made", os.path.join(OUT, name))


def window_box(info):
    return tuple(int(info[k]) for k in ("left", "top", "width", "height"))


def wait_for(session, title, timeout=20):
    info = session.wait_window(title, timeout=timeout)
    if info is None:
        raise SystemExit(f"no window {title!r}")
    return info


def wait_class(session, visible_page_seconds=1.0):
    rc, info = session.probe("wait-class", DIALOG_CLASS, 20000, timeout=60)
    if rc != 0:
        raise SystemExit("the installer's window did not appear")
    time.sleep(visible_page_seconds)  # the page painted
    return info


def press(session, key):
    session.xdotool("key", key)
    time.sleep(1.0)


def shoot_cloud(session, folder, name, scale):
    host = session.start(os.path.join(folder, "3D_Zentrope.scr"), "/s")
    wait_for(session, "Zentrope_VC")
    time.sleep(4)  # the cloud turns into view
    save_png(session, name, scale=scale)
    session.hold_key("Escape")
    host.wait(15)


def shoot_programs(session, folder):
    shoot_cloud(session, folder, "cloud.png", "640x480")

    # The dialog as a Japanese system shows it, then as any other does.
    for name, env in (("settings_dialog.png", None), ("settings_dialog_en.png", {"LC_ALL": "C.UTF-8"})):
        host = session.start(os.path.join(folder, "3D_Zentrope.scr"), "/c", env=env)
        info = wait_for(session, "<3D_Zentrope>")
        time.sleep(1)
        save_png(session, name, window_box(info))
        session.post("<3D_Zentrope>", 0x0010)
        host.wait(15)


def shoot_wide_run(session, folder):
    """A run that keeps a wide screen's resolution: the cloud in the centred
    4:3 rectangle, black beside it."""
    with open(os.path.join(folder, "3D_Zentrope.ini"), "wb") as f:
        f.write(b"[Section]\r\nKeepResolution=1\r\n")
    shoot_cloud(session, folder, "cloud_wide.png", "960x540")


def shoot_two_monitors(session, folder):
    """The cloud on both monitors of a session whose Wine sees a 1024x768
    primary and a 1280x1024 monitor beside it: black above and below there."""
    renderer = session.start(os.path.join(folder, "3D_Zentrope.dll"), "/EveryMonitor")
    wait_for(session, "Zentrope_VC")
    time.sleep(2)  # the cloud turns into view, not yet edge on
    save_png(session, "cloud_two_monitors.png", scale="1152x512")
    session.hold_key("Escape")
    renderer.wait(15)


def shoot_installer(session, language):
    """Walks the installer's pages with Return, then the uninstaller's."""
    setup = session.start(SETUP)
    session.xdotool("mousemove", "5", "5")
    for page in ("welcome", "folder", "options"):
        info = wait_class(session)
        session.xdotool("mousemove", str(int(info["left"]) + 20), str(int(info["top"]) + 60), "click", "1")
        save_png(session, f"installer_{language}_{page}.png", window_box(info))
        press(session, "Return")
    info = wait_class(session, 3.0)  # installing, then the finish page
    save_png(session, f"installer_{language}_finish.png", window_box(info))
    # Untick "open the screen saver settings": Wine has no such panel.
    press(session, "space")
    press(session, "Return")
    setup.wait(30)

    folder = session.run("cmd", "/c", "echo", r"%LOCALAPPDATA%\Programs\3D_Zentrope").stdout.strip()
    uninstaller = subprocess.run(["winepath", "-u", folder + r"\3D_Zentrope-uninstall.exe"], env=session.env,
                                 capture_output=True, text=True, check=True, timeout=30).stdout.strip()
    session.start(uninstaller)
    for page in ("confirm", "options"):
        info = wait_class(session)
        session.xdotool("mousemove", str(int(info["left"]) + 20), str(int(info["top"]) + 60), "click", "1")
        if page == "options":
            save_png(session, f"uninstaller_{language}_options.png", window_box(info))
        press(session, "Return")
    wait_class(session, 3.0)
    press(session, "Return")
    session.wait_no_programs(30)


def main():
    os.makedirs(OUT, exist_ok=True)
    with PrivateSession(size="1024x768x24") as session:
        session.env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"
        with tempfile.TemporaryDirectory() as locales:
            # Japanese file names need a generated locale (see WINE-TESTING).
            subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(locales, "ja_JP.UTF-8")],
                           check=True, timeout=120)
            shoot_installer(session, "en")
            session.env.update(LOCPATH=locales, LC_ALL="ja_JP.UTF-8")
            shoot_installer(session, "ja")
            with open(os.path.join(OUT, SPACE_FILE), "w") as f:
                f.write(f"{space_required_kb(STAGE)}\n")
            if INSTALLER_ONLY:
                session.kill_programs()
                return
            programs = os.path.join(locales, "programs")  # the settings file goes beside them
            os.makedirs(programs)
            for name in ("3D_Zentrope.scr", "3D_Zentrope.dll"):
                shutil.copy(os.path.join(STAGE, name), programs)
            shoot_programs(session, programs)
        session.kill_programs()
    with PrivateSession(size="1920x1080x24") as session, tempfile.TemporaryDirectory() as programs:
        for name in ("3D_Zentrope.scr", "3D_Zentrope.dll"):
            shutil.copy(os.path.join(STAGE, name), programs)
        shoot_wide_run(session, programs)
        session.kill_programs()
    with PrivateSession(size="2304x1024x24", env={"ZENTROPE_MONITORS": "1024x768+0+0,1280x1024+1024+0"}) as session:
        shoot_two_monitors(session, STAGE)
        session.kill_programs()


if __name__ == "__main__":
    main()
