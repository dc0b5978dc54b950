#include "platform/capture/portalscreenshot.h"

#include "platform/files/regularfile.h"
#include "platform/capture/userinputblock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <optional>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kNotAllowed = QStringLiteral("the desktop did not allow a screenshot");
// Qt's image reader decodes no picture of more pixels than its allocation
// limit (128 MB in Debian 12's Qt 6.4, 256 MB in later ones), and a
// screenshot's file holds those pixels compressed: a file larger than 256 MB
// gives no picture, and the portal's answer may name any file.
constexpr regularfile::Limit kLargestScreenshot{256 << 20, "a screenshot of the desktop"};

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

// The local file an answer names as its picture, or nothing.
QString PictureFile(const QVariantMap& results) {
  const QUrl uri(results.value(QStringLiteral("uri")).toString());
  return uri.isLocalFile() ? uri.toLocalFile() : QString();
}

// The picture in the file at path, or why there is none. The bytes come
// through the program's own reader, so that what is not a file is never
// opened: a named pipe nobody writes would hold the program past its wait.
PortalScreenshot ScreenshotIn(const QString& path) {
  const auto unread = [&path](const QString& why) {
    return PortalScreenshot{{}, QStringLiteral("the desktop's screenshot \"%1\" could not be read: %2").arg(path, why)};
  };
  const regularfile::Contents file = regularfile::Read(path, kLargestScreenshot);
  if (!file.failure.isEmpty()) return unread(file.failure);
  QBuffer buffer;
  buffer.setData(file.bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QImage picture = reader.read();
  if (picture.isNull()) return unread(reader.errorString());
  return {picture.convertToFormat(QImage::Format_RGB32), {}};
}

// Whether the file may be a picture the portal wrote for a request made at
// `asked`: a file of its own, not a link, written since then. Only such a
// file is removed, and only once it has read as a picture; the program
// removes nothing else, whatever an answer names.
bool WrittenForRequest(const QString& path, const QDateTime& asked) {
  const QFileInfo file(path);
  // File times are kept by a coarser clock than the one read at the request.
  constexpr qint64 kClockSlackMs = 1000;
  return file.isFile() && !file.isSymLink() && file.lastModified().msecsTo(asked) <= kClockSlackMs;
}

// One request to the portal and its answers. The answer awaited gives the
// picture; every other one (after the time-out, or a second one) has its
// picture file removed while the request stays. Once nobody waits it stays
// as long again as the wait, then goes, answered or not: a portal sends
// nothing for a request it was told to close, so waiting for an answer
// could keep it, and its listening on the bus, for the whole run. A picture
// that comes later still is left where the portal put it.
class PortalRequest : public QObject {
  Q_OBJECT

 public:
  PortalRequest(const QDBusConnection& bus, const QString& token, std::chrono::milliseconds timeout)
      : QObject(QCoreApplication::instance()), bus_(bus), timeout_(timeout) {
    setObjectName(QLatin1String(kPortalRequestName));
    Listen(RequestPath(bus, token));
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kDesktopPath, QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("interactive"), false}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, static_cast<int>(timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
      const QDBusPendingReply<QDBusObjectPath> reply = *done;
      if (reply.isError())
        Fail(kNotAllowed + RefusedCall(reply.error()));
      else
        Listen(reply.value().path());
    });
  }
  ~PortalRequest() override {
    for (const QString& path : paths_)
      bus_.disconnect(kService, path, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(Respond(uint, QVariantMap)));
  }

  // Waits for the answer up to the time-out. Windows paint and may be
  // closed meanwhile; other input is dropped. A close that ends the program
  // ends the wait.
  PortalScreenshot Await() {
    QEventLoop loop;
    bool timedOut = false;
    QTimer::singleShot(timeout_, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    waiting_ = &loop;
    {
      const UserInputBlock block;
      loop.exec();
    }
    waiting_ = nullptr;
    if (response_) return Answer();
    if (!callError_.isEmpty()) return {{}, callError_};
    // Withdrawn, so that a desktop still asking the user stops asking.
    bus_.send(QDBusMessage::createMethodCall(kService, requestPath_, kRequestInterface, QStringLiteral("Close")));
    if (!timedOut) return {{}, QStringLiteral("the program was closed before the desktop answered")};
    return {{}, kNotAllowed + QStringLiteral(": its screenshot portal gave no answer within %1 seconds")
                                  .arg(static_cast<double>(timeout_.count()) / 1000.0)};
  }

  // Nobody waits any more: a late or second answer has its time, then the
  // request goes.
  void Release() { QTimer::singleShot(timeout_, this, &QObject::deleteLater); }

 public slots:
  void Respond(uint code, const QVariantMap& answer) {
    if (waiting_ && !response_) {
      response_ = code;
      results_ = answer;
      waiting_->quit();
      return;
    }
    const QString file = PictureFile(answer);
    if (code == 0 && WrittenForRequest(file, asked_) && !ScreenshotIn(file).picture.isNull()) QFile::remove(file);
  }

 private:
  // Portals older than the handle token put the request elsewhere and say
  // where in the call's reply.
  void Listen(const QString& path) {
    requestPath_ = path;
    if (paths_.contains(path)) return;
    if (bus_.connect(kService, path, kRequestInterface, QStringLiteral("Response"), this,
                     SLOT(Respond(uint, QVariantMap))))
      paths_ << path;
  }

  void Fail(const QString& why) {
    callError_ = why;
    if (waiting_) waiting_->quit();
  }

  // Why the call that makes the request failed.
  static QString RefusedCall(const QDBusError& error) {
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

  // The answer awaited: the picture out of the file the portal wrote, and
  // the file away, or why there is none.
  PortalScreenshot Answer() const {
    if (*response_ != 0)
      return {{}, kNotAllowed + (*response_ == 1 ? QStringLiteral(": the request was declined")
                                                 : QStringLiteral(": its screenshot portal refused the request"))};
    const QString path = PictureFile(results_);
    if (path.isEmpty())
      return {{}, QStringLiteral("the desktop's screenshot \"%1\" is not a file")
                      .arg(results_.value(QStringLiteral("uri")).toString())};
    PortalScreenshot shot = ScreenshotIn(path);
    if (!shot.picture.isNull() && WrittenForRequest(path, asked_)) QFile::remove(path);
    return shot;
  }

  QDBusConnection bus_;
  std::chrono::milliseconds timeout_;
  const QDateTime asked_ = QDateTime::currentDateTime();
  QStringList paths_;
  QString requestPath_;  // where the portal keeps the request
  QEventLoop* waiting_ = nullptr;
  std::optional<uint> response_;
  QVariantMap results_;
  QString callError_;
};

}  // namespace

PortalScreenshot TakePortalScreenshot(const QDBusConnection& bus, std::chrono::milliseconds timeout) {
  if (!bus.isConnected())
    return {{}, kNotAllowed + QStringLiteral(": there is no session bus to reach its screenshot portal")};
  // It outlives this capture for late answers, the application's until it goes.
  auto* request = new PortalRequest(bus, NewToken(), timeout);
  const PortalScreenshot shot = request->Await();
  request->Release();
  return shot;
}

#include "portalscreenshot.moc"
