#pragma once

#include "features/super_admin/tenants/domain/white_label_sale.h"

#include <optional>
#include <QWidget>

class QCheckBox;

namespace velmora {

class AppDropdownFormField;
class AppTextField;

// One item of the white-label price menu in the create form.
struct WhiteLabelServiceItemConfig {
    QString title;
    QString description;
    // The object names of the amount field and of the currency drop-down.
    QString amountName;
    QString currencyKey;
    WhiteLabelSaleFee fee;
    bool checked = true;
    // A mandatory item's box is ticked and cannot be changed.
    bool mandatory = false;
    // A fee due every twelve months: "Yıllık Tutar (₺)" instead of "Hizmet Bedeli (₺)".
    bool isRecurring = false;
    // Another name of the amount ("Aylık Ücret"), the sign still added.
    std::optional<QString> labelOverride = {};
};

// A row of the price menu: the box, the title over its description, the amount and its
// currency. The amount's label carries the sign of the chosen currency.
class WhiteLabelServiceItem final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhiteLabelServiceItem)

public:
    explicit WhiteLabelServiceItem(WhiteLabelServiceItemConfig config, QWidget* parent = nullptr);

    bool isChecked() const;
    WhiteLabelSaleFee fee() const;
    AppTextField* amountField() const { return m_amount; }
    QCheckBox* box() const { return m_box; }
    AppDropdownFormField* currencyField() const { return m_currency; }

signals:
    // A change of the box, the amount or the currency.
    void edited();

private:
    void updateAmountLabel();

    WhiteLabelServiceItemConfig m_config;
    QCheckBox* m_box;
    AppTextField* m_amount;
    AppDropdownFormField* m_currency;
};

} // namespace velmora
