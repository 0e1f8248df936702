#pragma once

#include "features/tenant/communication/data/communication_repository.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

namespace velmora {

class AppDropdownFormField;
class AppTextField;

// "Gönderim Geçmişi": the latest deliveries (at most 50, as the service orders them), searched
// by recipient and filtered by channel and state; a failed one can be queued again. An answer
// to an older search or filter never replaces a newer one.
class HistoryTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryTab)

public:
    explicit HistoryTab(CommunicationRepository repository, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    const QList<NotificationLogItem>& rows() const { return m_rows; }
    const HistoryFilter& filter() const { return m_filter; }

    void chooseChannel(const QString& channel);
    void chooseStatus(const QString& status);
    // Reads the list again with the search field's text.
    void reload();
    void retry(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void showList();
    QWidget* makeRow(const NotificationLogItem& row);

    CommunicationRepository m_repository;
    HistoryFilter m_filter;
    QList<NotificationLogItem> m_rows;
    bool m_loading = true;
    bool m_started = false;
    quint64 m_generation = 0;

    AppTextField* m_search;
    AppDropdownFormField* m_channel;
    AppDropdownFormField* m_status;
    QStackedWidget* m_area;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
};

} // namespace velmora
