/*
 * Makes up sample orders with repeatable pseudo-random fields and sets up a grid that shows them.
 * A field's index is the shared contract: fieldsOf fills the fields in the same order in which
 * boardColumns declares its columns, and the key and the row style read by index too. A field
 * added or moved in one place must therefore move in the others.
 */
#include "SampleBoard.h"

#include <QHash>
#include <QRandomGenerator>

namespace {

constexpr int ShownColumns = 58;
// Sizes both the amounts in fieldsOf and their columns in boardColumns, which keeps the two
// aligned.
constexpr int SummedColumns = 8;
constexpr int StatusField = 3;

QString pick(QRandomGenerator& random, const QStringList& texts)
{
    return texts[random.bounded(static_cast<int>(texts.size()))];
}

// The number and revision alone seed the generator, so the same pair gives the same texts again,
// while another revision keeps field 1 and redraws the rest. An added draw changes the fields
// drawn after it.
QStringList fieldsOf(int number, int revision)
{
    QRandomGenerator random(number * 31 + revision);
    const auto upTo = [&](int limit) { return QString::number(random.bounded(limit)); };
    const auto time = [&] { return QTime(random.bounded(24), random.bounded(60)).toString("hh:mm"); };
    QStringList fields = {
        "N",
        QString::number(number),
        pick(random, {"행복치킨", "한솥밥집", "바다횟집", "골목분식", "만리장성"}) + ' ' + upTo(400) + "호점",
        pick(random, {"1001", "2001", "3001", "3003"}),
        upTo(60),
        time(),
        time(),
        "010-" + QString::number(random.bounded(1000, 10000)) + '-' + QString::number(random.bounded(1000, 10000)),
        pick(random, {"역삼동", "논현동", "삼성동", "대치동"}) + ' ' + upTo(900) + " 한빛아파트 " + upTo(1500) + "호",
        upTo(9) + '.' + upTo(1000),
        pick(random, {"김", "이", "박", "최"}) + pick(random, {"철수", "영희", "민수", "지우", "서준"}),
    };
    for (int sum = 0; sum < SummedColumns; ++sum)
        fields.append(QString::number(random.bounded(400) * 100));
    // The named fields and sums take indexes 0 to 18. Of the filler, every index divisible by 3
    // gets a memo text, so 19 and 20 are numbers and 21 is a memo.
    while (fields.size() < SampleOrder::FieldCount)
        fields.append(fields.size() % 3 == 0 ? "메모 " + upTo(5000) : upTo(100000));
    return fields;
}

Grid<SampleOrder>::Columns boardColumns()
{
    using enum ColumnKind;
    const CodeTable statuses = {{"1001", "접수"}, {"2001", "요청"}, {"3001", "배차"}, {"3003", "출발"}};
    std::vector<GridColumn> declarations = {
        {.name = "CHK", .kind = Check, .width = 25},
        {.name = "NO", .caption = "당일접수번호", .kind = Number, .format = ",0", .width = 100},
        {.name = "STORE", .caption = "발주가맹점", .width = 130},
        {.name = "STATUS", .caption = "상태", .kind = Code, .width = 60, .codes = statuses},
        {.caption = "경과시간", .kind = Number, .format = ",0분;-,0분", .width = 70},
        {.caption = "접수시간", .width = 70, .alignment = Qt::AlignHCenter},
        {.caption = "배차시간", .width = 70, .alignment = Qt::AlignHCenter},
        {.caption = "고객전화번호", .width = 110},
        {.name = "ADDRESS", .caption = "도착지", .width = 180},
        {.name = "KM", .caption = "거리", .kind = Number, .format = "0.000Km", .width = 76},
        {.name = "RIDER", .caption = "배송원명", .width = 76},
    };
    for (int sum = 1; sum <= SummedColumns; ++sum)
        declarations.push_back(
            {.caption = QString("금액 %1").arg(sum), .kind = Amount, .width = 96, .summary = ColumnSummary::Sum});

    Grid<SampleOrder>::Columns columns;
    for (int index = 0; index < SampleOrder::FieldCount; ++index) {
        const auto visibility = index < ShownColumns ? ColumnVisibility::Shown : ColumnVisibility::Never;
        const GridColumn plain = {.caption = QString("항목 %1").arg(index), .visibility = visibility};
        // Indexes past the declarations, from 19 on, take the plain column, which from index 58 is
        // never shown. The lambda copies the index, as the loop variable is gone when a cell is
        // read.
        columns.emplace_back(index < std::ssize(declarations) ? declarations[index] : plain,
                             [index](const SampleOrder& order) { return order.field(index); });
    }
    return columns;
}

CellStyle styleOf(const SampleOrder& order)
{
    // The views used as keys point at literals, which outlive the static table. Status 1001 has no
    // entry and gets an invalid colour.
    static const QHash<QStringView, QColor> colors = {{u"2001", 0xC0C0C0}, {u"3001", 0x408080}, {u"3003", 0xB362F4}};
    return {.background = colors.value(order.field(StatusField)), .bold = order.field(1).endsWith(u'0')};
}

} // namespace

SampleOrder::SampleOrder(int number, int revision)
{
    const QStringList fields = fieldsOf(number, revision);
    // The texts are joined without a separator, so only m_starts tells them apart: for order 42,
    // "N" and "42" put the next starts 1 and 3 past the first.
    m_text = fields.join(QString());
    for (int index = 0; index < FieldCount; ++index)
        m_starts[index + 1] = m_starts[index] + fields[index].size();
}

SampleBoard::SampleBoard()
    : Grid(boardColumns(), {.filterButtons = true})
{
    // The order number is the key, so revisions of one order share it.
    setKey([](const SampleOrder& order) { return order.field(1).toString(); });
    setRowStyle(styleOf);
    sortBy("NO", Qt::DescendingOrder);
    setFooterText("ADDRESS", "선결제(120):2,400,000 현금(35):700,000 현금(P)(2):40,000 카드(88):1,760,000");
}
