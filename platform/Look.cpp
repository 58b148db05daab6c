#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace {
const QString tahomaFamily = QStringLiteral("Tahoma");

// Wine's metric-compatible Tahoma (Debian's fonts-wine) lies outside fontconfig's
// folders. Only the regular face is registered: Wine's bold file carries bold strokes
// only in its bitmaps up to 16 px, its outlines being regular strokes on wider
// advances, so at the program's bold sizes it would draw thin text that overflows
// the listing. Without it Qt emboldens the regular outlines.
const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

void registerTahoma()
{
    if (QFontDatabase::hasFamily(tahomaFamily))
        return;
    QFontDatabase::addApplicationFont(wineTahoma); // absent: the fallback font serves quietly
}
} // namespace

void setUpLook()
{
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    registerTahoma();
}

QFont tahoma(int pixelSize, bool bold)
{
    QFont font(tahomaFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
