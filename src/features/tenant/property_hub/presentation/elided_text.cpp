/*
 * Keeps a label's text cut to its current width by means of an event filter that remembers the
 * full text. The first call for a label creates the filter and later calls find it again by name,
 * so each label has one.
 */
#include "features/tenant/property_hub/presentation/elided_text.h"

#include <QEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kFilterName = u"elidedText"_s;

// Keeps the label's text cut to its width.
class ElideFilter final : public QObject {
public:
    // The label is the parent, so the filter is destroyed with it.
    explicit ElideFilter(QLabel* label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(kFilterName);
        label->installEventFilter(this);
    }
    Q_DISABLE_COPY_MOVE(ElideFilter)

    void setText(const QString& text, int lines)
    {
        m_text = text;
        m_lines = std::max(1, lines);
        m_label->setAccessibleName(text);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Resize)
            apply();
        // False lets the label handle the resize as well.
        return false;
    }

private:
    void apply()
    {
        // With a width of 100, two lines and an average character of 7, the room is 200 - 42 =
        // 158.
        const QFontMetrics metrics = m_label->fontMetrics();
        // Wrapped lines waste some room at their ends; a few characters' worth per line.
        const int room =
            m_label->width() * m_lines - (m_lines - 1) * metrics.averageCharWidth() * 6;
        const QString shown = metrics.elidedText(m_text, Qt::ElideRight, std::max(0, room));
        // Setting an unchanged text again would only cause needless layout work.
        if (m_label->text() != shown)
            m_label->setText(shown);
    }

    QLabel* m_label;
    QString m_text;
    int m_lines = 1;
};

} // namespace

void setElidedText(QLabel* label, const QString& text, int lines)
{
    // ElideFilter has no Q_OBJECT, so it is looked up as a QObject by name and cast; no other
    // direct child of the label may bear that name.
    auto* filter = static_cast<ElideFilter*>(
        label->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly));
    if (!filter)
        filter = new ElideFilter(label);
    filter->setText(text, lines);
}

} // namespace velmora
