#include "callerid_messages_printing/callerid/TelecomCallerId.h"

#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "core/records/Devices.h"

#include <QHash>

namespace callerid {
namespace {

constexpr int ServerKind = 1;
constexpr int LoginAccepted = 200;
constexpr int ConnectedResult = 1;
constexpr int ReLoginTicks = 60;
const QString Ringing = "201";

} // namespace

QString telecomLoginText(int code)
{
    static const QHash<int, QString> texts{
        {200, "성공"},
        {301, "다른 위치에서 로그인."},
        {401, "미등록 아이디로 로그인."},
        {402, "비밀번호 오류 횟수 초과(5회 제한)."},
        {403, "임시비밀번호 로그인.\r\n임시비밀번호 변경 창 표시"},
        {404, "임시비밀번호 설정."},
        {405, "비밀번호 오류."},
        {407, "접속 IP 오류."},
        {408, "미등록 PC."},
        {500, "기타(HTTPS/HTTP 요청 실패)"},
        {1000, "이미 로그인 중"},
        {1001, "서버 타입 에러"},
        {1502, "협정 만료일이 지났음"},
        {1503, "인증키 유효기간이 지났음"},
        {1504, "인증키 비활성"},
        {1505, "인증키 타입이 틀릴 경우"},
        {1506, "개발 서버이나 상용 인증키, 상용 Flag일 경우"},
        {1507, "상용 서버이나 개발 인증키, 개발 Flag일 경우"},
        {1700, "API 환경 정보 얻지 못함(실행되는 경로)"},
        {1701, "KTA_API.dat / KTD_API.dat등의 data 파일 초기화 에러"},
        {1702, "PC 메모리 부족(API 생성 에러)"},
    };
    return texts.value(code);
}

TelecomCallerId::TelecomCallerId(std::unique_ptr<platform::TelecomControl> control)
    : KTPCBizX1(std::move(control))
{
    connectGuarded(KTPCBizX1.get(), &platform::TelecomControl::connectionChanged, this, "KTPCBizX1EventConnect",
                   &TelecomCallerId::KTPCBizX1EventConnect);
    connectGuarded(KTPCBizX1.get(), &platform::TelecomControl::callEvent, this, "KTPCBizX1EventCID",
                   &TelecomCallerId::KTPCBizX1EventCID);
    connectGuarded(&TMR_KTPC, &platform::Timer::timeout, this, "TMR_KTPCTimer", &TelecomCallerId::TMR_KTPCTimer);
}

bool TelecomCallerId::func_Kt_Login()
{
    // A second login while connected would only be refused as "이미 로그인 중" and mark the link as lost.
    if (CID_KT_INFO.LOGIN == "1")
        return true;
    bool accepted = false;
    logErrorAs("KT_START_LOGIN_ERR:", [&] {
        CID_KT_INFO.LOGIN = "0";
        const int code = KTPCBizX1->login(ServerKind, DEPLOYMENT.telecomAuthKey, CID_KT_INFO.ID, CID_KT_INFO.PW);
        WriteLog("KT_START_LOGIN MSG:" + QString::number(code));
        const QString text = telecomLoginText(code);
        WriteLog("KT_START_LOGIN:" + text);
        accepted = code == LoginAccepted;
        if (!accepted)
            ShowMsgBox(text);
    });
    return accepted;
}

void TelecomCallerId::logout()
{
    TMR_KTPC.stop();
    if (CID_KT_INFO.LOGIN == "1")
        KTPCBizX1->logout();
}

void TelecomCallerId::KTPCBizX1EventConnect(int result)
{
    WriteLog("KT_CONNECT MSG : " + QString::number(result));
    if (result == ConnectedResult) {
        CID_KT_INFO.LOGIN = "1";
        m_reLoginTicks = 0;
        TMR_KTPC.stop();
        emit connectionChanged(true);
        return;
    }
    CID_KT_INFO.LOGIN = "0";
    emit connectionChanged(false);
    if (!TMR_KTPC.isActive()) {
        m_reLoginTicks = 0;
        TMR_KTPC.start();
    }
}

void TelecomCallerId::TMR_KTPCTimer()
{
    TMR_KTPC.stop();
    if (++m_reLoginTicks >= ReLoginTicks) {
        m_reLoginTicks = 0;
        func_Kt_Login();
    }
    if (CID_KT_INFO.LOGIN != "1")
        TMR_KTPC.start();
}

void TelecomCallerId::KTPCBizX1EventCID(const QString& caller, const QString& callee, const QString& result,
                                        const QString& callSequence, const QString& lineSequence)
{
    WriteLog("KTPCBizX1EventCID:sCaler:" + caller + ",sCallee:" + callee + ",sResult:" + result
             + ",sCISeqno:" + callSequence + ",sMiseqno:" + lineSequence);
    if (result == Ringing)
        proc_Kt_phone(callee, caller);
}

void TelecomCallerId::proc_Kt_phone(const QString& calledNumber, const QString& caller)
{
    logErrorAs("proc_Kt_phone Err : ", [&] {
        WriteLog("KEYNUM : [" + calledNumber + "] CustTel : [" + caller + "]");
        if (calledNumber.trimmed().isEmpty())
            return;
        emit callArrived(makeCallerRecord({.type = DeviceCall,
                                           .line = "1",
                                           .calledNumber = calledNumber,
                                           .station = "1",
                                           .callerNumber = caller,
                                           .time = receptionTime()}));
    });
}

} // namespace callerid
