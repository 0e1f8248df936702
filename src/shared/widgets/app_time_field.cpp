#include "shared/widgets/app_time_field.h"

#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AppTimeField::AppTimeField(const QString& label, QTime time, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_label = new TokenLabel(label, TokenLabel::Role::Secondary, 12, QFont::Medium, this);
    column->addWidget(m_label);
    m_editor = new QTimeEdit(QTime(time.hour(), time.minute()), this);
    m_editor->setObjectName(u"appTimeEditor"_s);
    m_editor->setDisplayFormat(u"HH:mm"_s);
    m_editor->setAccessibleName(label);
    m_editor->setMinimumHeight(44);
    column->addWidget(m_editor);
    connect(m_editor, &QTimeEdit::timeChanged, this, &AppTimeField::timeChanged);
}

QTime AppTimeField::time() const
{
    return m_editor->time();
}

void AppTimeField::setTime(QTime time)
{
    m_editor->setTime(QTime(time.hour(), time.minute()));
}

QString AppTimeField::shownText() const
{
    return m_editor->time().toString(u"HH:mm"_s);
}

void AppTimeField::changeEvent(QEvent* event)
{
    // Enabled with the form: a disabled field shows it.
    if (event->type() == QEvent::EnabledChange)
        m_label->setEnabled(isEnabled());
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_app_time_field.cpp"
