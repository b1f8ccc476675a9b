// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/new_game_dialog.h"

#include <QBackingStore>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

#include "courses/course_list.h"
#include "setup/host_panel.h"
#include "engine/solver/policy.h"
#include "kit/announce.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/name_validator.h"
#include "kit/spoken_label.h"
#include "kit/twips.h"
#include "kit/zoom.h"

namespace teeroll {
namespace {

// The seat choices are drawn in the narrow box of the layout: the type gets smaller until
// the longest strength shows whole, as the labels' does.
void FitSeatChoices(QComboBox& box) {
    QFont font = box.font();
    font.setPointSizeF(SansFont().pointSizeF());
    box.setFont(font);
    while (box.sizeHint().width() > box.width() && font.pointSizeF() > 5) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        box.setFont(font);
    }
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const TwipBox& box, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    Place(*frame, box);
    return frame;
}

// Sets the list's font so that three names show, and names too long for it are cut in the
// middle with the whole name in the tooltip. From the window's font, so that it can be done
// again at each zoom.
void FitCourseList(QListWidget& list) {
    list.setFont(list.window()->font());
    if (list.count() == 0) return;
    QFont font = list.font();
    const int room = list.contentsRect().height();
    while (3 * list.sizeHintForRow(0) > room && font.pointSizeF() > 5.25 * Zoom()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        list.setFont(font);
    }
    const int width = list.contentsRect().width() - (list.count() > 3 ? list.verticalScrollBar()->sizeHint().width() : 0);
    const QFontMetrics metrics(font);
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // The item's own padding is a few pixels a side.
        const bool cut = metrics.horizontalAdvance(item->text()) + 8 > width;
        item->setToolTip(cut ? QStringLiteral("<p style='white-space:pre'>") + item->text().toHtmlEscaped() +
                                   QStringLiteral("</p>")
                             : QString());
    }
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const TwipBox& box, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    Place(*button, box);
    return button;
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent, Game& game, Effects& effects, CourseReader read,
                             net::HostSession* host)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      game_(game),
      effects_(effects),
      read_(std::move(read)),
      host_(host) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("New Game"));
    setModal(true);
    // One column wider than designed, for who plays each seat; a host's dialog is taller,
    // for the network game below.
    SetTwipSize(*this, 5250, host ? 6480 : 4875, true);

    QGroupBox* names = MakeFrame(this, QStringLiteral("SSFrame1"), Twips(120, 240, 2295, 1935),
                                 //: A frame's title: room for about twenty characters
                                 tr("Player's Names"));
    for (int i = 0; i < kSeats; ++i) {
        names_[i] = new QLineEdit(names);
        names_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        //: For a screen reader; %1 is the seat's number
        names_[i]->setAccessibleName(tr("Player %1 name").arg(i + 1));
        Place(*names_[i], Twips(120, 360 + 360 * i, 1935, 285));
        names_[i]->setValidator(new NameValidator(names_[i]));
    }

    QGroupBox* type = MakeFrame(this, QStringLiteral("SSFrame2"), Twips(120, 2280, 2295, 735),
                                //: A frame's title: room for about twenty characters
                                tr("Type of Game to Play"));
    //: The type of game: stroke play
    stroke_ = new QRadioButton(tr("Stroke"), type);
    stroke_->setObjectName(QStringLiteral("Stroke"));
    Place(*stroke_, Twips(120, 360, 1095, 255));
    //: The type of game: a skins game
    skins_ = new QRadioButton(tr("Skins"), type);
    skins_->setObjectName(QStringLiteral("Skins"));
    Place(*skins_, Twips(1080, 360, 735, 255));
    ShrinkChoicesToFit({stroke_, skins_});
    stroke_->setChecked(true);
    connect(stroke_, &QRadioButton::clicked, this, [this] { entries_.skins = false; });
    connect(skins_, &QRadioButton::clicked, this, [this] { SkinsClicked(); });

    QGroupBox* course = MakeFrame(this, QStringLiteral("SSFrame3"), Twips(120, 3120, 2295, 1575),
                                  //: A frame's title: room for about twenty characters
                                  tr("Select a Golf Course to Play"));
    theCourse_ = MakePanel(course, QStringLiteral("TheCourse"), Twips(120, 360, 1935, 255));
    SetSpokenName(*theCourse_, QString());
    files_ = new QListWidget(course);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setAccessibleName(tr("Courses"));
    Place(*files_, Twips(120, 720, 1935, 645));
    files_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    files_->setTextElideMode(Qt::ElideMiddle);
    files_->setUniformItemSizes(true);
    for (const std::string& file : ListCourseFiles(".")) {
        // Shown as well as it decodes; opened by its bytes.
        auto* item = new QListWidgetItem(QString::fromUtf8(file.data(), qsizetype(file.size())), files_);
        item->setData(Qt::UserRole, QByteArray(file.data(), qsizetype(file.size())));
        // Heard as the course's name: the file's ending is for the eye that knows the list.
        if (QString spoken = item->text(); spoken.endsWith(QLatin1String(".gpf"), Qt::CaseInsensitive))
            item->setData(Qt::AccessibleTextRole, spoken.chopped(4));
    }
    FitCourseList(*files_);
    WhenZoomed(*files_, [list = files_] { FitCourseList(*list); });
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] { CourseSelected(); });

    QPushButton* ok = MakeButton(this, QStringLiteral("SSCommand1"), Twips(2760, 360, 1095, 375),
                                 tr("OK"));
    QPushButton* cancel = MakeButton(this, QStringLiteral("SSCommand2"), Twips(2760, 840, 1095, 375),
                                     tr("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Who plays each seat, on the rows of the name boxes, right of the buttons.
    auto* playedBy = MakeLabel(this, QStringLiteral("PlayedBy"), Twips(3975, 330, 1095, 255),
                               //: A caption over the seat lists; & marks the access key
                               tr("&Played by"));
    for (int i = 0; i < kSeats; ++i) {
        kinds_[i] = new QComboBox(this);
        kinds_[i]->setObjectName(QStringLiteral("Seat%1Kind").arg(i + 1));
        Place(*kinds_[i], Twips(3975, 240 + 360 + 360 * i, 1095, 285));
        //: Who plays a seat: a person, or a computer golfer of a strength
        kinds_[i]->addItem(tr("Person"));
        for (Strength strength : kStrengths)
            kinds_[i]->addItem(QString::fromStdString(StrengthWord(static_cast<Int16>(strength))));
        if (host) kinds_[i]->addItem(tr("Network player"));
        kinds_[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        FitSeatChoices(*kinds_[i]);
        WhenZoomed(*kinds_[i], [box = kinds_[i]] { FitSeatChoices(*box); });
        //: For a screen reader; %1 is the seat's number
        kinds_[i]->setAccessibleName(tr("Seat %1 played by").arg(i + 1));
        // Linux readers take a combo box's name from its value, so the seat goes here too.
        kinds_[i]->setAccessibleDescription(kinds_[i]->accessibleName());
        // Orca does not say a closed combo box's new value: told here.
        connect(kinds_[i], &QComboBox::currentTextChanged, this, [this, i](const QString& kind) {
            //: Announced; %1 is the seat's number, %2 "Person" or a strength
            Announce(*this, tr("Seat %1 played by %2.").arg(QString::number(i + 1), kind));
        });
    }
    playedBy->setBuddy(kinds_[0]);
    ShrinkToFit(*playedBy);

    // The designed order first; the seat choices follow it, then the network game.
    QWidget* order[] = {names_[0], names_[1], names_[2], names_[3], ok, cancel, stroke_, skins_, files_,
                        kinds_[0], kinds_[1], kinds_[2], kinds_[3]};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    if (host) {
        panel_ = new HostPanel(this, *host);
        Place(*panel_, Twips(120, 4800, 4950, 1500));
        setTabOrder(kinds_[3], panel_->Port());
        for (int i = 0; i < kSeats; ++i)
            connect(kinds_[i], &QComboBox::currentIndexChanged, this, [this] { NetworkSeatsChanged(); });
        connect(panel_, &HostPanel::seatsChanged, this, [this] { ShowJoinedNames(); });
        ShrinkTitleToFit(*panel_);
    }
    names_[0]->setFocus();

    for (QGroupBox* frame : {names, type, course}) ShrinkTitleToFit(*frame);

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
        const int kind = kinds_[i]->currentIndex();
        // A network player is a person, at another screen.
        entries_.computers[i] = static_cast<Int16>(kind == kNetworkKind ? 0 : kind);
    }
}

std::array<bool, kSeats> NewGameDialog::NetworkSeats() const {
    std::array<bool, kSeats> seats{};
    for (int i = 0; i < kSeats; ++i) seats[i] = host_ && kinds_[i]->currentIndex() == kNetworkKind;
    return seats;
}

void NewGameDialog::NetworkSeatsChanged() {
    const std::array<bool, kSeats> seats = NetworkSeats();
    host_->SetNetworkSeats(seats);
    for (int i = 0; i < kSeats; ++i) {
        // A network seat's name is the one its player joins with.
        names_[i]->setReadOnly(seats[i]);
        names_[i]->setPlaceholderText(seats[i] ? tr("waiting to join") : QString());
        if (seats[i]) names_[i]->clear();
    }
    ShowJoinedNames();
}

void NewGameDialog::ShowJoinedNames() {
    for (int seat = 1; seat <= kSeats; ++seat)
        if (host_->IsNetworkSeat(seat)) names_[seat - 1]->setText(host_->SeatName(seat));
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
    const QByteArray file = selected.first()->data(Qt::UserRole).toByteArray();
    entries_.courseFile = file.toStdString();
    // Its own name, not the title of the group it stands in.
    SetSpokenName(*theCourse_, selected.first()->text());
    SetElidedText(*theCourse_, selected.first()->text(), Qt::ElideMiddle);
}

void NewGameDialog::OkClicked() {
    if (panel_ && !panel_->Waiting().isEmpty()) {
        effects_.ShowMessage(panel_->Waiting().toStdString(), MessageIcon::Information, "");
        return;
    }
    ReadSeats();
    if (StartNewGame(entries_, game_, effects_, read_)) accept();
}

bool RunNewGameDialog(QWidget* parent, Game& game, Effects& effects) {
    NewGameDialog dialog(parent, game, effects);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace teeroll
