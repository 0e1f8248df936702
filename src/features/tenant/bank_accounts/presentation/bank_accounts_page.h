#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/site_operations/data/bank_account_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class CardGrid;
class TenantPageFrame;

// "Tahsilat hesapları": the company's collection bank accounts, the IBANs residents see as
// payment instructions. Staff add and change them in the account dialog, copy an IBAN and
// deactivate an account (the service keeps it as inactive).
class BankAccountsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BankAccountsPage)

public:
    // The shown company.
    using Arguments = CompanyScope;

    static constexpr QStringView kTitle = u"Tahsilat hesapları";

    // The accounts and the company's properties (for the dialog's property choice), loaded
    // together and stored together.
    struct Data {
        QList<BankAccountModel> accounts;
        QList<ManagedPropertyModel> properties;

        bool isEmpty() const { return accounts.isEmpty(); }
    };

    BankAccountsPage(const Arguments& arguments, const PageContext& context,
                     QWidget* parent = nullptr);

    // Another company: repositories for it and a first load, with nothing of the one before
    // left; the same one changes nothing.
    void setArguments(const Arguments& arguments);
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    // The cards, built only in and near sight.
    CardGrid* cards() const { return m_cards; }

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showCards();
    void openEditor(std::optional<BankAccountModel> account);
    void deactivate(const BankAccountModel& account);
    void copyIban(const BankAccountModel& account);

    Arguments m_arguments;
    PageContext m_context;
    std::optional<OperationsRepository> m_operations;
    std::optional<PropertyRepository> m_properties;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame;
    CardGrid* m_cards;
};

} // namespace velmora
