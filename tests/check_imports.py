"""Fails unless BINARY is a 32-bit Windows GUI program that starts on
Windows 7: it imports only Windows 7's KnownDLLs, which the loader takes from
the system folder whatever lies beside the program (any other DLL, winmm or
opengl32 for one, the programs load themselves by full path), and of those
only what the programs call (of COM only oleaut32's strings, for the objects
the host's settings dialog answers screen readers with; oleacc itself is
loaded at run time), no API set, and none of the later functions below that
the static run time could pull in unnoticed.

    python3 check_imports.py BINARY
"""

import sys

from pe_image import DELAY_IMPORT_DIRECTORY, PeImage

# The KnownDLLs of Windows 7 (the Session Manager's KnownDLLs key; later
# Windows add to it, so these are known to every Windows the programs run on).
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "comdlg32.dll", "difxapi.dll", "gdi32.dll", "iertutil.dll",
    "imagehlp.dll", "imm32.dll", "kernel32.dll", "lpk.dll", "msctf.dll", "msvcrt.dll",
    "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll",
    "sechost.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll", "urlmon.dll", "user32.dll",
    "usp10.dll", "wininet.dll", "wldap32.dll", "ws2_32.dll",
}

# Of those, what the programs may call.
ALLOWED = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll",
    "comdlg32.dll", "shlwapi.dll", "oleaut32.dll",
}
assert ALLOWED <= KNOWN_DLLS

# Functions newer than Windows 7, with the Windows that first has them.
LATER = {
    "GetSystemTimePreciseAsFileTime": "Windows 8",
    "WaitOnAddress": "Windows 8",
    "WakeByAddressSingle": "Windows 8",
    "WakeByAddressAll": "Windows 8",
    "CreateFile2": "Windows 8",
    "InitializeSynchronizationBarrier": "Windows 8",
    "EnterSynchronizationBarrier": "Windows 8",
    "DeleteSynchronizationBarrier": "Windows 8",
    "GetCurrentThreadStackLimits": "Windows 8",
    "GetOverlappedResultEx": "Windows 8",
    "PrefetchVirtualMemory": "Windows 8",
    "CreateFileMappingFromApp": "Windows 8",
    "MapViewOfFileFromApp": "Windows 8",
    "SetProcessMitigationPolicy": "Windows 8",
    "GetProcessMitigationPolicy": "Windows 8",
    "AddDllDirectory": "Windows 8 (Windows 7 only with update KB2533623)",
    "SetDefaultDllDirectories": "Windows 8 (Windows 7 only with update KB2533623)",
    "DiscardVirtualMemory": "Windows 8.1",
    "OfferVirtualMemory": "Windows 8.1",
    "SetProcessDpiAwareness": "Windows 8.1",
    "GetDpiForMonitor": "Windows 8.1",
    "SetThreadDescription": "Windows 10 1607",
    "GetThreadDescription": "Windows 10 1607",
    "GetDpiForWindow": "Windows 10 1607",
    "GetDpiForSystem": "Windows 10 1607",
    "GetSystemMetricsForDpi": "Windows 10 1607",
    "AdjustWindowRectExForDpi": "Windows 10 1607",
    "SetThreadDpiAwarenessContext": "Windows 10 1607",
    "EnableNonClientDpiScaling": "Windows 10 1607",
    "SetProcessDpiAwarenessContext": "Windows 10 1703",
    "VirtualAlloc2": "Windows 10 1803",
    "MapViewOfFile3": "Windows 10 1803",
}

IMAGE_FILE_MACHINE_I386 = 0x14C
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
IMAGE_FILE_DLL = 0x2000


def faults(image):
    found = []
    if image.machine != IMAGE_FILE_MACHINE_I386:
        found.append(f"machine {image.machine:#x}, not i386")
    if image.subsystem != IMAGE_SUBSYSTEM_WINDOWS_GUI:
        found.append("not a Windows GUI program")
    if image.characteristics & IMAGE_FILE_DLL:
        found.append("marked as a library, not a program")
    if image.directory(DELAY_IMPORT_DIRECTORY)[0]:
        found.append("has delay-loaded imports, which this check does not read")
    imports = image.imports()
    if not imports:
        found.append("has no import table")
    for dll, functions in imports.items():
        name = dll.lower()
        if name.startswith(("api-ms-win-", "ext-ms-win-")):
            found.append(f"imports the API set {dll}, which Windows 7 does not resolve")
        elif name not in KNOWN_DLLS:
            found.append(f"imports {dll}, which is not a KnownDLL: a DLL of that name beside the "
                         "program would be loaded instead of the system's")
        elif name not in ALLOWED:
            found.append(f"imports {dll}, which is not on the list it may import")
        found += [f"imports {f} from {dll}, first in {LATER[f]}" for f in functions if f in LATER]
    return found


def main(binary):
    try:
        image = PeImage.read(binary)
    except ValueError as e:
        print(f"{binary}: {e}")
        return 1
    for dll, functions in image.imports().items():
        print(f"imports {dll.lower()} ({len(functions)} functions)")
    found = faults(image)
    for fault in found:
        print(f"{binary}: {fault}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
