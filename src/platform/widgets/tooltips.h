#pragma once
// Tooltips at a readable width. Qt shows a plain-text tooltip on one line as
// wide as the screen allows, and shapes rich text into a narrow block; so a
// text longer than a readable line goes in as rich text of that width,
// keeping its words and blanks, and a shorter one stays a single line.

class QString;
class QWidget;

namespace tooltips {

void Set(QWidget* widget, const QString& text);

}  // namespace tooltips
