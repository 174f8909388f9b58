"""Prints the tests of an end-to-end module, one `Class.test_name` a line,
read from its source without importing it (the module may need the
environment of a test run), for ctest to run each in a process and a
session of its own. A table of cases makes one test per case.

    python3 list_e2e.py MODULE.py
"""

import ast
import sys


def case_tests(node, tables):
    """The tests that a class's @tests_of_cases(TABLE, "check") decorators
    make (see zentrope_e2e.py): test_check_NAME for each key of TABLE."""
    names = []
    for decorator in node.decorator_list:
        if not (isinstance(decorator, ast.Call) and isinstance(decorator.func, ast.Name)
                and decorator.func.id == "tests_of_cases"):
            continue
        table, check = decorator.args
        keys = tables[table.id].keys
        names += [f"test_{check.value}_{key.value}" for key in keys]
    return names


def test_names(path):
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    # Dicts written out at the top level, by name: the tables of cases.
    tables = {node.targets[0].id: node.value for node in tree.body
              if isinstance(node, ast.Assign) and len(node.targets) == 1
              and isinstance(node.targets[0], ast.Name) and isinstance(node.value, ast.Dict)}

    def methods(name, seen=()):
        # Test methods a class defines or inherits from a class of this module.
        node = classes.get(name)
        if node is None or name in seen:
            return []
        own = [n.name for n in node.body
               if isinstance(n, ast.FunctionDef) and n.name.startswith("test")] + case_tests(node, tables)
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
