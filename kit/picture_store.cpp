// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/picture_store.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstring>
#include <future>
#include <unordered_map>

#include "kit/ball_words.h"

namespace teeroll {
namespace {

QString Key(const QString& name, QSize size, qreal dpr) {
    return QStringLiteral("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
}

// A ball with words is the plain ball with its words, in the language of the moment, over it.
bool HasWords(const QString& name) { return name.startsWith(QLatin1String("ball_")) && name != QLatin1String("ball_plain"); }

// Safe on any thread: SVG rendering into an image needs no window system.
QImage Draw(const QString& name, QSize size, qreal dpr) {
    QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Zero is transparent in this format; a plain clear, as QImage::fill would hand a large
    // picture to Qt's thread pool and start its threads at start-up.
    if (image.isNull()) return image;
    std::memset(image.bits(), 0, std::size_t(image.sizeInBytes()));
    const bool words = HasWords(name);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(words ? QStringLiteral("ball_plain") : name));
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        if (const std::optional<BallWords> said = words ? WordsOfBall(name) : std::nullopt) {
            painter.scale(image.width() / kBallUnits, image.height() / kBallUnits);
            PaintBallWords(painter, *said);
        }
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

// Text needs Qt's fonts; such pictures are left to the GUI thread.
bool HasText(const QString& name) {
    if (HasWords(name)) return true;
    QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("<text");
}

// Both touched on the GUI thread only; the worker fills the promises behind the futures.
// Each picture is moved out of its future, so that the pixmap made from it needs no copy.
std::unordered_map<QString, std::future<QImage>> g_ahead;
std::future<void> g_worker;
QHash<QString, QPixmap> g_drawn;  // GUI thread only

}  // namespace

QString PictureStore::DieName(StoreImage image) {
    if (image == kBlankPicture) return picture::kBlank;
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
    QString key = Key(name, size, dpr);
    if (const std::optional<BallWords> words = HasWords(name) ? WordsOfBall(name) : std::nullopt)
        key += QLatin1Char('|') + words->upper + QLatin1Char('|') + words->lower;
    if (auto it = g_drawn.constFind(key); it != g_drawn.constEnd()) return *it;

    QImage image;
    if (auto ahead = g_ahead.find(key); ahead != g_ahead.end()) {
        image = ahead->second.get();
        g_ahead.erase(ahead);
    } else {
        image = Draw(name, size, dpr);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    g_drawn.insert(key, pixmap);
    return pixmap;
}

void PictureStore::Forget() { g_drawn.clear(); }

void PictureStore::DrawAhead(const std::vector<Request>& requests, std::size_t early,
                             std::function<void()> between) {
    if (g_worker.valid()) return;  // once, at start-up
    std::vector<std::pair<Request, std::promise<QImage>>> work;
    std::size_t betweenAt = 0;  // in `work`, which leaves out the pictures with text
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (i == early) betweenAt = work.size();
        const Request& r = requests[i];
        if (HasText(r.name)) continue;
        std::promise<QImage> promise;
        g_ahead.emplace(Key(r.name, r.size, r.dpr), promise.get_future());
        work.emplace_back(r, std::move(promise));
    }
    if (early >= requests.size()) betweenAt = work.size();
    g_worker = std::async(std::launch::async, [work = std::move(work), betweenAt, between = std::move(between)]() mutable {
        for (std::size_t i = 0; i <= work.size(); ++i) {
            if (i == betweenAt && between) between();
            if (i == work.size()) break;
            auto& [r, promise] = work[i];
            promise.set_value(Draw(r.name, r.size, r.dpr));
        }
    });
}

void PictureStore::FinishDrawingAhead() {
    if (g_worker.valid()) g_worker.wait();
}

QIcon PictureStore::AppIcon() {
    // Drawn once; the smaller size is scaled from it.
    const QPixmap large = Pixmap(picture::kAppIcon, {64, 64}, 1.0);
    QIcon icon(large);
    icon.addPixmap(large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return icon;
}

}  // namespace teeroll
