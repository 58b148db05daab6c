// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include "ImageFile.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
// Builds a button's icon from bitmap resources: a drawing is chosen by pixel size, its background
// is cleared, it is scaled if needed, and it is stored beside a blank for the disabled state.
constexpr int drawnSize = 24;
// From half again the drawn size up, the double-size drawing is scaled down rather than
// the drawn one up, so that enlarged pictures stay sharp.
constexpr int doubleDrawingFrom = drawnSize * 3 / 2;

QImage withTransparentBackground(const QString& file)
{
    QImage picture = readImage(file, "BMP");
    // Rows count from the top, so height - 1 is the bottom one. The colour is taken before the
    // loop starts clearing pixels.
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == transparent)
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return picture;
}

QPixmap drawing(const QString& name, int pixels)
{
    // At size 24, scale 1 asks for 24 pixels, below 36, and takes the plain drawing; scale 2 asks
    // for 48 and takes the @2x one.
    const bool doubleSize = pixels >= doubleDrawingFrom;
    const QString suffix = doubleSize ? QStringLiteral("@2x") : QString();
    QImage picture = withTransparentBackground(QStringLiteral(":/pictures/%1%2.bmp").arg(name, suffix));
    if (picture.width() != pixels)
        picture = picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(picture);
}

QPixmap blank(int pixels)
{
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// For single- and double-density screens.
QIcon pictureIcon(const QString& name, int size)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap picture = drawing(name, size * scale);
        // Makes 48 pixels at scale 2 cover 24 logical ones.
        picture.setDevicePixelRatio(scale);
        icon.addPixmap(picture, QIcon::Normal);
        // Without a disabled picture Qt would grey the normal one; the equal size keeps the
        // caption in place.
        QPixmap none = blank(size * scale);
        none.setDevicePixelRatio(scale);
        icon.addPixmap(none, QIcon::Disabled);
    }
    return icon;
}
} // namespace

PictureButton::PictureButton(const QString& caption, const QString& picture, QWidget* parent)
    : QPushButton(caption, parent), pictureName(picture)
{
    setPictureSize(drawnSize);
}

void PictureButton::setPictureSize(int size)
{
    setIcon(pictureIcon(pictureName, size));
    setIconSize(QSize(size, size));
}
