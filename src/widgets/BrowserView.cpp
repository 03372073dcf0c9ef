/*
 * Wraps a web engine view that is built late. load(), loadExact() and post() each fill a Request
 * and pass it to send(), which stores it and stops there while no view exists. The first
 * showEvent() creates the view and sends the stored request again, so of several early requests
 * the latest one is loaded. The page's dialogs end in DialoglessPage, which hands their texts back
 * to the view. m_bouncing ties send() to the load signals and hides the helper page used for an
 * exact address.
 */
#include "widgets/BrowserView.h"

#include "platform/System.h"
#include "widgets/Layouts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <mutex>

namespace {

/// The engine reads these when its first page is made, so they also reach programs that never call prepareEngine().
void configureEngine()
{
    QByteArray flags = "--disable-gpu --disable-background-networking --disable-component-update --no-pings ";
    // Chromium refuses to run its sandbox as root.
    if (platform::isSuperUser())
        flags += "--no-sandbox ";
    // What the environment already holds is kept and goes last; the space that ends the flags
    // above separates the two.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));

    // With OpenGL, Qt would destroy and recreate the window that a view appears in, and fail without a driver.
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}

/// A page, in Qt's off-the-record default profile, that hands the texts of its dialogs to the view.
class DialoglessPage : public QWebEnginePage {
public:
    DialoglessPage(BrowserView& owner, QObject* parent)
        : QWebEnginePage(parent)
        , m_owner(owner)
    {
    }

protected:
    void javaScriptAlert(const QUrl&, const QString& text) override { report(text); }

    bool javaScriptConfirm(const QUrl&, const QString& text) override
    {
        // With a handler set, the question goes to it alone and alertReceived() is not emitted.
        if (m_owner.confirm)
            return m_owner.confirm(text);
        report(text);
        return false;
    }

    // False means a cancelled prompt, so the page's script gets null and the result needs no
    // value.
    bool javaScriptPrompt(const QUrl&, const QString& text, const QString&, QString*) override
    {
        report(text);
        return false;
    }

private:
    void report(const QString& text)
    {
        // Queued, so the dialog call returns to the page before any receiver runs. The text is
        // captured by value because the reference ends with that call, and the view as context
        // drops the call if it is destroyed first.
        QMetaObject::invokeMethod(
            &m_owner, [owner = &m_owner, text] { emit owner->alertReceived(text); }, Qt::QueuedConnection);
    }

    BrowserView& m_owner;
};

} // namespace

void BrowserView::prepareEngine(quint16 debugPort)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (debugPort != 0)
        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "127.0.0.1:" + QByteArray::number(debugPort));
}

QString BrowserView::scriptString(const QString& text)
{
    // A JSON document has an array or object at its top, so the text travels in an array of one:
    // a"b becomes ["a\"b"], and cutting one bracket from each end leaves "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // JSON allows these two separators raw inside a string, but older JavaScript ends the line at
    // them, which would break the literal.
    return QString::fromUtf8(array.sliced(1, array.size() - 2))
        .replace(QChar::LineSeparator, "\\u2028")
        .replace(QChar::ParagraphSeparator, "\\u2029");
}

QString BrowserView::scriptCall(const QString& function, const QStringList& arguments)
{
    // Only the arguments are quoted; the function name goes in as it is. An empty list gives
    // name().
    QStringList literals;
    for (const QString& argument : arguments)
        literals << scriptString(argument);
    return function + '(' + literals.join(", ") + ')';
}

void BrowserView::load(const QUrl& url)
{
    send({.url = url});
}

void BrowserView::loadExact(const QByteArray& encodedAddress)
{
    // The round trip shows whether QUrl keeps the bytes. If it does, a plain load is enough.
    const QUrl url = QUrl::fromEncoded(encodedAddress, QUrl::StrictMode);
    if (url.toEncoded() == encodedAddress)
        return load(url);
    // The url still goes along, for requestedUrl() and because send() loads nothing without one.
    send({.url = url, .exactAddress = encodedAddress});
}

void BrowserView::post(const QUrl& url, const QByteArray& formBody)
{
    send({.url = url, .formBody = formBody});
}

void BrowserView::stop()
{
    // Before the first showing there is no load to stop, so the waiting request is dropped and
    // showEvent() finds an empty one.
    if (m_view)
        m_view->stop();
    else
        m_request = {};
}

void BrowserView::runScript(const QString& script)
{
    if (m_view)
        m_view->page()->runJavaScript(script);
}

void BrowserView::showEvent(QShowEvent*)
{
    // Show events also come when a hidden view returns; that must not load the page again.
    if (m_view)
        return;
    startEngine();
    send(m_request);
}

void BrowserView::startEngine()
{
    static std::once_flag configured;
    // Once per process and ahead of the first view. A second run would put the flags in front of
    // themselves again.
    std::call_once(configured, configureEngine);

    m_view = new QWebEngineView(this);
    m_view->setPage(new DialoglessPage(*this, m_view));
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        if (!m_bouncing)
            emit loadStarted();
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool succeeded) {
        // Two loads finish for an exact address. The first is the helper page, known by its data:
        // url, and is swallowed; the second is the real address and ends the bounce.
        if (m_bouncing && m_view->url().scheme() == u"data")
            return;
        m_bouncing = false;
        emit loadFinished(succeeded);
    });
    connect(m_view->page(), &QWebEnginePage::windowCloseRequested, this, &BrowserView::closeRequested,
            Qt::QueuedConnection);
    fill(this, m_view);
    m_view->show();
}

void BrowserView::send(Request request)
{
    // The parameter is a copy, so showEvent() can pass m_request itself without moving it onto
    // itself.
    m_request = std::move(request);
    if (!m_view || m_request.url.isEmpty())
        return;
    // Set before the view loads anything, since the signal handlers read it. An ordinary load also
    // clears what an unfinished bounce left.
    m_bouncing = !m_request.exactAddress.isEmpty();
    if (m_bouncing) {
        // Latin-1 maps each byte to one character, so the encoding stays untouched. replace()
        // keeps the helper page out of the history.
        const QString target = scriptString(QString::fromLatin1(m_request.exactAddress));
        m_view->setHtml("<script>location.replace(" + target + ")</script>");
        return;
    }

    QWebEngineHttpRequest http(m_request.url);
    // An optional tells a POST with an empty body from a plain GET.
    if (m_request.formBody) {
        http.setMethod(QWebEngineHttpRequest::Post);
        http.setHeader("Content-Type", "application/x-www-form-urlencoded");
        http.setPostData(*m_request.formBody);
    }
    m_view->load(http);
}

// Compiled here, not with the other classes' generated code, so that the updater links no browser engine.
#include "moc_BrowserView.cpp"
