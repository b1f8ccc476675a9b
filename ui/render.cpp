// SPDX-License-Identifier: GPL-3.0-or-later
// Copies MainDisplay into the widgets: texts, colours, pictures, visibility.

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "engine/hands.h"
#include "kit/announce.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/picture_button.h"
#include "kit/spoken_label.h"
#include "ui/spoken_names.h"
#include "ui/main_window.h"
#include "kit/picture_store.h"

namespace teeroll {
namespace {

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void SetText(QLabel& label, const std::string& text) {
    const QString value = Text(text);
    if (label.text() != value) label.setText(value);
}

QColor ToQColor(const Colour& c) { return QColor(c.r, c.g, c.b); }

void SetSpoken(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

}  // namespace

// The captions' abbreviations written out, the chance target once drawn. Once the dice stand,
// the button with the focus also says whether they make it: naming all eighteen at every
// stand and every turn flooded the screen reader with events it then dropped, our
// announcements among them.
void MainWindow::NameCategory(int k) {
    const Game& game = controller_.Shown();
    const GameState& state = game.State();
    QPushButton& button = *commands_[k - 1];
    const QString spoken = SpokenCategory(k, state.ChanceRoll);
    if (state.RollStage != 4 || !button.hasFocus()) return SetSpoken(button, spoken);
    //: A category button for a screen reader once the dice stand: %1 the category
    SetSpoken(button, JudgeHand(k, state.Dice, state.ChanceRoll) ? tr("%1, made").arg(spoken)
                                                                  //: A category button for a screen reader once the dice stand: %1 the category
                                                                  : tr("%1, not made").arg(spoken));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Before the screen reader hears of the focus, which Qt tells it after FocusIn.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        for (int k = 1; k <= kCategories; ++k)
            if (watched == commands_[k - 1]) NameCategory(k);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Render() {
    const Game& game = controller_.Shown();
    const GameState& state = game.State();
    // A new turn renames and shows or hides many controls at once.
    const bool newTurn = state.CurrentPlayer != lastPlayer_ || state.CurrentHole != lastHole_;
    lastPlayer_ = state.CurrentPlayer;
    lastHole_ = state.CurrentHole;
    for (const QString& change : narrator_.Changes(game, !controller_.QuietStand()))
        Announce(*this, change, newTurn ? kAfterNewTurnMs : 0);

    // A computer playing at once, heard by a screen reader: the controls catch up when its
    // steps pause, not at each one. Renamed at every step, they flooded the reader with
    // events it then dropped, announcements among them; every step is still said above.
    if (QAccessible::isActive() && controller_.ComputerPlaying() && controller_.ComputerAtOnce()) {
        if (!drawLater_) {
            drawLater_ = new QTimer(this);
            drawLater_->setSingleShot(true);
            connect(drawLater_, &QTimer::timeout, this, [this] { DrawControls(); });
        }
        if (!drawLater_->isActive()) drawLater_->start(kDrawAtOnceMs);
        return;
    }
    if (drawLater_) drawLater_->stop();
    DrawControls();
}

void MainWindow::DrawControls() {
    const Game& game = controller_.Shown();
    const MainDisplay& d = game.Display();
    SetText(*rollNum_, d.RollNum);
    SetText(*dieTotal_, d.DieTotal);
    SetText(*label3_, d.Label3);
    SetText(*note_, d.Note);
    SetText(*holeNum_, d.HoleNum);
    SetText(*distance_, d.Distance);
    // Names have no bound on their length: cut to their box, whole in the tooltip.
    SetElidedText(*hacker_, Text(d.Hacker));
    SetElidedText(*course_, Text(d.Course));
    for (int p = 1; p <= kSeats; ++p) SetElidedText(*players_[p - 1], Text(d.PlayerPanels[p]));
    picture2_->SetPicture(PictureStore::BallName(d.Picture2));
    SetSpoken(*picture2_, SpokenBall(d.Picture2));

    for (int die = 1; die <= kDice; ++die) {
        PictureButton& view = *dice_[die - 1];
        view.SetPicture(PictureStore::DieName(d.DiePictures[die]));
        SetSpoken(view, SpokenDie(die, d.DiePictures[die]));
        // Checked is what a screen reader says of a marked die.
        if (view.isChecked() != d.TeeVisible[die]) view.setChecked(d.TeeVisible[die]);
        tees_[die - 1]->setVisible(d.TeeVisible[die]);
    }

    for (int k = 1; k <= kCategories; ++k) {
        QPushButton& button = *commands_[k - 1];
        button.setVisible(d.CategoryVisible[k]);
        if (k == kChance) {
            const QString chance = Text(d.Command14Caption);
            if (button.text() != chance) button.setText(chance);
        }
        NameCategory(k);
    }

    for (int k = 0; k < 21; ++k) {
        // The name first: a label given text makes its accessibility object.
        SetSpokenName(*holePar_[k], SpokenCell(tr("Par", "the scorecard's par row, for a screen reader"), k, {d.HolePar[k]}));
        SetText(*holePar_[k], d.HolePar[k]);
    }
    for (int p = 1; p <= kSeats; ++p) {
        QString row = Text(d.PlayerPanels[p]).trimmed();
        //: A scorecard row without a name, for a screen reader; %1 is the seat's number
        if (row.isEmpty()) row = tr("Player %1").arg(p);
        for (int k = 0; k < 21; ++k) {
            const ScorecardCell& cell = d.Golfer[p][k];
            QLabel& label = *golfer_[p - 1][k];
            SetSpokenName(label, SpokenCell(row, k, cell));
            SetText(label, cell.Text);
            SetLabelColours(label, ToQColor(cell.Fore), ToQColor(cell.Back));
        }
    }


    // The setting as it is now, whatever moment of a step is on screen.
    const MainDisplay& live = controller_.Live().Display();
    const QString sounds = Text(live.SoundsCaption);
    if (soundsItem_->text() != sounds) soundsItem_->setText(sounds);
    soundsItem_->setChecked(live.SoundsChecked);
    reviewItem_->setEnabled(controller_.Live().Moves().AnyTurnPlayed() || controller_.FinishedMoves().AnyTurnPlayed());

    // A joined player's own seat is underlined and said to be theirs.
    const int own = controller_.OwnSeat();
    for (int p = 1; p <= kSeats; ++p) {
        QLabel& panel = *players_[p - 1];
        QFont font = panel.font();
        if (font.underline() != (p == own)) {
            font.setUnderline(p == own);
            panel.setFont(font);
        }
        const QString description = p == own ? tr("your seat") : QString();
        if (panel.accessibleDescription() != description) panel.setAccessibleDescription(description);
    }
}

}  // namespace teeroll
