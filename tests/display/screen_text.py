# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the text of the program's screen area as the accessibility bus gives it."""
import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402


def text_of(accessible):
    if accessible.get_role() == Atspi.Role.TEXT:
        return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))
    for i in range(accessible.get_child_count()):
        found = text_of(accessible.get_child_at_index(i))
        if found is not None:
            return found
    return None


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is not None and app.get_name() == 'arraymax':
        print(text_of(app) or '')
