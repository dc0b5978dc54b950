/*
 * Builds the fixed-size, white offers window: labels describing each offer, each next to a
 * coloured button that opens a web page. The buttons come from the shared info-window helper and
 * are then restyled and kept out of the keyboard focus. Opening only gives the window the focus.
 * Closing hides it and gives the focus back to the control window.
 */
#include "menus/upgradewindow.h"

#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "menus/infowindowparts.h"
#include "menus/weblinks.h"
#include "platform/widgets/links.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// Builds an offer button through infowindow::AddButton and then restyles it, so the action stays
// connected the same way as on the other info windows.
QPushButton* AddOfferButton(QWidget* window, const QString& caption, const QRect& place,
                            std::function<void()> action) {
  QPushButton* button = infowindow::AddButton(window, caption, place, std::move(action));
  // The buttons never take the keyboard focus, so Tab skips them and clicking one leaves the focus
  // where it was.
  button->setFocusPolicy(Qt::NoFocus);
  // The style sheet replaces the platform's button look with a flat coloured face and border, and
  // uses a darker face while the button is pressed.
  button->setStyleSheet(QStringLiteral("QPushButton { background-color: #FFE48A; border: 1px solid #B09848; }"
                                       "QPushButton:pressed { background-color: #E8C860; }"));
  return button;
}

}  // namespace

UpgradeWindow::UpgradeWindow() {
  infowindow::SetUpWindow(this, QStringLiteral("Quorvande Devuva Varid"));
  // The size is fixed because the labels and buttons sit at absolute places.
  setFixedSize(340, 338);
  // White with black text whatever the desktop's theme.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  // With auto fill on, the window's background is painted with the white set in the palette.
  setAutoFillBackground(true);

  using infowindow::AddLabel;
  Label1 = AddLabel(this, QStringLiteral("Quorvande Devuva Varid Special Offers"), {20, 14, 300, 17},
                    {.pixelSize = 16, .bold = true});
  Label2 = AddLabel(this,
                    QStringLiteral("If you enjoyed using Quorvande Devuva Varid, you may really like the following:"),
                    {20, 45, 300, 38}, {.pixelSize = 14, .multiLine = true});
  Label3 = AddLabel(this,
                    QStringLiteral("Quorvande Devuva Varid Pro: many more grids, shapes and templates on a tool bar "
                                   "of their own, each one yours to adjust. Keep your favourite grid settings and "
                                   "add notes to your grids."),
                    {20, 95, 215, 124}, {.pixelSize = 12, .multiLine = true});
  // The button has the same top as the description beside it and runs the full height of that
  // text.
  BevelButton1 = AddOfferButton(this, QStringLiteral("Upgrade"), {240, 95, 80, 122}, [this] { BevelButton1_Action(); });
  Label4 = AddLabel(this,
                    QStringLiteral("The Quorvande shop: golden-ratio jewellery, design gauges, stock-market "
                                   "analysis and clothing."),
                    {20, 229, 194, 93}, {.pixelSize = 12, .multiLine = true});
  BevelButton2 = AddOfferButton(this, QStringLiteral("Shop"), {240, 229, 80, 89}, [this] { BevelButton2_Action(); });
}

// The Upgrade button opens the download page.
void UpgradeWindow::BevelButton1_Action() { links::Open(QString::fromLatin1(weblinks::Download)); }

void UpgradeWindow::BevelButton2_Action() { links::Open(QString::fromLatin1(weblinks::Shop)); }

// Unlike the About and instructions windows, this window is not moved when it opens.
void UpgradeWindow::Event_Open() { dialogs::TakeFocus(this); }

void UpgradeWindow::Event_Close() {
  hide();
  WindowLinks::FocusControlWindow();
}
