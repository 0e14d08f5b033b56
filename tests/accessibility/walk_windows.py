#!/usr/bin/python3
"""The program's windows as a screen reader meets them, through the desktop's
accessibility tree (AT-SPI): a short quiz is walked from the welcome screen
(and its About box) through the setup screen, the question and the answer to the
results, pressing the buttons a screen reader user would press. Every control that
takes the keyboard focus must have a name, and the question page's choices must be
there as named controls.

walk_windows.py PID: the program's process, already started with its accessibility on.
"""
import sys
import time

import pyatspi

PATIENCE = 60  # seconds for a window or a page to appear
QUESTIONS = 4

# How a question is answered on its page: a choice, or the answer box.
ANSWER_ROLES = (pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.25)
    raise SystemExit(f"FAIL: {what} did not appear within {PATIENCE} s")


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(node, path=()):
    for child in children(node):
        name = child.name if len(child.name) <= 40 else child.name[:40] + "..."
        step = path + (f"{child.getRoleName()} {name!r}",)
        yield child, step
        yield from descendants(child, step)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    for frame in children(app):
        if frame.name.startswith(title) and frame.getState().contains(pyatspi.STATE_SHOWING):
            return frame
    return None


def named(frame, role, name):
    for node, _ in descendants(frame):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(frame, role, name):
    control = wait_for(f"{name!r} in {frame.name!r}", lambda: named(frame, role, name))
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "activate"):
            action.doAction(i)
            return
    raise SystemExit(f"FAIL: {name!r} in {frame.name!r} cannot be pressed")


def unnamed_focusable(frame):
    """The controls of the window that take the focus and have no name, with their paths."""
    return [" > ".join(path) for node, path in descendants(frame)
            if node.getState().contains(pyatspi.STATE_FOCUSABLE) and not node.name.strip()]


class walk:
    def __init__(self, pid):
        self.app = wait_for("the program in the accessibility tree", lambda: program(pid))
        self.faults = []

    def visit(self, title, ready=lambda frame: True):
        frame = wait_for(f"the window {title!r}", lambda: window(self.app, title))
        wait_for(f"the contents of {title!r}", lambda: ready(frame))
        self.faults += [f"{frame.name}: {path}" for path in unnamed_focusable(frame)]
        return frame


def page_with(role):
    return lambda frame: any(node.getRole() == role for node, _ in descendants(frame))


def answered_page(position):
    """The question window at the position, its page showing how it is answered."""
    def ready(frame):
        return f"Question  {position} of" in frame.name and any(
            node.getRole() in ANSWER_ROLES for node, _ in descendants(frame))
    return ready


def main():
    tour = walk(int(sys.argv[1]))
    welcome = tour.visit(" Practice Test for:")
    press(welcome, pyatspi.ROLE_PUSH_BUTTON, "About")
    about = tour.visit("About")
    press(about, pyatspi.ROLE_PUSH_BUTTON, "Close")
    press(welcome, pyatspi.ROLE_PUSH_BUTTON, "Start")

    setup = tour.visit("Start the QUIZ")
    count = named(setup, pyatspi.ROLE_TEXT, "Number of questions to ask")
    if count is None:
        raise SystemExit("FAIL: the setup screen has no named question count")
    # Quiz A begins with radio buttons, a second single answer, a typed answer and check boxes.
    count.queryEditableText().setTextContents(str(QUESTIONS))
    press(setup, pyatspi.ROLE_PUSH_BUTTON, "Start Quiz -A-")

    for position in range(1, QUESTIONS + 1):
        question = tour.visit("Kelvo Practice Test for", answered_page(position))
        press(question, pyatspi.ROLE_PUSH_BUTTON, "Next ->")
        answer = tour.visit("The Answer", page_with(pyatspi.ROLE_LABEL))
        press(answer, pyatspi.ROLE_PUSH_BUTTON, "Close")

    tour.visit("Practice Test Results for:", page_with(pyatspi.ROLE_LIST_ITEM))

    for fault in tour.faults:
        print(f"FAIL: unnamed focusable control in {fault}")
    if tour.faults:
        sys.exit(1)
    print("every focusable control of the welcome, About, setup, question, answer and results windows has a name")


if __name__ == "__main__":
    main()
