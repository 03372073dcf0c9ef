#include "standin/areas/AppLinks.h"

#include "standin/agency/Agency.h"

// The stores' names at the delivery apps. The store list does not carry them back.

namespace standin {

bool isAppLinkRequest(const Request& request)
{
    const QString mode = request.text(1);
    return request.params.size() == 6 && (mode == u"1" || mode == u"2");
}

Reply linkAppStoreName(Agency& agency, const Request& request)
{
    const auto [user, mode, number, storeCode, app, name] = request.first<6>();
    if (!agency.stores.find(storeCode))
        throw Refusal{"가맹점이 없습니다."};
    if (app.toInt() < 1 || app.toInt() > 3 || name.trimmed().isEmpty())
        throw Refusal{"배달앱 정보가 올바르지 않습니다."};
    if (mode == u"2" && number.isEmpty())
        throw Refusal{"연동된 가맹점이 아닙니다."};
    return {.value = mode == u"1" ? agency.newNumber().right(5) : number};
}

} // namespace standin
