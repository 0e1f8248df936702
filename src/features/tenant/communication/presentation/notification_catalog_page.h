#pragma once

#include <functional>
#include <optional>
#include <QWidget>

class QGridLayout;
class QBoxLayout;

namespace velmora {

class AppButton;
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
    int columns() const { return m_columns; }
    int shownCards() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutCards();

    std::function<void()> m_onCustom;
    std::optional<Mode> m_filter;
    int m_columns = 0;
    QWidget* m_header;
    AppButton* m_custom;
    QBoxLayout* m_headerRow;
    QWidget* m_cards;
    QGridLayout* m_grid;
    QList<std::pair<std::optional<Mode>, ChoicePill*>> m_chips;
    QList<std::pair<Mode, QWidget*>> m_ruleCards;
};

} // namespace velmora
