// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal windows a test's clicks open: records every message box (text, icon,
// title, buttons) and presses its OK; hands any other modal window to a handler.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace teeroll::testing {

struct SeenBox {
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string title;
    int buttons = 0;
    bool onlyOk = false;
    std::string detail;  // the informative text under the main text
    bool operator==(const SeenBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SeenBox& b) {
    return os << "{\"" << b.text << "\", icon " << int(b.icon) << ", \"" << b.title << "\", "
              << b.buttons << " button(s)}";
}

class ModalCatcher {
public:
    // Called with a modal window that is not a message box; it must close it.
    std::function<void(QWidget*)> onOther;
    // Called with each message box before its OK is pressed.
    std::function<void(QMessageBox*)> onBox;
    std::vector<SeenBox> boxes;
    std::vector<std::string> others;  // object names of the other modal windows seen

    ModalCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_) return;
        handled_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            SeenBox seen;
            seen.text = box->text().toStdString();
            seen.icon = box->icon();
            seen.title = box->windowTitle().toStdString();
            seen.buttons = int(box->buttons().size());
            seen.onlyOk = seen.buttons == 1 && box->standardButtons() == QMessageBox::Ok;
            seen.detail = box->informativeText().toStdString();
            boxes.push_back(seen);
            if (onBox) onBox(box);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
            else box->reject();
        } else {
            others.push_back(modal->objectName().toStdString());
            if (onOther) onOther(modal);
        }
        handled_ = nullptr;
    }

    QTimer timer_;
    QWidget* handled_ = nullptr;
};

inline SeenBox Box(std::string text, QMessageBox::Icon icon, std::string title) {
    return {std::move(text), icon, std::move(title), 1, true, {}};
}

}  // namespace teeroll::testing
