// SPDX-License-Identifier: GPL-3.0-or-later
// The Help button end to end: the message when the file is nowhere, the help window
// over the found file, and the help file itself.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/hands.h"
#include "engine/random_source.h"
#include "ui/help/help_window.h"
#include "ui/help/show_help.h"
#include "ui/main_window.h"

namespace teeroll {
namespace {

// TEEROLL_HELP_SOURCE comes from the build. It is the help file as kept in the source tree.
const QString kHelpSource = QStringLiteral(TEEROLL_HELP_SOURCE);

// The help file beside the running test binary, where the build copies it.
QString Installed() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Teeroll.HLP"); }

// Hands each modal window that opens to `look`, then closes it.
class ModalWatcher {
public:
    // Polls every 5 ms. A modal window runs its own event loop, so the timer still fires while
    // ShowHelp waits inside it. busy_ keeps a tick that arrives while look_ runs or while the
    // window closes from handling the same window twice. A message box is closed with Ok and any
    // other dialog is rejected, which ends the modal loop so the call under test returns.
    explicit ModalWatcher(std::function<void(QWidget*)> look) : look_(std::move(look)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == busy_) return;
            busy_ = modal;
            ++seen;
            look_(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            busy_ = nullptr;
        });
        timer_.start(5);
    }
    // The number of modal windows handled. Tests compare it to the count they expect.
    int seen = 0;

private:
    std::function<void(QWidget*)> look_;
    QTimer timer_;
    QWidget* busy_ = nullptr;
};

// An empty PATH value, so the test process's own PATH is never searched.
HelpPlaces Places(const QString& programDir) {
    HelpPlaces places;
    places.programDir = programDir.toStdString();
    places.pathValue = "";
    return places;
}

TEST(ShowHelp, NowhereGivesTheMessageAndKeepsTheEarlierFile) {
    QWidget owner;
    GameState state;
    state.HelpFilePath = "/earlier/Teeroll.HLP";
    state.HelpFileName = "/earlier/Teeroll.HLP";
    QTemporaryDir empty;
    HelpPlaces places = Places(empty.path());
    // Unset PATH rather than an empty one.
    places.pathValue = std::nullopt;

    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->windowTitle(), "Teeroll Help not available");
        // The text must match exactly, including its "\r\n" line breaks.
        EXPECT_EQ(box->text(),
                  "Teeroll.HLP not found in your path.\r\n\r\n"
                  "Windows searches your PATH environment variable for help files, so you need to copy "
                  "Teeroll.HLP to a directory included in your PATH if you wish to obtain help while "
                  "running TEEROLL.");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->parentWidget(), &owner);
    });
    // Blocks in the message box until the watcher clicks Ok.
    ShowHelp(state, &owner, places);
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(state.HelpFilePath, "/earlier/Teeroll.HLP");
    EXPECT_EQ(state.HelpFileName, "/earlier/Teeroll.HLP");
}

TEST(ShowHelp, EveryPressSearchesAgainAndOpensTheFileAtItsTop) {
    QWidget owner;
    GameState state;
    QTemporaryDir program;
    const HelpPlaces places = Places(program.path());
    std::vector<std::string> seen;
    ModalWatcher watcher([&](QWidget* modal) {
        seen.push_back(modal->objectName().toStdString());
        auto* window = qobject_cast<HelpWindow*>(modal);
        if (!window) return;
        EXPECT_EQ(window->parentWidget(), &owner);
        // The source is the file as found, with its lower-case name, not the installed spelling.
        EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(program.filePath("teeroll.hlp")));
        EXPECT_EQ(window->Browser()->documentTitle(), "Teeroll Help");
        // Opened at its top: the scroll bar starts at 0.
        EXPECT_EQ(window->Browser()->verticalScrollBar()->value(), 0);
    });

    ShowHelp(state, &owner, places);  // not there yet
    ASSERT_TRUE(QFile::copy(Installed(), program.filePath("teeroll.hlp")));
    ShowHelp(state, &owner, places);  // copied in while the program runs
    // The first press gave the message box, and the second found the copied file and opened the
    // help window.
    EXPECT_EQ(seen, (std::vector<std::string>{"MessageBox", "HelpWindow"}));
    EXPECT_EQ(state.HelpFilePath, program.filePath("teeroll.hlp").toStdString());
    EXPECT_EQ(state.HelpFileName, state.HelpFilePath);
}

TEST(ShowHelp, TheToolbarsHelpButtonOpensTheFileBesideTheProgram) {
    ClockRandom random;
    MainWindow window(random);
    window.show();
    std::vector<std::string> seen;
    QUrl source;
    ModalWatcher watcher([&](QWidget* modal) {
        seen.push_back(modal->objectName().toStdString());
        if (auto* help = qobject_cast<HelpWindow*>(modal)) source = help->Browser()->source();
    });
    // The help button is found by its object name. The click runs MainWindow's own search, which
    // finds Installed() beside the program.
    QWidget* button = window.findChild<QWidget*>("btn4");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(seen, std::vector<std::string>{"HelpWindow"});
    EXPECT_EQ(source, QUrl::fromLocalFile(Installed()));
    // The found path is kept in the engine's state.
    EXPECT_EQ(window.GameEngine().State().HelpFilePath, Installed().toStdString());
}

TEST(HelpFile, TheBuildPlacesItBesideTheProgram) {
    QFile installed(Installed()), source(kHelpSource);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), source.readAll());
}

class HelpText : public ::testing::Test {
protected:
    // Loads the help source directly, without any search.
    HelpWindow window{kHelpSource, nullptr};
    QTextBrowser* browser = window.Browser();

    void SetUp() override {
        window.show();
        // Waits until the window is exposed so layout, cursor rectangles and scroll positions are
        // real before the tests use them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The links and the anchor names of the document.
    std::set<QString> Hrefs(bool names) const {
        // With names set, collects anchor names; otherwise collects link targets. The block's own
        // format is also read because an anchor with no text has no fragment to carry it.
        std::set<QString> found;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            if (names) {  // an empty anchor stands on its block
                for (const QString& name : block.charFormat().anchorNames()) found.insert(name);
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (names) {
                    for (const QString& name : format.anchorNames()) found.insert(name);
                } else if (!format.anchorHref().isEmpty()) {
                    found.insert(format.anchorHref());
                }
            }
        }
        return found;
    }

    // Where the link to `href` stands, in viewport coordinates.
    QPoint LinkPosition(const QString& href) const {
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() != href) continue;
                QTextCursor cursor(browser->document());
                // One character into the fragment puts the cursor inside the link, not on its
                // boundary with the text before it. cursorRect gives viewport coordinates. A
                // missing link yields (-1, -1), which the viewport check then rejects.
                cursor.setPosition(it.fragment().position() + 1);
                return browser->cursorRect(cursor).center();
            }
        }
        return {-1, -1};
    }
};

TEST_F(HelpText, EveryInternalLinkHasItsPlace) {
    const std::set<QString> names = Hrefs(true);
    const std::set<QString> links = Hrefs(false);
    // The minimum keeps a document with no links from passing the loop without checking anything.
    EXPECT_GE(links.size(), 12u);
    for (const QString& link : links) {
        // Every link must be internal, "#name". mid(1) drops the '#' before the name is looked up.
        ASSERT_TRUE(link.startsWith('#')) << link.toStdString();
        EXPECT_TRUE(names.count(link.mid(1))) << link.toStdString();
    }
}

TEST_F(HelpText, TeachesEveryCategoryAndEveryPartOfTheGame) {
    const QString text = browser->toPlainText();
    // Categories are numbered from 1 through kCategories.
    for (HandCategory c = 1; c <= kCategories; ++c) {
        // The caption is UTF-8 bytes with an explicit length, turned into a QString.
        const QString caption = QString::fromUtf8(CategoryCaption(c).data(), qsizetype(CategoryCaption(c).size()));
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    }
    for (const char* words : {"ROLL DICE", "Accept", "birdie", "par", "bogey", "double bogey", "Stroke play",
                              "Skins", "carries over", "course editor", "Best scores", "Sounds On"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(words), Qt::CaseInsensitive)) << words;
    }
}

TEST_F(HelpText, ClickedLinksMoveAndContentsComesBack) {
    auto* back = window.findChild<QPushButton*>("HelpBack");
    auto* contents = window.findChild<QPushButton*>("HelpContents");
    ASSERT_TRUE(back && contents);
    // Back has nowhere to go before the first link is followed.
    EXPECT_FALSE(back->isEnabled());
    QScrollBar* scroll = browser->verticalScrollBar();
    ASSERT_EQ(scroll->value(), 0);

    const QPoint link = LinkPosition("#skins");
    // A link outside the visible viewport could not be clicked.
    ASSERT_TRUE(browser->viewport()->rect().contains(link));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
    EXPECT_GT(scroll->value(), 0);
    EXPECT_TRUE(back->isEnabled());
    // The block at a point near the viewport's top-left shows that the view now starts at the
    // Skins section.
    const QTextCursor top = browser->cursorForPosition(QPoint(10, 10));
    EXPECT_TRUE(top.block().text().contains("Skins")) << top.block().text().toStdString();

    QTest::mouseClick(contents, Qt::LeftButton);
    // Contents returns to the top of the document.
    EXPECT_EQ(scroll->value(), 0);
}

}  // namespace
}  // namespace teeroll

int main(int argc, char** argv) {
    // Without a display platform set, uses offscreen so the tests run headless. This must happen
    // before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
