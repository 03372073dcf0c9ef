#include "backoffice/goods/editor/OptionPage.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/MessageBox.h"

namespace goods {
namespace {

const CodeTable OptionGroups{{"1", "옵션1"}, {"2", "옵션2"}, {"3", "옵션3"}, {"4", "옵션4"}};
const CodeTable Statuses{
    {DataStatus::Normal, "보이기"}, {DataStatus::Stopped, "안보이기"}, {DataStatus::Deleted, "삭제"}};

RadioRow::Choice statusChoice(const QString& name, const QString& status)
{
    return {name, Statuses.name(status), status};
}

} // namespace

OptionPage::OptionPage()
    : m_status(new RadioRow({statusChoice("radGoodsOpShow", DataStatus::Normal),
                             statusChoice("radGoodsOpNotShow", DataStatus::Stopped),
                             statusChoice("radGoodsOpDelete", DataStatus::Deleted)}))
{
    for (const auto& [code, name] : OptionGroups.entries())
        cbGoodsOpType->addCode(code, name);
    m_status->setCode(DataStatus::Normal);

    QLayout* form = makeForm({{"구분", cbGoodsOpType, "추가금액", makeRow({grow(edtGoodsOpPrice), "원"})},
                              {"옵션명", edtGoodsOpName},
                              {"상태", m_status}});
    fill(this, makeColumn({grow(cxGridGoodsOption), form,
                           makeButtonRow({btnGoodsOpAdd, btnGoodsOpMod, Stretch{}, btnGoodsOpSave})}));

    onClick(btnGoodsOpAdd, this, &OptionPage::addOption);
    onClick(btnGoodsOpMod, this, &OptionPage::changeOption);
    onClick(btnGoodsOpSave, this, &OptionPage::saveClicked);
    connectGuarded(cxGridGoodsOption, &GridView::focusedRecordChanged, this, "cxGridGoodsOptionCellClick",
                   &OptionPage::takeFocusedLine);
    connectGuarded(cxGridGoodsOption, &GridView::cellClicked, this, "cxGridGoodsOptionCellClick",
                   &OptionPage::takeFocusedLine);
}

Grid<OptionPage::Line>* OptionPage::makeGrid()
{
    using enum ColumnKind;
    const Grid<Line>::Columns columns{
        {{.name = "GDS_OPT_TYPE", .caption = "구분", .kind = Code, .width = 72, .codes = OptionGroups}, &Line::group},
        {{.name = "GDS_OPT_DATASTATUS", .caption = "상태", .kind = Code, .width = 80, .codes = Statuses},
         &Line::status},
        {{.name = "GDS_OPT_NM", .caption = "옵션명", .stretch = true}, &Line::name},
        {{.name = "GDS_OPT_PRICE", .caption = "추가금액", .kind = Amount}, &Line::price},
    };
    return makeNamed<Grid<Line>>("cxGridGoodsOption", columns, GridOptions{.sortable = false});
}

void OptionPage::setGoods(const TGOODS_LIST* goods)
{
    std::vector<Line> lines;
    for (int group = 1; goods && group <= OptionGroups.entries().size(); ++group) {
        for (const TGOOD_OP& option : *goods->optionList(group)) {
            if (option.DATA_STATUS != DataStatus::Deleted) {
                lines.push_back({{option.ST_GOODS_OP_NO, QString::number(group), option.DATA_STATUS, option.OPTION_NAME,
                                  option.OPTION_PRICE}});
            }
        }
    }
    cxGridGoodsOption->focusRecord(-1);
    cxGridGoodsOption->setRecords(std::move(lines));
    cbGoodsOpType->setCurrentIndex(0);
    edtGoodsOpName->clear();
    edtGoodsOpPrice->setValue(0);
}

void OptionPage::setLocked(bool locked)
{
    for (QPushButton* button : {btnGoodsOpAdd, btnGoodsOpMod, btnGoodsOpSave})
        button->setDisabled(locked);
}

std::vector<Option> OptionPage::checkedChanges()
{
    std::vector<Option> changes;
    for (int index = 0; index < cxGridGoodsOption->recordCount(); ++index) {
        const Line& line = cxGridGoodsOption->record(index);
        if (line.name.trimmed().isEmpty()) {
            cxGridGoodsOption->focusRecord(index);
            ShowMsgBox("옵션 상품명이 있어야 합니다.");
            return {};
        }
        if (line.changed)
            changes.push_back(line);
    }
    return changes;
}

OptionPage::Line OptionPage::enteredLine() const
{
    return {{.group = cbGoodsOpType->value(),
             .status = m_status->code(),
             .name = edtGoodsOpName->committedText().trimmed(),
             .price = QString::number(edtGoodsOpPrice->value())},
            true};
}

void OptionPage::takeFocusedLine()
{
    if (const Line* line = cxGridGoodsOption->focusedRecord()) {
        edtGoodsOpName->setText(line->name);
        edtGoodsOpPrice->setValue(CellValue(line->price).toInteger());
        if (Statuses.contains(line->status))
            m_status->setCode(line->status);
    }
}

void OptionPage::addOption()
{
    const Line line = enteredLine();
    const std::vector<Line>& lines = cxGridGoodsOption->records();
    const auto place = line.group == "1" ? std::ranges::find(lines, "2", &Line::group) : lines.end();
    if (line.status == DataStatus::Deleted)
        ShowMsgBox("삭제상태는 추가할 수 없습니다.");
    else if (line.name.isEmpty())
        ShowMsgBox("옵션명을 입력해야 합니다.");
    else
        cxGridGoodsOption->insert(place - lines.begin(), line);
}

void OptionPage::changeOption()
{
    const int index = cxGridGoodsOption->focusedRecordIndex();
    if (index < 0)
        return;
    const Line entered = enteredLine();
    const bool deleting = entered.status == DataStatus::Deleted;
    Line line = cxGridGoodsOption->record(index);
    if (deleting && line.number.isEmpty()) {
        cxGridGoodsOption->remove(index);
        return;
    }

    line.changed = true;
    line.status = entered.status;
    if (!deleting) {
        line.name = entered.name;
        line.price = entered.price;
    }
    cxGridGoodsOption->replace(index, line);
    if (!deleting && line.group != entered.group)
        ShowMsgBox("옵션종류는 변경되지 않습니다.");
}

} // namespace goods
