# SPDX-License-Identifier: GPL-3.0-or-later
"""The role words a screen reader says with the program's controls, as the program itself
gives them on the accessibility bus: in Russian, as the window is, whatever the locale
("Next кнопка", not "Next push button"). Orca says the word the program gives.
Usage: accessibility_bus.sh role_words.py ARRAYMAX"""
import subprocess
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

# Control name: the role word a pupil hears.
EXPECTED = {'Next': 'кнопка', 'Экран': 'текст'}


def named(accessible, wanted, found):
    name = accessible.get_name() or ''
    if name in wanted and name not in found:
        found[name] = accessible.get_localized_role_name()
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            named(child, wanted, found)
    return found


def program_roles():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == 'arraymax':
            return named(app, EXPECTED, {})
    return {}


program = subprocess.Popen([sys.argv[1]])
try:
    heard = {}
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and len(heard) < len(EXPECTED):
        time.sleep(0.5)
        try:
            heard = program_roles()
        except GLib.Error:
            heard = {}
    if heard != EXPECTED:
        print('role words: expected %r, the program gives %r' % (EXPECTED, heard))
        sys.exit(1)
    print('role words: %r' % heard)
finally:
    program.terminate()
    program.wait(10)
