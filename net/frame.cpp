// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/frame.h"

#include <QtEndian>

namespace teeroll::net {

QByteArray Framed(const QByteArray& payload) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), out.data());
    out += payload;
    return out;
}

// A frame of nothing or over the cap, announced at the front of the buffer, breaks it.
void FrameReader::CheckHeader() {
    if (buffer_.size() < 4) return;
    const quint32 length = qFromBigEndian<quint32>(buffer_.constData());
    if (length == 0) fault_ = Fault::Empty;
    else if (length > quint32(kMaxFrameBytes)) fault_ = Fault::TooLarge;
    if (Broken()) buffer_.clear();
}

bool FrameReader::Append(const QByteArray& bytes) {
    if (Broken()) return false;
    buffer_ += bytes;
    CheckHeader();
    return !Broken();
}

std::optional<QByteArray> FrameReader::Next() {
    if (Broken() || buffer_.size() < 4) return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(buffer_.constData());
    if (buffer_.size() < qsizetype(4 + length)) return std::nullopt;
    QByteArray body = buffer_.mid(4, length);
    buffer_.remove(0, 4 + length);
    // The next frame's header is checked as soon as it is there.
    CheckHeader();
    return body;
}

}  // namespace teeroll::net
