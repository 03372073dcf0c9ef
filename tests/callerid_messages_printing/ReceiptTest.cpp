#include "callerid_messages_printing/printing/Receipt.h"
#include "callerid_messages_printing/printing/ReceiptText.h"
#include "support/Rows.h"

using testing::ElementsAre;

namespace {

using printing::Columns;
using printing::ListedOrder;
using printing::readReceipt;

/// The body of the 48-column document.
constexpr Columns WideBody{.name = 28, .wrapAfter = 14, .price = 7, .quantity = 5, .amount = 8};

Reply receiptReply(const QString& cardAmount, const Rows& goods = {}, const Rows& addOns = {})
{
    Reply reply;
    reply.received = true;
    reply.code = "1";
    reply.rows = {Row::fromFields(rowWith(37, {{{0, "A1"}, {1, "17"}, {6, "4001"}, {28, cardAmount}}}))};
    reply.rows2 = goods;
    reply.rows3 = addOns;
    return reply;
}

/// A goods row of that price kind, base prices and option prices.
Row goodsRow(const QString& name, const QString& quantity, const QString& kind, const QString& first,
             const QString& second, const QString& key, std::map<int, QString> options = {})
{
    options.merge(std::map<int, QString>{
        {0, "G" + key}, {1, name}, {2, quantity}, {3, first}, {4, second}, {5, kind}, {11, key}});
    return Row::fromFields(rowWith(16, {options}));
}

} // namespace

TEST(Receipt, AGoodsLineWhosePriceOrAmountNoWholeNumberHoldsPrintsNoneAndNeverAWrappedOne)
{
    const Rows goods = {
        // The options take the base price past the last whole number of 64 bits.
        goodsRow("A", "1", "1", "9223372036854775807", "", "1", {{8, "1"}}),
        // The price fits, three of it do not.
        goodsRow("B", "3", "1", "4611686018427387904", "", "2"),
        // Past the end and back: the sum is what counts.
        goodsRow("C", "1", "1", "9223372036854775807", "", "3", {{8, "1"}, {10, "-1"}}),
        goodsRow("D", "2", "2", "9000", "8000", "4", {{8, "300"}, {13, "200"}}),
    };
    const Rows addOns = {Row::fromFields({"4", "X1", "E", "4611686018427387904", "2"})};
    const std::optional<printing::Receipt> receipt =
        readReceipt(ListedOrder{.number = "A1"}, receiptReply("", goods, addOns));
    ASSERT_TRUE(receipt);
    const QString pad27(27, u' ');
    EXPECT_THAT(printing::goodsLines(receipt->goods, WideBody),
                ElementsAre("A" + pad27 + "      0" + "    1" + "       0",
                            "B" + pad27 + "4,611,686,018,427,387,904" + "    3" + "       0",
                            "C" + pad27 + "9,223,372,036,854,775,807" + "    1" + "9,223,372,036,854,775,807",
                            "D" + pad27 + "  8,500" + "    2" + "  17,000",
                            // The name column is trimmed before it is padded.
                            "+E" + QString(26, u' ') + "4,611,686,018,427,387,904" + "    2" + "       0"));
}

TEST(Receipt, ACardAmountThatNoWholeNumberHoldsReadsAsNone)
{
    const struct {
        QString given;
        qint64 read;
    } cases[] = {{"1e30", 0}, {"-1e19", 0}, {"9,007,199,254,740,992", 9007199254740992}, {"12,000", 12000}};
    for (const auto& [given, read] : cases) {
        SCOPED_TRACE(given.toStdString());
        const std::optional<printing::Receipt> receipt = readReceipt(ListedOrder{.number = "A1"}, receiptReply(given));
        ASSERT_TRUE(receipt);
        EXPECT_EQ(receipt->cardAmount, read);
    }
}
