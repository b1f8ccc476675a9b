// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_effects.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "kit/classic_widgets.h"
#include "ui/main_window.h"
#include "ui/sound_output.h"

namespace teeroll {
namespace {

// The length is passed explicitly because a string_view need not end in a null.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    // Exclamation becomes Warning, and Information or any value not listed falls through to
    // Information.
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

void ShowMessageBox(QWidget* parent, std::string_view text, MessageIcon icon, std::string_view title,
                    int closeAfterMs) {
    QMessageBox box(BoxIcon(icon), FromUtf8(title), FromUtf8(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    PrepareMessageBox(box);
    // The timer lives on the stack until exec returns. With a negative closeAfterMs it is never
    // started, so the box waits for OK.
    QTimer closer;
    closer.setSingleShot(true);
    if (closeAfterMs >= 0) {
        // Calling done ends the exec loop with Ok, as a click would. Using the box as the
        // connection's context ties the slot to the box's lifetime.
        QObject::connect(&closer, &QTimer::timeout, &box, [&box] { box.done(QMessageBox::Ok); });
        closer.start(closeAfterMs);
    }
    box.exec();
}

// No closing delay is given, so the box stays open until the player presses OK.
void QtEffects::ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) {
    ShowMessageBox(&window_, text, icon, title);
}

int QtEffects::WaveOutputDevices() { return WaveOutputDeviceCount(); }

// No dialog plays a sound of its own; one asked for plays beside it.
void QtEffects::PlayWave(std::string_view fileName) { PlayWaveFile(fileName, &window_, [] {}); }

// A dialog never ends a game: the controller does.
void QtEffects::OpenEndOfGame() {}

void QtEffects::OpenNewGame() { window_.OpenNewGame(); }

}  // namespace teeroll
