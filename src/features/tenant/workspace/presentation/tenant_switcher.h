#pragma once

#include "features/tenant/workspace/data/tenant_option.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class FrameIconButton;
class MaterialIconView;
class ProgressSpinner;
class TokenLabel;

// The company switcher above the management workspace's pages: a drop-down of the user's
// companies (in preview, of all companies) with a refresh button. Outside preview a user with at
// most one company sees nothing; in preview a spinner shows while the first list loads.
class TenantSwitcher final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantSwitcher)

public:
    static constexpr QStringView kHint = u"Lütfen seçin";

    struct State {
        bool isPreview = false;
        bool loading = false;
        QList<TenantOption> tenants;
        std::optional<QString> shownCompany;
    };

    explicit TenantSwitcher(QWidget* parent = nullptr);

    void setState(const State& state);
    AppDropdownFormField* dropdown() const { return m_dropdown; }

signals:
    void companyChosen(const QString& tenantId);
    void refreshRequested();

private:
    void fillDropdown(const QList<TenantOption>& tenants);

    QWidget* m_row;
    ProgressSpinner* m_spinner;
    MaterialIconView* m_icon;
    TokenLabel* m_label;
    AppDropdownFormField* m_dropdown;
    FrameIconButton* m_refresh;
    QList<QPair<QString, QString>> m_listed; // id, name of the drop-down's items
};

} // namespace velmora
