#include "callerid_messages_printing/messages/ARTICLEU.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/text/Times.h"
#include "widgets/Layouts.h"

namespace notices {
namespace {

Grid<ArticleRow>::Columns articleColumns()
{
    using enum ColumnVisibility;
    const CodeTable authors{{"1", "제휴본사"}, {"2", "총판"}, {"3", "가맹점"}, {"9", "시스템관리자"}};
    return {
        {{.name = "PUT_GRP_TYPE", .caption = "입력자", .kind = ColumnKind::Code, .width = 90, .codes = authors},
         [](const ArticleRow& row) { return CellValue(row.notice.PUT_GRP_TYPE.trimmed()); }},
        {{.name = "ARTICLE_TYPE", .caption = "구분", .width = 150}, &ArticleRow::kind},
        {{.name = "PUT_DATE", .caption = "일시", .width = 140},
         [](const ArticleRow& row) { return CellValue(FormatDateTimeStr(row.notice.PUT_DATE.trimmed())); }},
        {{.name = "ARTICLE_TITLE", .caption = "제목", .stretch = true},
         [](const ArticleRow& row) { return CellValue(row.notice.ARTICLE_TITLE); }},
        {{.name = "ARTICLE_BODY", .caption = "내용", .visibility = Hidden},
         [](const ArticleRow& row) { return CellValue(row.notice.ARTICLE_BODY); }},
        {{.name = "PUT_GRP_CODE", .caption = "업무그룹코드", .visibility = Hidden},
         [](const ArticleRow& row) { return CellValue(row.notice.PUT_GRP_CODE); }},
        {{.name = "PUT_GRP_NAME", .caption = "업무그룹이름", .visibility = Hidden},
         [](const ArticleRow& row) { return CellValue(row.notice.PUT_GRP_NAME); }},
        {{.name = "SEQ_NO", .caption = "SEQ_NO", .visibility = Hidden},
         [](const ArticleRow& row) { return CellValue(row.notice.SEQ_NO.trimmed()); }},
        {{.name = "PINNED", .caption = "상단고정", .kind = ColumnKind::Number, .visibility = Hidden},
         &ArticleRow::pinned},
    };
}

} // namespace

void markNotice(const QString& sequenceNumber, bool deleted)
{
    for (TNotice& notice : NOTICE_LIST) {
        if (notice.SEQ_NO.trimmed() == sequenceNumber.trimmed()) {
            notice.bRead = true;
            notice.bDel = notice.bDel || deleted;
            return;
        }
    }
}

TFRM_ARTICLE::TFRM_ARTICLE(QWidget* parent)
    : Popup("공지", parent, Centre::OnScreen)
    , CGTV_NOTICE(makeNamed<Grid<ArticleRow>>("CGTV_NOTICE", articleColumns()))
    , CTE_TITLE(makeEdit("CTE_TITLE", {.maxLength = 50, .readOnly = true}))
    , CTE_GROUP(makeEdit("CTE_GROUP", {.readOnly = true}))
    , CMM_BODY(makeMemo("CMM_BODY"))
    , cxButton1(makeButton("cxButton1", "알림삭제", Look::Danger, "trash"))
{
    setObjectName("FRM_ARTICLE");
    titleBar()->setObjectName("cxGroupBox37");
    CMM_BODY->setReadOnly(true);
    CGTV_NOTICE->sortBy({"PINNED", Qt::AscendingOrder}, {"PUT_DATE", Qt::DescendingOrder});
    CGTV_NOTICE->setRowStyle([](const ArticleRow& row) {
        CellStyle style;
        if (row.pinned == 0)
            style.background = QColor(255, 128, 128);
        return style;
    });
    QPushButton* close = makeButton("CBT_PEOPLE_POINT_CLOSE", "닫기");
    setContent(makeColumn({grow(CGTV_NOTICE, 3), makeForm({{"제목", CTE_TITLE}, {"입력자 그룹명", CTE_GROUP}}),
                           grow(CMM_BODY, 2)}),
               {cxButton1, close});
    resize(760, 600);

    connectGuarded(CGTV_NOTICE, &GridView::cellClicked, this, "TFRM_ARTICLE.CGTV_NOTICECellClick",
                   [this] { CGTV_NOTICECellClick(); });
    onClick(cxButton1, this, &TFRM_ARTICLE::proc_Delete);
    onClick(close, this, [this] { hide(); });
}

void TFRM_ARTICLE::showEvent(QShowEvent* event)
{
    Popup::showEvent(event);
    if (!std::exchange(m_viewingOne, false))
        proc_Load();
}

void TFRM_ARTICLE::hideEvent(QHideEvent* event)
{
    Popup::hideEvent(event);
    emit hiddenAgain();
}

void TFRM_ARTICLE::proc_Load()
{
    fill([](const TNotice&) { return true; }, true);
}

void TFRM_ARTICLE::proc_View_Notice(const QString& sequenceNumber)
{
    m_viewingOne = isVisible();
    fill([&](const TNotice& notice) { return notice.SEQ_NO.trimmed() == sequenceNumber.trimmed(); }, false);
    if (CGTV_NOTICE->recordCount() == 0) {
        CTE_TITLE->clear();
        CTE_GROUP->clear();
        CMM_BODY->clear();
        m_actsOn = -1;
        cxButton1->setEnabled(false);
    }
}

void TFRM_ARTICLE::fill(const std::function<bool(const TNotice&)>& pinnedFilter, bool normals)
{
    if (NOTICE_LIST.empty() && NOTICE_LIST2.empty())
        return;
    std::vector<ArticleRow> rows;
    for (const TNotice& notice : NOTICE_LIST2) {
        if (pinnedFilter(notice))
            rows.push_back({notice, "[상단고정]" + notice.ARTICLE_TYPE, 0});
    }
    if (normals) {
        for (const TNotice& notice : NOTICE_LIST)
            rows.push_back({notice, notice.ARTICLE_TYPE, 1});
    }
    CGTV_NOTICE->setRecords(std::move(rows));
    if (CGTV_NOTICE->recordCount() > 0)
        show(0, normals);
}

void TFRM_ARTICLE::show(int row, bool setHint)
{
    const ArticleRow& shown = CGTV_NOTICE->record(row);
    CTE_TITLE->setText(shown.notice.ARTICLE_TITLE);
    if (setHint)
        CTE_TITLE->setToolTip(shown.notice.SEQ_NO.trimmed());
    CTE_GROUP->setText(shown.notice.PUT_GRP_NAME);
    CMM_BODY->setPlainText(shown.notice.ARTICLE_BODY);
    const bool normal = shown.pinned == 1;
    m_actsOn = normal ? row : -1;
    cxButton1->setEnabled(normal);
}

void TFRM_ARTICLE::CGTV_NOTICECellClick()
{
    const int row = CGTV_NOTICE->focusedRecordIndex();
    if (row < 0)
        return;
    show(row, true);
    const QString sequence = CGTV_NOTICE->record(row).notice.SEQ_NO.trimmed();
    emit noticeRead(sequence);
    markNotice(sequence, false);
}

void TFRM_ARTICLE::proc_Delete()
{
    if (m_actsOn < 0 || m_actsOn >= CGTV_NOTICE->recordCount())
        return;
    markNotice(CTE_TITLE->toolTip(), true);
    CGTV_NOTICE->remove(m_actsOn);
    if (CGTV_NOTICE->recordCount() == 0) {
        hide();
        return;
    }
    CGTV_NOTICE->focusRecord(0);
    show(0, true);
    if (CGTV_NOTICE->record(0).pinned == 1)
        markNotice(CGTV_NOTICE->record(0).notice.SEQ_NO, false);
}

} // namespace notices
