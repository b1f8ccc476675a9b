// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes from the network: the frame reader and the decoder give a message or a reason,
// never both, and a message decoded is encoded back to bytes that decode to the same. A
// change made on a snapshot gives a snapshot or a reason, and a snapshot that survives the
// wire.

#include <cstdint>
#include <cstdlib>

#include "net/frame.h"
#include "net/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teeroll::net;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto check = [](const QByteArray& payload) {
        const Decoded d = Decode(payload);
        if (d.message.has_value() == !d.error.isEmpty()) std::abort();
        if (!d.message) return;
        const QByteArray again = Encode(*d.message);
        const Decoded back = Decode(again);
        if (!back.message || Encode(*back.message) != again) std::abort();
        const Change* change = std::get_if<Change>(&*d.message);
        if (!change) return;
        const Changed made = ApplyChange(Snapshot{}, *change);
        if (made.snapshot.has_value() == !made.error.isEmpty()) std::abort();
        if (!made.snapshot) return;
        const Decoded whole = Decode(Encode(*made.snapshot));
        if (!whole.message || Encode(*whole.message) != Encode(*made.snapshot)) std::abort();
    };
    // The bytes as one message, and as a stream of frames.
    check(bytes);
    FrameReader reader;
    reader.Append(bytes);
    while (auto frame = reader.Next()) check(*frame);
    return 0;
}
