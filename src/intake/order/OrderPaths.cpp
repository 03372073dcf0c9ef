#include "intake/order/OrderPaths.h"

#include "core/domain/Lookups.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"
#include "widgets/CodeCombo.h"

namespace intake {
namespace {

const QString PathGroup = "O3";

QString flagsOf(const QString& path)
{
    return GetCodeValue(PathGroup, path, CodePart::Value2);
}

/// Only an outside system enters orders of such a path.
bool isReserved(const QString& path)
{
    return flagsOf(path).mid(3, 1) == "1";
}

bool isOffered(const TCOM_CODE_LIST& path, const std::optional<QString>& loadedPath)
{
    if (!loadedPath)
        return !isReserved(path.DT_CODE) && path.DT_VALUE != edition().EDITION_ACP_CODE;
    return isReserved(*loadedPath) ? path.DT_CODE == *loadedPath : !isReserved(path.DT_CODE);
}

} // namespace

void proc_Set_Ord_Path(CodeCombo* combo, const std::optional<QString>& loadedPath)
{
    combo->clear();
    for (const TCOM_CODE_LIST& code : COM_CODE_LIST) {
        if (code.SY_CODE == PathGroup && isOffered(code, loadedPath))
            combo->addCode(code.DT_CODE, code.DT_NAME);
    }
}

AllowedPayments paymentsOfPath(const QString& path)
{
    const int digits = toInt(flagsOf(path).left(2), 11);
    return {.onDelivery = digits >= 10, .prepaid = digits % 10 != 0};
}

} // namespace intake
