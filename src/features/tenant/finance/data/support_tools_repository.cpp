#include "features/tenant/finance/data/support_tools_repository.h"

#include "core/network/api_client.h"
#include "core/network/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
// Units owing at least one kuruş, overdue debts only.
constexpr double kMinimumBalance = 0.01;
} // namespace

SupportToolsRepository::SupportToolsRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

QJsonObject SupportToolsRepository::reminderBody() const
{
    return {{u"minimum_balance"_s, kMinimumBalance}, {u"only_overdue"_s, true}};
}

QFuture<DebtReminderPreviewModel> SupportToolsRepository::previewReminders()
{
    return response_decoding::objectOf<DebtReminderPreviewModel>(m_scope.client->post(
        u"/support-tools/debt-reminders/preview"_s, reminderBody(), m_scope.query()));
}

QFuture<DebtReminderResultModel>
SupportToolsRepository::sendReminders(const QString& idempotencyKey)
{
    QJsonObject body = reminderBody();
    body.insert(u"idempotency_key"_s, idempotencyKey);
    // The reminders are queued once the service said yes: an answer without a count (or without
    // a body) is a success that queued nobody we know of, never a failure.
    return m_scope.client->post(u"/support-tools/debt-reminders/send"_s, body, m_scope.query())
        .then([](const ApiResponse& response) {
            return DebtReminderResultModel::fromJson(response.json().toObject());
        });
}

} // namespace velmora
