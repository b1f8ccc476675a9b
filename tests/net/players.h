#pragma once
// A network game without windows: the host's table and joined players that play by the
// computer golfers' rules of thumb, on the same sessions and rules as the windows.

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>

#include "engine/game.h"
#include "net/fair_dice.h"
#include "net/host_session.h"
#include "net/join_session.h"

namespace teeroll::net::testing {

using Silent = SilentEffects;

// The scorecard, skins and dice as a player's screen would show them, as text to compare.
QString Summary(const GameState& state, const MainDisplay& display);

// seats: 'N' a network player, '1'-'4' a computer of that strength, '.' empty.
class HostTable : public QObject {
    Q_OBJECT
    class Effects;
    class Cheat;
    std::unique_ptr<Effects> effects_;
    ClockRandom local_;
    DiceSource fair_{local_};
    std::unique_ptr<Cheat> cheat_;

public:
    HostTable(const QString& seats, bool skins, QObject* parent = nullptr);
    ~HostTable() override;
    HostSession session;
    Game game;
    // Changes one draw of the game's dice, as a cheating host would.
    int alterDraw = -1;
    bool StartIfReady();
    bool Over() const { return over_; }

signals:
    void finished();

private:
    void Step();
    void Publish();
    QString seats_;
    bool skins_;
    bool over_ = false;
    bool finishedSent_ = false;
    bool stepping_ = false;
};

class JoinedPlayer : public QObject {
    Q_OBJECT
public:
    explicit JoinedPlayer(QObject* parent = nullptr);
    JoinSession session;
    Silent effects;
    ClockRandom random;
    Game mirror{effects, random};
    QString endReason;
    bool ended = false;
    int denials = 0;
    // Plays nothing, as a player who has walked away.
    bool idle = false;
    static constexpr int kPaceMs = 12;

private:
    void Play();
    bool waiting_ = false;
    // One pending move at a time: steps that arrive together must not each send one, or a
    // quick loopback pushes the player past the host's flood limit.
    QTimer pace_;
};

}  // namespace teeroll::net::testing
