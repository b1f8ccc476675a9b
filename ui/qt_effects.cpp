#include "ui/qt_effects.h"

#include <QMessageBox>
#include <QTimer>

#include "kit/classic_widgets.h"
#include "ui/main_window.h"
#include "ui/sound_output.h"

namespace teeroll {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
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
    QTimer closer;
    closer.setSingleShot(true);
    if (closeAfterMs >= 0) {
        QObject::connect(&closer, &QTimer::timeout, &box, [&box] { box.done(QMessageBox::Ok); });
        closer.start(closeAfterMs);
    }
    box.exec();
}

// The window behind every effect shows the state the engine has reached. A message of a
// computer's turn closes by itself, so that a game of computers runs on unattended.
void QtEffects::ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) {
    window_.Render();
    if (window_.ComputerTurnWaitsForNothing()) return;
    window_.TellNetwork(text, icon, title);
    // A network player's message is theirs to answer: here it closes by itself.
    const bool byItself = window_.InComputerStep() || window_.RemoteTurn();
    ShowMessageBox(&window_, text, icon, title, byItself ? MainWindow::kComputerMessageMs : -1);
}

int QtEffects::WaveOutputDevices() { return WaveOutputDeviceCount(); }

void QtEffects::PlayWave(std::string_view fileName) {
    window_.Render();
    // Every sound holds the game until it ends.
    if (window_.ComputerTurnWaitsForNothing()) return;
    // The sound holds this thread, so the window is painted now or only after it.
    window_.repaint();
    PlayWaveFile(fileName);
}

void QtEffects::OpenEndOfGame() {
    window_.Render();
    if (window_.onEndOfGame) window_.onEndOfGame();
}

void QtEffects::OpenNewGame() { window_.OpenNewGame(); }

}  // namespace teeroll
