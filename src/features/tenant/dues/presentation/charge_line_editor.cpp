/*
 * Lets one unit's charge amount be typed over and sends the text out for others to judge. Edits
 * pass through formatTyped, which reshapes the field against the last text it kept, and Enter
 * emits submitted with the unit's line and the field's text. Nothing here parses the amount or
 * decides whether it counts as set by hand: the owner answers through setOverridden, and
 * applyEmphasis turns that flag into colours, weights and the undo button.
 */
#include "features/tenant/dues/presentation/charge_line_editor.h"

#include "shared/forms/input_rules.h"
#include "shared/forms/turkish_currency_input_formatter.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace velmora {

ChargeLineEditor::ChargeLineEditor(const ChargeRunLineModel& line, bool overridden, QWidget* parent)
    : QWidget(parent)
    , m_line(line)
    , m_overridden(overridden)
    , m_lastText(InputRules::formatCurrencyForEditing(line.amount))
{
    setObjectName(u"chargeLine-"_s + line.unitId);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(8);
    const QString name = line.blockName + u" · No "_s + line.unitNumber;
    m_name = new TokenLabel(name, TokenLabel::Role::Muted, 13.5, QFont::Medium, this);
    m_name->setObjectName(u"chargeLineName"_s);
    m_name->setTextFormat(Qt::PlainText);
    row->addWidget(m_name, 1);

    m_amount = new QLineEdit(m_lastText, this);
    m_amount->setObjectName(u"chargeLineAmount"_s);
    m_amount->setFixedWidth(kFieldWidth);
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->setAccessibleName(name);
    // textEdited reports typing but not setText(), so the setText() inside formatTyped does not
    // call it again.
    connect(m_amount, &QLineEdit::textEdited, this, &ChargeLineEditor::formatTyped);
    connect(m_amount, &QLineEdit::returnPressed, this,
            [this] { emit submitted(m_line, m_amount->text()); });
    row->addWidget(m_amount);
    m_suffix = new TokenLabel(u"₺"_s, TokenLabel::Role::Secondary, 14, QFont::Bold, this);
    row->addWidget(m_suffix);

    m_undo = new TextButton(QString(), TextButton::Tone::Accent, this);
    m_undo->setObjectName(u"chargeLineUndo"_s);
    m_undo->setIconName(u"undo"_s);
    m_undo->setToolTip(kUndoText.toString());
    m_undo->setAccessibleName(kUndoText.toString());
    connect(m_undo, &TextButton::clicked, this, [this] { emit undoRequested(m_line.unitId); });
    // The fields of all rows stay in one column, with an undo button beside them or not.
    QSizePolicy keepRoom = m_undo->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_undo->setSizePolicy(keepRoom);
    row->addWidget(m_undo);
    // Comes last because it uses the name, field, suffix and undo button, which are all made
    // above.
    applyEmphasis();
}

void ChargeLineEditor::setOverridden(bool overridden)
{
    // Changes the look alone; text typed into the field stays as it is.
    m_overridden = overridden;
    applyEmphasis();
}

void ChargeLineEditor::applyEmphasis()
{
    m_name->setRole(m_overridden ? TokenLabel::Role::Accent : TokenLabel::Role::Muted);
    m_name->setFont(
        fontWithPixelSize(font(), 13.5, m_overridden ? QFont::ExtraBold : QFont::Medium));
    QFont amountFont = m_amount->font();
    amountFont.setWeight(QFont::Bold);
    m_amount->setFont(amountFont);
    m_suffix->setRole(m_overridden ? TokenLabel::Role::Accent : TokenLabel::Role::Secondary);
    // The amount is in the accent once set by hand, like the unit's name.
    m_amount->setStyleSheet(m_overridden ? u"QLineEdit { color: palette(highlight); }"_s
                                         : QString());
    m_undo->setVisible(m_overridden);
}

void ChargeLineEditor::formatTyped()
{
    // The money formatter of the currency fields, applied as the user types.
    static const TurkishCurrencyInputFormatter formatter(12);
    // The typed value carries the real cursor. The previous one is given with its cursor at the
    // end, since m_lastText keeps no position.
    const TextEditValue typed{m_amount->text(), m_amount->cursorPosition()};
    const TextEditValue shaped =
        formatter.formatEditUpdate(TextEditValue::atEnd(m_lastText), typed);
    if (shaped.text != m_amount->text())
        m_amount->setText(shaped.text);
    // setText() moves the cursor to the end, so the formatter's position is set afterwards;
    // otherwise an edit in the middle of an amount would throw the cursor to its end.
    m_amount->setCursorPosition(int(shaped.cursor));
    m_lastText = shaped.text;
}

} // namespace velmora

#include "moc_charge_line_editor.cpp"
