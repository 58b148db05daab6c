# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the text of the program's screen area as the accessibility bus gives it."""
import pyatspi

desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app is None or app.name != 'arraymax':
        continue
    screen = pyatspi.findDescendant(app, lambda x: x and x.getRole() == pyatspi.ROLE_TEXT)
    if screen:
        text = screen.queryText()
        print(text.getText(0, text.characterCount))
