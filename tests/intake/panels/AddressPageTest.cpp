/*
 * Drives the address page through its widgets, with a scripted address service behind it and real
 * address fields beside it. A search asks the service over HTTP and merges the hits with the
 * store's frequent places, and a chosen place travels by the placeChosen signal into
 * AddressFields, where the tests read it back. Replies have to be scripted before the search or
 * click that uses them, in the order of the requests. The sides list records each placeChosen
 * signal, so an empty list proves that nothing was applied.
 */
#include "intake/address/AddressPage.h"
#include "core/ugnl.h"
#include "intake/address/AddressFields.h"
#include "intake/panels/PanelTest.h"
#include "session/StoreDetails.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "widgets/BrowserView.h"

#include <QRegularExpression>

using namespace intake;
using testing::Contains;
using testing::ElementsAre;

namespace {

using Form = QMap<QString, QString>;

const AddressPageOptions QuickOptions{
    .choice = PlaceChoice::BySideButtons, .area = SearchArea::Anywhere, .keepsDongKind = false};

// Builds one service hit about 140 m from the store position that giveStorePlaces() sets. Entries
// in changes replace the defaults, so a latitude of 37.55 moves the hit about 5.6 km away, beyond
// a 5 km radius.
QJsonObject hit(const QString& kind, const QString& building, const QJsonObject& changes = {})
{
    QJsonObject fields{{"SCH_TYPE", kind},          {"SIDO", "서울"},
                       {"SIGUNGU", "강남구"},       {"DONG", "역삼동"},
                       {"H_DONG", "역삼1동"},       {"JIBUN_ADDR", "서울 강남구 역삼동 12-3"},
                       {"ROAD_NAME", "테헤란로"},   {"ROAD_ADDR", "서울 강남구 테헤란로 10"},
                       {"BUILDING_NAME", building}, {"MAIN_ADDERSS_NO", "12"},
                       {"SUB_ADDERSS_NO", "3"},     {"MAIN_BUILDING_NO", "10"},
                       {"LOCATION_X", "127.001"},   {"LOCATION_Y", "37.501"}};
    for (const QString& key : changes.keys())
        fields[key] = changes[key];
    return fields;
}

class AddressPageTest : public PanelTest {
protected:
    void open(const AddressPageOptions& options = {})
    {
        page = new AddressPage(options);
        fields = new AddressFields;
        // The signals are connected before the page is shown and given its store, so a place
        // chosen during setup would be recorded too.
        QObject::connect(page, &AddressPage::placeChosen, fields, [this](const TMSG_ADDR& place, AddressSide side) {
            sides.append(side);
            fields->proc_Set_Addr_Data(place);
        });
        QObject::connect(page, &AddressPage::keyPressed, fields, &AddressFields::pressKey);
        show(page, {fields});
        page->setStore(store);
        page->proc_Show_Addr_Page();
    }

    /// Three places in two dongs; the last lies 5.6 km from the store.
    void giveStorePlaces()
    {
        TST_LIST& record = *ST_LIST.find(store);
        // Without a position the store has no centre to measure from; these coordinates are also
        // what a search sends as rx and ry.
        record.ST_LNG_X = "127.0";
        record.ST_LAT_Y = "37.5";
        // Added out of order on purpose: 2 sorts before 10 as a number but after it as text, so
        // the group list shows which comparison is used.
        record.ST_MSG_ADDR.add("2", {.GRP_TEXT = "학교", .VIEW_ORDER = "10"});
        record.ST_MSG_ADDR.add("1", {.GRP_TEXT = "아파트", .VIEW_ORDER = "2"});
        // The land numbers 12-3 and 125 share the prefix 12, and 빛고을 has no latitude, which makes
        // its distance unknown.
        const std::array<QString, 6> places[] = {{"가람", "ㄱ", "역삼동", "12-3", "아파트", "37.501"},
                                                 {"빛고을", "ㅂ", "역삼동", "125", "학교", ""},
                                                 {"먼마을", "ㅁ", "논현동", "12-3", "아파트", "37.55"}};
        for (const auto& [name, initial, dong, number, group, latitude] : places) {
            record.ST_MSG_ADDR2.push_back({.ADDR_NO = "1",
                                           .WORD_ADDR = name,
                                           .WORD_ADDR_NAME = initial,
                                           .WORD_ADDR_NAME2 = initial,
                                           .ADDR_1 = "서울",
                                           .ADDR_3 = dong,
                                           .ADDR_4 = "서울 강남구 " + dong + " " + number,
                                           .ADDR_8 = "한동",
                                           .ADDR_10 = name,
                                           .ADDR_11 = number,
                                           .ADDR_LAT_X = "127.0",
                                           .ADDR_LAT_Y = latitude,
                                           .GRP_TEXT = group});
            record.SL_MSG_DONG.add(dong);
            record.SL_MSG_DONG8.add("한동");
        }
    }

    void serviceSends(const QByteArray& body) { server.scriptHttp("/kakaoGISXY_V02.asp", {.body = body}); }

    // Wraps the hits as the service does, in an array holding one object. Code "1" is an accepted
    // reply and "0" a refused one, whose message and value are logged together as "없음:v".
    void serviceFinds(const QJsonArray& hits, const QString& code = "1")
    {
        const QJsonObject reply{
            {"RETURN_CODE", code}, {"RETURN_MESSAGE", "없음"}, {"RETURN_VALUE", "v"}, {"OUT_ROW1", hits}};
        serviceSends('[' + QJsonDocument(reply).toJson() + ']');
    }

    void search(const QString& query)
    {
        // Forgets earlier requests, so forms() afterwards holds just what this search sent.
        server.clearRequests();
        type(window, "CTE_ADDR_WORD_S2", query);
        press(window, "CTE_ADDR_WORD_S2", Qt::Key_Return);
    }

    QList<Form> forms()
    {
        QList<Form> sent;
        for (const standin::HttpRequest& request : server.httpRequests())
            sent.append(request.fields);
        return sent;
    }

    QStringList names(const QString& grid)
    {
        // A PLACE cell carries the name and, after a line break, more detail; the detail is cut
        // off here.
        return GridDriver(window, grid).texts("PLACE").replaceInStrings(QRegularExpression("\r\n.*"), "");
    }

    AddressPage* page = nullptr;
    AddressFields* fields = nullptr;
    QList<AddressSide> sides;
};

TEST_F(AddressPageTest, SearchListsFrequentPlacesThenHitsWithinTheRadiusAndTakesTheFirst)
{
    giveStorePlaces();
    open();
    const QJsonObject far{{"LOCATION_Y", "37.55"}};
    // These hits answer the "A" request and the next ones the "K" request. Of the far hits only
    // 먼집, an address hit in the first reply, is dropped for its distance; the far keyword hit and
    // the far hit of the second reply stay.
    serviceFinds({hit("address", "가까운집"), hit("address", "먼집", far), hit("keyword", "먼가게", far)});
    serviceFinds({hit("address", "먼학교", far)});
    search(" 강남구 ");

    Form form{{"addrType", "A"},  {"addr", "강남구"}, {"rx", "127.0"},   {"ry", "37.5"},
              {"radius", "5000"}, {"page", "1"},      {"pagesize", "15"}};
    ASSERT_EQ(forms().size(), 2);
    EXPECT_EQ(forms()[0], form);
    form["addrType"] = "K";
    EXPECT_EQ(forms()[1], form);
    // Frequent places come first. 먼마을 is missing because it lies outside the 5000 m, while 빛고을
    // stays although it has no latitude to measure.
    EXPECT_THAT(names("cxGridADDRGrpAll"), ElementsAre("가람", "빛고을", "가까운집", "먼가게", "먼학교"));
    GridDriver results(window, "cxGridADDRGrpAll");
    // The coloured background marks a frequent place; row 2 is the first hit from the service and
    // has none.
    EXPECT_EQ(results.style(0, "PLACE").background, QColor(166, 202, 240));
    EXPECT_FALSE(results.style(2, "PLACE").background.isValid());
    EXPECT_EQ(text("CTE_ADDR_NAME"), "가람");
    EXPECT_EQ(focused(), "CM_ADDR_DETAIL");

    results.click(2, "PLACE");
    const TMSG_ADDR place = fields->address().place;
    EXPECT_EQ(text("CTE_ADDR1"), "서울 강남구 역삼동 12-3[테헤란로 10]");
    // ADDR_11 joins the two land number parts, 12 and 3, into "12-3", while ADDR_12 holds the
    // building number.
    EXPECT_THAT(
        QStringList({place.ADDR_1, place.ADDR_2, place.ADDR_3, place.ADDR_8, place.ADDR_9, place.ADDR_10, place.ADDR_11,
                     place.ADDR_12, place.ADDR_LAT_X, place.ADDR_LAT_Y}),
        ElementsAre("서울", "강남구", "역삼동", "역삼1동", "테헤란로", "가까운집", "12-3", "10", "127.001", "37.501"));

    search("빛고을");
    // Leaves 가람 in the name field, so that 빛고을 after the next search can only come from that
    // search.
    search("가람");
    EXPECT_EQ(text("CTE_ADDR_NAME"), "가람");
    USER_SET.SearchAutoDaum = "N";
    search("빛고을");
    EXPECT_EQ(text("CTE_ADDR_NAME"), "빛고을");
    EXPECT_EQ(results.focusedRow(), -1);

    search("없는곳");
    EXPECT_EQ(text("CTE_ADDR1"), "");
}

TEST_F(AddressPageTest, RefusesEmptyRepeatedAndLongQueriesAndKeepsTheRadiusWithTheStore)
{
    open();
    // Three messages answer four queries. The second space in "가 나  다 라" is what gets it refused,
    // since the same words with single spaces are accepted; the last query is refused because it
    // repeats the one before.
    for (const char* query : {" ", "가 나  다 라", "가 나 다 라", "가 나 다 라"})
        search(query);
    EXPECT_THAT(boxes.take(), ElementsAre("검색어가 있어야 조회할 수 있습니다.", HasText("검색어가 잘못되었습니다."),
                                          "검색어를 변경하세요"));
    // search() clears the request list each time, so this speaks for the repeated query alone.
    EXPECT_TRUE(forms().isEmpty());

    // A new distance makes the same words a new search. The 7 km go out as 7000 m and are saved
    // for the store.
    choose(window, "CCB_DISTANCE", "7");
    search("가 나 다 라");
    EXPECT_EQ(forms().value(0)["radius"], "7000");
    EXPECT_EQ(ENV_INI->readString("ST_S000004", "LAST_DISTANCE"), "7");

    // reset() also forgets the last query, since the same words are sent again below, and
    // setStore() brings the saved distance back.
    page->reset();
    EXPECT_EQ(text("CTE_ADDR_WORD_S2"), "");
    page->setStore(store);
    search("가 나 다 라");
    EXPECT_EQ(forms().value(0)["radius"], "7000");
}

TEST_F(AddressPageTest, AFailedSearchAppliesNothingAndCanBeRepeated)
{
    giveStorePlaces();
    open();
    // An empty body fails the "A" request, and the "K" request is then not sent. The store's own
    // places are still listed.
    serviceSends("");
    search("가람");
    EXPECT_EQ(forms().size(), 1);
    EXPECT_THAT(names("cxGridADDRGrpAll"), ElementsAre("가람"));

    // The same words may be searched again because the last attempt failed. Here the first request
    // succeeds and the second is refused, so the hits found so far are listed but none is applied.
    serviceFinds({hit("address", "가람빌라")});
    serviceFinds({}, "0");
    search("가람");
    EXPECT_THAT(names("cxGridADDRGrpAll"), ElementsAre("가람", "가람빌라"));

    serviceSends("[<html>]");
    search("가람");
    // Covers all three searches: a failure reaches the log, but neither the address fields nor a
    // message box.
    EXPECT_TRUE(sides.isEmpty());
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_THAT(installation.log(),
                testing::IsSupersetOf({HasText("proc_Load_Addr_Daum 검색에러"),
                                       HasText("proc_Load_Addr_Daum : RETURN_MESSAGE : 없음:v"),
                                       HasText("Exception Err The address service sent no JSON object")}));
}

TEST_F(AddressPageTest, AKeywordHitIsResolvedOnceByItsLandNumberOrElseItsRoad)
{
    open();
    // Blanks the region parts, so that any later value in them must come from somewhere other than
    // the hit.
    const QJsonObject bare{{"SIDO", ""}, {"SIGUNGU", ""}, {"H_DONG", ""}};
    serviceFinds({});
    serviceFinds({hit("keyword", "행복식당", bare), hit("keyword", "거절식당", bare), hit("keyword", "불통식당", bare),
                  hit("keyword", "빈식당", bare)});
    // The first keyword hit is taken automatically and has to be looked up. Its land number is
    // refused, so a second lookup by road follows and finds 행복빌딩.
    serviceFinds({}, "0");
    serviceFinds({hit("address", "행복빌딩")});
    search("식당");
    // A lookup of one hit carries no radius or position, unlike the search itself.
    EXPECT_EQ(forms().value(2),
              Form({{"addrType", "A"}, {"addr", "서울 강남구 역삼동 12-3"}, {"page", "1"}, {"pagesize", "15"}}));
    EXPECT_EQ(forms().value(3)["addr"], "서울 강남구 테헤란로 10");
    // The hit keeps its own name, not that of the building found, and takes the missing 역삼1동 from
    // the lookup.
    EXPECT_EQ(text("CTE_ADDR_NAME"), "행복식당");
    EXPECT_EQ(fields->address().place.ADDR_8, "역삼1동");

    GridDriver results(window, "cxGridADDRGrpAll");
    // With both lookups refused the hit is still applied under its own name.
    serviceFinds({}, "0");
    serviceFinds({}, "0");
    results.click(1, "PLACE");
    EXPECT_EQ(text("CTE_ADDR_NAME"), "거절식당");
    EXPECT_THAT(installation.log(), Contains("cxGridADDRGrpAllCellClick : RETURN_MESSAGE : 없음:v"));

    // A lookup without a usable reply is different from a refusal: the address line is left empty.
    serviceSends("");
    results.click(2, "PLACE");
    EXPECT_EQ(text("CTE_ADDR1"), "");

    // An accepted reply without hits does not stop the choice either; ADDR_2 is filled although
    // the hit's own SIGUNGU is blank.
    serviceFinds({});
    results.click(3, "PLACE");
    EXPECT_EQ(fields->address().place.ADDR_2, "강남구");

    // Row 0 was resolved during the search, so clicking it again sends nothing and still gives the
    // full address.
    server.clearRequests();
    results.click(0, "PLACE");
    EXPECT_TRUE(forms().isEmpty());
    EXPECT_EQ(fields->address().place.ADDR_8, "역삼1동");
}

TEST_F(AddressPageTest, FrequentPlacesAreNarrowedByDongLandNumberInitialAndGroup)
{
    giveStorePlaces();
    open();
    GridDriver dongs(window, "CTV_ADDR_DONG");
    GridDriver groups(window, "CTV_ADDR_GRP");
    // Dongs are sorted by name and listed once although 역삼동 was added twice; groups follow their
    // view order.
    EXPECT_THAT(dongs.texts("NAME"), ElementsAre("전체", "논현동", "역삼동"));
    EXPECT_THAT(groups.texts("NAME"), ElementsAre("전체", "아파트", "학교"));
    EXPECT_TRUE(sides.isEmpty());

    dongs.click(2, "NAME");
    // The keys narrow by prefix: "12" matches both 12-3 and 125, and "12-3" then leaves 가람 in row
    // 0.
    clickKeys({"1", "2"});
    EXPECT_THAT(names("CTV_ADDR_WORD"), ElementsAre("가람", "빛고을"));
    clickKeys({"-", "3"});
    EXPECT_EQ(text("CTE_ADDR_WORD_S2"), "역삼동 12-3");
    GridDriver(window, "CTV_ADDR_WORD").click(0, "PLACE");
    EXPECT_EQ(text("CTE_ADDR1"), "서울 강남구 역삼동 12-3");

    clickKeys({"초기화", "ㅁ-ㅂ"});
    // 초기화 has dropped the dong as well, since 먼마을 lies in 논현동. The list keeps the order of the
    // store's record and does not sort by name.
    EXPECT_THAT(names("CTV_ADDR_WORD"), ElementsAre("빛고을", "먼마을"));
    EXPECT_EQ(text("CTE_ADDR1"), "");
    USER_SET.SearchAutoAddr = "Y";
    USER_SET.ViewAddrDetail = "N";
    groups.click(1, "NAME");
    // Reads the raw cells instead of names(), which would hide a second line; with ViewAddrDetail
    // at "N" the name stands alone.
    EXPECT_THAT(GridDriver(window, "CTV_ADDR_WORD").texts("PLACE"), ElementsAre("먼마을"));
    // One row is left, and SearchAutoAddr at "Y" applies it without a click.
    EXPECT_EQ(text("CTE_ADDR_NAME"), "먼마을");

    click(window, "CRB_DONG8");
    EXPECT_THAT(dongs.texts("NAME"), ElementsAre("한동"));
    EXPECT_EQ(ENV_INI->readString("ST_S0000042", "CRB_DONG"), "1");

    page->reset();
    // No count can be negative, so a sum of zero means that all three lists are empty, their 전체
    // rows included.
    EXPECT_EQ(dongs.rowCount() + groups.rowCount() + names("CTV_ADDR_WORD").size(), 0);
}

TEST_F(AddressPageTest, WithSideButtonsNothingIsChosenUntilOneIsPressed)
{
    session::proc_St_Favarity3(store);
    open(QuickOptions);
    // The second range key replaces the first, so the list is back to all places before row 1 is
    // clicked.
    clickKeys({"ㄱ-ㄴ", "전체"});
    GridDriver(window, "CTV_ADDR_WORD").click(1, "PLACE");
    saveScreenshot(window, "intake-frequent-places-quick");
    search("송파구");
    // With SearchArea::Anywhere the request carries no position, radius or paging.
    EXPECT_EQ(forms().value(0), Form({{"addrType", "A"}, {"addr", "송파구"}}));
    GridDriver results(window, "cxGridADDRGrpAll");
    // The first row is focused but not applied; a side is reported once its START or DESTINATION
    // cell is clicked.
    EXPECT_EQ(results.focusedRow(), 0);
    EXPECT_TRUE(sides.isEmpty());

    results.click(1, "START");
    results.click(2, "DESTINATION");
    EXPECT_THAT(sides, ElementsAre(AddressSide::Start, AddressSide::Destination));
    EXPECT_THAT(text("CTE_ADDR1"), HasText("송파구"));
}

TEST_F(AddressPageTest, TheKeypadWritesTheDetailAndTheLabelClearsTheChoice)
{
    session::proc_St_Favarity3(store);
    open();
    GridDriver(window, "CTV_ADDR_WORD").click(1, "PLACE");
    saveScreenshot(window, "intake-frequent-places");
    search("강남구");
    saveScreenshot(window, "intake-address-search");

    int feeRequests = 0;
    QObject::connect(fields, &AddressFields::detailFinished, [&] { ++feeRequests; });
    page->showKeypad();
    // 전체삭제 wipes what came before it. The rest builds "3", "3층", "3층 ", "3층 방", and the last ◀
    // takes 방 away but leaves the space.
    clickKeys({"◀", "A", "전체삭제", "3", "층", "[SPACE]", "방", "◀"});
    saveScreenshot(window, "intake-detail-keypad");
    EXPECT_EQ(fields->address().detail, "3층 ");
    EXPECT_EQ(feeRequests, 0);
    // Keypad presses do not finish the detail; moving the focus away does, once.
    child(window, "cxButton61")->setFocus();
    EXPECT_EQ(feeRequests, 1);

    QTest::mouseDClick(child(window, "cxLabel8"), Qt::LeftButton);
    const OrderAddress address = fields->address();
    // The joined text is empty only if all four parts are. The district in ADDR_2 survives the
    // clearing.
    EXPECT_EQ(address.name + address.detail + address.place.ADDR_3 + address.place.ADDR_4, "");
    EXPECT_FALSE(address.position().isKnown());
    EXPECT_EQ(address.place.ADDR_2, "강남구");
    EXPECT_THAT(text("CTE_ADDR1"), HasText("강남구"));
}

TEST_F(AddressPageTest, TheMapNeedsTheCustomersPosition)
{
    AddressPage hidden;
    GS_URL_ADDR_MAP = "http://map.test/m.html";
    // Positions are given as longitude, then latitude. The first is the customer's, and half a
    // position counts as none.
    EXPECT_FALSE(hidden.showCustomerOnMap({"127.1", ""}, {"127.2", "37.2"}));
    EXPECT_THAT(boxes.take(), ElementsAre("고객 위치가 없습니다."));
    EXPECT_TRUE(hidden.showCustomerOnMap({"127.1", "37.1"}, {"127.2", "37.2"}));
    EXPECT_EQ(child<BrowserView>(hidden, "CRM_MAP")->requestedUrl().toString(),
              "http://map.test/m.html?MOVE_LAT_Y=37.1&MOVE_LNG_X=127.1&STOP_LAT_Y=37.2&STOP_LNG_X=127.2");
}

TEST_F(AddressPageTest, TabLeadsFromTheSearchLineThroughTheFrequentPlaces)
{
    open();
    // The places arrive after open(), so the store is set again to load them.
    giveStorePlaces();
    page->setStore(store);
    // The checked one of the two list buttons is no stop.
    EXPECT_THAT(tabStops("CTE_ADDR_WORD_S2", "CTV_ADDR_WORD"),
                ElementsAre("CTE_ADDR_WORD_S2", "CCB_DISTANCE", "btnGrpAllGoodsWordSearch", "cxButton105", "CRB_DONG",
                            "CTV_ADDR_DONG", "CTV_ADDR_GRP", "CTV_ADDR_WORD"));
}

} // namespace
