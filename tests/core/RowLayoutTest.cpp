#include "core/request/RowLayout.h"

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
        // The name field takes any text, so the flag after it decides.
        {"A1│문 앞│2026-03-02 12:00:00│3000│강남│점│N│홍길동│37.5│", "none"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readBack(text), expected) << text.toStdString();
}

TEST(RowLayout, ARowThatCannotBeReadWholeNamesItself)
{
    const QString text = "A1│문│앞│2026-03-02 12:00:00│3000│강남점│N│홍│길동│37.5│";
    try {
        Layout.whole(Row::fromText(text));
        ADD_FAILURE() << "no reading was expected";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("The row has 10 fields, not 8"));
        EXPECT_THAT(error.what(), testing::HasSubstr(text.toStdString()));
    }
}

} // namespace
