#include "callerid_messages_printing/settings/BasicPage.h"

#include "callerid_messages_printing/settings/ColourGroup.h"
#include "callerid_messages_printing/settings/ColumnChoice.h"
#include "callerid_messages_printing/settings/OptionControls.h"
#include "core/Codes.h"
#include "core/Installation.h"
#include "core/MessageBox.h"
#include "core/records/User.h"
#include "core/text/Strings.h"
#include "platform/Process.h"
#include "widgets/Combo.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/TextEdit.h"

#include <QFile>

namespace config {
namespace {

const QString RestartNeeded = "프로그램을 재시작 하여야 정상적으로 적용됩니다.";
const QString CompanionProgram = "QUASTEL.exe";
const QString EditorInstaller = "acroedit_setup.exe";
constexpr int SmallestFont = 8;
constexpr int LargestFont = 14;

} // namespace

BasicPage::BasicPage(ColumnChoice* columns, QWidget* parent)
    : QWidget(parent)
    , CCB_ALAM_LOGIN(makeCheckBox("CCB_ALAM_LOGIN", "로그인"))
    , CCB_ALAM_1001(makeCheckBox("CCB_ALAM_1001", "신규접수"))
    , CCB_ALAM_3001(makeCheckBox("CCB_ALAM_3001", "배차"))
    , CCB_ALAM_3003(makeCheckBox("CCB_ALAM_3003", "출발"))
    , CCB_ALAM_4001(makeCheckBox("CCB_ALAM_4001", "완료"))
    , chkAlarmMessage(makeCheckBox("chkAlarmMessage", "메세지"))
    , CCB_AUTO_CLOSE(makeCheckBox("CCB_AUTO_CLOSE", "자동닫기"))
    , CRB_MSG_TIME1(makeRadio("CRB_MSG_TIME1", "1초"))
    , CRB_MSG_TIME2(makeRadio("CRB_MSG_TIME2", "1.5초"))
    , CRB_MSG_TIME3(makeRadio("CRB_MSG_TIME3", "2초"))
    , cxButton2(makeButton("cxButton2", "아크로 에디트 설치"))
    , cxRadioButton1(makeRadio("cxRadioButton1", "1번"))
    , cxRadioButton2(makeRadio("cxRadioButton2", "연속(확인시까지)"))
    , btnTransApp(makeButton("btnTransApp", "프로그램 실행"))
    , chkTransAppAuto(makeCheckBox("chkTransAppAuto", "자동 실행"))
    , CCB_FONT_SIZE(makeCombo("CCB_FONT_SIZE"))
    , chkMenuNewPop(makeCheckBox("chkMenuNewPop", "새창으로 메뉴판"))
    , chkSearchAutoAddr(makeCheckBox("chkSearchAutoAddr", "자주쓰는 명칭"))
    , chkSearchAutoDaum(makeCheckBox("chkSearchAutoDaum", "Daum 검색"))
    , chkViewAddrDetail(makeCheckBox("chkViewAddrDetail", "지번/도로명 표시"))
    , radOrdWkControl(makeRadio("radOrdWkControl", "주문관제"))
    , radWorkWkControl(makeRadio("radWorkWkControl", "배송원관제"))
    , radWorkWkControl2001Up(makeRadio("radWorkWkControl2001Up", "위로표시"))
    , radWorkWkControl2001Left(makeRadio("radWorkWkControl2001Left", "왼쪽표시"))
    , CTE_SERIAL_NO(makeEdit("CTE_SERIAL_NO", {.readOnly = true}))
    , m_colours(new ColourGroup)
    , chkNormal(makeCheckBox("chkNormal", "일반배달"))
    , chkSameDay(makeCheckBox("chkSameDay", "당일배달"))
{
    for (int size = SmallestFont; size <= LargestFont; ++size)
        CCB_FONT_SIZE->addItem(QString::number(size));
    layOut(columns);
    connectControls();
}

void BasicPage::layOut(ColumnChoice* columns)
{
    grpTransApp = makePanel("grpTransApp", makeRow({btnTransApp, chkTransAppAuto, Stretch{}}));
    grpDeliveryKinds = makeCard("배달 주문 선택", makeRow({chkNormal, chkSameDay, Stretch{}}));
    grpDeliveryKinds->setVisible(USER_INFO.SAMEDAY_NORMAL_TYPE);

    const auto alerts = makeCard("알림음 설정", makeTiles(3, {CCB_ALAM_LOGIN, CCB_ALAM_1001, CCB_ALAM_3001,
                                                              CCB_ALAM_3003, CCB_ALAM_4001, chkAlarmMessage}));
    const auto messageBoxes = makeCard(
        "메세지박스", makeColumn({CCB_AUTO_CLOSE, makeRow({CRB_MSG_TIME1, CRB_MSG_TIME2, CRB_MSG_TIME3, Stretch{}})}));
    const auto notices = makeCard("공지 설정 알림", makeRow({cxRadioButton1, cxRadioButton2, Stretch{}}));
    const auto orderList = makeCard("주문내역", makeRow({"글자크기", withWidth(CCB_FONT_SIZE, 80), Stretch{}}));
    const auto intake =
        makeCard("접수창 설정",
                 makeForm({{"메뉴판 새창", chkMenuNewPop},
                           {"첫번째 검색결과 자동선택", makeRow({chkSearchAutoAddr, chkSearchAutoDaum, Stretch{}})},
                           {"주소 표시", chkViewAddrDetail}}));
    const auto controlMap = makeCard(
        "관제설정",
        makeForm({{"관제화면", makeRow({radOrdWkControl, radWorkWkControl, Stretch{}})},
                  {"배송원관제 요청주문", makeRow({radWorkWkControl2001Up, radWorkWkControl2001Left, Stretch{}})}}));
    const auto serial = makeCard("시리얼 번호", CTE_SERIAL_NO);
    const auto companion = makeCard("외부연동 프로그램", grpTransApp);

    const auto left = makeColumn({alerts, messageBoxes, notices, orderList, grpDeliveryKinds, Stretch{}});
    const auto middle =
        makeColumn({intake, controlMap, serial, companion, makeButtonRow({cxButton2, Stretch{}}), Stretch{}});
    const auto right = makeColumn({m_colours, grow(makeCard("주문내역 컬럼 삭제", columns))});
    fill(this, makeRow({grow(left), grow(middle), grow(right)}), Spacing);
}

void BasicPage::connectControls()
{
    bindCheckBox(CCB_ALAM_LOGIN, this, USER_SET.Alam_Login, "1", "0");
    bindCheckBox(CCB_ALAM_1001, this, USER_SET.Alam_1001, "1", "0");
    bindCheckBox(CCB_ALAM_3001, this, USER_SET.Alam_3001, "1", "0");
    bindCheckBox(CCB_ALAM_3003, this, USER_SET.Alam_3003, "1", "0");
    bindCheckBox(CCB_ALAM_4001, this, USER_SET.Alam_4001, "1", "0");
    bindCheckBox(chkAlarmMessage, this, USER_SET.Alarm_Message, "1", "0");
    bindCheckBox(CCB_AUTO_CLOSE, this, USER_SET.MsgClose, 1, 0);
    bindRadios<int>({{CRB_MSG_TIME1, 1000}, {CRB_MSG_TIME2, 1500}, {CRB_MSG_TIME3, 2000}}, this, USER_SET.MsgTime);
    bindRadios<QString>({{cxRadioButton1, "0"}, {cxRadioButton2, "1"}}, this, USER_SET.NOTICE_ALAM);
    bindCheckBox(chkTransAppAuto, this, USER_INFO.TRS_APP_USE, "1", "0");
    bindCheckBox(chkMenuNewPop, this, USER_SET.MenuPopup, "Y", "N");
    bindCheckBox(chkSearchAutoAddr, this, USER_SET.SearchAutoAddr, "Y", "N");
    bindCheckBox(chkSearchAutoDaum, this, USER_SET.SearchAutoDaum, "Y", "N");
    bindCheckBox(chkViewAddrDetail, this, USER_SET.ViewAddrDetail, "Y", "N");
    bindCheckBox(chkNormal, this, USER_SET.SEARCHNORMAL, true, false);
    bindCheckBox(chkSameDay, this, USER_SET.SEARCHSAMEDAY, true, false);

    connectGuarded(CCB_FONT_SIZE, &QComboBox::activated, this, "CCB_FONT_SIZEPropertiesCloseUp",
                   [this] { CCB_FONT_SIZEPropertiesCloseUp(); });
    groupRadios<QString>({{radOrdWkControl, "1"}, {radWorkWkControl, "2"}}, this);
    onClick(radOrdWkControl, this, [this] { radOrdWkControlClick("1"); });
    onClick(radWorkWkControl, this, [this] { radOrdWkControlClick("2"); });
    groupRadios<int>({{radWorkWkControl2001Up, 1}, {radWorkWkControl2001Left, 2}}, this);
    onClick(radWorkWkControl2001Up, this, [this] { radWorkWkControl2001UpClick(1); });
    onClick(radWorkWkControl2001Left, this, [this] { radWorkWkControl2001UpClick(2); });
    onClick(btnTransApp, this, &BasicPage::btnTransAppClick);
    onClick(cxButton2, this, &BasicPage::runEditorInstaller);
}

void BasicPage::proc_Basic_Load()
{
    loadCheckBox(CCB_ALAM_LOGIN, USER_SET.Alam_Login, "1");
    loadCheckBox(CCB_ALAM_1001, USER_SET.Alam_1001, "1");
    loadCheckBox(CCB_ALAM_3001, USER_SET.Alam_3001, "1");
    loadCheckBox(CCB_ALAM_3003, USER_SET.Alam_3003, "1");
    loadCheckBox(CCB_ALAM_4001, USER_SET.Alam_4001, "1");
    loadCheckBox(chkAlarmMessage, USER_SET.Alarm_Message, "1");
    loadCheckBox(CCB_AUTO_CLOSE, USER_SET.MsgClose, 1);
    loadRadios<int>({{CRB_MSG_TIME1, 1000}, {CRB_MSG_TIME2, 1500}, {CRB_MSG_TIME3, 2000}}, USER_SET.MsgTime, nullptr);
    loadRadios<QString>({{cxRadioButton1, "0"}, {cxRadioButton2, "1"}}, USER_SET.NOTICE_ALAM, cxRadioButton2);
    showCompanionProgram();

    const int sizeIndex = CCB_FONT_SIZE->findText(QString::number(USER_SET.FONT_SIZE));
    CCB_FONT_SIZE->setCurrentIndex(std::max(sizeIndex, 0));

    loadCheckBox(chkMenuNewPop, USER_SET.MenuPopup, "Y");
    loadCheckBox(chkSearchAutoAddr, USER_SET.SearchAutoAddr, "Y");
    loadCheckBox(chkSearchAutoDaum, USER_SET.SearchAutoDaum, "Y");
    loadCheckBox(chkViewAddrDetail, USER_SET.ViewAddrDetail, "Y");
    loadRadios<QString>({{radOrdWkControl, "1"}, {radWorkWkControl, "2"}}, USER_SET.ViewWorkControlType,
                        radWorkWkControl);
    loadRadios<int>({{radWorkWkControl2001Up, 1}, {radWorkWkControl2001Left, 2}}, USER_SET.WorkWkControlView,
                    radWorkWkControl2001Left);
    CTE_SERIAL_NO->setText(USER_INFO.MC);
    m_colours->load();
    loadCheckBox(chkNormal, USER_SET.SEARCHNORMAL, true);
    loadCheckBox(chkSameDay, USER_SET.SEARCHSAMEDAY, true);

    grpTransApp->setEnabled(USER_INFO.userType() == UserType::Branch);
}

void BasicPage::showCompanionProgram()
{
    loadCheckBox(chkTransAppAuto, USER_INFO.TRS_APP_USE, "1");
}

void BasicPage::CCB_FONT_SIZEPropertiesCloseUp()
{
    session::setOption(USER_SET.FONT_SIZE, toInt(CCB_FONT_SIZE->currentText(), 10));
    emit fontSizeChanged();
}

void BasicPage::radOrdWkControlClick(const QString& kind)
{
    const bool changed = USER_SET.ViewWorkControlType
                         == (kind == ControlMapKind::OrderMap ? ControlMapKind::RiderMap : ControlMapKind::OrderMap);
    if (session::setOption(USER_SET.ViewWorkControlType, kind) && changed)
        ShowMsgBox(RestartNeeded);
}

void BasicPage::radWorkWkControl2001UpClick(int position)
{
    const bool changed = USER_SET.WorkWkControlView != position;
    if (session::setOption(USER_SET.WorkWkControlView, position) && changed)
        ShowMsgBox(RestartNeeded);
}

void BasicPage::btnTransAppClick()
{
    if (platform::isProgramRunning(CompanionProgram)) {
        ShowMsgBox("이미 실행중입니다.");
        return;
    }
    const QString program = GS_EXE_PATH + CompanionProgram;
    if (QFile::exists(program)
        && !platform::startProgram(program, USER_INFO.GUBUN == u"T" ? QStringList{"/t"} : QStringList{}))
        ShowMsgBox("프로그램을 실행하지 못했습니다.", MsgKind::Error);
}

void BasicPage::runEditorInstaller()
{
    const QString installer = GS_EXE_PATH + EditorInstaller;
    if (QFile::exists(installer))
        platform::openDocument(installer, this, [] { ShowMsgBox("설치 파일을 열지 못했습니다.", MsgKind::Error); });
}

} // namespace config
