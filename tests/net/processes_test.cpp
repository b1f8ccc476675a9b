// SPDX-License-Identifier: GPL-3.0-or-later
// Three Teerolls as processes of their own on the loopback address: a host with a computer
// seat and two joined players play a whole skins game and end with the same scorecard and
// the dice verified on every screen; once without windows, once through the program's own
// main windows.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <map>

namespace {

constexpr int kSeatCount = 4;

QString PlayerProgram() { return QStringLiteral(TEEROLL_NET_PLAYER); }

TEST(NetworkProcesses, ThreeTeerollsPlayASkinsGameToTheSameEnd) {
    QProcess host;
    host.start(PlayerProgram(), {QStringLiteral("host"), QStringLiteral("127.0.0.1"), QStringLiteral("N3N"), QStringLiteral("skins")});
    ASSERT_TRUE(host.waitForReadyRead(10000));
    const QStringList listening = QString::fromUtf8(host.readLine()).trimmed().split(u' ');
    ASSERT_EQ(listening.size(), 3) << listening.join(u' ').toStdString();
    QProcess ann, bob;
    for (auto [player, name] : {std::pair{&ann, "Ann"}, std::pair{&bob, "Bob"}})
        player->start(PlayerProgram(), {QStringLiteral("join"), QStringLiteral("127.0.0.1"), listening[1], listening[2],
                                        QString::fromLatin1(name)});
    for (QProcess* p : {&ann, &bob, &host}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const QString hostCard = QString::fromUtf8(host.readAllStandardOutput());
    const QString card = hostCard.left(hostCard.indexOf(QStringLiteral("bytes sent")));
    ASSERT_EQ(card.count(u'\n'), 3) << hostCard.toStdString();
    EXPECT_TRUE(card.contains(QStringLiteral("Ann:")) && card.contains(QStringLiteral("Bob:")) && card.contains(QStringLiteral("CPU 3:")));
    for (QProcess* p : {&ann, &bob})
        EXPECT_EQ(QString::fromUtf8(p->readAllStandardOutput()), card + QStringLiteral("dice verified\n"));
}

// What a window player printed at the end, by kind of line: "card", "end", "dice".
QMultiMap<QString, QString> Shown(const QString& output) {
    QMultiMap<QString, QString> shown;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype blank = line.indexOf(u' ');
        if (blank > 0) shown.insert(line.left(blank), line.mid(blank + 1));
    }
    return shown;
}

void StartWindowPlayer(QProcess& process, const QStringList& args) {
    const QString program = QStringLiteral(TEEROLL_WINDOW_PLAYER);
    // Beside the program stand the sample courses and the strategy table for the computer.
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) || env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, args);
}

TEST(NetworkProcesses, ThreeTeerollWindowsShowTheSameScorecardEndOfGameAndVerifiedDice) {
    QProcess host;
    StartWindowPlayer(host, {QStringLiteral("host"), QStringLiteral("Ann")});
    QString listening;
    while (!listening.startsWith(QStringLiteral("listening")) && host.waitForReadyRead(20000))
        listening = QString::fromUtf8(host.readLine()).trimmed();
    const QStringList words = listening.split(u' ');
    ASSERT_EQ(words.size(), 3) << listening.toStdString() << host.readAllStandardError().toStdString();
    QProcess bob, cat;
    StartWindowPlayer(bob, {QStringLiteral("join"), words[1], words[2], QStringLiteral("Bob")});
    StartWindowPlayer(cat, {QStringLiteral("join"), words[1], words[2], QStringLiteral("Cat")});
    std::map<QProcess*, QString> printed;
    for (QProcess* p : {&bob, &cat}) {
        EXPECT_TRUE(p->waitForFinished(170000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        printed[p] = QString::fromUtf8(p->readAllStandardOutput());
    }
    // The joined players have read the host's last word: the host may close its window.
    host.closeWriteChannel();
    ASSERT_TRUE(host.waitForFinished(20000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    printed[&host] = QString::fromUtf8(host.readAllStandardOutput());

    const auto hostShows = Shown(printed[&host]);
    const QStringList card = hostShows.values(QStringLiteral("card"));
    ASSERT_EQ(card.size(), 4) << "the host's scorecard";
    // Seat 1 the host's, 4 the computer's; the joined players in the order they came.
    QStringList names(kSeatCount);
    for (const QString& row : card) names[row.left(1).toInt() - 1] = row.mid(2).section(u'|', 0, 0);
    EXPECT_EQ(names[0], QStringLiteral("Ann"));
    EXPECT_EQ(names[3], QStringLiteral("CPU Club"));
    QStringList joined{names[1], names[2]};
    joined.sort();
    EXPECT_EQ(joined, QStringList({QStringLiteral("Bob"), QStringLiteral("Cat")}));
    EXPECT_TRUE(card.join(u'\n').contains(u'*')) << "holes won as skins";
    const QString end = hostShows.value(QStringLiteral("end"));
    EXPECT_TRUE(end.startsWith(names.join(u'|'))) << end.toStdString();
    const QString verified = QStringLiteral("Dice verified: every roll of the game was drawn from the links of all the players at the table.");
    EXPECT_EQ(hostShows.value(QStringLiteral("dice")), verified);
    for (QProcess* p : {&bob, &cat}) {
        const auto shows = Shown(printed[p]);
        EXPECT_EQ(shows.values(QStringLiteral("card")), card);
        EXPECT_EQ(shows.value(QStringLiteral("end")), end);
        EXPECT_EQ(shows.value(QStringLiteral("dice")), verified);
    }
}

}  // namespace
