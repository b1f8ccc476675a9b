// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/protocol.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "net/snapshot_fields.h"

namespace teeroll::net {
namespace {

// Message kinds on the wire; a number never changes meaning within a version.
enum Kind : int {
    // kHello must stay first and kChain last, because DecodeMap accepts any kind number between
    // the two.
    kHello = 1, kWelcome, kRefused, kContribution, kStart, kSnapshot, kAction, kNotice, kDenied, kReveal,
    kPing, kPong, kChange, kWaiting, kThrow, kLink, kLinks, kChain
};

QCborValue Str(const QString& s) { return QCborValue(s); }

// A throw's number: far beyond the 216 throws of a game of four.
constexpr qint64 kMaxThrows = 1 << 16;
// This is the range of a 32-bit signed int, so the casts to int in DecodeMap keep the value.
constexpr qint64 kMinArgument = -(qint64(1) << 31), kMaxArgument = (qint64(1) << 31) - 1;

// Why a message could not be read: shown to players, so every reason is a whole phrase
// for the translators.
struct MessageWords {
    Q_DECLARE_TR_FUNCTIONS(MessageCheck)
};

// The same field lists (StateFields, DisplayFields and TurnFields) drive both the Encoder and the
// Decoder, so fields are written and read in one order. The Encoder only reads the fields it is
// given.
class Encoder {
public:
    // Ranges are not checked when sending; the receiver's Decoder checks them.
    template <class T>
    void Int(const T& value, int, int) { out.append(qint64(value)); }
    void Flag(const bool& value) { out.append(value); }
    // A name from an older course file may be longer than a player takes: it is cut, at a
    // character's first byte, rather than refused at every joined screen.
    void Text(const std::string& value, qsizetype maxBytes) {
        // If the cut falls inside a UTF-8 character, end steps back over continuation bytes (top
        // bits 10) to that character's first byte, which is left out as well. For example, with
        // maxBytes 5, "abcdé" (6 bytes) starts at end 5, the second byte of é, steps back to 4,
        // and "abcd" is sent.
        std::size_t end = std::min(value.size(), std::size_t(maxBytes));
        if (end < value.size())
            while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
        out.append(QString::fromUtf8(value.data(), qsizetype(end)));
    }
    void Ball(const BallPicture& ball) { out.append(int(ball)); }
    void DiePicture(const StoreImage& image) { out.append(image); }
    // The colour is packed as 8 bits each of red, green and blue; Decoder::Colour unpacks it the
    // same way.
    void Colour(const teeroll::Colour& c) { out.append((c.r << 16) | (c.g << 8) | c.b); }
    QCborArray out;
};

// Reads the fields of one array in order; the first one missing or out of range stops it.
class Decoder {
public:
    explicit Decoder(const QCborArray& in) : in_(in) {}
    template <class T>
    void Int(T& value, int lo, int hi) {
        const QCborValue v = Take();
        if (!v.isInteger() || v.toInteger() < lo || v.toInteger() > hi) return Fail(QT_TRANSLATE_NOOP("MessageCheck", "a number in the snapshot is out of range"));
        value = static_cast<T>(v.toInteger());
    }
    void Flag(bool& value) {
        const QCborValue v = Take();
        if (!v.isBool()) return Fail(QT_TRANSLATE_NOOP("MessageCheck", "a yes/no field in the snapshot is neither"));
        value = v.toBool();
    }
    void Text(std::string& value, qsizetype maxBytes) {
        const QCborValue v = Take();
        if (!v.isString()) return Fail(QT_TRANSLATE_NOOP("MessageCheck", "a text field in the snapshot is not text"));
        QByteArray bytes = v.toString().toUtf8();
        if (bytes.size() > maxBytes) return Fail(QT_TRANSLATE_NOOP("MessageCheck", "a text in the snapshot is longer than allowed"));
        value = bytes.toStdString();
    }
    void Ball(BallPicture& ball) {
        int n = 0;
        Int(n, 0, 3);
        ball = static_cast<BallPicture>(n);
    }
    void DiePicture(StoreImage& image) {
        int n = 0;
        // Numbers 0, 1 and 11 to 22 are accepted.
        Int(n, 0, 22);
        if (n >= 2 && n <= 10) return Fail(QT_TRANSLATE_NOOP("MessageCheck", "a die picture in the snapshot does not exist"));
        image = n;
    }
    void Colour(teeroll::Colour& c) {
        int n = 0;
        Int(n, 0, 0xFFFFFF);
        c = {std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)};
    }
    // This is true only when no error happened and every field was taken; DecodeArray uses it to
    // catch fields to spare.
    bool Done() const { return error.isEmpty() && next_ == in_.size(); }
    QString error;

private:
    // A missing field is reported only if no earlier error was recorded.
    QCborValue Take() {
        if (!error.isEmpty() || next_ >= in_.size()) {
            if (error.isEmpty()) error = MessageWords::tr("the snapshot has fields missing");
            return QCborValue();
        }
        return in_.at(next_++);
    }
    void Fail(const char* why) {
        if (error.isEmpty()) error = MessageWords::tr(why);
    }
    QCborArray in_;
    qsizetype next_ = 0;
};

// There is one operator for each alternative of Message, since std::visit will not compile unless
// every alternative is handled. "t" always holds the kind.
struct EncodeVisitor {
    QCborMap m;
    void operator()(const Hello& h) {
        m[QLatin1String("t")] = kHello;
        m[QLatin1String("v")] = h.version;
        m[QLatin1String("code")] = Str(h.code);
        m[QLatin1String("name")] = Str(h.name);
    }
    void operator()(const Welcome& w) {
        m[QLatin1String("t")] = kWelcome;
        m[QLatin1String("seat")] = w.seat;
        m[QLatin1String("commit")] = w.commit;
    }
    void operator()(const Refused& r) {
        m[QLatin1String("t")] = kRefused;
        // A refusal also carries this side's protocol version.
        m[QLatin1String("v")] = kProtocolVersion;
        m[QLatin1String("why")] = Str(r.reason);
    }
    void operator()(const Contribution& c) {
        m[QLatin1String("t")] = kContribution;
        m[QLatin1String("bytes")] = c.bytes;
    }
    void operator()(const Start& s) {
        m[QLatin1String("t")] = kStart;
        m[QLatin1String("commit")] = s.commit;
        QCborArray shares;
        for (const QByteArray& share : s.contributions) shares.append(share);
        m[QLatin1String("shares")] = shares;
        QCborArray history;
        for (const TurnRecord& turn : s.history) {
            Encoder e;
            // The field lists take non-const references because the Decoder writes through them;
            // the Encoder only reads.
            TurnFields(e, const_cast<TurnRecord&>(turn));
            history.append(e.out);
        }
        m[QLatin1String("turns")] = history;
        m[QLatin1String("again")] = s.rejoin;
    }
    void operator()(const Snapshot& s) {
        m[QLatin1String("t")] = kSnapshot;
        Encoder state, display, turn;
        StateFields(state, const_cast<GameState&>(s.state));
        DisplayFields(display, const_cast<MainDisplay&>(s.display));
        TurnFields(turn, const_cast<TurnRecord&>(s.turn));
        m[QLatin1String("s")] = state.out;
        m[QLatin1String("d")] = display.out;
        m[QLatin1String("i")] = s.turnIndex;
        m[QLatin1String("r")] = turn.out;
    }
    void operator()(const Action& a) {
        m[QLatin1String("t")] = kAction;
        m[QLatin1String("do")] = int(a.kind);
        m[QLatin1String("arg")] = a.argument;
    }
    void operator()(const Notice& n) {
        m[QLatin1String("t")] = kNotice;
        m[QLatin1String("text")] = Str(n.text);
        m[QLatin1String("title")] = Str(n.title);
        m[QLatin1String("icon")] = int(n.icon);
        m[QLatin1String("seat")] = n.answeringSeat;
    }
    void operator()(const Denied& d) {
        m[QLatin1String("t")] = kDenied;
        m[QLatin1String("why")] = Str(d.reason);
    }
    void operator()(const Reveal& r) {
        m[QLatin1String("t")] = kReveal;
        m[QLatin1String("secret")] = r.secret;
    }
    void operator()(const Change& c) {
        m[QLatin1String("t")] = kChange;
        m[QLatin1String("i")] = c.turnIndex;
        QCborArray fields;
        // The changes are sent as one flat list of place and value pairs, in the order
        // ChangeBetween made them.
        for (const auto& [place, value] : c.fields) {
            fields.append(place);
            fields.append(value);
        }
        m[QLatin1String("c")] = fields;
    }
    void operator()(const Waiting& w) {
        m[QLatin1String("t")] = kWaiting;
        m[QLatin1String("seat")] = w.seat;
        m[QLatin1String("s")] = w.seconds;
    }
    void operator()(const Throw& t) {
        m[QLatin1String("t")] = kThrow;
        m[QLatin1String("n")] = t.number;
        m[QLatin1String("i")] = t.turn;
        m[QLatin1String("r")] = t.roll;
        m[QLatin1String("marks")] = t.marks;
    }
    void operator()(const Link& l) {
        m[QLatin1String("t")] = kLink;
        m[QLatin1String("n")] = l.number;
        m[QLatin1String("link")] = l.link;
    }
    void operator()(const Links& l) {
        m[QLatin1String("t")] = kLinks;
        m[QLatin1String("n")] = l.number;
        QCborArray links;
        for (const QByteArray& link : l.links) links.append(link);
        m[QLatin1String("links")] = links;
    }
    void operator()(const Chain& c) {
        m[QLatin1String("t")] = kChain;
        m[QLatin1String("seat")] = c.seat;
        m[QLatin1String("head")] = c.head;
    }
    void operator()(const Ping&) { m[QLatin1String("t")] = kPing; }
    void operator()(const Pong&) { m[QLatin1String("t")] = kPong; }
};

// The fields of one message map, each checked as it is read.
class Fields {
public:
    // Only a reference to the map is held, so a Fields must not outlive the map it reads.
    explicit Fields(const QCborMap& m) : m_(m) {}
    // On failure it returns lo so the caller can go on building the message; the recorded error
    // makes DecodeMap throw the result away.
    qint64 Int(const char* key, qint64 lo, qint64 hi) {
        const QCborValue v = m_.value(QLatin1String(key));
        // A float is not turned into an integer at all: one out of range is undefined.
        if (!v.isInteger() || v.toInteger() < lo || v.toInteger() > hi) {
            Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is not a number in range"));
            return lo;
        }
        return v.toInteger();
    }
    // The text is returned even after a length or character fault, because the error alone decides
    // whether the message is kept. A one-line field allows no control characters; other text
    // allows newline and tab.
    QString Text(const char* key, qsizetype maxBytes, bool oneLine) {
        const QCborValue v = m_.value(QLatin1String(key));
        if (!v.isString()) {
            Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is not text"));
            return {};
        }
        const QString s = v.toString();
        if (s.toUtf8().size() > maxBytes) Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is too long"));
        for (QChar c : s)
            if (c.category() == QChar::Other_Control && (oneLine || (c != u'\n' && c != u'\t'))) {
                Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds control characters"));
                break;
            }
        // A name or title with bidi controls, zero-width characters or a byte order mark can
        // show as another ("\u202Enoxin Bob" as "boB nixoN").
        if (oneLine && HasFormatCharacters(s))
            Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds invisible formatting characters"));
        return s;
    }
    // The byte array must be exactly size long, or empty when emptyAllowed. A value that is not a
    // byte array turns into an empty array here and is marked wrong.
    QByteArray Bytes(const char* key, qsizetype size, bool emptyAllowed = false) {
        const QCborValue v = m_.value(QLatin1String(key));
        const QByteArray b = v.toByteArray();
        if (!v.isByteArray() || (b.size() != size && !(emptyAllowed && b.isEmpty()))) Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" has the wrong size"));
        return b;
    }
    QCborArray Array(const char* key, qsizetype size) {
        const QCborValue v = m_.value(QLatin1String(key));
        if (!v.isArray() || v.toArray().size() != size) Fail(key, QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is not a list of the right length"));
        return v.toArray();
    }
    void Fail(const char* key, const char* why) {
        if (error.isEmpty()) error = MessageWords::tr(why).arg(QLatin1String(key));
    }
    QString error;

private:
    const QCborMap& m_;
};

// The part must be a list. After the field list has run, any fields left unread are an error.
template <class F>
QString DecodeArray(const QCborValue& v, F fields) {
    if (!v.isArray()) return MessageWords::tr("a part of the snapshot is not a list");
    Decoder d(v.toArray());
    fields(d);
    if (d.error.isEmpty() && !d.Done()) d.error = MessageWords::tr("the snapshot has fields to spare");
    return d.error;
}

// A snapshot's three parts, state, display and turn; a change's places run through them
// in that order.
std::array<QCborArray, 3> Parts(const Snapshot& s) {
    // A change's place counts on through the three parts: display field i sits at the state part's
    // size plus i.
    Encoder state, display, turn;
    StateFields(state, const_cast<GameState&>(s.state));
    DisplayFields(display, const_cast<MainDisplay&>(s.display));
    TurnFields(turn, const_cast<TurnRecord&>(s.turn));
    return {state.out, display.out, turn.out};
}

// Every snapshot has the same number of fields.
qsizetype FieldCount() {
    // The count is worked out once, from a default snapshot.
    static const qsizetype count = [] {
        qsizetype n = 0;
        for (const QCborArray& part : Parts(Snapshot{})) n += part.size();
        return n;
    }();
    return count;
}

// The three parts of a snapshot read back, each field checked; the error when one is not.
QString Unflatten(const QCborValue& state, const QCborValue& display, const QCborValue& turn, Snapshot& s) {
    // Each part is read only if the part before it had no error, so the first fault is the one
    // reported.
    QString why = DecodeArray(state, [&](Decoder& d) { StateFields(d, s.state); });
    if (why.isEmpty()) why = DecodeArray(display, [&](Decoder& d) { DisplayFields(d, s.display); });
    if (why.isEmpty()) why = DecodeArray(turn, [&](Decoder& d) { TurnFields(d, s.turn); });
    return why;
}

Decoded DecodeMap(const QCborMap& m) {
    Fields f(m);
    // The kind is read first. A kind outside the known range gets a fixed message instead of the
    // field error.
    const int kind = int(f.Int("t", kHello, kChain));
    if (!f.error.isEmpty()) return {std::nullopt, MessageWords::tr("a message of no known kind")};
    Message out;
    switch (kind) {
    case kHello: {
        Hello h;
        h.version = int(f.Int("v", 0, 1 << 30));
        // A later version may change everything else: its number is all that is read.
        if (f.error.isEmpty() && h.version != kProtocolVersion) return {Hello{h.version, {}, {}}, {}};
        h.code = f.Text("code", kCodeLength, true);
        h.name = f.Text("name", kMaxNameBytes, true);
        out = h;
        break;
    }
    // The seat runs from 1 to kSeats, and the commit must be exactly kRandomBytes long.
    case kWelcome: out = Welcome{int(f.Int("seat", 1, kSeats)), f.Bytes("commit", kRandomBytes)}; break;
    case kRefused: out = Refused{f.Text("why", kMaxTextBytes, false)}; break;
    case kContribution: out = Contribution{f.Bytes("bytes", kRandomBytes)}; break;
    case kStart: {
        Start s;
        s.commit = f.Bytes("commit", kRandomBytes);
        const QCborArray shares = f.Array("shares", kSeats);
        // Each share must be empty or exactly kRandomBytes long, and reading stops at the first
        // fault.
        for (int i = 0; i < kSeats && f.error.isEmpty(); ++i) {
            const QCborValue v = shares.at(i);
            if (!v.isByteArray() || (!v.toByteArray().isEmpty() && v.toByteArray().size() != kRandomBytes))
                f.Fail("shares", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds a share of the wrong size"));
            s.contributions[i] = v.toByteArray();
        }
        const QCborValue again = m.value(QLatin1String("again"));
        if (!again.isBool()) f.Fail("again", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is not yes or no"));
        s.rejoin = again.toBool();
        const QCborValue history = m.value(QLatin1String("turns"));
        // History is limited to kSeats * kHoles turns, the same bound the turn indexes below use.
        if (!history.isArray() || history.toArray().size() > kSeats * kHoles) f.Fail("turns", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is not a list of turns"));
        for (const QCborValue& turn : history.toArray()) {
            if (!f.error.isEmpty()) break;
            TurnRecord record;
            const QString why = DecodeArray(turn, [&](Decoder& d) { TurnFields(d, record); });
            if (!why.isEmpty()) f.Fail("turns", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds a turn that is not one"));
            s.history.push_back(record);
        }
        out = s;
        break;
    }
    case kSnapshot: {
        Snapshot s;
        // -1 means a snapshot with no turn, as TakeSnapshot makes before any turn is recorded.
        s.turnIndex = int(f.Int("i", -1, kSeats * kHoles - 1));
        // Breaking here reaches the error check at the end, which returns the field's fault.
        if (!f.error.isEmpty()) break;
        const QString why =
            Unflatten(m.value(QLatin1String("s")), m.value(QLatin1String("d")), m.value(QLatin1String("r")), s);
        if (!why.isEmpty()) return {std::nullopt, why};
        out = s;
        break;
    }
    case kAction: {
        // Any whole numbers are read: a move that does not exist or a die out of range is
        // the game's to deny with its reason (net::Refusal), not a fault of the connection.
        Action a;
        a.kind = static_cast<ActionKind>(f.Int("do", kMinArgument, kMaxArgument));
        a.argument = int(f.Int("arg", kMinArgument, kMaxArgument));
        out = a;
        break;
    }
    case kNotice: {
        Notice n;
        n.text = f.Text("text", kMaxTextBytes, false);
        n.title = f.Text("title", kMaxNameBytes, true);
        // The icon must be a MessageIcon from 0 to Critical; the answering seat may be 0.
        n.icon = static_cast<MessageIcon>(f.Int("icon", 0, int(MessageIcon::Critical)));
        n.answeringSeat = int(f.Int("seat", 0, kSeats));
        out = n;
        break;
    }
    case kDenied: out = Denied{f.Text("why", kMaxTextBytes, false)}; break;
    case kReveal: out = Reveal{f.Bytes("secret", kRandomBytes)}; break;
    case kChange: {
        // The places are checked here; the values when the change is made (ApplyChange),
        // against the same ranges as in a whole snapshot.
        Change c;
        c.turnIndex = int(f.Int("i", -1, kSeats * kHoles - 1));
        const QCborValue fields = m.value(QLatin1String("c"));
        // The list must have an even length and at most two entries for each snapshot field.
        if (!fields.isArray() || fields.toArray().size() % 2 || fields.toArray().size() > 2 * FieldCount())
            f.Fail("c", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" is not a list of places and values"));
        const QCborArray list = fields.toArray();
        for (qsizetype i = 0; i + 1 < list.size() && f.error.isEmpty(); i += 2) {
            const QCborValue place = list.at(i), value = list.at(i + 1);
            // Places must rise strictly and stay below FieldCount, so each field changes at most
            // once. Places 3 then 7 pass, while 7 then 7, or 7 then 3, fail.
            const qint64 last = c.fields.empty() ? -1 : c.fields.back().first;
            if (!place.isInteger() || place.toInteger() <= last || place.toInteger() >= FieldCount())
                f.Fail("c", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds a place out of order or past the snapshot"));
            else if (!value.isInteger() && !value.isBool() && !value.isString())
                f.Fail("c", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds a value of no field's type"));
            else
                c.fields.emplace_back(int(place.toInteger()), value);
        }
        out = c;
        break;
    }
    case kPing: out = Ping{}; break;
    case kPong: out = Pong{}; break;
    case kWaiting: out = Waiting{int(f.Int("seat", 0, kSeats)), int(f.Int("s", 0, 24 * 3600))}; break;
    case kThrow:
        // The roll runs from 0 to 2. marks must have at least one of its kDice low bits set and no
        // higher bit.
        out = Throw{int(f.Int("n", 1, kMaxThrows)), int(f.Int("i", 0, kSeats * kHoles - 1)), int(f.Int("r", 0, 2)),
                    int(f.Int("marks", 1, (1 << kDice) - 1))};
        break;
    case kLink: out = Link{int(f.Int("n", 1, kMaxThrows)), f.Bytes("link", kRandomBytes)}; break;
    case kLinks: {
        Links l;
        l.number = int(f.Int("n", 1, kMaxThrows));
        // There is one entry for the host and one for each seat, in the order JoinSession keeps in
        // last_.
        const QCborArray links = f.Array("links", kSeats + 1);
        for (int i = 0; i <= kSeats && f.error.isEmpty(); ++i) {
            const QCborValue v = links.at(i);
            if (!v.isByteArray() || (!v.toByteArray().isEmpty() && v.toByteArray().size() != kRandomBytes))
                f.Fail("links", QT_TRANSLATE_NOOP("MessageCheck", "the field \"%1\" holds a link of the wrong size"));
            l.links[std::size_t(i)] = v.toByteArray();
        }
        out = l;
        break;
    }
    case kChain: out = Chain{int(f.Int("seat", 1, kSeats)), f.Bytes("head", kRandomBytes)}; break;
    }
    if (!f.error.isEmpty()) return {std::nullopt, f.error};
    return {out, {}};
}

}  // namespace

// This gives the CBOR bytes of one map; framing them for the socket is left to the caller.
QByteArray Encode(const Message& message) {
    EncodeVisitor v;
    std::visit(v, message);
    return v.m.toCborValue().toCbor();
}

// An offset short of the payload's size means more bytes follow the one CBOR value, and the
// message is refused.
Decoded Decode(const QByteArray& payload) {
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(payload, &error);
    if (error.error != QCborError::NoError) return {std::nullopt, MessageWords::tr("bytes that are not CBOR")};
    if (error.offset != payload.size()) return {std::nullopt, MessageWords::tr("bytes after the message")};
    if (!value.isMap()) return {std::nullopt, MessageWords::tr("a message that is not a map")};
    return DecodeMap(value.toMap());
}

// Both snapshots are flattened, and each differing field is kept with its running place. If only
// display field 2 differs and the state part has N fields, the change holds one pair (N + 2, new
// value). An empty list means the two snapshots are the same apart from turnIndex, which is always
// taken from `to`.
Change ChangeBetween(const Snapshot& from, const Snapshot& to) {
    const std::array<QCborArray, 3> a = Parts(from), b = Parts(to);
    Change change;
    change.turnIndex = to.turnIndex;
    int place = 0;
    for (std::size_t part = 0; part < b.size(); ++part)
        for (qsizetype i = 0; i < b[part].size(); ++i, ++place)
            if (a[part].at(i) != b[part].at(i)) change.fields.emplace_back(place, b[part].at(i));
    return change;
}

// Each place is found by subtracting part sizes. With 10 state fields and 5 display fields, place
// 12 becomes display index 2, and place 16 becomes turn index 1. The rebuilt parts are then read
// back through Unflatten, so any value of the wrong type or out of range is refused there.
Changed ApplyChange(const Snapshot& base, const Change& change) {
    std::array<QCborArray, 3> parts = Parts(base);
    for (const auto& [place, value] : change.fields) {
        qsizetype i = place;
        std::size_t part = 0;
        while (part < parts.size() && i >= parts[part].size()) i -= parts[part++].size();
        // A place at or past the sum of all part sizes is refused, and a negative place is too.
        if (place < 0 || part == parts.size()) return {std::nullopt, MessageWords::tr("a change past the snapshot")};
        parts[part][i] = value;
    }
    Snapshot s;
    s.turnIndex = change.turnIndex;
    const QString why = Unflatten(parts[0], parts[1], parts[2], s);
    //: %1 says what is wrong with the snapshot the change would make
    if (!why.isEmpty()) return {std::nullopt, MessageWords::tr("a change that breaks the snapshot: %1").arg(why)};
    return {s, {}};
}

// The names follow the order of Message's alternatives, since the variant's index picks the name.
QString KindName(const Message& message) {
    static const char* const names[] = {"Hello", "Welcome", "Refused", "Contribution", "Start", "Snapshot",
                                        "Action", "Notice", "Denied", "Reveal", "Ping", "Pong", "Change", "Waiting",
                                        "Throw", "Link", "Links", "Chain"};
    return QString::fromLatin1(names[message.index()]);
}

// Going through UCS-4 checks characters outside the Basic Multilingual Plane as whole code points,
// not as surrogate halves.
bool HasFormatCharacters(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (QChar::category(c) == QChar::Other_Format) return true;
    return false;
}

// The code must be exactly kCodeLength characters, each ASCII and in kCodeAlphabet. The separate
// check for 0 is needed because strchr finds the alphabet's closing NUL, so a NUL character would
// otherwise pass.
bool ValidCode(const QString& code) {
    if (code.size() != kCodeLength) return false;
    for (QChar c : code)
        if (c.unicode() > 127 || !std::strchr(kCodeAlphabet, char(c.unicode())) || c.unicode() == 0) return false;
    return true;
}

}  // namespace teeroll::net
