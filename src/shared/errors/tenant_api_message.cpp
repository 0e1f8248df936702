#include "shared/errors/tenant_api_message.h"

#include "core/files/file_too_large_error.h"
#include "core/network/http_error.h"
#include "shared/errors/service_text.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
const QString kFallback = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
// The answer came but is longer than the client holds: the connection is not to blame, and
// trying again changes nothing.
const QString kAnswerTooLarge = u"Sunucunun yanıtı çok büyük olduğu için kayıtlar açılamadı."_s;
} // namespace

QString tenantApiMessage(const HttpError& error)
{
    // A cancellation may still carry the answer of the request it cancelled; that answer
    // belongs to a company that is no longer shown.
    if (error.kind() == HttpErrorKind::Cancel)
        return kFallback;
    if (error.kind() == HttpErrorKind::AnswerTooLarge)
        return kAnswerTooLarge;
    const auto body = error.jsonObjectBody();
    if (!body)
        return kFallback;
    const auto text = serviceDetailText(body->value(u"detail"));
    // A blank detail would show an empty error line, which reads as success.
    if (!text || text->trimmed().isEmpty())
        return kFallback;
    return shownServiceText(*text);
}

QString tenantApiMessage(const std::exception_ptr& error)
{
    if (!error)
        return kFallback;
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& httpError) {
        return tenantApiMessage(httpError);
    } catch (const FileTooLargeError& tooLarge) {
        // Our own refusal of a chosen file, worded for the user.
        return tooLarge.message();
    } catch (...) {
        return kFallback;
    }
}

} // namespace velmora
