#include "shared/widgets/token_label.h"

#include "shared/kit/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"

#include <algorithm>
#include <QEvent>
#include <QFontMetricsF>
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

QColor TokenLabel::roleColor() const
{
    const auto& tokens = velmoraTokens(this);
    switch (m_role) {
    case Role::Primary:
        return tokens.textPrimary;
    case Role::Secondary:
        return tokens.textSecondary;
    case Role::Muted:
        return tokens.textMuted;
    case Role::Accent:
        return readableOnGlass(tokens.accent, this);
    case Role::Error:
        return brandTheme(this).error;
    case Role::OnPrimary:
        return brandTheme(this).onPrimary;
    }
    return tokens.textSecondary;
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
    if (memo.text != text() || memo.format != textFormat() || memo.alignment != alignment()
        || memo.contentsMargins != contentsMargins() || memo.margin != margin()
        || memo.indent != indent() || memo.wordWrap != wordWrap()) {
        memo.text = text();
        memo.format = textFormat();
        memo.alignment = alignment();
        memo.contentsMargins = contentsMargins();
        memo.margin = margin();
        memo.indent = indent();
        memo.wordWrap = wordWrap();
        memo.forget();
    }
    for (const auto& [measuredWidth, height] : memo.widthToHeight) {
        if (measuredWidth == width)
            return height;
    }
    // A first layout asks at many widths (the window settling, a scroll bar coming and going),
    // most of them wide enough for the whole text on one line, where the height no longer
    // depends on the width. Measure that line once and answer every such width from it.
    if (!memo.oneLine)
        memo.oneLine = measureOneLine();
    if (memo.oneLine->width >= 0 && width >= memo.oneLine->width)
        return memo.oneLine->height;
    const int height = QLabel::heightForWidth(width);
    memo.widthToHeight[memo.next] = {width, height};
    memo.next = (memo.next + 1) % memo.widthToHeight.size();
    return height;
}

TokenLabel::OneLine TokenLabel::measureOneLine() const
{
    // Only plain text without breaks of its own fits on one line once the width holds its
    // advance; a buddy's mnemonic changes what is drawn.
    const QString shown = text();
    const bool rich = textFormat() == Qt::RichText
                      || (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown));
    const bool breaks = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    });
    if (!wordWrap() || rich || breaks || buddy())
        return {};
    // Beyond the advance: the label's margins, its indent (or the frame's stand-in for one) and
    // a few pixels for rounding, so that the text surely fits at this width and any wider one.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    const int width = qCeil(metrics.horizontalAdvance(shown)) + margins.left() + margins.right()
                      + 2 * qAbs(margin()) + qAbs(indent()) + qCeil(metrics.horizontalAdvance(u'x'))
                      + 4;
    return {width, QLabel::heightForWidth(width)};
}

void TokenLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        m_heights.forget();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::PaletteChange && !m_applying)
        applyColor();
    QLabel::changeEvent(event);
}

} // namespace velmora

#include "moc_token_label.cpp"
