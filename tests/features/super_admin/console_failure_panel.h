#pragma once

#include "laid_out_sizes.h"
#include "shared/kit/tenant_page_frame.h"

#include <cstdlib>
#include <QLabel>
#include <QString>
#include <QWidget>

// How a console page's failure panel is laid out in its window, as a person sees it.
namespace velmora::testing::console_fixtures {

// What is wrong with the failure panel `panel` of `page` shown in `window`, its title `title`
// expected on `titleLines` lines; empty when nothing is: centred, as wide as the window lets it
// up to the frame's bound, every line of the title inside the label and the label inside the
// panel, and no widget of the page given another height than it asks for.
inline QString failurePanelFault(QWidget& window, QWidget* page, const QWidget* panel,
                                 const QLabel* title, int titleLines)
{
    if (!panel->isVisible() || !title->isVisible())
        return QStringLiteral("the panel or its title is not shown");
    const QRect box(panel->mapTo(&window, QPoint()), panel->size());
    const int room = window.width() - 2 * 11; // the view's margins, at most
    if (box.width() > TenantPageFrame::kLoadPanelWidth
        || box.width() < std::min(TenantPageFrame::kLoadPanelWidth, room))
        return QStringLiteral("the panel is %1 px wide in a window of %2")
            .arg(box.width())
            .arg(window.width());
    if (std::abs(box.left() - (window.width() - 1 - box.right())) > 1)
        return QStringLiteral("the panel is not centred: %1 px left, %2 px right")
            .arg(box.left())
            .arg(window.width() - 1 - box.right());
    const int needed = title->heightForWidth(title->width());
    const int lines = qRound(double(needed) / title->heightForWidth(10000));
    if (lines != titleLines)
        return QStringLiteral("the title takes %1 lines").arg(lines);
    if (title->height() < needed)
        return QStringLiteral("the title is %1 px high, its lines %2")
            .arg(title->height())
            .arg(needed);
    if (!panel->rect().contains(QRect(title->mapTo(panel, QPoint()), title->size())))
        return QStringLiteral("the title runs out of the panel");
    const QStringList contradicting = sizesContradictingTheirLayout(page);
    return contradicting.join(u'\n');
}

} // namespace velmora::testing::console_fixtures
