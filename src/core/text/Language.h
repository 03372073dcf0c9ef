#pragma once

#include <QString>

/// Sent with every request: "0001" is Korean, "0002" the Chinese variant.
inline QString GS_LANGUAGE = "0001";

/// Assigns the texts of GS_LANGUAGE.
void SetLanguage();
void SetLangKor();
void SetLangChn();

// The texts that differ between the languages; empty until SetLanguage has run.
inline QString LAN_ALL;
inline QString LAN_ST_NORMAL;
inline QString LAN_ST_STOP;
inline QString LAN_ST_RETIRED;
inline QString LAN_ST_CASH_SHORT;
inline QString LAN_NO_RIDER;

// The texts that both share.
inline const QString LAN_FAILED = "실패했습니다.";
inline const QString LAN_SAVED = "저장했습니다.";
inline const QString LAN_REMITTED = "송금했습니다.";
inline const QString LAN_DISPATCHED = "배차되었습니다.";
inline const QString LAN_SUCCEEDED = "성공했습니다.";
inline const QString LAN_SUN = "일";
inline const QString LAN_MON = "월";
inline const QString LAN_TUE = "화";
inline const QString LAN_WED = "수";
inline const QString LAN_THU = "목";
inline const QString LAN_FRI = "금";
inline const QString LAN_SAT = "토";
inline const QString LAN_WEEK = "일월화수목금토";
inline const QString LAN_BR_NAME = "총판명";
inline const QString LAN_BR_CODE = "총판코드";
inline const QString LAN_HD_NAME = "제휴본사명";
inline const QString LAN_HD_CODE = "제휴본사코드";
inline const QString LAN_HD = "제휴본사";
inline const QString LAN_LV_BR = "총판";
inline const QString LAN_LV_MAIN = "메인";
inline const QString LAN_LV_SUB = "종속";
inline const QString LAN_LV_NORMAL = "일반";
inline const QString LAN_LV_AFTER = "배차후";
inline const QString LAN_COOK = "조리";
inline const QString LAN_DISPATCH_RIDER = "배차배송원";
inline const QString LAN_UNLIMITED = "무제한";
inline const QString LAN_CASH_HISTORY = "캐쉬내역";
inline const QString LAN_SYNC = "동기화";
inline const QString LAN_OK = "확인";
inline const QString LAN_YES = "예";
inline const QString LAN_NO = "아니오";
inline const QString LAN_GROUP = "그룹";
inline const QString LAN_ADD = "추가";
inline const QString LAN_EDIT = "수정";
inline const QString LAN_DELETE = "삭제";
inline const QString LAN_UNDELETE = "삭제취소";
inline const QString LAN_SEQ = "순번";
inline const QString LAN_DONE = "처리되었습니다";
inline const QString LAN_NET_FAIL = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";
inline const QString LAN_LOGIN_FAIL = "로그인에 실패했습니다.";
inline const QString LAN_STATUS_CHANGED = "상태가 변경되었습니다.";
inline const QString LAN_STATUS_ASK = "상태를 변경하시겠습니까?";
inline const QString LAN_NO_DATA = "데이터가 없습니다.";
inline const QString LAN_NO_GROUP = "선택된 그룹이 없습니다.";
