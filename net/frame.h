// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames on the wire: a 4-byte big-endian length, then that many bytes of one message.
// A length of 0 or over the cap breaks the connection before a byte of the body is kept.

#include <QByteArray>
#include <optional>

namespace teeroll::net {

inline constexpr qsizetype kMaxFrameBytes = 64 * 1024;

QByteArray Framed(const QByteArray& payload);

class FrameReader {
public:
    enum class Fault { None, Empty, TooLarge };
    // Keeps the bytes; false once a frame announced more than the cap, or nothing.
    bool Append(const QByteArray& bytes);
    // The next whole frame's body, if one has arrived.
    std::optional<QByteArray> Next();
    bool Broken() const { return fault_ != Fault::None; }
    Fault Broke() const { return fault_; }
    qsizetype Buffered() const { return buffer_.size(); }

private:
    void CheckHeader();
    QByteArray buffer_;
    Fault fault_ = Fault::None;
};

}  // namespace teeroll::net
