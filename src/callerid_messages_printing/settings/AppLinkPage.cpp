#include "callerid_messages_printing/settings/AppLinkPage.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/records/Devices.h"
#include "core/records/SettingFlag.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/text/Language.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "session/Settings.h"
#include "widgets/Combo.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/TextEdit.h"
#include "widgets/grid/Grid.h"

#include <QButtonGroup>
#include <QLabel>

using namespace std::chrono_literals;

namespace config {
namespace {

const QString PlatformNeeded = "플래폼 기능을 사용해야 설정할수 있습니다.";
constexpr int PortChecks = 11;

TCOM_CID_INFO& linkDevice()
{
    return COM_CID_INFO_B.back();
}

/// The link device reads orders from a serial port of this machine.
QStringList linkDevicePorts()
{
    return platform::serialPortNames();
}

Grid<StoreAppNames>::Columns matchColumns()
{
    CodeTable stores;
    for (const TST_LIST& store : ST_LIST)
        stores.add(store.ST_CODE, store.ST_NAME);
    using enum ColumnKind;
    const auto name = [](int app) {
        return [app](const StoreAppNames& row) { return row.names[static_cast<std::size_t>(app)]; };
    };
    const auto writeName = [](int app) {
        return [app](StoreAppNames& row, const CellValue& value) {
            row.names[static_cast<std::size_t>(app)] = value.toText();
        };
    };
    const auto number = [](int app) {
        return [app](const StoreAppNames& row) { return row.numbers[static_cast<std::size_t>(app)]; };
    };
    return {
        {{.name = "ST_CODE",
          .caption = "가맹점명",
          .kind = Code,
          .width = 200,
          .alignment = Qt::AlignLeft | Qt::AlignVCenter,
          .codes = stores},
         &StoreAppNames::storeCode},
        {{.name = "BM_NAME", .caption = "배달의 민족 가맹점명", .width = 200, .stretch = true, .editable = true},
         name(0),
         writeName(0)},
        {{.name = "YG_NAME", .caption = "요기요 가맹점명", .width = 200, .stretch = true, .editable = true},
         name(1),
         writeName(1)},
        {{.name = "BT_NAME", .caption = "배달통 가맹점명", .width = 200, .stretch = true, .editable = true},
         name(2),
         writeName(2)},
        {{.name = "BM_NO", .caption = "BM_NO", .visibility = ColumnVisibility::Never}, number(0)},
        {{.name = "YG_NO", .caption = "YG_NO", .visibility = ColumnVisibility::Never}, number(1)},
        {{.name = "BT_NO", .caption = "BT_NO", .visibility = ColumnVisibility::Never}, number(2)},
    };
}

} // namespace

AppLinkPage::AppLinkPage(QWidget* parent)
    : QWidget(parent)
    , CCB_OTHER_APP_USE(makeCheckBox("CCB_OTHER_APP_USE", "사용"))
    , CRB_DLVY_TYPE_PRT(makeRadio("CRB_DLVY_TYPE_PRT", "프린터"))
    , CRB_DLVY_TYPE_AUTO(makeRadio("CRB_DLVY_TYPE_AUTO", "자동"))
    , lbPort(makeLabel("lbPort", "PORT"))
    , CCB_COM_PORT(makeCombo("CCB_COM_PORT"))
    , CBT_CHECK(makeButton("CBT_CHECK", "체크"))
    , CKB_BT_USE(makeCheckBox("CKB_BT_USE", "사용"))
    , CTE_BT_ID(makeEdit("CTE_BT_ID", {.maxLength = 20}))
    , CTE_BT_PW(makePasswordEdit("CTE_BT_PW", {.maxLength = 20}))
    , cxButton5(makeButton("cxButton5", "저장", Look::Primary, "check-lg"))
    , cxButton4(makeButton("cxButton4", "저장", Look::Primary, "check-lg"))
    , CTV_TRS_ST_NAME(makeNamed<Grid<StoreAppNames>>("CTV_TRS_ST_NAME", matchColumns()))
{
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(CRB_DLVY_TYPE_PRT);
    kinds->addButton(CRB_DLVY_TYPE_AUTO);

    m_account = makePanel("pnlBtAccount", makeForm({{"아이디", CTE_BT_ID}, {"비밀번호", CTE_BT_PW}}));
    const auto baemin = makeCard("배달의 민족 연동 방식 :",
                                 makeRow({CRB_DLVY_TYPE_PRT, CRB_DLVY_TYPE_AUTO, Gap{}, lbPort,
                                          withWidth(CCB_COM_PORT, 140), CBT_CHECK, Stretch{}}),
                                 {CCB_OTHER_APP_USE});
    const auto baedaltong =
        makeCard("배달통 연동", makeColumn({m_account, makeButtonRow({Stretch{}, cxButton5})}), {CKB_BT_USE});
    const auto matching = makeCard("가맹점 매칭", CTV_TRS_ST_NAME, {cxButton4});
    fill(this,
         makeColumn({makeLabel({}, "타사 프로그램 연동", Look::Heading),
                     makeRow({grow(baemin), withWidth(baedaltong, 360)}), grow(matching)}),
         Spacing);

    onClick(CCB_OTHER_APP_USE, this, &AppLinkPage::CCB_OTHER_APP_USEClick);
    onClick(CRB_DLVY_TYPE_PRT, this, [this] { CRB_DLVY_TYPE_PRTClick(0); });
    onClick(CRB_DLVY_TYPE_AUTO, this, [this] { CRB_DLVY_TYPE_PRTClick(1); });
    onClick(CBT_CHECK, this, &AppLinkPage::CBT_CHECKClick);
    onClick(CKB_BT_USE, this, &AppLinkPage::CKB_BT_USEClick);
    onClick(cxButton5, this, &AppLinkPage::saveLinkAccount);
    onClick(cxButton4, this, &AppLinkPage::saveLinkPortAndStoreNames);
}

void AppLinkPage::proc_App_Load()
{
    CCB_OTHER_APP_USE->setChecked(DELIVERY_SET.USE_YN);
    (DELIVERY_SET.ITYPE != 0 ? CRB_DLVY_TYPE_AUTO : CRB_DLVY_TYPE_PRT)->setChecked(true);
    showPortRow();
    showPorts(linkDevicePorts(), linkDevice().COMNAME);
    CKB_BT_USE->setChecked(USER_SET.BT_USE != 0);
    m_account->setVisible(CKB_BT_USE->isChecked());
    CTE_BT_ID->setText(USER_SET.BT_ID);
    CTE_BT_PW->setText(USER_SET.BT_PW);
}

void AppLinkPage::proc_St_Name_Load()
{
    CTV_TRS_ST_NAME->setRecords(storeAppNames());
}

void AppLinkPage::showPortRow()
{
    const bool printerMode = DELIVERY_SET.ITYPE == 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{lbPort, CCB_COM_PORT, CBT_CHECK})
        widget->setVisible(printerMode);
}

void AppLinkPage::CCB_OTHER_APP_USEClick()
{
    if (CCB_OTHER_APP_USE->isChecked() && USER_INFO.CHARGE_POS_YN == u"N") {
        ShowMsgBox(PlatformNeeded);
        CCB_OTHER_APP_USE->setChecked(false);
    }
    const bool on = CCB_OTHER_APP_USE->isChecked();
    linkDevice().Use_yn = on ? "1" : "0";
    session::setOption(DELIVERY_SET.USE_YN, on);
}

void AppLinkPage::CRB_DLVY_TYPE_PRTClick(int kind)
{
    session::setOption(DELIVERY_SET.ITYPE, kind);
    showPortRow();
}

void AppLinkPage::showPorts(const QStringList& ports, const QString& chosen)
{
    CCB_COM_PORT->clear();
    CCB_COM_PORT->addItems(ports);
    // A port that is away just now (a device unplugged) stays chosen, so that saving the page keeps it.
    if (!chosen.isEmpty() && CCB_COM_PORT->findText(chosen) < 0)
        CCB_COM_PORT->addItem(chosen);
    CCB_COM_PORT->setCurrentIndex(CCB_COM_PORT->findText(chosen));
}

void AppLinkPage::refreshPorts()
{
    if (!SettingFlag::isOn(linkDevice().Use_yn) || DELIVERY_SET.ITYPE != 0)
        return;
    for (int check = 0; check < PortChecks; ++check) {
        if (const QStringList ports = linkDevicePorts(); !ports.isEmpty()) {
            showPorts(ports, CCB_COM_PORT->currentText());
            return;
        }
        platform::sleepFor(100ms);
    }
}

void AppLinkPage::CBT_CHECKClick()
{
    refreshPorts();
}

void AppLinkPage::CKB_BT_USEClick()
{
    if (CKB_BT_USE->isChecked() && USER_INFO.CHARGE_POS_YN == u"N") {
        ShowMsgBox(PlatformNeeded);
        CKB_BT_USE->setChecked(false);
    }
    m_account->setVisible(CKB_BT_USE->isChecked());
    session::setOption(USER_SET.BT_USE, CKB_BT_USE->isChecked() ? 1 : 0);
}

void AppLinkPage::saveLinkAccount()
{
    USER_SET.BT_ID = CTE_BT_ID->text().trimmed();
    USER_SET.BT_PW = CTE_BT_PW->text().trimmed();
    if (USER_SET.BT_ID.isEmpty() && USER_SET.BT_PW.isEmpty())
        USER_SET.BT_USE = 0;
    if (session::saveSettings(USER_SET.BT_USE, USER_SET.BT_ID, USER_SET.BT_PW))
        ShowMsgBox(LAN_SAVED);
}

void AppLinkPage::saveLinkPortAndStoreNames()
{
    linkDevice().COMNAME = CCB_COM_PORT->currentText();
    // One "저장" for the port and the matches: when the port cannot be kept, nothing is sent either.
    if (!session::saveSettings(linkDevice().COMNAME))
        return;
    if (DELIVERY_SET.USE_YN)
        refreshPorts();
    CTV_TRS_ST_NAME->commitEdit();
    if (!proc_St_Name_Match(CTV_TRS_ST_NAME->records()))
        return;
    ShowMsgBox("모두 전송했습니다");
    proc_St_Name_Load();
}

} // namespace config
