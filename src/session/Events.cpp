#include "session/Events.h"

namespace session {

Events& events()
{
    static Events instance;
    return instance;
}

} // namespace session
