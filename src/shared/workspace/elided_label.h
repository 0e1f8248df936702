#pragma once

#include "shared/widgets/one_line_text_metrics.h"
#include "shared/widgets/token_label.h"

#include <QLabel>

namespace velmora {

// One line of text in a token colour, cut with an ellipsis when it does not fit. Screen readers
// get the whole text. Size, weight and letter spacing are kept apart from the widget's font, so
// the application's style sheet cannot put back an older font when the theme changes.
class ElidedLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElidedLabel)

public:
    ElidedLabel(const QString& text, TokenLabel::Role role, qreal pixelSize, QFont::Weight weight,
                QWidget* parent = nullptr);

    void setRole(TokenLabel::Role role);
    void setPixelSize(qreal pixelSize);
    // Extra space between letters, in logical pixels (section headers use 0.8).
    void setLetterSpacing(qreal spacing);
    // The font the text is drawn in.
    QFont textFont() const;
    // The text as drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TokenLabel::Role m_role;
    qreal m_pixelSize;
    QFont::Weight m_weight;
    qreal m_letterSpacing = 0;
    mutable OneLineTextMetrics m_metrics;
};

} // namespace velmora
