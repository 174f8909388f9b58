"""Fails unless, in a linked program, only the system-folder loader
(runtime/system_dll.cpp) calls the functions that load a DLL by name: any
other caller could load a DLL placed beside the program. It reads the
cross-reference table of the program's link map (ld -Map --cref), which
names every object that uses each symbol, the static run time's included,
so that a call the sources hide behind a macro or a library is seen too.

    python3 check_dll_loads.py MAP
"""

import re
import sys

# The loader's calls that take a DLL's name, under the names the linker
# sees (the function itself or its import pointer).
LOADER_CALL = re.compile(r"^_{0,2}(?:imp__)?(LoadLibrary(?:Ex)?[AW]|LoadPackagedLibrary|LoadModule|LdrLoadDll)"
                         r"(?:@\d+)?$")

# The objects that may use them, by file (or archive member) name.
ALLOWED = {
    # Loads by full path from the system folder.
    "system_dll.cpp.obj": "the system-folder loader",
    # The static run time's: the C run time's random numbers load advapi32,
    # a KnownDLL, which comes from the system folder whatever its name; the
    # start-up code only takes a reference to the unwinder's DLL when that
    # is already loaded, which a statically linked program never has.
    "lib32_libmsvcrt_extra_a-rand_s.o": "advapi32, a KnownDLL",
    "crtbegin.o": "the unwinder's DLL, only when already loaded",
}


def cross_references(lines):
    """{symbol: [files that use it]} from a map's cross-reference table; the
    first file listed for a symbol defines it and is left out."""
    table = {}
    symbol = None
    inside = False
    for line in lines:
        if line.startswith("Cross Reference Table"):
            inside = True
            continue
        if not inside or not line.strip() or line.startswith("Symbol "):
            continue
        if line[0].isspace():
            if symbol is not None:
                table[symbol].append(line.strip())
        else:
            symbol = line.split()[0]
            table[symbol] = []
    return table if inside else None


def member_name(file):
    """The object's own name: an archive member's, else the file's."""
    match = re.search(r"\(([^()]*)\)$", file)
    name = match.group(1) if match else file
    return name.rsplit("/", 1)[-1]


def main(map_file):
    with open(map_file, encoding="utf-8", errors="replace") as f:
        table = cross_references(f.read().splitlines())
    if table is None:
        print(f"{map_file}: no cross-reference table (link with -Wl,--cref)")
        return 1
    calls = {symbol: users for symbol, users in table.items() if LOADER_CALL.match(symbol)}
    found = []
    for symbol, users in sorted(calls.items()):
        for user in users:
            reason = ALLOWED.get(member_name(user))
            print(f"{symbol}: {user}" + (f" ({reason})" if reason else ""))
            if not reason:
                found.append(f"{user} calls {symbol}: load DLLs through LoadSystemDll (runtime/system_dll.h)")
    if not any("system_dll.cpp.obj" in member_name(u) for users in calls.values() for u in users):
        found.append("the system-folder loader's own call is not in the map: is it the program's map?")
    for fault in found:
        print(f"{map_file}: {fault}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
