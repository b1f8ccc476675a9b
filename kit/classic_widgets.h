// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic controls the windows are drawn with: 3-D panels, bordered labels and picture
// boxes, in the system sans-serif font at the point sizes the layout was drawn for.

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "kit/twips.h"

class QMessageBox;

namespace teeroll {

inline const QColor kFormGrey(192, 192, 192);

// The font at the zoom; the menu bar's stays at the system size.
QFont SansFont(double points = 8.25, bool bold = false);
QFont SystemSansFont(double points = 8.25, bool bold = false);

// A raised 3-D panel with a centred caption.
QLabel* MakePanel(QWidget* parent, const QString& name, const TwipBox& box,
                  const QString& caption = {});
// A label with a sunken border, as the scorecard cells and the hole and yards boxes.
QLabel* MakeBorderedLabel(QWidget* parent, const QString& name, const TwipBox& box);
// A plain label without border. Labels made here show their text as plain text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const TwipBox& box,
                  const QString& text = {});

// Every message box: its texts shown as plain text, and an empty title shown empty.
void PrepareMessageBox(QMessageBox& box);

// Text and background colour of a label; only changes what differs.
void SetLabelColours(QLabel& label, const QColor& fore, const QColor& back);

// A picture box or clickable picture: an optional background and border, the picture on top.
// Transparent parts show whatever lies under it.
class PictureView : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Sunken };

    PictureView(QWidget* parent, const QString& name, const TwipBox& box);

    void SetPicture(const QString& picture);
    const QString& Picture() const { return picture_; }
    // Draws the picture at this size (pixels at 100 %, zoomed) in the middle; by default it
    // fills the box.
    void SetPictureSize(QSize size);
    void SetBackground(const QColor& colour);
    void SetBorder(Border border);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString picture_;
    QSize pictureSize_;
    QColor background_;
    Border border_ = Border::None;
    bool pressed_ = false;
};

}  // namespace teeroll
