#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader is given, as far as Wine 10 shows it (Debian 13): the
# program's UI Automation names and descriptions, read by a UI Automation client, and a
# notification event raised for every step's sentence, in order, with its text. Wine 10
# says a client always listens and logs each UiaRaiseNotificationEvent with its text
# (WINEDEBUG=fixme+uiautomation), but delivers none to a client: what NVDA and Narrator
# make of the events is not shown here.
# The program is given its values (--values), so that every sentence is known.
# Run by scripts/windows/test.sh under Wine 10 (check-wine-release.sh 13 runs it in a Debian
# 13 root), on an X server of its own.
# Usage: check-uia.sh PROGRAM-FOLDER UIA-CLIENT.exe
set -euo pipefail
folder=$1
client=$2
failures=0
pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

work=$(mktemp -d /tmp/arraymax-uia.XXXXXX)
xserver=
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xserver=$!
timeout 30 sh -c 'until [ -s "$1" ]; do sleep 0.1; done' - "$work/display"
export DISPLAY=:$(cat "$work/display")
export WINEPREFIX=$work/prefix HOME=$work WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
wineboot --init >/dev/null 2>&1
windows_path() { echo "Z:${1//\//\\}"; }

log=$work/program.log
(cd "$folder" && WINEDEBUG=fixme+uiautomation exec wine ./arraymax.exe --values 3,5,2,4,2 2>"$log") &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --classname arraymax.exe | head -n 1)

# The client asks for the window's element as a screen reader does when the window gets
# the focus; Qt raises no event before a client has asked.
tree=$work/tree.txt
check "a UI Automation client gets the window's element and its tree" \
    wine "$client" "$(windows_path "$tree")" 2>/dev/null
element() { grep -qxF "$1" "$tree" 2>/dev/null; }
check "the window's element is named by its caption" \
    element $'Ввод и вывод одномерного массива, поиск максимального значения в  массиве\t\t'
check "a listing line is named by its number and text" element $'Строка 8, m[x] := random(4)+2;\t\t'
check "the screen area: its name, and its description in full" element $'Экран\tвывод программы\t'
check "Next: its name, and its work and keys in full" \
    element $'Next\tВыполнить следующий оператор, клавиша F8. Шаг назад, Ctrl+Z или Backspace. Шаг полностью для экранного диктора, F9.\t'

# Each notification Wine logged, one a line: kind, processing and the text, Wine's \XXXX
# escapes turned back into characters (a text Wine cut ends in "...").
raised() {
    { grep -a 'UiaRaiseNotificationEvent' "$log" || true; } |
        perl -CS -ne 'if (/\(\w+, (\d+), (\d+), L"(.*?)"(\.\.\.)?, L"/) {
            my ($kind, $processing, $text, $cut) = ($1, $2, $3, $4 // "");
            $text =~ s/\\([0-9a-f]{4})/chr(hex($1))/ge;
            print "$kind $processing $text$cut\n" }'
}
# The next sentence raised after the COUNT already raised, waited for up to 10 s; a step
# that raised none is compared with nothing, and the next one with its own.
next_raised() {
    local count=$1 deadline=$((SECONDS + 10))
    until [ "$(raised | wc -l)" -gt "$count" ] || ((SECONDS > deadline)); do sleep 0.05; done
    raised | sed -n "$((count + 1))p"
}
# Kind Other (4) and processing ImportantMostRecent (1), so that a pupil stepping on hears
# the newest sentence and no older one behind it, and the text whole: every sentence
# checked here is shorter than what Wine logs of a text (about 60 characters).
told() { [ "$1" = "4 1 $2" ]; }

xdotool windowfocus --sync "$window"
# The run with the values the program was given, by hand: each key and the sentence the
# design has a screen reader hear for it. F9 and Ctrl+Z on the way, F9 after the end.
keys_and_sentences='F5 Начало программы.
F8 Заполнение, X = 1.
F8 Случайно M1 = 3.
F8 Заполнение, X = 2.
F8 Случайно M2 = 5.
F8 Заполнение, X = 3.
F8 Случайно M3 = 2.
F8 Заполнение, X = 4.
F8 Случайно M4 = 4.
F8 Заполнение, X = 5.
F8 Случайно M5 = 2.
F8 Заполнение окончено.
F8 Вывод, X = 1.
F8 Выведено M1 = 3.
F8 Вывод, X = 2.
F8 Выведено M2 = 5.
F8 Вывод, X = 3.
F8 Выведено M3 = 2.
F8 Вывод, X = 4.
F8 Выведено M4 = 4.
F8 Вывод, X = 5.
F8 Выведено M5 = 2.
F8 Вывод окончен.
F8 Перевод строки.
F8 MAX = M1 = 3.
F8 Поиск, X = 2.
F8 M2 больше MAX.
F8 MAX = M2 = 5.
F9 Строка 15, max присвоить m x. MAX = M2 = 5.
ctrl+z Шаг назад. M2 больше MAX.
F8 MAX = M2 = 5.
F8 Поиск, X = 3.
F8 M3 не больше MAX.
F8 Поиск, X = 4.
F8 M4 не больше MAX.
F8 Поиск, X = 5.
F8 M5 не больше MAX.
F8 Поиск окончен.
F8 Выведен максимум 5.
F8 Конец программы.
F9 Конец, максимум 5.'
steps=0
while read -r key expected; do
    before=$(raised | wc -l)
    xdotool key --clearmodifiers "$key"
    heard=$(next_raised "$before")
    steps=$((steps + 1))
    check "$key: '$expected' raised (was '${heard:-nothing}')" told "$heard" "$expected"
done <<<"$keys_and_sentences"
sleep 1
check "one notification a step: $steps steps, $(raised | wc -l) raised" test "$(raised | wc -l)" -eq "$steps"

echo "check-uia: $failures failed"
[ "$failures" -eq 0 ]
