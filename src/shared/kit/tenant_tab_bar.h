#pragma once

#include <QTabBar>

namespace velmora {

// The tabs of a management page: each an icon and a label, scrolling sideways when they do not
// fit (place `scrolling()` in the layout, which holds the bar in a scroll area of its height: no
// arrow buttons, which would be actions on no data). The chosen tab's label and icon and the
// indicator under it are in the accent colour, the others in the muted text colour.
class TenantTabBar final : public QTabBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTabBar)

public:
    static constexpr int kHeight = 48;
    static constexpr int kPaddingH = 16;
    static constexpr int kIconSize = 18;
    static constexpr int kIconGap = 8;
    static constexpr int kIndicator = 3;

    explicit TenantTabBar(QWidget* parent = nullptr);

    // `icon` is a Material icon name.
    int addIconTab(const QString& icon, const QString& label);
    // The bar in its scroll area, made on the first call.
    QWidget* scrolling();

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont(bool chosen) const;

    QWidget* m_scroller = nullptr;
};

} // namespace velmora
