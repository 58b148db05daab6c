// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>

// A setting that goes in fixed steps, each named by a number: the paces by seconds, the
// zoom by per cent. The step a typed number names, and the names listed for messages.
namespace NamedSteps {
// The step of `steps` that `text` names, or none: `read` takes the typed number as
// QString::toInt() and QLocale::toDouble() do, saying whether there was one, and
// `numberOf` gives a step's number in the same unit. A number typed as a decimal
// fraction rarely equals a computed one exactly, so they need only be that close.
template <typename Step, std::size_t count, typename Read, typename NumberOf>
std::optional<Step> stepNamed(const Step (&steps)[count], const QString& text, Read read, NumberOf numberOf)
{
    bool number = false;
    const double typed = read(text, &number);
    if (!number)
        return std::nullopt;
    const auto named = std::find_if(std::begin(steps), std::end(steps), [&](const Step& step) {
        return std::abs(typed - double(numberOf(step))) < 1e-6;
    });
    if (named == std::end(steps))
        return std::nullopt;
    return *named;
}

// "0.5, 1, 2, 3 or 5": each step as `name` gives it, the last joined by `orWord`.
template <typename Step, std::size_t count, typename Name>
QString stepList(const Step (&steps)[count], Name name, const QString& orWord)
{
    QStringList names;
    for (const Step& step : steps)
        names << name(step);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + orWord + last;
}
} // namespace NamedSteps
