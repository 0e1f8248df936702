#include "features/auth/presentation/portal_gate_page.h"

#include "features/auth/domain/login_portal_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

PortalGatePage::PortalGatePage(LoginPortalController& portal, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"portalGatePage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(u"Hangi panele gireceksiniz?"_s, this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    for (const auto choice : {LoginPortal::Management, LoginPortal::Resident}) {
        auto* button = new QPushButton(loginPortalInfo(choice).title, this);
        button->setObjectName(u"portalCard_"_s + loginPortalInfo(choice).wire);
        connect(button, &QPushButton::clicked, this, [&portal, choice] { portal.select(choice); });
        layout->addWidget(button);
    }
}

} // namespace velmora
