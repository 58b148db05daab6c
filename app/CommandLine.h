// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/ChosenValues.h"
#include "run/Pace.h"
#include "window/KeyBindings.h"

#include <QStringList>
#include <optional>
#include <variant>

// What the command line asks the window for.
struct StartOptions
{
    int zoomPercent;
    Pace::Interval pace;
    std::optional<ChosenValues> values; // none for random ones
    // Qt's -display and -platform, which Qt reads for itself; empty when not given.
    QString display;
    QString platform;
};

// Reads the program's arguments before any display is opened. Qt's own options
// (-platform, -style, ...) are let through for the application to take. --help and
// --version are answered on standard output, mistakes on standard error; either
// way the program ends with the exit status returned. The help lists the window's keys in
// `language`, that of the translation loaded for the command line.
std::variant<StartOptions, int> readCommandLine(const QStringList& arguments, KeyLanguage language);
