// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResidentMemory.h"

#include <QFile>

// Finds the VmRSS line in the process's /proc status and returns its first number, so "VmRSS:
// 5124 kB" gives 5124, and a missing file or line gives 0.
qint64 residentKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}
