/*
 * Shows the result of a charge calculation and lets single amounts be changed. A call of show()
 * refreshes the figures and warnings, then fills one of two lists and empties the other: plain
 * rows in m_readOnly, or ChargeLineEditor rows in m_editableRows. The editors are tracked twice,
 * in the m_editors hash for reuse across previews and in the layout for their order, and
 * showEditors keeps the two in step. Submitted texts and undo requests are passed on as signals
 * without being applied; a new amount appears once the owner calls show() again.
 */
#include "features/tenant/dues/presentation/charge_preview_view.h"

#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/dues/presentation/charge_line_editor.h"
#include "features/tenant/dues/presentation/dues_line_list.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/transparent_scroll_page.h"
#include "shared/widgets/wrap_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kUnitCount = u"Borçlandırılacak bölüm"_s;
const QString kTotal = u"Toplam tutar"_s;
const QString kAverage = u"Bölüm başına ortalama"_s;

// Names an editor by unit and amount, so a changed amount gives a different key: unit u7 at 15000
// kurus is "u7|15000", and at 16000 it misses and gets a new field holding the new amount.
QString editorKey(const ChargeRunLineModel& line)
{
    return line.unitId + u'|' + QString::number(line.amount.kurus());
}

// The tinted box of the hint above the editable amounts.
class HintBox final : public QWidget {
public:
    explicit HintBox(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(u"customHint"_s);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);
        row->addWidget(new MaterialIconView(u"edit_note"_s, 20, TokenLabel::Role::Accent, this), 0,
                       Qt::AlignTop);
        auto* text = new TokenLabel(ChargePreviewView::kCustomHint.toString(),
                                    TokenLabel::Role::Secondary, 12.5, QFont::Normal, this);
        text->setWordWrap(true);
        row->addWidget(text, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(velmoraTokens(this).accentFaint);
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
    }
};

// The editable lines: as tall as its rows up to the list's height, scrolling beyond it.
class EditableLinesArea final : public QScrollArea {
public:
    explicit EditableLinesArea(QWidget* parent = nullptr)
        : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
    }

    QSize sizeHint() const override
    {
        // Rows 150 high give a hint of 150 and no scrolling; rows 500 high are cut to 320. The
        // vertical policy is Fixed, so the layout takes this height as it is. Without a widget the
        // height is 0.
        const int rows = widget() ? widget()->sizeHint().height() : 0;
        return {200, qMin(rows, ChargePreviewView::kEditableListHeight)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // QScrollArea installs itself as event filter on its widget, which is how the layout requests
    // of the rows arrive here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Rows came or went: the area asks for their room.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

// A warning of the service: the warning icon and the text, in amber.
QWidget* warningRow(const QString& text, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(u"previewWarning"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QColor amber = QColor::fromRgba(kWarningToneRgb);
    auto* icon = new QLabel(row);
    icon->setPixmap(materialIcon(u"warning_amber", amber, 18).pixmap(18, 18));
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto* label = new QLabel(text, row);
    label->setObjectName(u"previewWarningText"_s);
    label->setTextFormat(Qt::PlainText); // the service's text, never markup
    label->setWordWrap(true);
    label->setFont(fontWithPixelSize(label->font(), 12.5, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, amber);
    label->setPalette(palette);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

ChargePreviewView::ChargePreviewView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"chargePreview"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    m_figures = new QWidget(this);
    auto* figures = new WrapLayout(20, Qt::AlignLeft, m_figures);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(figure(u"previewUnitCount"_s, kUnitCount));
    figures->addWidget(figure(u"previewTotal"_s, kTotal));
    figures->addWidget(figure(u"previewAverage"_s, kAverage));
    column->addWidget(m_figures);

    m_warnings = new QWidget(this);
    auto* warnings = new QVBoxLayout(m_warnings);
    warnings->setContentsMargins(0, 0, 0, 0);
    warnings->setSpacing(6);
    column->addWidget(m_warnings);

    m_hint = new HintBox(this);
    column->addWidget(m_hint);

    m_readOnly = new DuesLineList(kReadOnlyListHeight, DuesLineList::kSingleLineRowHeight, this);
    m_readOnly->setObjectName(u"previewLines"_s);
    column->addWidget(m_readOnly);

    auto* editableArea = new EditableLinesArea(this);
    m_editableArea = editableArea;
    m_editableArea->setObjectName(u"previewEditableLines"_s);
    m_editableRows = new QWidget();
    auto* rows = new QVBoxLayout(m_editableRows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    rows->addStretch(1);
    setTransparentScrollPage(editableArea, m_editableRows);
    column->addWidget(m_editableArea);
}

// Builds a box with an empty value above its label. The box carries the object name because
// setFigure finds it again by that name, so the names in the constructor and in show() must match.
QWidget* ChargePreviewView::figure(const QString& name, const QString& label)
{
    auto* box = new QWidget(this);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* value = new TokenLabel({}, TokenLabel::Role::Primary, 20, QFont::Black, box);
    value->setObjectName(u"figureValue"_s);
    column->addWidget(value);
    column->addWidget(new TokenLabel(label, TokenLabel::Role::Muted, 11.5, QFont::Normal, box));
    return box;
}

void ChargePreviewView::setFigure(const QString& name, const QString& value, bool visible)
{
    // The name must be one the constructor gave to figure(), as the box is used without a null
    // test.
    auto* box = m_figures->findChild<QWidget*>(name);
    box->findChild<TokenLabel*>(u"figureValue"_s)->setText(value);
    box->setAccessibleName(value);
    box->setVisible(visible);
}

// Hides QWidget::show() for calls through this class, so making the view visible takes
// setVisible(true) or a QWidget pointer.
void ChargePreviewView::show(const ChargeRunPreviewModel& preview, bool editable,
                             const QSet<QString>& overridden)
{
    setFigure(u"previewUnitCount"_s, QString::number(preview.unitCount));
    setFigure(u"previewTotal"_s, preview.totalAmount.toDisplayText());
    // With no units the average is still computed, then hidden, so averagePerUnit receives a count
    // of 0 as well.
    setFigure(
        u"previewAverage"_s,
        charge_run_rules::averagePerUnit(preview.totalAmount, preview.unitCount).toDisplayText(),
        preview.unitCount > 0);
    m_figures->layout()->invalidate();
    showWarnings(preview.warnings);

    // A preview without lines hides the hint and both lists, leaving the figures and warnings.
    const bool hasLines = !preview.lines.isEmpty();
    m_hint->setVisible(hasLines && editable);
    m_readOnly->setVisible(hasLines && !editable);
    m_editableArea->setVisible(hasLines && editable);
    if (editable) {
        m_readOnly->setLines({});
        showEditors(preview, overridden);
        return;
    }
    // An empty preview retires all editors, so editors() returns none in read-only mode and typed
    // text does not survive a switch to it.
    showEditors({}, {});
    QList<DuesLine> lines;
    for (const ChargeRunLineModel& line : preview.lines) {
        QString title = line.blockName + u" · No "_s + line.unitNumber;
        if (line.duesPlanName && !line.duesPlanName->isEmpty())
            title += u" · "_s + *line.duesPlanName;
        lines.append({.title = title,
                      .value = line.amount.toDisplayText(),
                      .titleColor = DuesLineColor::Muted,
                      .titleWeight = QFont::Normal,
                      .titleSize = 12.5});
    }
    m_readOnly->setLines(std::move(lines));
}

void ChargePreviewView::showWarnings(const QStringList& warnings)
{
    QLayout* rows = m_warnings->layout();
    // takeAt() hands over the item but leaves its widget alive, so both are deleted here; on an
    // empty layout it returns null, which ends the loop.
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& warning : warnings)
        rows->addWidget(warningRow(warning, m_warnings));
    m_warnings->setVisible(!warnings.isEmpty());
}

void ChargePreviewView::showEditors(const ChargeRunPreviewModel& preview,
                                    const QSet<QString>& overridden)
{
    auto* rows = static_cast<QVBoxLayout*>(m_editableRows->layout());
    QHash<QString, ChargeLineEditor*> kept;
    int index = 0;
    for (const ChargeRunLineModel& line : preview.lines) {
        const QString key = editorKey(line);
        // take() removes the match from the old hash, so what is left in m_editors after the loop
        // is exactly the rows the new preview no longer needs.
        ChargeLineEditor* editor = m_editors.take(key);
        if (editor) {
            editor->setOverridden(overridden.contains(line.unitId));
        } else {
            editor = new ChargeLineEditor(line, overridden.contains(line.unitId), m_editableRows);
            connect(editor, &ChargeLineEditor::submitted, this,
                    &ChargePreviewView::overrideSubmitted);
            connect(editor, &ChargeLineEditor::undoRequested, this,
                    &ChargePreviewView::overrideCleared);
        }
        // Reused editors are pulled out and put back at their new place: rows A, B shown as B, A
        // end at index 0 and 1. Inserting by index also keeps the stretch below them.
        rows->removeWidget(editor);
        rows->insertWidget(index++, editor);
        editor->setEnabled(!m_busy);
        editor->show();
        kept.insert(key, editor);
    }
    for (ChargeLineEditor* gone : std::as_const(m_editors)) {
        rows->removeWidget(gone);
        gone->hide();
        // Deletion waits for the event loop, because show() may be running inside a signal this
        // very editor emitted. Until then it is already hidden and out of the layout, so editors()
        // does not list it.
        gone->deleteLater();
    }
    m_editors = std::move(kept);
    m_editableArea->updateGeometry();
}

void ChargePreviewView::setBusy(bool busy)
{
    // Remembered as well as applied, since showEditors may create rows while a request runs.
    m_busy = busy;
    for (ChargeLineEditor* editor : std::as_const(m_editors))
        editor->setEnabled(!busy);
}

QList<ChargeLineEditor*> ChargePreviewView::editors() const
{
    QList<ChargeLineEditor*> ordered;
    const auto* rows = m_editableRows->layout();
    for (int i = 0; i < rows->count(); ++i) {
        // The stretch is an item without a widget, so the cast gives null and it is skipped. The
        // order comes from the layout because the hash has none.
        if (auto* editor = qobject_cast<ChargeLineEditor*>(rows->itemAt(i)->widget()))
            ordered.append(editor);
    }
    return ordered;
}

ChargeLineEditor* ChargePreviewView::editor(const QString& unitId) const
{
    // Searched by unit alone, as the hash key also needs the amount. The result is null in
    // read-only mode or for an unknown unit, and the pointer holds until a later show() drops the
    // row.
    for (ChargeLineEditor* editor : editors()) {
        if (editor->line().unitId == unitId)
            return editor;
    }
    return nullptr;
}

} // namespace velmora

#include "moc_charge_preview_view.cpp"
