// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer: the help file in a text browser, opened at its top or at a section, with
// its own links, a way back to the contents and back along the links followed.

#include <QDialog>

class QTextBrowser;

namespace teeroll {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& helpFile, QWidget* owner, const QString& section = {});

    QTextBrowser* Browser() const { return browser_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* browser_;
};

}  // namespace teeroll
