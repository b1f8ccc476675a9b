#include "setup/new_game_dialog.h"

#include <QBackingStore>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/kit/centre_window.h"
#include "ui/kit/classic_widgets.h"
#include "ui/kit/twips.h"
#include "ui/kit/zoom.h"

namespace teeroll {
namespace {

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const TwipBox& box, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    Place(*frame, box);
    return frame;
}

// The working directory's course files by name, whatever the case of their extension. A
// suffix test rather than a "*.gpf" name filter, which would compile a regular expression.
QStringList CourseFiles() {
    QStringList names = QDir::current().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeIf([](const QString& name) { return !name.endsWith(QLatin1String(".gpf"), Qt::CaseInsensitive); });
    return names;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const TwipBox& box, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    Place(*button, box);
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
    SetTwipSize(*this, 4035, 4875, true);

    QGroupBox* names = MakeFrame(this, QStringLiteral("SSFrame1"), Twips(120, 240, 2295, 1935),
                                 QStringLiteral("Player's Names"));
    for (int i = 0; i < kSeats; ++i) {
        names_[i] = new QLineEdit(names);
        names_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        names_[i]->setAccessibleName(QStringLiteral("Player %1 name").arg(i + 1));
        Place(*names_[i], Twips(120, 360 + 360 * i, 1935, 285));
    }

    QGroupBox* type = MakeFrame(this, QStringLiteral("SSFrame2"), Twips(120, 2280, 2295, 735),
                                QStringLiteral("Type of Game to Play"));
    stroke_ = new QRadioButton(QStringLiteral("Stroke"), type);
    stroke_->setObjectName(QStringLiteral("Stroke"));
    Place(*stroke_, Twips(120, 360, 1095, 255));
    skins_ = new QRadioButton(QStringLiteral("Skins"), type);
    skins_->setObjectName(QStringLiteral("Skins"));
    Place(*skins_, Twips(1080, 360, 735, 255));
    stroke_->setChecked(true);
    connect(stroke_, &QRadioButton::clicked, this, [this] { entries_.skins = false; });
    connect(skins_, &QRadioButton::clicked, this, [this] { SkinsClicked(); });

    QGroupBox* course = MakeFrame(this, QStringLiteral("SSFrame3"), Twips(120, 3120, 2295, 1575),
                                  QStringLiteral("Select a Golf Course to Play"));
    theCourse_ = MakePanel(course, QStringLiteral("TheCourse"), Twips(120, 360, 1935, 255));
    files_ = new QListWidget(course);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setAccessibleName(QStringLiteral("Courses"));
    Place(*files_, Twips(120, 720, 1935, 645));
    files_->addItems(CourseFiles());
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] { CourseSelected(); });

    QPushButton* ok = MakeButton(this, QStringLiteral("SSCommand1"), Twips(2760, 360, 1095, 375),
                                 QStringLiteral("OK"));
    QPushButton* cancel = MakeButton(this, QStringLiteral("SSCommand2"), Twips(2760, 840, 1095, 375),
                                     QStringLiteral("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QWidget* order[] = {names_[0], names_[1], names_[2], names_[3], ok, cancel, stroke_, skins_, files_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    names_[0]->setFocus();

    CentreWindow(*this, MainWindowForCentring());

    // The window and its pixel buffer are made now, while the display server is idle: made at
    // the first paint, the buffer would wait for the server to finish drawing the main window
    // painted just before.
    create();
    if (QBackingStore* store = backingStore()) store->resize(size());
}

void NewGameDialog::SkinsClicked() {
    std::array<std::string, kSeats> names;
    for (int i = 0; i < kSeats; ++i) names[i] = names_[i]->text().toStdString();
    entries_.skins = CheckSkins(names, effects_);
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
    for (int i = 0; i < kSeats; ++i) entries_.names[i] = names_[i]->text().toStdString();
    if (StartNewGame(entries_, game_, effects_, read_)) accept();
}

bool RunNewGameDialog(QWidget* parent, Game& game, Effects& effects) {
    NewGameDialog dialog(parent, game, effects);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace teeroll
