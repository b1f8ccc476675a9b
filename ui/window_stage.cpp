// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_stage.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "kit/announce.h"
#include "kit/classic_widgets.h"
#include "results/windows/end_of_game_window.h"
#include "ui/main_window.h"
#include "ui/qt_effects.h"
#include "ui/sound_output.h"

namespace teeroll {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QMessageBox* MakeBox(QWidget* parent, const BoxRequest& request) {
    auto* box = new QMessageBox(BoxIcon(request.icon), FromUtf8(request.title), FromUtf8(request.text),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    PrepareMessageBox(*box);
    if (request.closeAfterMs >= 0)
        QTimer::singleShot(request.closeAfterMs, box, [box] { box->done(QMessageBox::Ok); });
    return box;
}

}  // namespace

void WindowStage::Draw() { window_.Render(); }

void WindowStage::ShowBox(const BoxRequest& request, std::function<void()> closed) {
    QMessageBox* box = MakeBox(&window_, request);
    // Modal as the design's box, but the event loop turns on: the network is read and
    // answered, the window painted, while the player reads it.
    box->setWindowModality(request.closeAfterMs >= 0 ? Qt::NonModal : Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
    // A screen reader says whose turn the box tells of, as it says the box.
    const QString text = FromUtf8(request.text);
    //: A box of a player's turn, for a screen reader: %1 the player, %2 the box's text
    const QString spoken = request.who.isEmpty() ? text : QCoreApplication::translate("teeroll::WindowStage", "%1: %2").arg(request.who, text);
    box->setAccessibleName(spoken);
    if (request.closeAfterMs >= 0) {
        // Nobody here answers it: it leaves the focus where it is, since a screen reader cuts
        // off all it has still to say whenever the active window changes, and says the box
        // in its turn with the play instead.
        // Nothing here is the player's to click meanwhile: the controller drops it. Modal, the
        // window manager would give the box the focus all the same.
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        Announce(window_, spoken);
    }
    box->show();
}

void WindowStage::ShowNotice(const BoxRequest& request) {
    // Opened after the window has painted the step that came with it: building a box takes
    // longer than the repaint, which would wait behind it.
    QTimer::singleShot(0, &window_, [this, request] {
        if (notice_) {
            // Gone at once, not when the event loop next deletes it: never two on the screen.
            notice_->hide();
            delete notice_.data();
        }
        QMessageBox* box = MakeBox(&window_, request);
        box->setWindowModality(Qt::NonModal);
        notice_ = box;
        box->show();
    });
}

int WindowStage::SoundDevices() { return WaveOutputDeviceCount(); }

void WindowStage::PlaySound(const std::string& fileName, std::function<void()> ended) {
    PlayWaveFile(fileName, &window_, std::move(ended));
}

void WindowStage::ShowEnding(const GameEnding& ending, std::function<void()> closed) {
    // A screen reader cuts off what it has still to say when a window opens: the last
    // hole's results are heard first.
    if (const int unspoken = AnnouncementsSpokenInMs(window_); unspoken > 0 && endingWaits_ < kMaxEndingWaits) {
        ++endingWaits_;
        QTimer::singleShot(std::min(unspoken, 500), &window_, [this, ending, closed = std::move(closed)]() mutable {
            ShowEnding(ending, std::move(closed));
        });
        return;
    }
    endingWaits_ = 0;
    auto* end = new EndOfGameWindow(ending, &window_);
    end->setAttribute(Qt::WA_DeleteOnClose);
    end->setWindowModality(Qt::ApplicationModal);
    QObject::connect(end, &EndOfGameWindow::leaving, end, [closed = std::move(closed)] { closed(); });
    end->show();
}

void WindowStage::OpenNewGame() { window_.OpenNewGame(); }

void WindowStage::Say(const QString& text) { Announce(window_, text); }

// An open menu holds the computers too: played at once they would reach End of Game, which
// shuts the menu, before the person could choose New Game or Exit.
bool WindowStage::Holding() const {
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

const StrategyTable& WindowStage::Strategy() { return window_.Strategy(); }

}  // namespace teeroll
