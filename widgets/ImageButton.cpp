// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageButton.h"

#include "ImageFile.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
// Builds a button's icon from bitmaps named after its image: drawing picks and scales one,
// withTransparentBackground clears its background, and buttonIcon gathers the pixmaps for both
// densities. setImageSize runs all this anew for each size.
constexpr int drawnSize = 24;
// From half again the drawn size up, the double-size drawing is scaled down rather than
// the drawn one up, so that enlarged images stay sharp.
constexpr int doubleDrawingFrom = drawnSize * 3 / 2;

QImage withTransparentBackground(const QString& file)
{
    QImage image = readImage(file, "BMP");
    // The bottom left pixel gives the background colour; pixels of that colour inside the drawing
    // turn transparent too.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

// For example, 30 pixels scales the single drawing up, while 36 or 48 takes the double one.
// Scaling follows the clearing, as smoothed edges would no longer match the background colour
// exactly.
QPixmap drawing(const QString& name, int pixels)
{
    const bool doubleSize = pixels >= doubleDrawingFrom;
    const QString suffix = doubleSize ? QStringLiteral("@2x") : QString();
    QImage image = withTransparentBackground(QStringLiteral(":/images/%1%2.bmp").arg(name, suffix));
    if (image.width() != pixels)
        image = image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

QPixmap blank(int pixels)
{
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// For single- and double-density screens.
QIcon buttonIcon(const QString& name, int size)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap drawn = drawing(name, size * scale);
        // A 48-pixel pixmap with ratio 2 counts as 24 wide.
        drawn.setDevicePixelRatio(scale);
        icon.addPixmap(drawn, QIcon::Normal);
        QPixmap none = blank(size * scale);
        none.setDevicePixelRatio(scale);
        // Without this Qt would derive a greyed image; the blank one hides it but keeps its room.
        icon.addPixmap(none, QIcon::Disabled);
    }
    return icon;
}
} // namespace

ImageButton::ImageButton(const QString& caption, const QString& image, QWidget* parent)
    : QPushButton(caption, parent), imageName(image)
{
    setImageSize(drawnSize);
}

void ImageButton::setImageSize(int size)
{
    setIcon(buttonIcon(imageName, size));
    setIconSize(QSize(size, size));
}
