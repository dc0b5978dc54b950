#pragma once
// The program's main window: a strip of twelve icon buttons that step every
// guide setting, and the hidden holders of the aspect, orientation, border,
// transparency and save-last settings. Closing it ends the program.

#include "controlwindow/iconbutton.h"
#include "platform/widgets/hiddencontrols.h"
#include "platform/widgets/pointerentry.h"
#include "platform/widgets/sharedwindow.h"

#include <QMainWindow>
#include <cstdint>

class ColorSwatch;

class ControlWindow : public SharedWindow<ControlWindow, QMainWindow> {
 public:
  static constexpr bool kVisibleByDesign = true;
  static constexpr int kContentWidth = 325;
  static constexpr int kContentHeight = 28;

  ControlWindow();

  // Icon buttons, left to right
  IconButton* CWTypeBttn = nullptr;
  IconButton* CWDiagonalsBttn = nullptr;
  IconButton* CWSpiralsBttn = nullptr;
  IconButton* CWBorderBttn = nullptr;
  IconButton* CWColorBttn = nullptr;
  IconButton* CWTransparencyBttn = nullptr;
  IconButton* CWOrientationBttn = nullptr;
  IconButton* CWAspectBttn = nullptr;
  IconButton* CWDataWindowBttn = nullptr;
  IconButton* CWGridLockBttn = nullptr;
  IconButton* CWSnapshotBttn = nullptr;
  IconButton* CWCopyBttn = nullptr;

  // Hidden controls: writing a text or value runs its change handler.
  HiddenValue CWTransparency{100};
  HiddenText CWAspect{QStringLiteral("Variable")};
  HiddenText CWOrientation{QStringLiteral("Landscape")};
  HiddenText CWBorder{QStringLiteral("0")};
  ColorSwatch* CWColor = nullptr;
  HiddenValue CWSaveLast{0};

  // Icon button handlers: a click with the modifier keys held at the click.
  void CWTypeBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWDiagonalsBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWSpiralsBttn_Action(Qt::KeyboardModifiers modifiers);
  // The guide buttons' wheels and plain-click steps: grid presets, diagonal
  // figures, spirals.
  bool CWTypeBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWDiagonalsBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWSpiralsBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  void CWGridBttnAction1();
  void CWDiagonalBttnAction1();
  void CWSpiralBttnAction1();
  void CWBorderBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWTransparencyBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWAspectBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWDataWindowBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWSnapshotBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWCopyBttn_Action(Qt::KeyboardModifiers modifiers);
  void CWColorBttn_Action(Qt::KeyboardModifiers modifiers);
  // The orientation has no Option or Command variant.
  void CWOrientationBttn_Action();
  // Wheel handlers: deltaY is +1 per step toward the user; the result tells
  // whether the wheel event was handled.
  bool CWBorderBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWColorBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWTransparencyBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWOrientationBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWAspectBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  bool CWDataWindowBttn_MouseWheel(int x, int y, int deltaX, int deltaY);
  // Plain-click steps
  void CWAspectBttnAction1();
  void CWBorderBttnAction1();
  void CWColorBttnAction1();
  void CWDataBttnAction1();
  void CWTransparencyBttnAction1();
  // The colour picker, also behind the Edit menu's "Color".
  void CWColorBttnAction2();
  // Makes this the border width, moving and resizing the overlay so that
  // the grid keeps its size and its place on the screen. The width stops
  // where the overlay would leave its bounds; the border text and the
  // border dialog's field then show the width in force.
  void ApplyBorderWidth(std::int64_t width);
  // The border text and the border dialog's field brought to the width in
  // force, without applying it again.
  void ShowBorder();
  // The grid lock has no Command variant.
  void CWGridLockBttn_Action();
  bool CWGridLockBttn_MouseWheel(int x, int y, int deltaX, int deltaY);

  // Change handlers of the hidden controls
  void CWTransparency_ValueChanged();
  void CWAspect_TextChanged();
  void CWOrientation_TextChanged();
  void CWBorder_TextChange();
  void CWSaveLast_Action();

  // Window events
  void Event_Open();
  void Event_Close();
  void Event_MouseEnter();
  void Event_MouseExit();
  // The key as its character code (28 to 31 for the arrows); Shift from the event.
  bool Event_KeyDown(int keyCode, Qt::KeyboardModifiers modifiers);

  // Command-click openers: each places its dialog beside this window.
  void CWGridBttnAction2();
  void CWDiagonalBttnAction2();
  void CWSpiralBttnAction2();
  void CWAspectBttnAction2();
  void CWBorderBttnAction2();
  void CWDataBttnAction2();
  void CWTransparencyBttnAction2();
  void CWSnapCopyBttnAction2();

  // Menu items, found by name in this window's menu bar, and their handlers.
  QAction* MenuItem(const QString& name) const;
  QAction* EditGridLock() const;
  // Binds each handler to the item of its name; a name that no item carries
  // binds nothing.
  void AddMenuHandlers();
  void Event_EnableMenuItems();
  // Locks or unlocks the grid with the button's and the item's looks.
  void SetGridLockAndItem(bool locked);
  // The steps both resets share; the selections reset also restores the
  // handle shade, the background and the line count.
  void FactoryReset(bool selectionsOnly);
  // Each returns whether the command was handled.
  bool _AboutMenuItem_Action();
  bool _HelpOnline_Action();
  bool _HelpHomePage_Action();
  bool _HelpQuickStart_Action();
  bool _HelpInstructions_Action();
  bool _FileQuit_Action();
  bool _HelpFacebook_Action();
  bool _HelpTwitter_Action();
  bool _HelpYouTube_Action();
  bool _HelpLearn_Action();
  bool _EditCopyImage_Action();
  bool _FileSaveImage_Action();
  bool _EditDataWindow_Action();
  bool _EditGridLock_Action();
  bool _EditOrientation_Action();
  bool _EditAspectZaziz_Action();
  bool _EditColor_Action();
  bool _EditBorderSize_Action();
  bool _EditTransparency_Action();
  bool _EditGridType_Action();
  bool _EditReset_Action();
  bool _EditDiagonalType_Action();
  bool _EditSpiralType_Action();
  bool _EditOptions_Action();
  bool _CWMinimize_Action();
  bool _Reset_Action();
  bool _ImagePrint_Action();
  bool _EditScreenScaling_Action();
  // The settings-file commands: no menu item carries their names.
  bool _SettingsSave_Action();
  bool _SettingsOpen_Action();
  bool _DefaultSave_Action();
  bool _DefaultDelete_Action();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  IconButton* AddButton(int left, const PicturePtr& icon, const QString& tooltip);
  // Each group of buttons attaches its own handlers.
  void BindGuideButtons();
  void BindFrameButtons();
  void BindAppearanceButtons();
  void BindLockAndImageButtons();
  // Activates the window and gives the focus to the window itself, away from
  // any of its controls.
  void FocusSelf();
  // Writes the orientation that turns the grid: the menu command and the
  // orientation button share it.
  void TurnOrientation();
  // The factory aspect, border, pen, colour, grid size and origin; and the
  // factory texts and value of the hidden controls, whose handlers apply
  // them. The opening and both resets use them, each in its own order.
  void ApplyFactoryGrid();
  void WriteFactoryControls();

  // Tells the pointer coming in from the crossings under a still pointer.
  PointerEntry pointerEntry_{*this};
};
