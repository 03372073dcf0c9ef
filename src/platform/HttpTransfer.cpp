#include "platform/HttpTransfer.h"

#include "platform/IoError.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QIODevice>

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace platform {
namespace {

constexpr int MaxRedirects = 10;
constexpr int LongestPollMs = 100;

bool isLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

/// One request and its reply, without following a redirect.
class Exchange {
public:
    Exchange(const HttpRequest& request, QDeadlineTimer deadline, QIODevice& target);
    ~Exchange() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }
    Q_DISABLE_COPY_MOVE(Exchange)

    void run();

    long status() const { return info<long>(CURLINFO_RESPONSE_CODE); }
    bool succeeded() const { return status() / 100 == 2; }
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
    void deliverReceived();
    void noteActivity() { m_silenceLimit.setRemainingTime(m_request.timeouts.read, Qt::PreciseTimer); }

    static int onConnected(void* self, char*, char*, int, int);
    static size_t onHeader(char* data, size_t, size_t size, void* self);
    static size_t onBody(char* data, size_t, size_t size, void* self);

    const HttpRequest& m_request;
    QDeadlineTimer m_deadline;
    QIODevice& m_target;
    QDeadlineTimer m_silenceLimit{QDeadlineTimer::Forever};
    QString m_statusLine;
    QByteArray m_received;
    qint64 m_deliveredCount = 0;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
};

Exchange::Exchange(const HttpRequest& request, QDeadlineTimer deadline, QIODevice& target)
    : m_request(request)
    , m_deadline(deadline)
    , m_target(target)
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
    if (request.postBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.postBody->size()));
        set(CURLOPT_POSTFIELDS, request.postBody->constData());
    }
    setHeaders();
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

// curl's own limit on silence counts whole seconds and average speeds, hence this loop.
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
        if (m_silenceLimit.hasExpired() || m_deadline.hasExpired())
            throw IoError("Read timed out.");
        curl_multi_poll(m_multi.get(), nullptr, 0, LongestPollMs, nullptr);
    }

    int remaining = 0;
    const CURLcode result = curl_multi_info_read(m_multi.get(), &remaining)->data.result;
    if (result != CURLE_OK)
        throw IoError(*m_errorText ? m_errorText : curl_easy_strerror(result));
}

// Kept out of curl's callbacks, which no exception may cross.
void Exchange::deliverReceived()
{
    const QByteArray block = std::exchange(m_received, {});
    if (block.isEmpty() || !succeeded())
        return;
    if (m_target.write(block) != block.size())
        throw IoError("Cannot store the download: " + m_target.errorString());

    m_deliveredCount += block.size();
    if (m_request.progress) {
        const qint64 total = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        m_request.progress(m_deliveredCount, total < 0 ? std::nullopt : std::optional(total));
        noteActivity();
    }
}

int Exchange::onConnected(void* self, char*, char*, int, int)
{
    static_cast<Exchange*>(self)->noteActivity();
    return CURL_PREREQFUNC_OK;
}

size_t Exchange::onHeader(char* data, size_t, size_t size, void* self)
{
    auto& exchange = *static_cast<Exchange*>(self);
    if (const QLatin1String line(data, qsizetype(size)); line.startsWith(QLatin1String("HTTP/")))
        exchange.m_statusLine = line.trimmed();
    exchange.noteActivity();
    return size;
}

size_t Exchange::onBody(char* data, size_t, size_t size, void* self)
{
    auto& exchange = *static_cast<Exchange*>(self);
    exchange.m_received.append(data, qsizetype(size));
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
    const QDeadlineTimer deadline = request.boundsWholeExchange
                                        ? QDeadlineTimer(request.timeouts.connect + request.timeouts.read)
                                        : QDeadlineTimer(QDeadlineTimer::Forever);
    for (int redirects = 0; redirects <= MaxRedirects; ++redirects) {
        const QString scheme = request.url.scheme();
        if (!request.url.isValid() || request.url.host().isEmpty() || (scheme != "http" && scheme != "https"))
            throw IoError("Not an http or https address.");

        Exchange exchange(request, deadline, target);
        exchange.run();
        if (exchange.succeeded())
            return exchange.contentType();
        if (exchange.redirect().isEmpty())
            throw IoError(exchange.statusLine());
        followRedirect(request, exchange.redirect(), exchange.status());
    }
    throw IoError("Too many redirects.");
}

} // namespace platform
