"""Fails when a library of the host needs a symbol that a library beside it
or above it defines: dependencies run one way, from start-up down to the run
time. Static libraries link even when they do not, so the linker cannot tell.
  check_layers.py NM LAYER [LAYER ...]   (lowest first; a layer is
                                          comma-separated library files)"""

import os
import subprocess
import sys


def symbols(nm, library, which):
    out = subprocess.run([nm, which, "-g", library], check=True, capture_output=True, text=True,
                         timeout=60).stdout
    return {line.split()[-1] for line in out.splitlines() if line.strip() and not line.endswith(":")}


def main(nm, layers):
    libraries = [(level, lib) for level, layer in enumerate(layers) for lib in layer.split(",")]
    defined = {lib: symbols(nm, lib, "--defined-only") for _, lib in libraries}
    wrong = []
    for level, lib in libraries:
        needed = symbols(nm, lib, "--undefined-only") - defined[lib]
        for other_level, other in libraries:
            if other != lib and other_level >= level:
                wrong += [f"{os.path.basename(lib)} needs {s} of {os.path.basename(other)}"
                          for s in sorted(needed & defined[other])]
    print("\n".join(wrong) or "every library needs only libraries below it")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
