#include "callerid_messages_printing/messages/NOTICE_VIEWU.h"

#include "core/Guard.h"
#include "widgets/EventHook.h"
#include "widgets/Layouts.h"

#include <QLabel>

namespace notices {
namespace {

constexpr double SeeThrough = 180.0 / 255.0;

} // namespace

QColor noticeColour(const QString& kind)
{
    if (kind == "플랫폼공지")
        return QColor(255, 128, 0);
    if (kind == "제휴사공지")
        return QColor(181, 181, 255);
    if (kind == "배송그룹공지")
        return QColor(255, 104, 180);
    return {};
}

TFRM_NOTICE_VIEW::TFRM_NOTICE_VIEW(const TNotice& notice, QWidget* parent)
    : Popup("공지 알람", parent, Centre::OnScreen)
    , CTE_NOTICE_GUBUN(makeEdit("CTE_NOTICE_GUBUN", {.maxLength = 50, .readOnly = true}))
    , CTE_TITLE(makeEdit("CTE_TITLE", {.maxLength = 50, .readOnly = true}))
    , CTE_GROUP(makeEdit("CTE_GROUP", {.maxLength = 50, .readOnly = true}))
    , CMM_BODY(makeMemo("CMM_BODY"))
{
    setObjectName("FRM_NOTICE_VIEW");
    CMM_BODY->setReadOnly(true);
    QLabel* kindLabel = makeLabel("cxLabel42", "공지 구분");
    QLabel* titleLabel = makeLabel("cxLabel1", "제목");
    QLabel* groupLabel = makeLabel("cxLabel2", "입력자 그룹명");
    if (const QColor colour = noticeColour(notice.ARTICLE_TYPE); colour.isValid()) {
        for (QLabel* label : {kindLabel, titleLabel, groupLabel})
            label->setStyleSheet("color: " + colour.name() + "; font-weight: bold;");
    }
    CTE_NOTICE_GUBUN->setText(notice.ARTICLE_TYPE);
    CTE_TITLE->setText(notice.ARTICLE_TITLE);
    CTE_TITLE->setToolTip(notice.SEQ_NO.trimmed());
    CTE_GROUP->setText(notice.PUT_GRP_NAME);
    CMM_BODY->setPlainText(notice.ARTICLE_BODY);

    QPushButton* confirm = makeButton("cxButton1", "알림삭제", Look::Primary, "check-lg");
    setContent(makeColumn({makeForm({{kindLabel, CTE_NOTICE_GUBUN}, {titleLabel, CTE_TITLE}, {groupLabel, CTE_GROUP}}),
                           grow(CMM_BODY)}),
               {confirm});
    resize(460, 360);
    closeButton()->hide();
    setToolWindow();
    setSizeable();
    setWindowOpacity(SeeThrough);
    for (QWidget* field : std::initializer_list<QWidget*>{CTE_NOTICE_GUBUN, CTE_TITLE, CTE_GROUP, CMM_BODY, confirm})
        onEvent(field, QEvent::FocusIn, [this] { CMM_BODYEnter(); });
    onClick(confirm, this, [this] {
        emit confirmed(sequenceNumber());
        hide();
    });
}

void TFRM_NOTICE_VIEW::CMM_BODYEnter()
{
    setWindowOpacity(1.0);
}

} // namespace notices
