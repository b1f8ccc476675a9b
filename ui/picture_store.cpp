/*
 * Turns picture names into pixmaps drawn from the application's SVG resources, and maps dice and
 * balls to those names. DieName and BallName choose a name, and Pixmap renders it once for each
 * size and pixel ratio and keeps the result for the rest of the run. AppIcon builds the window
 * icon from one such render.
 */
#include "ui/picture_store.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace teeroll {

QString PictureStore::DieName(StoreImage image) {
    if (image == kBlankPicture) return picture::kBlank;
    // Image numbers 11 to 16 are the grey faces, so 13 gives die_grey_3, and 17 to 22 are the teal
    // faces, so 19 gives die_teal_3. Any other number except the blank gives an empty name, and
    // Pixmap then returns a null pixmap.
    if (image >= 11 && image <= 16) return QStringLiteral("die_grey_%1").arg(image - 10);
    if (image >= 17 && image <= 22) return QStringLiteral("die_teal_%1").arg(image - 16);
    return {};
}

QString PictureStore::BallName(BallPicture ball) {
    switch (ball) {
    case BallPicture::Birdie: return QStringLiteral("ball_birdie");
    case BallPicture::Par: return QStringLiteral("ball_par");
    case BallPicture::Bogey: return QStringLiteral("ball_bogey");
    case BallPicture::Plain: break;
    }
    return QStringLiteral("ball_plain");
}

QPixmap PictureStore::Pixmap(const QString& name, QSize size, qreal dpr) {
    if (name.isEmpty() || size.isEmpty()) return {};
    // This cache is never cleared. Its key joins the name, the logical size and the ratio, so
    // ball_par at 32x32 and ratio 2 is stored as ball_par@32x32@2.
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    // The image is sized in device pixels, so 32x32 at ratio 1.5 becomes 48x48. Setting the pixel
    // ratio below makes it paint at 32x32 logical pixels again.
    QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    // A missing or unreadable resource leaves the image fully transparent, and that blank pixmap
    // is still cached under its key.
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon PictureStore::AppIcon() {
    // Drawn once; the smaller size is scaled from it.
    const QPixmap large = Pixmap(picture::kAppIcon, {64, 64}, 1.0);
    QIcon icon(large);
    icon.addPixmap(large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return icon;
}

}  // namespace teeroll
