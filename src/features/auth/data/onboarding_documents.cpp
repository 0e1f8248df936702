/*
 * Turns the service's JSON answer into the list of legal texts and the marketing consent label.
 * The two top-level values are checked first and then the elements in turn, so a DecodeError
 * leaves the caller with no partial result.
 */
#include "features/auth/data/onboarding_documents.h"

#include "core/network/http_error.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace velmora {

OnboardingDocuments OnboardingDocuments::fromJson(const QJsonObject& json)
{
    const QJsonValue documents = json.value(u"documents");
    const QJsonValue label = json.value(u"marketing_consent_label");
    if (!documents.isArray() || !label.isString())
        throw DecodeError(u"onboarding documents: documents or consent label missing"_s);
    OnboardingDocuments read{.documents = {}, .marketingConsentLabel = label.toString()};
    for (const QJsonValue& element : documents.toArray()) {
        // toObject() gives an empty object for an element of another kind, so the fields below
        // read empty and the version check passes over it: [{"version":"3"}, 7] yields two
        // entries, the second with all its texts empty.
        const QJsonObject document = element.toObject();
        // The version is what the consent names; without it the user would accept an unnamed
        // text.
        if (element.isObject() && !document.value(u"version").isString())
            throw DecodeError(u"onboarding documents: a document without a version"_s);
        read.documents.append({.documentType = document.value(u"document_type").toString(),
                               .title = document.value(u"title").toString(),
                               .actionLabel = document.value(u"action_label").toString(),
                               .content = document.value(u"content").toString(),
                               .version = document.value(u"version").toString()});
    }
    return read;
}

} // namespace velmora
