#pragma once

#include "shared/widgets/one_line_text_metrics.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/width_memo.h"

#include <QLabel>

namespace velmora {

// One line of text in a token colour (or up to a few lines wrapped at words), cut with an ellipsis
// when it does not fit: the last line shown ends with "…". The label's text, and so what screen
// readers read, stays the whole text, and a cut label shows it whole as its tool tip (unless it
// was given a tool tip of its own). Its height follows the lines it shows; placed in less room
// than they need, it shows the lines that fit, the last one cut. Line breaks in the text are shown
// as spaces. Size, weight and letter spacing are kept apart from the widget's font, so the
// application's style sheet cannot put back an older font when the theme changes.
class ElidedLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElidedLabel)

public:
    ElidedLabel(const QString& text, TokenLabel::Role role, qreal pixelSize, QFont::Weight weight,
                QWidget* parent = nullptr);

    void setRole(TokenLabel::Role role);
    TokenLabel::Role role() const { return m_role; }
    // Draws the text in the colour `ink` works out from the theme instead of the role's (a text
    // on a tint the role's colour does not read on); asked again at every paint.
    void setInk(TokenLabel::Ink ink);
    void setPixelSize(qreal pixelSize);
    void setWeight(QFont::Weight weight);
    // Wraps the text over up to `lines` lines, the last one cut; one by default.
    void setMaximumLines(int lines);
    // As setMaximumLines, and as high as all `lines` lines however few the text fills: a card of a
    // long list keeps one height whatever its record says (see ItemGrid).
    void setReservedLines(int lines);
    // Extra space between letters, in logical pixels (section headers use 0.8).
    void setLetterSpacing(qreal spacing);
    // The font the text is drawn in.
    QFont textFont() const;
    // The text as drawn at the current size, its lines joined by line breaks.
    QString shownText() const;
    // Whether the text as drawn at the current size is cut.
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The lines of the text at `width`, at most `maxLines` of them.
    QStringList shownLines(int width, int maxLines) const;
    // The lines drawn in the label's contents as they are now.
    QStringList drawnLines() const;
    // How many lines fit `height`, at most the label's own count.
    int linesFitting(int height) const;

    TokenLabel::Role m_role;
    TokenLabel::Ink m_ink;
    qreal m_pixelSize;
    QFont::Weight m_weight;
    qreal m_letterSpacing = 0;
    int m_lines = 1;
    bool m_linesReserved = false;
    mutable OneLineTextMetrics m_metrics;
    // The lines last laid out: a layout pass asks for the height at a width, and the paint that
    // follows draws at that width, so most answers are the last one again.
    struct ShownLines {
        QString text;
        QFont font;
        int width = -1;
        int lines = 0;
        QStringList shown;
    };
    mutable ShownLines m_shown;
    // The line counts at the last few widths a layout asked a wrapped label's height for: one
    // pass asks at several widths in turn, which would lay the lines out again at each.
    struct LineCounts {
        QString text;
        QFont font;
        int lines = 0;
        WidthMemo counts;
    };
    mutable LineCounts m_counts;
    int lineCount(int width) const;
};

} // namespace velmora
