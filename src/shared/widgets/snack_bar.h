#pragma once

#include "shared/theme/hues.h"
#include "shared/widgets/window_overlay.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QString>

class QTimer;

namespace velmora {

class ActionButton;

// What a message reports: a plain note, or an outcome in its colour (a green success, an orange
// caution, a red failure).
enum class SnackBarKind { Info, Success, Warning, Error };

struct SnackBarOptions {
    SnackBarKind kind = SnackBarKind::Info;
    int durationMs = 4000;
    QString actionLabel = {}; // optional button on the bar
    std::function<void()> onAction = {};
};

// The short message pages report an outcome with: a bar floating at the bottom of the window that
// hides itself after a while and never takes the focus. Screen readers hear it as a live region.
// A new message replaces the one shown in the same window. A note lies on the theme's surface; an
// outcome fills the bar with its fixed colour, the same in both themes, its text and mark in the
// fill's readable ink (white where white reads at 4.5:1 on it, else taken just dark enough).
class SnackBar final : public WindowOverlay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SnackBar)

public:
    static constexpr int kMaxWidth = 560;
    static constexpr int kBottomMargin = 24;
    static constexpr QRgb kSuccessFillRgb = hues::kForest600;
    static constexpr QRgb kWarningFillRgb = hues::kMaterialOrange800;
    static constexpr QRgb kErrorFillRgb = hues::kMaterialRed700;

    // The fill of an outcome; none for a note, which lies on the theme's surface.
    static std::optional<QColor> fillOf(SnackBarKind kind);

    SnackBar(QWidget* anchor, const QString& text, SnackBarOptions options);

    QString text() const { return m_text; }
    SnackBarKind kind() const { return m_options.kind; }
    std::optional<QColor> fill() const { return fillOf(m_options.kind); }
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
