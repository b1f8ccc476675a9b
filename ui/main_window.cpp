// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "engine/solver/policy.h"
#include "engine/solver/strategy_table.h"
#include "engine/local_text.h"
#include "engine/move_text.h"

#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QScreen>
#include <cmath>
#include <QFontDatabase>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QToolButton>

#include "results/windows/end_of_game_window.h"
#include "setup/new_game_dialog.h"
#include "setup/new_game_setup.h"
#include "kit/announce.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/key_button.h"
#include "kit/picture_store.h"
#include "kit/picture_button.h"
#include "kit/press_keys.h"
#include "kit/twips.h"
#include "kit/zoom.h"
#include "ui/help/help_key.h"
#include "ui/help/show_help.h"
#include "ui/sound_output.h"
#include "ui/spoken_names.h"
#include "ui/startup_probe.h"

namespace teeroll {
namespace {

constexpr int kDieLefts[kDice] = {2520, 3120, 3720, 4320, 4920};
constexpr int kTeeLefts[kDice] = {2520, 3120, 3720, 4320, 4935};
constexpr int kCategoryTops[9] = {1170, 1530, 1890, 2280, 2640, 3000, 3360, 3720, 4080};
const TwipBox kGolfHoleBox{1980, 720, 4335, 3750};  // a sunken border of 2 pixels
constexpr QSize kBallSize(87, 87);  // pixels at 100 %, as the toolbar pictures
constexpr QSize kToolPictureSize(32, 32);

struct ToolButton {
    const char* key;
    const QString& picture;
    const char* tip;
};
const ToolButton kToolButtons[] = {
    //: A toolbar button's tooltip, also its name for a screen reader
    {"btn1", picture::kToolNewGame, QT_TRANSLATE_NOOP("teeroll::MainWindow", "New Game setup")},
    {"btn2", picture::kToolPencil, QT_TRANSLATE_NOOP("teeroll::MainWindow", "Add a New Course File")},
    {"btn3", picture::kToolTrophy, QT_TRANSLATE_NOOP("teeroll::MainWindow", "Best Scores")},
    {"btn4", picture::kToolHelp, QT_TRANSLATE_NOOP("teeroll::MainWindow", "Help")},
};

QFrame* MakeLine(QWidget* parent, const QString& name, const TwipBox& box, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    Place(*line, box);
    return line;
}

}  // namespace

MainWindow::MainWindow(RandomSource& random, QWidget* parent)
    : QMainWindow(parent), effects_(*this), stage_(*this), controller_(stage_, random) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Teeroll 1.0"));
    // The second core meanwhile does, in the order needed: the toolbar pictures and window
    // icon (end of this constructor), the font database, read from the system's font
    // configuration when the window is first measured (show), and the pictures of the first
    // paint.
    const qreal dpr = qApp->devicePixelRatio();
    std::vector<PictureStore::Request> ahead;
    for (const ToolButton& b : kToolButtons) ahead.push_back({b.picture, Zoomed(kToolPictureSize), dpr});
    ahead.push_back({picture::kAppIcon, {64, 64}, 1.0});
    const std::size_t neededFirst = ahead.size();
    ahead.push_back({PictureStore::BallName(BallPicture::Plain), Zoomed(kBallSize), dpr});
    ahead.push_back({picture::kGolfHole, TwipRect(kGolfHoleBox).size() - QSize(4, 4), dpr});
    PictureStore::DrawAhead(ahead, neededFirst, [] { QFontDatabase::families(); });

    auto* canvas = new QWidget(this);
    canvas->setObjectName(QStringLiteral("Canvas"));
    SetTwipSize(*canvas, 9390, 6870, true);
    setCentralWidget(canvas);

    StartupMark("mw_ahead");
    BuildToolbar(canvas);
    StartupMark("mw_toolbar");
    BuildUpperArea(canvas);
    StartupMark("mw_upper");
    BuildScorecard(canvas);
    StartupMark("mw_scorecard");
    BuildMenus();
    TakeSingleKeysAsPresses(*this);
    StartupMark("mw_menus");
    connect(&controller_, &GameController::networkChanged, this, &MainWindow::NetworkChanged);
    connect(&controller_, &GameController::settled, this, [this] {
        if (std::exchange(focusRollWhenSettled_, false)) rollButton_->setFocus(Qt::OtherFocusReason);
    });
    // The window keeps its designed size; the menu bar stands above the designed area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(Px(1470), Px(1455));
    SetToolbarPictures();
    setWindowIcon(PictureStore::AppIcon());
    StartupMark("mw_pictures");
    SetMainWindowForCentring(this);
    Render();
}

MainWindow::~MainWindow() {
    controller_.Stop();
    // A sound still playing ends before the window's objects go.
    FinishSounds();
    if (MainWindowForCentring() == this) SetMainWindowForCentring(nullptr);
    // A window closed straight after start-up must not leave the drawing running past the
    // application's end.
    PictureStore::FinishDrawingAhead();
}

void MainWindow::BuildToolbar(QWidget* canvas) {
    // A strip of flat picture buttons; a plain frame starts faster than QToolBar, which loads
    // image plugins for its overflow arrow.
    toolbar_ = new QFrame(canvas);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(*toolbar_, Twips(0, 0, 9390, 630));
    int position = 1;
    for (const ToolButton& b : kToolButtons) {
        // The picture comes last, in SetToolbarPictures().
        auto* action = new QAction(toolbar_);
        action->setObjectName(QString::fromLatin1(b.key));
        action->setToolTip(tr(b.tip));
        toolbar_->addAction(action);
        auto* button = new QToolButton(toolbar_);
        button->setObjectName(QString::fromLatin1(b.key));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        Place(*button, Twips(45 + 585 * (position - 1), 30, 570, 570));
        // The tooltip is the button's only text; a screen reader says it as the name.
        button->setAccessibleName(action->toolTip());
        connect(action, &QAction::triggered, this, [this, position] { ToolbarClicked(position); });
        ++position;
    }
}

void MainWindow::SetToolbarPictures() {
    // Set once the rest of the window is built, by which time the second core has drawn them.
    const qreal dpr = qApp->devicePixelRatio();
    const QSize size = Zoomed(kToolPictureSize);
    for (QToolButton* button : toolbar_->findChildren<QToolButton*>()) button->setIconSize(size);
    const QList<QAction*> actions = toolbar_->actions();
    for (qsizetype i = 0; i < actions.size() && i < qsizetype(std::size(kToolButtons)); ++i)
        actions[i]->setIcon(QIcon(PictureStore::Pixmap(kToolButtons[i].picture, size, dpr)));
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* game = bar->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("game_cmd"));
    QAction* newGame = game->addAction(tr("New Game"), this, [this] { OpenNewGame(); });
    newGame->setObjectName(QStringLiteral("NewGame_cmd"));
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* hint = game->addAction(tr("Hint"), this, [this] { ShowHint(); });
    hint->setObjectName(QStringLiteral("Hint_cmd"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    QAction* claim = game->addAction(tr("Claim a Hand..."), this, [this] { OpenClaimList(); });
    claim->setObjectName(QStringLiteral("ClaimList_cmd"));
    claim->setShortcut(QKeySequence(Qt::Key_C));
    QAction* say = game->addAction(tr("Say the State"), this, [this] { SayState(); });
    say->setObjectName(QStringLiteral("SayState_cmd"));
    say->setShortcut(QKeySequence(Qt::Key_S));
    // The toolbar's trophy, reachable from the keyboard.
    QAction* best = game->addAction(tr("Best Scores..."), this, [this] { ToolbarClicked(3); });
    best->setObjectName(QStringLiteral("BestScores_cmd"));
    best->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    reviewItem_ = game->addAction(tr("Review Game..."), this, [this] { ShowGameReview(); });
    reviewItem_->setObjectName(QStringLiteral("ReviewGame_cmd"));
    reviewItem_->setEnabled(false);
    // After the designed items, so that none of them moves.
    QAction* host = game->addAction(tr("Host Network Game..."), this, [this] { HostNetworkGame(); });
    host->setObjectName(QStringLiteral("HostNetworkGame_cmd"));
    QAction* join = game->addAction(tr("Join Network Game..."), this, [this] { JoinNetworkGame(); });
    join->setObjectName(QStringLiteral("JoinNetworkGame_cmd"));
    //: Offered a minute into a network player's silent turn; the computer plays it until they are back
    handOverItem_ = game->addAction(tr("Let the Computer Play This Turn"), this, [this] { controller_.HandOver(); });
    handOverItem_->setObjectName(QStringLiteral("HandOver_cmd"));
    handOverItem_->setEnabled(false);
    game->addSeparator();
    QAction* exitItem = game->addAction(tr("Exit"), this, [this] { close(); });
    exitItem->setObjectName(QStringLiteral("Exit_cmd"));
    exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("opt_cmd"));
    soundsItem_ = options->addAction(QString::fromStdString(Translate("Game", "Sounds On")));
    soundsItem_->setObjectName(QStringLiteral("Sounds_cmd"));
    soundsItem_->setCheckable(true);
    connect(soundsItem_, &QAction::triggered, this, [this] { controller_.ToggleSounds(); });
    atOnceItem_ = options->addAction(tr("&Computer Plays at Once"));
    atOnceItem_->setObjectName(QStringLiteral("ComputerAtOnce_cmd"));
    atOnceItem_->setCheckable(true);
    atOnceItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    atOnceItem_->setToolTip(tr("Play computer golfers' turns without a pause between steps"));
    connect(atOnceItem_, &QAction::toggled, this, [this](bool on) { controller_.SetComputerAtOnce(on); });

    QAction* about = bar->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("About_cmd"));
    connect(about, &QAction::triggered, this, [this] { ShowAbout(); });

    // After the designed menus, so that none of them moves.
    BuildViewMenu(*bar);
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help_cmd"));
    QAction* contents = help->addAction(tr("Teeroll &Help"), this, [this] { ToolbarClicked(4); });
    contents->setObjectName(QStringLiteral("HelpContents_cmd"));
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* keys = help->addAction(tr("&Keyboard Shortcuts"), this, [this] { ShowShortcuts(); });
    keys->setObjectName(QStringLiteral("Shortcuts_cmd"));
    keys->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Question));
    // F1 in the other windows, modal ones too, at their own sections.
    new HelpKey(*this, [this](QWidget& owner, const QString& section) {
        teeroll::ShowHelp(controller_.Live().State(), &owner, section);
    });

    // The menus keep the system size at every zoom.
    bar->setFont(SystemSansFont());
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setFont(SystemSansFont());
}

void MainWindow::BuildUpperArea(QWidget* canvas) {
    // Fixed captions shrink, as the changing ones do, when a language's words are longer.
    ShrinkToFit(*MakePanel(canvas, QStringLiteral("SSPanel22"), Twips(0, 720, 1935, 375),
              //: A panel over the category buttons: room for about twenty characters
              tr("Available Poker Hands")));
    for (int k = 1; k <= kCategories; ++k) {
        const bool left = k <= 9;
        const int row = left ? k - 1 : k - 10;
        const int x = left ? 0 : (k == 12 ? 975 : 960);
        const int width = left ? 855 : 975;
        auto* button = new QPushButton(QString::fromStdString(CategoryCaption(k)), canvas);
        button->setObjectName(QStringLiteral("Command%1").arg(k));
        Place(*button, Twips(x, kCategoryTops[row], width, 255));
        // Enter presses a focused button, as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, k] { CategoryClicked(k); });
        button->installEventFilter(this);
        commands_[k - 1] = button;
    }
    // The chance button's caption becomes the turn's target, up to "Roll  30".
    ShrinkCaptionsToFit(QList<QPushButton*>(commands_.begin(), commands_.end()),
                        {{QStringLiteral("Command%1").arg(kChance), QString::fromStdString(ButtonCaption(kChance, 30))}});

    auto* hole = new PictureView(canvas, QStringLiteral("Image11"), kGolfHoleBox);
    hole->SetPicture(picture::kGolfHole);
    hole->SetBorder(PictureView::Border::Sunken);
    hole->setAccessibleName(tr("Golf hole"));

    const QColor cyan(0, 255, 255);
    dieTotal_ = MakeLabel(canvas, QStringLiteral("DieTotal"), Twips(2520, 900, 1335, 255));
    label3_ = MakeLabel(canvas, QStringLiteral("Label3"), Twips(3840, 900, 1455, 255));
    note_ = MakeLabel(canvas, QStringLiteral("Note"), Twips(2520, 1185, 2340, 255));
    note_->setFont(SansFont(8.25, true));
    for (QLabel* label : {dieTotal_, label3_, note_}) SetLabelColours(*label, Qt::black, cyan);

    for (int d = 1; d <= kDice; ++d) {
        dice_[d - 1] = new PictureButton(canvas, QStringLiteral("Image%1").arg(5 + d),
                                         Twips(kDieLefts[d - 1], 2340, 495, 495));
        // The key first: a screen reader listening from the start meets the button at once.
        GiveKey(*dice_[d - 1], QKeySequence(Qt::Key_0 + d),
                //: A die's button for a screen reader; %1 is the die's number
                tr("Mark die %1 to roll again, or take the mark away").arg(d));
        dice_[d - 1]->setCursor(Qt::PointingHandCursor);
        // Checked while marked to roll again; the click toggles it, Render sets it from the game.
        dice_[d - 1]->setCheckable(true);
        connect(dice_[d - 1], &PictureButton::clicked, this, [this, d] { DieClicked(d); });
        tees_[d - 1] = new PictureView(canvas, QStringLiteral("Image%1").arg(d),
                                       Twips(kTeeLefts[d - 1], 2850, 495, 495));
        tees_[d - 1]->SetPicture(picture::kTee);
        //: A tee under a die, for a screen reader; %1 is the die's number
        tees_[d - 1]->setAccessibleName(tr("Die %1 marked to roll again").arg(d));
        tees_[d - 1]->hide();
    }

    course_ = MakePanel(canvas, QStringLiteral("Course"), Twips(6390, 720, 2865, 375));
    MakePanel(canvas, QStringLiteral("SSPanel24"), Twips(6390, 1200, 825, 375), //: A small panel before the hole's number: room for about six characters
              tr("Hole #"));
    holeNum_ = MakeBorderedLabel(canvas, QStringLiteral("HoleNum"), Twips(7200, 1200, 375, 375));
    MakePanel(canvas, QStringLiteral("SSPanel25"), Twips(7740, 1200, 735, 375), //: A small panel before the hole's yards: room for about six characters
              tr("Yards"));
    distance_ = MakeBorderedLabel(canvas, QStringLiteral("Distance"), Twips(8460, 1200, 525, 375));
    MakeLine(canvas, QStringLiteral("Line1"), Twips(6390, 1680, 9240 - 6390, 30), QFrame::HLine);
    MakePanel(canvas, QStringLiteral("SSPanel26"), Twips(6390, 1800, 1215, 375), tr("Player"));
    hacker_ = MakeBorderedLabel(canvas, QStringLiteral("Hacker"), Twips(7650, 1800, 1605, 375));
    hacker_->setAlignment(Qt::AlignCenter);
    hacker_->setFont(SansFont(12, true));
    for (QLabel* label : {holeNum_, distance_}) {
        QFont font = SansFont(9.75, true);
        // Tighter spacing lets the narrow boxes keep a larger face.
        font.setLetterSpacing(QFont::PercentageSpacing, 90);
        label->setFont(font);
    }
    // Each box is sized once for the widest text it shows: hole " 18", yards of four digits.
    // The glyphs of a tightened face reach past its advance, each number its own way.
    for (int hole = 10; hole <= 18; ++hole) ShrinkToFit(*holeNum_, QStringLiteral(" %1").arg(hole));
    ShrinkToFit(*distance_, QStringLiteral(" 8888"));
    ShrinkToFit(*dieTotal_, QString::fromStdString(FillIn(Translate("Game", "Die Total = %1"), {" 30"})));
    ShrinkToFit(*label3_, QString::fromStdString(FillIn(Translate("Game", "Chance Roll = %1"), {" 30"})));
    ShrinkToFit(*note_, QString::fromStdString(Translate("Game", "Choose a Poker hand")));

    auto* rollFrame = new QFrame(canvas);
    rollFrame->setObjectName(QStringLiteral("RollNumFrame"));
    rollFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Place(*rollFrame, Twips(6390, 2250, 9270 - 6390, 2700 - 2250));
    rollNum_ = MakeLabel(canvas, QStringLiteral("RollNum"), Twips(6480, 2340, 2685, 300));
    rollNum_->setAlignment(Qt::AlignCenter);
    rollNum_->setFont(SansFont(9.75, true));
    for (const char* left : {QT_TRANSLATE_NOOP("Game", "Roll's Left = 3"), QT_TRANSLATE_NOOP("Game", "Rolls Left = 2"),
                             QT_TRANSLATE_NOOP("Game", "Roll's Left = 1"), QT_TRANSLATE_NOOP("Game", "No more Rolls!")})
        ShrinkToFit(*rollNum_, QString::fromStdString(Translate("Game", left)));

    rollButton_ = new QPushButton(canvas);
    GiveKey(*rollButton_, QKeySequence(Qt::Key_R), tr("ROLL DICE"));
    rollButton_->setText(tr("ROLL DICE"));
    rollButton_->setObjectName(QStringLiteral("SSCommand1"));
    Place(*rollButton_, Twips(6390, 2715, 1545, 1755));
    rollButton_->setFont(SansFont(9.75, true));
    rollButton_->setAutoDefault(true);
    connect(rollButton_, &QPushButton::clicked, this, [this] { RollClicked(); });

    picture2_ = new PictureView(canvas, QStringLiteral("Picture2"), Twips(7920, 2715, 1380, 1380));
    picture2_->SetBackground(QColor(0, 255, 0));
    picture2_->SetBorder(PictureView::Border::Sunken);
    picture2_->SetPictureSize(kBallSize);

    acceptButton_ = new QPushButton(canvas);
    GiveKey(*acceptButton_, QKeySequence(Qt::Key_A), tr("Accept"));
    acceptButton_->setText(tr("Accept"));
    acceptButton_->setObjectName(QStringLiteral("SSCommand2"));
    Place(*acceptButton_, Twips(7935, 4095, 1380, 375));
    acceptButton_->setFont(SansFont(8.25, true));
    acceptButton_->setAutoDefault(true);
    connect(acceptButton_, &QPushButton::clicked, this, [this] { AcceptClicked(); });
}

void MainWindow::BuildScorecard(QWidget* canvas) {
    auto* card = new QFrame(canvas);
    card->setObjectName(QStringLiteral("ScoreCard"));
    card->setFrameStyle(QFrame::Panel | QFrame::Raised);
    card->setLineWidth(2);
    Place(*card, Twips(0, 4560, 9330, 2295));

    // Columns in index order: holes 1-9, 10-18, then "In", "Out", "Total".
    auto columnLeft = [](int index) {
        if (index < 9) return 1320 + 360 * index;
        if (index < 18) return 5040 + 360 * (index - 9);
        return index == 18 ? 4560 : index == 19 ? 8280 : 8760;
    };
    auto columnWidth = [](int index) { return index < 18 ? 255 : 375; };
    auto header = [](int index) {
        if (index < 18) return QString::number(index + 1);
        //: Scorecard heads: the sums of holes 1 to 9, 10 to 18 and all; room for about four characters
        return index == 18 ? tr("In", "the sum of holes 1 to 9") : index == 19 ? tr("Out", "the sum of holes 10 to 18") : tr("Total");
    };
    // The header panels run left to right: "1" to "9", "In", "10" to "18", "Out", "Total".
    const int headerOrder[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};
    for (int n = 0; n < 21; ++n) {
        const int index = headerOrder[n];
        ShrinkToFit(*MakePanel(card, QStringLiteral("SSPanel%1").arg(n + 1),
                               Twips(columnLeft(index), 120, columnWidth(index), 255), header(index)));
    }
    // Hole cells hold two digits (a double bogey on a par 9 is 11), sums three.
    auto widest = [](int index) { return QString::fromLatin1(index < 18 ? " 88" : " 888"); };
    QLabel* holeLabel = MakeLabel(card, QStringLiteral("Label1"), Twips(630, 120, 615, 255), tr("Hole:"));
    QLabel* parLabel = MakeLabel(card, QStringLiteral("Label2"), Twips(720, 480, 525, 255), tr("Par:"));
    for (QLabel* label : {holeLabel, parLabel}) {
        label->setFont(SansFont(8.25, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ShrinkToFit(*label);
    }

    for (int k = 0; k < 21; ++k) {
        holePar_[k] = MakeBorderedLabel(card, QStringLiteral("HolePar_%1").arg(k),
                                        Twips(columnLeft(k), 480, columnWidth(k), 255));
        holePar_[k]->setAlignment(Qt::AlignCenter);
        SetLabelColours(*holePar_[k], Qt::white, QColor(0, 0, 255));
        ShrinkToFit(*holePar_[k], widest(k));
    }
    const int rowTops[kSeats] = {840, 1200, 1560, 1920};
    QString widestComputer;
    // Numbered too: a second seat of one strength is told apart by its number only.
    for (Strength strength : kStrengths) {
        const QString name = QString::fromStdString(ComputerName(static_cast<Int16>(strength), kSeats));
        if (card->fontMetrics().horizontalAdvance(name) > card->fontMetrics().horizontalAdvance(widestComputer))
            widestComputer = name;
    }
    for (int p = 1; p <= kSeats; ++p) {
        players_[p - 1] = MakePanel(card, QStringLiteral("Player%1").arg(p), Twips(90, rowTops[p - 1], 1095, 255));
        // A computer's own name is shown whole; a longer typed name is cut.
        ShrinkToFit(*players_[p - 1], widestComputer);
        for (int k = 0; k < 21; ++k) {
            QLabel* cell = MakeBorderedLabel(card, QStringLiteral("Golfer%1_%2").arg(p).arg(k),
                                             Twips(columnLeft(k), rowTops[p - 1], columnWidth(k), 255));
            cell->setAlignment(Qt::AlignCenter);
            ShrinkToFit(*cell, widest(k));
            golfer_[p - 1][k] = cell;
        }
    }
    // Every number of the card in one size, however narrow its column.
    QList<QLabel*> numbers(holePar_.begin(), holePar_.end());
    for (const auto& row : golfer_) numbers.append(QList<QLabel*>(row.begin(), row.end()));
    ShareSmallestFont(numbers);
    MakeLine(card, QStringLiteral("ScoreLine1"), Twips(60, 405, 9330 - 120, 30), QFrame::HLine);
    MakeLine(card, QStringLiteral("ScoreLine2"), Twips(60, 765, 9330 - 120, 30), QFrame::HLine);
}

void MainWindow::RollClicked() { controller_.Input({net::ActionKind::Roll, 0}); }
void MainWindow::AcceptClicked() { controller_.Input({net::ActionKind::Accept, 0}); }
void MainWindow::DieClicked(int die) {
    controller_.Input({net::ActionKind::Mark, die});
    // A click that was not taken has toggled the button all the same.
    Render();
}
void MainWindow::CategoryClicked(int category) {
    const bool mine = controller_.LocalTurn() && !controller_.Busy() && controller_.Live().State().RollStage == 4;
    controller_.Input({net::ActionKind::Claim, category});
    // After a claim the keyboard goes on from ROLL DICE for the next turn.
    if (mine && controller_.Live().Moves().Turns().back().Complete()) FocusRollWhenSettled();
}

void MainWindow::FocusRollWhenSettled() {
    // Once the claim's boxes have closed and its outcome is shown, as a screen reader would
    // otherwise cut the outcome short to say the button.
    if (!controller_.Busy()) return rollButton_->setFocus(Qt::OtherFocusReason);
    focusRollWhenSettled_ = true;
}

void MainWindow::ToolbarClicked(int position) {
    switch (position) {
    case 1: OpenNewGame(); break;
    case 2: OpenCourseEditor(); break;
    case 3: OpenBestScores(); break;
    case 4: ShowHelp(); break;
    default: break;
    }
    Render();
}

void MainWindow::OpenNewGame() {
    Render();
    // A new game leaves nothing of the old; a cancelled dialog leaves the old game as it was.
    if (RunNewGameDialog(this, controller_.Live(), effects_)) {
        controller_.GameStarted();
        SayIfStrategyMissing();
        // Play starts from ROLL DICE, not from the toolbar button that opened the dialog.
        rollButton_->setFocus(Qt::OtherFocusReason);
    }
    Render();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The other players are told at once that this window has gone; nothing more is played.
    controller_.Stop();
    QMainWindow::closeEvent(event);
}

}  // namespace teeroll
