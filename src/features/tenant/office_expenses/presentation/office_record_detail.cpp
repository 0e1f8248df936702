/*
 * Shows one record's detail by running a load function and swapping the widget's content for its
 * outcome: a progress bar, an error with a retry button, or titled sections of label and value
 * rows. Nothing is loaded until start() is called, and the retry button calls it again. Each
 * outcome empties the column through clear() before adding its own widgets. The rows are also kept
 * in m_rows, so that each resize can switch them between side-by-side and stacked.
 */
#include "features/tenant/office_expenses/presentation/office_record_detail.h"

#include "core/async/futures.h"
#include "core/async/guarded.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/frame_divider.h"
#include "shared/widgets/indeterminate_bar.h"
#include "shared/widgets/notice.h"
#include "shared/widgets/selectable_on_demand.h"
#include "shared/widgets/text_button.h"
#include "shared/widgets/token_label.h"

#include <QBoxLayout>
#include <QFrame>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace velmora {

OfficeRecordDetail::OfficeRecordDetail(Load load, QWidget* parent)
    : QWidget(parent)
    , m_load(std::move(load))
    , m_column(new QVBoxLayout(this))
{
    setObjectName(u"officeRecordDetail"_s);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
}

void OfficeRecordDetail::start()
{
    // The progress bar appears only before the first answer. On a retry m_loadedOnce is already
    // true, so the error stays visible and its button is merely disabled, which prevents a second
    // load from being started by another click.
    m_loading = true;
    if (!m_loadedOnce)
        showProgress();
    if (m_retry)
        m_retry->setEnabled(false);
    whenDone(
        m_load(), this,
        [this](QList<OfficeDetailSection> sections) {
            m_loading = false;
            m_loadedOnce = true;
            showSections(sections);
        },
        [this](std::exception_ptr error) {
            m_loading = false;
            m_loadedOnce = true;
            showError(tenantApiMessage(error));
        });
}

void OfficeRecordDetail::clear()
{
    // Rows and retry button are forgotten before their widgets go, since arrangeRows() and start()
    // would otherwise reach widgets that are about to be deleted.
    m_rows.clear();
    m_retry = nullptr;
    while (QLayoutItem* item = m_column->takeAt(0)) {
        // Deleting a layout item leaves its widget alive, so the widget needs its own removal. It
        // is hidden at once because deleteLater() waits for the event loop, and until then it
        // would still be painted beside the new content.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void OfficeRecordDetail::showProgress()
{
    clear();
    auto* bar = new IndeterminateBar(4, this);
    bar->setObjectName(u"officeDetailProgress"_s);
    m_column->addWidget(bar);
}

void OfficeRecordDetail::showError(const QString& message)
{
    clear();
    auto* error = new TenantErrorText(message, this);
    m_column->addWidget(error);
    m_retry = new TextButton(u"Tekrar dene"_s, TextButton::Tone::Accent, this);
    m_retry->setObjectName(u"officeDetailRetry"_s);
    connect(m_retry, &TextButton::clicked, this, &OfficeRecordDetail::start);
    m_column->addWidget(m_retry, 0, Qt::AlignLeft);
}

void OfficeRecordDetail::showSections(const QList<OfficeDetailSection>& sections)
{
    clear();
    // Tests for no sections at all. A section whose rows are all skipped below still shows its
    // title and divider.
    if (sections.isEmpty()) {
        auto* none = new TokenLabel(u"Henüz işlem kaydı bulunmuyor."_s, TokenLabel::Role::Muted, 14,
                                    QFont::Normal, this);
        none->setObjectName(u"officeDetailEmpty"_s);
        m_column->addWidget(none);
        return;
    }
    // Built in a box of their own that is shown once with all of them: each row added to the
    // shown column would be shown by itself, and each showing lays the whole column out again.
    auto* box = new QWidget(this);
    box->setObjectName(u"officeDetailSections"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(m_column->spacing());
    bool first = true;
    for (const OfficeDetailSection& section : sections) {
        if (!first)
            column->addSpacing(14);
        first = false;
        auto* title =
            new TokenLabel(section.title, TokenLabel::Role::Primary, 17, QFont::Bold, box);
        title->setObjectName(u"officeDetailSectionTitle"_s);
        // Record text is shown literally; with automatic format detection a value such as
        // "<b>A</b>" would be rendered as markup. The same goes for labels and values below.
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        column->addWidget(title);
        auto* divider = new FrameDivider(box);
        divider->setObjectName(u"officeDetailDivider"_s);
        column->addWidget(divider);
        for (const auto& [label, value] : section.rows) {
            // A missing value and one of blanks only, such as "  ", both drop the row, so no label
            // stands without a value.
            if (!value || value->trimmed().isEmpty())
                continue;
            auto* row = new QWidget(box);
            row->setObjectName(u"officeDetailRow"_s);
            auto* line = new QBoxLayout(QBoxLayout::LeftToRight, row);
            line->setContentsMargins(0, 2, 0, 2);
            line->setSpacing(4);
            auto* name = new TokenLabel(label, TokenLabel::Role::Muted, 13, QFont::Normal, row);
            name->setObjectName(u"officeDetailLabel"_s);
            name->setTextFormat(Qt::PlainText);
            auto* shown = new TokenLabel(*value, TokenLabel::Role::Primary, 14, QFont::Normal, row);
            shown->setObjectName(u"officeDetailValue"_s);
            shown->setTextFormat(Qt::PlainText);
            shown->setWordWrap(true);
            makeSelectableOnDemand(shown);
            line->addWidget(name, 0, Qt::AlignTop);
            line->addWidget(shown, 1);
            column->addWidget(row);
            m_rows.append(row);
        }
    }
    m_column->addWidget(box);
    // The new rows start out side by side whatever the width, and a resize need not follow, so
    // they are arranged for the current width here.
    arrangeRows();
}

void OfficeRecordDetail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeRows();
}

// At 420 and wider the label sits in a 175 wide column; at 419 it moves above its value. The cast
// holds because m_rows contains only rows that showSections() built with a QBoxLayout.
void OfficeRecordDetail::arrangeRows()
{
    const bool columns = width() >= kColumnsWidth;
    for (QWidget* row : std::as_const(m_rows)) {
        auto* line = static_cast<QBoxLayout*>(row->layout());
        line->setDirection(columns ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        auto* name = row->findChild<TokenLabel*>(u"officeDetailLabel"_s);
        if (columns)
            name->setFixedWidth(kLabelWidth);
        else
            name->setMinimumWidth(0), name->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

// Flattens the column in display order, looking inside the sections box so that its titles and
// rows count like direct content. Spacing items have no widget and are skipped along with
// dividers. A row with label "Plaka" and value "34 A 1" becomes "Plaka: 34 A 1", and a running
// progress bar becomes "…".
QStringList OfficeRecordDetail::shownTexts() const
{
    QList<QWidget*> shown;
    for (int index = 0; index < m_column->count(); ++index) {
        QWidget* widget = m_column->itemAt(index)->widget();
        if (widget && widget->objectName() == u"officeDetailSections") {
            const QLayout* sections = widget->layout();
            for (int at = 0; at < sections->count(); ++at)
                shown << sections->itemAt(at)->widget();
        } else {
            shown << widget;
        }
    }
    QStringList texts;
    for (QWidget* widget : std::as_const(shown)) {
        if (!widget || widget->objectName() == u"officeDetailDivider")
            continue;
        if (auto* label = qobject_cast<TokenLabel*>(widget)) {
            texts << label->text();
        } else if (widget->objectName() == u"officeDetailRow") {
            texts << widget->findChild<TokenLabel*>(u"officeDetailLabel"_s)->text() + u": "_s
                         + widget->findChild<TokenLabel*>(u"officeDetailValue"_s)->text();
        } else if (auto* error = qobject_cast<TenantErrorText*>(widget)) {
            texts << error->message().value_or(QString());
        } else if (auto* button = qobject_cast<TextButton*>(widget)) {
            texts << button->text();
        } else if (qobject_cast<IndeterminateBar*>(widget)) {
            texts << u"…"_s;
        }
    }
    return texts;
}

QFuture<void> showOfficeRecordDetail(QWidget* context, const QString& title,
                                     OfficeRecordDetail::Load load)
{
    auto* detail = new OfficeRecordDetail(std::move(load));
    QFuture<void> shown =
        showNotice(context, {.icon = u"folder_open"_s,
                             .title = title,
                             .subtitle = u"Kayıt bilgileri ve tarih sıralı işlem geçmişi"_s,
                             .body = detail,
                             .buttonName = u"closeOfficeDetail"_s,
                             .maxWidth = 760,
                             .closeButton = true});
    // Started only after the notice has received the detail as its body, so the progress bar and
    // any answer appear in a widget already placed there.
    detail->start();
    return shown;
}

} // namespace velmora

#include "moc_office_record_detail.cpp"
