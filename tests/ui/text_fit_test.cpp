// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of every window holds the widest text it can show without cutting it off, at
// every zoom step: in a window built at the step, and in one laid out again from another.

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <set>

#include "courses/editor/course_editor.h"
#include "engine/local_text.h"
#include "engine/move_text.h"
#include "kit/languages.h"
#include "results/windows/best_scores_window.h"
#include "results/windows/end_of_game_window.h"
#include "setup/new_game_dialog.h"
#include "tests/support/zoom_steps.h"
#include "tests/ui/window_test_support.h"
#include "kit/ball_words.h"
#include "kit/classic_widgets.h"
#include "kit/picture_store.h"
#include "kit/fit_text.h"

namespace teeroll::testing {
namespace {

// The widest texts a label shows, by its object name; labels not listed show fixed captions.
struct Widest {
    const char* names;  // a pattern over object names
    std::vector<QString> texts;
};

// The texts the rules write into the main window, in the language under test.
std::vector<Widest> MainWindowTexts() {
    auto text = [](const std::string& t) { return QString::fromStdString(t); };
    std::vector<QString> rolls;
    for (const char* left : {"Roll's Left = 3", "Rolls Left = 2", "Roll's Left = 1", "No more Rolls!"})
        rolls.push_back(text(Translate("Game", left)));
    return {
        {"^Golfer\\d_([0-9]|1[0-7])$", {" 10", " 11", " 88"}},
        {"^Golfer\\d_(18|19|20)$", {" 101", " 198", " 888"}},
        {"^HolePar_([0-9]|1[0-7])$", {" 9", " 88"}},
        {"^HolePar_(18|19|20)$", {" 81", " 162", " 888"}},
        {"^HoleNum$", {" 10", " 11", " 12", " 13", " 14", " 15", " 16", " 17", " 18"}},
        {"^Distance$", {" 999", " 8888"}},
        {"^DieTotal$", {text(FillIn(Translate("Game", "Die Total = %1"), {" 30"}))}},
        {"^Label3$", {text(FillIn(Translate("Game", "Chance Roll = %1"), {" 30"}))}},
        {"^RollNum$", rolls},
        {"^Note$", {text(Translate("Game", "Choose a Poker hand"))}},
        {"^Command14$", {text(CategoryCaption(kChance)), text(ButtonCaption(kChance, 30))}},
    };
}
const std::vector<Widest> kEndOfGame = {
    {"^Label([6-9]|1[0-7]|2[6-9])$", {" 101", " 198", " 888"}},
    {"^Label(1[89]|2[01])$", {" 18"}},
};
const std::vector<Widest> kBestScores = {{"^Label(1[3-9]|2[0-2])$", {" 101", " 198", " 888"}}};
const std::vector<Widest> kCourseEditor = {{"^Label(2[1-4])$", {" 81", " 8991", " 8888"}}};

// Where QLabel lays out a line: inside frame and margin, less an indent of half an "x" on
// an aligned side when the label has a frame.
int Room(const QLabel& label) {
    int room = label.contentsRect().width() - 2 * label.margin();
    if (label.frameWidth() > 0 && label.indent() < 0) {
        const int indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
        if (label.alignment() & Qt::AlignLeft) room -= indent;
        if (label.alignment() & Qt::AlignRight) room -= indent;
    }
    return room;
}

// Its advance, and the ink that reaches past it: on both sides when the line is centred.
int Needed(const QFontMetrics& metrics, const QString& text, Qt::Alignment alignment) {
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    const int past = std::max({0, ink.right() + 1 - advance, -ink.left()});
    return advance + ((alignment & Qt::AlignHCenter) ? 2 * past : past);
}

void ExpectEveryLabelFits(const QWidget& window, const std::vector<Widest>& table) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->wordWrap() || !label->pixmap().isNull()) continue;  // wrapped captions: below
        std::vector<QString> texts = {label->text()};
        for (const Widest& w : table)
            if (QRegularExpression(QString::fromLatin1(w.names)).match(label->objectName()).hasMatch()) texts = w.texts;
        for (const QString& text : texts)
            EXPECT_LE(Needed(label->fontMetrics(), text, label->alignment()), Room(*label))
                << window.objectName().toStdString() << "." << label->objectName().toStdString() << " \""
                << text.toStdString() << "\"";
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->title().isEmpty()) continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        EXPECT_LE(title.left() + box->fontMetrics().horizontalAdvance(box->title()), box->width())
            << window.objectName().toStdString() << "." << box->objectName().toStdString();
    }
    // A caption where the style lays it: inside the button's contents rectangle, by its
    // advance and by its ink.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        std::vector<QString> texts = {button->text()};
        for (const Widest& w : table)
            if (QRegularExpression(QString::fromLatin1(w.names)).match(button->objectName()).hasMatch()) texts = w.texts;
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        for (const QString& text : texts) {
            EXPECT_LE(Needed(button->fontMetrics(), text, Qt::AlignHCenter), room.width())
                << window.objectName().toStdString() << "." << button->objectName().toStdString() << " \""
                << text.toStdString() << "\"";
        }
    }
    // A radio button's or check box's text beside its indicator.
    for (const QAbstractButton* choice : window.findChildren<QAbstractButton*>()) {
        const bool radio = qobject_cast<const QRadioButton*>(choice);
        if (!radio && !qobject_cast<const QCheckBox*>(choice)) continue;
        QStyleOptionButton option;
        option.initFrom(choice);
        option.text = choice->text();
        QRect room = choice->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, choice);
        // Nor into the box beside it, where the designed boxes overlap.
        for (const QWidget* next : choice->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (next != choice && next->x() > choice->x() && next->y() < choice->geometry().bottom() &&
                next->geometry().bottom() > choice->y())
                room.setRight(std::min(room.right(), next->x() - choice->x() - 1));
        EXPECT_LE(Needed(choice->fontMetrics(), choice->text(), Qt::AlignLeft), room.width())
            << window.objectName().toStdString() << "." << choice->objectName().toStdString() << " \""
            << choice->text().toStdString() << "\"";
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->wordWrap()) continue;
        const QRect need = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
        EXPECT_LE(need.height(), label->contentsRect().height()) << label->objectName().toStdString();
        EXPECT_LE(need.width(), label->contentsRect().width()) << label->objectName().toStdString();
    }
}

// The step under test, whether the windows are built at it or at another step and then
// zoomed to it (from 200 %, or to 200 % from 100 %), and the language ("" English, en_XA the
// pseudo-language whose texts are a third longer).
using FitCase = std::tuple<double, bool, std::string>;

const std::vector<std::string> kLanguages = {"", "de", "fr", "es", "it", "nl", "pt_BR", "pl", "ja", "en_XA"};

class TextFit : public WindowTest, public ::testing::WithParamInterface<FitCase> {
protected:
    double Step() const { return std::get<0>(GetParam()); }
    bool Rezoomed() const { return std::get<1>(GetParam()); }
    double BuildZoom() const { return !Rezoomed() ? Step() : Step() == 2.0 ? 1.0 : 2.0; }

    void SetUp() override {
        const QString language = QString::fromStdString(std::get<2>(GetParam()));
        if (InstallTranslations(*qApp, QStringLiteral(TEEROLL_TRANSLATIONS_BUILT), language) != language)
            GTEST_SKIP() << "no finished translation for " << language.toStdString();
        SetZoom(BuildZoom());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        SetZoom(1.0);
        InstallTranslations(*qApp, QString(), QString());
    }
    // Brings every open window to the step under test.
    void ToStep() { SetZoom(Step()); }
    // The end of the game in play, as End of Game is handed it; nothing is recorded.
    GameEnding Ending() {
        GameEnding ending;
        ending.results = ConcludeGame(window->GameEngine().State(), window->GameEngine().Display());
        return ending;
    }
    // Back to where the next window is built.
    void ToBuildZoom() { SetZoom(BuildZoom()); }
};

TEST_P(TextFit, MainWindow) {
    ToStep();
    ExpectEveryLabelFits(*window, MainWindowTexts());
}

TEST_P(TextFit, LongNamesAreCutToTheirBoxWithTheWholeNameInTheTooltip) {
    GameState& s = window->GameEngine().State();
    const std::string longName = "Maximilian Alexander von Hohenzollern-Sigmaringen";
    s.PlayerNames[1] = longName;
    s.PlayerCount = 1;
    s.CourseName = "The Royal and Ancient Golf Club of St Andrews, Old Course";
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
    window->GameEngine().ShowCourse();
    window->GameEngine().StartGame();
    window->Render();
    ToStep();
    for (const char* name : {"Hacker", "Player1", "Course"}) {
        const QLabel* label = Find<QLabel>(QString::fromLatin1(name));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), Room(*label)) << name;
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << name << ": " << label->text().toStdString();
        EXPECT_TRUE(label->toolTip().contains(QString::fromStdString(name == std::string("Course") ? s.CourseName : longName)))
            << name;
    }
}

TEST_P(TextFit, OtherWindows) {
    GameState& s = window->GameEngine().State();
    s.PlayerNames[1] = "Ann";
    s.PlayerCount = 1;
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
    window->GameEngine().StartGame();
    {
        EndOfGameWindow endOfGame(Ending(), window.get());
        ToStep();
        ExpectEveryLabelFits(endOfGame, kEndOfGame);
        ToBuildZoom();
    }
    // A network game's window, with the longest dice check a player may read.
    const auto tr = [](const char* context, const char* text) { return QCoreApplication::translate(context, text); };
    const QString where = tr("DiceCheck", "hole %1, %2").arg(QStringLiteral("18"), QStringLiteral("Maximiliane"));
    const QString reason = tr("DiceCheck", "%1, roll %2: dice %3 are not what the seed throws")
                               .arg(where, QStringLiteral("3"), QStringLiteral("1, 2, 3, 4, 5"));
    for (const QString& check : {tr("teeroll::NetworkPlay", "The dice could NOT be verified: %1.").arg(reason),
                                 tr("teeroll::NetworkPlay", "Dice verified: every roll of the game was drawn from the links of all the players at the table.")}) {
        GameEnding end = Ending();
        end.joined = true;
        end.diceCheck = check.toStdString();
        EndOfGameWindow endOfGame(end, window.get());
        ToStep();
        ExpectEveryLabelFits(endOfGame, kEndOfGame);
        ToBuildZoom();
    }
    {
        BestScoresView view;
        view.Heading = "LAKESIDE";
        BestScoresWindow bestScores(view, window.get());
        ToStep();
        ExpectEveryLabelFits(bestScores, kBestScores);
        ToBuildZoom();
    }
    {
        FakeEffects fx;
        CourseEditor editor(fx, window.get());
        ToStep();
        ExpectEveryLabelFits(editor, kCourseEditor);
        ToBuildZoom();
    }
    {
        NewGameDialog dialog(window.get(), window->GameEngine(), window->GameEffects());
        ToStep();
        ExpectEveryLabelFits(dialog, {});
        ToBuildZoom();
    }
}

// The point sizes of the labels of `window` whose names match `pattern`.
std::set<qreal> NumberSizes(const QWidget& window, const char* pattern) {
    std::set<qreal> sizes;
    const QRegularExpression names(QString::fromLatin1(pattern));
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (names.match(label->objectName()).hasMatch()) sizes.insert(label->font().pointSizeF());
    return sizes;
}

TEST_P(TextFit, NumbersOfOneWindowShareOneSize) {
    GameState& s = window->GameEngine().State();
    s.PlayerNames[1] = "Ann";
    s.PlayerNames[2] = "Bob";
    s.PlayerCount = 2;
    s.SkinsMode = 1;
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
    window->GameEngine().StartGame();
    ToStep();
    EXPECT_EQ(NumberSizes(*window, "^(Golfer\\d|HolePar)_\\d+$").size(), 1u);
    ToBuildZoom();
    EndOfGameWindow endOfGame(Ending(), window.get());
    ToStep();
    EXPECT_EQ(NumberSizes(endOfGame, "^Label([6-9]|1[0-9]|2[0-1]|2[6-9])$").size(), 1u);
}

TEST_P(TextFit, CourseListShowsThreeNamesWithoutSidewaysScrolling) {
    for (const char* name : {"Birch Hills.gpf", "Cedar Park.gpf", "Dune Links.gpf",
                             "The Royal and Ancient Golf Club of St Andrews Old Course.gpf"})
        WriteTestCourse(name);
    NewGameDialog dialog(window.get(), window->GameEngine(), window->GameEffects());
    dialog.show();
    ToStep();
    auto* list = dialog.findChild<QListWidget*>("File1");
    ASSERT_EQ(list->count(), 5);
    EXPECT_GE(list->viewport()->height(), 3 * list->sizeHintForRow(0));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QListWidgetItem* longest = list->item(4);
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    EXPECT_TRUE(longest->toolTip().contains(longest->text())) << longest->toolTip().toStdString();
    EXPECT_TRUE(list->item(0)->toolTip().isEmpty());
}

// Boxes of one width and font, the same text to fit, differing only in what stands between
// the edge and the text: each takes the largest quarter-point size at which the text fits its
// own room, whichever was fitted first.
TEST(ShrinkToFit, EachBoxIsFittedForItsOwnRoom) {
    const QString text = QStringLiteral("Chance Roll =  30");
    QWidget parent;
    auto make = [&](bool framed, int margin, Qt::Alignment alignment) {
        auto* label = new QLabel(&parent);
        label->setGeometry(0, 0, 90, 20);
        label->setFont(SansFont(8.25));
        if (framed) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(margin);
        label->setAlignment(alignment | Qt::AlignVCenter);
        return label;
    };
    const std::vector<QLabel*> labels = {make(false, 0, Qt::AlignLeft), make(true, 0, Qt::AlignLeft),
                                         make(true, 0, Qt::AlignHCenter), make(false, 8, Qt::AlignLeft),
                                         make(false, 0, Qt::AlignLeft)};
    std::set<qreal> sizes;
    for (QLabel* label : labels) {
        ShrinkToFit(*label, text);
        sizes.insert(label->font().pointSizeF());
        EXPECT_LE(Needed(label->fontMetrics(), text, label->alignment()), Room(*label)) << label->font().pointSizeF();
        QFont larger = label->font();
        larger.setPointSizeF(larger.pointSizeF() + 0.25);
        QLabel probe(&parent);
        probe.setGeometry(label->geometry());
        probe.setFrameStyle(label->frameStyle());
        probe.setMargin(label->margin());
        probe.setAlignment(label->alignment());
        probe.setFont(larger);
        EXPECT_GT(Needed(probe.fontMetrics(), text, probe.alignment()), Room(probe)) << larger.pointSizeF();
    }
    // The rooms differ, so the sizes must too; the last box is the first again.
    EXPECT_GT(sizes.size(), 1u);
    EXPECT_EQ(labels.front()->font(), labels.back()->font());
}

// The golf ball's words in each language: drawn within the ball, and near their designed
// size; a word that would have to be drawn much smaller wants a shorter translation.
class BallWordsFit : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { InstallTranslations(*qApp, QString(), QString()); }
};

TEST_P(BallWordsFit, FitTheBallNearTheirDesignedSize) {
    const QString language = QString::fromStdString(GetParam());
    ASSERT_EQ(InstallTranslations(*qApp, QStringLiteral(TEEROLL_TRANSLATIONS_BUILT), language), language);
    for (BallPicture ball : {BallPicture::Birdie, BallPicture::Par, BallPicture::Bogey}) {
        const std::optional<BallWords> words = WordsOfBall(PictureStore::BallName(ball));
        ASSERT_TRUE(words);
        const std::string said = (words->upper + QLatin1Char(' ') + words->lower).toStdString();
        // Four times the ball's units, so that a stray pixel is a whole unit wide at most.
        QImage image(4 * int(kBallUnits), 4 * int(kBallUnits), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(4, 4);
        const auto [upper, lower] = PaintBallWords(painter, *words);
        painter.end();
        EXPECT_GE(upper, 0.85 * kBallUpperSize) << said;
        EXPECT_GE(lower, 0.85 * kBallLowerSize) << said;
        // Every mark within the ball's widest band, units 9 to 78, and its two rows.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 0) continue;
                ASSERT_TRUE(x >= 4 * 9 && x < 4 * 78 && y >= 4 * 27 && y < 4 * 64) << said << " at " << x << "," << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, BallWordsFit,
                         ::testing::Values("", "de", "fr", "es", "it", "nl", "pt_BR", "pl", "ja"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

INSTANTIATE_TEST_SUITE_P(EveryStep, TextFit,
                         ::testing::Combine(::testing::ValuesIn(kZoomSteps), ::testing::Bool(),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             const std::string language = std::get<2>(info.param);
                             return "Zoom" + std::to_string(int(std::get<0>(info.param) * 100 + 0.5)) +
                                    (std::get<1>(info.param) ? "Rezoomed" : "Built") +
                                    (language.empty() ? std::string() : "_" + language);
                         });

}  // namespace
}  // namespace teeroll::testing
