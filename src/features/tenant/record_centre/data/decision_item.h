#pragma once

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One entry of the decision book: a draft may still change, a finalized decision only be voided
// with a reason.
struct DecisionItem {
    QString id;
    QString decisionNumber;
    QString title;
    QString body;
    // The decision's date as given (an offset or "Z" reads as UTC), shown by its own fields.
    QDateTime decidedOn;
    // The day as the service wrote it (the text before "T"), sent back unchanged with an edit so
    // that saving a draft never moves its date across a time zone.
    QDate decidedDay;
    QString status; // "DRAFT", "FINALIZED" or "VOID"
    std::optional<QString> participants;

    bool isDraft() const { return status == u"DRAFT"; }
    bool isFinalized() const { return status == u"FINALIZED"; }

    static DecisionItem fromJson(const QJsonObject& json);
};

} // namespace velmora
