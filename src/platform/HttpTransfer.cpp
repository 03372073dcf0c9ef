#include "platform/HttpTransfer.h"

#include "platform/IoError.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QIODevice>

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <new>
#include <utility>

namespace platform {
namespace {

constexpr int MaxRedirects = 10;
constexpr int LongestPollMs = 100;
constexpr qint64 ArrivalStepMs = 10;

bool isLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

/// What arrived in the latest stretch of time. Arrivals within a few milliseconds of each other share one step, so that
/// a fast transfer keeps a few hundred steps, not one for each block.
class Arrivals {
public:
    void add(qint64 nowMs, qint64 bytes)
    {
        if (m_steps.empty() || nowMs - m_steps.back().first >= ArrivalStepMs)
            m_steps.emplace_back(nowMs, 0);
        m_steps.back().second += bytes;
        m_count += bytes;
    }

    /// The bytes of the steps that arrived later than `spanMs` before now.
    qint64 within(qint64 nowMs, qint64 spanMs)
    {
        while (!m_steps.empty() && m_steps.front().first <= nowMs - spanMs) {
            m_count -= m_steps.front().second;
            m_steps.pop_front();
        }
        return m_count;
    }

private:
    std::deque<std::pair<qint64, qint64>> m_steps;
    qint64 m_count = 0;
};

/// One request and its reply, without following a redirect.
class Exchange {
public:
    Exchange(const HttpRequest& request, QIODevice& target, QDeadlineTimer deadline);
    ~Exchange() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }
    Q_DISABLE_COPY_MOVE(Exchange)

    void run();

    long status() const { return info<long>(CURLINFO_RESPONSE_CODE); }
    bool succeeded() const { return m_request.onlyOk ? status() == 200 : status() / 100 == 2; }
    QString statusLine() const { return m_statusLine; }
    QString contentType() const { return info<const char*>(CURLINFO_CONTENT_TYPE); }
    QUrl redirect() const { return QUrl::fromEncoded(info<const char*>(CURLINFO_REDIRECT_URL)); }

private:
    template <typename Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    template <typename Value>
    Value info(CURLINFO item) const
    {
        Value value{};
        curl_easy_getinfo(m_easy.get(), item, &value);
        return value;
    }

    void setHeaders();
    void setLimits();
    void deliverReceived();
    void checkReply();
    void checkFloor();
    void checkResult(CURLcode result) const;
    bool hasKnownLength() const;
    void noteActivity() { m_silenceLimit.setRemainingTime(m_request.timeouts.read, Qt::PreciseTimer); }
    void noteConnected();

    static int onConnected(void* self, char*, char*, int, int);
    static size_t onHeader(char* data, size_t, size_t size, void* self);
    static size_t onBody(char* data, size_t, size_t size, void* self);

    const HttpRequest& m_request;
    QIODevice& m_target;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_silenceLimit{QDeadlineTimer::Forever};
    QDeadlineTimer m_afterConnectLimit{QDeadlineTimer::Forever};
    QString m_statusLine;
    bool m_isChunked = false;
    qint64 m_announcedLength = -1;
    QByteArray m_received;
    qint64 m_receivedCount = 0;
    QElapsedTimer m_sinceConnected;
    Arrivals m_arrivals;
    bool m_isChecked = false;
    bool m_isTooLong = false;
    bool m_isOutOfMemory = false;
    qint64 m_deliveredCount = 0;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
};

Exchange::Exchange(const HttpRequest& request, QIODevice& target, QDeadlineTimer deadline)
    : m_request(request)
    , m_target(target)
    , m_deadline(deadline)
{
    set(CURLOPT_URL, request.url.toEncoded().constData());
    set(CURLOPT_CONNECTTIMEOUT_MS, long(request.timeouts.connect.count()));
    set(CURLOPT_ERRORBUFFER, m_errorText);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_PREREQFUNCTION, &onConnected);
    set(CURLOPT_PREREQDATA, this);
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, this);
    if (isLoopback(request.url))
        set(CURLOPT_NOPROXY, "*");
    if (request.headersOnly)
        set(CURLOPT_NOBODY, 1L);
    if (request.postBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.postBody->size()));
        set(CURLOPT_POSTFIELDS, request.postBody->constData());
    }
    setHeaders();
    setLimits();
    curl_multi_add_handle(m_multi.get(), m_easy.get());
}

void Exchange::setHeaders()
{
    // An empty "Expect" keeps curl from waiting for a go-ahead before a large body.
    m_headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : m_request.headers) {
        if (name.toLower() == "accept-encoding")
            set(CURLOPT_ACCEPT_ENCODING, value.constData()); // Only so does curl unpack the reply.
        else
            curl_slist_append(m_headers.get(), QByteArray(name + ": " + value).constData());
    }
    set(CURLOPT_HTTPHEADER, m_headers.get());
}

void Exchange::setLimits()
{
    if (!m_deadline.isForever())
        set(CURLOPT_TIMEOUT_MS, std::max(m_deadline.remainingTime(), qint64(1)));
    if (m_request.bodyLimit)
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(*m_request.bodyLimit));
}

// curl's own limits on silence and speed count whole seconds and average speeds, hence this loop.
void Exchange::run()
{
    curl_off_t sentCount = 0;
    for (int running = 1;;) {
        if (const CURLMcode code = curl_multi_perform(m_multi.get(), &running); code != CURLM_OK)
            throw IoError(curl_multi_strerror(code));
        deliverReceived();
        if (running == 0)
            break;
        if (const auto sent = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T); std::exchange(sentCount, sent) != sent)
            noteActivity();
        if (m_silenceLimit.hasExpired() || m_afterConnectLimit.hasExpired())
            throw IoError("Read timed out.");
        if (m_deadline.hasExpired())
            throw IoError("The exchange timed out.");
        checkFloor();
        curl_multi_poll(m_multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }

    int remaining = 0;
    checkResult(curl_multi_info_read(m_multi.get(), &remaining)->data.result);
    if (succeeded())
        checkReply();
}

void Exchange::checkReply()
{
    if (m_request.check && !std::exchange(m_isChecked, true))
        m_request.check(contentType());
}

void Exchange::checkFloor()
{
    const auto& floor = m_request.timeouts.floor;
    if (!floor || !m_sinceConnected.isValid())
        return;
    const qint64 spanMs = std::chrono::milliseconds(floor->during).count();
    const qint64 nowMs = m_sinceConnected.elapsed();
    if (nowMs >= spanMs && m_arrivals.within(nowMs, spanMs) < floor->bytesPerSecond * floor->during.count())
        throw IoError(QString("The transfer was too slow: fewer than %1 bytes arrived in %2 seconds.")
                          .arg(floor->bytesPerSecond * floor->during.count())
                          .arg(floor->during.count()));
}

void Exchange::checkResult(CURLcode result) const
{
    // The address without its query, which may carry what the log should not.
    const QString asked = m_request.url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (m_isTooLong)
        throw ReplyTooLong(QString("The reply of %1 is longer than %2 bytes (%3 came).")
                               .arg(asked)
                               .arg(*m_request.bodyLimit)
                               .arg(m_receivedCount));
    if (result == CURLE_FILESIZE_EXCEEDED)
        throw ReplyTooLong(QString("The reply of %1 is longer than %2 bytes (%3 announced).")
                               .arg(asked)
                               .arg(*m_request.bodyLimit)
                               .arg(m_announcedLength));
    if (m_isOutOfMemory)
        throw IoError("Out of memory for the reply of " + asked);
    if (result != CURLE_OK)
        throw IoError(*m_errorText ? m_errorText : curl_easy_strerror(result));
    if (m_request.needsKnownLength && succeeded() && !hasKnownLength())
        throw IoError("The reply gave no length and ended with its connection, so it may have been cut short.");
}

/// Whether the end of the body was marked, so that a cut connection shows as a failure.
bool Exchange::hasKnownLength() const
{
    return info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T) >= 0 || m_isChunked
           || info<long>(CURLINFO_HTTP_VERSION) >= CURL_HTTP_VERSION_2_0;
}

// Kept out of curl's callbacks, which no exception may cross.
void Exchange::deliverReceived()
{
    const QByteArray block = std::exchange(m_received, {});
    if (block.isEmpty() || !succeeded())
        return;
    checkReply();
    // A write cut short by a limit tells why only when the rest is tried.
    for (qint64 written = 0; written < block.size();) {
        const qint64 count = m_target.write(block.constData() + written, block.size() - written);
        if (count <= 0)
            throw TargetFailed("Cannot store the download: " + m_target.errorString());
        written += count;
    }

    m_deliveredCount += block.size();
    if (m_request.progress) {
        const qint64 total = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        m_request.progress(m_deliveredCount, total < 0 ? std::nullopt : std::optional(total));
        noteActivity();
    }
}

void Exchange::noteConnected()
{
    noteActivity();
    m_sinceConnected.start();
    if (m_request.timeouts.afterConnect)
        m_afterConnectLimit.setRemainingTime(*m_request.timeouts.afterConnect, Qt::PreciseTimer);
}

int Exchange::onConnected(void* self, char*, char*, int, int)
{
    static_cast<Exchange*>(self)->noteConnected();
    return CURL_PREREQFUNC_OK;
}

// No exception may cross curl's C code: each callback that allocates tells curl to stop instead.

size_t Exchange::onHeader(char* data, size_t, size_t size, void* self)
{
    auto& exchange = *static_cast<Exchange*>(self);
    try {
        const QLatin1String line(data, qsizetype(size));
        if (line.startsWith(QLatin1String("HTTP/"))) {
            exchange.m_statusLine = line.trimmed();
            exchange.m_isChunked = false;
            exchange.m_announcedLength = -1;
        } else if (line.startsWith(QLatin1String("content-length:"), Qt::CaseInsensitive)) {
            exchange.m_announcedLength = line.sliced(15).trimmed().toLongLong();
        } else if (line.startsWith(QLatin1String("transfer-encoding:"), Qt::CaseInsensitive)) {
            exchange.m_isChunked = line.contains(QLatin1String("chunked"), Qt::CaseInsensitive);
        }
    } catch (const std::bad_alloc&) {
        exchange.m_isOutOfMemory = true;
        return 0;
    }
    exchange.noteActivity();
    return size;
}

// Counts the bytes as curl hands them over, after any content decoding, and refuses the first that would pass the
// bound before keeping it.
size_t Exchange::onBody(char* data, size_t, size_t size, void* self)
{
    auto& exchange = *static_cast<Exchange*>(self);
    exchange.m_receivedCount += qint64(size);
    if (exchange.m_request.bodyLimit && exchange.m_receivedCount > *exchange.m_request.bodyLimit) {
        exchange.m_isTooLong = true;
        return 0; // tells curl to stop
    }
    try {
        exchange.m_received.append(data, qsizetype(size));
    } catch (const std::bad_alloc&) {
        exchange.m_isOutOfMemory = true;
        return 0;
    }
    if (exchange.m_sinceConnected.isValid())
        exchange.m_arrivals.add(exchange.m_sinceConnected.elapsed(), qint64(size));
    exchange.noteActivity();
    return size;
}

} // namespace

void followRedirect(HttpRequest& request, const QUrl& location, long status)
{
    if (request.url.scheme() == "https" && location.scheme() != "https")
        throw IoError("Refused a redirect away from https.");
    request.url = location;

    const bool repeatsBody = status == 307 || status == 308;
    if (!repeatsBody) {
        request.postBody.reset();
        request.headers.removeIf([](const auto& header) { return header.first.toLower().startsWith("content-"); });
    }
}

QString transfer(HttpRequest request, QIODevice& target)
{
    const QString asked = request.url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    const QDeadlineTimer deadline =
        request.timeouts.whole ? QDeadlineTimer(*request.timeouts.whole) : QDeadlineTimer(QDeadlineTimer::Forever);
    try {
        for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
            const QString scheme = request.url.scheme();
            if (!request.url.isValid() || request.url.host().isEmpty() || (scheme != "http" && scheme != "https"))
                throw IoError("Not an http or https address.");

            Exchange exchange(request, target, deadline);
            exchange.run();
            if (exchange.succeeded())
                return exchange.contentType();
            if (exchange.redirect().isEmpty())
                throw IoError(exchange.statusLine());
            followRedirect(request, exchange.redirect(), exchange.status());
        }
    } catch (const std::bad_alloc&) {
        throw IoError("Out of memory for the reply of " + asked);
    }
    throw IoError("Too many redirects.");
}

} // namespace platform
