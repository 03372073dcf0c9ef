#include "session/Reference.h"

#include "core/ugnl.h"
#include "session/CodeTables.h"
#include "session/StoreDetails.h"
#include "support/SessionTest.h"

#include <QMenu>
#include <QSignalSpy>

using namespace session;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// Each line is a row whose fields are parted by "|".
QList<QStringList> rows(const QStringList& lines)
{
    QList<QStringList> split;
    for (const QString& line : lines)
        split.append(line.split(u'|'));
    return split;
}

QStringList storeRow(const QString& code, const std::map<int, QString>& fields, int width = 36)
{
    QStringList row(width);
    row[0] = code;
    for (const auto& [position, value] : fields)
        row[position] = value;
    return row;
}

QStringList listed(const CodeTable& table)
{
    QStringList entries;
    for (const auto& [code, name] : table.entries())
        entries.append(code + "=" + name);
    return entries;
}

class Reference : public SessionTest {
protected:
    Reference() { logIn("branch"); }

    void load(void (*loader)(), const QString& id, const QStringList& lines)
    {
        server.script(id, {.rows1 = rows(lines)});
        loader();
    }

    QStringList sent()
    {
        QStringList requests;
        for (const standin::Request& request : server.requests())
            requests.append(request.id + " " + request.callType + " " + request.params.join(u','));
        server.clearRequests();
        return requests;
    }
};

TEST_F(Reference, LoadsInAFixedOrderAndLeavesNothingTwice)
{
    const auto counts = [] {
        return QList<qsizetype>{ST_LIST.size(),
                                ST_LIST[3].GOODS_GRP_LST.size(),
                                HD_LIST[0].BR_LIST.size(),
                                GSL_BRMST.size(),
                                GRP_PRINT.size(),
                                MY_WORKER.size(),
                                ST_TEL_LIST.size(),
                                CCB_O4_1.entries().size()};
    };
    const auto before = counts();
    USER_INFO.MNG_DVRY_TYPE_CD = "G1";
    USER_SET.WORD_ADDR_NO = "950000";
    const QSignalSpy reloaded(&events(), &Events::referenceReloaded);

    reloadReferenceData(SyncScope::FromStores);
    EXPECT_EQ(sent().size(), 6);
    reloadReferenceData(SyncScope::Everything);
    const QStringList resynchronised = sent();
    loadReferenceData();

    const QStringList expected{
        "CS00_01_V01 ADM3 ,,,,",
        "CS00_02_V01 ADM1 5000,H0001,B0001,,",
        "CS00_03_V01 ADM1 5000,H0001,B0001,,",
        "CS00_08_V01 ADM1 5000,H0001,B0001,,,",
        "CS00_04_V02 ADM3 5000,H0001,B0001,,",
        "CS00_05_V01 ADM1 5000,H0001,B0001,,",
        "CS00_12_V01 ADM1 950000",
        "CS00_14_V01 ADM3 5000,H0001,B0001,",
        "CS00_15_V01 ADM3 5000,H0001,B0001,",
        "CS00_16_V01 ADM3 branch,5000,H0001,B0001,",
        "CS00_09_V01 ADM1 5000,H0001,B0001,,,G1",
    };
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(resynchronised, expected.mid(1));
    EXPECT_EQ(reloaded.count(), 2);
    EXPECT_EQ(counts(), before);
}

TEST_F(Reference, WithoutAReplyOnlyThePhoneListsAreLost)
{
    server.stop();

    reloadReferenceData(SyncScope::Everything);

    EXPECT_FALSE(ST_LIST.empty() || HD_LIST.empty() || MY_WORKER.empty() || GSL_MY_BR.isEmpty());
    EXPECT_TRUE(ST_TEL_LIST.empty() && WK_TEL_LIST.empty());
    EXPECT_THAT(installation.log(), Contains("CS00_04_V02 ERR[NO RESULT]"));
    EXPECT_THAT(boxes.take(), ElementsAre());
}

TEST_F(Reference, CodesFillTheirTablesAndTheCancelMenus)
{
    QMenu menu;
    QStringList chosen;
    offerCancelReasons(&menu, [&](const CancelReason& why) { chosen << why.code + "/" + QString::number(why.number); });
    // The lists that only grow, as a new session starts them.
    CCB_O2 = {};
    CCB_O4_1 = {};

    load(proc_Load_ComCode, "CS00_01_V01",
         {"O8||G1|숨김||||||0|", "O2||2001|배차요청||||||1|", "O2||1001|접수||||||0|", "O2||1001|또||||||1|",
          "O4||2|변심|||||1|1|v2", "O4||x|기타|||||0|1|", "CT||0004|국민||||||1|"});

    EXPECT_EQ(COM_CODE_LIST.size(), 7U);
    EXPECT_EQ(COM_CODE_LIST[4].DT_VALUE2, "v2");
    EXPECT_THAT(listed(CCB_O8), ElementsAre());
    EXPECT_THAT(listed(CCB_O2), ElementsAre("2001=요청", "1001=접수"));
    EXPECT_THAT(listed(CCB_O4_1), ElementsAre("2=변심"));
    EXPECT_THAT(listed(CCB_BK), ElementsAre("0004=국민"));
    EXPECT_THAT(itemTexts(&menu), ElementsAre("변심", "기타"));
    trigger(menu, "변심");
    trigger(menu, "기타");
    EXPECT_THAT(chosen, ElementsAre("2/2", "x/1001"));
}

TEST_F(Reference, CodesLoadedAgainKeepTheStatusesAndTheCancelReasonsThatCameBefore)
{
    load(proc_Load_ComCode, "CS00_01_V01",
         {"O2||9001|첫째||||||1|", "O4||91|첫사유|||||1|1|", "CT||0004|국민||||||1|"});
    load(proc_Load_ComCode, "CS00_01_V01",
         {"O2||9002|둘째||||||1|", "O4||92|둘째사유|||||1|1|", "CT||0020|우리||||||1|"});

    EXPECT_EQ(COM_CODE_LIST.size(), 3U);
    EXPECT_THAT(listed(CCB_O2), IsSupersetOf({"2001=요청", "9001=첫째", "9002=둘째"}));
    EXPECT_THAT(listed(CCB_O4_1), IsSupersetOf({"91=첫사유", "92=둘째사유"}));
    EXPECT_THAT(listed(CCB_O4), ElementsAre("92=둘째사유"));
    EXPECT_THAT(listed(CCB_BK), ElementsAre("0020=우리"));
}

TEST_F(Reference, OfficesDropDeletedRepeatedAndOrphanedRows)
{
    load(proc_Load_HdList, "CS00_02_V01", {"H1|첫째|||1|||", "H1|둘째|||1|||", "H2|삭제|||0|||"});
    server.scriptPackets(
        "CS00_03_V01", {{.rows1 = rows({"B1||||1|G1||||H1", "B2||||1|||||H1", "B3||||1|G1||||H2", "B4||||0|G1||||H1"})},
                        {.rows1 = rows({"B5||||1|||||H1"})},
                        {.code = "0", .message = "오류"}});
    proc_Load_BrList();
    load(proc_Load_ShareGroup, "CS00_09_V01", {"S|G1|G2|x", "M|G1|G3|5"});

    ASSERT_THAT(HD_LIST.keys(), ElementsAre("H1"));
    EXPECT_EQ(HD_LIST[0].HD_Name, "첫째");
    EXPECT_THAT(HD_LIST[0].BR_LIST.keys(), ElementsAre("B1", "B2", "B5"));
    EXPECT_THAT(GSL_MY_BR, ElementsAre("B1", "B5"));
    EXPECT_THAT(installation.log(), Contains("CS00_03_V01 is Fail 0:오류"));
    EXPECT_THAT(SHARE_GROUP, ElementsAre(testing::FieldsAre("S", "G1", "G2", 10)));
}

/// A reply whose rows come as texts, as a server may send them for any request.
QByteArray textRowsBody(const QStringList& rows)
{
    QStringList quoted;
    for (const QString& row : rows)
        quoted << "\"" + row + "\"";
    return QString(R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"","OUT_ROW1":[%1]})").arg(quoted.join(u',')).toUtf8();
}

TEST_F(Reference, OfficeRowsOfTextsKeepTheirFieldsWhenANameHoldsTheSeparator)
{
    server.script("CS00_02_V01", {.body = textRowsBody({"H1│제휴│본사│02-1│100│1│004│12-3│국민│"})});
    proc_Load_HdList();
    server.script("CS00_03_V01", {.body = textRowsBody({"B1│강남│총판│02-555-1234│5000│0│G1│004│12-3│국민│H1│",
                                                        "B2│서초│총판│02-555-1234│5000│1│G1│004│12-3│국민│H1│"})});
    proc_Load_BrList();
    server.script("CS00_08_V01",
                  {.body = textRowsBody({"S1│G1│강남│1그룹│B1│3000│500│Y│1000│2200│0600│02-555-1234│"})});
    proc_Load_DvryGroup();

    ASSERT_THAT(HD_LIST.keys(), ElementsAre("H1"));
    EXPECT_EQ(HD_LIST[0].HD_Name, "제휴│본사");
    EXPECT_EQ(HD_LIST[0].CASH_HD, "100");
    // The deleted branch is not listed; the other keeps its head office.
    ASSERT_THAT(HD_LIST[0].BR_LIST.keys(), ElementsAre("B2"));
    EXPECT_EQ(HD_LIST[0].BR_LIST[0].BR_Name, "서초│총판");
    ASSERT_EQ(DVRY_LIST2.size(), 1U);
    EXPECT_THAT((QStringList{DVRY_LIST2[0].DT_NAME, DVRY_LIST2[0].MNG_BR_CODE, QString::number(DVRY_LIST2[0].MNG_1_FEE),
                             QString::number(DVRY_LIST2[0].MNG_2_FEE), QString::number(DVRY_LIST2[0].EX_CHARGE),
                             DVRY_LIST2[0].BR_TEL}),
                ElementsAre("강남│1그룹", "B1", "3000", "500", "1000", "02-555-1234"));
}

TEST_F(Reference, StoresAndWhatIsDerivedFromThem)
{
    clock.set(QDateTime({2026, 2, 10}, {9, 0}));
    USER_INFO.MNG_DVRY_TYPE_CD = "G2";
    gsl_Out_DVRY.clear(); // as a session starts it
    load(proc_Load_DvryGroup, "CS00_08_V01", {"S2|G9|외부|B9|100|x|Y|500|2200|0200|02-1"});
    server.script(
        "CS00_04_V02",
        {.rows1 = {storeRow("S0", {{6, "0"}, {10, "G0"}}),
                   storeRow("S1", {{1, "본점"}, {6, "9"}, {10, "G2"}, {16, "Y"}, {23, "5"}, {29, "B0001"}}),
                   storeRow("S2", {{6, "4"}, {10, "G1"}, {23, "32"}, {29, "B9"}, {35, "02"}, {36, "1"}}, 37)}});
    proc_Load_Store();
    load(proc_Load_GoodsGroup, "CS00_05_V01", {"S1|7|식사|1|3", "S9|8|남|1|5", "S1|9|주방|1|5", "S1|10|삭제|0|5"});
    load(proc_Load_StTel, "CS00_14_V01", {"S2|02-555-1234", "S9|02-1"});
    load(proc_Load_Worker, "CS00_16_V01", {"H|본사|B|총판|G1|W1|갑|1", "H|본사|B|총판|G1|W2|을|0"});

    ASSERT_THAT(listed(CCB_STNO), ElementsAre("S1=본점", "S2="));
    const auto summary = [](const TST_LIST& store) {
        return QStringList{store.CHARGE_DAY_POS, store.ST_SHAREYN, store.DVRY_BR_TEL, store.WK_GOODS_PAY_TYPE};
    };
    EXPECT_THAT(summary(ST_LIST[0]), ElementsAre("2026-02-05", "N", "", ""));
    EXPECT_THAT(summary(ST_LIST[1]), ElementsAre("2026-02-28", "Y", "02", "1"));
    EXPECT_EQ(ST_LIST[1].DVRY_OUT_LIST.at(0).EX_CHARGE, 500);
    EXPECT_EQ(GS_CHK_STNO, ",S1");
    EXPECT_EQ(USER_INFO.BR_ST_CODE, "S1");
    EXPECT_THAT(gsl_Out_DVRY, ElementsAre("G1", "G9"));
    EXPECT_THAT(DVRY_GRP_INFO.keys(), ElementsAre("G2", "G1", "G9"));
    EXPECT_THAT(ST_LIST[0].GOODS_GRP_LST.keys(), ElementsAre("0", "7", "9"));
    EXPECT_THAT(GRP_PRINT.keys(), ElementsAre("9"));
    EXPECT_THAT(ST_TEL_LIST.keys(), ElementsAre("025551234", "021"));
    EXPECT_THAT((QList{ST_TEL_LIST[0].ST_Idx, ST_TEL_LIST[1].ST_Idx}), ElementsAre(1, -1));
    EXPECT_THAT(MY_WORKER.keys(), ElementsAre("W1"));

    // Loaded again, the stores and groups of the session so far stay listed beside the new ones.
    DVRY_LIST2.clear();
    server.script("CS00_04_V02",
                  {.rows1 = {storeRow("S3", {{6, "1"}, {10, "G5"}}), storeRow("S4", {{6, "1"}, {10, "G2"}})}});
    proc_Load_Store();
    EXPECT_THAT(gsl_Out_DVRY, ElementsAre("G1", "G5", "G9"));
    EXPECT_THAT(DVRY_GRP_INFO.keys(), ElementsAre("G2", "G1", "G5", "G9"));
}

TEST_F(Reference, ANameThatHoldsTheSeparatorKeepsTheFieldsAfterItInPlace)
{
    const std::map<int, QString> place{{2, "02-555-1234"}, {7, "37.4979"}, {8, "127.0276"}, {34, "1"}};
    auto kimbap = storeRow("S1", place, 37);
    kimbap[1] = "김밥│천국";
    kimbap[6] = "1";
    auto closed = storeRow("S2", place, 37);
    closed[1] = "분식│나라";
    closed[6] = "0";
    // An older server's row, which ends before the last field.
    auto older = storeRow("S3", place);
    older[1] = "떡│볶이";
    older[6] = "1";
    server.script("CS00_04_V02", {.rows1 = {kimbap, closed, older}});
    proc_Load_Store();

    ASSERT_THAT(ST_LIST.keys(), ElementsAre("S1", "S3"));
    for (const TST_LIST& store : ST_LIST) {
        EXPECT_THAT((QStringList{store.ST_TEL, store.ST_LAT_Y, store.ST_LNG_X, store.DATA_STAUS, store.SHOP_TYPE}),
                    ElementsAre("02-555-1234", "37.4979", "127.0276", "1", "1"));
    }
    EXPECT_EQ(ST_LIST[0].ST_NAME, "김밥│천국");
    EXPECT_EQ(ST_LIST[1].ST_NAME, "떡│볶이");

    // A deleted rider whose name holds it is not listed; two names that hold it cannot be told apart.
    load(proc_Load_Worker, "CS00_16_V01",
         {"H|본사|B|총판|G1|W1|홍│길동|1", "H|본사|B|총판|G1|W2|김│을|0", "H|본│사|B|총│판|G1|W3|박|1"});
    ASSERT_THAT(MY_WORKER.keys(), ElementsAre("W1"));
    EXPECT_EQ(MY_WORKER[0].WkName, "홍│길동");
    EXPECT_EQ(MY_WORKER[0].DataStatus, "1");
    EXPECT_THAT(installation.log(),
                Contains(HasText("CS00_16_V01 Rider is W3 left out: its row has 10 fields, not 8")));
}

TEST_F(Reference, StoresLoadWithoutAHeadOfficeAndUpToAShortRow)
{
    HD_LIST.clear();
    USER_INFO.MNG_DVRY_TYPE_CD = "";
    server.script("CS00_04_V02", {.rows1 = {storeRow("S1", {}), storeRow("S2", {}, 20)}});

    proc_Load_Store();

    ASSERT_THAT(ST_LIST.keys(), ElementsAre("S1"));
    EXPECT_EQ(ST_LIST[0].ST_SHAREYN, "Y");
    EXPECT_THAT(installation.log(), Contains(HasText("CS00_04_V02 Exception Err ")));
}

TEST_F(Reference, AMenuIsFetchedOnceAndAReloadKeepsItsGroups)
{
    const TST_LIST& store = ST_LIST[1];
    const QStringList groups = store.GOODS_GRP_LST.keys();
    ASSERT_GT(groups.size(), 1);

    proc_Goods2("none");
    proc_Goods2(store.ST_CODE);
    proc_Goods2(store.ST_CODE);
    EXPECT_THAT(sent(), ElementsAre("CS00_06_V04 ADM3 " + store.ST_CODE + ","));
    EXPECT_FALSE(store.GOODS_GRP_LST[1].GOODS.empty());

    server.script("CS00_06_V04", {});
    proc_Goods2(store.ST_CODE, Fetch::Anew);
    EXPECT_THAT(sent(), ElementsAre("CS00_06_V04 ADM3 " + store.ST_CODE + ","));
    EXPECT_EQ(store.GOODS_GRP_LST.keys(), groups);
    EXPECT_TRUE(store.GOODS_LIST.empty() && store.GOODS_GRP_LST[1].GOODS.empty());
}

TEST_F(Reference, FrequentAddressesAreFiledByGroup)
{
    const TST_LIST& store = ST_LIST[1];
    server.script(
        "CS00_07_V05",
        {.rows1 = rows({"S|3|아파트|1|7"}),
         .rows2 = rows({"S|3|1|첫마을|세종특별자치시||한솔동|||한솔동||호수빌|||36.4|127.2|1",
                        "S|0|2|공항|제주특별자치도|제주시|한솔동||||||||||", "S|4|3|없는그룹|서울||딴동||||||||||"})},
        Repeat::Always);

    proc_St_Favarity3(store.ST_CODE);
    proc_St_Favarity3(store.ST_CODE);
    proc_St_Favarity3(store.ST_CODE, Fetch::Anew);

    EXPECT_EQ(sent(), QStringList(2, "CS00_07_V05 ADM3 " + store.ST_CODE + ",0,0"));
    ASSERT_THAT(store.ST_MSG_ADDR.keys(), ElementsAre("0", "3"));
    EXPECT_EQ(store.ST_MSG_ADDR[1].VIEW_ORDER, "007");
    EXPECT_EQ(store.ST_MSG_ADDR[0].MSG_LIST.at(0).ADDR_1, "제주");
    ASSERT_EQ(store.ST_MSG_ADDR2.size(), 2U);
    const TMSG_ADDR& first = store.ST_MSG_ADDR2[0];
    EXPECT_THAT((QStringList{first.ADDR_1, first.ADDR_2, first.WORD_ADDR_NAME, first.WORD_ADDR_NAME2, first.ADDR_LAT_X,
                             first.GRP_TEXT}),
                ElementsAre("세종", "세종", "ㅊ", "ㅎ", "127.2", "아파트"));
    EXPECT_THAT(store.SL_MSG_DONG.names(), ElementsAre("한솔동"));
}

} // namespace
