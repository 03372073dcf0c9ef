#include "staff/users/PPL_USER_GRADE_VIEWU.h"

#include "staff/common/Controls.h"

#include <QScrollArea>

namespace {

struct Level {
    QString title;
    QString allowed;
    QString refused;
};

const Level Levels[]{
    {"1단계  총판운영관리 관리자", "마스터 계정과 같은 모든 기능", "없음"},
    {"2단계  정산관리 사용자 1", "정산, 페이송금, 통계, 관리자웹, 엑셀다운, 차감그룹 설정과 아래 단계의 모든 기능",
     "사용자 등록, 다른 사용자의 정보 수정"},
    {"3단계  가맹점 및 주문관리 사용자 2",
     "접수, 주문 상태 변경, 과거배송, 상품, 가맹점, 정산, 통계, 엑셀다운과 아래 단계의 모든 기능",
     "사용자 등록, 다른 사용자의 정보 수정"},
    {"4단계  배송원 관리 사용자 3",
     "배송원 관리, 출근표, 실적, 배차제한, 접수, 주문 상태 변경, 과거배송, 상품, 가맹점, 설정",
     "정산, 통계, 관리자웹, 엑셀다운, 사용자 관리, 차감그룹 설정"},
    {"5단계  사용자 4", "관제, 진행 중인 주문 보기", "그 밖의 모든 기능"},
};

QLabel* makeParagraph(const QString& text, Look look)
{
    QLabel* label = makeLabel({}, text, look);
    label->setWordWrap(true);
    return label;
}

} // namespace

TFRM_PPL_USER_GRADE_VIEW::TFRM_PPL_USER_GRADE_VIEW(QWidget* parent)
    : Popup("사용자 권한 등급", parent)
{
    setObjectName("FRM_PPL_USER_GRADE_VIEW");
    LayoutItems cards;
    for (const Level& level : Levels) {
        cards << makeCard(level.title, makeForm({{"사용 가능 요청 기능", makeParagraph(level.allowed, Look::Normal)},
                                                 {"사용 불가 요청 기능", makeParagraph(level.refused, Look::Muted)}}));
    }
    setContent(makeScrollArea(makeColumn(cards)), {staff::makeCloseButton("btnClose")});
    resize(760, 700);
}
