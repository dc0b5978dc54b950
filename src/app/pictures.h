#pragma once
// The pictures the program shows but does not draw: banner, icons, logos.
// Each accessor loads its file from the picture folder on first use and hands
// out the same picture afterwards; a file that does not load gives none, and
// the next call tries again.

#include "platform/pixels/picture.h"

#include <QIcon>
#include <QString>
#include <QStringList>

// The folder the pictures are read from; by default the one the program
// found from its own folder (see PictureFolderFrom). Setting it forgets every
// picture loaded so far.
QString PictureFolder();
void SetPictureFolder(const QString& folder);

// Where the program in this folder finds its pictures: "resources" beside it,
// where the build puts them, or else the data folder of the prefix it was
// installed into, found from where it is now.
QString PictureFolderFrom(const QString& programFolder);

// The sides, in pixels, of the program's icon: the sizes at which desktops
// look for an application's icon in the hicolor theme, each drawn for
// itself. The build names them.
inline constexpr int kIconSides[] = {QDV_ICON_SIDES};

// The file of the picture folder that holds the icon of this side
// ("icon-16.png"), the same picture the install puts in the icon theme.
QString IconFileName(int side);

// The program's icon at every side it is drawn at that loads, for its
// windows: taskbars, docks and window switchers show it.
QIcon ProgramIcon();

// How many files the program loads from the picture folder: the pictures
// below and the icon's sides.
qsizetype PictureFileCount();

// The files of the picture folder that are missing or do not load, in the
// order they are named here. Loading them is what the accessors do; one
// that loads is kept.
QStringList MissingPictures();

// name, file name
#define QDV_PICTURES(X)                                   \
  X(QVBanner, "QVBanner.gif")                             \
  X(QVBannerMask, "QVBannerMask.gif")                     \
  X(qvicon22gridtype, "qvicon22gridtype.gif")             \
  X(qvicon22diagonals, "qvicon22diagonals.gif")           \
  X(qvicon22spiral, "qvicon22spiral.gif")                 \
  X(qvicon22bordertype, "qvicon22bordertype.gif")         \
  X(qvicon22color, "qvicon22color.gif")                   \
  X(qvicon22transparency, "qvicon22transparency.gif")     \
  X(qvicon22orientation, "qvicon22orientation.gif")       \
  X(qvicon22aspect, "qvicon22aspect.gif")                 \
  X(qvicon22dataxy, "qvicon22dataxy.gif")                 \
  X(qvicon22lockopen, "qvicon22lockopen.gif")             \
  X(qvicon22lockclosed, "qvicon22lockclosed.gif")         \
  X(qvicon22save, "qvicon22save.gif")                     \
  X(qvicon22copy, "qvicon22copy.gif")                     \
  X(qvicon22reset, "qvicon22reset.gif")                   \
  X(qvicon22scaling, "qvicon22scaling.gif")               \
  X(qvicon22options, "qvicon22options.gif")               \
  X(qvicon22aspect3x2, "qvicon22aspect3x2")               \
  X(qvicon22aspect4x3, "qvicon22aspect4x3.gif")           \
  X(qvicon22aspect16x9, "qvicon22aspect16x9.gif")         \
  X(qvicon22aspect5x7, "qvicon22aspect5x7.gif")           \
  X(qvicon22aspect8x10, "qvicon22aspect8x10.gif")         \
  X(qvicon22aspect85x11, "qvicon22aspect85x11.gif")       \
  X(qvicon22aspect1x1, "qvicon22aspect1x1.gif")           \
  X(qvicon22aspect1xphi, "qvicon22aspect1xphi.gif")       \
  X(qvicon22aspectuser, "qvicon22aspectuser.gif")         \
  X(qvicon21diagonal1, "qvicon21diagonal1.gif")           \
  X(qvicon21diagonal2, "qvicon21diagonal2.gif")           \
  X(qvicon21diagonal3, "qvicon21diagonal3.gif")           \
  X(qvicon21diagonal4, "qvicon21diagonal4.gif")           \
  X(qvicon21diagonal5, "qvicon21diagonal5.gif")           \
  X(qvicon21diagonalX, "qvicon21diagonalX.gif")           \
  X(qvicon21diagonalI, "qvicon21diagonalI.gif")           \
  X(qvicon21spiralul, "qvicon21spiralul.gif")             \
  X(qvicon21spiralur, "qvicon21spiralur.gif")             \
  X(qvicon21spirallr, "qvicon21spirallr.gif")             \
  X(qvicon21spiralll, "qvicon21spiralll.gif")             \
  X(qvicon22quick, "qvicon22quick.gif")                   \
  X(qvicon22help, "qvicon22help.gif")                     \
  X(qvicon22learnphi, "qvicon22learnphi.gif")             \
  X(logoquorvande, "logo-quorvande.gif")                  \
  X(logofacebook, "logo-facebook.gif")                    \
  X(logotwitter, "logo-twitter.gif")                      \
  X(logoyoutube, "logo-youtube.gif")

#define QDV_DECLARE_PICTURE(name, file) PicturePtr name();
QDV_PICTURES(QDV_DECLARE_PICTURE)
#undef QDV_DECLARE_PICTURE
