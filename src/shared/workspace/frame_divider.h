#pragma once

#include <QWidget>

namespace velmora {

// A 1 px line in the glass border colour (optionally fainter), inset by its contents margins. On
// a glass panel that colour all but vanishes; a line there that must be seen (one that parts a
// panel's sections) takes the outline's muted grey instead, 3:1 against the panel in both
// themes (setOutlined).
class FrameDivider final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameDivider)

public:
    explicit FrameDivider(qreal opacity = 1.0, QWidget* parent = nullptr);

    // Space around the line; the widget is as high as the line and its insets.
    void setInsets(const QMargins& insets);
    void setOutlined(bool outlined);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qreal m_opacity;
    bool m_outlined = false;
};

} // namespace velmora
