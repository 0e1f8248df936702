#pragma once

#include "features/tenant/communication/data/communication_repository.h"
#include "shared/loading/page_load.h"

#include <QList>
#include <QWidget>

namespace velmora {

class CardGrid;
class ChoicePill;
class CommunicationTabArea;

// "Şablonlar": the company's message templates as cards, filtered by channel. Read when first
// shown and after each change; an answer to an older filter never replaces a newer one, and a
// failed read or change leaves the cards as they were, saying nothing.
class TemplatesTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemplatesTab)

public:
    explicit TemplatesTab(CommunicationRepository repository, QWidget* parent = nullptr);

    // "ALL", "EMAIL", "WHATSAPP" or "SMS"; a new choice reads the list again.
    void chooseFilter(const QString& filter);
    const QString& filter() const { return m_filter; }
    // From its creation until its first read has ended, and while it reads again.
    bool isLoading() const { return !m_started || m_load.isLoading(); }
    const QList<CommunicationTemplateItem>& templates() const { return m_load.value(); }
    int columns() const;
    CommunicationTabArea* area() const { return m_area; }

    // Reads the list the first time; nothing after. The tab's first show starts it too.
    void start();
    // Reads the list again.
    void reload();

    // Opens the dialog for a new template, or for `existing`; its draft is saved, then listed.
    void openTemplate(const std::optional<CommunicationTemplateItem>& existing);
    void deleteTemplate(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show();
    void showList();
    QWidget* makeCard(const CommunicationTemplateItem& item);

    CommunicationRepository m_repository;
    QString m_filter = QStringLiteral("ALL");
    PageLoad<QList<CommunicationTemplateItem>> m_load;
    quint64 m_shownVersion = 0;
    bool m_started = false;

    QList<std::pair<QString, ChoicePill*>> m_chips;
    CommunicationTabArea* m_area;
    CardGrid* m_grid;
};

} // namespace velmora
