// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the event loop until something happens, with a time limit.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

namespace teeroll::net::testing {

inline bool RunUntil(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::usleep(200);
    }
    return true;
}

}  // namespace teeroll::net::testing
