#include "platform/portalscreenshot.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <optional>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kNotAllowed = QStringLiteral("the desktop did not allow a screenshot");

// A token that no other request of this connection has used.
QString NewToken() {
  static unsigned requests = 0;
  return QStringLiteral("qdv%1_%2").arg(QCoreApplication::applicationPid()).arg(++requests);
}

// The portal puts the request object for a token at a path made of the
// caller's unique bus name; knowing it before the call lets the answer be
// awaited before it can arrive.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kDesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// Waits for one request's answer: the Response signal, or an error of the
// call that makes the request.
class RequestWaiter : public QObject {
  Q_OBJECT

 public:
  RequestWaiter(const QDBusConnection& bus, const QString& path) : bus_(bus) { Listen(path); }
  ~RequestWaiter() override {
    for (const QString& path : paths_)
      bus_.disconnect(kService, path, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(Respond(uint, QVariantMap)));
  }

  // Portals older than the handle token put the request elsewhere and say
  // where in the call's reply.
  void Listen(const QString& path) {
    requestPath = path;
    if (paths_.contains(path)) return;
    if (bus_.connect(kService, path, kRequestInterface, QStringLiteral("Response"), this,
                     SLOT(Respond(uint, QVariantMap))))
      paths_ << path;
  }

  void Fail(const QString& why) {
    callError = why;
    loop.quit();
  }

  QEventLoop loop;
  QString requestPath;  // where the portal keeps the request
  std::optional<uint> response;
  QVariantMap results;
  QString callError;

 public slots:
  void Respond(uint code, const QVariantMap& answer) {
    if (response) return;
    response = code;
    results = answer;
    loop.quit();
  }

 private:
  QDBusConnection bus_;
  QStringList paths_;
};

// Why the call that makes the request failed.
QString RefusedCall(const QDBusError& error) {
  switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
      return QStringLiteral(": it has no screenshot portal");
    default:
      return QStringLiteral(": its screenshot portal did not take the request (%1)").arg(error.message());
  }
}

// Takes the picture out of the file the portal wrote, and the file away.
PortalScreenshot Load(const QVariantMap& results) {
  const QUrl uri(results.value(QStringLiteral("uri")).toString());
  if (!uri.isLocalFile())
    return {{}, QStringLiteral("the desktop's screenshot \"%1\" is not a file").arg(uri.toString())};
  const QString path = uri.toLocalFile();
  const QImage picture(path);
  QFile::remove(path);
  if (picture.isNull())
    return {{}, QStringLiteral("the desktop's screenshot \"%1\" could not be read").arg(path)};
  return {picture.convertToFormat(QImage::Format_RGB32), {}};
}

}  // namespace

PortalScreenshot TakePortalScreenshot(const QDBusConnection& bus, std::chrono::milliseconds timeout) {
  if (!bus.isConnected())
    return {{}, kNotAllowed + QStringLiteral(": there is no session bus to reach its screenshot portal")};
  const QString token = NewToken();
  RequestWaiter waiter(bus, RequestPath(bus, token));

  QDBusMessage call = QDBusMessage::createMethodCall(
      kService, kDesktopPath, QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
  call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("interactive"), false}};
  QDBusPendingCallWatcher watcher(bus.asyncCall(call, static_cast<int>(timeout.count())));
  QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &waiter, [&](QDBusPendingCallWatcher* done) {
    const QDBusPendingReply<QDBusObjectPath> reply = *done;
    if (reply.isError())
      waiter.Fail(kNotAllowed + RefusedCall(reply.error()));
    else
      waiter.Listen(reply.value().path());
  });
  QTimer::singleShot(timeout, &waiter.loop, &QEventLoop::quit);
  // Painting goes on while the desktop answers; clicks and keys wait, so no
  // command starts inside this one.
  waiter.loop.exec(QEventLoop::ExcludeUserInputEvents);

  if (waiter.response) {
    if (*waiter.response == 0) return Load(waiter.results);
    return {{}, kNotAllowed + (*waiter.response == 1 ? QStringLiteral(": the request was declined")
                                                     : QStringLiteral(": its screenshot portal refused the request"))};
  }
  if (!waiter.callError.isEmpty()) return {{}, waiter.callError};
  // Withdrawn, so that a desktop still asking the user stops asking.
  bus.send(QDBusMessage::createMethodCall(kService, waiter.requestPath, kRequestInterface, QStringLiteral("Close")));
  return {{}, kNotAllowed + QStringLiteral(": its screenshot portal gave no answer within %1 seconds")
                                .arg(static_cast<double>(timeout.count()) / 1000.0)};
}

#include "portalscreenshot.moc"
