#include "drawn_texts.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QLineEdit>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The font the first run of `text` was drawn in by `widget` or a child of it.
std::optional<QFont> fieldValueFont(const QList<DrawnText>& drawn, const QWidget* widget,
                                    const QString& text)
{
    for (const DrawnText& run : drawn) {
        // A line edit draws its text as a glyph run, which carries no characters.
        if (run.widget && (run.widget == widget || widget->isAncestorOf(run.widget))
            && !run.isIcon()
            && (run.text == text || (run.text.isEmpty() && qobject_cast<QLineEdit*>(run.widget))))
            return run.font;
    }
    return std::nullopt;
}

} // namespace

// A value reads the same in every kind of field of a form: typed, chosen from a list or picked
// as a date, in the text field's type and weight.
class TestFieldValueType : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { applyThemeForTest(ThemeMode::Light); }

    void everyFieldValue_isDrawnInTheTextFieldsType_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << int(ThemeMode::Light);
        QTest::newRow("dark") << int(ThemeMode::Dark);
    }
    void everyFieldValue_isDrawnInTheTextFieldsType()
    {
        QFETCH(int, mode);
        applyThemeForTest(ThemeMode(mode));
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* typed = new AppTextField({.label = u"Açıklama"_s}, &window);
        column->addWidget(typed);
        auto* chosen = new AppDropdownFormField(u"Kategori"_s, &window);
        chosen->addItem(u"Elektrik"_s);
        chosen->setCurrentIndex(0);
        column->addWidget(chosen);
        auto* picked = new AppDateField(u"Tarih"_s, QDate(2026, 3, 31), QDate(2000, 1, 1),
                                        QDate(2200, 1, 1), &window);
        column->addWidget(picked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(typed->findChild<QLineEdit*>(), u"Aidat"_s);

        const QList<DrawnText> drawn = recordDrawnTexts(&window);
        const std::optional<QFont> typedFont = fieldValueFont(drawn, typed, u"Aidat"_s);
        QVERIFY(typedFont);
        const QList<std::pair<const QWidget*, QString>> others{{chosen, u"Elektrik"_s},
                                                               {picked, u"31.03.2026"_s}};
        for (const auto& [field, value] : others) {
            const std::optional<QFont> font = fieldValueFont(drawn, field, value);
            QVERIFY2(font, qPrintable(value));
            QCOMPARE(font->pixelSize(), typedFont->pixelSize());
            QCOMPARE(font->weight(), typedFont->weight());
        }
    }
};

VELMORA_TEST(TestFieldValueType)
#include "tst_field_value_type.moc"
