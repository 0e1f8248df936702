#pragma once

#include "features/tenant/communication/data/communication_repository.h"
#include "features/tenant/communication/presentation/scrolled_card_column.h"
#include "shared/loading/page_load.h"

#include <QList>
#include <QWidget>

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class CommunicationTabArea;

// "Gönderim Geçmişi": the latest deliveries (at most 50, as the service orders them), searched
// by recipient and filtered by channel and state; a failed one can be queued again. An answer
// to an older search or filter never replaces a newer one, and a failed read leaves the list as
// it was, saying nothing.
class HistoryTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryTab)

public:
    explicit HistoryTab(CommunicationRepository repository, QWidget* parent = nullptr);

    // From its creation until its first read has ended, and while it reads again.
    bool isLoading() const { return !m_started || m_load.isLoading(); }
    const QList<NotificationLogItem>& rows() const { return m_load.value(); }
    const HistoryFilter& filter() const { return m_filter; }
    CommunicationTabArea* area() const { return m_area; }

    // Reads the list the first time; nothing after. The tab's first show starts it too.
    void start();
    void chooseChannel(const QString& channel);
    void chooseStatus(const QString& status);
    // Reads the list again with the search field's text.
    void reload();
    void retry(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void show();
    void showList();
    QWidget* makeRow(const NotificationLogItem& row);

    CommunicationRepository m_repository;
    HistoryFilter m_filter;
    PageLoad<QList<NotificationLogItem>> m_load;
    quint64 m_shownVersion = 0;
    bool m_started = false;

    AppTextField* m_search;
    AppDropdownFormField* m_channel;
    AppDropdownFormField* m_status;
    CommunicationTabArea* m_area;
    ScrolledCardColumn m_list;
};

} // namespace velmora
