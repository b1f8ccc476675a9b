#pragma once
// The main window in a network game: as the host, it passes the joined players' moves to
// the engine and sends them every step; joined, it shows the host's game and sends the
// player's own moves, and checks the dice at the end.

#include <QObject>
#include <array>
#include <memory>
#include <optional>

#include "engine/game_state.h"
#include "net/host_session.h"
#include "net/join_session.h"

namespace teeroll {

class MainWindow;

class NetworkPlay : public QObject {
    Q_OBJECT
public:
    NetworkPlay(MainWindow& window, std::unique_ptr<net::HostSession> host);
    NetworkPlay(MainWindow& window, std::unique_ptr<net::JoinSession> join);
    ~NetworkPlay() override;

    bool Hosting() const { return host_ != nullptr; }
    bool Mirroring() const { return join_ != nullptr; }
    int OwnSeat() const { return join_ ? join_->Seat() : 0; }
    net::HostSession* Host() const { return host_.get(); }

    // The host: the seat is played at another screen (the computer plays it while its
    // player is away).
    bool RemoteSeat(int seat) const;
    // The host: after every render, what the window shows goes to the players.
    void Rendered();
    // The host: a message box of the game, shown to every player.
    void MessageShown(std::string_view text, MessageIcon icon, std::string_view title);
    // The host: the game is over; the secret is revealed.
    void GameEnded();
    // Whether the game's dice were those of the seed all the players made, in plain words;
    // empty until the host's secret is out.
    QString DiceCheckText() const;
    // Joined: a click or key of the player's own, sent to the host in the player's turn.
    void Send(const net::Action& action);
    // Stops acting for the window at once and is deleted back in the event loop: a game can
    // end inside one of the session's own signals, which must not lose its object under it.
    void Retire();

private:
    void ActionArrived(int seat, const net::Action& action);
    void SnapshotArrived();
    void ShowNotice(const net::Notice& notice);
    void ShowEndOfGame();
    void Ended(const QString& reason);

    MainWindow& window_;
    std::unique_ptr<net::HostSession> host_;
    std::unique_ptr<net::JoinSession> join_;
    bool endShown_ = false;
    std::optional<net::DiceCheck> hostCheck_;
};

}  // namespace teeroll
