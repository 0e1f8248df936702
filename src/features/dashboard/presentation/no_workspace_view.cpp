/*
 * Builds a static, centred panel of logo, message and logout button in one constructor. The
 * nesting runs from the view's own margin-free layout through the mesh background to a content
 * widget, whose layout centres the glass panel. The view keeps no state: its one way out is the
 * `onLogout` callback, which is moved into the button.
 */
#include "features/dashboard/presentation/no_workspace_view.h"

#include "shared/widgets/app_button.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/glass_surface.h"
#include "shared/widgets/mesh_background.h"
#include "shared/widgets/token_label.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

NoWorkspaceView::NoWorkspaceView(std::function<void()> onLogout, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"noWorkspaceView"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget();
    outer->addWidget(new MeshBackground(content, this));
    auto* centre = new QVBoxLayout(content);
    centre->setContentsMargins(24, 24, 24, 24);
    centre->setAlignment(Qt::AlignCenter);

    auto* panel = new GlassSurface(0, 24, content);
    // With 48 px of margin on either side, at most 460 - 96 = 364 px remain for the message, which
    // is why it wraps.
    panel->setMaximumWidth(460);
    // The cast is unchecked, so it holds only as long as GlassSurface installs a QVBoxLayout as
    // its layout.
    auto* column = static_cast<QVBoxLayout*>(panel->layout());
    column->setContentsMargins(48, 38, 48, 38);
    column->setSpacing(0);
    column->addWidget(new BrandLogo(BrandLogoKind::Wordmark, 56, {}, panel), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    auto* message =
        new TokenLabel(kMessage.toString(), TokenLabel::Role::Secondary, 15, QFont::Medium, panel);
    message->setObjectName(u"noWorkspaceMessage"_s);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    column->addWidget(message);
    column->addSpacing(24);
    auto* logout =
        new AppButton(u"Çıkış yap"_s, std::move(onLogout), u"logout"_s, false, false, panel);
    logout->setObjectName(u"noWorkspaceLogoutButton"_s);
    logout->setAccessibleName(logout->text());
    column->addWidget(logout, 0, Qt::AlignHCenter);
    centre->addWidget(panel);
}

} // namespace velmora

#include "moc_no_workspace_view.cpp"
