#pragma once
// A screenshot portal of the tests' own on a private session bus, answering
// as a desktop's does: with a picture file, a refusal, or not at all. The bus
// starts nothing on demand, so a portal that has left is absent.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

class FakePortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

 public:
  FakePortal();
  ~FakePortal() override;

  // Whether the bus runs and the portal is on it.
  bool Started() const { return started_; }
  // The program's end of the bus.
  QDBusConnection ClientBus() const;

  // Answers every request with this picture, written to a PNG of its own.
  void AnswerWith(const QImage& picture);
  // Answers with this response code and no picture: 1 the user declined,
  // 2 the desktop refused.
  void AnswerWithCode(uint code);
  // Takes requests and never answers them.
  void StaySilent();
  // Leaves the bus.
  void Leave();

  // What it was asked, and the request paths it was told to close.
  int Requests() const { return requests_; }
  QVariantMap LastOptions() const { return lastOptions_; }
  QStringList ClosedRequests() const { return closed_; }
  // The file of the last picture it gave.
  QString PictureFile() const { return pictureFile_; }

 public slots:
  QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& call);

 private:
  class RequestObjects;
  void Respond(const QString& requestPath);

  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
  QString clientName_;
  QString portalName_;
  bool started_ = false;
  enum class Mode { Picture, Code, Silent } mode_ = Mode::Silent;
  QImage picture_;
  uint code_ = 0;
  int requests_ = 0;
  QVariantMap lastOptions_;
  QStringList closed_;
  QString pictureFile_;
  RequestObjects* requestObjects_ = nullptr;
};
