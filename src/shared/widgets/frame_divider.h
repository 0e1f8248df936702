#pragma once

#include <QFrame>

namespace velmora {

// The kit's one dividing line: 1 px, inset by its contents margins, in the glass border's hue
// taken just far enough to stand at 3:1 against what is painted behind it (a dialog, a glass
// panel, a tinted card) in either theme, so a line that parts sections is seen wherever it lies.
class FrameDivider final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameDivider)

public:
    explicit FrameDivider(QWidget* parent = nullptr);

    // Space around the line; the widget is as high as the line and its insets.
    void setInsets(const QMargins& insets);
    // The colour the line is drawn in where it lies now.
    QColor lineColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace velmora
