#pragma once

#include <QWidget>

class QAbstractButton;

namespace velmora {

class StatusChip;
class TokenLabel;

// A group of the property form: a box of radius 18 with a faint fill and a thin outline. Open,
// it shows its icon, title and optional badge over the body; as an optional section it shows
// the title with "İsteğe bağlı" and keeps the body folded until its header is clicked.
class CompactFormPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompactFormPanel)

public:
    enum class Kind { Open, Optional };

    CompactFormPanel(const QString& icon, const QString& title, QWidget* body, Kind kind,
                     QWidget* parent = nullptr);

    // The badge beside the title (open panels only): a count in the accent ("20 bölüm"); none
    // until set.
    void setBadgeText(const QString& text);
    StatusChip* badge() const { return m_badge; }
    bool isExpanded() const;
    void setExpanded(bool expanded);
    QWidget* body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_body;
    StatusChip* m_badge = nullptr;
    QAbstractButton* m_expander = nullptr;
};

} // namespace velmora
