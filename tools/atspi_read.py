#!/usr/bin/python3
"""Prints the program's accessibility tree as a screen reader gets it over
AT-SPI: role, name, value or text, description and the states that matter.
Run it inside a D-Bus session with the accessibility bus, for example:
    bash tools/atspi_read.sh build/app/tirvalo
With --check it prints nothing but the faults in what a reader hears, and
exits 1 if there are any.
"""
import subprocess
import sys
import time

import pyatspi


def find_app(name, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def describe(node):
    states = node.getState()
    picked = [pyatspi.stateToString(s) for s in (
        pyatspi.STATE_EDITABLE, pyatspi.STATE_READ_ONLY, pyatspi.STATE_FOCUSABLE,
        pyatspi.STATE_SHOWING, pyatspi.STATE_EXPANDED, pyatspi.STATE_COLLAPSED)
        if states.contains(s)]
    value = ""
    try:
        text = node.queryText()
        value = text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    labelled = [t.name for r in node.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    return "%s | %s | %s | %s | %s%s" % (
        node.getRoleName(), node.name, value, node.description, " ".join(picked),
        (" | labelled by " + ", ".join(labelled)) if labelled else "")


def walk(node, depth=0):
    print("  " * depth + describe(node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def check(app):
    """What a reader must hear; returns the faults found."""
    faults = []
    frames = [c for c in app if c is not None and c.getRoleName() == "frame"]
    if [f.name for f in frames] != ["Tirvalo"]:
        faults.append("main window: %s" % [(f.getRoleName(), f.name) for f in app])
    combos = sorted(n.name for n in nodes(app) if n.getRoleName() == "combo box")
    wanted = sorted(["Единица периода, мкс", "Единица частоты, МГц", "Единица длительности, мкс",
                     "Единица тактовой частоты, МГц"])
    if combos != wanted:
        faults.append("selectors: %s" % combos)
    for n in nodes(app):
        states = n.getState()
        if states.contains(pyatspi.STATE_READ_ONLY) and states.contains(pyatspi.STATE_EDITABLE):
            faults.append("editable and read only: %s" % n.name)
        if n.getRoleName() in ("list item", "list") and states.contains(pyatspi.STATE_SHOWING):
            faults.append("a closed list shows: %s" % n.name)
    units = [n.description for n in nodes(app) if n.name.startswith("Единица ") and n.getRoleName() == "text"
             and n.getState().contains(pyatspi.STATE_READ_ONLY)]
    if units != ["микросекунды", "микросекунды"]:
        faults.append("result units: %s" % units)
    return faults + check_details(app) + check_planning(app)


def check_details(app):
    """Ctrl+I, typed as a person types it, opens the details window."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tirvalo$", "windowfocus", "--sync",
                    "key", "--clearmodifiers", "ctrl+i"], check=False)
    end = time.time() + 10
    while time.time() < end:
        frames = [c.name for c in app if c is not None and c.getRoleName() == "frame"]
        if "Подробности расчёта" in frames:
            break
        time.sleep(0.3)
    else:
        return ["Ctrl+I opened no details window: %s" % frames]
    details = [c for c in app if c is not None and c.name == "Подробности расчёта"][0]
    named = {n.name for n in nodes(details) if n.getRoleName() == "text"}
    missing = {"Байт 1 (hex):", "Байт 2 (hex):", "Байт 3 (hex):", "Тактовая частота:"} - named
    return ["details: unnamed decode fields %s" % sorted(missing)] if missing else []


def check_planning(app):
    """Ctrl+R opens the planning window, every input named by its label."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tirvalo$", "windowfocus", "--sync",
                    "key", "--clearmodifiers", "ctrl+r"], check=False)
    end = time.time() + 10
    while time.time() < end:
        frames = [c.name for c in app if c is not None and c.getRoleName() == "frame"]
        if "Подбор параметров" in frames:
            break
        time.sleep(0.3)
    else:
        return ["Ctrl+R opened no planning window: %s" % frames]
    planning = [c for c in app if c is not None and c.name == "Подбор параметров"][0]
    named = {n.name for n in nodes(planning) if n.getRoleName() == "text"}
    missing = {"Тактовая частота:", "Период импульсов:", "Длительность импульсов:", "От:", "До:", "Шаг:",
               "Скважность развёртки"} - named
    faults = ["planning: unnamed fields %s" % sorted(missing)] if missing else []
    if not any(n.getRoleName() == "table" and n.name == "Таблица развёртки" for n in nodes(planning)):
        faults.append("planning: no sweep table")
    return faults


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    app = find_app(args[0] if args else "tirvalo")
    if app is None:
        print("application not found on the accessibility bus", file=sys.stderr)
        return 1
    time.sleep(1)
    if "--check" not in sys.argv:
        walk(app)
        return 0
    faults = check(app)
    for fault in faults:
        print("AT-SPI:", fault)
    print("AT-SPI reading: %d passed, %d failed" % (1 if not faults else 0, 1 if faults else 0))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
