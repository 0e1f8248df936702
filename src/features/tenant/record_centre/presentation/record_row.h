#pragma once

#include "shared/widgets/text_button.h"

#include <QAbstractButton>

class QHBoxLayout;

namespace velmora {

// One row of the record centre's lists: its own widgets in a row, with a faint highlight under
// the mouse or the focus. A row that opens something (a document, a payroll period) is a button
// named after its title; its inner buttons act on their own.
class RecordRow final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordRow)

public:
    enum class Kind { Opens, Plain };

    RecordRow(const QString& accessibleName, Kind kind, QWidget* parent = nullptr);

    QHBoxLayout* row() const { return m_row; }
    // An icon button at the end of the row, its tooltip also its accessible name.
    TextButton* addIconAction(const QString& name, const QString& icon, const QString& tooltip,
                              TextButton::Tone tone);
    // A text button at the end of the row.
    TextButton* addTextAction(const QString& name, const QString& label, TextButton::Tone tone);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind m_kind;
    QHBoxLayout* m_row;
};

} // namespace velmora
