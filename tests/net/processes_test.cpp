// Three Teerolls as processes of their own on the loopback address: a host with a computer
// seat and two joined players play a whole skins game and end with the same scorecard and
// the dice verified on every screen.

#include <gtest/gtest.h>

#include <QProcess>

namespace {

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

}  // namespace
