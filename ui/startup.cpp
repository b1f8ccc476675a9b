// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup.h"

#include <malloc.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QPalette>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/data_folders.h"
#include "kit/zoom.h"
#include "ui/main_window.h"
#include "ui/startup_probe.h"

namespace teeroll {

void ApplyClassicLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(MakeZoomedStyle(fusion));
    QPalette palette = app.style()->standardPalette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, kFormGrey);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    app.setPalette(palette);
    app.setFont(SansFont(8.25));
    // The style keeps the frames it draws in Qt's pixmap cache. A whole session, every window
    // at every zoom step, keeps them under 1 MiB (bench/memory), and a new zoom clears them;
    // Qt's default of 10 MiB only lets stale ones pile up.
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
    // Window buffers and pictures of 128 KiB and more get mappings of their own, which go
    // back to the system when freed. glibc would raise that threshold after the first such
    // free and keep later ones in the heap, where zoom steps and large windows leave them
    // stranded: 3 MiB more resident after 100 games (bench/memory).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

namespace {

// Start-up frees most of what it allocates on the way (the drawing of the pictures, the
// font scan, the other threads' buffers), and glibc keeps those pages. Once the first dialog
// has been painted they go back to the system, in every arena.
class TrimAfterFirstDialog : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QDialog*>(watched)) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { malloc_trim(0); });
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void TrimAfterStartUp(QApplication& app) { app.installEventFilter(new TrimAfterFirstDialog(&app)); }

void SettleFolders() {
    const Folders folders = ChooseFolders(QCoreApplication::applicationDirPath(),
                                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (folders.work != folders.data) {
        PrepareWorkFolder(folders);
        SetDataFolder(folders.data);
    }
    QDir::setCurrent(folders.work);
}

void StartUp(MainWindow& window) {
    SettleFolders();
    StartupMark("folders");
    window.show();
    StartupMark("main_window_shown");
    CentreWindow(window, &window);
    window.Controller().StartUp();
    window.Render();
}

}  // namespace teeroll
