/*
 * Builds the small widgets from which larger payment review views are composed. The functions
 * mostly return plain QWidget pointers, hiding the private icon and box classes, and callers fill
 * the boxes and wrapping rows through the widget's layout. Some colours come from the theme at
 * paint time, others are fixed review colours that ignore it. Each function passes its parent on,
 * and the inner widgets belong to the piece that holds them.
 */
#include "features/tenant/payments/presentation/review_pieces.h"

#include "features/tenant/payments/presentation/review_colors.h"
#include "shared/kit/tint_box.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label_spec.h"
#include "shared/widgets/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora::review_pieces {

namespace {

constexpr int kInfoLabelWidth = 140;

// Paints an icon in the colour given at construction, so unlike MaterialIconView with its token
// role it doesn't follow the theme. The widget is a fixed square, which is why width() can serve
// as the icon size.
class FixedIcon final : public QWidget {
public:
    FixedIcon(QString name, QColor color, int size, QWidget* parent)
        : QWidget(parent)
        , m_name(std::move(name))
        , m_color(color)
    {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintMaterialIcon(painter, QRectF(rect()), m_name, m_color, width());
    }

private:
    QString m_name;
    QColor m_color;
};

enum class BoxFill { Faint, GlassGradient };

// A rounded box that looks its colours up on every paint, so a theme change needs only a repaint.
// Its column layout is installed on the widget itself and is reached through layout().
class ThemeBox final : public QWidget {
public:
    ThemeBox(BoxFill fill, QWidget* parent)
        : QWidget(parent)
        , m_fill(fill)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 12, 14, 12);
        column->setSpacing(8);
        // Texts inside read against the fill: the faint tint, or the glass at its worst.
        setPaintedFill(this, [fill](const VelmoraTokens& tokens) {
            // This choice must match the one in paintEvent. If the two differed, texts in the box
            // would pick their ink against a fill that isn't the one drawn.
            return fill == BoxFill::Faint || tokens.glassGradient.size() < 2 ? tokens.accentFaint
                                                                             : tokens.glassLayer();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(area, 14, 14);
        // A gradient needs at least two colours. With one, the stop calculation below would divide
        // by zero, so the box falls back to the faint tint.
        if (m_fill == BoxFill::Faint || tokens.glassGradient.size() < 2) {
            painter.fillPath(shape, tokens.accentFaint);
        } else {
            QLinearGradient gradient(area.topLeft(), area.bottomRight());
            // The stops are spread evenly from corner to corner: three colours give last = 2 and
            // positions 0, 0.5 and 1.
            const qsizetype last = tokens.glassGradient.size() - 1;
            for (qsizetype i = 0; i <= last; ++i)
                gradient.setColorAt(qreal(i) / qreal(last), tokens.glassGradient.at(i));
            painter.fillPath(shape, gradient);
        }
        painter.setPen(QPen(tokens.glassBorder, 1));
        painter.drawPath(shape);
    }

private:
    BoxFill m_fill;
};

} // namespace

QWidget* faintBox(QWidget* parent)
{
    return new ThemeBox(BoxFill::Faint, parent);
}

QWidget* glassGradientBox(QWidget* parent)
{
    return new ThemeBox(BoxFill::GlassGradient, parent);
}

// The layout isn't returned, so items are added through the row's layout().
QWidget* wrapRow(int spacing, QWidget* parent)
{
    auto* row = new QWidget(parent);
    new WrapLayout(spacing, Qt::AlignLeft, row);
    return row;
}

QWidget* divider(QWidget* parent)
{
    return new FrameDivider(parent);
}

QWidget* fixedIcon(const QString& name, QColor color, int size, QWidget* parent)
{
    return new FixedIcon(name, color, size, parent);
}

QWidget* metaItem(const QString& icon, const QString& text, const QString& name, QWidget* parent)
{
    auto* item = new QWidget(parent);
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(new MaterialIconView(icon, 15, TokenLabel::Role::Muted, item));
    auto* label = new TokenLabel(text, TokenLabel::Role::Muted, 12.5, QFont::Normal, item);
    label->setObjectName(name);
    // Plain text keeps QLabel from reading markup in the given text, which is shown character for
    // character.
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    return item;
}

// The badge is a 12% wash of the blue-grey, so the surface behind it shows through. It is sized to
// its text and doesn't stretch in a layout.
QWidget* roleBadge(const QString& role, QWidget* parent)
{
    auto* badge = new TintBox(
        TintBox::Tint{withOpacity(QColor(review_colors::kBlueGrey), 0.12), {}, 0}, 8, parent);
    badge->addColumn(0);
    badge->setObjectName(u"roleBadge"_s);
    badge->column()->setContentsMargins(8, 3, 8, 3);
    auto* text = new TokenLabel(role, TokenLabel::Role::Secondary, 11.5, QFont::DemiBold, badge);
    text->setObjectName(u"roleText"_s);
    text->setTextFormat(Qt::PlainText);
    badge->column()->addWidget(text);
    badge->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return badge;
}

// Each look is a set of colours on the same compact button. The solid looks set only a fill; the
// two pale ones switch to the tinted look, where red becomes the tone and the fill is set apart
// from it. The switch has no default, so a new Decision value needs its own case or the button
// keeps its standard colours.
ActionButton* decisionButton(const QString& label, const QString& icon, Decision look,
                             ActionButton::Action onPressed, QWidget* parent)
{
    namespace colors = review_colors;
    auto* button = new ActionButton(label, std::move(onPressed), parent);
    button->setIconName(icon);
    button->setCompact(true);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    switch (look) {
    case Decision::Green:
        button->setFillColor(QColor(colors::kGreenButton));
        break;
    case Decision::Red:
        button->setFillColor(QColor(colors::kRed));
        break;
    case Decision::RedOnLightRed:
    case Decision::RedOnWhite:
        button->setLook(ActionButton::Look::Tinted);
        button->setTone(QColor(colors::kRed));
        button->setFillColor(
            QColor(look == Decision::RedOnWhite ? colors::kWhite : colors::kRedFill));
        // Only the white variant gets an outline here; the light red one is told from its
        // surroundings by its fill.
        if (look == Decision::RedOnWhite)
            button->setOutlineColor(QColor(colors::kRedSoftBorder));
        break;
    }
    return button;
}

QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 6, 0, 2);
    row->setSpacing(8);
    row->addWidget(new MaterialIconView(icon, 19, TokenLabel::Role::Accent, header));
    auto* text = new TokenLabel(title, TokenLabel::Role::Primary, 15, QFont::Black, header);
    text->setTextFormat(Qt::PlainText);
    // The stretch gives the title all the width left beside the icon.
    row->addWidget(text, 1);
    return header;
}

// The row becomes the control's parent and so deletes it along with itself. The control must not
// be null, as it is used without a check.
QWidget* infoRow(const QString& label, QWidget* control, QWidget* parent)
{
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 3, 0, 3);
    row->setSpacing(10);
    auto* caption = new TokenLabel(label, TokenLabel::Role::Muted, 13, QFont::Normal, rowWidget);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    // The fixed width lines up the values of rows stacked above each other. A longer caption wraps
    // within it and stays at the top beside a tall value.
    caption->setFixedWidth(kInfoLabelWidth);
    row->addWidget(caption, 0, Qt::AlignTop);
    control->setParent(rowWidget);
    row->addWidget(control, 1);
    return rowWidget;
}

// Builds the value label without a parent and leaves the rest to the overload above, which adopts
// it, so both kinds of row share one layout.
QWidget* infoRow(const QString& label, const QString& value, const QString& name, bool danger,
                 QWidget* parent)
{
    return infoRow(label,
                   makeTokenLabel(value, {.role = TokenLabel::Role::Primary,
                                          .size = 13,
                                          .weight = QFont::Bold,
                                          .wrap = true,
                                          .name = name,
                                          .ink = danger ? toneInk(QColor(review_colors::kRed))
                                                        : TokenLabel::Ink()}),
                   parent);
}

} // namespace velmora::review_pieces
