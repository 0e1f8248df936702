#pragma once

#include <QWidget>

namespace velmora {

// A 1 px line in the glass border colour (optionally fainter), inset by its contents margins.
class FrameDivider final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameDivider)

public:
    explicit FrameDivider(qreal opacity = 1.0, QWidget* parent = nullptr);

    // Space around the line; the widget is as high as the line and its insets.
    void setInsets(const QMargins& insets);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal m_opacity;
};

} // namespace velmora
