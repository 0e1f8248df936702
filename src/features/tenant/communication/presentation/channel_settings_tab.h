#pragma once

#include "features/tenant/communication/data/communication_repository.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class QVBoxLayout;

namespace velmora {

// "Kanal Ayarları": whether e-mail, WhatsApp and SMS are connected, the service's masked
// summary of each, and the WhatsApp and SMS sender details. E-mail is run by the platform.
class ChannelSettingsTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChannelSettingsTab)

public:
    explicit ChannelSettingsTab(CommunicationRepository repository, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    const QList<ChannelSettingItem>& channels() const { return m_channels; }

    // Opens the channel's set-up dialog (WhatsApp's or SMS's); nothing for other channels.
    void openSetup(const ChannelSettingItem& channel);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void showList();
    void save(const ChannelUpdate& update);
    QWidget* makeCard(const ChannelSettingItem& channel);

    CommunicationRepository m_repository;
    QList<ChannelSettingItem> m_channels;
    bool m_loading = true;
    bool m_started = false;
    quint64 m_generation = 0;

    QStackedWidget* m_stack;
    QWidget* m_list;
    QVBoxLayout* m_cards;
};

} // namespace velmora
