/*
 * Builds the start-up screen once, in its constructor: a logo, a moving bar and a message stacked
 * in a glass panel, centred over a full-window background. Nothing here updates or closes it;
 * whoever shows it replaces it.
 */
#include "app/app_splash.h"

#include "shared/widgets/brand_logo.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

AppSplash::AppSplash(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"appSplash"_s);
    auto* centre = new QWidget;
    auto* centring = new QVBoxLayout(centre);
    // Aligning the layout itself keeps the surface at its preferred size in the middle instead of
    // stretching it over the window.
    centring->setAlignment(Qt::AlignCenter);
    auto* surface = new GlassSurface(0, 24, centre);
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(48, 38, 48, 38);
    // With no spacing of its own, the column's gaps are just the 28 and 14 added below.
    column->setSpacing(0);
    column->addWidget(new BrandLogo(BrandLogoKind::Wordmark, 72, {}, panel), 0, Qt::AlignHCenter);
    column->addSpacing(28);
    column->addWidget(new IndeterminateBar(QSize(260, 4), panel), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    auto* message =
        new TokenLabel(kMessage.toString(), TokenLabel::Role::Muted, 14, QFont::Normal, panel);
    message->setObjectName(u"splashMessage"_s);
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    surface->setContent(panel);
    centring->addWidget(surface);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MeshBackground(centre, this));
}

} // namespace velmora

#include "moc_app_splash.cpp"
