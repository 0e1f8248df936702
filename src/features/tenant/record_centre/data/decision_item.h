#pragma once

#include <optional>
#include <QDate>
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
    // The decision's day as the service wrote it (the text before "T"): the day its row shows and
    // the day an edit sends back unchanged, so that neither moves it across a time zone.
    QDate decidedDay;
    QString status; // "DRAFT", "FINALIZED" or "VOID"
    std::optional<QString> participants;

    bool isDraft() const { return status == u"DRAFT"; }
    bool isFinalized() const { return status == u"FINALIZED"; }

    static DecisionItem fromJson(const QJsonObject& json);
};

} // namespace velmora
