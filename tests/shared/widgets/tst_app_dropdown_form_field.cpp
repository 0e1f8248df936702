#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/dropdown_menu.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAccessible>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

struct Form {
    QWidget window;
    AppDropdownFormField* field;

    explicit Form(int options = 3)
    {
        window.resize(480, 700);
        auto* layout = new QVBoxLayout(&window);
        field = new AppDropdownFormField(u"Ödeme yöntemi"_s, &window);
        for (int i = 1; i <= options; ++i)
            field->addOption(u"Seçenek %1"_s.arg(i), i * 10);
        layout->addWidget(field);
        layout->addStretch();
        window.show();
    }

    DropdownMenu* open() const
    {
        QTest::mouseClick(field, Qt::LeftButton);
        return window.findChild<DropdownMenu*>();
    }
};

} // namespace

class TestAppDropdownFormField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::applyThemeForTest(); }

    void startsWithoutAValueAndCarriesItsLabel()
    {
        Form form;
        QCOMPARE(form.field->currentIndex(), -1);
        QCOMPARE(form.field->value<int>(), std::nullopt);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.field);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        QCOMPARE(accessible->text(QAccessible::Name), u"Ödeme yöntemi"_s);
    }

    void clickingAnItem_choosesItsValue()
    {
        Form form;
        QSignalSpy chosen(form.field, &AppDropdownFormField::valueChosen);
        DropdownMenu* menu = form.open();
        QVERIFY(menu);
        QListView* list = menu->list();
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(form.field->value<int>(), std::optional(20));
        QCOMPARE(form.field->currentText(), u"Seçenek 2"_s);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.constFirst().constFirst().toInt(), 20);
        QTRY_VERIFY(!form.window.findChild<DropdownMenu*>());
    }

    void escapeOrATapOutside_closesWithoutAChoice_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("tap outside") << false;
    }

    void escapeOrATapOutside_closesWithoutAChoice()
    {
        QFETCH(bool, escape);
        Form form;
        form.field->setValue(std::optional(30));
        QSignalSpy chosen(form.field, &AppDropdownFormField::valueChosen);
        QPointer<DropdownMenu> menu = form.open();
        QVERIFY(menu);
        if (escape)
            QTest::keyClick(menu->list(), Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(470, 690));
        QTRY_VERIFY(!menu);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(form.field->value<int>(), std::optional(30));
    }

    void menu_isAtMost340HighAndAsWideAsTheField()
    {
        Form form(40);
        DropdownMenu* menu = form.open();
        QVERIFY(menu);
        QVERIFY(menu->panel()->height() <= AppDropdownFormField::kMenuMaxHeight);
        QCOMPARE(menu->panel()->width(), form.field->width());
        QVERIFY(menu->panel()->geometry().top() >= form.field->geometry().bottom());
    }
};

VELMORA_TEST(TestAppDropdownFormField)
#include "tst_app_dropdown_form_field.moc"
