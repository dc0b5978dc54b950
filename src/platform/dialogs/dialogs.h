#pragma once
// The modal dialogs: save file, open file, page setup, print and message box.
// Each opens above the top-most overlay and returns into its caller. Tests answer them
// in advance: while a script runs no dialog is shown, each takes the next
// answer given for its kind, and one without an answer is cancelled.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

namespace dialogs {

struct FileType {
  QString name;       // "PNG"
  QString extension;  // "png", without the dot
};

// A save-file dialog; the chosen path, empty when the user cancels. A name
// typed without an ending gets the ending of the type chosen in the list, as
// native save panels do, and an existing file is only replaced when the user
// confirms it.
QString SaveFile(const QString& title, const QList<FileType>& types, const QString& suggestedName);
// An open-file dialog offering files of these types; the chosen path, empty
// when the user cancels.
QString OpenFile(const QString& title, const QList<FileType>& types);
// The page setup of this printer; false when the user cancels.
bool PageSetup(QPrinter& printer);
// The print dialog of this printer; false when the user cancels. A print to
// a file is checked before the dialog closes, without opening the file: what
// is not a file, or a file the user may not write, is refused at once with
// the message of a failed write that begins with `failed` ("The image could
// not be printed to"), and the dialog stays for another name; a file already
// there is replaced only when the user confirms it.
bool Print(QPrinter& printer, const QString& failed);
// A warning with an OK button: something failed.
void Message(const QString& text);
// Information with an OK button: help the user asked for.
void Information(const QString& text);

// Testing: starts a script with no answers and no messages. Giving an answer
// starts one too.
void StartScript();
// Ends it: dialogs show again, answers not taken are dropped.
void EndScript();
// The save dialog takes this name as typed with this type chosen in its list
// and is accepted; an empty name cancels it.
void AnswerNextSaveWith(const QString& path, const QString& typeExtension = QStringLiteral("png"));
// The open dialog chooses this path; an empty path cancels it.
void AnswerNextOpenWith(const QString& path);
// The page-setup or print dialog runs this on its printer; it answers true for
// OK, false for Cancel.
void AnswerNextPageSetupWith(std::function<bool(QPrinter&)> answer);
void AnswerNextPrintWith(std::function<bool(QPrinter&)> answer);
// The texts of the message boxes shown since the script started, warnings
// and information alike.
QStringList Messages();

}  // namespace dialogs
