# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what the program's cells and its X and MAX boxes hold, one a line, as the
accessibility bus names them: "M1 = 3", "MAX не задано"."""
import re

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

BOX = re.compile(r'^(M\d|X|MAX)( = \d+| не задано)$')


def boxes_in(accessible):
    name = accessible.get_name() or ''
    found = [name] if accessible.get_role() == Atspi.Role.LABEL and BOX.match(name) else []
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            found += boxes_in(child)
    return found


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is not None and app.get_name() == 'arraymax':
        print('\n'.join(boxes_in(app)))
