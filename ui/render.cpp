// Copies MainDisplay into the widgets: texts, colours, pictures, visibility.

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "ui/kit/classic_widgets.h"
#include "ui/kit/fit_text.h"
#include "ui/main_window.h"
#include "ui/kit/picture_store.h"

namespace teeroll {
namespace {

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void SetText(QLabel& label, const std::string& text) {
    const QString value = Text(text);
    if (label.text() != value) label.setText(value);
}

QColor ToQColor(const Colour& c) { return QColor(c.r, c.g, c.b); }

// What a screen reader says for a die: its value and colour, or that it shows nothing.
QString DieDescription(int die, StoreImage image) {
    if (image >= 11 && image <= 16) return QStringLiteral("Die %1: %2, grey").arg(die).arg(image - 10);
    if (image >= 17 && image <= 22) return QStringLiteral("Die %1: %2, teal").arg(die).arg(image - 16);
    return QStringLiteral("Die %1: not rolled").arg(die);
}

}  // namespace

void MainWindow::Render() {
    const MainDisplay& d = game_.Display();
    SetText(*rollNum_, d.RollNum);
    SetText(*dieTotal_, d.DieTotal);
    SetText(*label3_, d.Label3);
    SetText(*note_, d.Note);
    SetText(*holeNum_, d.HoleNum);
    SetText(*distance_, d.Distance);
    // Names have no bound on their length: cut to their box, whole in the tooltip.
    SetElidedText(*hacker_, Text(d.Hacker));
    SetElidedText(*course_, Text(d.Course));
    for (int p = 1; p <= kSeats; ++p) SetElidedText(*players_[p - 1], Text(d.PlayerPanels[p]));
    picture2_->SetPicture(PictureStore::BallName(d.Picture2));

    for (int die = 1; die <= kDice; ++die) {
        PictureView& view = *dice_[die - 1];
        view.SetPicture(PictureStore::DieName(d.DiePictures[die]));
        const QString description = DieDescription(die, d.DiePictures[die]);
        if (view.accessibleName() != description) view.setAccessibleName(description);
        tees_[die - 1]->setVisible(d.TeeVisible[die]);
    }

    for (int k = 1; k <= kCategories; ++k) commands_[k - 1]->setVisible(d.CategoryVisible[k]);
    const QString chance = Text(d.Command14Caption);
    if (commands_[kChance - 1]->text() != chance) commands_[kChance - 1]->setText(chance);

    for (int k = 0; k < 21; ++k) SetText(*holePar_[k], d.HolePar[k]);
    for (int p = 1; p <= kSeats; ++p)
        for (int k = 0; k < 21; ++k) {
            const ScorecardCell& cell = d.Golfer[p][k];
            QLabel& label = *golfer_[p - 1][k];
            SetText(label, cell.Text);
            SetLabelColours(label, ToQColor(cell.Fore), ToQColor(cell.Back));
        }

    const QString sounds = Text(d.SoundsCaption);
    if (soundsItem_->text() != sounds) soundsItem_->setText(sounds);
    soundsItem_->setChecked(d.SoundsChecked);
}

}  // namespace teeroll
