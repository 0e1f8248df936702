#include "app/app_splash.h"

#include "app/brand_logo.h"
#include "app/theme/velmora_tokens.h"
#include "app/indeterminate_bar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

using namespace Qt::StringLiterals;

AppSplash::AppSplash(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"appSplash"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(48, 38, 48, 38);
    column->setSpacing(0);
    column->addWidget(new BrandLogo(BrandLogoKind::Wordmark, 72, {}, panel), 0, Qt::AlignHCenter);
    column->addSpacing(28);
    column->addWidget(new IndeterminateBar(QSize(260, 4), panel), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    auto* message = new QLabel(kMessage.toString(), panel);
    message->setObjectName(u"splashMessage"_s);
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    outer->addWidget(panel);
}

} // namespace velmora
