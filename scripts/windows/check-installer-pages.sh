#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks through the installer's pages in a fresh Wine prefix as a teacher does, pressing
# Enter on each: the welcome, the licence to read (no acceptance), the folder, and the
# finish page, whose boxes start the program and make the desktop shortcut. Each page is
# screenshotted into SHOTS/ and its texts are read from its controls (window-probe.exe):
# the caption on every page, no "Nullsoft" anywhere.
# Run by scripts/windows/test.sh, with DISPLAY and WINEPREFIX set to a new prefix.
# Usage: check-installer-pages.sh SETUP.exe PROBE.exe SHOTS
set -euo pipefail
setup=$1
probe=$2
shots=$3
: "${WINEPREFIX:?names a new Wine prefix}" "${DISPLAY:?names the X server}"
. "$(dirname "$0")/checks.sh"
rm -rf "$shots"
mkdir -p "$shots"
caption='Установка программы «Максимум массива» 1.0'

wine "$setup" &
installer=$!
texts() { wine "$probe" texts "$(basename "$setup")" 2>/dev/null | tr -d '\r'; }
# Waits for the page that shows a control with TEXT, then keeps its texts and a screenshot.
page() {
    local name=$1 text=$2 deadline=$((SECONDS + 60))
    until texts | cut -f3 | grep -qxF "$text"; do
        [ $SECONDS -lt $deadline ] || break
        sleep 0.5
    done
    shown=$(texts)
    check "$name page: shown" grep -qxF "$text" <(cut -f3 <<<"$shown")
    check "$name page: caption '$caption'" grep -qxF "caption	-	$caption" <<<"$shown"
    check "$name page: no Nullsoft" eval '! grep -qi nullsoft <<<"$shown"'
    local window
    window=$(xdotool search --onlyvisible --classname "$(basename "$setup")" | head -n 1)
    import -window "$window" "$shots/$name.png"
    xdotool windowfocus --sync "$window"
}
next_page() { xdotool key Return; }

page welcome 'Установка программы «Максимум массива»'
check "welcome page: in Russian, goes on with Далее" grep -qxF 'Button	-	&Далее >' <<<"$shown"
next_page
page licence 'Лицензия'
check "licence page: the GPL's text" grep -qF 'GNU GENERAL PUBLIC LICENSE' <<<"$shown"
# No "Принимаю" button, no box to tick or choice to make: back, on, or cancel.
buttons=$(grep '^Button' <<<"$shown" | cut -f3 | LC_ALL=C sort | paste -sd '|')
check "licence page: nothing to accept, the buttons Далее, Назад, Отмена (were $buttons)" \
    test "$buttons" = '&Далее >|< &Назад|Отмена'
next_page
page folder 'Выбор папки установки'
check "folder page: Program Files" grep -qxF 'Edit	-	C:\Program Files\ArrayMax' <<<"$shown"
next_page
page finish 'Программа «Максимум массива» установлена'
check "finish page: offers to start the program" grep -qxF 'Button	checked	Запустить программу' <<<"$shown"
check "finish page: offers a desktop shortcut" grep -qxF 'Button	checked	Создать ярлык на рабочем столе' <<<"$shown"
next_page

window=$(program_window)
check "finish: the program started" test -n "$window"
check "finish: the desktop shortcut" test -f "$WINEPREFIX/drive_c/users/Public/Desktop/Максимум массива.lnk"
wait "$installer" || true
wineserver -k || true

echo "check-installer-pages: $failures failed; the pages are in $shots"
[ "$failures" -eq 0 ]
