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
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] { closed(); });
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
    auto* end = new EndOfGameWindow(ending, &window_);
    end->setAttribute(Qt::WA_DeleteOnClose);
    end->setWindowModality(Qt::ApplicationModal);
    QObject::connect(end, &EndOfGameWindow::leaving, end, [closed = std::move(closed)] { closed(); });
    end->show();
}

void WindowStage::OpenNewGame() { window_.OpenNewGame(); }

void WindowStage::Say(const QString& text) { Announce(window_, text); }

bool WindowStage::Holding() const { return QApplication::activeModalWidget() != nullptr; }

const StrategyTable& WindowStage::Strategy() { return window_.Strategy(); }

}  // namespace teeroll
