/*
 * Passes store positions and polygon texts to the map page as script calls, and makes no call for
 * an unknown store, a missing coordinate or an empty polygon.
 */
#include "backoffice/storeinfo/blocks/BlockMap.h"

#include "core/records/Store.h"

namespace storeinfo {

void BlockMap::centreOnStore(const QString& storeCode)
{
    const TST_LIST* store = ST_LIST.find(storeCode);
    if (store && !store->ST_LAT_Y.isEmpty() && !store->ST_LNG_X.isEmpty())
        runScript(scriptCall("setMapCenter", {store->ST_LAT_Y, store->ST_LNG_X, ""}));
}

void BlockMap::addDrawPolygon(const QString& polygons)
{
    if (!polygons.isEmpty())
        runScript(scriptCall("addDrawPolygon", {polygons}));
}

} // namespace storeinfo
