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
  // The program's end of the bus, and the bus's address for a program of
  // its own.
  QDBusConnection ClientBus() const;
  QString Address() const { return address_; }

  // Answers every request with this picture, written to a PNG of its own.
  void AnswerWith(const QImage& picture);
  // Answers with this response code and no picture: 1 the user declined,
  // 2 the desktop refused.
  void AnswerWithCode(uint code);
  // Answers every request with this file as its picture, whatever it holds;
  // the file is the caller's.
  void AnswerWithFile(const QString& path);
  // Takes requests and never answers them.
  void StaySilent();
  // Answers from another name on the bus than the portal's, as any program
  // on the bus may.
  void AnswerFromAnotherName() { impostor_ = true; }
  // Answers the last request once more, now, as the mode says.
  void AnswerLastRequest() { Respond(lastRequest_); }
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
  QString impostorName_;
  enum class Mode { Picture, File, Code, Silent } mode_ = Mode::Silent;
  QImage picture_;
  QString file_;
  bool impostor_ = false;
  QString lastRequest_;
  uint code_ = 0;
  int requests_ = 0;
  QVariantMap lastOptions_;
  QStringList closed_;
  QString pictureFile_;
  RequestObjects* requestObjects_ = nullptr;
};
