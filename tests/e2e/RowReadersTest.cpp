#include "callerid_messages_printing/messages/MessageRecord.h"
#include "callerid_messages_printing/messages/MessageRequests.h"
#include "core/request/RowLayout.h"
#include "mainwindow/services/GroupPoll.h"
#include "orderboard/sync/Requests.h"
#include "session/Reference.h"
#include "staff/riders/Riders.h"
#include "support/ClientTest.h"

namespace {

/// A row as the server writes it, with the separator in one of its texts, and how its reader takes it: its fields, or
/// "left out". What follows the separator in a text that ends the row cannot be told from fields that a newer server
/// adds, and is left out.
struct SplitText {
    const char* reader;
    const RowLayout& layout;
    QString written;
    QString read;
};

class RowReaders : public ClientTest {};

TEST_F(RowReaders, ATextThatHoldsTheSeparatorIsReadWholeOrTheRowIsLeftOut)
{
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
    };
    for (const SplitText& row : cases) {
        const std::optional<Row> read = row.layout.read(row.reader, Row::fromText(row.written));
        EXPECT_EQ(read ? read->fields().join(u'|') : "left out", row.read)
            << row.reader << ": " << row.written.toStdString();
    }
}

} // namespace
