// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Reads an image of a known format. With the format named and guessing off, Qt goes
// straight to its built-in reader; guessing would load every image plugin (gif, ico,
// jpeg) to ask each whether it reads the file.
QImage readImage(const QString& path, const char* format);
