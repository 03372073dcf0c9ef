#include "core/domain/AreaInfo.h"
#include "core/text/Encodings.h"
#include "core/ugnl.h"
#include "platform/Files.h"
#include "session/Reference.h"
#include "support/SessionTest.h"

using namespace session;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr int Seoul = 0;
constexpr int Sejong = 7;

QString place(int number, const QString& province, const QString& district)
{
    return QString("%1|5|타워|%2|%3|역삼동|서울 강남구 역삼동 1|도로|역삼1동|길|빌딩|1|2|37.5|x")
        .arg(number)
        .arg(province, district);
}

class AddressFiles : public SessionTest {
protected:
    void writeArea(const QString& name, const QStringList& lines)
    {
        QByteArray file;
        for (const QString& line : lines)
            file += EncodeLetters(line).toLatin1() + "\r\n";
        platform::replaceFile(installation.path("DOC/" + name), file);
    }

    static const KeyedList<TADDR_2>& districts(const QString& province) { return ADDR_LIST.find(province)->ADDR2; }
};

TEST_F(AddressFiles, TheStandInsFilesAndAdditionsMakeATree)
{
    logIn();

    EXPECT_EQ(ADDR_LIST.keys(), AREA_NAMES);
    ASSERT_THAT(districts("서울").keys(), ElementsAre("강남구", "서초구", "송파구"));
    EXPECT_EQ(districts("서울")[2].ADDR_INFO[0].WORD_ADDR, districts("서울")[2].ADDR_INFO[0].ADDR_10);
    EXPECT_EQ(USER_SET.WORD_ADDR_NO, "900026");
}

TEST_F(AddressFiles, LinesAreFiledByDistrictAndBadOnesSkipped)
{
    platform::replaceFile(installation.path("DOC/addr1.dat"),
                          "\xEF\xBB\xBF"
                          "1|서울|송파구|잠실동|잠실2동\nshort|line\n2|서울|송파구|가락동|가락1동\n"
                          "3|세종||보람동|보람동\n4|경기|수원시|매탄동|매탄1동\n");
    writeArea("TADDR_01.dat",
              {place(7, "서울", "강남구") + "|별칭", "1|2", place(3, "서울", "강남구"), place(99, "서울", "")});
    writeArea("TADDR_02.dat", {place(98, "경기", "수원시")});
    writeArea("TADDR_08.dat", {place(8, "세종", "")});
    GS_AREA[Seoul] = GS_AREA[Sejong] = true;
    USER_INFO.GUBUN = "T";

    proc_Load_AddrFile();

    ASSERT_THAT(districts("서울").keys(), ElementsAre("강남구", "송파구"));
    EXPECT_THAT(districts("서울")[1].SL_ADDR3.names(), ElementsAre("가락동", "잠실동"));
    const KeyedList<TADDR_INFO>& places = districts("서울")[0].ADDR_INFO;
    ASSERT_THAT(places.keys(), ElementsAre("7", "3"));
    EXPECT_THAT((QStringList{places[0].ADDR_7, places[0].WORD_ADDR, places[1].WORD_ADDR}),
                ElementsAre("타워\r\n역삼동 1[역삼1동]", "별칭", ""));
    EXPECT_THAT((QList{places[0].LAT_Y, places[0].LNG_X}), ElementsAre(37.5, 0));
    EXPECT_THAT(districts("세종").find("세종")->ADDR_INFO.keys(), ElementsAre("8"));
    EXPECT_TRUE(districts("경기")[0].ADDR_INFO.empty());
    EXPECT_EQ(USER_SET.WORD_ADDR_NO, "8");
    EXPECT_THAT(installation.log(),
                Contains("proc_Load_AddrFile TADDR_01.dat: skipped 1 bad line(s), first at line 2"));
    EXPECT_THAT(boxes.take(), ElementsAre());
}

TEST_F(AddressFiles, AdditionsGoOnlyToUsedAreas)
{
    GS_AREA[Sejong] = true;
    proc_Load_AddrFile();
    connectToServer();
    // The last one's keyword "타워│세종" holds the separator: read by position, it would be filed under 세종 세종, not
    // under 가람구.
    server.script(
        "CS00_12_V01",
        {.rows1 = {place(20, "세종", "").split(u'|'), place(10, "세종", "가람구").split(u'|'),
                   place(30, "서울", "강남구").split(u'|'), place(40, "어디", "구").split(u'|'),
                   QString("50|5|타워|세종|세종|가람구|역삼동|서울 강남구 역삼동 1|도로|역삼1동|길|빌딩|1|2|37.5|127")
                       .split(u'|')}});

    proc_Sys_Addr();

    ASSERT_THAT(districts("세종").keys(), ElementsAre("가람구", "세종"));
    EXPECT_THAT(districts("세종")[1].ADDR_INFO.keys(), ElementsAre("20"));
    EXPECT_TRUE(districts("서울")[0].ADDR_INFO.empty());
    EXPECT_EQ(USER_SET.WORD_ADDR_NO, "20");
    EXPECT_THAT(installation.log(), Contains(HasText("CS00_12_V01 Address No is 50 left out")));
    EXPECT_THAT(boxes.take(), ElementsAre());
}

TEST_F(AddressFiles, NoUsedAreaIsAnError)
{
    proc_Load_AddrFile();

    EXPECT_THAT(boxes.take(), ElementsAre("설정->지역 에 사용하는 주소가 없습니다."));
}

} // namespace
