// SPDX-License-Identifier: GPL-3.0-or-later
// The messages survive a trip through the wire format, and anything else is refused with a
// reason: the decoder is the first thing a stranger's bytes reach.

#include <gtest/gtest.h>

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include "net/frame.h"
#include "net/protocol.h"

namespace teeroll::net {
namespace {

// Sets a scattering of non-default fields across state, display and turn record, including a name
// with quotes and a non-ASCII letter and a negative score, so a round trip has text and signs to
// carry. It is also the fixed starting point of the change tests.
Snapshot SomeSnapshot() {
    Snapshot s;
    s.state.RollStage = 2;
    s.state.CurrentPlayer = 2;
    s.state.PlayerCount = 3;
    s.state.PlayerNames[2] = "Zoë \"the putter\"";
    s.state.Dice.DieValue[3] = 6;
    s.state.Dice.DieColour[3] = 2;
    s.state.CoursePar[21] = 72;
    s.display.DiePictures[3] = 22;
    s.display.Golfer[2][20] = {" 71", kWhite, kRed};
    s.display.TeeVisible[4] = true;
    s.turnIndex = 5;
    s.turn.seat = 2;
    s.turn.rollCount = 2;
    s.turn.rolls[1].values = {1, 2, 3, 4, 6};
    s.turn.score = -1;
    return s;
}

// Each message must decode to the same kind and encode again to the very same bytes, so the
// decoder drops nothing the encoder writes.
TEST(Protocol, EveryKindOfMessageComesBackAsSent) {
    TurnRecord turn;
    turn.seat = 1;
    turn.claim = 7;
    // One message of every kind, some with empty slots among their shares or links.
    const std::vector<Message> messages = {
        Hello{kProtocolVersion, QStringLiteral("ACDEFGHJ"), QStringLiteral("Ann")},
        Welcome{3, QByteArray(kRandomBytes, 'c')},
        Refused{QStringLiteral("The join code is not this game's.")},
        Contribution{QByteArray(kRandomBytes, 'x')},
        Start{QByteArray(kRandomBytes, 'c'), {QByteArray(), QByteArray(kRandomBytes, 'a'), QByteArray(), QByteArray()}, {turn}, true},
        SomeSnapshot(),
        Action{ActionKind::Claim, 18},
        Action{ActionKind::Mark, 5},
        Notice{QStringLiteral("You missed.\nTry again."), QString(), MessageIcon::Exclamation, 2},
        Denied{QStringLiteral("it is not this player's turn")},
        Reveal{QByteArray(kRandomBytes, 's')},
        Ping{},
        Pong{},
        Change{4, {{3, QCborValue(2)}, {40, QCborValue(QStringLiteral("Zoë"))}, {300, QCborValue(true)}}},
        Waiting{2, 61},
        Throw{12, 5, 1, 19},
        Link{12, QByteArray(kRandomBytes, 'l')},
        Links{12, {QByteArray(kRandomBytes, 'h'), QByteArray(), QByteArray(kRandomBytes, 'b'), QByteArray(), QByteArray()}},
        Chain{3, QByteArray(kRandomBytes, 'n')},
    };
    for (const Message& message : messages) {
        const QByteArray bytes = Encode(message);
        const Decoded back = Decode(bytes);
        // Stops at the first failure, naming the kind and the decoder's reason.
        ASSERT_TRUE(back.message) << KindName(message).toStdString() << ": " << back.error.toStdString();
        EXPECT_EQ(back.message->index(), message.index());
        EXPECT_EQ(Encode(*back.message), bytes) << KindName(message).toStdString();
    }
    // Compared field by field as well, beyond kind and bytes.
    const Decoded snapshot = Decode(Encode(SomeSnapshot()));
    EXPECT_EQ(std::get<Snapshot>(*snapshot.message), SomeSnapshot());
}

// Writes a raw CBOR map straight from key and value pairs, bypassing Encode, so a case can hand
// the decoder fields no encoder would produce.
QByteArray Map(std::initializer_list<std::pair<const char*, QCborValue>> fields) {
    QCborMap m;
    for (const auto& [key, value] : fields) m[QLatin1String(key)] = value;
    return m.toCborValue().toCbor();
}

// Decodes an honest snapshot's CBOR into a map, lets the case alter it, and encodes it again, so
// each bad snapshot differs from a good one in a single place.
QByteArray SnapshotWith(const std::function<void(QCborMap&)>& change) {
    QCborMap m = QCborValue::fromCbor(Encode(SomeSnapshot())).toMap();
    change(m);
    return m.toCborValue().toCbor();
}

// A missing key or a non-array value gives an empty array.
QCborArray Part(const QCborMap& m, const char* key) { return m.value(QLatin1String(key)).toArray(); }

// Each case must come back with no message and a non-empty reason.
TEST(Protocol, RefusesWhatNoHonestPeerSends) {
    const QByteArray share(kRandomBytes, 's');
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not CBOR", QByteArray("\xff\xff\xff", 3)},
        {"a text, not a map", QCborValue(QStringLiteral("hello")).toCbor()},
        {"two messages in one frame", Encode(Ping{}) + Encode(Ping{})},
        {"a cut message", Encode(Reveal{share}).left(10)},
        {"no kind", Map({{"seat", 1}})},
        {"an unknown kind", Map({{"t", 99}})},
        {"a kind that is text", Map({{"t", QStringLiteral("1")}})},
        {"a seat past the table", Map({{"t", 2}, {"seat", 5}, {"commit", share}})},
        {"a short commit", Map({{"t", 2}, {"seat", 1}, {"commit", QByteArray(31, 'c')}})},
        {"a share too long", Map({{"t", 4}, {"bytes", QByteArray(33, 's')}})},
        {"a code too long", Map({{"t", 1}, {"v", kProtocolVersion}, {"code", QStringLiteral("ACDEFGHJK")}, {"name", QStringLiteral("A")}})},
        {"a name with a line break", Map({{"t", 1}, {"v", kProtocolVersion}, {"code", QStringLiteral("ACDEFGHJ")}, {"name", QStringLiteral("A\nB")}})},
        {"a name too long", Map({{"t", 1}, {"v", kProtocolVersion}, {"code", QStringLiteral("ACDEFGHJ")}, {"name", QString(65, u'x')}})},
        {"a name with a right-to-left override", Map({{"t", 1}, {"v", kProtocolVersion}, {"code", QStringLiteral("ACDEFGHJ")}, {"name", QStringLiteral("\u202EnoxiN Bob")}})},
        {"a name with a word joiner", Map({{"t", 1}, {"v", kProtocolVersion}, {"code", QStringLiteral("ACDEFGHJ")}, {"name", QStringLiteral("Bo\u2060b")}})},
        {"a name with a tag character", Map({{"t", 1}, {"v", kProtocolVersion}, {"code", QStringLiteral("ACDEFGHJ")}, {"name", QString::fromUcs4(U"Bob\U000E0020")}})},
        {"a notice title with a byte order mark", Map({{"t", 8}, {"text", QStringLiteral("x")}, {"title", QStringLiteral("Tee\uFEFFroll")}, {"icon", 0}, {"seat", 1}})},
        {"an action whose kind is a huge float", Map({{"t", 7}, {"do", -4.15e34}, {"arg", 0}})},
        {"an action whose argument is past 32 bits", Map({{"t", 7}, {"do", 2}, {"arg", qint64(1) << 40}})},
        {"an action whose argument is text", Map({{"t", 7}, {"do", 2}, {"arg", QStringLiteral("1")}})},
        {"a notice with an unknown icon", Map({{"t", 8}, {"text", QStringLiteral("x")}, {"title", QString()}, {"icon", 7}, {"seat", 1}})},
        {"a die showing seven", SnapshotWith([](QCborMap& m) {
             QCborArray s = Part(m, "s");
             s[90] = 7;  // the first die's value
             m[QLatin1String("s")] = s;
         })},
        {"a die picture that does not exist", SnapshotWith([](QCborMap& m) {
             // The case name has element 14 of the display array holding a die picture, and 5 must
             // be refused there.
             QCborArray d = Part(m, "d");
             d[14] = 5;
             m[QLatin1String("d")] = d;
         })},
        {"a snapshot short of a field", SnapshotWith([](QCborMap& m) {
             QCborArray d = Part(m, "d");
             // One element short is refused, and one to spare in the next case is too, so each
             // array must have exactly its expected length.
             d.removeLast();
             m[QLatin1String("d")] = d;
         })},
        {"a snapshot with a field to spare", SnapshotWith([](QCborMap& m) {
             QCborArray r = Part(m, "r");
             r.append(1);
             m[QLatin1String("r")] = r;
         })},
        {"a turn index past the game", SnapshotWith([](QCborMap& m) { m[QLatin1String("i")] = 72; })},
        {"a player's name as a number", SnapshotWith([](QCborMap& m) {
             QCborArray s = Part(m, "s");
             // Element 10 of the state array holds a player's name, here replaced by a number.
             // Place 10 in the change test below is the same slot.
             s[10] = 3;
             m[QLatin1String("s")] = s;
         })},
        {"a change of a place past the snapshot", Map({{"t", 13}, {"i", 0}, {"c", QCborArray{100000, 1}}})},
        {"a change with places out of order", Map({{"t", 13}, {"i", 0}, {"c", QCborArray{5, 1, 4, 1}}})},
        {"a change of one place twice", Map({{"t", 13}, {"i", 0}, {"c", QCborArray{5, 1, 5, 2}}})},
        {"a change with a place and no value", Map({{"t", 13}, {"i", 0}, {"c", QCborArray{5}}})},
        {"a change whose value is a list", Map({{"t", 13}, {"i", 0}, {"c", QCborArray{5, QCborArray{1}}}})},
        {"a change at a negative place", Map({{"t", 13}, {"i", 0}, {"c", QCborArray{-1, 1}}})},
        {"a change with no list", Map({{"t", 13}, {"i", 0}})},
        {"a throw of no dice", Map({{"t", 15}, {"n", 1}, {"i", 0}, {"r", 1}, {"marks", 0}})},
        {"a throw of a fourth roll", Map({{"t", 15}, {"n", 1}, {"i", 0}, {"r", 3}, {"marks", 3}})},
        {"a short link", Map({{"t", 16}, {"n", 1}, {"link", QByteArray(31, 'l')}})},
        {"links for four parties", Map({{"t", 17}, {"n", 1}, {"links", QCborArray{QByteArray(), QByteArray(), QByteArray(), QByteArray()}}})},
        {"a chain for seat five", Map({{"t", 18}, {"seat", 5}, {"head", QByteArray(kRandomBytes, 'h')}})},
        {"a start of five shares", Map({{"t", 5}, {"commit", share}, {"shares", QCborArray{share, share, share, share, share}}, {"turns", QCborArray()}, {"again", false}})},
    };
    // Malformed input is reported through the error text, never through a message.
    for (const auto& c : cases) {
        const Decoded d = Decode(c.bytes);
        EXPECT_FALSE(d.message) << c.what;
        EXPECT_FALSE(d.error.isEmpty()) << c.what;
    }
}

TEST(Protocol, AnotherVersionIsReadOnlyForItsNumber) {
    // Whatever else a later version's Hello holds, the host can still say which it speaks.
    for (int version : {kProtocolVersion - 1, kProtocolVersion + 1}) {
        // No code and no name, plus a key this version does not know: the message is still read,
        // and only its version is checked.
        const Decoded d = Decode(Map({{"t", 1}, {"v", version}, {"future", QCborArray{1, 2}}}));
        ASSERT_TRUE(d.message) << d.error.toStdString();
        EXPECT_EQ(std::get<Hello>(*d.message).version, version);
    }
}

// Steps a game takes between two snapshots, each from SomeSnapshot().
const struct {
    const char* what;
    // Alters a copy of SomeSnapshot() in place.
    std::function<void(Snapshot&)> step;
} kSteps[] = {
    {"nothing", [](Snapshot&) {}},
    {"a roll", [](Snapshot& s) {
         // RollStage is already 2 in SomeSnapshot(), so this step changes only the dice, the
         // picture and the roll record.
         s.state.RollStage = 2;
         s.state.Dice.DieValue[1] = 3;
         s.display.DiePictures[1] = 13;
         s.turn.rollCount = 3;
         s.turn.rolls[2].values = {3, 3, 5, 1, 2};
     }},
    {"a claim that ends the turn and starts the next", [](Snapshot& s) {
         // Moves play to seat 3 and starts a fresh turn record at index 6.
         s.state.CurrentPlayer = 3;
         s.state.TurnsLeft = 40;
         s.display.Golfer[2][4] = {"-1", kWhite, kRed};
         s.turnIndex = 6;
         s.turn = TurnRecord{};
         s.turn.seat = 3;
     }},
    {"names and captions", [](Snapshot& s) {
         s.state.PlayerNames[2] = "Zoë";
         s.display.Command14Caption = "Chance 23";
         s.display.Note.clear();
     }},
    {"back to the start of the game", [](Snapshot& s) { s = Snapshot{}; }},
};

// For each step the change from the base to the target goes through the wire and is applied to the
// base, and the result must equal the target.
TEST(Protocol, AChangeOnTheWireMakesTheSnapshotItWasTakenTo) {
    for (const auto& step : kSteps) {
        const Snapshot from = SomeSnapshot();
        Snapshot to = from;
        step.step(to);
        const Decoded wire = Decode(Encode(ChangeBetween(from, to)));
        ASSERT_TRUE(wire.message) << step.what << ": " << wire.error.toStdString();
        const Change& change = std::get<Change>(*wire.message);
        const Changed made = ApplyChange(from, change);
        ASSERT_TRUE(made.snapshot) << step.what << ": " << made.error.toStdString();
        EXPECT_EQ(*made.snapshot, to) << step.what;
        // Only what changed travels: far less than the whole.
        if (to != Snapshot{}) {
            // The change must be under a quarter of the target's size. The step back to an empty
            // snapshot is not held to this.
            EXPECT_LT(Encode(change).size() * 4, Encode(to).size()) << step.what;
        }
    }
}

// Each change decodes without complaint, and only ApplyChange, checking the snapshot it would
// make, refuses it.
TEST(Protocol, AChangeIsCheckedAsAWholeSnapshotIs) {
    // Well-formed changes that would make a snapshot no honest host has.
    const Snapshot base = SomeSnapshot();
    const Change bad[] = {
        Change{5, {{90, QCborValue(7)}}},                       // the first die showing seven
        Change{5, {{10, QCborValue(3)}}},                       // a player's name as a number
        Change{5, {{0, QCborValue(QStringLiteral("two"))}}},    // the roll stage as text
    };
    for (const Change& change : bad) {
        const Decoded wire = Decode(Encode(change));
        ASSERT_TRUE(wire.message) << wire.error.toStdString();
        const Changed made = ApplyChange(base, std::get<Change>(*wire.message));
        EXPECT_FALSE(made.snapshot);
        EXPECT_FALSE(made.error.isEmpty());
    }
}

// Feeds two frames one byte at a time and drains every complete frame after each byte. Exactly the
// two payloads must come out, with nothing left buffered.
TEST(Frames, ArriveWholeHoweverTheBytesAreCut) {
    const QByteArray a = Encode(Ping{}), b = Encode(SomeSnapshot());
    const QByteArray wire = Framed(a) + Framed(b);
    FrameReader reader;
    std::vector<QByteArray> got;
    for (char byte : wire) {
        // Append returns false once the stream is broken.
        ASSERT_TRUE(reader.Append(QByteArray(1, byte)));
        while (auto frame = reader.Next()) got.push_back(*frame);
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], a);
    EXPECT_EQ(got[1], b);
    EXPECT_EQ(reader.Buffered(), 0);
}

TEST(Frames, ALengthOverTheCapOrOfNothingBreaksTheStream) {
    // One past the cap, zero and the largest 32-bit length: each header on its own breaks the
    // reader at once and drops the buffer.
    for (quint32 length : {quint32(kMaxFrameBytes) + 1, 0u, 0xFFFFFFFFu}) {
        FrameReader reader;
        QByteArray header(4, '\0');
        // The length is written big-endian: 257 becomes 00 00 01 01.
        header[0] = char(length >> 24);
        header[1] = char(length >> 16);
        header[2] = char(length >> 8);
        header[3] = char(length);
        EXPECT_FALSE(reader.Append(header)) << length;
        EXPECT_TRUE(reader.Broken());
        EXPECT_FALSE(reader.Next());
        EXPECT_EQ(reader.Buffered(), 0) << "nothing of a broken stream is kept";
    }
    // A good frame followed by an oversize header: the good one is read, then it breaks.
    FrameReader reader;
    // 0x7F7F7F7F, that is 2139062143, as a length.
    QByteArray big(4, '\x7f');
    // Append still succeeds here: the fault only shows once Next has passed the good frame.
    ASSERT_TRUE(reader.Append(Framed(Encode(Pong{})) + big));
    EXPECT_TRUE(reader.Next());
    EXPECT_TRUE(reader.Broken());
}

// A move of no kind or with an argument out of range is a whole message: the host's rules
// deny it with the reason, rather than the connection ending.
TEST(Messages, AnActionOutOfRangeIsReadForTheRulesToDeny) {
    // Mark on die 6, Claim 0, an unknown kind 9 and a negative argument all decode with kind and
    // argument intact. The decoder refuses only a wrong type or width, as in the refusal cases.
    for (const Action& a : {Action{ActionKind::Mark, 6}, Action{ActionKind::Claim, 0}, Action{static_cast<ActionKind>(9), 0},
                            Action{ActionKind::Roll, -3}}) {
        const Decoded d = Decode(Encode(a));
        ASSERT_TRUE(d.message) << d.error.toStdString();
        // Null if a different kind came back.
        const Action* back = std::get_if<Action>(&*d.message);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->kind, a.kind);
        EXPECT_EQ(back->argument, a.argument);
    }
}

// Broke names the fault. An all-zero header is Empty even behind a good frame, and 00 01 00 01 is
// 65537 bytes, TooLarge. A good frame alone leaves None.
TEST(Frames, AnEmptyFrameIsToldApartFromOneOverTheCap) {
    const struct {
        QByteArray bytes;
        FrameReader::Fault fault;
    } cases[] = {
        {QByteArray(4, '\0'), FrameReader::Fault::Empty},
        {Framed(Encode(Pong{})) + QByteArray(4, '\0'), FrameReader::Fault::Empty},
        {QByteArray("\x00\x01\x00\x01", 4), FrameReader::Fault::TooLarge},
        {Framed(Encode(Pong{})), FrameReader::Fault::None},
    };
    for (const auto& c : cases) {
        FrameReader reader;
        reader.Append(c.bytes);
        // Drains every frame so a fault behind a good one is reached.
        while (reader.Next()) {
        }
        EXPECT_EQ(reader.Broke(), c.fault) << c.bytes.toHex().toStdString();
    }
}

TEST(JoinCode, EightLettersWithNoLookAlikes) {
    EXPECT_TRUE(ValidCode(QStringLiteral("ACDEFGHJ")));
    // The rejects are too short, too long, digits 0 and 1, letters O and I, a lowercase l, and a
    // code all in lowercase.
    for (const char* bad : {"ACDEFGH", "ACDEFGHJK", "ACDEFGH0", "ACDEFGHO", "ACDEFGH1", "ACDEFGHI", "ACDEFGHl", "acdefghj"})
        EXPECT_FALSE(ValidCode(QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace teeroll::net
