// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A process's resident memory (VmRSS) in KiB, 0 when it cannot be read.
qint64 residentKib(qint64 pid);
