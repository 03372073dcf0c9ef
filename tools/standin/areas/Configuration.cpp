/*
 * Answers the configuration request with one row for each web page the client opens and one for
 * the caller-ID server. The paths come from a fixed table and become full addresses through
 * agency.url when the request arrives.
 */
#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

#include <utility>

// The configuration rows, which point every web address of the client at the stand-in's own HTTP side.

namespace standin {
namespace {

// The names are sent to the client as they stand. ADDR_SEARCH2 leads to the address search that
// Addresses.cpp serves under the same path.
const std::pair<QString, QString> WebPaths[] = {
    {"ADMIN_PAGE", "/LINKAGE/LINKAGE_SPEED_LOGIN.asp"},
    {"WORK_ATTEND", "/attend/"},
    {"ADDR_MAP", "/KWT/daumMap.html"},
    {"ADDR_WK_VIEW", "/KWT/daumMapWK.html"},
    {"STORE_AROUND_DELIVERY", "/KWT/daumMapWKOrd.html"},
    {"WORK_CONTROL", "/linkage/kakao/kakaoMultiMap_V03.html"},
    {"MAIN_HOME", "/"},
    {"ADDR_URL", "/linkage/kakao/kakao_addr_sch.asp"},
    {"POLYGON_VIEW", "/linkage/kakao/map_polygon_view.html"},
    {"POLYGON_DRAW", "/linkage/kakao/map_polygon_draw.html"},
    {"ADDR_SEARCH2", "/kakaoGISXY_V02.asp"},
    {"ADDR_WORD_ADD", "/popup/word_addr_info.asp"},
    {"IMAGE_FILE_DEL", "/linkage/fileDelete.asp"},
    {"IMAGE_FILE_UP", "/linkage/fileUpload.asp"},
    {"IMAGE_FILE_DOWN", "/images/"},
    {"WK_GRP_SET", "/popup/group_settings.html"},
    {"PAY_SEND_URL", "/popup/pay_request.html"},
};

Reply configuration(Agency& agency, const Request&)
{
    // All rows share the start of the business day as their time of change.
    const QString modified = compactTime(agency.businessDayStart());
    Rows rows;
    for (const auto& [name, path] : WebPaths)
        rows << Row{"CAURL", name, agency.url(path), "", modified, Status::Active};
    // Has the same six columns as the web rows, but with a bare loopback address in the place of a
    // URL.
    rows << Row{"CID", "시연용 CID 서버", "127.0.0.1", "", modified, Status::Active};
    return {.rows1 = rows};
}

const AreaRegistration registration({.requests = {{"CS00_10_V01", {fields(4), configuration}}}});

} // namespace
} // namespace standin
