#pragma once

// Finds the texts a window shows that are still in Chinese: after a window is made in
// English, every caption, hint, button, label, menu entry and column heading it holds
// must be free of Chinese characters.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace lodrin::test {

inline bool HoldsChinese(const QString& text) {
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) ||
            (c >= 0xFF00 && c <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// The texts of `window` and of every widget and action in it that hold Chinese, each
// as "objectName: text".
inline QStringList ChineseTexts(const QWidget& window) {
    QStringList found;
    const auto check = [&found](const QObject* owner, const QString& text) {
        if (HoldsChinese(text)) {
            found << owner->objectName() + QStringLiteral(": ") + text;
        }
    };
    check(&window, window.windowTitle());
    check(&window, window.toolTip());
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        check(widget, widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check(widget, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(widget, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            check(widget, group->title());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            check(widget, edit->placeholderText());
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
            check(widget, memo->toPlainText());
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
                   view != nullptr && view->model() != nullptr) {
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                check(widget, view->model()->headerData(c, Qt::Horizontal).toString());
            }
        }
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        check(action, action->text());
        check(action, action->toolTip());
    }
    return found;
}

} // namespace lodrin::test
