/*
 * Builds one editable line for a block of a new site out of a name field, a count field and a
 * remove button, and passes the user's actions on as signals. The row neither removes itself nor
 * adds up counts: it emits countChanged and removeRequested and leaves the reaction to its owner,
 * which reads name() and count() as raw text.
 */
#include "features/tenant/register/presentation/block_draft_row.h"

#include "features/tenant/register/domain/register_form_rules.h"
#include "features/tenant/register/presentation/breakpoint_row.h"
#include "features/tenant/register/presentation/register_fields.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/text_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

BlockDraftRow::BlockDraftRow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"blockDraftRow"_s);
    m_name = new AppTextField({.label = u"Blok adı"_s,
                               .hint = u"Örn. A Blok"_s,
                               .maxLength = 100,
                               .validator = &register_rules::validateBlockName},
                              this);
    m_name->setObjectName(u"blockNameField"_s);
    m_count = velmora::countField(u"Bölüm sayısı"_s, {}, this);
    m_count->setObjectName(u"blockCountField"_s);
    // The starting value is set before the signal is connected, so it is not passed on as a
    // change.
    m_count->setText(u"10"_s);
    connect(m_count, &AppTextField::changed, this, &BlockDraftRow::countChanged);

    m_remove = new TextButton({}, TextButton::Tone::Danger, this);
    m_remove->setObjectName(u"removeBlock"_s);
    m_remove->setIconName(u"delete_outline"_s);
    m_remove->setToolTip(u"Bloğu kaldır"_s);
    m_remove->setAccessibleName(u"Bloğu kaldır"_s);
    connect(m_remove, &TextButton::clicked, this, &BlockDraftRow::removeRequested);

    // Side by side the count and the button share a third; stacked they stand below the name.
    auto* countAndRemove = new QWidget(this);
    auto* pair = new QHBoxLayout(countAndRemove);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(10);
    pair->addWidget(m_count, 1);
    pair->addWidget(m_remove, 0, Qt::AlignTop);

    // Below 520 the two parts stack. At a width of 610, the 600 left after the spacing of 10
    // splits 2:1 into 400 for the name and 200 for the pair.
    auto* row = new BreakpointRow(520, {.sideBySide = 10, .stacked = 10}, this);
    row->addWidget(m_name, 2);
    row->addWidget(countAndRemove, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(row);
}

QString BlockDraftRow::name() const
{
    return m_name->text();
}

QString BlockDraftRow::count() const
{
    return m_count->text();
}

void BlockDraftRow::setRemovable(bool removable)
{
    m_remove->setVisible(removable);
}

bool BlockDraftRow::validate()
{
    // Both fields are checked before the results are combined; a direct && would skip the count's
    // message whenever the name fails. A field's validate() gives a message on failure, hence the
    // negation.
    const bool nameValid = !m_name->validate();
    const bool countValid = !m_count->validate();
    return nameValid && countValid;
}

} // namespace velmora

#include "moc_block_draft_row.cpp"
