#include "features/tenant/service_requests/presentation/service_request_card.h"

#include "features/tenant/service_requests/domain/request_labels.h"
#include "shared/format/date_formats.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/material_icon_view.h"
#include "shared/widgets/token_label.h"

#include <QHBoxLayout>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kServiceRequestCardDescriptionLines = 2;

// `text` cut to at most `lines` lines of the width it is given, the last one ending in "…".
class ServiceRequestCardElided final : public QWidget {
public:
    ServiceRequestCardElided(const QString& text, TokenLabel::Role role, int lines)
        : m_label(new TokenLabel({}, role, 14, QFont::Normal, this))
        , m_full(text)
        , m_lines(lines)
    {
        m_label->setTextFormat(Qt::PlainText);
        m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAccessibleName(text);
        setToolTip(text);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(m_label->fontMetrics().lineSpacing() * m_lines);
    }

    QString shownText() const { return m_label->text(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_label->setGeometry(rect());
        m_label->setText(ServiceRequestCard::cutToLines(m_full, m_label->font(),
                                                        contentsRect().width(), m_lines));
    }

private:
    TokenLabel* m_label;
    QString m_full;
    int m_lines;
};

} // namespace

QString ServiceRequestCard::cutToLines(const QString& text, const QFont& font, int width, int lines)
{
    const QString flat = text.simplified();
    if (flat.isEmpty())
        return {};
    width = qMax(1, width);
    // The text is shaped once, on one line; a piece's width is then the difference of two cursor
    // positions, rounded as QFontMetrics rounds a measured string.
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine whole = layout.createLine();
    layout.endLayout();
    const auto advance = [&whole](qsizetype from, qsizetype to) {
        return qRound(whole.cursorToX(int(to)) - whole.cursorToX(int(from)));
    };
    // Fill the first lines word by word, then cut the rest into the last one.
    QString shown;
    qsizetype start = 0;
    for (int line = 0; line < lines - 1 && start < flat.size(); ++line) {
        qsizetype end = start;
        qsizetype lastBreak = -1;
        while (end < flat.size() && advance(start, end + 1) <= width) {
            if (flat.at(end).isSpace())
                lastBreak = end;
            ++end;
        }
        if (end == flat.size()) {
            shown += QStringView(flat).mid(start);
            start = end;
            break;
        }
        const qsizetype cut = lastBreak > start ? lastBreak : qMax(start + 1, end);
        shown += QStringView(flat).mid(start, cut - start);
        shown += u'\n';
        start = cut;
        if (start < flat.size() && flat.at(start).isSpace())
            ++start;
    }
    if (start < flat.size())
        shown += QFontMetrics(font).elidedText(flat.mid(start), Qt::ElideRight, width);
    return shown;
}

QString ServiceRequestCard::reporterLine(const ServiceRequestModel& request)
{
    QString line = u"Oluşturan: "_s + request.reporterSummary();
    const QString contact = request.reporterContactSummary();
    if (!contact.isEmpty())
        line += u" · "_s + contact;
    return line;
}

ServiceRequestCard::ServiceRequestCard(const ServiceRequestModel& request, QWidget* parent)
    : TappableSurface(18, 22, parent)
    , m_id(request.id)
{
    setObjectName(u"serviceRequestCard-"_s + request.id);
    connect(this, &TappableSurface::tapped, this, [this] { emit openRequested(m_id); });
    setAccessibleName(request.title);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(8);
    // Every line of the card is one line (the description two), so that every card of the list
    // is as high as the others whatever its request says: the list measures one card for all.
    auto* title = new ElidedLabel(request.title, TokenLabel::Role::Primary, 16, QFont::Bold, this);
    title->setObjectName(u"requestTitle"_s);
    titleRow->addWidget(title, 1);
    auto* priority =
        new StatusChip(request_labels::requestPriorityLabel(request.priority),
                       request_labels::requestPriorityTone(request.priority), {}, this);
    priority->setObjectName(u"requestPriority"_s);
    titleRow->addWidget(priority, 0, Qt::AlignTop);
    auto* status = new StatusChip(request_labels::requestStatusLabel(request.status),
                                  request_labels::requestTone(request.status), {}, this);
    status->setObjectName(u"requestStatus"_s);
    titleRow->addWidget(status, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    auto* origin = new ElidedLabel(request.referenceNo + u" · "_s
                                       + request_labels::requestCategoryLabel(request.category)
                                       + u" · "_s + request.locationAndReporterLabel(),
                                   TokenLabel::Role::Muted, 13, QFont::Normal, this);
    origin->setObjectName(u"requestOrigin"_s);
    column->addWidget(origin);

    auto* description = new ServiceRequestCardElided(
        request.description, TokenLabel::Role::Secondary, kServiceRequestCardDescriptionLines);
    description->setObjectName(u"requestDescription"_s);
    column->addWidget(description);

    auto* footer = new QHBoxLayout();
    footer->setSpacing(6);
    footer->addWidget(new MaterialIconView(u"person_outline"_s, 16, TokenLabel::Role::Muted, this));
    auto* reporter =
        new ServiceRequestCardElided(reporterLine(request), TokenLabel::Role::Muted, 1);
    reporter->setObjectName(u"requestReporter"_s);
    footer->addWidget(reporter, 1);
    footer->addSpacing(8);
    footer->addWidget(
        new MaterialIconView(u"chat_bubble_outline"_s, 16, TokenLabel::Role::Muted, this));
    auto* messages = new TokenLabel(QString::number(request.messageCount), TokenLabel::Role::Muted,
                                    13, QFont::Normal, this);
    messages->setObjectName(u"requestMessageCount"_s);
    footer->addWidget(messages);
    footer->addSpacing(12);
    auto* activity = new TokenLabel(formatDayTime(request.lastActivityAt), TokenLabel::Role::Muted,
                                    13, QFont::Normal, this);
    activity->setObjectName(u"requestLastActivity"_s);
    footer->addWidget(activity);
    column->addLayout(footer);
}

} // namespace velmora

#include "moc_service_request_card.cpp"
