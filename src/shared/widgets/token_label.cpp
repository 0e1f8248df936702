#include "shared/widgets/token_label.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/shown_ground.h"

#include <algorithm>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace velmora {

QFont fontWithPixelSize(QFont font, qreal pixelSize, QFont::Weight weight)
{
    if (qFuzzyCompare(pixelSize, qRound(pixelSize)))
        font.setPixelSize(qRound(pixelSize));
    else
        font.setPointSizeF(pixelSize * 72.0 / 96.0); // logical pixels are 1/96 inch
    font.setWeight(weight);
    return font;
}

TokenLabel::TokenLabel(const QString& text, Role role, qreal pixelSize, QFont::Weight weight,
                       QWidget* parent)
    : QLabel(parent)
    , m_role(role)
{
    // Labels show service texts (names, titles, messages) among others: read as markup, one
    // could show a local picture or stall the window. The few labels of our own markup say so.
    setTextFormat(Qt::PlainText);
    setText(text);
    // Inside a button the inherited roles would be the button's; the label always draws in the
    // window text role it colours.
    setForegroundRole(QPalette::WindowText);
    setFont(fontWithPixelSize(font(), pixelSize, weight));
    applyColor();
}

void TokenLabel::setRole(Role role)
{
    m_role = role;
    applyColor();
}

void TokenLabel::setInk(Ink ink)
{
    m_ink = std::move(ink);
    applyColor();
}

QColor tokenRoleColor(const QWidget* widget, TokenLabel::Role role)
{
    const auto& tokens = velmoraTokens(widget);
    switch (role) {
    case TokenLabel::Role::Primary:
        return readableOn(tokens.textPrimary, widget);
    case TokenLabel::Role::Secondary:
        return readableOn(tokens.textSecondary, widget);
    case TokenLabel::Role::Muted:
        return readableOn(tokens.textMuted, widget);
    case TokenLabel::Role::Accent:
        return readableOn(tokens.accent, widget);
    case TokenLabel::Role::Error:
        return readableOn(brandTheme(widget).error, widget);
    case TokenLabel::Role::OnPrimary:
        return brandTheme(widget).onPrimary;
    }
    return readableOn(tokens.textSecondary, widget);
}

QColor TokenLabel::roleColor() const
{
    return m_ink ? m_ink(this) : tokenRoleColor(this, m_role);
}

void TokenLabel::applyColor()
{
    const QColor color = roleColor();
    if (palette().color(QPalette::WindowText) == color && palette().color(QPalette::Text) == color)
        return;
    m_applying = true;
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::WindowText, color);
        colours.setColor(group, QPalette::Text, color);
    }
    setPalette(colours);
    m_applying = false;
}

TokenLabel::Settings TokenLabel::settings() const
{
    return {text(),   textFormat(), alignment(),  wordWrap(),     contentsMargins(),
            margin(), indent(),     frameWidth(), maximumWidth(), minimumSize()};
}

int TokenLabel::heightForWidth(int width) const
{
    // A layout asks a wrapped label for its height at one width many times in a pass (a box
    // layout's minimum height for a width is not cached by Qt), and QLabel lays the whole text
    // out for every answer: the workspace's first frame did so some 500 times. Font and style
    // changes empty the memo (changeEvent); what QLabel's own setters and the margins change is
    // compared here.
    if (text().isEmpty())
        return QLabel::heightForWidth(width);
    MeasuredHeights& memo = m_heights;
    if (const Settings current = settings(); memo.settings != current) {
        memo.settings = current;
        memo.forget();
    }
    if (const std::optional<int> height = memo.heights.find(width))
        return *height;
    // A first layout asks at many widths (the window settling, a scroll bar coming and going),
    // most of them wide enough for the whole text on one line, where the height no longer
    // depends on the width. Measure that line once and answer every such width from it.
    if (!memo.oneLine)
        memo.oneLine = measureOneLine();
    if (memo.oneLine->width >= 0 && width >= memo.oneLine->width)
        return memo.oneLine->height;
    // QLabel's height for a width, from the text shaped once for all widths where it is plain.
    // Below zero (a box narrower than its margins, laid out before it has its width) QLabel
    // measures as for its size hint, whatever the width.
    const std::optional<Hints> hints = plainTextHints();
    int height = 0;
    if (!hints) {
        height = QLabel::heightForWidth(width);
    } else if (width < 0) {
        height = hints->preferred.height();
    } else {
        const TextBox box = textBox();
        height = sizeAround(box, measureText(width - box.outside, box.flags)).height();
    }
    memo.heights.remember(width, height);
    return height;
}

TokenLabel::OneLine TokenLabel::measureOneLine() const
{
    // Only plain text without breaks of its own fits on one line once the width holds its
    // advance; a buddy's mnemonic changes what is drawn.
    const QString shown = text();
    const bool breaks = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    });
    if (!wordWrap() || showsRichText() || breaks || buddy())
        return {};
    // Beyond the advance: the label's margins, its indent (or the frame's stand-in for one) and
    // a few pixels for rounding, so that the text surely fits at this width and any wider one.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    const int around = margins.left() + margins.right() + 2 * qAbs(margin()) + qAbs(indent())
                       + qCeil(metrics.horizontalAdvance(u'x')) + 4;
    // The size hints have laid the line out already.
    if (const std::optional<Hints> hints = plainTextHints())
        return {hints->lineWidth + around, hints->lineHeight};
    const int width = qCeil(metrics.horizontalAdvance(shown)) + around;
    return {width, QLabel::heightForWidth(width)};
}

QSize TokenLabel::sizeHint() const
{
    const std::optional<Hints> hints = plainTextHints();
    return hints ? hints->preferred : QLabel::sizeHint();
}

QSize TokenLabel::minimumSizeHint() const
{
    const std::optional<Hints> hints = plainTextHints();
    return hints ? hints->minimum : QLabel::minimumSizeHint();
}

bool TokenLabel::showsRichText() const
{
    return textFormat() == Qt::RichText
           || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
}

bool TokenLabel::showsPlainText() const
{
    // A selectable text is a document in a text control; a buddy's mnemonic changes what is
    // drawn.
    return !text().isEmpty() && !showsRichText() && !buddy()
           && !(textInteractionFlags()
                & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

std::optional<TokenLabel::Hints> TokenLabel::plainTextHints() const
{
    // Polish may bring a font of the style's; QLabel measures after it too.
    ensurePolished();
    // A minimum width changes the widths QLabel measures at: QLabel's own hints then.
    if (!showsPlainText() || minimumWidth() > 0)
        return std::nullopt;
    MeasuredHints& memo = m_hints;
    if (const Settings current = settings(); memo.settings != current) {
        memo.settings = current;
        memo.hints.reset();
    }
    if (!memo.hints)
        memo.hints = measureHints();
    return memo.hints;
}

TokenLabel::TextBox TokenLabel::textBox() const
{
    // QLabel's arithmetic: the margin on both sides, an indent (or a frame's stand-in for one) on
    // the aligned side, the contents margins; centring left out of the flags, since it only moves
    // the text.
    const QString shown = text();
    const Qt::Alignment align = QStyle::visualAlignment(
        shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    int extraWidth = 2 * margin();
    int extraHeight = extraWidth;
    int shift = indent();
    if (shift < 0 && frameWidth() != 0)
        shift = fontMetrics().horizontalAdvance(u'x') - 2 * margin();
    if (shift > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            extraWidth += shift;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            extraHeight += shift;
    }
    const QMargins margins = contentsMargins();
    const int unwrapped = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    return {extraWidth + margins.left() + margins.right(), extraHeight, unwrapped,
            wordWrap() ? unwrapped | Qt::TextWordWrap : unwrapped};
}

QSize TokenLabel::sizeAround(const TextBox& box, const QRect& bounds) const
{
    const QMargins margins = contentsMargins();
    return (QSize(bounds.width(), bounds.height()) + QSize(box.outside, box.extraHeight)
            + QSize(0, margins.top() + margins.bottom()))
        .expandedTo(minimumSize());
}

const TextMeasure& TokenLabel::shapedText() const
{
    return m_measure.of(text(), font());
}

QRect TokenLabel::measureText(int width, int flags) const
{
    const QString shown = text();
    if (!TextMeasure::handles(shown))
        return fontMetrics().boundingRect(0, 0, width, 2000, flags, shown);
    return shapedText().boundingRect(width, flags);
}

bool TokenLabel::drawsShapedText() const
{
    const QFont& shownFont = font();
    // A disabled text that the style etches or dithers, a font's lines and its letter or word
    // spacing (which QLabel's painter places a fraction of a pixel apart) are QLabel's; so is a
    // text under a style sheet, whose colour QLabel takes from the sheet while it paints.
    const bool plainLook =
        isEnabled()
        || (!style()->styleHint(QStyle::SH_EtchDisabledText, nullptr, this)
            && !style()->styleHint(QStyle::SH_DitherDisabledText, nullptr, this));
    return showsPlainText() && TextMeasure::handles(text()) && !testAttribute(Qt::WA_StyleSheet)
           && !shownFont.underline() && !shownFont.overline() && !shownFont.strikeOut()
           && !(shownFont.resolveMask()
                & (QFont::LetterSpacingResolved | QFont::WordSpacingResolved))
           && plainLook;
}

void TokenLabel::paintEvent(QPaintEvent* event)
{
    if (!drawsShapedText()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel's placing of a plain text: inside the frame and the margin, with the indent (or half
    // a frame's stand-in for one) on the aligned sides, in the style's text colour.
    QPainter painter(this);
    drawFrame(&painter);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int shift = indent();
    if (shift < 0 && frameWidth() != 0)
        shift = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (shift > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + shift);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - shift);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + shift);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - shift);
    }
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    shapedText().draw(painter, QRectF(area), int(align) | (wordWrap() ? Qt::TextWordWrap : 0));
}

TokenLabel::Hints TokenLabel::measureHints() const
{
    // QLabel's arithmetic, with the text laid out only where the answer can differ from its one
    // line: the preferred size tries the width of 80 average characters, then half and a quarter
    // of it for a short text; the minimum is one line high and as wide as the widest word.
    const QString shown = text();
    const QFontMetrics metrics = fontMetrics();
    const TextBox box = textBox();
    const auto measureAt = [&](int width) { return measureText(width, box.flags); };
    const auto sizeOf = [&](const QRect& bounds) { return sizeAround(box, bounds); };
    // The text's own lines, unwrapped: a wrapped text that fits a width is laid out just so.
    const QRect natural = measureText(2000, box.unwrapped);
    if (!wordWrap()) // the width does not change an unwrapped text's size
        return {sizeOf(natural), sizeOf(natural), natural.width(), sizeOf(natural).height()};

    const int tried = qMin(metrics.averageCharWidth() * 80, maximumWidth()) - box.outside;
    const auto measureFitting = [&](int width) {
        return natural.width() < width ? natural : measureAt(width);
    };
    QRect preferred = measureFitting(tried);
    if (preferred.height() < 4 * metrics.lineSpacing() && preferred.width() > tried / 2)
        preferred = measureFitting(tried / 2);
    if (preferred.height() < 2 * metrics.lineSpacing() && preferred.width() > tried / 4)
        preferred = measureFitting(tried / 4);
    const bool oneWord =
        std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    const QRect widestWord = oneWord ? natural : measureAt(-box.outside);
    Hints hints{sizeOf(preferred),
                {sizeOf(widestWord).width(), sizeOf(natural).height()},
                natural.width(),
                sizeOf(natural).height()};
    hints.minimum.setHeight(qMin(hints.minimum.height(), hints.preferred.height()));
    return hints;
}

void TokenLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        m_heights.forget();
        m_hints.hints.reset();
        m_measure.forget();
        break;
    default:
        break;
    }
    // What lies behind the label is known once it is placed, and may differ where it is shown.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        && !m_applying)
        applyColor();
    QLabel::changeEvent(event);
}

void TokenLabel::showEvent(QShowEvent* event)
{
    applyColor();
    QLabel::showEvent(event);
}

} // namespace velmora

#include "moc_token_label.cpp"
