// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that is a button: it takes the keyboard focus, Space or Enter presses it, and a
// screen reader finds a button with a press action under its accessible name.

#include <QAbstractButton>

#include "kit/twips.h"

namespace teeroll {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& name, const TwipBox& box);

    void SetPicture(const QString& picture);
    const QString& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString picture_;
};

}  // namespace teeroll
