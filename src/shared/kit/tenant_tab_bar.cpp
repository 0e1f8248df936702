/*
 * Lays out one button per label in a sideways scrolling row and keeps exactly one choice among
 * them. The bar owns that choice: the buttons never toggle themselves, and setCurrentIndex writes
 * the current index and the checked marks together. A click goes from the button to tabClicked and
 * then, if the tab is a new one, through setCurrentIndex to currentChanged. A tab's place in the
 * list is the index that the signals carry.
 */
#include "shared/kit/tenant_tab_bar.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/sideways_scroll_row.h"
#include "shared/widgets/token_label.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr int kTabHeight = 42;
constexpr int kTabPaddingH = 18;
constexpr qreal kTabPixelSize = 14;
constexpr qreal kIndicatorHeight = 3;
constexpr int kTabIconSize = 18;
constexpr int kTabIconGap = 8;
} // namespace

// One tab: its icon (a Material icon name, or none) and label, accent with an indicator when
// chosen. Checkable for assistive technology; the bar makes the choice.
class TenantTabBar::Tab final : public QAbstractButton {
public:
    Tab(const QString& label, const QString& icon, QWidget* parent)
        : QAbstractButton(parent)
        , m_icon(icon)
    {
        exposeAsChoice(this, QAccessible::PageTab);
        setText(label);
        setAccessibleName(label);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Makes Qt repaint the tab when the pointer enters or leaves, which the hover wash in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // A label 60 wide with an icon gives 60 + 36 + 1 + 26 = 123. paintEvent takes the paddings
        // and the icon's room off again and has 61 left for the text, one pixel more than
        // measured.
        return {QFontMetrics(labelFont()).horizontalAdvance(text()) + 2 * kTabPaddingH + 1
                    + iconRoom(),
                kTabHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& tokens = velmoraTokens(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const QRectF body = QRectF(rect());
        // The wash also marks keyboard focus, as no other focus mark is painted here.
        if (underMouse() || hasFocus()) {
            QPainterPath hover;
            hover.addRoundedRect(body.adjusted(2, 2, -2, -2), 12, 12);
            painter.fillPath(hover, withOpacity(tokens.accent, 0.07));
        }
        const QColor color = readableOn(isChecked() ? tokens.accent : tokens.textMuted, this);
        // Leaving out the indicator's height lifts the centre line by 1.5: in a tab 42 high the
        // icon and label centre on 19.5.
        QRectF label = body.adjusted(0, 0, 0, -kIndicatorHeight);
        if (!m_icon.isEmpty()) {
            // The icon leads the label; both stay centred together.
            const qreal left = body.left() + kTabPaddingH;
            paintMaterialIcon(
                painter,
                QRectF(left, label.center().y() - kTabIconSize / 2.0, kTabIconSize, kTabIconSize),
                m_icon, color, kTabIconSize);
            label.setLeft(left + kTabIconSize + kTabIconGap);
            label.setRight(body.right() - kTabPaddingH);
        }
        painter.setFont(labelFont());
        painter.setPen(color);
        painter.drawText(label, Qt::AlignCenter, text());
        if (isChecked()) {
            QPainterPath indicator;
            // In a tab 123 wide and 42 high the bar runs from 9 to 114 across and from 37 to 40
            // down, leaving 2 clear below it.
            indicator.addRoundedRect(QRectF(body.left() + kTabPaddingH / 2.0,
                                            body.bottom() - kIndicatorHeight - 2,
                                            body.width() - kTabPaddingH, kIndicatorHeight),
                                     kIndicatorHeight / 2, kIndicatorHeight / 2);
            painter.fillPath(indicator, tokens.accent);
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys that are not taken as Enter go on to the base class, which handles Space.
        if (!clickOnEnter(*this, *event))
            QAbstractButton::keyPressEvent(event);
    }
    // The base class would toggle a checkable button before it emits clicked. Pressing the chosen
    // tab would then uncheck it, and the click handler, seeing the same index, would return
    // without checking it again.
    void nextCheckState() override {}

private:
    QFont labelFont() const { return fontWithPixelSize(font(), kTabPixelSize, QFont::DemiBold); }
    int iconRoom() const { return m_icon.isEmpty() ? 0 : kTabIconSize + kTabIconGap; }

    QString m_icon;
};

TenantTabBar::TenantTabBar(const QStringList& labels, const QStringList& icons, QWidget* parent)
    : GlassSurface(4, 18, parent)
{
    setObjectName(u"tenantTabBar"_s);
    auto* row = new QWidget();
    row->setObjectName(u"tenantTabRow"_s);
    auto* tabs = new QHBoxLayout(row);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(2);
    for (int index = 0; index < labels.size(); ++index) {
        // value() gives an empty string past the end of the list, so a missing or short icon list
        // leaves those tabs with labels alone.
        auto* tab = new Tab(labels.at(index), icons.value(index), row);
        tab->setObjectName(u"tab-"_s + QString::number(index));
        connect(tab, &QAbstractButton::clicked, this, [this, index] {
            // A slot of tabClicked still sees the old currentIndex(), one of currentChanged the
            // new one. If a tabClicked slot chooses this tab itself, the test below finds it
            // current and currentChanged is not emitted.
            emit tabClicked(index);
            if (index == m_current)
                return;
            setCurrentIndex(index);
            emit currentChanged(index);
        });
        tabs->addWidget(tab);
        m_tabs.append(tab);
    }
    // Takes up the spare width, so the tabs stay together at the left.
    tabs->addStretch(1);

    // A narrow window scrolls the row to the chosen or focused tab; no bar takes room from it.
    m_scroll = new SidewaysScrollRow(row);
    m_scroll->setObjectName(u"tenantTabScroll"_s);
    setContent(m_scroll);
    // Checks the first tab. With no labels this does nothing and currentIndex() still reads 0, so
    // 0 does not prove that a tab exists.
    setCurrentIndex(0);
}

void TenantTabBar::setCurrentIndex(int index)
{
    // An index out of range leaves the present choice as it is. No signal is emitted from here;
    // the click handler does that for the user's choices.
    if (index < 0 || index >= m_tabs.size())
        return;
    m_current = index;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs.at(i)->setChecked(i == index);
}

QAbstractButton* TenantTabBar::tab(int index) const
{
    return index >= 0 && index < m_tabs.size() ? m_tabs.at(index) : nullptr;
}

} // namespace velmora

#include "moc_tenant_tab_bar.cpp"
