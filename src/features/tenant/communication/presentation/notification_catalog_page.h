#pragma once

#include <functional>
#include <optional>
#include <QWidget>

class QBoxLayout;

namespace velmora {

class AppButton;
class CardGrid;
class ChoicePill;

// "Bildirim Sistemi": the fixed map of the notifications the platform sends, filtered by how
// they start (fully automatic, a manager's action, a custom send), in one to three columns by
// width. Its button leads to the send tab set to an app notification.
class NotificationCatalogPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationCatalogPage)

public:
    enum class Mode { Automatic, ManagerAction, Custom };

    explicit NotificationCatalogPage(std::function<void()> onCustom, QWidget* parent = nullptr);

    // None shows every rule.
    void setFilter(std::optional<Mode> mode);
    std::optional<Mode> filter() const { return m_filter; }
    int columns() const;
    int shownCards() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onCustom;
    std::optional<Mode> m_filter;
    QWidget* m_header;
    AppButton* m_custom;
    QBoxLayout* m_headerRow;
    CardGrid* m_cards;
    QList<std::pair<std::optional<Mode>, ChoicePill*>> m_chips;
};

} // namespace velmora
