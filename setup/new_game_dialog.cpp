#include "setup/new_game_dialog.h"

#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "engine/solver/policy.h"
#include "ui/kit/centre_window.h"
#include "ui/kit/classic_widgets.h"
#include "ui/kit/twips.h"

namespace teeroll {
namespace {

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QRect& rect, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(rect);
    return frame;
}

// The working directory's course files by name, whatever the case of their extension. A
// suffix test rather than a "*.gpf" name filter, which would compile a regular expression.
QStringList CourseFiles() {
    QStringList names = QDir::current().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeIf([](const QString& name) { return !name.endsWith(QLatin1String(".gpf"), Qt::CaseInsensitive); });
    return names;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& rect, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    return button;
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent, Game& game, Effects& effects, CourseReader read)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      game_(game),
      effects_(effects),
      read_(std::move(read)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("New Game"));
    setModal(true);
    // One column wider than designed, for who plays each seat.
    setFixedSize(Px(5250), Px(4875));

    QGroupBox* names = MakeFrame(this, QStringLiteral("SSFrame1"), TwipRect(120, 240, 2295, 1935),
                                 QStringLiteral("Player's Names"));
    for (int i = 0; i < kSeats; ++i) {
        names_[i] = new QLineEdit(names);
        names_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        names_[i]->setGeometry(TwipRect(120, 360 + 360 * i, 1935, 285));
    }

    QGroupBox* type = MakeFrame(this, QStringLiteral("SSFrame2"), TwipRect(120, 2280, 2295, 735),
                                QStringLiteral("Type of Game to Play"));
    stroke_ = new QRadioButton(QStringLiteral("Stroke"), type);
    stroke_->setObjectName(QStringLiteral("Stroke"));
    stroke_->setGeometry(TwipRect(120, 360, 1095, 255));
    skins_ = new QRadioButton(QStringLiteral("Skins"), type);
    skins_->setObjectName(QStringLiteral("Skins"));
    skins_->setGeometry(TwipRect(1080, 360, 735, 255));
    stroke_->setChecked(true);
    connect(stroke_, &QRadioButton::clicked, this, [this] { entries_.skins = false; });
    connect(skins_, &QRadioButton::clicked, this, [this] { SkinsClicked(); });

    QGroupBox* course = MakeFrame(this, QStringLiteral("SSFrame3"), TwipRect(120, 3120, 2295, 1575),
                                  QStringLiteral("Select a Golf Course to Play"));
    theCourse_ = MakePanel(course, QStringLiteral("TheCourse"), TwipRect(120, 360, 1935, 255));
    files_ = new QListWidget(course);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setGeometry(TwipRect(120, 720, 1935, 645));
    files_->addItems(CourseFiles());
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] { CourseSelected(); });

    QPushButton* ok = MakeButton(this, QStringLiteral("SSCommand1"), TwipRect(2760, 360, 1095, 375),
                                 QStringLiteral("OK"));
    QPushButton* cancel = MakeButton(this, QStringLiteral("SSCommand2"), TwipRect(2760, 840, 1095, 375),
                                     QStringLiteral("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Who plays each seat, on the rows of the name boxes, right of the buttons.
    auto* playedBy = MakeLabel(this, QStringLiteral("PlayedBy"), TwipRect(3975, 330, 1095, 255),
                               QStringLiteral("&Played by"));
    for (int i = 0; i < kSeats; ++i) {
        kinds_[i] = new QComboBox(this);
        kinds_[i]->setObjectName(QStringLiteral("Seat%1Kind").arg(i + 1));
        kinds_[i]->setGeometry(TwipRect(3975, 240 + 360 + 360 * i, 1095, 285));
        kinds_[i]->addItem(QStringLiteral("Person"));
        for (Strength strength : kStrengths)
            kinds_[i]->addItem(QString::fromLatin1(StrengthName(strength).data(),
                                                   qsizetype(StrengthName(strength).size())));
        kinds_[i]->setAccessibleName(QStringLiteral("Seat %1 played by").arg(i + 1));
    }
    playedBy->setBuddy(kinds_[0]);

    // The designed order first; the seat choices follow it.
    QWidget* order[] = {names_[0], names_[1], names_[2], names_[3], ok, cancel, stroke_, skins_, files_,
                        kinds_[0], kinds_[1], kinds_[2], kinds_[3]};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    names_[0]->setFocus();

    CentreWindow(*this, MainWindowForCentring());

    // The window and its pixel buffer are made now, while the display server is idle: made at
    // the first paint, the buffer would wait for the server to finish drawing the main window
    // painted just before.
    create();
    if (QBackingStore* store = backingStore()) store->resize(size());
}

void NewGameDialog::ReadSeats() {
    for (int i = 0; i < kSeats; ++i) {
        entries_.names[i] = names_[i]->text().toStdString();
        entries_.computers[i] = static_cast<Int16>(kinds_[i]->currentIndex());
    }
}

void NewGameDialog::SkinsClicked() {
    // A computer seat with an empty box counts under its own name.
    ReadSeats();
    entries_.skins = CheckSkins(SeatNames(entries_), effects_);
    if (!entries_.skins) stroke_->setChecked(true);
}

void NewGameDialog::CourseSelected() {
    const QList<QListWidgetItem*> selected = files_->selectedItems();
    if (selected.isEmpty()) return;
    const QString name = selected.first()->text();
    entries_.courseFile = name.toStdString();
    theCourse_->setText(name);
}

void NewGameDialog::OkClicked() {
    ReadSeats();
    if (StartNewGame(entries_, game_, effects_, read_)) accept();
}

bool RunNewGameDialog(QWidget* parent, Game& game, Effects& effects) {
    NewGameDialog dialog(parent, game, effects);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace teeroll
