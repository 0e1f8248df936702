#include "shared/kit/tenant_tab_bar.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace velmora {

TenantTabBar::TenantTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setObjectName(QStringLiteral("tenantTabBar"));
    setExpanding(false);
    setUsesScrollButtons(false);
    setDrawBase(false);
    setElideMode(Qt::ElideNone);
    setDocumentMode(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int TenantTabBar::addIconTab(const QString& icon, const QString& label)
{
    const int index = addTab(label);
    setTabData(index, icon);
    setTabToolTip(index, label);
    return index;
}

QWidget* TenantTabBar::scrolling()
{
    if (m_scroller)
        return m_scroller;
    auto* area = new QScrollArea();
    area->setObjectName(QStringLiteral("tenantTabBarScroller"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->viewport()->setAutoFillBackground(false);
    area->setAutoFillBackground(false);
    area->setWidget(this);
    area->setFixedHeight(kHeight + area->horizontalScrollBar()->sizeHint().height());
    setAutoFillBackground(false);
    resize(sizeHint());
    // The chosen tab scrolls into view.
    connect(this, &QTabBar::currentChanged, area, [this, area](int index) {
        if (index >= 0)
            area->ensureVisible(tabRect(index).center().x(), kHeight / 2,
                                tabRect(index).width() / 2, 0);
    });
    m_scroller = area;
    return area;
}

QFont TenantTabBar::labelFont(bool chosen) const
{
    return fontWithPixelSize(font(), 14, chosen ? QFont::Bold : QFont::DemiBold);
}

QSize TenantTabBar::tabSizeHint(int index) const
{
    const int text = QFontMetrics(labelFont(true)).horizontalAdvance(tabText(index));
    return {2 * kPaddingH + kIconSize + kIconGap + text, kHeight};
}

QSize TenantTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void TenantTabBar::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int index = 0; index < count(); ++index) {
        const QRect tab = tabRect(index);
        if (!tab.isValid() || !tab.intersects(rect()))
            continue;
        const bool chosen = index == currentIndex();
        const QColor color = chosen ? tokens.accent : tokens.textMuted;
        if (!chosen && tab.contains(mapFromGlobal(QCursor::pos())) && underMouse())
            painter.fillRect(tab.adjusted(0, 4, 0, -kIndicator), withOpacity(tokens.accent, 0.05));
        const QRectF icon(tab.left() + kPaddingH, tab.center().y() - kIconSize / 2.0 - 1, kIconSize,
                          kIconSize);
        paintMaterialIcon(painter, icon, tabData(index).toString(), color, kIconSize);
        painter.setFont(labelFont(chosen));
        painter.setPen(color);
        painter.drawText(QRectF(icon.right() + kIconGap, tab.top(),
                                tab.right() - icon.right() - kIconGap, tab.height() - 2),
                         Qt::AlignLeft | Qt::AlignVCenter, tabText(index));
        if (chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(tokens.accent);
            painter.drawRoundedRect(
                QRectF(tab.left() + 6, tab.bottom() - kIndicator + 1, tab.width() - 12, kIndicator),
                1.5, 1.5);
        }
        if (chosen && hasFocus()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withOpacity(tokens.accent, 0.6), 1.5));
            painter.drawRoundedRect(QRectF(tab).adjusted(2, 6, -2, -kIndicator - 2), 8, 8);
        }
    }
}

} // namespace velmora

#include "moc_tenant_tab_bar.cpp"
