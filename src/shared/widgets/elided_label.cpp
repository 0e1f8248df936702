#include "shared/widgets/elided_label.h"

#include "shared/widgets/elided_lines.h"

#include <algorithm>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace velmora {

namespace {

// `flat` on up to `maxLines` lines of `width`, by the one cut of the kit.
QStringList layOutLines(const QString& flat, const QFont& font, int width, int maxLines)
{
    return elidedLines(flat, font, width, maxLines);
}

} // namespace

ElidedLabel::ElidedLabel(const QString& text, TokenLabel::Role role, qreal pixelSize,
                         QFont::Weight weight, QWidget* parent)
    : QLabel(parent)
    , m_role(role)
    , m_pixelSize(pixelSize)
    , m_weight(weight)
{
    // Names and titles come from the service: never read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(0);
}

void ElidedLabel::setRole(TokenLabel::Role role)
{
    m_role = role;
    update();
}

void ElidedLabel::setInk(TokenLabel::Ink ink)
{
    m_ink = std::move(ink);
    update();
}

void ElidedLabel::setPixelSize(qreal pixelSize)
{
    m_pixelSize = pixelSize;
    updateGeometry();
    update();
}

void ElidedLabel::setWeight(QFont::Weight weight)
{
    m_weight = weight;
    updateGeometry();
    update();
}

void ElidedLabel::setMaximumLines(int lines)
{
    m_lines = qMax(1, lines);
    m_linesReserved = false;
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(m_lines > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(m_lines > 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ElidedLabel::setReservedLines(int lines)
{
    m_lines = qMax(1, lines);
    m_linesReserved = true;
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    policy.setHeightForWidth(false);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ElidedLabel::setLetterSpacing(qreal spacing)
{
    m_letterSpacing = spacing;
    updateGeometry();
    update();
}

QFont ElidedLabel::textFont() const
{
    QFont drawn = fontWithPixelSize(font(), m_pixelSize, m_weight);
    if (m_letterSpacing != 0)
        drawn.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return drawn;
}

QStringList ElidedLabel::shownLines(int width, int maxLines) const
{
    const QFont font = textFont();
    ShownLines& last = m_shown;
    if (last.width != width || last.lines != maxLines || last.text != text() || last.font != font) {
        last.text = text();
        last.font = font;
        last.width = width;
        last.lines = maxLines;
        const QString flat = QString(text()).replace(u'\n', u' ');
        // A line as wide as its size hint (the advance rounded, maybe down) is drawn whole:
        // Qt's eliding would cut it for the fraction of a pixel the rounding took.
        if (maxLines == 1 && m_metrics.measure(font, text()).advance <= width
            && !text().contains(u'\n'))
            last.shown = {flat};
        else
            last.shown = layOutLines(flat, font, width, maxLines);
    }
    return last.shown;
}

int ElidedLabel::linesFitting(int height) const
{
    if (m_lines == 1)
        return 1;
    // Every line but the last takes its line spacing; the last only the font's height.
    const QFontMetrics metrics(textFont());
    return std::clamp((height - metrics.height()) / qMax(1, metrics.lineSpacing()) + 1, 1, m_lines);
}

QStringList ElidedLabel::drawnLines() const
{
    const QRect area = contentsRect();
    // Mostly the label has room for every line it takes (a layout gives it its height for its
    // width): those lines are the ones its height was measured by, laid out once for both.
    const QStringList lines = shownLines(area.width(), m_lines);
    const int fitting = linesFitting(area.height());
    return lines.size() <= fitting ? lines : shownLines(area.width(), fitting);
}

QString ElidedLabel::shownText() const
{
    return drawnLines().join(u'\n');
}

bool ElidedLabel::isCut() const
{
    // The lines hold every character of the text but its white space unless something was cut.
    const auto blank = [](QChar c) { return c.isSpace(); };
    return drawnLines().join(QString()).removeIf(blank) != QString(text()).removeIf(blank);
}

bool ElidedLabel::hasHeightForWidth() const
{
    return m_lines > 1 && !m_linesReserved;
}

int ElidedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    if (m_lines == 1 || m_linesReserved)
        return sizeHint().height();
    const int lines = lineCount(width - margins.left() - margins.right());
    return lines * QFontMetrics(textFont()).lineSpacing() + margins.top() + margins.bottom();
}

int ElidedLabel::lineCount(int width) const
{
    const QFont font = textFont();
    LineCounts& memo = m_counts;
    if (memo.text != text() || memo.font != font || memo.lines != m_lines) {
        memo.text = text();
        memo.font = font;
        memo.lines = m_lines;
        memo.counts.forget();
    }
    // A text that fits the width with a pixel to spare is one line, without laying it out.
    if (!text().contains(u'\n') && m_metrics.measure(font, text()).exactAdvance + 1 <= width)
        return 1;
    if (const std::optional<int> count = memo.counts.find(width))
        return *count;
    const int count = qMax(1, int(shownLines(width, m_lines).size()));
    memo.counts.remember(width, count);
    return count;
}

QSize ElidedLabel::sizeHint() const
{
    const auto [exactAdvance, advance, height] = m_metrics.measure(textFont(), text());
    const QMargins margins = contentsMargins();
    const int lines =
        m_linesReserved && m_lines > 1 ? m_lines * QFontMetrics(textFont()).lineSpacing() : height;
    return {advance + margins.left() + margins.right(), lines + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont());
    painter.setPen(m_ink ? m_ink(this) : tokenRoleColor(this, m_role));
    const QRect area = contentsRect();
    const QStringList lines = drawnLines();
    // Reserved lines fill from the top, the room below a short text left empty.
    if (lines.size() == 1 && !(m_linesReserved && m_lines > 1)) {
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, lines.constFirst());
        return;
    }
    const int spacing = QFontMetrics(textFont()).lineSpacing();
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(area.left(), area.top() + i * spacing, area.width(), spacing),
                         Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
}

bool ElidedLabel::event(QEvent* event)
{
    // A cut text is read whole in its tool tip; a label with a tool tip of its own shows that.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isCut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QLabel::changeEvent(event);
}

} // namespace velmora

#include "moc_elided_label.cpp"
