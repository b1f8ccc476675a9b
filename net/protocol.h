// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of a network game, one CBOR map per frame (docs/protocol.md). Every field
// from the network is checked here against the ranges the game allows, so that what comes
// out of Decode can be shown and played without further checks.

#include <QByteArray>
#include <QCborValue>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display.h"
#include "engine/effects.h"
#include "engine/game_state.h"
#include "engine/move_record.h"
#include "engine/text_limits.h"

namespace teeroll::net {

inline constexpr int kProtocolVersion = 4;
inline constexpr int kCodeLength = 8;
// Letters and digits that cannot be taken for one another: no 0/O, 1/I/L, 2/Z, 5/S, 8/B.
inline constexpr char kCodeAlphabet[] = "ACDEFGHJKMNPQRTUVWXY34679";
inline constexpr qsizetype kMaxNameBytes = teeroll::kMaxNameBytes;
inline constexpr qsizetype kMaxTextBytes = 2048;
inline constexpr qsizetype kRandomBytes = 32;

// Joined player to host, first: who wants to join with which code.
struct Hello {
    int version = kProtocolVersion;
    QString code;
    QString name;
};
// Host to joined player: the seat, and the head of the host's hash chain for the dice.
struct Welcome {
    int seat = 0;
    QByteArray commit;
};
// Host to joined player before it closes: why the join or the connection ends.
struct Refused {
    QString reason;
};
// Joined player to host after Welcome (and again on rejoining): the head of its hash chain.
struct Contribution {
    QByteArray bytes;
};
// Host to all when the game starts (and to a player who rejoins): every party's last link
// (its head, before it has revealed any).
struct Start {
    QByteArray commit;                             // the host's
    std::array<QByteArray, kSeats> contributions;  // by seat; empty for seats played at the host
    std::vector<TurnRecord> history;  // the turns played so far, for a player who rejoins
    bool rejoin = false;              // sent to a player coming back
};
// Host to all after every step: what the window shows, and the turn in play.
struct Snapshot {
    GameState state;  // the fields the window and the review read; settings are left out
    MainDisplay display;
    int turnIndex = -1;  // -1 before the first roll of the game
    TurnRecord turn;
    bool operator==(const Snapshot&) const = default;
};
// Host to a player that has the previous snapshot (TCP keeps them in order): the next one
// as the fields that differ, by their place in the snapshot's fields (net/snapshot_fields.h).
struct Change {
    int turnIndex = -1;
    std::vector<std::pair<int, QCborValue>> fields;
};
// A kind from the network may be none of these; net::Refusal denies it.
enum class ActionKind { Roll = 1, Mark, Accept, Claim };
// Joined player to host: one entry point of the game, in the player's own turn.
struct Action {
    ActionKind kind = ActionKind::Roll;
    int argument = 0;  // the die for Mark, the category for Claim
};
// Host to all: a message box of the game. The seat whose turn it is answers it; the others
// see it close by itself.
struct Notice {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    int answeringSeat = 0;
};
// Host to one player: an action it refused, and why.
struct Denied {
    QString reason;
};
// Host to all at the end of the game: the end of its hash chain.
struct Reveal {
    QByteArray secret;
};
// Host to all: the thrower's choice is fixed; each joined player answers with its next link.
struct Throw {
    int number = 0;  // from 1, over the whole game
    int turn = 0;    // the index of the turn in the game's record
    int roll = 0;    // 0-2
    int marks = 0;   // the dice thrown, bit d - 1 for die d
};
// Joined player to host: its link for a throw.
struct Link {
    int number = 0;
    QByteArray link;
};
// Host to all: the links a throw was drawn from, the host's first, then by seat; empty for a
// party not at the table.
struct Links {
    int number = 0;
    std::array<QByteArray, kSeats + 1> links;
};
// Host to all: a seat's player has come back with a new hash chain.
struct Chain {
    int seat = 0;
    QByteArray head;
};
struct Ping {};
struct Pong {};
// Host to all: the game waits for this seat's player (0: for nobody), and for how long in
// seconds once the host may hand the turn to the computer (else 0).
struct Waiting {
    int seat = 0;
    int seconds = 0;
};

using Message = std::variant<Hello, Welcome, Refused, Contribution, Start, Snapshot, Action, Notice, Denied,
                             Reveal, Ping, Pong, Change, Waiting, Throw, Link, Links, Chain>;

QByteArray Encode(const Message& message);

struct Decoded {
    std::optional<Message> message;
    QString error;  // why not, in plain words, when there is no message
};
Decoded Decode(const QByteArray& payload);

// What turns `from` into `to`.
Change ChangeBetween(const Snapshot& from, const Snapshot& to);
// `base` with `change` made, every field checked again as in a whole snapshot.
struct Changed {
    std::optional<Snapshot> snapshot;
    QString error;  // why not, in plain words
};
Changed ApplyChange(const Snapshot& base, const Change& change);

// The kind of message by name, for logs.
QString KindName(const Message& message);

bool ValidCode(const QString& code);
// Holds a character of Unicode's category Cf: bidi controls, zero-width ones, a byte order mark.
bool HasFormatCharacters(const QString& text);

}  // namespace teeroll::net
