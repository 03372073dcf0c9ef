#include "mainwindow/window/TopBar.h"

#include "core/Codes.h"
#include "core/Rights.h"
#include "core/domain/Lookups.h"
#include "mainwindow/window/Logos.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <optional>

namespace shell {
namespace {

enum class Kind { Page, Action };

struct Entry {
    TopButton which;
    const char* name;
    const char* caption;
    const char* icon;
    Kind kind;
    std::optional<int> grade;
};

constexpr Entry Entries[] = {
    {TopButton::Home, "cxButton3", "홈", "house", Kind::Page},
    {TopButton::Intake, "cxButton1", "접수", "pencil-square", Kind::Page, 3},
    {TopButton::Modify, "cxButton2", "수정", "pencil", Kind::Action},
    {TopButton::Print, "btnMainTopPrint", "인쇄", "printer", Kind::Action},
    {TopButton::Board, "cxButton5", "배달&&TAKE", "bicycle", Kind::Page, 4},
    {TopButton::PastOrders, "cxButton14", "과거배송", "clock-history", Kind::Page, 3},
    {TopButton::Goods, "btnMainTopProduct", "상품", "basket", Kind::Page, 3},
    {TopButton::Settings, "cxButton7", "설정", "gear", Kind::Page, 3},
    {TopButton::Admin, "btnMainTopAdmin", "관리자웹", "globe2", Kind::Action, 2},
    {TopButton::Settlement, "btnMainTopCalculate", "정산", "calculator", Kind::Page, 2},
    {TopButton::Staff, "btnMainTopWorker", "직원", "people", Kind::Page, 3},
    {TopButton::StoreInfo, "btnMainTopMyInfo", "가맹점", "shop-window", Kind::Page, 3},
    {TopButton::Statistics, "btnMainTopStatistic", "통계", "bar-chart", Kind::Page, 2},
    {TopButton::ControlMap, "btnMainTopWorkControl", "관제", "geo-alt", Kind::Action},
    {TopButton::Sync, "btnMainTopRefresh", "동기화", "arrow-repeat", Kind::Action},
    {TopButton::Remote, "btnMainTopRemote", "원격", "headset", Kind::Action},
};

constexpr int LongestUserName = 90;

} // namespace

TopBar::TopBar(QWidget* parent)
    : QWidget(parent)
    , m_pageButtons(new ToggleGroup(this, {}))
    , m_userName(makeLabel("userName"))
{
    setObjectName("cxGroupBox1");
    m_userName->setMaximumWidth(LongestUserName);

    LayoutItems items{Gap{2}, makePicture("programIcon", programIcon(), {36, 36}), Gap{12}};
    for (const Entry& entry : Entries) {
        QToolButton* button = makeTopButton(entry.name, entry.caption, entry.icon);
        m_buttons[entry.which] = button;
        if (entry.kind == Kind::Page)
            m_pageButtons->add(button);
        if (entry.which == TopButton::Sync)
            items << Stretch{} << m_userName << Gap{};
        items << button;
    }
    // The bar holds it, but nothing shows it.
    m_buttons[TopButton::Modify]->hide();

    QFrame* bar = makeBar(items, Look::TopBar);
    bar->layout()->setSpacing(Spacing / 2);
    fill(this, bar);
}

void TopBar::applyRights()
{
    for (const Entry& entry : Entries)
        button(entry.which)->setEnabled(!entry.grade || CheckAuthGrade(*entry.grade));
    if (USER_INFO.SAMEDAY_NORMAL_TYPE != 1)
        button(TopButton::Intake)->setEnabled(false);
    updatePrintButton();

    const bool isHeadOffice = USER_INFO.userType() == UserType::HeadOffice;
    for (const TopButton which : {TopButton::Settlement, TopButton::Staff, TopButton::StoreInfo})
        button(which)->setVisible(isHeadOffice || USER_INFO.userType() == UserType::Branch);
    button(TopButton::ControlMap)
        ->setVisible(USER_INFO.BR_DVRY_YN == "Y" || (isHeadOffice && USER_INFO.DVRY_MNG_YN == "Y"));
    m_userName->setText(USER_INFO.NM);
}

void TopBar::updatePrintButton()
{
    button(TopButton::Print)->setEnabled(IsPrinterUsed());
}

} // namespace shell
