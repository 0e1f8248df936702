#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class ItemGrid;
class TenantMetricCard;
class TenantPageFrame;

// "Talepler": the faults, complaints and suggestions residents report, under a status filter
// with three figures. A card opens the request's dialog, where staff reply (publicly or as an
// internal note), take it into work, close it with a note or reject it with a reason.
class ServiceRequestsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServiceRequestsPage)

public:
    using Arguments = CompanyScope;

    static constexpr int kFilterWidth = 230;
    static constexpr int kMetricWidth = 205;

    struct Data {
        QList<ServiceRequestModel> requests;

        bool isEmpty() const { return requests.isEmpty(); }
    };

    ServiceRequestsPage(const Arguments& arguments, const PageContext& context,
                        QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void reload();
    // Chooses an entry of the status filter and loads for it.
    void chooseFilter(const QString& value);
    // Opens a request's dialog, as a click on its card does.
    void openRequest(const QString& id);

    const Arguments& arguments() const { return m_arguments; }
    const QString& filter() const { return m_filter; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    AppDropdownFormField* filterField() const { return m_filterField; }
    // The cards, built only in and near sight.
    ItemGrid* cards() const { return m_cards; }

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showCards();
    void showFigures();

    Arguments m_arguments;
    PageContext m_context;
    std::optional<OperationsRepository> m_operations;
    QString m_filter;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    TenantPageFrame* m_frame;
    AppDropdownFormField* m_filterField;
    TenantMetricCard* m_listed;
    TenantMetricCard* m_open;
    TenantMetricCard* m_urgent;
    ItemGrid* m_cards;
};

} // namespace velmora
