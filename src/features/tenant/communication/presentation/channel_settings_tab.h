#pragma once

#include "features/tenant/communication/data/communication_repository.h"
#include "shared/loading/page_load.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class CommunicationTabArea;

// "Kanal Ayarları": whether e-mail, WhatsApp and SMS are connected, the service's masked
// summary of each, and the WhatsApp and SMS sender details. E-mail is run by the platform. A
// failed read or save leaves the cards as they were, saying nothing.
class ChannelSettingsTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChannelSettingsTab)

public:
    explicit ChannelSettingsTab(CommunicationRepository repository, QWidget* parent = nullptr);

    // From its creation until its first read has ended, and while it reads again.
    bool isLoading() const { return !m_started || m_load.isLoading(); }
    const QList<ChannelSettingItem>& channels() const { return m_load.value(); }
    CommunicationTabArea* area() const { return m_area; }

    // Reads the channels the first time; nothing after. The tab's first show starts it too.
    void start();
    void reload();

    // Opens the channel's set-up dialog (WhatsApp's or SMS's); nothing for other channels.
    void openSetup(const ChannelSettingItem& channel);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show();
    void showList();
    void save(const ChannelUpdate& update);
    QWidget* makeCard(const ChannelSettingItem& channel);

    CommunicationRepository m_repository;
    PageLoad<QList<ChannelSettingItem>> m_load;
    quint64 m_shownVersion = 0;
    bool m_started = false;

    CommunicationTabArea* m_area;
    QWidget* m_list;
    QVBoxLayout* m_cards;
};

} // namespace velmora
