#pragma once

#include "features/tenant/communication/data/communication_repository.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QStackedWidget;

namespace velmora {

class ChoicePill;

// "Şablonlar": the company's message templates as cards, filtered by channel. Read when first
// shown and after each change; an answer to an older filter never replaces a newer one, and a
// failed read or change leaves the cards as they were.
class TemplatesTab final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemplatesTab)

public:
    explicit TemplatesTab(CommunicationRepository repository, QWidget* parent = nullptr);

    // "ALL", "EMAIL", "WHATSAPP" or "SMS"; a new choice reads the list again.
    void chooseFilter(const QString& filter);
    const QString& filter() const { return m_filter; }
    bool isLoading() const { return m_loading; }
    const QList<CommunicationTemplateItem>& templates() const { return m_templates; }
    int columns() const { return m_columns; }

    // Opens the dialog for a new template, or for `existing`; its draft is saved, then listed.
    void openTemplate(const std::optional<CommunicationTemplateItem>& existing);
    void deleteTemplate(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void showList();
    void layOutCards();
    QWidget* makeCard(const CommunicationTemplateItem& item);

    CommunicationRepository m_repository;
    QString m_filter = QStringLiteral("ALL");
    QList<CommunicationTemplateItem> m_templates;
    bool m_loading = true;
    bool m_started = false;
    quint64 m_generation = 0;
    int m_columns = 0;

    QList<std::pair<QString, ChoicePill*>> m_chips;
    QStackedWidget* m_area;
    QWidget* m_grid;
    QGridLayout* m_gridLayout;
    QList<QWidget*> m_cards;
};

} // namespace velmora
