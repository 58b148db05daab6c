// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include "ImageFile.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {
constexpr int pictureSize = 24;

QPixmap withTransparentBackground(const QString& file)
{
    const QImage picture = readImage(file, "BMP");
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(transparent, Qt::MaskInColor)));
    return pixmap;
}

QPixmap blank(int scale)
{
    QPixmap pixmap(pictureSize * scale, pictureSize * scale);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon pictureIcon(const QString& name)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        QPixmap picture = withTransparentBackground(QStringLiteral(":/pictures/%1%2.bmp").arg(name, suffix));
        picture.setDevicePixelRatio(scale);
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(blank(scale), QIcon::Disabled);
    }
    return icon;
}
} // namespace

PictureButton::PictureButton(const QString& caption, const QString& picture, QWidget* parent)
    : QPushButton(caption, parent)
{
    setIcon(pictureIcon(picture));
    setIconSize(QSize(pictureSize, pictureSize));
}
