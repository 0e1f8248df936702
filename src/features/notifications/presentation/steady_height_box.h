#pragma once

#include <QWidget>

namespace velmora {

// Holds a dialog's body and asks for at least a steady height, so a dialog that opens on a short
// state (a progress indicator) already has the room its later content takes and does not stay
// small once that arrives. A taller content asks for its own height.
class SteadyHeightBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SteadyHeightBox)

public:
    // Takes ownership of `content`.
    SteadyHeightBox(QWidget* content, int steadyHeight, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int contentHeight(int width) const;
    void placeContent();

    QWidget* m_content;
    int m_steadyHeight;
};

} // namespace velmora
