#include "shared/widgets/centered_scroll_page.h"

#include "shared/widgets/mesh_background.h"
#include "shared/widgets/transparent_scroll_page.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Centres the content horizontally at its capped width and vertically while it fits.
class CenteringHost final : public QWidget {
public:
    CenteringHost(QWidget* content, int maxWidth, int padding)
        : m_content(content)
        , m_maxWidth(maxWidth)
        , m_padding(padding)
    {
        content->setParent(this);
        content->installEventFilter(this);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // `pageWidth` is the whole page's: a vertical scroll bar showing up never narrows the content
    // (it lies within the padding), so the content's arrangement does not flip back and forth.
    void place(int pageWidth, int viewportWidth, int viewportHeight)
    {
        m_page = pageWidth;
        m_viewport = QSize(viewportWidth, viewportHeight);
        const int width =
            qMin(CenteredScrollPage::contentWidth(pageWidth, m_maxWidth, m_padding), viewportWidth);
        const int height = m_content->hasHeightForWidth() ? m_content->heightForWidth(width)
                                                          : m_content->sizeHint().height();
        const int total = qMax(viewportHeight, height + 2 * m_padding);
        resize(viewportWidth, total);
        m_content->setGeometry((viewportWidth - width) / 2, (total - height) / 2, width, height);
    }

protected:
    // Content that grows or shrinks (a field appears, an error line shows) is placed again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_content && event->type() == QEvent::LayoutRequest && m_viewport.isValid())
            place(m_page, m_viewport.width(), m_viewport.height());
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget* m_content;
    int m_maxWidth;
    int m_padding;
    int m_page = 0;
    QSize m_viewport;
};

} // namespace

CenteredScrollPage::CenteredScrollPage(QWidget* content, int maxWidth, int padding, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_scroll(new QScrollArea)
    , m_maxWidth(maxWidth)
    , m_padding(padding)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->viewport()->setAttribute(Qt::WA_TranslucentBackground);
    setTransparentScrollPage(m_scroll, new CenteringHost(content, maxWidth, padding));
    // The viewport learns its size after this page does (the background lays it out later), so
    // the content is placed from the viewport's own resizes.
    m_scroll->viewport()->installEventFilter(this);
    auto* inner = new QWidget;
    m_column = new QVBoxLayout(inner);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_scroll);
    layout->addWidget(new MeshBackground(inner, this));
}

void CenteredScrollPage::setHeader(QWidget* header)
{
    m_column->insertWidget(0, header);
}

int CenteredScrollPage::contentWidth(int pageWidth, int maxWidth, int padding)
{
    return qMax(0, qMin(maxWidth, pageWidth - 2 * padding));
}

void CenteredScrollPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

bool CenteredScrollPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        placeContent();
    return QWidget::eventFilter(watched, event);
}

void CenteredScrollPage::placeContent()
{
    static_cast<CenteringHost*>(m_scroll->widget())
        ->place(width(), m_scroll->viewport()->width(), m_scroll->viewport()->height());
}

} // namespace velmora

#include "moc_centered_scroll_page.cpp"
