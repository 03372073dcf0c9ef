#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QWebEngineView;

/// The embedded browser. The engine starts when the view is first shown, and the last load asked for waits until then.
/// It keeps nothing on disk, and a page can open no dialog of its own: see confirm and alertReceived().
class BrowserView : public QWidget {
    Q_OBJECT

public:
    /// Call before the application object exists. A debugging port other than 0 is opened on the loopback address.
    static void prepareEngine(quint16 debugPort = 0);

    /// The text as a JavaScript string literal in double quotes, whatever it holds.
    static QString scriptString(const QString& text);

    /// The script that calls a function with texts for arguments: name("a", "b").
    static QString scriptCall(const QString& function, const QStringList& arguments);

    using QWidget::QWidget;

    void load(const QUrl& url);

    /// Loads the address exactly as it is encoded. A QUrl writes some escapes back as the characters they stand for
    /// ("%7E" as "~"), so such an address is reached by a script from a page of its own, which no signal reports.
    void loadExact(const QByteArray& encodedAddress);

    /// Loads the answer to a POST of the body, which is form text that is already percent-encoded.
    void post(const QUrl& url, const QByteArray& formBody);

    void stop();

    /// The address of the last load() or post().
    QUrl requestedUrl() const { return m_request.url; }

    /// Runs the script in the page's main frame without waiting. It is lost when there is no page yet.
    void runScript(const QString& script);

    /// Answers the page's confirm() while the page waits. Without it the answer is no.
    std::function<bool(const QString& question)> confirm;

signals:
    void loadStarted();
    void loadFinished(bool succeeded);

    /// The page called alert(), prompt() or an unanswered confirm(). It has gone on by now, so the receiver may open
    /// message boxes.
    void alertReceived(const QString& text);

    /// The page asked to close its window.
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Request {
        QUrl url;
        std::optional<QByteArray> formBody;
        QByteArray exactAddress; ///< when the url would not keep it
    };

    void startEngine();
    void send(Request request);

    QWebEngineView* m_view = nullptr;
    Request m_request;
    bool m_bouncing = false; ///< the page that leads to an exact address is in front
};
