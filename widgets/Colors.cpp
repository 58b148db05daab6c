// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colors.h"

#include <QGuiApplication>

namespace {
// Looks a colour up in the application palette at each call, so palette changes show at once; the
// Active group keeps it the same in inactive windows.
QColor systemColor(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}
} // namespace

QColor clInfoBk()
{
    return systemColor(QPalette::ToolTipBase);
}
QColor clBtnFace()
{
    return systemColor(QPalette::Button);
}
QColor clBtnHighlight()
{
    return systemColor(QPalette::Light);
}
QColor clBtnShadow()
{
    return systemColor(QPalette::Dark);
}
QColor clWindowText()
{
    return systemColor(QPalette::WindowText);
}
