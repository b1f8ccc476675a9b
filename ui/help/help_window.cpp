// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "kit/centre_window.h"
#include "kit/twips.h"

namespace teeroll {

HelpWindow::HelpWindow(const QString& helpFile, QWidget* owner, const QString& section)
    : QDialog(owner), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Teeroll Help"));
    resize(Zoomed(QSize(560, 420)));

    browser_->setObjectName(QStringLiteral("HelpText"));
    //: The help's text, as a screen reader names it
    browser_->setAccessibleName(tr("Help text"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    // The name says nothing of the format; the file is HTML.
    browser_->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    // At a window's section, with Contents and Back leading to the top.
    if (!section.isEmpty()) {
        QUrl at = QUrl::fromLocalFile(helpFile);
        at.setFragment(section);
        browser_->setSource(at, QTextDocument::HtmlResource);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* contents = buttons->addButton(tr("Contents"), QDialogButtonBox::ActionRole);
    QPushButton* back = buttons->addButton(tr("Back"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    contents->setObjectName(QStringLiteral("HelpContents"));
    back->setObjectName(QStringLiteral("HelpBack"));
    close->setObjectName(QStringLiteral("HelpClose"));
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);

    CentreWindow(*this, owner);
}

void HelpWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Laid out at its size only now: the section goes to the top of the page.
    if (const QString section = browser_->source().fragment(); !section.isEmpty()) browser_->scrollToAnchor(section);
}

}  // namespace teeroll
