#pragma once

#include "features/tenant/dues/data/charge_run_preview_model.h"

#include <QHash>
#include <QSet>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class ChargeLineEditor;
class DuesLineList;
class TokenLabel;

// What a charge-run preview shows: the unit count, the total and, with units, the average per
// unit; the service's warnings in amber; and the units with their amounts, read-only or, for the
// basis whose amounts may be set by hand, each in a field of its own under a hint.
class ChargePreviewView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChargePreviewView)

public:
    static constexpr int kReadOnlyListHeight = 200;
    static constexpr int kEditableListHeight = 320;
    static constexpr QStringView kCustomHint =
        u"Değiştirmek istediğiniz dairenin tutarını yazın. Kalan tutar, elle girmediğiniz "
        u"dairelere kendiliğinden yeniden paylaştırılır.";

    explicit ChargePreviewView(QWidget* parent = nullptr);

    // Shows `preview`; `editable` for per-unit amounts, `overridden` the units set by hand.
    void show(const ChargeRunPreviewModel& preview, bool editable, const QSet<QString>& overridden);
    // While a request runs the fields and undo buttons are disabled.
    void setBusy(bool busy);

    QList<ChargeLineEditor*> editors() const;
    ChargeLineEditor* editor(const QString& unitId) const;
    DuesLineList* readOnlyList() const { return m_readOnly; }

signals:
    void overrideSubmitted(const velmora::ChargeRunLineModel& line, const QString& text);
    void overrideCleared(const QString& unitId);

private:
    QWidget* figure(const QString& name, const QString& label);
    void setFigure(const QString& name, const QString& value, bool visible = true);
    void showWarnings(const QStringList& warnings);
    void showEditors(const ChargeRunPreviewModel& preview, const QSet<QString>& overridden);

    QWidget* m_figures;
    QWidget* m_warnings;
    QWidget* m_hint;
    DuesLineList* m_readOnly;
    QWidget* m_editableArea;
    QWidget* m_editableRows;
    // The rows by unit and amount: a row stays while a new preview brings its unit the same
    // amount (and keeps what was typed into it), and is made anew for another amount.
    QHash<QString, ChargeLineEditor*> m_editors;
    bool m_busy = false;
};

} // namespace velmora
