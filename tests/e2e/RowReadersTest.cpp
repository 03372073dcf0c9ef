#include "backoffice/settlement/Requests.h"
#include "backoffice/settlement/ledger/LedgerTab.h"
#include "backoffice/statistics/Views.h"
#include "backoffice/storeinfo/Requests.h"
#include "callerid_messages_printing/callerid/CallerIdRequests.h"
#include "callerid_messages_printing/messages/MessageCenter.h"
#include "callerid_messages_printing/messages/MessageRecord.h"
#include "callerid_messages_printing/messages/MessageRequests.h"
#include "callerid_messages_printing/messages/NoticeCenter.h"
#include "callerid_messages_printing/printing/Receipt.h"
#include "callerid_messages_printing/printing/SameDayLabel.h"
#include "core/domain/GoodsMenu.h"
#include "core/domain/OrderDetail.h"
#include "core/records/DeliveryGroup.h"
#include "core/records/Goods.h"
#include "core/records/Message.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/Worker.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "intake/customer/CustomerRequests.h"
#include "intake/history/HistoryRequests.h"
#include "intake/pay/PayTransfer.h"
#include "intake/riders/RiderRequests.h"
#include "mainwindow/services/GroupPoll.h"
#include "orderboard/alarm/AlarmOrder.h"
#include "orderboard/sameday/ParcelColumns.h"
#include "orderboard/sameday/ParcelGrid.h"
#include "orderboard/sync/BoardFeed.h"
#include "orderboard/sync/Requests.h"
#include "quickintake/QuickLoad.h"
#include "session/Reference.h"
#include "session/StoreDetails.h"
#include "staff/attendance/AttData.h"
#include "staff/deductions/Deductions.h"
#include "staff/editor/PersonRequests.h"
#include "staff/editor/documents/Documents.h"
#include "staff/history/HistoryRequests.h"
#include "staff/performance/Performance.h"
#include "staff/riders/Riders.h"
#include "staff/users/Users.h"
#include "support/ClientTest.h"
#include "support/SessionTest.h"
#include "widgets/AlertStack.h"

namespace {

/// A row as the server writes it, with the separator in one of its texts, and how its reader takes it: its fields, or
/// "left out". What follows the separator in a text that ends the row cannot be told from fields that a newer server
/// adds, and is left out.
struct SplitText {
    // Labels the case in a failure and is also handed to read() as the reader's name. Many cases
    // share a label, so the failure message prints the written row as well.
    const char* reader;
    // Held by reference, so the layout has to live at least as long as the table of cases that
    // points to it.
    const RowLayout& layout;
    // A separator closes the last field too, so a row that ends in "500│1│││" holds 500, 1 and two
    // empty fields, not three. Leaving out the final separator changes what the row says.
    QString written;
    // The fields joined with the plain "|", which is a different character from the server's "│".
    // A "│" that is still visible here was kept inside a text, while a "|" marks a border between
    // fields: "곱│빼기|500" is two fields, not three.
    QString read;
};

// Adds nothing to its base: the test below passes text straight to the layouts and needs neither a
// login nor a scripted reply.
class RowReaders : public ClientTest {};

// A split text gives the row more pieces than its layout has fields. The cases pin down the three
// outcomes: the pieces are put back together where the neighbouring fields show which text they
// belong to, the surplus is cut where the split text is the last field, and the row is refused
// where more than one placing would fit. A refused row is the wanted result, since a wrong guess
// would move later values such as amounts, codes and a status into the wrong fields.
TEST_F(RowReaders, ATextThatHoldsTheSeparatorIsReadWholeOrTheRowIsLeftOut)
{
    // Kept in a local because the cases refer to their layouts. It belongs to the last of
    // allViews(), so a view added behind it changes what the two "store figures" cases test. Both
    // write 22 pieces for 21 fields: in one, 김밥 and 천국 join into the name because a number must
    // follow it; in the other, the numbers already fit and the final 9 is dropped as a surplus
    // field.
    const RowLayout storeFigures = statistics::rowLayoutOf(statistics::allViews().back());
    // Worked example: "H0001│본│사│B0001│강남총판│G1│W000001│홍길동│1│" has nine pieces for eight fields,
    // and the code B0001 shows that 본 and 사 are one name. In the goods rows, 김밥│세트 is followed by
    // a number and can be joined, but 분│식 stands beside the text 김밥류, so that row is refused. A
    // row with two split texts, like the document with 계약│서.jpg and s_계약│서.jpg, is refused too.
    // The second groupLayout row stops after 29 of 37 fields and is still read, so a missing tail
    // must not count against a split text.
    const SplitText cases[] = {
        {"commonCodeLayout", session::commonCodeLayout(), "O8│배송│그룹│G1│강남1호점│20260302050000│1│││값│1│값2│",
         "O8|배송│그룹|G1|강남1호점|20260302050000|1|||값|1|값2"},
        {"commonCodeLayout", session::commonCodeLayout(), "O8│배송그룹│G1│강남│1호점│20260302050000│1│││값│1│값2│",
         "O8|배송그룹|G1|강남│1호점|20260302050000|1|||값|1|값2"},
        {"commonCodeLayout", session::commonCodeLayout(), "O8│배송그룹│G1│강남1호점│20260302050000│1│││값│하나│1│값2│",
         "O8|배송그룹|G1|강남1호점|20260302050000|1|||값│하나|1|값2"},
        {"commonCodeLayout", session::commonCodeLayout(), "O8│배송그룹│G1│강남1호점│20260302050000│1│││값│1│값│둘│",
         "O8|배송그룹|G1|강남1호점|20260302050000|1|||값|1|값"},
        {"storeLayout", session::storeLayout(),
         "S1│김밥│천국│02-555-1234│50000│1││1│37.4979│127.0276│10│G1│0│0│0│0│김밥천국│N│004│123-45-"
         "6789│1001│0│국민은행│N│25│││10002300│1111111│H0001│B0001│N│서울│강남구│역삼동│1│02-555-0000│1│",
         "S1|김밥│천국|02-555-1234|50000|1||1|37.4979|127.0276|10|G1|0|0|0|0|김밥천국|N|004|123-45-6789|1001|0|"
         "국민은행|N|25|||10002300|1111111|H0001|B0001|N|서울|강남구|역삼동|1|02-555-0000|1"},
        {"storeLayout", session::storeLayout(),
         "S1│김밥천국│02-555-1234│50000│1││1│37.4979│127.0276│10│G1│0│0│0│0│김밥│천국 "
         "앱│N│004│123-45-6789│1001│0│국민은행│N│25│││10002300│1111111│H0001│B0001│N│서울│강남구│역삼동│1│02-555-"
         "0000│1│",
         "S1|김밥천국|02-555-1234|50000|1||1|37.4979|127.0276|10|G1|0|0|0|0|김밥│천국 "
         "앱|N|004|123-45-6789|1001|0|국민은행|N|25|||10002300|1111111|H0001|B0001|N|서울|강남구|역삼동|1|02-555-0000|"
         "1"},
        {"storeLayout", session::storeLayout(),
         "S1│김밥천국│02-555-1234│50000│1││1│37.4979│127.0276│10│G1│0│0│0│0│김밥천국│N│004│123-45-"
         "6789│1001│0│국민│은행│N│25│││10002300│1111111│H0001│B0001│N│서울│강남구│역삼동│1│02-555-0000│1│",
         "S1|김밥천국|02-555-1234|50000|1||1|37.4979|127.0276|10|G1|0|0|0|0|김밥천국|N|004|123-45-6789|1001|0|"
         "국민│은행|N|25|||10002300|1111111|H0001|B0001|N|서울|강남구|역삼동|1|02-555-0000|1"},
        {"storeLayout", session::storeLayout(),
         "S1│김밥천국│02-555-1234│50000│1││1│37.4979│127.0276│10│G1│0│0│0│0│김밥천국│N│004│123-45-"
         "6789│1001│0│국민은행│N│25│││10002300│1111111│H0001│B0001│N│서울│강남│구│역삼동│1│02-555-0000│1│",
         "left out"},
        {"workerLayout", session::workerLayout(), "H0001│본│사│B0001│강남총판│G1│W000001│홍길동│1│",
         "H0001|본│사|B0001|강남총판|G1|W000001|홍길동|1"},
        {"workerLayout", session::workerLayout(), "H0001│본사│B0001│강남│총판│G1│W000001│홍길동│1│",
         "H0001|본사|B0001|강남│총판|G1|W000001|홍길동|1"},
        {"workerLayout", session::workerLayout(), "H0001│본사│B0001│강남총판│G1│W000001│김│을│1│",
         "H0001|본사|B0001|강남총판|G1|W000001|김│을|1"},
        {"staff riderLayout", staff::riderLayout(),
         "W│S000001│김밥│천국│1001│W000001│rider1│홍길동│010-1234-5678│4.5│1│30000│1│09001800│20250101││1│0│기본│",
         "W|S000001|김밥│천국|1001|W000001|rider1|홍길동|010-1234-5678|4.5|1|30000|1|09001800|20250101||1|0|기본"},
        {"staff riderLayout", staff::riderLayout(),
         "W│S000001│김밥천국│1001│W000001│rider1│홍│길동│010-1234-5678│4.5│1│30000│1│09001800│20250101││1│0│기본│",
         "W|S000001|김밥천국|1001|W000001|rider1|홍│길동|010-1234-5678|4.5|1|30000|1|09001800|20250101||1|0|기본"},
        {"staff riderLayout", staff::riderLayout(),
         "W│S000001│김밥천국│1001│W000001│rider1│홍길동│010-1234-5678│4.5│1│30000│1│09001800│20250101││1│0│기본│그룹│",
         "W|S000001|김밥천국|1001|W000001|rider1|홍길동|010-1234-5678|4.5|1|30000|1|09001800|20250101||1|0|기본"},
        {"board riderLayout", board::riderLayout(),
         "W000001│H0001│B0001│S000001│0001│1│30000│││37.5│127.0│홍│길동│0001││010-1234-5678│││││││││10│Y│1│0│3│Y│",
         "W000001|H0001|B0001|S000001|0001|1|30000|||37.5|127.0|홍│길동|0001||010-1234-5678|||||||||10|Y|1|0|3|Y"},
        {"messageLayout", messages::messageLayout(),
         "M81│20260302120000│1│2│4001│배차│안내│곧 "
         "도착│Y│확인│││││0│260302000001││││5│B000001│branch││C││20260302120000│N│W│W000001││││",
         "left out"},
        {"messageLayout", messages::messageLayout(),
         "M81│20260302120000│1│2│4001│배차 안내│문 "
         "앞│벨│Y│확인│││││0│260302000001││││5│B000001│branch││C││20260302120000│N│W│W000001││││",
         "left out"},
        {"messageLayout", messages::messageLayout(),
         "M81│20260302120000│1│2│4001│배차 안내│곧 "
         "도착│Y│확│인│││││0│260302000001││││5│B000001│branch││C││20260302120000│N│W│W000001││││",
         "M81|20260302120000|1|2|4001|배차 안내|곧 "
         "도착|Y|확│인|||||0|260302000001||||5|B000001|branch||C||20260302120000|N|W|W000001|||"},
        {"messageLayout", messages::messageLayout(),
         "M81│20260302120000│1│2│4001│배차 안내│곧 "
         "도착│Y│확인│││││0│260302000001│추가│값│││5│B000001│branch││C││20260302120000│N│W│W000001││││",
         "left out"},
        {"noticeLayout", messages::noticeLayout(),
         "플랫폼│공지│점검 안내│내용│2│B000001│강남총판│20260302100000│101│1│", "left out"},
        {"noticeLayout", messages::noticeLayout(), "플랫폼공지│점검│안내│내용│2│B000001│강남총판│20260302100000│101│1│",
         "left out"},
        {"noticeLayout", messages::noticeLayout(),
         "플랫폼공지│점검 안내│내│용│2│B000001│강남총판│20260302100000│101│1│", "left out"},
        {"noticeLayout", messages::noticeLayout(),
         "플랫폼공지│점검 안내│내용│2│B000001│강남│총판│20260302100000│101│1│",
         "플랫폼공지|점검 안내|내용|2|B000001|강남│총판|20260302100000|101|1"},
        {"groupLayout", shell::groupLayout(),
         "G1│Y│500│2200│0200│1│3│2│5│정상│운영│0│N││││1│N│0000000│N│0│N│0│N│0│0│0│N│N│0│1││││N│N││N│",
         "G1|Y|500|2200|0200|1|3|2|5|정상│운영|0|N||||1|N|0000000|N|0|N|0|N|0|0|0|N|N|0|1||||N|N||N"},
        {"groupLayout", shell::groupLayout(),
         "G1│Y│500│2200│0200│1│3│2│5│정상│운영│0│N││││1│N│0000000│N│0│N│0│N│0│0│0│N│N│0│",
         "G1|Y|500|2200|0200|1|3|2|5|정상│운영|0|N||||1|N|0000000|N|0|N|0|N|0|0|0|N|N|0"},
        {"goods", goodsLayout(),
         "S000001│101│김밥│세트│1││C1│C2│분식│김밥류│1│3000│0│1│││3000│0│1│││0│0│0│0│Y│0│0│0│││0│0││맛있는 "
         "김밥│N│0│8801234│N│",
         "S000001|101|김밥│세트|1||C1|C2|분식|김밥류|1|3000|0|1|||3000|0|1|||0|0|0|0|Y|0|0|0|||0|0||맛있는 "
         "김밥|N|0|8801234|N"},
        {"goods", goodsLayout(),
         "S000001│101│김밥│1││C1│C2│분│식│김밥류│1│3000│0│1│││3000│0│1│││0│0│0│0│Y│0│0│0│││0│0││맛있는 "
         "김밥│N│0│8801234│N│",
         "left out"},
        {"goods", goodsLayout(),
         "S000001│101│김밥│1││C1│C2│분식│김밥류│1│3000│0│1│││3000│0│1│││0│0│0│0│Y│0│0│0│││0│0││맛있는│김밥│N│0│8801234│"
         "N│",
         "S000001|101|김밥|1||C1|C2|분식|김밥류|1|3000|0|1|||3000|0|1|||0|0|0|0|Y|0|0|0|||0|0||맛있는│김밥|N|0|8801234|"
         "N"},
        {"group goods", groupGoodsLayout(),
         "S000001│7│101│김밥│세트│1││C1│C2│분식│김밥류│1│3000│0│1│││3000│0│1│││0│0│0│0│Y│0│0│0│││0│0││맛있는 "
         "김밥│N│0│8801234│N│",
         "S000001|7|101|김밥│세트|1||C1|C2|분식|김밥류|1|3000|0|1|||3000|0|1|||0|0|0|0|Y|0|0|0|||0|0||맛있는 "
         "김밥|N|0|8801234|N"},
        {"goods option", goodsOptionLayout(), "S000001│101│1│1│1│곱│빼기│500│1│││",
         "S000001|101|1|1|1|곱│빼기|500|1||"},
        {"address group", session::addressGroupLayout(), "S000001│3│아│파트│1│1│", "S000001|3|아│파트|1|1"},
        {"frequent address", session::frequentAddressLayout(),
         "S000001│3│12│래미│안│서울│강남구│역삼동│역삼동 123││역삼동│테헤란로│래미안│123│45│37.5│127.0│1│", "left out"},
        {"customer", intake::customerLayout(),
         "C000001│M│3│홍│길동│Y│2026-02-01 12:00:00│5000│1│단골│2│10│││Y│2026-01-01 12:00:00│",
         "C000001|M|3|홍│길동|Y|2026-02-01 12:00:00|5000|1|단골|2|10|||Y|2026-01-01 12:00:00"},
        {"customer", intake::customerLayout(),
         "C000001│M│3│홍길동│Y│2026-02-01 12:00:00│5000│1│문 앞│벨│2│10│││Y│2026-01-01 12:00:00│",
         "C000001|M|3|홍길동|Y|2026-02-01 12:00:00|5000|1|문 앞│벨|2|10|||Y|2026-01-01 12:00:00"},
        {"customer order", intake::customerOrderLayout(),
         "2026-03-02 12:00:00│4001││역삼동 123│15000│김│배달│010-1234-5678│역삼동│101동│37.5│127.0│1001│테헤란로 "
         "1│260302000001│1003│",
         "2026-03-02 12:00:00|4001||역삼동 123|15000|김│배달|010-1234-5678|역삼동|101동|37.5|127.0|1001|테헤란로 "
         "1|260302000001|1003"},
        {"customer order", intake::customerOrderLayout(),
         "2026-03-02 12:00:00│4001││역삼│123│15000│김배달│010-1234-5678│역삼동│101동│37.5│127.0│1001│테헤란로 "
         "1│260302000001│1003│",
         "left out"},
        {"order header", orderHeaderLayout(),
         "260302000001│1003│1001│1001│S000001│김밥천국│02-555-1234│C000001│010-1111-2222│││2026-03-02 12:00:00│문 "
         "앞│벨│N││││││││││││37.5│127.0│역삼동│역삼동 "
         "123│101동│37.5│127.0│15000│0│1│1001│18000│0│G1│3000│1│││20│1234│17│││││3000│0││B0001│테헤란로 "
         "1││0│서울│강남구│0│N││역삼1동│테헤란로│래미안│123│45│2026-03-02 12:00:00│H0001││0││010-1111-2222│홍길동│",
         "260302000001|1003|1001|1001|S000001|김밥천국|02-555-1234|C000001|010-1111-2222|||2026-03-02 12:00:00|문 "
         "앞│벨|N||||||||||||37.5|127.0|역삼동|역삼동 "
         "123|101동|37.5|127.0|15000|0|1|1001|18000|0|G1|3000|1|||20|1234|17|||||3000|0||B0001|테헤란로 "
         "1||0|서울|강남구|0|N||역삼1동|테헤란로|래미안|123|45|2026-03-02 12:00:00|H0001||0||010-1111-2222|홍길동"},
        {"order header", orderHeaderLayout(),
         "260302000001│1003│1001│1001│S000001│김밥│천국│02-555-1234│C000001│010-1111-2222│││2026-03-02 12:00:00│문 "
         "앞│N││││││││││││37.5│127.0│역삼동│역삼동 "
         "123│101동│37.5│127.0│15000│0│1│1001│18000│0│G1│3000│1│││20│1234│17│││││3000│0││B0001│테헤란로 "
         "1││0│서울│강남구│0│N││역삼1동│테헤란로│래미안│123│45│2026-03-02 12:00:00│H0001││0││010-1111-2222│홍길동│",
         "260302000001|1003|1001|1001|S000001|김밥│천국|02-555-1234|C000001|010-1111-2222|||2026-03-02 12:00:00|문 "
         "앞|N||||||||||||37.5|127.0|역삼동|역삼동 "
         "123|101동|37.5|127.0|15000|0|1|1001|18000|0|G1|3000|1|||20|1234|17|||||3000|0||B0001|테헤란로 "
         "1||0|서울|강남구|0|N||역삼1동|테헤란로|래미안|123|45|2026-03-02 12:00:00|H0001||0||010-1111-2222|홍길동"},
        {"order goods", orderGoodsLayout(), "260302000001│101│김밥│세트│2│3000│3000│1│곱빼기│500││0│1│11│0││0│0││0│0│",
         "260302000001|101|김밥│세트|2|3000|3000|1|곱빼기|500||0|1|11|0||0|0||0|0"},
        {"order goods", orderGoodsLayout(), "260302000001│101│김밥│2│3000│3000│1│곱│빼기│500││0│1│11│0││0│0││0│0│",
         "260302000001|101|김밥|2|3000|3000|1|곱│빼기|500||0|1|11|0||0|0||0|0"},
        {"order add-on", orderAddOnLayout(), "1│101│단│무지│500│1││201│", "1|101|단│무지|500|1||201"},
        {"quick order", quick::quickOrderLayout(),
         "260302000001│1003│1001│1001│S000001│김밥천국│02-555-1234│C000001│010-1111-2222│││2026-03-02 12:00:00│문 "
         "앞│벨│N││││││││││││37.5│127.0│역삼동│역삼동 "
         "123│101동│37.5│127.0│15000│0│1│1001│18000│0│G1│3000│1│││20│1234│17│││││3000│0││B0001│테헤란로 "
         "1││0│서울│강남구│0│N││역삼1동│테헤란로│래미안│123│45│2026-03-02 "
         "12:00:00│H0001││0││010-1111-2222│서울│강남구│역삼동│1층│역삼1동│테헤란로│빌딩│123│45│02-555-1234│조심히│010-"
         "2222-3333│경비실│",
         "260302000001|1003|1001|1001|S000001|김밥천국|02-555-1234|C000001|010-1111-2222|||2026-03-02 12:00:00|문 "
         "앞│벨|N||||||||||||37.5|127.0|역삼동|역삼동 "
         "123|101동|37.5|127.0|15000|0|1|1001|18000|0|G1|3000|1|||20|1234|17|||||3000|0||B0001|테헤란로 "
         "1||0|서울|강남구|0|N||역삼1동|테헤란로|래미안|123|45|2026-03-02 "
         "12:00:00|H0001||0||010-1111-2222|서울|강남구|역삼동|1층|역삼1동|테헤란로|빌딩|123|45|02-555-1234|조심히|010-"
         "2222-3333|경비실"},
        {"quick order", quick::quickOrderLayout(),
         "260302000001│1003│1001│1001│S000001│김밥천국│02-555-1234│C000001│010-1111-2222│││2026-03-02 12:00:00│문 "
         "앞│N││││││││││││37.5│127.0│역삼동│역삼동 "
         "123│101동│37.5│127.0│15000│0│1│1001│18000│0│G1│3000│1│││20│1234│17│││││3000│0││B0001│테헤란로 "
         "1││0│서울│강남구│0│N││역삼1동│테헤란로│래미안│123│45│2026-03-02 "
         "12:00:00│H0001││0││010-1111-2222│서울│강남구│역삼동│1층│역삼1동│테헤란로│빌딩│123│45│02-555-1234│조심│히│010-"
         "2222-3333│경비실│",
         "260302000001|1003|1001|1001|S000001|김밥천국|02-555-1234|C000001|010-1111-2222|||2026-03-02 12:00:00|문 "
         "앞|N||||||||||||37.5|127.0|역삼동|역삼동 "
         "123|101동|37.5|127.0|15000|0|1|1001|18000|0|G1|3000|1|||20|1234|17|||||3000|0||B0001|테헤란로 "
         "1||0|서울|강남구|0|N||역삼1동|테헤란로|래미안|123|45|2026-03-02 "
         "12:00:00|H0001||0||010-1111-2222|서울|강남구|역삼동|1층|역삼1동|테헤란로|빌딩|123|45|02-555-1234|조심│히|010-"
         "2222-3333|경비실"},
        {"label order", printing::labelOrderLayout(),
         "홍│길동│010-1111-2222│2026-03-02 12:00:00│││문 앞│역삼동 123│래미안│101동│S000009│S000009│김밥 외 1건│",
         "홍│길동|010-1111-2222|2026-03-02 12:00:00|||문 앞|역삼동 123|래미안|101동|S000009|S000009|김밥 외 1건"},
        {"label order", printing::labelOrderLayout(),
         "홍길동│010-1111-2222│2026-03-02 12:00:00│││문 앞│벨│역삼동 123│래미안│101동│S000009│S000009│김밥 외 1건│",
         "left out"},
        {"label party", printing::labelPartyLayout(), "1│김밥│천국│││02-555-1234│테헤란로 1│1층│0│", "left out"},
        {"calling rider", callerid::riderCallLayout(), "W000001│홍│길동│강남총판│010-1234-5678│", "left out"},
        {"ledger", settlement::ledgerLayout(),
         "48001│2026-03-02 12:00:00│배달대행료│강남│총판 배달대행료│-3000│47000│17│260302000001│1001│2│B0001│강남총판│",
         "left out"},
        {"ledger", settlement::ledgerLayout(),
         "48001│2026-03-02 12:00:00│배달대행료│강남총판 배달대행료│-3000│47000│17│260302000001│1001│2│B0001│강남│총판│",
         "48001|2026-03-02 12:00:00|배달대행료|강남총판 배달대행료|-3000|47000|17|260302000001|1001|2|B0001|강남"},
        // A deleted branch keeps its status "0" in place, and so is not listed; so do its head office and bank.
        {"branch", session::branchLayout(), "B0001│강남│총판│02-555-1234│5000│0│G1│004│123-45-678│국민은행│H0001│",
         "B0001|강남│총판|02-555-1234|5000|0|G1|004|123-45-678|국민은행|H0001"},
        {"branch", session::branchLayout(), "B0001│강남총판│02-555-1234│5000│1│G1│004│123-45-678│국민│은행│H0001│",
         "B0001|강남총판|02-555-1234|5000|1|G1|004|123-45-678|국민│은행|H0001"},
        {"head office", session::headOfficeLayout(), "H0001│강남│본사│02-555-1234│9000│1│004│123-45-678│국민은행│",
         "H0001|강남│본사|02-555-1234|9000|1|004|123-45-678|국민은행"},
        {"head office", session::headOfficeLayout(), "H0001│강남본사│02-555-1234│9000│0│004│123-45-678│국민│은행│",
         "H0001|강남본사|02-555-1234|9000|0|004|123-45-678|국민"},
        // A delivery group's fees and managing branch stay where they are.
        {"delivery group", session::deliveryGroupLayout(),
         "S1│G1│강남│1그룹│B0001│3000│500│Y│1000│2200│0600│02-555-1234│",
         "S1|G1|강남│1그룹|B0001|3000|500|Y|1000|2200|0600|02-555-1234"},
        {"pay target", settlement::payTargetLayout(), "S000001│김밥│천국│B0001│강남총판│125000│1│",
         "S000001|김밥│천국|B0001|강남총판|125000|1"},
        {"pay target", settlement::payTargetLayout(), "S000001│김밥천국│B0001│강남│총판│125000│1│",
         "S000001|김밥천국|B0001|강남│총판|125000|1"},
        // Two texts side by side cannot be told apart.
        {"pay target", settlement::payTargetLayout(), "S000001│김밥│천국│B0001│강남│총판│125000│1│", "left out"},
        {"receivable", settlement::debtLayout(settlement::Debt::Receivable),
         "1│2026-03-02 05:00:00│3│S1│5000│김밥│천국 캐쉬 부족│0││배송관리비│김밥천국│",
         "1|2026-03-02 05:00:00|3|S1|5000|김밥│천국 캐쉬 부족|0||배송관리비|김밥천국"},
        {"receivable", settlement::debtLayout(settlement::Debt::Receivable),
         "1│2026-03-02 05:00:00│3│S1│5000│캐쉬│부족│0││배송관리비│김밥천국│",
         "1|2026-03-02 05:00:00|3|S1|5000|캐쉬│부족|0||배송관리비|김밥천국"},
        // The item and the name after it are texts side by side.
        {"receivable", settlement::debtLayout(settlement::Debt::Receivable),
         "1│2026-03-02 05:00:00│3│S1│5000│캐쉬 부족│0││배송│관리비│김밥천국│", "left out"},
        {"unpaid", settlement::debtLayout(settlement::Debt::Unpaid),
         "1│2026-03-02 05:00:00│4│W1│5000│홍│길동 캐쉬 부족│1│2026-03-04 05:00:00│홍길동│",
         "1|2026-03-02 05:00:00|4|W1|5000|홍│길동 캐쉬 부족|1|2026-03-04 05:00:00|홍길동"},
        // The password of a user's row may hold any text, so a name beside it cannot be placed.
        {"user", staff::userLayout(), "kim│1│5││김│철수│7004│010-1111-2222││H0001│B0001││메모│", "left out"},
        {"user", staff::userLayout(), "kim│1│5││김철수│7004│010-1111-2222││H0001│B0001││메│모│",
         "kim|1|5||김철수|7004|010-1111-2222||H0001|B0001||메"},
        {"order rider", intake::riderLayout(), "W000001│1│홍│길동│2│010-1111-2222│김밥천국│350│37.5│127.0│",
         "W000001|1|홍│길동|2|010-1111-2222|김밥천국|350|37.5|127.0"},
        {"order rider", intake::riderLayout(), "W000001│1│홍길동│2│010-1111-2222│김밥│천국│350│37.5│127.0│",
         "W000001|1|홍길동|2|010-1111-2222|김밥│천국|350|37.5|127.0"},
        {"order event", intake::eventLayout(), "2026-03-02 12:00:00│1001│kim│7│배차│대기│010-1111-2222││",
         "2026-03-02 12:00:00|1001|kim|7|배차│대기|010-1111-2222|"},
        {"deduction group", staff::groupLayout(), "3│야간│할증│2026-03-02 12:00:00│홍길동│1│1│4│",
         "3|야간│할증|2026-03-02 12:00:00|홍길동|1|1|4"},
        {"deduction group", staff::groupLayout(), "3│야간할증│2026-03-02 12:00:00│홍│길동│1│1│4│",
         "3|야간할증|2026-03-02 12:00:00|홍│길동|1|1|4"},
        {"rider performance", staff::performanceLayout(),
         "W1│홍│길동│17│010-1111-2222│1│3│45000│1│15000│1│15000│1│15000│9000│1500│4200│1│3000│500│1200│4.5│",
         "W1|홍│길동|17|010-1111-2222|1|3|45000|1|15000|1|15000|1|15000|9000|1500|4200|1|3000|500|1200|4.5"},
        {"rider delivery", staff::deliveryLayout(),
         "W1│2026-03-02 12:00:00│1001│내가게│3000│500│1200│5│홍│길동│010-1111-2222│5│김밥천국│S1│김밥천국│발행│",
         "W1|2026-03-02 12:00:00|1001|내가게|3000|500|1200|5|홍│길동|010-1111-2222|5|김밥천국|S1|김밥천국|발행"},
        {"rider delivery", staff::deliveryLayout(),
         "W1│2026-03-02 12:00:00│1001│내가게│3000│500│1200│5│홍길동│010-1111-2222│5│김밥│천국│S1│김밥천국│발행│",
         "W1|2026-03-02 12:00:00|1001|내가게|3000|500|1200|5|홍길동|010-1111-2222|5|김밥│천국|S1|김밥천국|발행"},
        {"attendance rider", staff::attendanceRiderLayout(),
         "W│S1│김밥│천국│W1│홍길동│1│1│1│1│2000000│004│123-45-678│홍길동│010-1111-2222│17│",
         "W|S1|김밥│천국|W1|홍길동|1|1|1|1|2000000|004|123-45-678|홍길동|010-1111-2222|17"},
        {"attendance rider", staff::attendanceRiderLayout(),
         "W│S1│김밥천국│W1│홍길동│1│1│1│1│2000000│004│123-45-678│홍│길동│010-1111-2222│17│",
         "W|S1|김밥천국|W1|홍길동|1|1|1|1|2000000|004|123-45-678|홍│길동|010-1111-2222|17"},
        // A payee's side and phone stay in place.
        {"payee", intake::payeeLayout(), "3│S1│김밥│천국│02-555-1234│0│", "3|S1|김밥│천국|02-555-1234|0"},
        // A deleted block keeps its status "0" in place.
        {"price block", storeinfo::blockLayout(), "7│역삼│1블록│S1│0│3000│1│1│", "7|역삼│1블록|S1|0|3000|1|1"},
        {"document", staff::documentLayout(), "12│계약│서.jpg│s_계약│서.jpg│W1│0│", "left out"},
        {"document", staff::documentLayout(), "12│계약서.jpg│s_계약서.jpg│W1│0│", "12|계약서.jpg|s_계약서.jpg|W1|0"},
        {"rider evaluation", staff::evaluationLayout(), "2026-03-02 12:00:00│홍│길동│U1│5│",
         "2026-03-02 12:00:00|홍│길동|U1|5"},
        {"rider cash entry", staff::cashEntryLayout(), "48001│2026-03-02 12:00:00│17│배달│대행료│-3000│47000│17│",
         "48001|2026-03-02 12:00:00|17|배달│대행료|-3000|47000|17"},
        // A receipt's order row has many fields of any text beside its own texts.
        {"receipt order", printing::receiptOrderLayout(),
         "1│17││2│2026-03-02 12:05:00││4001│N││31000│1000│2││30000││0│120-81-1│맛│집│김대표│서울│0212345678│││"
         "01012345678││777│1234-5678-9012│국민│30,000│││00││빨리요││쌀│1001│",
         "left out"},
        {"receipt goods", printing::receiptGoodsLayout(), "G1│김밥│세트│2│9000│9000│1│││0││0│5││0││0│",
         "G1|김밥│세트|2|9000|9000|1|||0||0|5||0||0"},
        {"receipt add-on", printing::receiptAddOnLayout(), "5│A1│단│무지│500│2│││", "5|A1|단│무지|500|2||"},
        // The keyword and every part of the address are texts side by side.
        {"system address", session::systemAddressLayout(),
         "50│5│타워│세종│세종│가람구│역삼동│서울 강남구 역삼동 1│도로│역삼1동│길│빌딩│1│2│37.5│127│", "left out"},
        {"delivery settings", staff::deliverySettingsLayout(), "W00001│홍│길동│N│00000450│3│5│2│150│1│700│N│N│7│",
         "W00001|홍│길동|N|00000450|3|5|2|150|1|700|N|N|7"},
        {"store figures", storeFigures, "김밥│천국│1│2│3│4│5│6│7│8│9│10│11│12│13│14│15│16│17│18│19│20│",
         "김밥│천국|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20"},
        {"store figures", storeFigures, "김밥천국│1│2│3│4│5│6│7│8│9│10│11│12│13│14│15│16│17│18│19│20│9│",
         "김밥천국|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20"},
    };
    // The check in the loop does not stop the test, so one run reports every case that fails.
    for (const SplitText& row : cases) {
        // The whole text becomes one Row first, and the layout then decides which pieces belong
        // together. An empty optional means that the row was refused.
        const std::optional<Row> read = row.layout.read(row.reader, Row::fromText(row.written));
        // A refused row is turned into the words "left out", so that both outcomes are compared as
        // plain text and a failure shows either the fields or the refusal. The written row goes
        // into the message because the label alone does not identify the case.
        EXPECT_EQ(read ? read->fields().join(u'|') : "left out", row.read)
            << row.reader << ": " << row.written.toStdString();
    }
}

} // namespace

namespace {

/// Rows as the server writes them, each text ending in the separator: the stand-in writes each as one field.
QList<QStringList> written(std::initializer_list<QString> rows)
{
    // One inner list for each row, in the order given, which is the order in which the readers are
    // expected to list them.
    QList<QStringList> fields;
    // Taken by value, because the elements of an initializer list are const and the next step
    // shortens the text.
    for (QString row : rows) {
        // Drops the closing separator, so "S1│3│아│파트│1│1│" becomes "S1│3│아│파트│1│1". The last
        // character goes whatever it is: a row written here without its final separator would lose
        // the end of its last value.
        row.chop(1);
        fields << QStringList{row};
    }
    return fields;
}

/// What a reader listed: one entry for each record, in order.
template <class Records, class Describe>
QString listing(const Records& records, Describe describe)
{
    // Stays empty when the reader listed nothing, and the result is then an empty string, which
    // differs from the expected text of each case that uses this function.
    QStringList listed;
    for (const auto& record : records)
        listed << describe(record);
    // The result covers the whole list, so a record too many, one missing or a changed order fails
    // the comparison, not just a wrong value in a record that was looked for.
    return listed.join(u'/');
}

/// A reply whose rows hold the separator in a text, the reader that the client calls for it, and what the reader
/// lists of those rows; a row that it leaves out is named in the log.
struct ThroughReader {
    // Used only in failure messages; the code that really runs is the function in "listed".
    const char* reader;
    // The request that the scripted reply answers. It has to be the one that the client code in
    // "listed" sends, or that code does not get these rows. The expected log text starts with it
    // as well.
    QString requestId;
    // A case fills in the parts its reader uses: some replies carry their records in rows1, some
    // in rows2, some in both, and the message reply also has a value.
    standin::ScriptedReply reply;
    // Runs the client code and describes what it listed. The request goes out when this is called,
    // not when the table is built, so the reply has to be scripted in between.
    std::function<QString()> listed;
    // Chosen to show the split text together with values that stand behind it in the row. The
    // later values prove that the fields after the text did not shift.
    QString expected;
    QString logged; ///< empty when every row is listed
};

// Gives the second test a logged-in session. The login happens before the test body starts, so the
// test's own scripted replies are set afterwards and replace the lists that the login filled.
class ReadersOfReplies : public SessionTest {
protected:
    ReadersOfReplies() { logIn(); }

    // Shared by the message and notice centres. As a member it is built before the constructor
    // body logs in, and it outlives both centres, which are locals of the test.
    AlertStack alerts{std::chrono::seconds(20)};
};

// Goes through the functions and widgets that the client itself uses, so it covers more than the
// layouts: that a reader uses the values from the right positions, that one refused row does not
// take its neighbours with it, and that the refusal is logged with the record's number.
TEST_F(ReadersOfReplies, ListWhatTheyCanPlaceAndLogWhatTheyLeaveOut)
{
    // Both centres are declared before the table because two of its lambdas capture them by
    // reference. They must still exist when the loop at the end calls those lambdas.
    messages::MessageCenter messageCenter(alerts);
    notices::NoticeCenter noticeCenter(alerts);
    // The order matters. The cases share global lists, and the goods, address and rider cases near
    // the end need store S1, which the proc_Load_Store case puts into ST_LIST. A case that reloads
    // a reference list belongs after those that rely on what the login loaded.
    const ThroughReader cases[] = {
        {"lookUpCustomer",
         "CS01_03_V02",
         {.rows1 = written({"C000001│M│3│홍│길동│Y│2026-02-01 12:00:00│5000│1│문 앞│2│10│││Y│2026-01-01 12:00:00│"}),
          .rows2 = written({"2026-03-02 12:00:00│4001││역삼동 123│15000│김│배달│010-1234-5678│역삼동│101동│37.5│127.0│"
                            "1001│테헤란로 1│260302000001│1003│",
                            "2026-03-02 12:00:00│4001││역삼│123│15000│김배달│010-1234-5678│역삼동│101동│37.5│127.0│"
                            "1001│테헤란로 1│260302000002│1003│"})},
         [] {
             const auto record = intake::lookUpCustomer("S000001", "010-1111-2222", "ADM3");
             // Without a reply there is no record to read. The words make the comparison fail with
             // a clear text and let the remaining cases run.
             if (!record)
                 return QString("no reply");
             // The customer comes from rows1 and the orders from rows2. The name holds the
             // separator and the memo stands behind it, so "문 앞" in its place shows that the name
             // took exactly two pieces.
             QStringList listed{record->customer.name, record->customer.memo};
             // Position 5 is the split text 김│배달, and position 13 is the order number once those
             // two pieces count as one field. Counted by raw pieces, position 13 would hold 테헤란로
             // 1. The second order is missing because its split address, 역삼│123, is refused; the
             // log has to name it.
             for (const Row& order : record->orders)
                 listed << order.value(13) + " " + order.value(5);
             return listed.join(u'/');
         },
         "홍│길동/문 앞/260302000001 김│배달",
         "CS01_03_V02 Order No is 260302000002 left out"},
        {"proc_CHECK_Message",
         "MG00_01_V01",
         {.value = "K9",
          .rows1 = written({"M81│20260302120000│1│2│4001│배차 안내│곧 "
                            "도착│Y│확│인│││││0│260302000001││││5│B000001│branch││C││20260302120000│N│W│W000001││││",
                            "M82│20260302120000│1│2│4001│배차│안내│곧 "
                            "도착│Y│확인│││││0│260302000001││││5│B000001│branch││C││20260302120000│N│W│W000001││││"})},
         [&] {
             // The call leaves its messages in the global MSG_LIST, which the next step reads, so
             // the reply must have been taken in by the time it returns.
             messageCenter.proc_CHECK_Message();
             return listing(MSG_LIST, [](const TMSG_LIST& message) {
                 // The group type and code are printed without a space, so W and W000001 appear as
                 // "WW000001". Both stand well behind the split button text 확│인 and would be wrong
                 // if the extra piece had moved them.
                 return QString(message.MSG_NO) + " " + message.BTN_1_TEXT + " " + QString(message.RCV_GRP_TYPE)
                        + QString(message.RCV_GRP_CODE);
             });
         },
         "M81 확│인 WW000001",
         "MG00_01_V01 Message is M82 left out"},
        {"NoticeCenter::readReplies",
         "CS00_11_V01",
         {.rows2 = written({"배송그룹공지│점검 안내│내용│2│B000001│강남│총판│20260302100000│101│1│",
                            "플랫폼공지│점검│안내│내용│2│B000001│강남총판│20260302100000│102│1│"})},
         [&] {
             // The first notice has its separator in the branch name, between a code and a time,
             // and is kept. The second has it in the title, right beside the notice's text, and is
             // refused.
             noticeCenter.proc_Notice_Info();
             return listing(noticeCenter.ticker(),
                            [](const notices::TickerEntry& entry) { return entry.title + " " + entry.sequenceNumber; });
         },
         "점검 안내 101",
         "CS00_11_V01 Notice is 102 left out"},
        {"GroupPoll",
         "CS00_00_V01",
         {.rows1 =
              written({"G1│Y│500│2200│0200│1│3│2│5│정상│운영│0│N││││1│N│0000000│N│0│N│0│N│0│0│0│N│N│0│1││││N│N││N│"})},
         [] {
             shell::GroupPoll poll;
             // The poll writes its result into the global DVRY_GRP_INFO, so the entry is read from
             // there and not from the poll object.
             poll.proc_Dvry_info();
             return QString(DVRY_GRP_INFO[0].ST_TEXT) + " " + QString::number(DVRY_GRP_INFO[0].DELAY_TIME);
         },
         "정상│운영 0",
         {}},
        {"loadRiders",
         "CS07_01_V02",
         {.rows1 = written({"W│S000001│김밥│천국│1001│W000001│rider1│홍길동│010-1234-5678│4."
                            "5│1│30000│1│09001800│20250101││1│0│기본│",
                            "W│S000001│김밥천국│1001│W000002│rider2│홍│길동│010-1234-5678│4."
                            "5│1│30000│1│09001800│20250101││0│0│기본│"})},
         [] {
             // The result of loadRiders() is a temporary; it lives until the whole return
             // statement is done, so its rows can be read inside listing().
             return listing(staff::loadRiders("S000001").rows, [](const Row& row) {
                 // Positions 4, 2, 6 and 8 are the rider's code, the store name, the rider's name
                 // and 4.5. The store name is split in the first row and the rider's name in the
                 // second, so 4.5 has to be found at position 8 although it is the tenth raw piece
                 // in both.
                 return row.value(4) + " " + row.value(2) + " " + row.value(6) + " " + row.value(8);
             });
         },
         "W000001 김밥│천국 홍길동 4.5/W000002 김밥천국 홍│길동 4.5",
         {}},
        {"AlarmOrder",
         "CS01_13_V01",
         {.rows1 = written({"260302000001│1003│1001│1001│S000001│김밥│천국│02-555-1234│C000001│010-1111-2222│││2026-03-"
                            "02 12:00:00│문 앞│N││││││││││││37.5│127.0│역삼동│역삼동 "
                            "123│101동│37.5│127.0│15000│0│1│1001│18000│0│G1│3000│1│││20│1234│17│││││3000│0││B0001│"
                            "테헤란로 1││0│서울│강남구│0│N││역삼1동│테헤란로│래미안│123│45│2026-03-02 "
                            "12:00:00│H0001││0││010-1111-2222│홍길동│"}),
          .rows2 = written({"260302000001│101│김밥│세트│2│3000│3000│1│곱빼기│500││0│1│11│0││0│0││0│0│",
                            "260302000001│102│김밥│2│3000│3000│1│곱│빼기│500││0│1│11│0││0│0││0│0│"})},
         [] {
             board::AlarmOrder order;
             // The order is filled in by the callback, which gets each packet of the reply, so one
             // AlarmOrder gathers the header from rows1 and the lines from rows2. It has to exist
             // before the request is made.
             loadPackets(board::alarmOrderRequest("260302000001"), [&](const Reply& packet) { order.read(packet); });
             // The order time stands behind the split store name 김밥│천국. A header that was refused
             // leaves nothing to read and shows up as "no order".
             QStringList listed{order.header ? order.header->orderedAt : "no order"};
             // Both lines must appear. In the second the split is in the option text 곱│빼기, which
             // is not printed here; the line's name 김밥 shows that the row was kept all the same.
             for (const board::AlarmLine& line : order.lines)
                 listed << line.name;
             return listed.join(u'/');
         },
         "2026-03-02 12:00:00/김밥│세트/김밥",
         {}},
        {"loadQuickOrder",
         "CS01_13_V02",
         {.rows1 = written(
              {"260302000001│1003│1001│1001│S000001│김밥│천국│02-555-1234│C000001│010-1111-2222│││2026-03-02 12:00:00│"
               "문 앞│N││││││││││││37.5│127.0│역삼동│역삼동 "
               "123│101동│37.5│127.0│15000│0│1│1001│18000│0│G1│3000│1│││20│1234│17│││││3000│0││B0001│테헤란로 "
               "1││0│서울│강남구│0│N││역삼1동│테헤란로│래미안│123│45│2026-03-02 "
               "12:00:00│H0001││0││010-1111-2222│서울│강남구│역삼동│1층│역삼1동│테헤란로│빌딩│123│45│02-555-"
               "1234│조심히│"
               "010-2222-3333│경비실│"})},
         [] {
             const auto order = quick::loadQuickOrder({.orderNo = "260302000001", .status = "1001"});
             // The store name is the split text, and the phone number stands behind it in the row.
             // An order that could not be read gives "no order" instead of a read through an empty
             // result.
             return order ? order->storeName + " " + order->draft.phone : QString("no order");
         },
         "김밥│천국 010-1111-2222",
         {}},
        {"ParcelGrid::take",
         "CS01_43_V01",
         {.rows1 = written({"P1│1│6101│1│2026-03-02 12:00:00│2026-03-02 12:00:00│S1││S2│2026-03-02 12:00:00│2026-03-02 "
                            "12:00:00│W1│2026-03-02 12:00:00│1│2│B1│3│4│010-1111-2222│문 앞│벨│C1│H1│H2│││6101│"})},
         [] {
             board::ParcelGrid hub("grdHUBView", board::hubColumns(), board::HubList);
             // Loads through the grid's own request, so the records listed next are those that the
             // grid keeps, not rows read separately by the test.
             hub.load();
             return listing(hub.records(), [](const Row& row) {
                 // Position 19 is the split text 문 앞│벨, 20 is the field right behind it, and 25 is
                 // the last one. With the extra piece not joined, position 20 would hold 벨 and
                 // position 25 would be empty.
                 return row.value(0) + " " + row.value(19) + " " + row.value(20) + " " + row.value(25);
             });
         },
         "P1 문 앞│벨 C1 6101",
         {}},
        {"LedgerTab",
         "CS04_01_V04",
         {.rows1 =
              written({"48001│2026-03-02 12:00:00│배달대행료│강남│총판 배달대행료│-3000│47000│17│260302000001│1001│2│"
                       "B0001│강남총판│",
                       "48002│2026-03-02 12:00:00│배달대행료│강남총판 배달대행료│-3000│47000│17│260302000001│1001│2│"
                       "B0001│강남총판│"})},
         [] {
             settlement::LedgerTab ledger;
             // The tab is driven as a user would do it: the search button is found by its object
             // name and clicked, and the result is then taken from the grid. Renaming either
             // widget breaks this case.
             click(ledger, "CBT_SEARCH0");
             return listing(child<RowGrid>(ledger, "CTV_CASH_VIEW")->records(), [](const Row& row) {
                 // Entry 48001 is refused because its split text stands right beside another text,
                 // 배달대행료. Entry 48002 has no split at all and shows that the rows after a refused
                 // one are still listed.
                 return row.value(0) + " " + row.value(3) + " " + row.value(4) + " " + row.value(11);
             });
         },
         "48002 강남총판 배달대행료 -3000 강남총판",
         "CS04_01_V04 Serial is 48001 left out"},
        // The reference lists come last: each replaces what the login loaded, and the riders of the board need the
        // store.
        {"proc_Load_Worker",
         "CS00_16_V01",
         {.rows1 = written(
              {"H0001│본사│B0001│강남총판│G1│W000001│김│을│1│", "H0001│본│사│B0001│강남총판│G1│W000002│박│0│"})},
         [] {
             // The second rider is absent for another reason than a refused row: his status is
             // "0", and nothing about him is expected in the log. The split 본│사 must be joined for
             // that status to be found, since by raw pieces his name 박 would stand in its place.
             session::proc_Load_Worker();
             return listing(MY_WORKER, [](const TMyWorker& rider) {
                 return rider.WkCode + " " + rider.HdName + " " + rider.WkName + " " + rider.DataStatus;
             });
         },
         "W000001 본사 김│을 1",
         {}},
        {"proc_Load_Store",
         "CS00_04_V02",
         {.rows1 = written(
              {"S1│김밥│천국│02-555-1234│50000│1││1│37.4979│127.0276│10│G1│0│0│0│0│김밥천국│N│004│123-45-"
               "6789│1001│0│국민은행│N│25│││10002300│1111111│H0001│B0001│N│서울│강남구│역삼동│1│02-555-0000│1│",
               "S2│김밥천국│02-555-1234│50000│1││1│37.4979│127.0276│10│G1│0│0│0│0│김밥천국│N│004│123-45-"
               "6789│1001│0│국민은행│N│25│││10002300│1111111│H0001│B0001│N│서울│강남│구│역삼동│1│02-555-0000│1│"})},
         [] {
             // Leaves S1 as the one store in the list, with the name 김밥│천국. S2 is refused because
             // 강남│구 stands among other address texts. The cases after this one depend on S1 being
             // there.
             session::proc_Load_Store();
             return listing(ST_LIST, [](const TST_LIST& store) {
                 // The code is trimmed so that blanks around it do not matter to the comparison.
                 // The phone number and the status stand behind the split name and show that the
                 // rest of the row kept its place.
                 return QString(store.ST_CODE).trimmed() + " " + store.ST_NAME + " " + QString(store.ST_TEL) + " "
                        + QString(store.DATA_STAUS);
             });
         },
         "S1 김밥│천국 02-555-1234 1",
         "CS00_04_V02 Store is S2 left out"},
        {"proc_Goods2",
         "CS00_06_V04",
         {.rows1 =
              written({"S1│101│김밥│세트│1││C1│C2│분식│김밥류│1│3000│0│1│││3000│0│1│││0│0│0│0│Y│0│0│0│││0│0││맛있는 "
                       "김밥│N│0│8801234│N│",
                       "S1│102│김밥│1││C1│C2│분│식│김밥류│1│3000│0│1│││3000│0│1│││0│0│0│0│Y│0│0│0│││0│0││맛있는 "
                       "김밥│N│0│8801234│N│"})},
         [] {
             session::proc_Goods2("S1", session::Fetch::Anew);
             // The goods are kept with their store, so S1 has to be in ST_LIST already; the result
             // of find() is used directly. Goods 102 is missing because its split 분│식 stands
             // beside the text 김밥류.
             return listing(ST_LIST.find("S1")->GOODS_LIST, [](const TGOODS_LIST& goods) {
                 return QString(goods.ST_GOODS_NO) + " " + goods.GOODS_NAME;
             });
         },
         "101 김밥│세트",
         "CS00_06_V04 Goods is 102 left out"},
        {"proc_St_Favarity3",
         "CS00_07_V05",
         {.rows1 = written({"S1│3│아│파트│1│1│"}),
          .rows2 =
              written({"S1│3│12│래미│안│서울│강남구│역삼동│역삼동 123││역삼동│테헤란로│래미안│123│45│37.5│127.0│1│",
                       "S1│3│13│래미안│서울│강남구│역삼동│역삼동 123││역삼동│테헤란로│래미안│123│45│37.5│127.0│1│"})},
         [] {
             session::proc_St_Favarity3("S1", session::Fetch::Anew);
             // Reads the addresses from store S1, which must have been loaded before, as in the
             // goods case.
             return listing(ST_LIST.find("S1")->ST_MSG_ADDR2, [](const TMSG_ADDR& address) {
                 // The address row carries just the group number 3. The text 아│파트 comes from the
                 // group in rows1 with the same number, so this also checks that a split group
                 // name reaches the addresses that belong to it.
                 return QString(address.ADDR_NO) + " " + address.WORD_ADDR + " " + address.GRP_TEXT + " "
                        + address.ADDR_LAT_Y;
             });
         },
         "13 래미안 아│파트 37.5",
         "CS00_07_V05 Address is 12 left out"},
        {"BoardFeed riders",
         "CSDVRY",
         {.rows1 =
              written({"W000003│H0001│B0001│S1│0001│1│30000│││37.5│127.0│홍│길동│0001││010-1234-5678│││││││││10│Y│1│0│"
                       "3│Y│"})},
         [] {
             board::BoardFeed feed;
             // The feed puts its riders into the same MY_WORKER list that the worker case loaded
             // earlier, which is why the rider is looked up there. W000003 was not in that reply,
             // so finding him shows that the feed added him.
             feed.proc_Dvry_List();
             const TMyWorker* rider = MY_WORKER.find("W000003");
             // The rider's row holds the store code S1 but no store name. 김밥│천국 is taken from the
             // store list, so this case fails if the proc_Load_Store case did not run before it.
             return rider ? rider->WkName + " " + rider->WkTel + " " + rider->StName : QString("not listed");
         },
         "홍│길동 010-1234-5678 김밥│천국",
         {}},
    };
    // A failed check does not end the loop, but the cases are not independent: after a failure in
    // a store or worker case, look at that one first, since later failures may follow from it.
    for (const ThroughReader& test : cases) {
        // Must come before the call in the next step, which sends the request and needs this reply
        // to be waiting.
        server.script(test.requestId, test.reply);
        // The client code runs here, inside the comparison. The log is checked afterwards because
        // the line about a refused row is written during this call.
        EXPECT_EQ(test.listed(), test.expected) << test.reader;
        // A case without a log text does not look at the log at all; it relies on the expected
        // list, where a row that was wrongly refused would be missing.
        if (!test.logged.isEmpty()) {
            // One matching entry anywhere in the log is enough. Entries of earlier cases cannot
            // satisfy a later one, because each expected text begins with its own request's id and
            // no two cases share an id.
            EXPECT_THAT(installation.log(), testing::Contains(HasText(test.logged))) << test.reader;
        }
    }
}

} // namespace
