"""Fails unless a program's application manifest says what it must.
  aware:   the renderer; one manifest (id 1), well-formed, DPI-aware for
           Windows 7 to 11, Windows 7 to 11 as supported systems, run as the
           user who starts it, and no side-by-side dependency.
  bare:    the host; one manifest (id 1), well-formed, an assembly of
           manifest version 1.0 that declares nothing at all. Its being
           there keeps the system from reading a manifest file beside the
           program (whose file entries would send DLL loads to that folder);
           anything it declared would change the program: DPI awareness how
           Windows scales its dialog, an execution level whether the
           settings file is virtualized, supported systems what the system
           calls answer.

    python3 check_manifest.py aware|bare BINARY
"""

import sys
import xml.etree.ElementTree as ET

from pe_image import PeImage

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}

def local_names(root):
    return {element.tag.rpartition("}")[2] for element in root.iter()}


def texts(root, path):
    return [(element.text or "").strip() for element in root.findall(path)]


def aware_faults(manifests):
    if list(manifests) != [1]:
        return [f"manifests {sorted(manifests, key=str)}, not one of id 1"]
    try:
        root = ET.fromstring(manifests[1])
    except ET.ParseError as e:
        return [f"the manifest is not well-formed XML: {e}"]
    found = []
    if root.tag != ASM_V1 + "assembly" or root.get("manifestVersion") != "1.0":
        found.append(f"the root is {root.tag}, not an assembly of manifest version 1.0")
    settings = f"{ASM_V3}application/{ASM_V3}windowsSettings/"
    if texts(root, settings + SETTINGS_2005 + "dpiAware") != ["true/pm"]:
        found.append("no <dpiAware>true/pm</dpiAware> (Windows 7 and 8)")
    if texts(root, settings + SETTINGS_2016 + "dpiAwareness") != ["PerMonitorV2, PerMonitor"]:
        found.append("no <dpiAwareness>PerMonitorV2, PerMonitor</dpiAwareness> (Windows 10)")
    systems = [e.get("Id") for e in root.findall(f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/"
                                                  f"{COMPATIBILITY}supportedOS")]
    if sorted(systems) != sorted(SUPPORTED_OS):
        missing = [name for id, name in SUPPORTED_OS.items() if id not in systems]
        found.append(f"supported systems {systems}; missing: {missing}")
    levels = [e.get("level") for e in root.iter() if e.tag.endswith("}requestedExecutionLevel")]
    if levels != ["asInvoker"]:
        found.append(f"execution levels {levels}, not asInvoker alone")
    if "dependency" in local_names(root):
        found.append("depends on another assembly (the renderer needs no common controls)")
    return found


def bare_faults(manifests):
    if list(manifests) != [1]:
        return [f"manifests {sorted(manifests, key=str)}, not one of id 1"]
    try:
        root = ET.fromstring(manifests[1])
    except ET.ParseError as e:
        return [f"the manifest is not well-formed XML: {e}"]
    found = []
    if root.tag != ASM_V1 + "assembly" or root.get("manifestVersion") != "1.0":
        found.append(f"the root is {root.tag}, not an assembly of manifest version 1.0")
    found += [f"the manifest declares {element.tag.rpartition('}')[2]}" for element in root]
    return found


CHECKS = {"aware": aware_faults, "bare": bare_faults}


def main(kind, binary):
    manifests = PeImage.read(binary).manifests()
    print(f"{binary}: {len(manifests)} manifest(s)")
    found = CHECKS[kind](manifests)
    for fault in found:
        print(f"{binary}: {fault}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
