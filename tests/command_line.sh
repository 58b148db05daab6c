#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, answered with no display: each row gives the arguments,
# the exit status, where the first line goes, a text that line must hold, and whether
# the usage follows. A mistake is told in one line, the usage starting on the next.
# Usage: command_line.sh ARRAYMAX VERSION
set -uo pipefail
# In English whatever the caller's locale; the Russian rows below ask for theirs.
export LC_ALL=C.UTF-8
program=$1
version=$2
failures=0

# arguments | status | stream | first line holds | usage follows
cases=(
    "--help|0|out|Usage: |yes"
    "-h|0|out|Usage: |yes"
    "--version|0|out|arraymax $version|no"
    "-v|0|out|arraymax $version|no"
    "--frobnicate|1|err|arraymax: Unknown option 'frobnicate'.|yes"
    "--zoom 130|1|err|arraymax: --zoom takes 100, 125, 150, 175 or 200, not '130'.|yes"
    "--zoom=big|1|err|arraymax: --zoom takes 100, 125, 150, 175 or 200, not 'big'.|yes"
    "--zoom|1|err|arraymax: Missing value after '--zoom'.|yes"
    "--pace 4|1|err|arraymax: --pace takes 0.5, 1, 2, 3 or 5, not '4'.|yes"
    "--pace=0,5|1|err|arraymax: --pace takes 0.5, 1, 2, 3 or 5, not '0,5'.|yes"
    "--pace|1|err|arraymax: Missing value after '--pace'.|yes"
    "--pace 0.5|1|err|no graphical display could be opened|no"
    "--values 4,4,4,4|1|err|arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not '4,4,4,4'.|yes"
    "--values=2,3,4,5,6|1|err|arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not '2,3,4,5,6'.|yes"
    "--values 4;4;4;4;4|1|err|arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not '4;4;4;4;4'.|yes"
    "--values=|1|err|arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not ''.|yes"
    "--values|1|err|arraymax: Missing value after '--values'.|yes"
    "--values 2,3,4,5,2|1|err|no graphical display could be opened|no"
    "lesson.pas|1|err|arraymax: unexpected argument 'lesson.pas'.|yes"
    "-style Fusion -reverse --version|0|out|arraymax $version|no"
    "--zoom 150|1|err|no graphical display could be opened|no"
    "-platform offscreen --zoom 175 --help|0|out|Usage: |yes"
)

for case in "${cases[@]}"; do
    IFS='|' read -r arguments status stream first usage <<<"$case"
    read -ra words <<<"$arguments"
    out=$(mktemp)
    err=$(mktemp)
    timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "${words[@]}" >"$out" 2>"$err"
    got=$?
    [ "$stream" = out ] && shown=$out other=$err || { shown=$err; other=$out; }
    problem=""
    [ "$got" -eq "$status" ] || problem="exit status $got, expected $status"
    [ -z "$problem" ] && ! head -n 1 "$shown" | grep -qF -- "$first" && problem="first line is not: $first"
    [ -z "$problem" ] && [ -s "$other" ] && problem="the other stream is not empty"
    [ -z "$problem" ] && [ "$usage" = yes ] && ! grep -q -- '--zoom <PERCENT>' "$shown" && problem="no usage"
    [ -z "$problem" ] && [ "$status" -ne 0 ] && [ "$usage" = yes ] && ! sed -n 2p "$shown" | grep -q '^Usage: ' &&
        problem="the mistake is not one line before the usage"
    [ -z "$problem" ] && [ "$usage" = no ] && [ "$(wc -l <"$shown")" -ne 1 ] && problem="more than one line"
    if [ -n "$problem" ]; then
        echo "FAIL arraymax $arguments: $problem"
        sed 's/^/    /' "$out" "$err"
        failures=$((failures + 1))
    else
        echo "ok   arraymax $arguments"
    fi
    rm -f "$out" "$err"
done

# What was typed comes back as text: control and format characters as escapes, which the
# terminal shows instead of obeying (the first would retitle it), and a long value cut
# with an ellipsis. Each pair: one argument, the whole first line, in UTF-8 whatever the
# caller's locale.
long=$(printf '1%.0s' $(seq 5000))
typed=(
    $'--\e]0;x\a' "arraymax: Unknown option '\\x1b]0;x\\x07'."
    $'\u202etxt.exe' "arraymax: unexpected argument '\\u202etxt.exe'."
    "--zoom=$long" "arraymax: --zoom takes 100, 125, 150, 175 or 200, not '${long:0:40}…'."
    $'--values=4,4,\e[2J4,4,4' "arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not '4,4,\\x1b[2J4,4,4'."
    $'--values=4,4,4,4,4\n' "arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not '4,4,4,4,4\\x0a'."
    "--values=$long" "arraymax: --values takes five values from 2 to 5 joined by commas (such as 2,3,4,5,2), not '${long:0:40}…'."
)
for ((i = 0; i < ${#typed[@]}; i += 2)); do
    line=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "${typed[i]}" 2>&1 | head -n 1)
    if [ "$line" = "${typed[i + 1]}" ]; then
        echo "ok   ${typed[i + 1]}"
    else
        echo "FAIL expected ${typed[i + 1]}, the first line is $(printf %q "${line:0:200}")"
        failures=$((failures + 1))
    fi
done

# The help names every option, and every key of the window at the start of a line of its
# own, followed by what it does.
help=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
for word in "--pace <SECONDS>" "--values <VALUES>" "Ctrl+Z or Backspace  take the last step back"; do
    if grep -qF -- "$word" <<<"$help"; then
        echo "ok   arraymax --help names $word"
    else
        echo "FAIL arraymax --help does not name $word"
        failures=$((failures + 1))
    fi
done
keys_named() {
    local language=$1 text=$2
    shift 2
    for key in "$@"; do
        if grep -qE -- "^  ${key//+/\\+}  +[[:alpha:]]" <<<"$text"; then
            echo "ok   $language: arraymax --help lists $key"
        else
            echo "FAIL $language: arraymax --help does not list $key on a line of its own"
            failures=$((failures + 1))
        fi
    done
}
keys_named English "$help" F5 F8 F6 F7 Pause "Ctrl+Z or Backspace" minus plus F9 F11 Ctrl+C Ctrl+plus \
    Ctrl+minus Ctrl+0 F1 F2 F3

# Under a Russian locale the help and the mistakes are in Russian, Qt's own words for its
# parser too: the first line of each, then what the help must name.
russian=(
    "--help|Использование: "
    "--zoom 130|arraymax: --zoom принимает 100, 125, 150, 175 или 200, а не «130»."
    "--values 4,4|arraymax: --values принимает пять значений от 2 до 5 через запятую (например, 2,3,4,5,2), а не «4,4»."
    "--zoom|arraymax: Отсутствует значение после «--zoom»."
)
for case in "${russian[@]}"; do
    IFS='|' read -r arguments first <<<"$case"
    read -ra words <<<"$arguments"
    line=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=ru_RU.UTF-8 "$program" "${words[@]}" 2>&1 |
        head -n 1)
    if [[ $line == "$first"* ]]; then
        echo "ok   in Russian: arraymax $arguments"
    else
        echo "FAIL in Russian: arraymax $arguments: the first line is $line"
        failures=$((failures + 1))
    fi
done
help=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=ru_RU.UTF-8 "$program" --help)
keys_named Russian "$help" F5 F8 F6 F7 Pause "Ctrl+Z или Backspace" минус плюс F9 F11 Ctrl+C Ctrl+плюс \
    Ctrl+минус Ctrl+0 F1 F2 F3
for word in "Клавиши в окне:" "Ctrl+Z или Backspace  Шаг назад" "--values <ЗНАЧЕНИЯ>"; do
    if grep -qF -- "$word" <<<"$help"; then
        echo "ok   in Russian: arraymax --help names $word"
    else
        echo "FAIL in Russian: arraymax --help does not name $word"
        failures=$((failures + 1))
    fi
done

# With a display too, a mistake ends the program before any window opens: a window would
# keep it running until the timeout.
output=$(timeout 10 env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" --values 4,4,4,4,6 2>&1)
status=$?
if [ "$status" -eq 1 ] && head -n 1 <<<"$output" | grep -qF -- "arraymax: --values takes"; then
    echo "ok   arraymax --values 4,4,4,4,6 on a display"
else
    echo "FAIL arraymax --values 4,4,4,4,6 on a display: exit status $status, $(head -n 1 <<<"$output")"
    failures=$((failures + 1))
fi

# Qt's own options reach Qt: the platform named on the command line is the one it
# fails to find.
line=$(timeout 10 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:0 "$program" -platform missingplugin 2>&1)
if [ $? -eq 1 ] && grep -qF 'Could not find the Qt platform plugin "missingplugin"' <<<"$line"; then
    echo "ok   arraymax -platform missingplugin"
else
    echo "FAIL arraymax -platform missingplugin: $line"
    failures=$((failures + 1))
fi

# Where no display opens, the one line names the display tried (-display's, else the
# environment's) and the platform asked for, with what was typed escaped and cut as in
# a mistake, the whole line at most 200 characters, Qt's reason included. Each triple:
# the DISPLAY the program starts with (none for unset), one argument and its value, what
# the line holds.
long=$(printf 'p%.0s' $(seq 5000))
display_lines=(
    none "-platform"$'\n'$'\e[31mx' "(-platform \\x1b[31mx) could not be used: "
    :706 "-platform"$'\n'$'\e[31mx' "(DISPLAY=:706, -platform \\x1b[31mx) could not be used: "
    none "-display"$'\n'$':9\e]0;x\a' "(-display :9\\x1b]0;x\\x07) could not be used: "
    :706 "-display"$'\n'$':9\e]0;x\a' "(-display :9\\x1b]0;x\\x07) could not be used: "
    none "-platform"$'\n'"$long" "(-platform ${long:0:40}…) could not be used: "
    :706 "-platform"$'\n'"$long" "(DISPLAY=:706, -platform ${long:0:40}…) could not be used: "
    none "-display"$'\n'":999" "(-display :999) could not be used: "
    :706 "-display"$'\n'":999" "(-display :999) could not be used: "
    none "-platform"$'\n'"nonexistent" "(-platform nonexistent) could not be used: "
)
for ((i = 0; i < ${#display_lines[@]}; i += 3)); do
    display=${display_lines[i]}
    mapfile -t words <<<"${display_lines[i + 1]}"
    expected=${display_lines[i + 2]}
    [ "$display" = none ] && environment=(-u DISPLAY) || environment=("DISPLAY=$display")
    output=$(timeout 10 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" "$program" "${words[@]}" 2>&1)
    status=$?
    shown="DISPLAY=$display arraymax ${words[0]} $(printf %q "${words[1]:0:50}")"
    problem=""
    [ "$status" -eq 1 ] || problem="exit status $status, expected 1"
    [ -z "$problem" ] && [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] && problem="not one line"
    [ -z "$problem" ] && [ "${#output}" -gt 200 ] && problem="${#output} characters"
    [ -z "$problem" ] && [[ $output == *[[:cntrl:]]* ]] && problem="a control character"
    [ -z "$problem" ] && [[ $output != "arraymax: the graphical display $expected"* ]] &&
        problem="the line does not begin: arraymax: the graphical display $expected"
    if [ -n "$problem" ]; then
        echo "FAIL $shown: $problem"
        printf '    %q\n' "${output:0:300}"
        failures=$((failures + 1))
    else
        echo "ok   $shown"
    fi
done
exit $((failures > 0))
