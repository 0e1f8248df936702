#pragma once

#include "shared/widgets/glass_surface.h"

#include <functional>
#include <optional>

namespace velmora {

class ActionButton;
class TokenLabel;

// A bank account the resident pays to: bank, the IBAN in groups of four as selectable text,
// holder and description, and a button that copies the IBAN.
class ResidentIbanCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResidentIbanCard)

public:
    static constexpr int kWidth = 360;

    ResidentIbanCard(const QString& bankName, const QString& accountHolder,
                     const QString& formattedIban, const std::optional<QString>& description,
                     std::function<void()> onCopy, QWidget* parent = nullptr);

    ActionButton* copyButton() const { return m_copy; }
    QString iban() const;

private:
    ActionButton* m_copy;
    TokenLabel* m_iban;
};

} // namespace velmora
