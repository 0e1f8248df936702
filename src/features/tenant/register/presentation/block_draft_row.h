#pragma once

#include <QWidget>

namespace velmora {

class AppTextField;
class BreakpointRow;
class TextButton;

// One block of a new site as it is typed: "Blok adı", "Bölüm sayısı" and, while the site has
// more than one block, the button that removes it.
class BlockDraftRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlockDraftRow)

public:
    explicit BlockDraftRow(QWidget* parent = nullptr);

    AppTextField* nameField() const { return m_name; }
    AppTextField* countField() const { return m_count; }
    QString name() const;
    QString count() const;
    void setRemovable(bool removable);
    // Checks both fields and shows their messages; true when both pass.
    bool validate();

signals:
    void countChanged();
    void removeRequested();

private:
    AppTextField* m_name;
    AppTextField* m_count;
    TextButton* m_remove;
};

} // namespace velmora
