#pragma once

#include "features/tenant/dues/data/charge_run_line_model.h"

#include <QWidget>

class QLineEdit;

namespace velmora {

class TextButton;
class TokenLabel;

// A unit of a preview whose amount the user may set by hand: "A Blok · No 5" (in the accent and
// heavy once set by hand), the amount in a field of its own, and with an amount set by hand an
// undo button that returns the unit to its equal share. Enter in the field submits its text;
// leaving the field only takes the focus away.
class ChargeLineEditor final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChargeLineEditor)

public:
    static constexpr int kFieldWidth = 130;
    static constexpr QStringView kUndoText = u"Eşit paya geri dön";

    ChargeLineEditor(const ChargeRunLineModel& line, bool overridden, QWidget* parent = nullptr);

    const ChargeRunLineModel& line() const { return m_line; }
    bool isOverridden() const { return m_overridden; }
    void setOverridden(bool overridden);
    QLineEdit* amountField() const { return m_amount; }
    TextButton* undoButton() const { return m_undo; }

signals:
    void submitted(const velmora::ChargeRunLineModel& line, const QString& text);
    void undoRequested(const QString& unitId);

private:
    void applyEmphasis();
    void formatTyped();

    ChargeRunLineModel m_line;
    bool m_overridden;
    QString m_lastText;
    TokenLabel* m_name;
    QLineEdit* m_amount;
    TokenLabel* m_suffix;
    TextButton* m_undo;
};

} // namespace velmora
