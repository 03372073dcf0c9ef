#include "session/reference/ReferenceList.h"

#include "core/records/User.h"
#include "core/uTcpClient.h"

#include <algorithm>

namespace session {

Params userScope(const Params& more)
{
    return Params{USER_INFO.USER_TYPE_CD, USER_INFO.HD, USER_INFO.BR, USER_INFO.ST}.append(more);
}

bool rebuildFromPackets(const Request& request, const std::function<void()>& clear, const PacketReader& read)
{
    const Replies replies = SendRequestList(request);
    if (!replies.empty())
        clear();
    return readPackets(request.id, replies, read).answered();
}

bool rebuildList(const Request& request, const std::function<void()>& clear, const std::function<void(const Row&)>& add)
{
    return rebuildFromPackets(request, clear, [&](const Reply& packet) { std::ranges::for_each(packet.rows, add); });
}

} // namespace session
