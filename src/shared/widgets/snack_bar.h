#pragma once

#include "shared/widgets/window_overlay.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QString>

class QTimer;

namespace velmora {

class ActionButton;

enum class SnackBarKind { Info, Success, Error };

struct SnackBarOptions {
    SnackBarKind kind = SnackBarKind::Info;
    int durationMs = 4000;
    QString actionLabel = {}; // optional button on the bar
    std::function<void()> onAction = {};
    // A fixed fill a page gives its messages (a green success, a red failure):
    // the bar is painted in it and its text and mark in white. None: the theme's surface.
    std::optional<QColor> fill = std::nullopt;
};

// The short message pages report an outcome with: a bar floating at the bottom of the window that
// hides itself after a while and never takes the focus. Screen readers hear it as a live region.
// A new message replaces the one shown in the same window.
class SnackBar final : public WindowOverlay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnackBar)

public:
    static constexpr int kMaxWidth = 560;
    static constexpr int kBottomMargin = 24;

    SnackBar(QWidget* anchor, const QString& text, SnackBarOptions options);

    QString text() const { return m_text; }
    SnackBarKind kind() const { return m_options.kind; }
    std::optional<QColor> fill() const { return m_options.fill; }
    void dismiss();

protected:
    void placeInWindow(const QSize& windowSize) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_text;
    SnackBarOptions m_options;
    QTimer* m_hideTimer;
};

// Shows `text` in a snack bar over the window of `anchor`; returns the bar (it deletes itself).
SnackBar* showSnackBar(QWidget* anchor, const QString& text, SnackBarOptions options = {});

} // namespace velmora
