#pragma once

#include "shared/navigation/declared_payment_redirect_info.h"

#include <QObject>

namespace velmora {

// What the resident portal's pages ask of the portal itself, shared by reference: its one load
// again (the header's refresh and F5 of the pages that show it) and a declared payment handed
// on. The shell connects both.
class ResidentPortal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentPortal)

public:
    explicit ResidentPortal(QObject* parent = nullptr);

    void reload() { emit reloadAsked(); }
    void handOn(const DeclaredPaymentRedirect& redirect) { emit paymentDeclared(redirect); }

signals:
    void reloadAsked();
    void paymentDeclared(const DeclaredPaymentRedirect& redirect);
};

} // namespace velmora
