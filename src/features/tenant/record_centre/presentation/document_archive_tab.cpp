/*
 * Shows a list of documents as rows, with a pill that switches between active and archived ones
 * and an upload button. The tab loads and changes nothing itself: clicks leave as signals, and the
 * owner answers through showView() and showDocuments(). The two are separate calls because the
 * chosen view can change before its documents are there. Each showDocuments() builds the section's
 * content anew, either a list or an empty state.
 */
#include "features/tenant/record_centre/presentation/document_archive_tab.h"

#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "features/tenant/record_centre/presentation/record_row.h"
#include "shared/format/date_formats.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_section.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/wrap_layout.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

DocumentArchiveTab::DocumentArchiveTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"documentArchiveTab"_s);
    auto* actions = new QWidget();
    actions->setObjectName(u"documentActions"_s);
    auto* wrap = new WrapLayout(8, Qt::AlignRight, actions);
    // The pill has a second text for its chosen state, so in the archived view it names the way
    // back to the active documents.
    m_switch = new ChoicePill(u"Arşivlenenler"_s, ChoicePill::Kind::Archive);
    m_switch->setChosenText(u"Aktif belgeler"_s);
    m_switch->setObjectName(u"archivedViewButton"_s);
    // The click only asks for the switch. The checked state is set in showView(), so the owner
    // decides which view counts.
    connect(m_switch, &ChoicePill::clicked, this, [this] { emit viewSwitchRequested(); });
    m_upload = new AppButton(
        u"Belge yükle"_s, [this] { emit uploadRequested(); }, u"upload_file"_s);
    m_upload->setObjectName(u"uploadDocumentButton"_s);
    wrap->addWidget(m_switch);
    wrap->addWidget(m_upload);
    m_section = new TenantSection(u"Özel belge arşivi"_s,
                                  u"Dosyalar public URL üretmeden yetkili oturumla açılır ve "
                                  u"bütünlük kontrolünden geçer."_s,
                                  nullptr, actions);
    m_section->setObjectName(u"documentSection"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_section);
}

// Touches only the pill and the upload button. Rows already on show keep the action of the list
// they came from until showDocuments() replaces them.
void DocumentArchiveTab::showView(bool archivedView)
{
    m_switch->setChecked(archivedView);
    m_upload->setVisible(!archivedView);
}

QString DocumentArchiveTab::subtitleOf(const SupportDocument& document)
{
    return record_centre_rules::documentCategoryLabel(document.category) + u" · "_s
           + formatDay(std::optional(document.documentDate)) + u" · "_s
           + record_centre_rules::documentSizeText(document.sizeBytes);
}

// `archivedList` describes the documents passed in, not the pill's state, so a row's action fits
// its own document even if the user has switched views in the meantime.
void DocumentArchiveTab::showDocuments(const QList<SupportDocument>& documents, bool archivedList)
{
    // An empty list gets a hint that fits its view, and only the active one invites an upload. The
    // early return keeps the row code below from replacing it with an empty list.
    if (documents.isEmpty()) {
        auto* empty =
            archivedList
                ? new TenantEmptyState(u"inventory_2"_s, u"Arşiv boş"_s,
                                       u"Arşivlenmiş belge bulunmuyor."_s)
                : new TenantEmptyState(u"folder_open"_s, u"Belge yok"_s,
                                       u"Sözleşme, fatura veya personel belgesi yükleyin."_s);
        empty->setObjectName(u"documentsEmpty"_s);
        m_section->setChild(empty);
        return;
    }
    auto* list = new QWidget();
    list->setObjectName(u"documentList"_s);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    for (const SupportDocument& document : documents) {
        auto* row = new RecordRow(document.title, RecordRow::Kind::Opens, list);
        // The id keeps row names distinct, while the widgets inside use the same names in each row
        // and are found through their row.
        row->setObjectName(u"documentRow-"_s + document.id);
        row->row()->addWidget(
            new MaterialIconView(document.isPdf() ? u"picture_as_pdf"_s : u"image"_s, 26,
                                 TokenLabel::Role::Accent, row),
            0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto* title = new TokenLabel(document.title, TokenLabel::Role::Primary, 14, QFont::Bold);
        title->setObjectName(u"documentTitle"_s);
        // Titles are typed by users. Plain text shows one such as "<b>Kira</b>" literally, where a
        // label's automatic format detection could render it as markup.
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        auto* subtitle =
            new TokenLabel(subtitleOf(document), TokenLabel::Role::Muted, 12.5, QFont::Normal);
        subtitle->setObjectName(u"documentSubtitle"_s);
        subtitle->setTextFormat(Qt::PlainText);
        subtitle->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(subtitle);
        // Stretch 1 gives the texts the spare width and pushes the actions and the trailing icon
        // to the right edge.
        row->row()->addLayout(texts, 1);
        // A row offers just one of the two moves: restoring in the archived list, archiving in the
        // active one. The lambdas copy the document, because `document` refers to an element of
        // the caller's list, which may be gone by the time of the click.
        if (archivedList) {
            connect(row->addIconAction(u"restoreDocument"_s, u"unarchive"_s, u"Arşivden geri al"_s,
                                       TextButton::Tone::Accent),
                    &TextButton::clicked, this,
                    [this, document] { emit restoreRequested(document); });
        } else {
            connect(row->addIconAction(u"archiveDocument"_s, u"archive"_s, u"Arşivle"_s,
                                       TextButton::Tone::Muted),
                    &TextButton::clicked, this,
                    [this, document] { emit archiveRequested(document); });
        }
        // Says that the row opens its file; the row itself does it.
        row->row()->addWidget(
            new MaterialIconView(u"open_in_new"_s, 18, TokenLabel::Role::Muted, row), 0,
            Qt::AlignVCenter);
        // Opening is tied to the whole row and works the same in both lists.
        connect(row, &RecordRow::clicked, this, [this, document] { emit openRequested(document); });
        rows->addWidget(row);
    }
    m_section->setChild(list);
}

} // namespace velmora

#include "moc_document_archive_tab.cpp"
