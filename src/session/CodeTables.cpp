#include "session/CodeTables.h"

#include "core/Guard.h"
#include "core/text/Strings.h"
#include "session/Events.h"
#include "widgets/Controls.h"

#include <QMenu>

namespace session {

void offerCancelReasons(QMenu* menu, const std::function<void(const CancelReason&)>& onChosen)
{
    constexpr int FirstReason = 1001;
    const auto refill = [menu, onChosen] {
        menu->clear();
        for (const auto& [code, name] : CCB_O4.entries()) {
            const CancelReason reason{code, toInt(code, FirstReason)};
            connectGuarded(menu->addAction(escapeMnemonics(name)), &QAction::triggered, menu, "proc_ppm_Click",
                           [onChosen, reason] { onChosen(reason); });
        }
    };
    refill();
    QObject::connect(&events(), &Events::codesLoaded, menu, refill);
}

} // namespace session
