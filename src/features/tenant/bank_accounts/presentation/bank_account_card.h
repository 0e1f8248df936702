#pragma once

#include "features/tenant/site_operations/data/bank_account_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

class TextButton;

// One collection account on the accounts page: bank, the "Pasif" chip of an inactive account,
// the IBAN in groups of four (selectable), holder, the property it is for and the description,
// with "Kopyala", "Düzenle" and the remove button.
class BankAccountCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BankAccountCard)

public:
    static constexpr int kWidth = 380;
    static constexpr QStringView kAllProperties = u"Tüm yapılar için geçerli";

    explicit BankAccountCard(const BankAccountModel& account, QWidget* parent = nullptr);

    const BankAccountModel& account() const { return m_account; }

signals:
    void copyRequested(const BankAccountModel& account);
    void editRequested(const BankAccountModel& account);
    void removeRequested(const BankAccountModel& account);

private:
    BankAccountModel m_account;
};

} // namespace velmora
