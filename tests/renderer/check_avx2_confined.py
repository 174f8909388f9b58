"""Fails unless every AVX instruction of a program lies in its AVX2 cloud
path. That path runs only after the processor check; an AVX instruction
anywhere else (an inline function of a header compiled into the AVX2 file
and shared with the rest, say) would crash the program on a processor
without AVX.

    python3 check_avx2_confined.py OBJDUMP BINARY
"""
import re
import subprocess
import sys

# The AVX2 file's functions all carry its lane type or its entry's name.
ALLOWED = re.compile(r"Avx2Lanes|ComputeCloudAvx2")
FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")
# VEX-coded instructions are the ones whose names objdump writes with a v.
VEX = re.compile(r"^\s*[0-9a-f]+:\s+v[a-z0-9]+\s")


def main(objdump, binary):
    dump = subprocess.run([objdump, "-d", "-C", "--no-show-raw-insn", binary],
                          check=True, capture_output=True, text=True).stdout
    function = None
    offenders = {}
    allowed_seen = False
    for line in dump.splitlines():
        m = FUNCTION.match(line)
        if m:
            function = m.group(1)
            continue
        if function and VEX.match(line):
            if ALLOWED.search(function):
                allowed_seen = True
            else:
                offenders.setdefault(function, line.strip())
    for name, line in sorted(offenders.items()):
        print(f"AVX outside the AVX2 path: {name}: {line}")
    if not allowed_seen:
        print("no AVX2 path found in " + binary)
        return 1
    return 1 if offenders else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
