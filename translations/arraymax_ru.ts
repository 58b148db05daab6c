<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="108"/>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="110"/>
        <source>five values from %1 to %2 joined by commas (such as 2,3,4,5,2)</source>
        <translation>пять значений от %1 до %2 через запятую (например, 2,3,4,5,2)</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="117"/>
        <source>Watch a Pascal program find the maximum of an array, one statement at a time.</source>
        <translation>Программа на Паскале ищет максимум массива, по одному оператору за шаг.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="118"/>
        <source>Keys in the window:</source>
        <translation>Клавиши в окне:</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="120"/>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="122"/>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="125"/>
        <source>Open the window at PERCENT of its size: %1.</source>
        <translation>Открыть окно в размере ПРОЦЕНТЫ от обычного: %1.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="126"/>
        <source>PERCENT</source>
        <translation>ПРОЦЕНТЫ</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="129"/>
        <source>Run automatically at one step every SECONDS: %1.</source>
        <translation>Автоматическое выполнение по шагу в СЕКУНДЫ: %1.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="130"/>
        <source>SECONDS</source>
        <translation>СЕКУНДЫ</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="133"/>
        <source>Have every run draw VALUES instead of random ones: %1.</source>
        <translation>Брать в каждом запуске ЗНАЧЕНИЯ вместо случайных: %1.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="134"/>
        <source>VALUES</source>
        <translation>ЗНАЧЕНИЯ</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="141"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="151"/>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>лишний аргумент «%1».</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="155"/>
        <source>--zoom takes %1, not &apos;%2&apos;.</source>
        <translation>--zoom принимает %1, а не «%2».</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="162"/>
        <source>--pace takes %1, not &apos;%2&apos;.</source>
        <translation>--pace принимает %1, а не «%2».</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="169"/>
        <source>--values takes %1, not &apos;%2&apos;.</source>
        <translation>--values принимает %1, а не «%2».</translation>
    </message>
</context>
</TS>
