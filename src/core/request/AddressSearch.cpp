#include "core/request/AddressSearch.h"

#include "core/Log.h"
#include "core/SessionState.h"
#include "platform/IoError.h"

#include <new>

using namespace std::chrono_literals;

namespace {

/// A page holds fifteen places of some fifteen short texts each, some tens of kilobytes at most.
constexpr qint64 LongestAnswer = 1 * platform::MiB;

QStringView withoutOuterControls(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

} // namespace

QString PostAddrSearch(const platform::FormFields& fields)
{
    try {
        // Three seconds of reading once the connection stands, however slowly or quickly the reply comes.
        const QString body = platform::httpPostForm(LongestAnswer, GS_URL_ADDR_SEARCH2, fields,
                                                    {.connect = 3s, .read = 3s, .afterConnect = 3s})
                                 .text();
        // The service wraps its object in one character at each end.
        const QStringView wrapped = withoutOuterControls(body);
        return wrapped.size() > 2 ? wrapped.sliced(1).chopped(1).toString() : QString();
    } catch (const platform::ReplyTooLong& error) {
        WriteLog("PostAddrSearch Too Long " + QString::fromUtf8(error.what()));
        return {};
    } catch (const platform::IoError&) {
        return {};
    } catch (const std::bad_alloc&) {
        WriteLog("PostAddrSearch Out Of Memory");
        return {};
    }
}
