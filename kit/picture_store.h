// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture store (Form4): every die, tee, golf-ball, toolbar and background picture,
// drawn from the SVG files compiled into the program, sharp at any device-pixel ratio.

#include <QPixmap>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/display.h"

namespace teeroll {

namespace picture {
inline const QString kBlank = QStringLiteral("blank");
inline const QString kTee = QStringLiteral("tee");
inline const QString kGolfHole = QStringLiteral("golf_hole");
inline const QString kAppIcon = QStringLiteral("app_icon");
inline const QString kToolNewGame = QStringLiteral("tool_new_game");
inline const QString kToolPencil = QStringLiteral("tool_pencil");
inline const QString kToolTrophy = QStringLiteral("tool_trophy");
inline const QString kToolHelp = QStringLiteral("tool_help");
}  // namespace picture

class PictureStore {
public:
    // Store image numbers: 1 the blank, 11-16 grey dice 1-6, 17-22 teal dice 1-6; nothing
    // (an empty name) for any other number.
    static QString DieName(StoreImage image);
    static QString BallName(BallPicture ball);
    // The named picture drawn at `size` logical pixels for a screen of ratio `dpr`; cached.
    static QPixmap Pixmap(const QString& name, QSize size, qreal dpr);
    // The window icon at the usual sizes.
    static QIcon AppIcon();
    // Lets go of every picture drawn so far; each is drawn again when next painted. For a
    // new zoom, at which the old sizes are no longer shown.
    static void Forget();

    struct Request {
        QString name;
        QSize size;
        qreal dpr = 1.0;
    };
    // Starts drawing these pictures on a second thread while the windows are being built, so
    // that their first paint finds them ready; pictures with text are left to the GUI
    // thread. `between` runs on that thread once the first `early` pictures are drawn, for
    // other start-up work that the GUI thread needs later. Call once, on the GUI thread.
    static void DrawAhead(const std::vector<Request>& requests, std::size_t early = 0,
                          std::function<void()> between = {});
    // Waits until that drawing is done. The drawing uses Qt (its thread pool among others),
    // so it must end before the application object does: the window that started it calls
    // this when it goes.
    static void FinishDrawingAhead();
};

}  // namespace teeroll
