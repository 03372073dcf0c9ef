#include "callerid_messages_printing/messages/MessageRow.h"

#include "session/CodeTables.h"

namespace messages {
namespace {

CodeTable viewTypes()
{
    return {{"1", "토스트"}, {"2", "메세지박스"}, {"3", "답장"}, {"9", "기타정의"}};
}

CodeTable groupTypes()
{
    return {{"W", "배송원"}, {"1", "상담원"},   {"2", "종업원"},   {"3", "가맹점"},
            {"5", "총판"},   {"6", "배송그룹"}, {"7", "제휴본사"}, {"9", "시스템"}};
}

} // namespace

Grid<MessageRow>::Columns messageColumns(const QList<MessageField>& shown, int lines)
{
    using enum ColumnVisibility;
    Grid<MessageRow>::Columns columns{
        {{.name = "No", .caption = "No", .kind = ColumnKind::Number, .width = 40, .visibility = Hidden},
         [](const MessageRow& row) { return row.number; }}};
    for (int position = 0; position < MessageFieldCount; ++position) {
        const auto field = static_cast<MessageField>(position);
        GridColumn column{.name = "MSG_" + QString::number(position),
                          .caption = captionOf(field),
                          .visibility = shown.contains(field) ? Shown : Hidden,
                          .lines = lines};
        std::function<CellValue(const MessageRow&)> read = [field](const MessageRow& row) {
            return CellValue(fieldOf(row.message, field));
        };
        switch (field) {
        case MessageField::PutDate:
        case MessageField::ModDate:
            column.width = 70;
            read = [field](const MessageRow& row) { return CellValue(timeOfStamp(fieldOf(row.message, field))); };
            break;
        case MessageField::Content:
            column.stretch = true;
            column.hint = true;
            read = [](const MessageRow& row) { return CellValue(contentOnOneLine(row.message.MSG_CONTENT)); };
            break;
        case MessageField::Title:
            column.width = 160;
            break;
        case MessageField::ViewType:
            column.kind = ColumnKind::Code;
            column.codes = viewTypes();
            break;
        case MessageField::TypeCode:
            read = [](const MessageRow& row) {
                const QString code = row.message.MSG_TYPE_CD.trimmed();
                return CellValue(session::CCB_MT.contains(code) ? session::CCB_MT.name(code) : code);
            };
            break;
        case MessageField::SenderType:
        case MessageField::ReceiverType:
            column.kind = ColumnKind::Code;
            column.codes = groupTypes();
            break;
        case MessageField::SenderDeviceType:
            column.kind = ColumnKind::Code;
            column.codes = {{"C", "PC"}, {"A", "핸드폰"}};
            break;
        case MessageField::Confirmed:
            column.width = 60;
            break;
        default:
            break;
        }
        columns.push_back({column, read});
    }
    return columns;
}

} // namespace messages
