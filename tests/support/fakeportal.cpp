/*
 * Runs a private dbus-daemon as a session bus for tests and plays the desktop screenshot portal on
 * it, with three named connections: the client under test, the portal and an impostor. Screenshot
 * records the options, builds the request path from the caller's unique name and handle token, and
 * returns it as the reply. Unless the portal was told to stay silent, Respond then sends a
 * Response signal carrying a saved picture's URI, a given file's URI, or a bare code, whichever of
 * AnswerWith, AnswerWithFile or AnswerWithCode was last called. Request objects below the path
 * record each Close.
 */
#include "support/fakeportal.h"

#include <QDBusMessage>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kDesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
// This counter numbers the portals made in this process, so connection names from successive
// portals never clash.
int instances = 0;

// A session bus with no service folders: nothing on it starts on demand,
// not even a portal installed on this machine.
QByteArray BusConfig(const QString& socketFolder) {
  // The socket folder goes into %1 percent-encoded, keeping '/', '*' and '~', and is then
  // XML-escaped. The default policy lets anyone send, eavesdrop and own names.
  return QStringLiteral(
             "<busconfig>\n"
             "  <type>session</type>\n"
             "  <listen>unix:dir=%1</listen>\n"
             "  <auth>EXTERNAL</auth>\n"
             "  <policy context=\"default\">\n"
             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
             "    <allow eavesdrop=\"true\"/>\n"
             "    <allow own=\"*\"/>\n"
             "  </policy>\n"
             "</busconfig>\n")
      .arg(QString::fromLatin1(QUrl::toPercentEncoding(socketFolder, "/*", "~")).toHtmlEscaped())
      .toUtf8();
}

}  // namespace

// The request objects the portal makes, one per request: they take Close.
class FakePortal::RequestObjects : public QDBusVirtualObject {
 public:
  explicit RequestObjects(QStringList& closed, QObject* parent) : QDBusVirtualObject(parent), closed_(closed) {}
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // Any other member is left unhandled. Each Close appends its object path to the portal's
    // closed list, which this object only refers to, and gets an empty reply.
    if (message.member() != QLatin1String("Close")) return false;
    closed_ << message.path();
    connection.send(message.createReply());
    return true;
  }

 private:
  QStringList& closed_;
};

FakePortal::FakePortal() {
  ++instances;
  clientName_ = QStringLiteral("qdv-test-client-%1").arg(instances);
  portalName_ = QStringLiteral("qdv-test-portal-%1").arg(instances);
  impostorName_ = QStringLiteral("qdv-test-impostor-%1").arg(instances);
  QFile config(dir_.filePath(QStringLiteral("bus.conf")));
  // On any failure here or at the returns below, the constructor ends before started_ is set.
  if (!dir_.isValid() || !config.open(QIODevice::WriteOnly) || config.write(BusConfig(dir_.path())) < 0) return;
  config.close();
  // The bus ends with this process, however it ends: killed, its
  // destructor never stops it.
  daemon_.setChildProcessModifier([parent = getpid()] {
    // This runs in the child before exec. The kernel sends SIGTERM when the parent dies, and if
    // the parent had already died before prctl took effect, the child exits at once.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
  });
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
  // Far longer than a crowded machine takes to start it.
  constexpr int kPatienceMs = 20000;
  if (!daemon_.waitForStarted(kPatienceMs)) return;
  // --print-address=1 writes the bus address to standard output. The loop waits until a whole line
  // has arrived and gives up if a wait times out.
  while (!daemon_.canReadLine() && daemon_.waitForReadyRead(kPatienceMs)) {
  }
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  if (address_.isEmpty()) return;
  QDBusConnection portal = QDBusConnection::connectToBus(address_, portalName_);
  const QDBusConnection client = QDBusConnection::connectToBus(address_, clientName_);
  const QDBusConnection impostor = QDBusConnection::connectToBus(address_, impostorName_);
  requestObjects_ = new RequestObjects(closed_, this);
  // This is true only if all three connections are up, this object's slots are exported at the
  // desktop path, the request objects cover every path below /request, and the portal owns the
  // service name. The && stops at the first failure.
  started_ = portal.isConnected() && client.isConnected() && impostor.isConnected() &&
             portal.registerObject(kDesktopPath, this, QDBusConnection::ExportAllSlots) &&
             portal.registerVirtualObject(kDesktopPath + QStringLiteral("/request"), requestObjects_,
                                          QDBusConnection::SubPath) &&
             portal.registerService(kService);
}

// The named connections are dropped before the daemon is asked to end, with up to five seconds'
// wait.
FakePortal::~FakePortal() {
  QDBusConnection::disconnectFromBus(clientName_);
  QDBusConnection::disconnectFromBus(portalName_);
  QDBusConnection::disconnectFromBus(impostorName_);
  if (daemon_.state() != QProcess::NotRunning) {
    daemon_.terminate();
    daemon_.waitForFinished(5000);
  }
}

QDBusConnection FakePortal::ClientBus() const { return QDBusConnection(clientName_); }

void FakePortal::AnswerWith(const QImage& picture) {
  mode_ = Mode::Picture;
  picture_ = picture;
}

void FakePortal::AnswerWithFile(const QString& path) {
  mode_ = Mode::File;
  file_ = path;
}

void FakePortal::AnswerWithCode(uint code) {
  mode_ = Mode::Code;
  code_ = code;
}

void FakePortal::StaySilent() { mode_ = Mode::Silent; }

// Only the service name is given up; the portal connection, its objects and the bus stay.
void FakePortal::Leave() { QDBusConnection(portalName_).unregisterService(kService); }

QDBusObjectPath FakePortal::Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& call) {
  ++requests_;
  lastOptions_ = options;
  // Where a portal puts the request for the caller's handle token.
  QString sender = call.service().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString path = kDesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                       options.value(QStringLiteral("handle_token")).toString();
  lastRequest_ = path;
  // The answer comes after the reply, as a desktop's does.
  if (mode_ != Mode::Silent) QTimer::singleShot(0, this, [this, path] { Respond(path); });
  return QDBusObjectPath(path);
}

void FakePortal::Respond(const QString& requestPath) {
  QVariantMap results;
  // Code mode sends code_. Picture and file modes send 0 with a uri. Each picture is saved to
  // screenshotN.png, with N the request count, so every request gets its own file.
  uint code = code_;
  if (mode_ == Mode::Picture) {
    pictureFile_ = dir_.filePath(QStringLiteral("screenshot%1.png").arg(requests_));
    picture_.save(pictureFile_);
    results[QStringLiteral("uri")] = QUrl::fromLocalFile(pictureFile_).toString();
    code = 0;
  } else if (mode_ == Mode::File) {
    results[QStringLiteral("uri")] = QUrl::fromLocalFile(file_).toString();
    code = 0;
  }
  QDBusMessage response = QDBusMessage::createSignal(requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Response"));
  response << code << results;
  // When impostor_ is set, the signal comes from the impostor's connection, so its sender is not
  // the portal's.
  QDBusConnection(impostor_ ? impostorName_ : portalName_).send(response);
}
