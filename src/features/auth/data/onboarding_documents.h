#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The legal texts a user accepts on activation, and the label of the optional marketing consent.
struct OnboardingDocuments {
    QJsonArray documents; // objects with document_type, action_label, content, version
    QString marketingConsentLabel;

    bool isEmpty() const { return documents.isEmpty(); }
    // Fails with DecodeError unless `documents` is a list in which every document (object) has a
    // version text, and the consent label is a text.
    static OnboardingDocuments fromJson(const QJsonObject& json);
};

} // namespace velmora
