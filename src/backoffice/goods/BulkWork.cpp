#include "backoffice/goods/BulkWork.h"

#include "core/text/Language.h"
#include "session/Progress.h"
#include "widgets/DisableGuard.h"

#include <QPointer>

namespace goods {

bool runStages(QWidget* tab, std::initializer_list<std::function<void()>> stages)
{
    constexpr int GaugeStep = 20;
    const QPointer alive(tab);
    {
        const DisableGuard busy(tab->window());
        const session::ProgressScope progress(LAN_SYNC, GaugeStep);
        for (const auto& stage : stages) {
            stage();
            session::proc_InitDataReceiveAfter();
        }
    }
    return alive;
}

} // namespace goods
