// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 in every window opens the help at that window's section. One filter on the application
// does it for all, so the dialogs of the other parts of the program need know nothing of
// help, and modal ones (New Game, the course editor) have it as much as the rest.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace teeroll {

// The help file's section for a window, by its object name; a message box takes its
// owner's, the Hint's is the Hint's own. Empty for the help window itself.
QString HelpSectionOf(const QWidget& window);

class HelpKey : public QObject {
    Q_OBJECT
public:
    using OpenHelp = std::function<void(QWidget& owner, const QString& section)>;
    // Watches every key press of the application; `skip` is the window that has F1 of its own.
    HelpKey(QWidget& skip, OpenHelp open);
    ~HelpKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& skip_;
    OpenHelp open_;
    bool opening_ = false;
};

}  // namespace teeroll
