// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/best_scores_window.h"

#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "kit/announce.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/twips.h"
#include "kit/zoom.h"

namespace teeroll {
namespace {

const QColor kBrightGreen(0, 255, 0);
const QString kBackground = QStringLiteral(":/results/best_scores_background.svg");
constexpr QSize kBackgroundSize(300, 250);  // drawn unscaled; what does not fit is cut off

constexpr int kRowTops[kBestScoreRows] = {405, 735, 1065, 1395, 1725, 2070, 2400, 2745, 3075, 3405};

int ScoreTop(int row) {
    if (row == 6) return 2415;
    if (row == 9) return 3390;
    return kRowTops[row];
}

QLabel* MakeCell(QWidget* parent, int number, const TwipBox& box, const std::string& text) {
    QLabel* cell = MakeLabel(parent, QStringLiteral("Label%1").arg(number), box,
                             QString::fromStdString(text));
    SetLabelColours(*cell, Qt::black, kBrightGreen);
    return cell;
}

}  // namespace

BestScoresWindow::BestScoresWindow(const BestScoresView& view, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      background_(new QSvgRenderer(kBackground, this)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Best Scores"));
    setModal(true);
    SetTwipSize(*this, 3945, 3795, true);

    QLabel* player = MakePanel(this, QStringLiteral("SSPanel1"), Twips(90, 90, 1110, 255), //: A column head over the names, led by a blank
                               tr(" Player"));
    QLabel* scoreHead = MakePanel(this, QStringLiteral("SSPanel2"), Twips(1215, 90, 525, 255), //: A column head over numbers of three digits: room for about five characters
                              tr("Score"));
    QLabel* course = MakePanel(this, QStringLiteral("SSPanel3"), Twips(1770, 90, 1995, 255));
    // The heads stand on the window's green as the cells do, and take the cells' colours:
    // the desktop's own text colour, white in a dark look, would not read on it.
    for (QLabel* head : {player, scoreHead, course}) SetLabelColours(*head, Qt::black, kBrightGreen);
    ShrinkToFit(*player);
    ShrinkToFit(*scoreHead);
    SetElidedText(*course, QString::fromStdString(view.Heading), Qt::ElideMiddle);

    for (int row = 0; row < kBestScoreRows; ++row) {
        const int left = row < 5 ? 90 : 105;
        QLabel* name = MakeCell(this, 3 + row, Twips(left, kRowTops[row], 1095, 255), "");
        SetElidedText(*name, QString::fromStdString(view.Rows[row].Name));
        QLabel* score = MakeCell(this, 13 + row, Twips(1290, ScoreTop(row), 375, 255), "");
        ShrinkToFit(*score, QStringLiteral(" 888"));
        score->setText(QString::fromStdString(view.Rows[row].Score));
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    Place(*ok, Twips(2970, 3240, 825, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    CentreWindow(*this, MainWindowForCentring());
    // The cells are read by no screen reader on their own: told once the window stands.
    Announce(*this, QString::fromStdString(SpokenBestScores(view)));
}

void BestScoresWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBrightGreen);
    background_->render(&painter, QRectF(QPointF(0, 0), Zoomed(kBackgroundSize)));
}

void OpenBestScores(GameState& state, Effects& effects, QWidget* parent) {
    const BestScoresView view = PrepareBestScores(state);
    if (!view.ShowWindow) {
        effects.ShowMessage(view.Message, view.Icon, "");
        return;
    }
    BestScoresWindow window(view, parent);
    window.exec();
}

}  // namespace teeroll
