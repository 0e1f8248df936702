#include "drawn_texts.h"

#include "shared/theme/app_fonts.h"

#include <algorithm>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace velmora::testing {

namespace {

// A paint engine that draws nothing but notes every text item: Qt's own fallback turns the item
// into its glyphs' outlines and fills them, and that fill is caught with the painter's state.
class TextRecordingEngine final : public QPaintEngine {
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    QList<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    // Positions are kept in the painting widget's own coordinates: its painter's transform without
    // the redirection into this device (which Qt counts twice for a widget drawn through a
    // graphics effect's shared painter).
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        QPainter* painter = this->painter();
        DrawnText drawn;
        drawn.widget = painter ? dynamic_cast<QWidget*>(painter->device()) : nullptr;
        drawn.text = item.text();
        drawn.font = item.font();
        if (!drawn.widget)
            return;
        QRectF room(drawn.widget->rect());
        if (painter->hasClipping())
            room &= painter->combinedTransform().mapRect(painter->clipBoundingRect());
        drawn.room = room;
        m_current = &drawn;
        QPaintEngine::drawTextItem(at, item);
        m_current = nullptr;
        if (!drawn.glyphs.isEmpty())
            texts << drawn;
    }

    void drawPath(const QPainterPath& path) override
    {
        QPainter* painter = this->painter();
        if (!m_current || !painter)
            return;
        QColor ink = painter->brush().color();
        ink.setAlphaF(ink.alphaF() * painter->opacity());
        m_current->ink = ink;
        m_current->glyphs.addPath(painter->combinedTransform().map(path));
    }

    // Everything else is drawn as nothing.
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }

private:
    DrawnText* m_current = nullptr;
};

// A device of the window's size at one pixel a point, painted through the recording engine.
class TextRecordingDevice final : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size)
        : m_size(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    TextRecordingEngine& engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

// What lies over `widget` in `root`: the shown widgets stacked above it or above any box round
// it (later siblings in their parent's order, which is the order they are painted in).
QRegion coveringSiblings(const QWidget* widget, const QWidget* root)
{
    QRegion covered;
    for (const QWidget* inner = widget; inner && inner != root; inner = inner->parentWidget()) {
        const QWidget* parent = inner->parentWidget();
        if (!parent)
            break;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(inner)) + 1; i < siblings.size();
             ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (!sibling || sibling->isWindow() || !sibling->isVisible())
                continue;
            covered |= QRect(sibling->mapTo(root, QPoint(0, 0)), sibling->size());
        }
    }
    return covered;
}

} // namespace

bool DrawnText::isIcon() const
{
    return font.family() == kIconFontFamily;
}

qreal DrawnText::cutWidth() const
{
    if (room.isEmpty())
        return 0;
    return qMax<qreal>(0, room.left() - box.left()) + qMax<qreal>(0, box.right() - room.right());
}

qreal DrawnText::cutHeight() const
{
    if (room.isEmpty())
        return 0;
    return qMax<qreal>(0, room.top() - box.top()) + qMax<qreal>(0, box.bottom() - room.bottom());
}

QList<DrawnText> recordDrawnTexts(QWidget* root)
{
    TextRecordingDevice device(root->size());
    root->render(&device, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QList<DrawnText> texts;
    for (DrawnText text : std::as_const(device.engine().texts)) {
        const QWidget* widget = text.widget;
        if (widget != root && !root->isAncestorOf(widget))
            continue;
        // Into the window's coordinates, and shown where every box round the widget lets it be.
        const QPoint offset = widget->mapTo(root, QPoint(0, 0));
        text.glyphs.translate(offset);
        text.box = text.glyphs.boundingRect();
        text.room.translate(offset);
        QRect shown(offset, widget->size());
        for (const QWidget* above = widget->parentWidget(); above && shown.isValid();
             above = above->parentWidget()) {
            shown &= QRect(above->mapTo(root, QPoint(0, 0)), above->size());
            if (above == root)
                break;
        }
        text.shown = QRegion(shown);
        text.covered = coveringSiblings(widget, root) & text.shown;
        texts << text;
    }
    return texts;
}

QStringList paintedLines(QWidget* window, const QWidget* widget)
{
    QList<DrawnText> runs;
    const QList<DrawnText> drawn = recordDrawnTexts(window);
    for (const DrawnText& run : drawn) {
        if (run.widget == widget && !run.isIcon())
            runs << run;
    }
    std::sort(runs.begin(), runs.end(), [](const DrawnText& a, const DrawnText& b) {
        return a.box.center().y() < b.box.center().y();
    });
    // A run whose middle lies below the line so far starts the next line; the others go on it,
    // left to right.
    QList<QList<DrawnText>> lines;
    qreal lineBottom = 0;
    for (const DrawnText& run : std::as_const(runs)) {
        if (lines.isEmpty() || run.box.center().y() > lineBottom) {
            lines.append(QList<DrawnText>());
            lineBottom = run.box.bottom();
        }
        lines.last() << run;
        lineBottom = qMax(lineBottom, run.box.bottom());
    }
    QStringList texts;
    for (QList<DrawnText>& line : lines) {
        std::sort(line.begin(), line.end(), [](const DrawnText& a, const DrawnText& b) {
            return a.box.left() < b.box.left();
        });
        QString text;
        for (const DrawnText& run : std::as_const(line))
            text += run.text;
        texts << text;
    }
    return texts;
}

} // namespace velmora::testing
