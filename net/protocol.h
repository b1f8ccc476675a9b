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

inline constexpr int kProtocolVersion = 3;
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
// Host to joined player: the seat, and the hash of the host's secret for the dice.
struct Welcome {
    int seat = 0;
    QByteArray commit;
};
// Host to joined player before it closes: why the join or the connection ends.
struct Refused {
    QString reason;
};
// Joined player to host after Welcome: its share of the dice's seed.
struct Contribution {
    QByteArray bytes;
};
// Host to all when the game starts (and to a player who rejoins): every seat's share.
struct Start {
    QByteArray commit;
    std::array<QByteArray, kSeats> contributions;  // empty for seats played at the host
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
// Host to all at the end of the game: the secret behind the commit.
struct Reveal {
    QByteArray secret;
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
                             Reveal, Ping, Pong, Change, Waiting>;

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
