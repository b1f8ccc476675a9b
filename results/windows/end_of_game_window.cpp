// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/end_of_game_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "kit/announce.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/spoken_label.h"
#include "kit/twips.h"
#include "kit/zoom.h"

namespace teeroll {
namespace {

constexpr int kRowTops[kSeats] = {720, 1080, 1440, 1800};
constexpr int kCellHeight = 255;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A number cell is sized for the widest number it may hold and says its row and column to a
// screen reader ("Ann, total: 76": `spoken` with the name for %1 and the value for %2); a name
// cell cuts a long name.
QLabel* MakeCell(QWidget* frame, int number, int left, int width, int row, const std::string& text,
                 const QString& widest = {}, const QString& spoken = {}, const QString& name = {}) {
    QLabel* cell = MakeBorderedLabel(frame, QStringLiteral("Label%1").arg(number),
                                     Twips(left, kRowTops[row], width, kCellHeight));
    SetLabelColours(*cell, Qt::black, Qt::white);
    // Before the text: a label given text makes its accessibility object, which then keeps
    // the text as its name. The cells of a seat not in play stay silent.
    if (widest.isEmpty()) {
        SetSpokenName(*cell, Text(text));
        SetElidedText(*cell, Text(text));
        return cell;
    }
    ShrinkToFit(*cell, widest);
    const QString value = Text(text).trimmed();
    //: For a screen reader: an empty cell
    SetSpokenName(*cell, spoken.isEmpty() ? QString() : spoken.arg(name, value.isEmpty() ? EndOfGameWindow::tr("none") : value));
    cell->setText(Text(text));
    return cell;
}

// `spoken` for a head whose text is laid out with blanks.
QLabel* MakeHead(QWidget* frame, int number, const TwipBox& box, const QString& text, const QString& spoken = {}) {
    QLabel* head = MakeLabel(frame, QStringLiteral("Label%1").arg(number), box);
    SetSpokenName(*head, spoken.isEmpty() ? text : spoken);
    head->setText(text);
    head->setWordWrap(true);
    head->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return head;
}

}  // namespace

EndOfGameWindow::EndOfGameWindow(const GameEnding& ending, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ending_(ending) {
    const QString diceCheck = Text(ending_.diceCheck);
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("End of Game"));
    setModal(true);
    // A network game's window is taller, for the dice check under the results.
    SetTwipSize(*this, 6645, diceCheck.isEmpty() ? 2760 : 3390, true);

    auto* review = new QGroupBox(tr("Game Review"), this);
    review->setObjectName(QStringLiteral("SSFrame1"));
    Place(*review, Twips(120, 240, 3975, 2295));
    MakeHead(review, 5, Twips(90, 360, 1695, kCellHeight), tr("Player"));
    ShrinkToFit(*MakeHead(review, 22, Twips(1920, 360, 375, kCellHeight), //: The front nine's column head: room for about four characters
                                 tr("Ft.9")));
    ShrinkToFit(*MakeHead(review, 23, Twips(2400, 360, 375, kCellHeight), //: The back nine's column head: room for about four characters
                                 tr("Bk.9")));
    ShrinkToFit(*MakeHead(review, 24, Twips(2880, 360, 375, kCellHeight), tr("Total")));
    ShrinkToFit(*MakeHead(review, 25, Twips(3360, 240, 495, 375), //: A column head on two lines of about five characters
                                 tr("Skins Won")));

    auto* games = new QGroupBox(this);
    games->setObjectName(QStringLiteral("SSFrame2"));
    Place(*games, Twips(4200, 240, 1215, 2295));
    //: A head on two lines: the blanks push "Won" to the second line; about eleven characters a line
    ShrinkToFit(*MakeHead(games, 30, Twips(120, 240, 975, 375), tr("Total Games        Won"),
                                 //: The same head as a screen reader says it
                                 tr("Total Games Won")));

    // A joined player's next game is not the host's to start: the button only closes.
    //: The End of Game window's button at a network game's joined player
    auto* newGame = new QPushButton(ending_.joined ? tr("Close") : tr("New Game"), this);
    newGame->setObjectName(QStringLiteral("Command1"));
    Place(*newGame, Twips(5490, 360, 975, 375));
    newGame->setDefault(true);
    connect(newGame, &QPushButton::clicked, this, [this] { NewGameClicked(); });
    ShrinkCaptionsToFit({newGame});
    if (!diceCheck.isEmpty()) {
        QLabel* dice = MakeLabel(this, QStringLiteral("DiceCheck"), Twips(120, 2610, 6405, 630));
        dice->setWordWrap(true);
        dice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        dice->setFocusPolicy(Qt::StrongFocus);
        SetSpokenName(*dice, diceCheck);
        dice->setText(diceCheck);
        setTabOrder(newGame, dice);
    }

    ShrinkTitleToFit(*review);

    CentreWindow(*this, MainWindowForCentring());

    QList<QLabel*> numbers;
    for (int p = 1; p <= kSeats; ++p) {
        const EndOfGameRow& row = ending_.results.Rows[p];
        const int i = p - 1;
        MakeCell(review, 1 + i, 120, 1695, i, row.Name);
        // Rows without a player stay silent.
        const auto spoken = [&row](const QString& text) { return row.Name.empty() ? QString() : text; };
        const QString name = Text(row.Name);
        //: For a screen reader: %1 is a player's name, %2 a number or "none"
        numbers << MakeCell(review, 6 + i, 1920, 375, i, row.Front, QStringLiteral(" 888"), spoken(tr("%1, front nine: %2")), name)
                //: For a screen reader: %1 is a player's name, %2 a number or "none"
                << MakeCell(review, 10 + i, 2400, 375, i, row.Back, QStringLiteral(" 888"), spoken(tr("%1, back nine: %2")), name)
                //: For a screen reader: %1 is a player's name, %2 a number or "none"
                << MakeCell(review, 14 + i, 2880, 375, i, row.Total, QStringLiteral(" 888"), spoken(tr("%1, total: %2")), name)
                //: For a screen reader: %1 is a player's name, %2 a number or "none"
                << MakeCell(review, 18 + i, 3360, 375, i, row.Skins, QStringLiteral(" 18"), spoken(tr("%1, skins won: %2")), name)
                //: For a screen reader: %1 is a player's name, %2 a number or "none"
                << MakeCell(games, 26 + i, 360, 375, i, row.Games, QStringLiteral(" 888"), spoken(tr("%1, games won: %2")), name);
    }
    ShareSmallestFont(numbers);
}

void EndOfGameWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The end of the game for a screen reader: who scored what, as the window shows.
    QStringList totals;
    for (int p = 1; p <= kSeats; ++p) {
        const EndOfGameRow& row = ending_.results.Rows[p];
        if (row.Name.empty()) continue;
        const QString skins = Text(row.Skins).trimmed();
        if (ending_.skinsMode == 1 && !skins.isEmpty())
            //: Announced: %1 is a player's name, %2 the total, %3 the skins won
            totals << tr("%1, total %2, skins %3").arg(Text(row.Name), Text(row.Total).trimmed(), skins);
        else
            //: Announced: %1 is a player's name, %2 the total
            totals << tr("%1, total %2").arg(Text(row.Name), Text(row.Total).trimmed());
    }
    //: Announced when the game ends; %1 lists each player's total
    //~ The list's parts are joined by "; "
    const QString end = tr("End of Game: %1").arg(totals.join(tr("; ", "joins the players' totals in the announcement")));
    const QString diceCheck = Text(ending_.diceCheck);
    Announce(*this, diceCheck.isEmpty() ? end : end + u' ' + diceCheck);
    if (ending_.recordError.empty() || errorTold_) return;
    errorTold_ = true;
    // Over the window, once it stands, so that the user sees which results went unsaved.
    QTimer::singleShot(0, this, [this] {
        auto* box = new QMessageBox(QMessageBox::Warning, QString(), Text(ending_.recordError), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("MessageBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        PrepareMessageBox(*box);
        box->show();
    });
}

void EndOfGameWindow::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog; only "New Game" leaves this window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EndOfGameWindow::closeEvent(QCloseEvent* event) {
    if (leaving_) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}

void EndOfGameWindow::NewGameClicked() {
    if (leaving_) return;
    leaving_ = true;
    emit leaving();
    accept();
}

}  // namespace teeroll
