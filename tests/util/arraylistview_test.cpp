// The owner's command is named TEST, so GoogleTest's TEST macro is switched off in this file.
#define GTEST_DONT_DEFINE_TEST 1

#include "util/arraylistview.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListOwner : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system, without the
    // view knowing this class.
    Q_INVOKABLE void TEST(const QString& text) { received << text; }
    QStringList received;
};

} // namespace

GTEST_TEST(ARRAYLISTVIEW, DoubleClickSendsTestToTheOwner)
{
    ListOwner owner;
    auto* view = new ARRAYLISTVIEW(&owner);
    view->resize(200, 100);
    view->addTopLevelItem(new QTreeWidgetItem(QStringList{"Zeile 1"}));
    // Shown before the row's position is asked for, so that the view has been laid out.
    owner.show();
    const QPoint centre = view->visualItemRect(view->topLevelItem(0)).center();
    EXPECT_EQ(view->GetItemAtPosition(centre), view->topLevelItem(0));
    // The single click comes first: exactly one entry is expected below, so it must send nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(owner.received, QStringList({"INHAL"}));
}

// A plain QWidget has no such method, and the double click must pass without effect.
GTEST_TEST(ARRAYLISTVIEW, OwnerWithoutTestIsLeftAlone)
{
    QWidget owner;
    auto* view = new ARRAYLISTVIEW(&owner);
    view->resize(200, 100);
    view->addTopLevelItem(new QTreeWidgetItem(QStringList{"Zeile 1"}));
    owner.show();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->topLevelItem(0)).center());
    // The point lies inside the view but below its only row.
    EXPECT_EQ(view->GetItemAtPosition({150, 90}), nullptr);
}

#include "arraylistview_test.moc"
