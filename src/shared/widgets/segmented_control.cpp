/*
 * Draws a pill of mutually exclusive segments and reports which one is clicked. Each segment is a
 * checkable button that measures and paints itself, while the control paints the track beneath and
 * lays the segments out in a row. An exclusive QButtonGroup holds the choice, with each segment's
 * position as its id, so the current index, lookups and the chosen signal all rest on that group.
 * Colours are read from the theme at paint time, which is why a palette change needs no more than
 * a repaint.
 */
#include "shared/widgets/segmented_control.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/drawable_text.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kSegmentedControlHeight = 40;
// Room between the track's edge and the segments on each side: 40 - 2 * 3 leaves them 34 high.
constexpr int kInset = 3;

constexpr int kSegmentIconSize = 18;

// The track the segments lie on.
QColor trackFill(const VelmoraTokens& tokens)
{
    // Used both for painting the track and for the fill the control registers, so label contrast
    // is worked out against the colour really drawn.
    return withOpacity(tokens.accentFaint, 0.6);
}
constexpr int kSegmentIconGap = 6;

class Segment final : public QAbstractButton {
public:
    Segment(const QString& text, const QString& icon, QWidget* parent)
        : QAbstractButton(parent)
        , m_icon(icon)
    {
        exposeAsChoice(this, QAccessible::RadioButton);
        setText(text);
        setAccessibleName(text);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint the button when the pointer enters or leaves; the underMouse() tint in
        // paintEvent() relies on it.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // Measures the same drawable text and font that paintEvent() uses. A label 60 wide asks
        // for 92, or 116 with an icon, whose room is 18 + 6.
        return {QFontMetrics(labelFont()).horizontalAdvance(drawableText(text(), labelFont())) + 32
                    + iconRoom(),
                kSegmentedControlHeight - 2 * kInset};
    }
    // Lets the layout squeeze a segment to 48 however long its label is.
    QSize minimumSizeHint() const override { return {48, kSegmentedControlHeight - 2 * kInset}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        const qreal opacity = isEnabled() ? 1.0 : 0.5;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Half the height makes the ends half circles: a segment 34 high has an area of 33 and a
        // radius of 16.5.
        const qreal radius = area.height() / 2;
        // A QColor that was never set is invalid, which here means the theme's accent.
        const QColor chosenFill = m_chosenFill.isValid() ? m_chosenFill : tokens.accent;
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(chosenFill, opacity));
            painter.drawRoundedRect(area, radius, radius);
        } else if (isEnabled() && (underMouse() || hasFocus())) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(tokens.accentFaint);
            painter.drawRoundedRect(area, radius, radius);
        }
        if (hasFocus()) {
            // The ring lies over the fill; its radius shrinks by the same 1 as its rectangle, so
            // the two curves stay parallel.
            painter.setPen(QPen(withOpacity(tokens.accent, 0.6), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
        }
        // The chosen segment's fill's ink (white or black by the readable rule), or at 4.5:1 on
        // the track behind the others.
        const QColor ink = withOpacity(
            isChecked() ? filledInk(chosenFill) : readableOn(tokens.textSecondary, this), opacity);
        const QString label = drawableText(text(), labelFont());
        // The icon leads the label; both stay centred together.
        const qreal contentWidth = QFontMetricsF(labelFont()).horizontalAdvance(label) + iconRoom();
        QRectF textArea = area;
        if (!m_icon.isEmpty()) {
            // In a segment 120 wide with a label of 60, the content is 84 wide and the centre is
            // at 60: the icon starts at 18 and the label at 42, leaving 18 free on the right as
            // well.
            const qreal left = area.center().x() - contentWidth / 2;
            paintMaterialIcon(painter,
                              QRectF(left, area.center().y() - kSegmentIconSize / 2.0,
                                     kSegmentIconSize, kSegmentIconSize),
                              m_icon, ink, kSegmentIconSize);
            textArea.setLeft(left + iconRoom());
            // setLeft() keeps the right edge and so changes the width, which is why the width is
            // set after it. The extra 1 gives the label slack beyond its measured width.
            textArea.setWidth(contentWidth - iconRoom() + 1);
        }
        painter.setFont(labelFont());
        painter.setPen(ink);
        painter.drawText(textArea,
                         m_icon.isEmpty() ? Qt::Alignment(Qt::AlignCenter)
                                          : Qt::AlignLeft | Qt::AlignVCenter,
                         label);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter is tried first because QAbstractButton does not click on it by default; other
        // keys, such as Space and the arrows, go on to the base class.
        if (clickOnEnter(*this, *event))
            return;
        QAbstractButton::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
            update();
        QAbstractButton::changeEvent(event);
    }

public:
    void setChosenFill(const QColor& fill)
    {
        m_chosenFill = fill;
        update();
    }

private:
    QFont labelFont() const { return fontWithPixelSize(font(), 13.5, QFont::Bold); }
    // Zero without an icon, so the size hint and the painting use one formula for both cases.
    int iconRoom() const { return m_icon.isEmpty() ? 0 : kSegmentIconSize + kSegmentIconGap; }

    QString m_icon;
    QColor m_chosenFill;
};

} // namespace

SegmentedControl::SegmentedControl(const QStringList& segments, QWidget* parent)
    : SegmentedControl(segments, {}, parent)
{
}

SegmentedControl::SegmentedControl(const QStringList& segments, const QStringList& icons,
                                   QWidget* parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_icons(icons)
{
    setObjectName(u"segmentedControl"_s);
    // The segments' readableOn() finds the track through this; without it their ink would be
    // chosen for the ground below the track.
    setPaintedFill(this, [](const VelmoraTokens& tokens) { return trackFill(tokens); });
    setFixedHeight(kSegmentedControlHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kInset, kInset, kInset, kInset);
    row->setSpacing(4);
    m_group->setExclusive(true);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // value() gives an empty name past the end of the list, so `icons` may be shorter than
        // `segments`.
        auto* segment = new Segment(segments.at(i), icons.value(i), this);
        segment->setObjectName(u"segment-"_s + QString::number(i));
        // The explicit id is what lets the group be asked by index; ids the group assigns itself
        // are negative.
        m_group->addButton(segment, int(i));
        row->addWidget(segment);
    }
    if (!segments.isEmpty())
        m_group->button(0)->setChecked(true);
    // idClicked follows clicks, not setChecked(), which keeps setCurrentIndex() silent.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedControl::chosen);
}

int SegmentedControl::currentIndex() const
{
    // -1 when the control was built without segments.
    return m_group->checkedId();
}

void SegmentedControl::setCurrentIndex(int index)
{
    // An index with no segment leaves the present choice as it is.
    if (QAbstractButton* button = m_group->button(index))
        button->setChecked(true);
}

QAbstractButton* SegmentedControl::segment(int index) const
{
    return m_group->button(index);
}

void SegmentedControl::setChosenFill(int index, const QColor& fill)
{
    // The cast holds because the constructor puts nothing but Segment objects into the group.
    if (auto* chosen = static_cast<Segment*>(m_group->button(index)))
        chosen->setChosenFill(fill);
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(tokens.glassBorder, 1));
    painter.setBrush(trackFill(tokens));
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
}

void SegmentedControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_segmented_control.cpp"
