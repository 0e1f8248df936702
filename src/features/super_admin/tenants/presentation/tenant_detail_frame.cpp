/*
 * Lays out a back button above a glass panel with the company's name, and keeps the tenant id only
 * for others to read back.
 */
#include "features/super_admin/tenants/presentation/tenant_detail_frame.h"

#include "shared/widgets/glass_surface.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

TenantDetailFrame::TenantDetailFrame(const QString& tenantId, const QString& name,
                                     std::function<void()> back, QWidget* parent)
    : QWidget(parent)
    , m_tenantId(tenantId)
{
    setObjectName(u"tenantDetailPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(14);
    auto* backButton = new TextButton(u"← Listeye Geri Dön"_s, TextButton::Tone::Accent);
    backButton->setObjectName(u"tenantDetailBack"_s);
    // The callback may be empty; calling an empty std::function throws std::bad_function_call, so
    // the button then does nothing.
    connect(backButton, &TextButton::clicked, this, [back = std::move(back)] {
        if (back)
            back();
    });
    layout->addWidget(backButton, 0, Qt::AlignLeft);
    auto* panel = new GlassSurface(24, 20);
    auto* title = new TokenLabel(name, TokenLabel::Role::Primary, 22, QFont::Black);
    title->setObjectName(u"tenantDetailName"_s);
    panel->setContent(title);
    layout->addWidget(panel);
    // Takes the spare height, so the button and the panel stay at the top of a tall page.
    layout->addStretch();
}

} // namespace velmora

#include "moc_tenant_detail_frame.cpp"
