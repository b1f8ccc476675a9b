#include "net/frame.h"

#include <QtEndian>

namespace teeroll::net {
namespace {

// A frame of nothing or over the cap, announced at the front of `buffer`.
bool BadHeader(const QByteArray& buffer) {
    if (buffer.size() < 4) return false;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    return length == 0 || length > quint32(kMaxFrameBytes);
}

}  // namespace

QByteArray Framed(const QByteArray& payload) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), out.data());
    out += payload;
    return out;
}

bool FrameReader::Append(const QByteArray& bytes) {
    if (broken_) return false;
    buffer_ += bytes;
    if (BadHeader(buffer_)) {
        broken_ = true;
        buffer_.clear();
    }
    return !broken_;
}

std::optional<QByteArray> FrameReader::Next() {
    if (broken_ || buffer_.size() < 4) return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(buffer_.constData());
    if (buffer_.size() < qsizetype(4 + length)) return std::nullopt;
    QByteArray body = buffer_.mid(4, length);
    buffer_.remove(0, 4 + length);
    // The next frame's header is checked as soon as it is there.
    if (BadHeader(buffer_)) {
        broken_ = true;
        buffer_.clear();
    }
    return body;
}

}  // namespace teeroll::net
