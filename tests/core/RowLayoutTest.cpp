#include "core/request/RowLayout.h"

#include "support/ClientTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

// An order number, a memo, a time, an amount, a name and a flag, a customer's name and a coordinate.
const RowLayout Layout = RowLayout(8)
                             .with(FieldForm::Code, {0})
                             .with(FieldForm::FreeText, {1, 6})
                             .with(FieldForm::DateTime, {2})
                             .with(FieldForm::Number, {3, 7})
                             .with(FieldForm::Flag, {5});

QString readBack(const QString& text)
{
    const std::optional<Row> row = Layout.readWhole(Row::fromText(text));
    return row ? row->fields().join(u'|') : "none";
}

TEST(RowLayout, TheSurplusGoesToTheOneFreeTextThatLeavesEveryOtherFieldInItsForm)
{
    const std::pair<QString, QString> cases[] = {
        {"A1│문 앞│2026-03-02 12:00:00│3000│강남점│N│홍길동│37.5│",
         "A1|문 앞|2026-03-02 12:00:00|3000|강남점|N|홍길동|37.5"},
        {"A1│문 앞│벨│2026-03-02 12:00:00│3000│강남점│N│홍길동│37.5│",
         "A1|문 앞│벨|2026-03-02 12:00:00|3000|강남점|N|홍길동|37.5"},
        {"A1│││2026-03-02│3000│강남점│N│홍길동│37.5│", "A1|│|2026-03-02|3000|강남점|N|홍길동|37.5"},
        {"A1│문 앞│2026-03-02 12:00:00│3000│강남점│N│홍│길│동│37.5│",
         "A1|문 앞|2026-03-02 12:00:00|3000|강남점|N|홍│길│동|37.5"},
        // Each of the two free texts holds one: no single reading.
        {"A1│문│앞│2026-03-02 12:00:00│3000│강남점│N│홍│길동│37.5│", "none"},
        // The store's name takes any text as well; the flag after it tells that it holds the surplus.
        {"A1│문 앞│2026-03-02 12:00:00│3000│강남│점│N│홍길동│37.5│",
         "A1|문 앞|2026-03-02 12:00:00|3000|강남│점|N|홍길동|37.5"},
        // A tail of fields that the layout does not know is left out.
        {"A1│문 앞│2026-03-02 12:00:00│3000│강남점│N│홍길동│37.5│X│",
         "A1|문 앞|2026-03-02 12:00:00|3000|강남점|N|홍길동|37.5"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readBack(text), expected) << text.toStdString();
}

TEST(RowLayout, AFieldFilledOnlyWithItsOwnerDecidesBetweenReadings)
{
    // A memo, a dispatching store's name, a count, a customer's name, the store's code and a coordinate; the empty
    // fields of an order that no store has taken fit any form.
    const RowLayout layout = RowLayout(7)
                                 .with(FieldForm::Code, {0, 5})
                                 .with(FieldForm::FreeText, {1, 2, 4})
                                 .with(FieldForm::Number, {3, 6})
                                 .filledOnlyWith(5, {2});
    const auto read = [&](const QString& text) {
        const std::optional<Row> row = layout.readWhole(Row::fromText(text));
        return row ? row->fields().join(u'|') : "none";
    };
    EXPECT_EQ(read("A1│문│앞│││││37.5│"), "A1|문│앞|||||37.5");
    EXPECT_EQ(read("A1│문│앞│강남점│││S1│37.5│"), "none");
}

TEST(RowLayout, ARowThatCannotBeReadWholeNamesItsOrderButNoneOfItsTexts)
{
    const QString text = "A1│문│앞│2026-03-02 12:00:00│3000│강남점│N│홍│길동│37.5│";
    try {
        Layout.whole(Row::fromText(text));
        ADD_FAILURE() << "no reading was expected";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Order No is A1 not shown: its row has 10 fields, not 8"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("길동")));
    }
}

TEST(RowLayout, ShorterAndLongerRowsOfOtherServersAreToldFromASurplus)
{
    // A code, a name, a flag and a date; older servers end after the flag.
    const RowLayout older = RowLayout(4)
                                .with(FieldForm::Code, {0})
                                .with(FieldForm::FreeText, {1})
                                .with(FieldForm::Flag, {2})
                                .with(FieldForm::DateTime, {3});
    const RowLayout layout = RowLayout(older).mayEndAfter({3});
    const auto read = [](const RowLayout& with, const QString& text) {
        const std::optional<Row> row = with.readWhole(Row::fromText(text));
        return row ? row->fields().join(u'|') : "none";
    };
    const std::pair<QString, QString> cases[] = {
        {"S1│김밥천국│Y│", "S1|김밥천국|Y"},
        {"S1│김밥│천국│Y│", "S1|김밥│천국|Y"},
        {"S1│김밥천국│Y│20260302│", "S1|김밥천국|Y|20260302"},
        {"S1│김밥│천국│Y│20260302│", "S1|김밥│천국|Y|20260302"},
        // Longer than any length, yet only a shorter row with a surplus has its forms.
        {"S1│김밥│천│국│Y│", "S1|김밥│천│국|Y"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(read(layout, text), expected) << text.toStdString();
    // Without the shorter length, a row of the full length is read as it stands.
    EXPECT_EQ(read(older, "S1│김밥│천국│Y│"), "S1|김밥|천국|Y");

    // A list whose rows may go on: a row whose first fields have their forms leaves the rest out.
    const RowLayout goingOn = RowLayout(older).mayGoOn();
    EXPECT_EQ(read(goingOn, "S1│김밥천국│Y│20260302│X│"), "S1|김밥천국|Y|20260302");
    EXPECT_EQ(read(goingOn, "S1│김밥│천국│Y│20260302│"), "S1|김밥│천국|Y|20260302");
}

TEST(RowLayout, AKeyedRowKeepsItsMembersWholeAndLeavesOutThoseItDoesNotKnow)
{
    const Reply reply = Reply::parse(R"({"OUT_CODE":"1","OUT_ROW1":[
        {"C_0":"A1","C_1":"문 앞","C_2":"2026-03-02 12:00:00","C_3":"3000","C_4":"강남점","C_5":"N","C_6":"홍길동","C_7":"37.5","C_8":"9"},
        {"C_0":"A1","C_1":"문│앞","C_2":"2026-03-02 12:00:00","C_3":"3000","C_4":"강남│점","C_5":"N","C_6":"홍│길동","C_7":"37.5"},
        {"C_0":"A1","C_1":"문 앞","C_2":"2026-03-02"}],
        "OUT_ROW2":["A1│문 앞│2026-03-02 12:00:00│3000│강남점│N│홍길동│37.5│9│"]})");
    const auto read = [](const Row& row) {
        const std::optional<Row> read = Layout.readWhole(row);
        return read ? read->fields().join(u'|') : "none";
    };
    ASSERT_EQ(reply.rows.size(), 3);
    EXPECT_EQ(read(reply.rows[0]), "A1|문 앞|2026-03-02 12:00:00|3000|강남점|N|홍길동|37.5");
    EXPECT_EQ(read(reply.rows[1]), "A1|문│앞|2026-03-02 12:00:00|3000|강남│점|N|홍│길동|37.5");
    EXPECT_EQ(read(reply.rows[2]), "A1|문 앞|2026-03-02");
    // The same fields as texts: the last may as well be a split in the customer's name.
    EXPECT_EQ(read(reply.rows2.at(0)), "none");
}

class RowLayoutLog : public ClientTest {};

TEST_F(RowLayoutLog, ARowLeftOutIsLoggedByItsKeyWhereverTheSurplusStands)
{
    // A name, a rider's code, a memo and a flag: the code stands later when the name holds the surplus.
    const RowLayout layout = RowLayout(4)
                                 .keyedBy(1, "Rider")
                                 .with(FieldForm::FreeText, {0, 2})
                                 .with(FieldForm::Code, {1})
                                 .with(FieldForm::Flag, {3});
    const Rows rows{Row::fromText("홍│길동│W1│문 앞│Y│"), Row::fromText("김│철수│W2│문│앞│Y│")};
    const Rows read = layout.wholeRows("CS99_01_V01", rows);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].fields().join(u'|'), "홍│길동|W1|문 앞|Y");
    EXPECT_THAT(installation.log(),
                testing::Contains(HasText("CS99_01_V01 Rider is W2 left out: its row has 6 fields, not 4")));
    EXPECT_THAT(installation.log(), testing::Not(testing::Contains(HasText("철수"))));
}

TEST_F(RowLayoutLog, ATailThatMayBelongToATextIsLeftOutAndNamedInTheLog)
{
    // An order number, a number and an address detail last: "101동│3층" cannot be told from a tail.
    const RowLayout layout =
        RowLayout(3).with(FieldForm::Code, {0}).with(FieldForm::Number, {1}).with(FieldForm::Any, {2});
    EXPECT_EQ(layout.whole(Row::fromText("A7│3000│101동│3층│")).fields().join(u'|'), "A7|3000|101동");
    EXPECT_THAT(
        installation.log(),
        testing::Contains(HasText(
            "Order No is A7: its row has 4 fields, not 3; the last are left out, though they may belong to a text")));

    // A tail after a fixed field could belong to no text, and is left out without a word.
    const RowLayout fixedLast =
        RowLayout(3).with(FieldForm::Code, {0}).with(FieldForm::Any, {1}).with(FieldForm::Number, {2});
    EXPECT_EQ(fixedLast.whole(Row::fromText("A8│문 앞│3000│X│")).fields().join(u'|'), "A8|문 앞|3000");
    EXPECT_THAT(installation.log(), testing::Not(testing::Contains(HasText("Order No is A8"))));
}

} // namespace
