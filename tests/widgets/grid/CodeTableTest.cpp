#include "widgets/grid/CodeTable.h"

#include <gtest/gtest.h>

TEST(CodeTable, EveryChangeGivesANewRevisionAndACopyKeepsItsSources)
{
    CodeTable table{{"1001", "현금"}};
    const CodeTable copy = table;
    EXPECT_EQ(copy.revision(), table.revision());
    EXPECT_NE(CodeTable().revision(), CodeTable().revision());

    const quint64 first = table.revision();
    table.add("1002", "카드");
    const quint64 added = table.revision();
    table.add("1001", "현찰");
    EXPECT_NE(added, first);
    EXPECT_NE(table.revision(), added);
    EXPECT_EQ(table.name("1001"), "현찰");
    EXPECT_EQ(copy.name("1001"), "현금");
    EXPECT_EQ(copy.revision(), first);

    // A table put in place of another has its own revision, even with the same codes and names.
    CodeTable replaced{{"1001", "현금"}};
    EXPECT_NE(replaced.revision(), first);
    replaced = copy;
    EXPECT_EQ(replaced.revision(), first);

    // A table handed on still holds the codes that its revision stands for.
    CodeTable handedOn = std::move(replaced);
    CodeTable assigned;
    assigned = std::move(handedOn);
    EXPECT_EQ(replaced.revision(), first);
    EXPECT_EQ(replaced.name("1001"), "현금");
    EXPECT_EQ(handedOn.name("1001"), "현금");
    EXPECT_EQ(assigned.name("1001"), "현금");
}
