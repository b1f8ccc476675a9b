// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/editor/course_editor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "courses/course_file.h"
#include "courses/editor/hole_box.h"
#include "engine/local_text.h"
#include "engine/number_text.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/name_validator.h"
#include "kit/twips.h"
#include "kit/zoom.h"

namespace teeroll {
namespace {

// The boxes' design numbers, holes 1 to 18.
constexpr int kParBoxes[kHoles] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr int kYardsBoxes[kHoles] = {3, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41};

int ColumnLeft(int hole) { return 1260 + 540 * ((hole - 1) % 9); }

QFrame* MakeBox(QWidget* parent, const QString& name, const TwipBox& box) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    Place(*frame, box);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setFont(SansFont(8.25, true));
    return frame;
}

QLabel* MakeHeader(QWidget* parent, int number, const TwipBox& box, const QString& text) {
    QLabel* header = MakeBorderedLabel(parent, QStringLiteral("Label%1").arg(number), box);
    header->setText(text);
    header->setAlignment(Qt::AlignCenter);
    SetLabelColours(*header, parent->palette().color(QPalette::Text), parent->palette().color(QPalette::Base));
    ShrinkToFit(*header);
    return header;
}

QLabel* MakeRowTitle(QWidget* parent, int number, int top, const QString& text) {
    QLabel* title = MakeLabel(parent, QStringLiteral("Label%1").arg(number), Twips(240, top, 855, 285), text);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return title;
}

QLabel* MakeSum(QWidget* parent, int number, int top) {
    QLabel* sum = MakeBorderedLabel(parent, QStringLiteral("Label%1").arg(number), Twips(6120, top, 555, 285));
    sum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetLabelColours(*sum, Qt::black, Qt::white);
    ShrinkToFit(*sum, QStringLiteral(" 8888"));  // nine holes of 999 yards
    return sum;
}

QPushButton* MakeButton(QWidget* parent, int number, const TwipBox& box, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QStringLiteral("Command%1").arg(number));
    Place(*button, box);
    // Enter in a box would otherwise press a default button without the box losing the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

QString AskCourseSavePath(QWidget* parent) {
    QFileDialog dialog(parent, CourseEditor::tr("Create a NEW COURSE File"), QDir::currentPath(),
                       //: The save dialog's filter; keep "(*.gpf)" as it is
                       CourseEditor::tr("Course Files (*.gpf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("gpf"));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return {};
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty()) return {};
        // The dialog asked about replacing the name as typed; the file written may be
        // another one once the suffix is added, so that one is asked about here.
        const QString path = QString::fromStdString(WithCourseSuffix(chosen.first().toStdString()));
        if (path == chosen.first() || !QFileInfo::exists(path)) return path;
        QMessageBox ask(QMessageBox::Warning, dialog.windowTitle(),
                        //: %1 is a file's name
                        CourseEditor::tr("%1 already exists.\nDo you want to replace it?")
                            .arg(QFileInfo(path).fileName()),
                        QMessageBox::Yes | QMessageBox::No, parent);
        ask.setTextFormat(Qt::PlainText);
        if (ask.exec() == QMessageBox::Yes) return path;
    }
}

CourseEditor::CourseEditor(Effects& effects, QWidget* parent, SavePathAsker askPath)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      effects_(effects),
      askPath_(std::move(askPath)) {
    setObjectName(QStringLiteral("setup2"));
    setWindowTitle(tr("New Course Information"));
    setModal(true);
    SetTwipSize(*this, 8355, 4365, false);  // resizable, but the controls keep their places

    BuildNameRow();
    BuildGrid();

    QPushButton* save = MakeButton(this, 1, Twips(7200, 120, 1005, 375), tr("Save"));
    QPushButton* cancel = MakeButton(this, 2, Twips(7200, 600, 990, 375), tr("Cancel"));
    QPushButton* help = MakeButton(this, 3, Twips(7200, 1080, 975, 375), tr("Help"));
    connect(save, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { HelpClicked(); });

    // The whole par line, front and back nine, comes before the yards.
    QWidget* previous = name_;
    for (HoleBox* box : par_) setTabOrder(std::exchange(previous, box), box);
    for (HoleBox* box : yards_) setTabOrder(std::exchange(previous, box), box);
    for (QWidget* button : {static_cast<QWidget*>(save), static_cast<QWidget*>(cancel), static_cast<QWidget*>(help)})
        setTabOrder(std::exchange(previous, button), button);
    name_->setFocus();

    CentreWindow(*this, MainWindowForCentring());
}

void CourseEditor::BuildNameRow() {
    QFrame* row = MakeBox(this, QStringLiteral("Picture1"), Twips(120, 90, 6975, 645));
    QLabel* caption = MakeLabel(row, QStringLiteral("Label26"), Twips(120, 120, 975, 375),
                                //: A caption left of the name box, on two lines of about ten characters
                                tr("Golf Course Name:"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setWordWrap(true);
    ShrinkToFit(*caption);
    name_ = new QLineEdit(row);
    name_->setObjectName(QStringLiteral("Text2"));
    name_->setAccessibleName(tr("Golf Course Name"));
    // The name goes to every player of a network game, who takes no longer one.
    name_->setValidator(new NameValidator(name_));
    caption->setBuddy(name_);
    Place(*name_, Twips(1200, 120, 3135, 330));
}

void CourseEditor::BuildGrid() {
    QFrame* grid = MakeBox(this, QStringLiteral("Picture2"), Twips(120, 840, 6975, 3255));
    QLabel* title = MakeLabel(grid, QStringLiteral("Label31"), Twips(240, 75, 2775, 255),
                              tr("Enter Par and  Yardage for each Hole"));
    // There is room to its right for a wider font than the layout was drawn for.
    auto widen = [title] { title->resize(std::max(title->width(), title->sizeHint().width()), title->height()); };
    widen();
    WhenZoomed(*title, widen);
    for (int hole = 1; hole <= kHoles; ++hole) {
        const int headerTop = hole <= 9 ? 450 : 1800;
        MakeHeader(grid, hole, Twips(ColumnLeft(hole), headerTop, 450, 225), QString::number(hole));
    }
    MakeHeader(grid, 10, Twips(6120, 450, 555, 225), tr("In", "the sum of holes 1 to 9"));
    MakeHeader(grid, 20, Twips(6120, 1800, 555, 225), tr("Out", "the sum of holes 10 to 18"));
    MakeRowTitle(grid, 32, 720, tr("Par:"));
    MakeRowTitle(grid, 33, 1080, tr("Yards:"));
    MakeRowTitle(grid, 35, 2160, tr("Par:"));
    MakeRowTitle(grid, 36, 2520, tr("Yards:"));

    for (int hole = 1; hole <= kHoles; ++hole) {
        const bool front = hole <= 9;
        for (HoleBoxKind kind : {HoleBoxKind::Par, HoleBoxKind::Yards}) {
            const bool par = kind == HoleBoxKind::Par;
            auto* box = new HoleBox(kind, grid);
            box->setObjectName(QStringLiteral("Text%1").arg(par ? kParBoxes[hole - 1] : kYardsBoxes[hole - 1]));
            // The grid's headers say hole and row only to the eye.
            //: For a screen reader: a box of the grid; %1 is the hole's number
            box->setAccessibleName(par ? tr("Hole %1 par").arg(hole)
                                       //: For a screen reader: a box of the grid; %1 is the hole's number
                                       : tr("Hole %1 yards").arg(hole));
            const int top = front ? (par ? 720 : 1080) : (par ? 2160 : 2520);
            Place(*box, Twips(ColumnLeft(hole), top, 465, 285));
            box->onFocusLost = [this, hole, kind] { StoreAndSum(hole, kind); };
            (par ? par_ : yards_)[static_cast<std::size_t>(hole - 1)] = box;
        }
    }
    parFront_ = MakeSum(grid, 21, 720);
    yardsFront_ = MakeSum(grid, 23, 1080);
    parBack_ = MakeSum(grid, 22, 2160);
    yardsBack_ = MakeSum(grid, 24, 2520);
    // A sum's name is its number; what it adds up goes in its description.
    parFront_->setAccessibleDescription(tr("Par of holes 1 to 9"));
    yardsFront_->setAccessibleDescription(tr("Yards of holes 1 to 9"));
    parBack_->setAccessibleDescription(tr("Par of holes 10 to 18"));
    yardsBack_->setAccessibleDescription(tr("Yards of holes 10 to 18"));
}

void CourseEditor::StoreAndSum(int hole, HoleBoxKind kind) {
    const bool par = kind == HoleBoxKind::Par;
    const bool front = hole <= 9;
    OneBased<Int16, kHoles>& values = par ? entry_.Par : entry_.Yards;
    const HoleBox* box = (par ? par_ : yards_)[static_cast<std::size_t>(hole - 1)];
    values[hole] = StoredValue(box->text().toStdString());
    QLabel* sum = par ? (front ? parFront_ : parBack_) : (front ? yardsFront_ : yardsBack_);
    sum->setText(QString::fromStdString(NumberText(NineHoleSum(values, front ? 1 : 10))));
}

void CourseEditor::SaveClicked() {
    // A value typed just before Save counts, however Save was reached.
    if (auto* box = qobject_cast<HoleBox*>(focusWidget()); box && box->onFocusLost) box->onFocusLost();

    if (const std::optional<EditorMessage> missing = CheckCourseEntry(entry_)) {
        effects_.ShowMessage(missing->Text, MessageIcon::Critical, missing->Title);
        return;
    }
    const QString chosen = askPath_(this);
    if (chosen.isEmpty()) return;

    Course course;
    course.CourseName = name_->text().toStdString();
    for (int hole = 1; hole <= kHoles; ++hole) {
        course.CoursePar[hole] = entry_.Par[hole];
        course.CourseYards[hole] = entry_.Yards[hole];
    }
    const std::string path = WithCourseSuffix(chosen.toStdString());
    if (const std::string error = WriteCourseFile(path, course); !error.empty()) {
        // The typing is still here; the user may choose another place.
        effects_.ShowMessage(Translate("CourseEditor", "Unable to create a New Course file.") + "\r\n\r\n" + error,
                             //: A message box's title
                             MessageIcon::Critical, tr("Course File Error!").toStdString());
        return;
    }
    savedPath_ = path;
}

void CourseEditor::HelpClicked() {
    effects_.ShowMessage(EntryHelpMessage().Text, MessageIcon::Exclamation, EntryHelpMessage().Title);
}

void OpenCourseEditor(Effects& effects, QWidget* parent) {
    CourseEditor editor(effects, parent);
    editor.exec();
}

}  // namespace teeroll
