#include "features/auth/data/onboarding_documents.h"

#include "core/network/http_error.h"

using namespace Qt::StringLiterals;

namespace velmora {

OnboardingDocuments OnboardingDocuments::fromJson(const QJsonObject& json)
{
    const QJsonValue documents = json.value(u"documents");
    const QJsonValue label = json.value(u"marketing_consent_label");
    if (!documents.isArray() || !label.isString())
        throw DecodeError(u"onboarding documents: documents or consent label missing"_s);
    // The version is what the consent names; without it the user would accept an unnamed text.
    for (const QJsonValue& document : documents.toArray()) {
        if (document.isObject() && !document.toObject().value(u"version").isString())
            throw DecodeError(u"onboarding documents: a document without a version"_s);
    }
    return {documents.toArray(), label.toString()};
}

} // namespace velmora
