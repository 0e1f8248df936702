#pragma once

#include "features/tenant/dues/data/charge_batch_model.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/presentation/dues_page_arguments.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "shared/forms/date_range.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class DateRangeControl;
class TenantPageFrame;
class TenantTable;
class TokenLabel;

// "Aidat ve borçlandırma": the charge runs of one property, or of one block of it, posted in a
// chosen range (the latest 200). A run's details show each charged unit's payment state; a run of
// the whole property can be reversed with a written reason; "Borçlandırma yap" starts a new run
// for the page's property and block. The property hub shows it in a dialog of its own.
class DuesPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuesPage)

public:
    using Arguments = DuesPageArguments;

    static constexpr QStringView kTitle = u"Aidat ve borçlandırma";
    static constexpr QStringView kPropertyNotFound =
        u"Seçilen yapı bulunamadı. Yapı listesini yenileyin.";
    static constexpr QStringView kReasonTooShort = u"En az 5 karakterlik gerekçe girin.";

    // The page's property (the only one kept of the company's list) and its runs, stored
    // together.
    struct Data {
        QList<ManagedPropertyModel> properties;
        QList<ChargeBatchModel> runs;

        bool isEmpty() const { return properties.isEmpty(); }
    };

    DuesPage(const Arguments& arguments, const PageContext& context, QWidget* parent = nullptr);

    // Another company, property or block: repositories for it and a first load, with nothing of
    // the history before left; a new change action alone is only kept.
    void setArguments(const Arguments& arguments);
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    TenantTable* table() const { return m_table; }
    DateRangeControl* rangeControl() const { return m_range; }
    // The record of the page's property, once a load found it.
    std::optional<ManagedPropertyModel> property() const;

    void openChargeRun();
    void openDetails(int row);
    void reverse(int row);

private:
    QFuture<Data> fetch();
    void bind();
    void show();
    void showData();
    void changed();

    Arguments m_arguments;
    PageContext m_context;
    std::optional<DuesRepository> m_dues;
    std::optional<PropertyRepository> m_properties;
    std::optional<DateRange> m_days;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame;
    AppDropdownFormField* m_propertyField;
    QWidget* m_content;
    DateRangeControl* m_range;
    TokenLabel* m_scope;
    TokenLabel* m_noRuns;
    TenantTable* m_table;
};

} // namespace velmora
