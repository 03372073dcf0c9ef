#include "callerid_messages_printing/settings/AreaPage.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/domain/AreaInfo.h"
#include "core/records/User.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QCheckBox>
#include <QPushButton>

namespace config {
namespace {

/// The areas that a test installation has no address files for.
constexpr std::array TestModeAreas{5, 6, 7, 9, 10, 11, 12, 14, 15, 16};

} // namespace

AreaPage::AreaPage(QWidget* parent)
    : QWidget(parent)
{
    LayoutItems boxes;
    for (int area = 1; area <= AreaCount; ++area) {
        QCheckBox* box = makeCheckBox(QString("chkAddr%1").arg(area, 2, 10, QChar(u'0')), AREA_NAMES[area - 1]);
        m_boxes[static_cast<std::size_t>(area - 1)] = box;
        boxes.append(box);
        onClick(box, this, [this, area] { chkAddr01Click(area); });
    }
    QPushButton* save = makeButton("CBT_ADDR_SAVE", "저장", Look::Primary, "check-lg");
    onClick(save, this, &AreaPage::saveClick);
    fill(this,
         makeRow({makeColumn({withWidth(makeCard("지역", makeColumn({makeTiles(6, boxes),
                                                                     makeLabel("lbAreaNotice",
                                                                               "※설정 변경 후 프로그램 다시 시작해야 "
                                                                               "적용됩니다",
                                                                               Look::Muted),
                                                                     makeButtonRow({Stretch{}, save})})),
                                        560),
                              Stretch{}}),
                  Stretch{}}),
         Spacing);
}

void AreaPage::proc_Addr_Init()
{
    for (int area = 1; area <= AreaCount; ++area) {
        QCheckBox* box = m_boxes[static_cast<std::size_t>(area - 1)];
        box->setEnabled(true);
        box->setChecked(GS_AREA[static_cast<std::size_t>(area - 1)]);
    }
    if (USER_INFO.GUBUN != u"T")
        return;
    for (const int area : TestModeAreas) {
        GS_AREA[static_cast<std::size_t>(area - 1)] = false;
        m_boxes[static_cast<std::size_t>(area - 1)]->setChecked(false);
        m_boxes[static_cast<std::size_t>(area - 1)]->setEnabled(false);
    }
}

void AreaPage::chkAddr01Click(int area)
{
    GS_AREA[static_cast<std::size_t>(area - 1)] = m_boxes[static_cast<std::size_t>(area - 1)]->isChecked();
}

void AreaPage::saveClick()
{
    if (SaveAreaInfo(USER_INFO.GUBUN))
        ShowMsgBox("주소검색에 사용되는 지역 정보가 변경되었습니다.\r\n프로그램을 다시 시작해야 적용됩니다.");
    else
        ShowMsgBox("저장에 실패하였습니다.");
}

} // namespace config
