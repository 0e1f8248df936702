#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// One legal text a user accepts on activation; texts the service left out read empty.
struct OnboardingDocument {
    QString documentType; // "TERMS", "PRIVACY_NOTICE", …
    QString title;
    QString actionLabel;
    QString content;
    QString version;
};

// The legal texts a user accepts on activation, and the label of the optional marketing consent.
struct OnboardingDocuments {
    // Every element the service listed, in its order: one that is no object reads as a
    // document of no type (listed, but never found as a required one).
    QList<OnboardingDocument> documents;
    QString marketingConsentLabel;

    bool isEmpty() const { return documents.isEmpty(); }
    // Fails with DecodeError unless `documents` is a list in which every document (object) has a
    // version text, and the consent label is a text.
    static OnboardingDocuments fromJson(const QJsonObject& json);
};

} // namespace velmora
