// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TraceRow.h"

#include <QList>
#include <QString>

// The trace table as it leaves the program, header row first: as tab-separated text, which
// a spreadsheet takes as cells, and as an HTML table, which a word processor takes as a
// table. Both hold the same texts.

// A row a line, each ended by CR LF as the clipboard's text is on Windows.
QString tabSeparated(const QList<TraceRow>& rows);
// A whole document in UTF-8, its texts escaped, with the spaces that HTML would collapse
// kept (the screen's "    3" keeps its width).
QString htmlTable(const QList<TraceRow>& rows);
