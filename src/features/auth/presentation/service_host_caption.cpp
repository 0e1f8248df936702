/*
 * Makes the caption that names the service's host, as plain text and as a centred, muted label.
 */
#include "features/auth/presentation/service_host_caption.h"

#include "shared/widgets/token_label.h"

#include <QUrl>

namespace velmora {

QString serviceHostCaption(const QUrl& serviceAddress)
{
    // Just the host is taken, so scheme, port and path stay out; an address without a host leaves
    // the text ending at the separator.
    return u"Güvenli bağlantı · " + serviceAddress.host();
}

TokenLabel* makeServiceHostCaption(const QUrl& serviceAddress, QWidget* parent)
{
    auto* caption = new TokenLabel(serviceHostCaption(serviceAddress), TokenLabel::Role::Muted, 12,
                                   QFont::Normal, parent);
    caption->setObjectName(QStringLiteral("serviceHostCaption"));
    caption->setAlignment(Qt::AlignCenter);
    return caption;
}

} // namespace velmora
