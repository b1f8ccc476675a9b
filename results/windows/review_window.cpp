// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/review_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/review_text.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"

namespace teeroll {
namespace {

// Passing the size keeps any embedded zero bytes rather than stopping at the first one.
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The page is built without a parent; addTab later makes the tab widget its owner. The summary
// sits above the turns list.
QWidget* PlayerPage(const PlayerReview& player, const QFont& font) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Player%1").arg(player.seat));
    auto* layout = new QVBoxLayout(page);

    auto* summary = new QLabel(Text(ReviewSummary(player)).trimmed(), page);
    summary->setObjectName(QStringLiteral("Summary%1").arg(player.seat));
    // Plain text keeps characters in a player's name from being read as markup.
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    summary->setFont(font);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus lets keyboard users tab to the summary and select its text.
    summary->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(summary);

    auto* turns = new QPlainTextEdit(page);
    turns->setObjectName(QStringLiteral("Turns%1").arg(player.seat));
    turns->setReadOnly(true);
    turns->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    turns->setFont(font);
    // A player with no finished turns gets a line of text instead of an empty box.
    turns->setPlainText(player.turns.empty() ? ReviewWindow::tr("No turn finished yet.")
                                             : Text(ReviewTurns(player)));
    //: For a screen reader; %1 is a player's name
    turns->setAccessibleName(ReviewWindow::tr("Turns of %1, costliest first").arg(Text(player.name)));
    // Stretch 1 gives the turns list all the page's spare height.
    layout->addWidget(turns, 1);
    return page;
}

}  // namespace

ReviewWindow::ReviewWindow(const GameReview& review, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("GameReview"));
    setWindowTitle(tr("Review Game"));
    setModal(true);
    const QFont font = SansFont();
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PlayerTabs"));
    tabs->setAccessibleName(tr("Players"));
    // One tab per player, in the order the review lists them.
    for (const PlayerReview& player : review.players) {
        QString name = Text(player.name);
        //: A tab's title for a seat without a name; %1 is its number
        if (name.isEmpty()) name = tr("Seat %1").arg(player.seat);
        // A single "&" would mark a keyboard shortcut in a tab title, so it is doubled: "Bo & Al"
        // becomes "Bo && Al" and is shown as "Bo & Al".
        tabs->addTab(PlayerPage(player, font), name.replace('&', QStringLiteral("&&")));
    }
    layout->addWidget(tabs, 1);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ReviewOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // Room for the longest lines of the review in the font it is shown in, within the screen.
    const QFontMetrics metrics(font);
    // For example, a 7-pixel average character and 16-pixel line spacing give 770 by 544. On a
    // 1280 by 720 available screen the bound is 1152 by 648, so that size stays as it is.
    QSize size(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 34);
    // Without a primary screen, the size is left unbounded.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    CentreWindow(*this, MainWindowForCentring());
}

void OpenGameReview(const MoveRecord& moves, const GameState& state, const StrategyTable& table, Effects& effects,
                    QWidget* parent) {
    // Without a loaded strategy table, no review is built; an information message is shown
    // instead.
    if (!table.Loaded()) {
        //: %1 is a file's name
        effects.ShowMessage(ReviewWindow::tr("No review: the strategy table %1 is missing or damaged.")
                                .arg(QLatin1String(kStrategyFileName)).toStdString(),
                            MessageIcon::Information, ReviewWindow::tr("Review Game").toStdString());
        return;
    }
    // The review is worked out first, then the modal window runs until its OK accepts it.
    ReviewWindow window(ReviewGame(moves, state, table), parent);
    window.exec();
}

}  // namespace teeroll
