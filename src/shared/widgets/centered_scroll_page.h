#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace velmora {

// A page on the mesh background whose content is centred, at most `maxWidth` wide, inside
// `padding`, and scrolls vertically when the window is too short.
class CenteredScrollPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CenteredScrollPage)

public:
    CenteredScrollPage(QWidget* content, int maxWidth, int padding = 24, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // A bar above the scrolling area, on the same background (a screen's title bar).
    void setHeader(QWidget* header);
    // The width the content gets at a page width.
    static int contentWidth(int pageWidth, int maxWidth, int padding);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeContent();

    QWidget* m_content;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    int m_maxWidth;
    int m_padding;
};

} // namespace velmora
