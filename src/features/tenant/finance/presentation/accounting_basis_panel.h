#pragma once

#include "shared/widgets/glass_surface.h"

#include <QStringList>

namespace velmora {

class TextButton;

// "Hesaplama kapsamı ve önemli notlar": what the figures include, one note a row, behind a
// header that expands and collapses it. It starts collapsed and is there even without notes.
class AccountingBasisPanel final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountingBasisPanel)

public:
    explicit AccountingBasisPanel(const QStringList& notes, QWidget* parent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool expanded);
    TextButton* toggle() const { return m_toggle; }

private:
    TextButton* m_toggle;
    QWidget* m_notes;
};

} // namespace velmora
