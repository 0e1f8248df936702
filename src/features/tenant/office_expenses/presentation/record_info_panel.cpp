/*
 * Builds a fixed row of an icon beside two wrapping labels and fills it through setTexts(), which
 * can be called again to reuse the same widgets. The labels start empty, and title() and text()
 * read back what the labels hold rather than separate copies.
 */
#include "features/tenant/office_expenses/presentation/record_info_panel.h"

#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

RecordInfoPanel::RecordInfoPanel(QWidget* parent)
    : GlassSurface(14, 16, parent)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_icon = new MaterialIconView(u"info"_s, 22, TokenLabel::Role::Accent, content);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = new TokenLabel({}, TokenLabel::Role::Primary, 14, QFont::Bold, content);
    m_title->setObjectName(u"recordInfoTitle"_s);
    m_title->setWordWrap(true);
    m_text = new TokenLabel({}, TokenLabel::Role::Muted, 12.5, QFont::Normal, content);
    m_text->setObjectName(u"recordInfoText"_s);
    m_text->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    row->addLayout(texts, 1);
    setContent(content);
}

void RecordInfoPanel::setTexts(const QString& icon, const QString& title, const QString& text)
{
    m_icon->setName(icon);
    m_title->setText(title);
    m_text->setText(text);
    // The accessible texts are separate from the labels, so they are updated here as well;
    // otherwise a screen reader would keep announcing the previous note.
    setAccessibleName(title);
    setAccessibleDescription(text);
}

QString RecordInfoPanel::title() const
{
    return m_title->text();
}

QString RecordInfoPanel::text() const
{
    return m_text->text();
}

} // namespace velmora

#include "moc_record_info_panel.cpp"
