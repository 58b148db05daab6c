// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageFile.h"

#include <QImageReader>

// Returns a null image when the file cannot be read as `format`.
QImage readImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
