// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_names.h"

#include <QCoreApplication>


namespace teeroll {
namespace {

struct Spoken {
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
}

// Value and colour of a die picture, empty for the blank.
QString Face(StoreImage image) {
    //: A die's face for a screen reader: its value and colour
    if (image >= 11 && image <= 16) return Spoken::tr("%1, grey").arg(image - 10);
    //: A die's face for a screen reader: its value and colour
    if (image >= 17 && image <= 22) return Spoken::tr("%1, teal").arg(image - 16);
    return {};
}

QString Column(int index) {
    //: A scorecard column for a screen reader; %1 is the hole's number
    if (index < 18) return Spoken::tr("hole %1").arg(index + 1);
    //: Scorecard columns for a screen reader: the sums of holes 1 to 9, 10 to 18 and all
    return index == 18 ? Spoken::tr("in") : index == 19 ? Spoken::tr("out") : Spoken::tr("total");
}

}  // namespace

QString SpokenDie(int die, StoreImage image) {
    const QString face = Face(image);
    //: A die's button for a screen reader: %1 its number, %2 its face ("3, grey") or "not rolled"
    return Spoken::tr("Die %1: %2").arg(QString::number(die), face.isEmpty() ? Spoken::tr("not rolled") : face);
}

QString SpokenBall(BallPicture ball) {
    switch (ball) {
    //: The ball picture for a screen reader: what the next roll plays for
    case BallPicture::Birdie: return Spoken::tr("For the birdie");
    case BallPicture::Par: return Spoken::tr("For the par");
    case BallPicture::Bogey: return Spoken::tr("For the bogey");
    case BallPicture::Plain: break;
    }
    return Spoken::tr("Golf ball");
}

QString SpokenCell(const QString& row, int index, const ScorecardCell& cell) {
    const QString value = Text(cell.Text);
    const QString shown = value.isEmpty() ? Spoken::tr("none") : value;
    // The skins rule paints a won hole white on red.
    //: A scorecard cell for a screen reader: %1 the row (a player or "Par"), %2 the column, %3 the value
    if (cell.Back == kRed) return Spoken::tr("%1, %2: %3, skin won").arg(row, Column(index), shown);
    //: A scorecard cell for a screen reader: %1 the row (a player or "Par"), %2 the column, %3 the value or "none"
    return Spoken::tr("%1, %2: %3").arg(row, Column(index), shown);
}

}  // namespace teeroll
