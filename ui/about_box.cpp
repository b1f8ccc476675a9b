// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name, version and maker's notice beside the window icon; the
// licence, the project's page and the credits under them, in smaller type.

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include "kit/classic_widgets.h"
#include "kit/picture_store.h"
#include "ui/main_window.h"

namespace teeroll {
namespace {

constexpr const char* kProjectPage = "https://teeroll.example.org/";

QString AboutMore() {
    return QStringLiteral("<p>%1<br><a href=\"%2\">%2</a></p><p>%3<br>%4</p>")
        .arg(MainWindow::tr("Free software under the GNU General Public License, version 3 or later.").toHtmlEscaped(),
             QString::fromLatin1(kProjectPage),
             MainWindow::tr("Game, pictures, sounds and courses: the Teeroll developers.").toHtmlEscaped(),
             //: %1 is Qt's version
             MainWindow::tr("Made with Qt %1.").arg(QString::fromLatin1(qVersion())).toHtmlEscaped());
}

}  // namespace

void MainWindow::ShowAbout() {
    //: The About box's first line, as the system's own About box named the program
    const QString application = tr("Windows 95 and Teeroll");
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("AboutBox"));
    //: The About box's title; %1 is its first line
    box.setWindowTitle(tr("About %1").arg(application));
    box.setIconPixmap(PictureStore::Pixmap(picture::kAppIcon, {64, 64}, devicePixelRatioF()));
    box.setTextFormat(Qt::PlainText);
    box.setText(application);
    box.setInformativeText(tr("Teeroll Version 1.0\n\u00A9 2026 The Teeroll developers"));
    box.setStandardButtons(QMessageBox::Ok);

    // Under the designed texts and above OK: the box's own grid moves its buttons down a row.
    auto* more = new QLabel(AboutMore(), &box);
    more->setObjectName(QStringLiteral("AboutMore"));
    more->setTextFormat(Qt::RichText);
    more->setOpenExternalLinks(true);
    more->setTextInteractionFlags(Qt::TextBrowserInteraction);
    more->setWordWrap(true);
    more->setFont(SansFont(7.5));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (grid && buttons && informative) {
        int row = 0, column = 0, rows = 0, columns = 0, buttonRow = 0, buttonColumn = 0;
        grid->getItemPosition(grid->indexOf(informative), &row, &column, &rows, &columns);
        grid->getItemPosition(grid->indexOf(buttons), &buttonRow, &buttonColumn, &rows, &columns);
        grid->removeWidget(buttons);
        grid->addWidget(more, buttonRow, column);
        grid->addWidget(buttons, buttonRow + 1, buttonColumn, rows, columns);
    }
    box.exec();
}

}  // namespace teeroll
