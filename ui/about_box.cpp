// The About box: the program's name, version and maker's notice beside the window icon.

#include <QMessageBox>

#include "ui/main_window.h"
#include "ui/kit/picture_store.h"

namespace teeroll {

void MainWindow::ShowAbout() {
    const QString application = QStringLiteral("Windows 95 and Teeroll");
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(QStringLiteral("About ") + application);
    box.setIconPixmap(PictureStore::Pixmap(picture::kAppIcon, {64, 64}, devicePixelRatioF()));
    box.setTextFormat(Qt::PlainText);
    box.setText(application);
    box.setInformativeText(QStringLiteral("Teeroll Version 1.0\n\u00A9 2026 The Teeroll developers"));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace teeroll
