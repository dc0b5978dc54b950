/*
 * Dialog for setting the grid's aspect as a height-to-width ratio. Typing in the Height or Width
 * field writes their quotient into the Aspect box at once. The Aspect box has no change handler,
 * so a ratio typed there acts only when OK or Flip reads it. OK passes the ratio to the control
 * window's aspect text, sets the orientation by whether the ratio exceeds 1, turns the grid and
 * closes; Flip swaps the two fields or inverts the box.
 */
#include "dialogs/frame/customaspectwindow.h"

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "overlay/gridorientation.h"
#include "overlay/myoverlay.h"
#include "overlay/overlayfade.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"

#include <QLineEdit>
#include <QPushButton>

namespace CM = ControlModule;

namespace {

// One format is shared by the live quotient, OK's inverted ratio and the value shown on opening.
QString FormatRatio(double ratio) { return numbers::Format(ratio, QStringLiteral("####.####")); }

}  // namespace

CustomAspectWindow::CustomAspectWindow() : SharedWindow(DialogDesign{QStringLiteral("Set Aspect Varid"), 331, 97}) {
  const Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignVCenter;
  CustomAspectWindowText =
      dialogs::AddLabel(this, QStringLiteral("Enter Height and Width OR Aspect (H:W) Varid"), 17, 4, 231, 23);
  // Created in the keyboard focus order: Width, Height, Aspect, OK, Cancel, Flip.
  CustomAspectLabelW = dialogs::AddLabel(this, QStringLiteral("Width"), 13, 32, 36, 20, captionAlignment);
  CustomAspectWidth = dialogs::AddField(this, 55, 32, 45, 22);
  CustomAspectLabelH = dialogs::AddLabel(this, QStringLiteral("Height"), 106, 32, 41, 20, captionAlignment);
  CustomAspectHeight = dialogs::AddField(this, 152, 32, 45, 22);
  CustomAspectLabelAspect = dialogs::AddLabel(this, QStringLiteral("Aspect"), 206, 32, 38, 20, captionAlignment);
  CustomAspectBox = dialogs::AddField(this, 249, 32, 58, 22, Qt::AlignRight);
  CustomAspectOK = AddPushButton(QStringLiteral("OK"), 233, 61, 75, 22, [this] { CustomAspectOK_Action(); });
  SetDefaultButton(CustomAspectOK);
  // Not the window's cancel button: Escape closes through the key handlers.
  CustomCloseButton =
      AddPushButton(QStringLiteral("Cancel"), 144, 61, 75, 22, [this] { CustomCloseButton_Action(); });
  CustomAspectFlipButton = AddPushButton(QStringLiteral("Flip Height/Width"), 12, 62, 118, 22,
                                         [this] { CustomAspectFlipButton_Action(); });

  // Only Height and Width follow textChanged, and each edit, including Flip's swap, runs its
  // handler.
  QObject::connect(CustomAspectHeight, &QLineEdit::textChanged, this, [this] { CustomAspectHeight_TextChange(); });
  QObject::connect(CustomAspectWidth, &QLineEdit::textChanged, this, [this] { CustomAspectWidth_TextChange(); });
  // The Aspect box handler needs the key code to catch Escape; the shared Height and Width handler
  // ignores it.
  dialogs::OnFieldKeyDown(CustomAspectBox, [this](int keyCode) { CustomAspectBox_KeyDown(keyCode); });
  dialogs::OnFieldKeyDown(CustomAspectHeight, [this](int) { CustomAspectHeightWidth_KeyDown(); });
  dialogs::OnFieldKeyDown(CustomAspectWidth, [this](int) { CustomAspectHeightWidth_KeyDown(); });
}

// Example: height 3 and width 4 put 0.75 in the box; height 3 with an empty or zero width puts 3.
void CustomAspectWindow::ShowHeightOverWidth() {
  const double height = numbers::Val(CustomAspectHeight->text());
  const double width = numbers::Val(CustomAspectWidth->text());
  // Without a width the height alone stands for the ratio.
  CustomAspectBox->setText(FormatRatio(width != 0 ? height / width : height));
}

void CustomAspectWindow::CustomAspectHeight_TextChange() {
  ShowHeightOverWidth();
  CM::o->ResizeGrid(0, 0);
}

void CustomAspectWindow::CustomAspectWidth_TextChange() { ShowHeightOverWidth(); }

void CustomAspectWindow::CustomAspectBox_KeyDown(int keyCode) {
  dialogs::HighlightFields({CustomAspectBox}, {CustomAspectHeight, CustomAspectWidth});
  if (keyCode == keyboard::kEscape) close();
}

void CustomAspectWindow::CustomAspectHeightWidth_KeyDown() {
  dialogs::HighlightFields({CustomAspectHeight, CustomAspectWidth}, {CustomAspectBox});
}

void CustomAspectWindow::CustomAspectFlipButton_Action() {
  // The word is chosen from the grid's sides before anything here changes them: a grid wider than
  // tall gets the portrait word.
  WindowLinks::ControlHolders().CWOrientation.SetText(CM::GridHeight < CM::GridWidth ? CM::WordPortrait
                                                                                  : CM::WordLandscape);
  const QString height = CustomAspectHeight->text();
  const QString width = CustomAspectWidth->text();
  // With both sides at least 1, each setText fires that field's handler, so the box ends as the
  // inverse: 3 and 4 become 4 and 3, and the box shows 4/3. After the first write both fields hold
  // the same text, so the box shows 1 for a moment.
  if (numbers::Val(height) >= 1 && numbers::Val(width) >= 1) {
    CustomAspectHeight->setText(width);
    CustomAspectWidth->setText(height);
    return;
  }
  // Otherwise only a positive ratio in the box is inverted, e.g. 0.5 becomes 2; zero or a negative
  // value leaves the box as it is.
  const double ratio = numbers::Val(CustomAspectBox->text());
  if (ratio > 0) CustomAspectBox->setText(numbers::Format(1 / ratio, QStringLiteral("####.0000")));
}

void CustomAspectWindow::CustomAspectOK_Action() {
  const QString typed = CustomAspectBox->text();
  const double ratio = numbers::Val(typed);
  // The aspect factor is the short side over the long one: a taller than
  // wide ratio goes on as its inverse, with the portrait orientation. Any
  // other text goes on as typed, so a named ratio is taken by its name.
  const bool portrait = ratio > 1;
  // Example: a typed 1.5 goes on as 1/1.5 with orientation 1; a typed 0.75, or exactly 1, goes on
  // unchanged with orientation 0.
  WindowLinks::ControlHolders().CWAspect.SetText(portrait ? FormatRatio(1 / ratio) : typed);
  CM::Orientation = portrait ? 1 : 0;
  {
    // The fade object lives only across the turn, so its destructor runs before the icon is
    // updated and the dialog closes.
    OverlayFade fade;
    TurnGridToOrientation();
  }
  WindowLinks::ShowAspectIcon();
  close();
}

void CustomAspectWindow::CustomCloseButton_Action() { close(); }

void CustomAspectWindow::Event_Open() {
  dialogs::TakeFocus(this);
  // A grid without width has no ratio and leaves the box empty.
  const double ratio = dialogs::Ratio(static_cast<double>(CM::GridHeight), static_cast<double>(CM::GridWidth));
  CustomAspectBox->setText(FormatRatio(ratio));
}

void CustomAspectWindow::Event_Close() { WindowLinks::FocusControlWindow(); }
