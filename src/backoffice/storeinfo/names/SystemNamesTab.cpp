/*
 * Lists the places of the address tree that match a search, and opens the window in which a new
 * name is registered. PlaceSearch does the searching and hands its result over through the found
 * signal; each signal replaces the whole list. Opening the registration window leaves the list
 * alone, so a newly registered name can appear here only after another search.
 */
#include "backoffice/storeinfo/names/SystemNamesTab.h"

#include "backoffice/storeinfo/names/PlaceSearch.h"
#include "backoffice/storeinfo/names/RegistrationWindow.h"
#include "core/Guard.h"
#include "widgets/Layouts.h"

namespace storeinfo {

// With sorting off, the rows stay in the order found and the "순번" column counts downwards without
// gaps.
SystemNamesTab::SystemNamesTab()
    : cxGridADDRGrpAll2(makeNamed<Grid<Line>>("cxGridADDRGrpAll2", columns(), GridOptions{.sortable = false}))
{
    // With Dongs::One the controls share one line and choosing a dong does not search by itself;
    // the operator presses the button or Enter.
    auto* search = new PlaceSearch({"CCB_WORD_ADDR1", "CCB_WORD_ADDR2", "cxComboBox5", "CCB_WORD_ADDR3",
                                    "CCB_ADDR_NAME", "CTE_ADDR_WORD_S3", "btnWordAddrFind"},
                                   PlaceSearch::Dongs::One);
    QPushButton* registerButton = makeButton("cxButton5", "등록", Look::Primary, "plus-lg");
    search->setMaximumWidth(960);
    fill(this, makeColumn({makeRow({grow(search, 100), Stretch{}, registerButton}), grow(cxGridADDRGrpAll2)}));

    connectGuarded(search, &PlaceSearch::found, this, "proc_Word_Addr_View", &SystemNamesTab::proc_Word_Addr_View);
    onClick(registerButton, this, &SystemNamesTab::registerName);
}

Grid<SystemNamesTab::Line>::Columns SystemNamesTab::columns()
{
    return {
        {{.name = "NO", .caption = "순번", .kind = ColumnKind::Number, .width = 48}, &Line::number},
        {{.name = "KEYWORD_TEXT", .caption = "검색명칭", .width = 140, .stretch = true}, &Line::KEYWORD_TEXT},
        {{.name = "ADDR1", .caption = "시/도", .width = 52}, &Line::province},
        {{.name = "ADDR2", .caption = "구/군", .width = 72}, &Line::district},
        {{.name = "ADDR_3", .caption = "법정동", .width = 72}, &Line::ADDR_3},
        {{.name = "ADDR_8", .caption = "행정동", .width = 72}, &Line::ADDR_8},
        {{.name = "ADDR_4", .caption = "지번주소", .width = 190, .stretch = true}, &Line::ADDR_4},
        {{.name = "ADDR_6", .caption = "도로명주소", .width = 190, .stretch = true}, &Line::ADDR_6},
        {{.name = "ADDR_10", .caption = "건물명", .width = 140, .stretch = true}, &Line::ADDR_10},
    };
}

void SystemNamesTab::proc_Word_Addr_View(const std::vector<TreePlace>& places)
{
    std::vector<Line> lines;
    // The size is read before the line is added, so the first place gets 0 + 1 = 1 and the
    // numbering starts anew with each search.
    for (const TreePlace& place : places)
        lines.push_back({place, static_cast<int>(lines.size()) + 1});
    cxGridADDRGrpAll2->setRecords(std::move(lines));
}

void SystemNamesTab::registerName()
{
    // The window is created on first use and then reused; showPage() reloads its page, so nothing
    // typed earlier has to be cleared here.
    if (!FRM_WORD_ADDR)
        FRM_WORD_ADDR = new TFRM_WORD_ADDR(this);
    FRM_WORD_ADDR->showPage();
}

} // namespace storeinfo
