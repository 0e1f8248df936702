#pragma once

#include <optional>
#include <QFuture>
#include <QString>

class QWidget;

namespace velmora {

// The texts of one of the record centre's reason questions (a void, an archive).
struct RecordReasonPrompt {
    QString icon;
    QString title;
    QString fieldLabel;
    QString submitText;
};

// Asks for the reason of a void or an archive. A reason shorter than five characters keeps the
// dialog open with its message under the field; otherwise the dialog closes with the trimmed
// reason, which the opener sends. Nothing when the dialog was left.
QFuture<std::optional<QString>> showRecordReasonDialog(QWidget* context,
                                                       const RecordReasonPrompt& prompt);

} // namespace velmora
