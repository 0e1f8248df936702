#pragma once

#include <functional>
#include <QPointer>
#include <QString>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class ActionButton;
class GlassSurface;
class TokenLabel;

// What a console page shows of its load: a centred spinner, a centred error panel (icon, title,
// the error's text and one action, retry or the way back), or the page's content. The object
// names let tests and assistive technology tell the pages' views apart.
class ConsoleStateView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleStateView)

public:
    struct ErrorPanel {
        QString icon = {};
        int iconSize = 44;
        QString title = {}; // none: the error's text alone
        QString action = {};
        QString actionIcon = {};
        std::function<void()> onAction = {};
    };
    struct Names {
        QString spinner = {};
        QString panel = {};
        QString title = {};
        QString text = {};
        QString action = {};
    };

    ConsoleStateView(ErrorPanel error, const Names& names, QWidget* parent = nullptr);

    void showLoading();
    void showError(const QString& text);
    // Shows `content`, which replaces (and deletes) the content shown before unless it is the
    // same widget.
    void showContent(QWidget* content);
    QWidget* content() const { return m_content; }
    bool showsContent() const;

private:
    QStackedWidget* m_stack;
    QWidget* m_loading;
    QWidget* m_error;
    TokenLabel* m_errorText;
    QPointer<QWidget> m_content;
};

} // namespace velmora
