// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/shortcuts_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "kit/centre_window.h"
#include "kit/twips.h"

namespace teeroll {
namespace {

// A row as high as its longest text needs once wrapped at its column's width: the list's
// own rows are one line high whatever the wrapping.
class WrappingRows : public QStyledItemDelegate {
public:
    explicit WrappingRows(QTreeView& view) : QStyledItemDelegate(&view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const bool spanned = view_.isFirstColumnSpanned(index.row(), index.parent());
        const int margin = 2 * (view_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view_) + 1);
        const int width = (spanned ? view_.viewport()->width() : view_.header()->sectionSize(index.column())) - margin;
        const QSize one = QStyledItemDelegate::sizeHint(option, index);
        if (width <= 0 || item.text.isEmpty()) return one;
        const QRect needed = item.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, item.text);
        return QSize(one.width(), std::max(one.height(), needed.height() + one.height() - item.fontMetrics.height()));
    }

private:
    QTreeView& view_;
};

QString Native(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// The letter after a single "&" of a caption, as Alt plus that letter; empty without one.
QString Mnemonic(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : Native(key);
}

QString Plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text;
}

QString Joined(const QList<QKeySequence>& keys) {
    QStringList texts;
    for (const QKeySequence& key : keys) texts << Native(key);
    return texts.join(QStringLiteral(", "));
}

void AddMenu(const QMenu& menu, const QString& path, QVector<KeyEntry>& out) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString name = path + QStringLiteral(" > ") + Plain(action->text());
        if (action->menu()) AddMenu(*action->menu(), name, out);
        else if (!action->shortcuts().isEmpty()) out.push_back({Joined(action->shortcuts()), name});
    }
}

// Whether an object belongs to this window and not to a dialog that has it as parent.
bool Within(const QObject* object, const QWidget& window) {
    for (; object; object = object->parent())
        if (const auto* widget = qobject_cast<const QWidget*>(object)) return widget->window() == &window;
    return false;
}

}  // namespace

QVector<KeyEntry> KeysOf(const QWidget& window) {
    QVector<KeyEntry> keys;
    if (const QMenuBar* bar = window.findChild<QMenuBar*>()) {
        for (QAction* item : bar->actions()) {
            const QString title = Plain(item->text());
            if (const QString alt = Mnemonic(item->text()); !alt.isEmpty())
                keys.push_back({alt, item->menu() ? ShortcutsWindow::tr("Open the %1 menu").arg(title) : title});
            if (item->menu()) AddMenu(*item->menu(), title, keys);
        }
    }
    // Actions outside the menus (toolbar buttons, the window's own).
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->shortcuts().isEmpty() || action->menu() || !Within(action, window)) continue;
        bool inMenu = false;
        for (const QObject* owner : action->associatedObjects()) inMenu = inMenu || qobject_cast<const QMenu*>(owner);
        if (!inMenu) keys.push_back({Joined(action->shortcuts()), Plain(action->text())});
    }
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (!shortcut->isEnabled() || !Within(shortcut, window)) continue;
        const QString does = shortcut->whatsThis().isEmpty() ? shortcut->objectName() : shortcut->whatsThis();
        keys.push_back({Joined(shortcut->keys()), does});
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && Within(button, window))
            keys.push_back({Native(QKeySequence(Qt::Key_Return)), Plain(button->text())});
    // Underlined letters: Alt and the letter reach the control.
    auto underlined = [&](const QWidget* control, const QString& caption, const QString& pattern = {}) {
        if (!Within(control, window)) return;
        if (const QString alt = Mnemonic(caption); !alt.isEmpty())
            keys.push_back({alt, pattern.isEmpty() ? Plain(caption) : pattern.arg(Plain(caption))});
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) underlined(button, button->text());
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) underlined(box, box->title());
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy()) underlined(label, label->text(), ShortcutsWindow::tr("Go to %1"));
    return keys;
}

ShortcutsWindow::ShortcutsWindow(const QVector<KeyGroup>& groups, QWidget* owner)
    : QDialog(owner), list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("ShortcutsWindow"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    resize(Zoomed(QSize(480, 420)));

    list_->setObjectName(QStringLiteral("ShortcutsList"));
    list_->setAccessibleName(tr("Keyboard shortcuts"));
    list_->setColumnCount(2);
    //: Column heads: a key and what it does
    list_->setHeaderLabels({tr("Key"), tr("Does")});
    list_->setRootIsDecorated(false);
    // Nothing is cut: a long line wraps within its row.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setWordWrap(true);
    list_->setItemDelegate(new WrappingRows(*list_));
    // The rows are measured again whenever the columns change their widths.
    connect(list_->header(), &QHeaderView::sectionResized, list_, [list = list_] { list->doItemsLayout(); });
    for (const KeyGroup& group : groups) {
        if (group.keys.isEmpty()) continue;  // a window that has only Tab and the mouse
        auto* heading = new QTreeWidgetItem(list_, {group.window});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        heading->setFirstColumnSpanned(true);
        // The spanned row still has a second cell for screen readers: it names the group too.
        heading->setData(1, Qt::AccessibleTextRole, group.window);
        for (const KeyEntry& key : group.keys) new QTreeWidgetItem(heading, {key.keys, key.does});
    }
    list_->expandAll();
    list_->setItemsExpandable(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("ShortcutsClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    list_->setFocus();
    // Chosen once the list has the focus, so that a screen reader hears the row it is on.
    QTimer::singleShot(0, list_, [list = list_] {
        if (list->topLevelItemCount() > 0 && list->topLevelItem(0)->childCount() > 0)
            list->setCurrentItem(list->topLevelItem(0)->child(0));
    });

    CentreWindow(*this, owner);
}

}  // namespace teeroll
