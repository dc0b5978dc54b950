// Captions designed for Tahoma must not be cut off in the desktop's font.

#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "support/startedapp.h"

#include <QFontMetrics>
#include <memory>

namespace {

// Measures the text in the label's own font, so a shrunken font counts, against the width inside
// frame and margins.
bool Fits(const QLabel& label) {
  return label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width();
}

// What the label looks like once painted.
void Paint(QWidget& widget) { (void)widget.grab(); }

}  // namespace

TEST(FittedLabelTest, KeepsTheDesignSizeWhenTheTextFitsAndShrinksWhenItDoesNot) {
  QWidget parent;
  parent.setFont(dialogs::DialogFont());
  FittedLabel label(QStringLiteral("Height"), dialogs::kDesignPixelSize, &parent);
  label.setGeometry(0, 0, 200, 20);
  // Each check follows a grab, because the sizing is judged on the label as painted.
  Paint(label);
  EXPECT_EQ(label.font().pixelSize(), dialogs::kDesignPixelSize);

  // A longer text arriving later, as the size figures do.
  label.setText(QStringLiteral("Border size:  16,384 x 16,384 = 268,435,456"));
  Paint(label);
  EXPECT_TRUE(Fits(label));
  // The long text must fit, and it does so only with a smaller pixel size than designed.
  EXPECT_LT(label.font().pixelSize(), dialogs::kDesignPixelSize);

  // A short text again restores the design size, so shrinking is not sticky.
  label.setText(QStringLiteral("Height"));
  Paint(label);
  EXPECT_EQ(label.font().pixelSize(), dialogs::kDesignPixelSize);
}

using DialogCaptionTest = StartedApp;

TEST_F(DialogCaptionTest, EveryDesignCaptionFitsItsLabel) {
  // The five frame dialogs, each painted before its labels are measured.
  QWidget* dialogs[] = {CustomAspectWindow::Instance(), CustomBorderWindow::Instance(),
                        CustomDataScalingWindow::Instance(), CustomTransparencyWindow::Instance(),
                        ScreenScalingWindow::Instance()};
  for (QWidget* dialog : dialogs) {
    Paint(*dialog);
    // Every label child is checked, not only fitted ones, with its text as trace.
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_TRUE(Fits(*label));
    }
  }
}
