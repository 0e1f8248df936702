#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/site_operations/data/announcement_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class ChoicePill;
class ItemGrid;
class TenantPageFrame;

// "Duyurular": what the company tells its residents in their portal. Staff publish an
// announcement for one property or all, schedule and pin it, change it, archive it and bring it
// back from the archive.
class AnnouncementsPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementsPage)

public:
    // The shown company.
    using Arguments = CompanyScope;

    // The announcements and the properties they may address, loaded and stored together.
    struct Data {
        QList<AnnouncementModel> announcements;
        QList<ManagedPropertyModel> properties;

        bool isEmpty() const { return announcements.isEmpty(); }
    };

    AnnouncementsPage(const Arguments& arguments, const PageContext& context,
                      QWidget* parent = nullptr);

    // Another company: repositories for it and a first load, with nothing of the one before
    // left; the same one changes nothing.
    void setArguments(const Arguments& arguments);
    void reload();
    void setOnlyLive(bool onlyLive);
    void setArchiveView(bool archive);
    void openEditor(std::optional<AnnouncementModel> announcement);
    void archive(const AnnouncementModel& announcement);
    void restore(const AnnouncementModel& announcement);

    bool onlyLive() const { return m_onlyLive; }
    bool archiveView() const { return m_archive; }
    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    // The cards, built only in and near sight.
    ItemGrid* cards() const { return m_cards; }

private:
    void bind();
    QFuture<Data> fetch();
    void show();
    void showCards();
    void showFilters();
    // Reloads after a change made for `company`, unless another company is shown by now; a
    // failure shows in a snack bar.
    template <typename T> void afterChange(QFuture<T> change);

    Arguments m_arguments;
    PageContext m_context;
    std::optional<OperationsRepository> m_operations;
    std::optional<PropertyRepository> m_properties;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    bool m_onlyLive = false;
    bool m_archive = false;
    TenantPageFrame* m_frame;
    ChoicePill* m_onlyLiveChip;
    ChoicePill* m_archiveChip;
    ItemGrid* m_cards;
};

} // namespace velmora
