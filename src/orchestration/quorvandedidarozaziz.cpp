#include "orchestration/quorvandedidarozaziz.h"

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "dialogs/frame/customborderwindow.h"
#include "menus/menu.h"
#include "orchestration/installwindowlinks.h"
#include "orchestration/windowsonscreens.h"
#include "overlay/myoverlay.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"

#include <QSettings>
#include <QTemporaryDir>
#include <csignal>

namespace CM = ControlModule;

namespace {

// A write past the user's file-size limit (ulimit -f) then fails with
// "File too large", which the save reports, instead of the system ending
// the program.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// A folder of the program's own in the temporary folder, which lasts as long
// as the program, however it ends: an object of static storage goes at
// exit() too, which Qt's X11 platform calls when the X connection breaks,
// where the objects on main's stack are never destroyed.
const QTemporaryDir& FolderForTheRun() {
  static const QTemporaryDir folder;
  return folder;
}

// Qt's dialogs keep their state in the user's settings (the file dialog its
// history and last folder, in QtProject.conf), and the program remembers
// nothing between runs: that state goes to the folder for the run. Where no
// such folder could be made, Qt keeps it where it always does.
void KeepDialogStateForTheRun() {
  const QTemporaryDir& folder = FolderForTheRun();
  if (!folder.isValid()) return;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder.path());
}

}  // namespace

ScreenPlace BannerPlace(std::int64_t sw, std::int64_t sh, std::int64_t bw, std::int64_t bh) {
  return {numbers::Trunc((sw - bw) / 2.0), numbers::Trunc((sh - bh) / 2.0 + 170)};
}

ScreenPlace StartOverlayPlace(std::int64_t sw, std::int64_t sh) {
  return {numbers::Trunc((sw - 324) / 2.0), numbers::Trunc((sh - 200) / 2.0) - 192};
}

QuorvandeDidaroZaziz::QuorvandeDidaroZaziz(int& argc, char** argv) : QApplication(argc, argv) {
  IgnoreFileSizeSignal();
  KeepDialogStateForTheRun();
  // The name only, no display name: Qt on X11 appends a display name to
  // every window title, and the titles are the windows' own.
  setApplicationName(QStringLiteral("Quorvande Devuva Varid"));
  setApplicationVersion(QStringLiteral("4.0.0"));
  setOrganizationName(QStringLiteral("Quorvande Devuva Varid"));
  // The installed desktop entry's name: desktops that know a window by its
  // application id match it to the entry by this (on X11 the entry's
  // StartupWMClass, the application name, does it).
  setDesktopFileName(QStringLiteral(QDV_APP_ID));
  // Every window's, for taskbars, docks and window switchers: Qt's own
  // generic picture otherwise.
  setWindowIcon(ProgramIcon());
  InstallWindowLinks();
  KeepWindowsOnScreens();
  // The menu bar is built on this first reference; the control window later
  // installs the same one.
  Menu::Instance();
}

QuorvandeDidaroZaziz* App() { return static_cast<QuorvandeDidaroZaziz*>(QCoreApplication::instance()); }

void QuorvandeDidaroZaziz::Event_Open() {
  const std::int64_t sw = screen::MainWidth();
  const std::int64_t sh = screen::MainHeight();

  // Without its pictures the program starts without a banner.
  const PicturePtr banner = QVBanner();
  const PicturePtr bannerMask = QVBannerMask();
  if (banner && bannerMask) {
    const ScreenPlace place = BannerPlace(sw, sh, banner->Width(), banner->Height());
    CM::SplashO = new OverlayMBS(place.left, place.top, banner->Width(), banner->Height(), false, true);
    CM::SplashO->SetPict(banner);
    CM::SplashO->SetMask(bannerMask);
    CM::SplashO->UpdateShow();
  }

  const ScreenPlace place = StartOverlayPlace(sw, sh);
  CM::o = new MyOverlay(place.left, place.top, 324, 200, false, true);
  MyOverlay& o = *CM::o;
  o.hasShadow = false;
  const PicturePtr picture = Picture::Make(o.Width(), o.Height());
  const PicturePtr mask = Picture::MakeMask(o.Width(), o.Height());
  o.AutoCaptureMouse = true;
  o.GridColor = 0xFF0000;
  o.WinIsTopMost = true;
  o.SetPict(picture);
  o.SetMask(mask);
  CustomBorderWindow::Instance()->setVisible(false);
  o.Redraw();
  o.UpdateShow();
}
