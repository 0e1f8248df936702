#pragma once

#include "features/tenant/presentation/tenant_page_arguments.h"

#include <QWidget>

namespace velmora {

// Stands in for a destination page that has not arrived yet: the destination's title on a glass
// panel. It takes the arguments a real page gets and keeps the latest.
class TenantPlaceholderPage final : public QWidget, public TenantDestinationPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantPlaceholderPage)

public:
    explicit TenantPlaceholderPage(const TenantPageArguments& arguments, QWidget* parent = nullptr);

    void setArguments(const TenantPageArguments& arguments) override;
    const TenantPageArguments& arguments() const { return m_arguments; }

private:
    TenantPageArguments m_arguments;
};

} // namespace velmora
