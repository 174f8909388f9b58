"""Prints the tests of an end-to-end module, one `Class.test_name` a line,
read from its source without importing it (the module may need the
environment of a test run), for ctest to run each in a process and a
session of its own.

    python3 list_e2e.py MODULE.py
"""

import ast
import sys


def test_names(path):
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}

    def methods(name, seen=()):
        # Test methods a class defines or inherits from a class of this module.
        node = classes.get(name)
        if node is None or name in seen:
            return []
        own = [n.name for n in node.body
               if isinstance(n, ast.FunctionDef) and n.name.startswith("test")]
        inherited = [m for base in node.bases if isinstance(base, ast.Name)
                     for m in methods(base.id, seen + (name,))]
        return own + [m for m in inherited if m not in own]

    # A class whose name starts with "_" only lends its tests to others.
    for name in (n for n in classes if not n.startswith("_")):
        for method in methods(name):
            yield f"{name}.{method}"


if __name__ == "__main__":
    for test in test_names(sys.argv[1]):
        print(test)
