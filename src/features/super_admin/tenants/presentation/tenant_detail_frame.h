#pragma once

#include <functional>
#include <QWidget>

namespace velmora {

// A company's own page in the list's place, with the way back to the list. The company's cards
// arrive with the detail page; this frame names the company and offers the back action.
class TenantDetailFrame final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantDetailFrame)

public:
    TenantDetailFrame(const QString& tenantId, const QString& name, std::function<void()> back,
                      QWidget* parent = nullptr);

    const QString& tenantId() const { return m_tenantId; }

private:
    QString m_tenantId;
};

} // namespace velmora
