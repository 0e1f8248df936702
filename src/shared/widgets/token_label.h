#pragma once

#include "shared/widgets/text_measure.h"
#include "shared/widgets/width_memo.h"

#include <functional>
#include <optional>
#include <QLabel>

namespace velmora {

// A label drawn in one of the design tokens' text colours, kept right when the theme changes. It
// shows its text as plain text; a caller with markup of its own sets Qt::RichText and escapes what
// it did not write.
class TokenLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TokenLabel)

public:
    enum class Role { Primary, Secondary, Muted, Accent, Error, OnPrimary };

    explicit TokenLabel(const QString& text = {}, Role role = Role::Secondary, qreal pixelSize = 14,
                        QFont::Weight weight = QFont::Normal, QWidget* parent = nullptr);

    void setRole(Role role);
    Role role() const { return m_role; }
    // A colour of the caller's own in place of the role's, worked out again from the label
    // whenever the theme changes (a text on a tint of its own, taken to a readable shade).
    using Ink = std::function<QColor(const QWidget* label)>;
    void setInk(Ink ink);
    // The colour the text is drawn in: the ink, or the role's readable colour (tokenRoleColor).
    QColor roleColor() const;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyColor();

    // What QLabel measures a text by, besides its font and style (whose changes empty the memos
    // below in changeEvent).
    struct Settings {
        QString text;
        Qt::TextFormat format = Qt::PlainText;
        Qt::Alignment alignment;
        bool wordWrap = false;
        QMargins contentsMargins;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        int maximumWidth = 0;
        QSize minimumSize;

        bool operator==(const Settings&) const = default;
    };
    Settings settings() const;

    struct OneLine {
        int width = -1; // -1: the text may wrap or break at any width
        int height = 0;
    };
    // The heights a wrapped text measured at its last few widths: see heightForWidth.
    struct MeasuredHeights {
        Settings settings;
        WidthMemo heights;
        // The height at any width from `width` on, where the text is one line.
        std::optional<OneLine> oneLine;

        void forget()
        {
            heights.forget();
            oneLine.reset();
        }
    };
    OneLine measureOneLine() const;

    // QLabel's own size hints for a plain text, measured with fewer layouts of the text: QLabel
    // lays a text out three to five times for its two hints, most of them the same one line.
    struct Hints {
        QSize preferred;
        QSize minimum;
        int lineWidth = 0;  // the text's own line, without wrapping
        int lineHeight = 0; // the label's height around that line
    };
    struct MeasuredHints {
        Settings settings;
        std::optional<Hints> hints;
    };
    // Whether the text is read as markup.
    bool showsRichText() const;
    // Whether QLabel measures and draws the text as plain text, without a text control.
    bool showsPlainText() const;
    std::optional<Hints> plainTextHints() const;
    Hints measureHints() const;

    // How QLabel places a plain text in the label: what lies around it and the flags it is
    // measured with.
    struct TextBox {
        int outside = 0;     // width beside the text: margin, indent and contents margins
        int extraHeight = 0; // height above and below it, besides the contents margins
        int unwrapped = 0;   // the alignment's flags without wrapping
        int flags = 0;       // the flags it is measured with
    };
    TextBox textBox() const;
    QSize sizeAround(const TextBox& box, const QRect& bounds) const;
    // fontMetrics().boundingRect(0, 0, width, 2000, flags, text()), from one shaping of the text
    // where it can be.
    QRect measureText(int width, int flags) const;
    // The kept shaping of the text in the label's font.
    const TextMeasure& shapedText() const;
    // Whether the label draws its text itself, from that shaping, where QLabel would shape the
    // text again for every paint: plain text that QLabel draws without a text control.
    bool drawsShapedText() const;

    Role m_role;
    Ink m_ink;
    bool m_applying = false;
    mutable MeasuredHeights m_heights;
    mutable MeasuredHints m_hints;
    KeptTextMeasure m_measure;
};

// The colour of a text role for a text on `widget`: the role's token, or its nearest shade that
// reads at 4.5:1 on what is painted behind the widget (readableOn).
QColor tokenRoleColor(const QWidget* widget, TokenLabel::Role role);

// `font` at a size in logical pixels, fractional sizes included (12.5 px).
QFont fontWithPixelSize(QFont font, qreal pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace velmora
