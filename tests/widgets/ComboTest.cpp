/*
 * Checks two combo boxes through what they show and which signals they send: one keeps a code that
 * may be missing from its list, the other ticks items while its list stays open. The signal spies
 * separate changes by the user, which are reported, from changes by code, which are not.
 */
#include "widgets/CheckCombo.h"
#include "widgets/CodeCombo.h"
#include "widgets/Theme.h"

#include "support/Printers.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void clickItem(QComboBox& combo, int index)
{
    // visualRect is in the viewport's coordinates, so the click goes there. Call this with the
    // popup open.
    const QRect item = combo.view()->visualRect(combo.model()->index(index, 0));
    QTest::mouseClick(combo.view()->viewport(), Qt::LeftButton, {}, item.center());
}

TEST(CodeCombo, KeepsAValueThatIsNotListedUntilItsItemArrives)
{
    CodeCombo combo;
    combo.setValue("B2");
    combo.addCode("B1", "강남", 5000);
    EXPECT_EQ(combo.value(), "B2");
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_FALSE(combo.hasValue("B2"));
    EXPECT_EQ(combo.tag(), 0);

    combo.addCode("B2", "서초", 7000);
    EXPECT_EQ(combo.currentText(), "서초");
    EXPECT_EQ(combo.tag(), 7000);

    // Codes are compared with their case: "b1" does not find "B1".
    combo.setValue("b1");
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.clear();
    EXPECT_EQ(combo.value(), "");
    combo.addCode("", "전체");
    EXPECT_EQ(combo.currentText(), "전체");
    EXPECT_TRUE(combo.hasValue(""));
}

TEST(CodeCombo, ReportsOnlyChangesByTheUser)
{
    CodeCombo combo;
    const QSignalSpy edited(&combo, &CodeCombo::valueEdited);
    combo.addCode("1", "현금");
    combo.addCode("2", "카드");
    combo.setValue("2");
    combo.show();
    combo.showPopup();
    // Return chooses the item that is already current, so there is no change to report.
    QTest::keyClick(combo.view(), Qt::Key_Return);
    EXPECT_EQ(edited.count(), 0);

    QTest::keyClick(&combo, Qt::Key_Up);
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].toString(), "1");
}

TEST(CheckCombo, StaysOpenWhileItemsAreTicked)
{
    Theme::apply();
    CheckCombo combo;
    const QSignalSpy opened(&combo, &CheckCombo::opened);
    const QSignalSpy closed(&combo, &CheckCombo::closed);
    const QSignalSpy toggled(&combo, &CheckCombo::itemToggled);
    combo.addItem("강남총판", "강남", true);
    combo.addItem("서초총판");
    combo.addItem("송파총판");
    combo.show();

    combo.showPopup();
    clickItem(combo, 1);
    // An item's second text stands for it in the summary; 서초총판 has none and shows its caption.
    EXPECT_EQ(combo.summary(), "강남, 서초총판");
    QTest::keyClick(combo.view(), Qt::Key_Space);
    // Item 0 began ticked and the click added 1; Space took 0 off again.
    EXPECT_EQ(combo.checkedIndexes(), QList<int>{1});
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(closed.count(), 0);

    QTest::keyClick(combo.view(), Qt::Key_Escape);
    combo.setAllChecked(true);
    EXPECT_EQ(closed.count(), 1);
    // The click and the Space count; setAllChecked adds nothing.
    EXPECT_EQ(toggled.count(), 2);
}

} // namespace
