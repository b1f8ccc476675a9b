// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Join Network Game...": the host's address and port, the join code and the player's
// name. It stays open, saying what happens, until the host starts the game or the join
// fails; a refusal is shown in the dialog in the host's words.

#include <QDialog>
#include <memory>

#include "net/join_session.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace teeroll {

class JoinDialog : public QDialog {
    Q_OBJECT
public:
    explicit JoinDialog(QWidget* parent);
    // The session of a game that has started; empty before.
    std::unique_ptr<net::JoinSession> TakeSession() { return std::move(session_); }

private:
    void JoinClicked();
    void Say(const QString& text);

    QLineEdit* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* join_ = nullptr;
    std::unique_ptr<net::JoinSession> session_;
};

}  // namespace teeroll
