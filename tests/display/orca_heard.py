# SPDX-License-Identifier: GPL-3.0-or-later
"""Judges what a pupil heard, from the logs orca_hears.sh gathered: what Orca sent to
speech (its debug log) and what speech-dispatcher played of it (the index marks before
each word and the one it adds at the end: a sentence whose end mark was played was heard
in full). Prints the timeline and the figures, and fails with the reasons. The scene
(orca_hears.sh) says which parts were played; a part missing from its log fails.
Usage: orca_heard.py WORK_FOLDER tour|manual|fast|table ORCA_VERSION"""
import datetime
import html
import os
import re
import subprocess
import sys

work, scene, version = sys.argv[1], sys.argv[2], sys.argv[3]
orca_major = int(version.split('.')[0])

# Design values: a sentence a pupil can hear whole between presses of F8 every 3.5 s, after
# Orca's echo of the key (the sentence begins about 0.9 s after the key).
PUPIL_PACE = 3.5  # s between presses
LONGEST_SENTENCE = 2.6  # s at espeak-ng's Russian voice, 175 words a minute
AUTOMATIC_PACE = 1.0  # s a step
LAST_HEARD_WITHIN = 3.0  # s after the run's last step
# Stepping fast: the last step's news begins this soon after the last key.
LAST_NEWS_WITHIN = 1.5  # s
# The title and where the focus is, measured with Orca 43: 8.4 s; the boxes read too, 27 s.
LONGEST_STARTUP = 10.0  # s

SD_LINE = re.compile(r'^\[\w+ (\w+ +\d+ [\d:]+ \d+) : +(\d+)\] speechd: +(.*)$')
MARK = re.compile(r'<mark name="([^"]*)"/>')
ORCA_LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?:\s*\{.*)?$")
# A box as a pupil hears it named, with or without its value: "M1 = 3", "MAX".
BOX_NAMED = re.compile(r'\b(M\[\d\]|M\d|X|MAX)(?!\w)')
ECHO = re.compile(r'((левый|правый|left|right) )?(shift|control|пробел|space|f\d+|табуляция|tab|забой|backspace|минус|плюс|minus|plus|равно|equal|тире|pause|c|с)', re.I)
# Orca's flat review, in and out, in Russian or English.
FLAT_REVIEW = re.compile(r'режима? общего осмотра|flat review', re.I)


def seconds(stamp, micro):
    t = datetime.datetime.strptime(stamp, '%b %d %H:%M:%S %Y')
    return t.hour * 3600 + t.minute * 60 + t.second + int(micro) / 1e6


def dated_lines():
    """speech-dispatcher's lines with their times. It reads the second before the
    microsecond: a line written as a second turns can bear the second before with the
    new second's microsecond, a second early. Its lines come in order, so such a line
    shows as one dated before the line above it, or as one a second and a moment before
    the line below it; lines written together as it turns all bear it, so they are mended
    from the last, which the line below it shows."""
    lines = []
    with open(os.path.join(work, 'speech-dispatcher.log'), encoding='utf-8', errors='replace') as log:
        for line in log:
            m = SD_LINE.match(line)
            if m:
                lines.append([seconds(m.group(1), m.group(2)), m.group(3)])
    turn = 0.05  # s: how soon after a second's turn a line may bear the second before
    for line, below in reversed(list(zip(lines, lines[1:]))):
        if line[0] % 1 < turn and 0 <= below[0] - (line[0] + 1) < turn:
            line[0] += 1
    for above, line in zip(lines, lines[1:]):
        if line[0] < above[0] - 0.5:
            line[0] += 1
    return lines


def utterances():
    """What Orca gave speech-dispatcher, in order: when it came, and, if it was played,
    each mark's play time. Speech dropped from the queue unplayed has no marks."""
    said, playing, first_unplayed = [], None, 0
    for at, rest in dated_lines():
        if rest.startswith('Queueing message |<speak>'):
            ssml = rest.split('|', 2)[1]
            said.append({'sent': at, 'ssml': ssml, 'played': {}, 'words': []})
        elif rest.startswith('Command sent to output module: |<speak>'):
            # Matched by its marks: speech-dispatcher spells punctuation out in the text.
            ssml = rest.split('|', 2)[1]
            marks = [m for m in MARK.findall(ssml) if not m.startswith('__spd_')]
            playing = next((u for u in said[first_unplayed:]
                            if not u['words'] and MARK.findall(u['ssml']) == marks), None)
            if playing:
                first_unplayed = said.index(playing) + 1
                parts = MARK.split(ssml.replace('<speak>', '').replace('</speak>', ''))
                playing['words'] = [(parts[i], parts[i + 1]) for i in range(1, len(parts), 2)]
        elif rest.startswith('speak_queue reporting index mark |') and playing:
            playing['played'].setdefault(rest.split('|')[1], at)
    for u in said:
        u['text'] = html.unescape(MARK.sub('', u['ssml'].replace('<speak>', '').replace('</speak>', ''))).strip()
        marks = [mark for mark, _ in u['words']]
        u['full'] = bool(marks) and marks[-1] in u['played']
        u['begin'] = min(u['played'].values()) if u['played'] else None
        u['end'] = u['played'].get(marks[-1]) if marks else None
        # A word was heard whole when the mark after it was played.
        u['heard'] = ''.join(w for i, (_, w) in enumerate(u['words'][:-1])
                             if any(m in u['played'] for m in marks[i + 1:])).strip()
    return said


def orca_sent():
    sent = []
    with open(os.path.join(work, 'orca.log'), encoding='utf-8', errors='replace') as log:
        for line in log:
            m = ORCA_LINE.match(line)
            if m:
                sent.append((int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)), m.group(4)))
    return sent


def key_presses():
    presses = []
    with open(os.path.join(work, 'keys'), encoding='utf-8') as keys:
        for line in keys:
            at, what, key = line.split()
            presses.append((float(at), what, key))
    return presses


def spoken_length(text):
    """Seconds espeak-ng's Russian voice takes at 175 words a minute (22050 Hz, 16 bit)."""
    wave = subprocess.run(['espeak-ng', '-v', 'ru', '-s', '175', '--stdout', text],
                          capture_output=True, check=True).stdout
    return (len(wave) - 44) / 44100


said, sent, presses = utterances(), orca_sent(), key_presses()
failures = []


def check(ok, why):
    if not ok:
        failures.append(why)
    return ok


def echo(u):
    return ECHO.fullmatch(u['text'].strip(' .')) is not None


def within(start, stop):
    return [u for u in said if start <= u['sent'] < stop]


def orca_within(start, stop):
    return ' '.join(text for at, text in sent if start <= at < stop)


def news_heard(u):
    """The sentence's first sentence, its news, played to its last word."""
    marks = [mark for mark, _ in u['words']]
    for i, (_, word) in enumerate(u['words']):
        if word.rstrip().endswith(('.', '!', '?')):
            return any(m in u['played'] for m in marks[i + 1:])
    return u['full']


def show(u):
    state = 'full' if u['full'] else 'CUT after %r' % u['heard'] if u['words'] else 'DROPPED unplayed'

    lag = '%5.2f' % (u['begin'] - u['sent']) if u['begin'] else '  -  '
    return '%9.2f +%s %s %r' % (u['sent'] % 100000, lag, state, u['text'])


print('orca_heard: Orca %s; every utterance: sent time, wait before it sounded, heard or cut' % version)
for at, what, key in presses:
    print('%9.2f key %s %s' % (at % 100000, what, key))
for u in said:
    print(show(u))

bounds = [at for at, _, _ in presses] + [float('inf')]
windows = [(what, key, bounds[i], bounds[i + 1]) for i, (_, what, key) in enumerate(presses)]
played = {what for what, _, _, _ in windows}
for part in {'tour': ('pace', 'review', 'copy', 'step', 'back', 'tab', 'stop', 'auto', 'pause', 'help', 'unhelp'),
             'manual': ('step',), 'fast': ('step', 'fast'),
             'table': ('step', 'table', 'row', 'cell', 'copy', 'back-to-window', 'values', 'value', 'set')}[scene]:
    check(part in played, 'the scene %s has no %s in its log' % (scene, part))

# Start-up: the title and where the focus is, not the whole panel.
_, _, started, first_key = windows[0]
startup = within(started, first_key)
startup_text = orca_within(started, first_key)
if startup and startup[0]['begin'] and startup[-1]['end']:
    print('orca_heard: start-up speech %.1f s: %r' % (startup[-1]['end'] - startup[0]['begin'], startup_text))
check('Ввод и вывод одномерного массива' in startup_text, 'start-up: the window title was not said')
check('Экран' in startup_text, 'start-up: where the focus is (the screen area) was not said')
check('не задано' not in startup_text, 'start-up: the whole panel was read: %r' % startup_text)
check(not BOX_NAMED.search(startup_text), 'start-up: a box was said, none holding a value: %r' % startup_text)
if orca_major < 48 and startup and startup[-1]['end']:
    check(startup[-1]['end'] - startup[0]['begin'] <= LONGEST_STARTUP,
          'start-up: %.1f s of speech' % (startup[-1]['end'] - startup[0]['begin']))

# The pace keys, the copy, the step taken back, Stop and Pause are said, whatever the release.
for what, key, start, stop in windows:
    if what not in ('pace', 'copy', 'back', 'stop', 'pause'):
        continue
    news = [u for u in within(start, stop) if not echo(u)]
    check(news and all(u['full'] for u in news),
          '%s (%s): nothing heard in full: %r' % (what, key, [show(u) for u in news]))

# The keypad's minus is Orca's: it goes into flat review and out again, and the program's
# pace stays as it was (no pace is said; the automatic run later says a second a step).
for what, key, start, stop in windows:
    if what != 'review':
        continue
    text = orca_within(start, stop)
    check(FLAT_REVIEW.search(text), 'keypad minus: Orca did not toggle its flat review: %r' % text)
    check('на шаг' not in text, 'keypad minus: the program changed its pace: %r' % text)
answers = {'copy': 'скопирован', 'pause': 'Пауза'}
auto_keys = [(key, start, stop) for what, key, start, stop in windows if what == 'auto']
if auto_keys:
    key, start, stop = auto_keys[0]
    check('Автоматически' in orca_within(start, stop),
          'auto (%s): its pace not said as it began: %r' % (key, orca_within(start, stop)))
for what, key, start, stop in windows:
    if what in answers:
        check(answers[what] in orca_within(start, stop),
              '%s (%s): no answer: %r' % (what, key, orca_within(start, stop)))

# Tab round the controls in a run: each said with its name and what it does, in full;
# the screen area with its name and role.
controls = [('Next', 'Выполнить следующий оператор'), ('Stop', 'Остановить выполнение'),
            ('Auto', 'Выполнять автоматически'), ('Pause', 'Переключить автоматическое'),
            ('Экран', 'вывод программы')]
reached = []
for what, key, start, stop in windows:
    if what != 'tab':
        continue
    text = orca_within(start, stop)
    found = [name for name, does in controls if name in text and does in text]
    check(found, 'Tab: no control said with its name and what it does: %r' % text)
    reached += found
    check(all(u['full'] for u in within(start, stop)), 'Tab: cut: %r' % text)
    # Orca names brackets and colons aloud ("левая круглая", "двоеточие").
    check(not re.search(r'[():]', text), 'Tab: brackets or colons, said as words: %r' % text)
check('Экран' in reached or 'tab' not in played, 'Tab: the screen area was not reached and said')

# The Tab into the screen area mid-run, after a step taken back: the values the boxes hold
# then, named as the steps' news names them, and no other.
boxes = []
if 'tab' in played:
    boxes = open(os.path.join(work, 'boxes-at-tab'), encoding='utf-8').read().split('\n')
held = dict(re.fullmatch(r'(\S+) = (\d+)', b).groups() for b in boxes if ' = ' in b)
unset = [b.split()[0] for b in boxes if b.endswith('не задано')]
if 'tab' in played and check(len(held) + len(unset) == 7 and held,
                             'the boxes were not read before the Tab: %r' % boxes):
    into_screen = [(start, stop) for what, _, start, stop in windows
                   if what == 'tab' and 'вывод программы' in orca_within(start, stop)]
    told = orca_within(*into_screen[-1]) if into_screen else ''
    ends = [u['end'] for u in within(*into_screen[-1]) if u['end']] if into_screen else []
    print('orca_heard: Tab into the screen area, the boxes holding %s: %r, said in %.1f s' % (
        ', '.join('%s = %s' % box for box in held.items()), told,
        max(ends) - into_screen[-1][0] if ends else float('nan')))
    for name, value in held.items():
        check(re.search(r'\b%s = %s\b' % (name, value), told),
              'Tab into the screen area: %s = %s not said: %r' % (name, value, told))
    for name in unset:
        check(not re.search(r'\b%s = ' % name, told),
              'Tab into the screen area: %s said, which holds no value: %r' % (name, told))

# The run stepped by F8 at the pupil's pace.
steps = [w for w in windows if w[0] == 'step']
lengths = {}
for what, key, start, stop in steps:
    news = [u for u in within(start, stop) if not echo(u)]
    if not check(news, 'F8 at %.2f: nothing sent to speech' % (start % 100000)):
        continue
    for u in news:
        lengths[u['text']] = lengths.get(u['text']) or spoken_length(u['text'])
full = sum(all(u['full'] for u in within(s, e) if not echo(u)) for _, _, s, e in steps)
print('orca_heard: stepping by F8 every %.1f s: %d of %d steps heard in full' % (PUPIL_PACE, full, len(steps)))
if lengths:
    print('orca_heard: longest sentence %.2f s: %r' % max((v, k) for k, v in lengths.items()))
maximum = None
if scene == 'manual':
    screen = open(os.path.join(work, 'screen-after-manual'), encoding='utf-8').read()
    maximum = re.search(r'Максимум = *(\d)', screen)
    check(maximum, 'the manual run did not end with the maximum on the screen: %r' % screen)
for what, key, start, stop in steps:
    for u in within(start, stop):
        if not echo(u):
            check(news_heard(u), 'F8 at %.2f: its news was cut: %s' % (start % 100000, show(u)))
for text, length in sorted(lengths.items()):
    check(length <= LONGEST_SENTENCE, 'a sentence of %.2f s: %r' % (length, text))

# The maximum heard once as the run ends: written, then the end.
if maximum:
    ending = [u for _, _, start, stop in steps[-2:] for u in within(start, stop) if not echo(u)]
    with_maximum = [u for u in ending if re.search(r'максимум %s\b' % maximum.group(1), u['text'])]
    check(len(with_maximum) == 1 and with_maximum[0]['full'], 'the maximum %s not heard once at the end: %r'
          % (maximum.group(1), [show(u) for u in ending]))

# The automatic run: speech keeps up with the window.
automatic = [u for what, _, start, stop in windows if what == 'auto'
             for u in within(start, stop) if not echo(u)]
check(automatic or 'auto' not in played, 'the automatic run: nothing sent to speech')
if automatic:
    behind = max((u['begin'] or u['sent'] + 99) - u['sent'] for u in automatic)
    print('orca_heard: automatic run: %d sentences, the longest wait before one sounded %.1f s' %
          (len(automatic), behind))
    screen = open(os.path.join(work, 'screen-after-auto'), encoding='utf-8').read()
    maximum = re.search(r'Максимум = *(\d)', screen)
    if check(maximum, 'the automatic run did not end with the maximum on the screen: %r' % screen):
        last = automatic[-1]
        if last['end']:
            print('orca_heard: the run\'s end heard %.1f s after its last step' % (last['end'] - last['sent']))
        check(last['full'] and maximum.group(1) in last['text'] and last['end'] - last['sent'] <= LAST_HEARD_WITHIN,
              'the automatic run\'s end with the maximum %s not heard within %.0f s: %s'
              % (maximum.group(1), LAST_HEARD_WITHIN, show(last)))
    key_times = [at for at, _, _ in presses]
    for u in automatic:
        # A key the pupil pressed (Pause) stops the speech: a sentence it found still waiting
        # is dropped, as the pupil asked.
        key_after = next((at for at in key_times if at > u['sent']), float('inf'))
        if not u['begin'] and key_after - u['sent'] < 2 * AUTOMATIC_PACE:
            continue
        # Started before the window has moved two steps on: at most one step behind.
        check(u['begin'] and u['begin'] - u['sent'] < 2 * AUTOMATIC_PACE,
              'the automatic run: speech more than a step behind: %s' % show(u))

# Stepping fast, then stopping: the last step's news begins soon after the last key and is
# heard in full, and no older step's sentence begins after that key.
if scene == 'fast':
    fast = [start for what, _, start, _ in windows if what == 'fast']
    last_key = fast[-1]
    news = [u for u in within(last_key, float('inf')) if not echo(u)]
    # Begun means a word was heard: a sentence the key cut before its first word never
    # sounded (its start mark alone played, as seen on a loaded 2-core machine).
    older = [u for u in said if u['sent'] < last_key and u['begin'] and u['begin'] >= last_key and u['heard']
             and not echo(u)]
    if check(news, 'stepping fast: the last step said nothing'):
        first = news[0]
        if first['begin']:
            print('orca_heard: stepping fast: the last step\'s news began %.2f s after the last key' %
                  (first['begin'] - last_key))
        check(first['begin'] and first['begin'] - last_key <= LAST_NEWS_WITHIN and first['full'],
              'stepping fast: the last step\'s news not begun within %.1f s and heard in full: %s'
              % (LAST_NEWS_WITHIN, show(first)))
    check(not older, 'stepping fast: older sentences began after the last key: %r' % [show(u) for u in older])

# F1: the help said open, in full, how it closes, and its text said by name as text to
# read, not as a label; Esc: back in the window. Nothing said names punctuation aloud.
for what, key, start, stop in windows:
    if what not in ('help', 'unhelp'):
        continue
    text = orca_within(start, stop)
    print('orca_heard: %s (%s): %r' % (what, key, text))
    check(not re.search(r'[():\[\]]', text), '%s: brackets or colons, said as words: %r' % (what, text))
    if what == 'help':
        opened = [u for u in within(start, stop) if u['text'].startswith('Справка открыта')]
        check(opened and opened[0]['full'] and 'Escape или F1 закрывают справку' in opened[0]['text'],
              'F1: the help not said open and how it closes: %r' % text)
        check(re.search(r'Справка[^.]*\btext\b', text), 'F1: the help\'s text not said as text: %r' % text)
    else:
        check('Ввод и вывод одномерного массива' in text, 'Esc: the window not said again: %r' % text)

# The trace table read as a table: named on opening with its size, a row read by Down with
# its step's number and statement, a cell by Right with its column's header; the copy
# answered; the values' boxes named without brackets, and the values set told.
if scene == 'table':
    heard = {what: orca_within(start, stop) for what, _, start, stop in windows}
    for what, expected, why in (
            ('table', r'Трассировочная таблица.*таблица.*12 столбц', 'F3: the table not said with its columns'),
            # Orca 48 says each cell's selection too ("не выделено").
            ('row', r'\b2\.( не выделено)? 7\.( не выделено)? for x := 1 to 5 do\.( не выделено)? 1\.( не выделено)? \?!',
             'Down: the row of step 2 not read'),
            ('cell', r'Строка (column header|заголовок столбца)', 'Right: the cell not said under its header'),
            ('copy', r'Трассировочная таблица скопирована', 'Ctrl+C in the table: no answer'),
            ('back-to-window', r'Ввод и вывод одномерного массива', 'F3 in the table: the window not reached'),
            ('values', r'Значения массива.*M1( spin button| счётчик)? \d', 'F2: the dialog and its first box not said'),
            ('set', r'Новые запуски берут значения \d, \d, \d, \d, \d', 'Return: the values set not told')):
        check(re.search(expected, heard.get(what, '')), '%s: %r' % (why, heard.get(what, '')))
    check('M[' not in heard.get('values', ''), 'F2: a bracket said: %r' % heard.get('values', ''))
    print('orca_heard: the table opened: %r; a row: %r; a cell: %r' % (
        heard.get('table', ''), heard.get('row', ''), heard.get('cell', '')))

for why in failures:
    print('orca_heard: FAILED: ' + why)
sys.exit(1 if failures else 0)
