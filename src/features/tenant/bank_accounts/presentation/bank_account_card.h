#pragma once

#include "features/tenant/site_operations/data/bank_account_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

class TextButton;

// One collection account on the accounts page: bank, the "Pasif" chip of an inactive account,
// the IBAN in groups of four (selectable), holder, the property it is for and the description,
// with "Kopyala", "Düzenle" and the remove button. Its texts are one line each, cut with an
// ellipsis: cards with the same lines (a description or none, the chip or none) are equally high.
class BankAccountCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BankAccountCard)

public:
    static constexpr int kWidth = 380;
    static constexpr QStringView kAllProperties = u"Tüm yapılar için geçerli";

    explicit BankAccountCard(const BankAccountModel& account, QWidget* parent = nullptr);

    // Cards of one kind are equally high: which of the lines that come and go `account` has.
    static int kindOf(const BankAccountModel& account);

    const BankAccountModel& account() const { return m_account; }

signals:
    void copyRequested(const BankAccountModel& account);
    void editRequested(const BankAccountModel& account);
    void removeRequested(const BankAccountModel& account);

private:
    BankAccountModel m_account;
};

} // namespace velmora
