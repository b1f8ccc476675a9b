#include "ui/spoken_names.h"


namespace teeroll {
namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
}

// Value and colour of a die picture, empty for the blank.
QString Face(StoreImage image) {
    if (image >= 11 && image <= 16) return QStringLiteral("%1, grey").arg(image - 10);
    if (image >= 17 && image <= 22) return QStringLiteral("%1, teal").arg(image - 16);
    return {};
}

QString Column(int index) {
    if (index < 18) return QStringLiteral("hole %1").arg(index + 1);
    return QString::fromLatin1(index == 18 ? "in" : index == 19 ? "out" : "total");
}

}  // namespace

QString SpokenDie(int die, StoreImage image) {
    const QString face = Face(image);
    return QStringLiteral("Die %1: %2").arg(die).arg(face.isEmpty() ? QStringLiteral("not rolled") : face);
}

QString SpokenBall(BallPicture ball) {
    switch (ball) {
    case BallPicture::Birdie: return QStringLiteral("For the birdie");
    case BallPicture::Par: return QStringLiteral("For the par");
    case BallPicture::Bogey: return QStringLiteral("For the bogey");
    case BallPicture::Plain: break;
    }
    return QStringLiteral("Golf ball");
}

QString SpokenCell(const QString& row, int index, const ScorecardCell& cell) {
    const QString value = Text(cell.Text);
    QString text = QStringLiteral("%1, %2: %3").arg(row, Column(index), value.isEmpty() ? QStringLiteral("none") : value);
    // The skins rule paints a won hole white on red.
    if (cell.Back == kRed) text += QStringLiteral(", skin won");
    return text;
}

}  // namespace teeroll
