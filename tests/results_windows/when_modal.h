// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Acts on a modal window from inside its own event loop, once it has shown. The watch
// stops when it has acted; delete the timer it gives to stop it sooner.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace teeroll::testing {

inline QTimer* WhenModalShows(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
    return timer;
}

}  // namespace teeroll::testing
