// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "play/game_controller.h"
#include "play/headless_stage.h"

namespace teeroll::net::testing {

using Silent = SilentEffects;

// The scorecard, skins and dice as a player's screen would show them, as text to compare.
QString Summary(const GameState& state, const MainDisplay& display);

// The program's own host, without a window: the game controller on a stage nobody watches,
// set up as the New Game dialog would. seats: 'N' a network player, '1'-'4' a computer of
// that strength, '.' empty.
class HeadlessHost : public QObject {
    Q_OBJECT
    std::unique_ptr<HostSession> owned_;

public:
    HeadlessHost(const QString& seats, bool skins, QObject* parent = nullptr);
    ~HeadlessHost() override;
    HeadlessStage stage;
    ClockRandom local;
    GameController controller{stage, local};
    HostSession& session;
    Game& game;
    // Changes one draw of the game's dice, as a cheating host would.
    int alterDraw = -1;
    // Starts the game once every network seat has its player.
    bool StartIfReady();
    bool Over() const { return !stage.endings.empty(); }

signals:
    void finished();

private:
    QString seats_;
    bool skins_;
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
