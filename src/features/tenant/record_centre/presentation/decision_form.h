#pragma once

#include "features/tenant/record_centre/data/decision_item.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QWidget>

namespace velmora {

class AppTextField;
class FormSubmission;

// The form of a decision draft: number, title, text and participants, empty for a new decision
// and filled with the draft's values for an edit. A new decision is dated `today`, an edited one
// keeps its own day. A field that breaks its rule keeps the dialog open with its message; a
// failed save stays in the dialog with the service's message.
class DecisionForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecisionForm)

public:
    DecisionForm(SupportToolsRepository repository, std::optional<DecisionItem> decision,
                 QDate today, QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }

private:
    std::optional<QFuture<QVariant>> request();

    SupportToolsRepository m_repository;
    std::optional<DecisionItem> m_decision;
    QDate m_today;
    AppTextField* m_number;
    AppTextField* m_title;
    AppTextField* m_body;
    AppTextField* m_participants;
    FormSubmission* m_submission;
};

// Opens the decision dialog for a new draft (no `decision`) or an edit of one; true once saved.
QFuture<bool> showDecisionDialog(QWidget* context, SupportToolsRepository repository,
                                 std::optional<DecisionItem> decision, QDate today);

} // namespace velmora
