/*
 * Each call below runs a real Qt dialog through RunModal or, while `script` holds a value, takes
 * the front answer of its kind instead. An empty queue gives the cancel result. Answering creates
 * the script through Scripted, but StartScript replaces any script already running, so answers
 * given before it are dropped.
 */
#include "platform/dialogs/dialogs.h"

#include "platform/dialogs/modaldialog.h"
#include "platform/dialogs/printdialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <deque>
#include <optional>

namespace dialogs {
namespace {

// The typed name, and the extension that is matched against FileType::extension to choose a
// filter. An extension that matches no type leaves the first filter chosen.
struct SaveAnswer {
  QString name;
  QString typeExtension;
};

struct Script {
  std::deque<SaveAnswer> saves;
  std::deque<QString> opens;
  std::deque<std::function<bool(QPrinter&)>> pageSetups;
  std::deque<std::function<bool(QPrinter&)>> prints;
  QStringList messages;
};

// Empty means no test is scripting, so dialogs are shown. Every function in this file reads this
// one value.
std::optional<Script> script;

Script& Scripted() {
  if (!script) script.emplace();
  return *script;
}

// Answers are taken first in, first out. An empty queue gives nullopt, which callers treat as
// Cancel.
template <class T>
std::optional<T> TakeNext(std::deque<T>& answers) {
  if (answers.empty()) return std::nullopt;
  T next = std::move(answers.front());
  answers.pop_front();
  return next;
}

bool RunModal(QDialog& dialog) {
  SetUpModal(dialog);
  return dialog.exec() == QDialog::Accepted;
}

// {"PNG", "png"} gives "PNG (*.png)". Filters keep the order of the types, so the index of a
// filter is the index of its type.
QString NameFilter(const FileType& type) { return QStringLiteral("%1 (*.%2)").arg(type.name, type.extension); }

QStringList NameFilters(const QList<FileType>& types) {
  QStringList filters;
  for (const FileType& type : types) filters << NameFilter(type);
  return filters;
}

// With no answer left this is Cancel, and the printer is not touched.
bool Answer(std::deque<std::function<bool(QPrinter&)>>& answers, QPrinter& printer) {
  const auto answer = TakeNext(answers);
  return answer && (*answer)(printer);
}

// While scripted, the text is only recorded and the icon is dropped, so Messages mixes warnings
// and information.
void ShowMessage(QMessageBox::Icon icon, const QString& text) {
  if (script) {
    script->messages << text;
    return;
  }
  RunMessageBox(icon, text);
}

}  // namespace

QString SaveFile(const QString& title, const QList<FileType>& types, const QString& suggestedName) {
  // Qt's own dialog, not the desktop's: only a window of ours can be kept
  // above the overlay.
  QFileDialog dialog(nullptr, title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = NameFilters(types);
  dialog.setNameFilters(filters);
  // For types PNG and GIF, choosing "GIF (*.gif)" finds index 1 and sets the default suffix to
  // "gif". A filter text that is not in the list (index -1) leaves the suffix as it was.
  auto followType = [&dialog, &types, &filters](const QString& filter) {
    const qsizetype i = filters.indexOf(filter);
    if (i >= 0) dialog.setDefaultSuffix(types[i].extension);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
  // This matches the suffix to the filter the dialog shows first. With no types there is nothing
  // to follow.
  if (!types.isEmpty()) followType(filters.first());
  dialog.selectFile(suggestedName);

  // A scripted save with no answer, or with an empty name, leaves this false and returns an empty
  // path.
  bool accepted = false;
  if (!script) {
    accepted = RunModal(dialog);
  } else if (const auto answer = TakeNext(script->saves); answer && !answer->name.isEmpty()) {
    // The dialog itself turns the typed name into a path, as it does for a user.
    for (const FileType& type : types)
      if (type.extension == answer->typeExtension) dialog.selectNameFilter(NameFilter(type));
    // The suffix is applied directly from the filter now selected rather than left to the signal.
    followType(dialog.selectedNameFilter());
    // A scripted save asks no overwrite question, so an existing file is accepted as it is.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(answer->name);
    // Through the base, where accepting is public; the file dialog still runs its own.
    static_cast<QDialog&>(dialog).accept();
    // The result is read back because the file dialog's own accept may keep the dialog open.
    accepted = dialog.result() == QDialog::Accepted;
  }
  const QStringList files = dialog.selectedFiles();
  return accepted && !files.isEmpty() ? files.first() : QString();
}

QString OpenFile(const QString& title, const QList<FileType>& types) {
  // The title and types are ignored here. A missing answer returns an empty path, which is Cancel.
  if (script) return TakeNext(script->opens).value_or(QString());
  QFileDialog dialog(nullptr, title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(NameFilters(types));
  const QStringList files = RunModal(dialog) ? dialog.selectedFiles() : QStringList();
  return files.isEmpty() ? QString() : files.first();
}

bool PageSetup(QPrinter& printer) {
  // The scripted answer gets the real printer and may change its settings.
  if (script) return Answer(script->pageSetups, printer);
  QPageSetupDialog dialog(&printer);
  return RunModal(dialog);
}

bool Print(QPrinter& printer, const QString& failed) {
  // `failed` is used only by the shown dialog.
  if (script) return Answer(script->prints, printer);
  PrintDialog dialog(printer, failed);
  return RunModal(dialog);
}

void Message(const QString& text) { ShowMessage(QMessageBox::Warning, text); }

void Information(const QString& text) { ShowMessage(QMessageBox::Information, text); }

void StartScript() { script.emplace(); }

void EndScript() { script.reset(); }

void AnswerNextSaveWith(const QString& path, const QString& typeExtension) {
  Scripted().saves.push_back({path, typeExtension});
}

void AnswerNextOpenWith(const QString& path) { Scripted().opens.push_back(path); }

void AnswerNextPageSetupWith(std::function<bool(QPrinter&)> answer) {
  Scripted().pageSetups.push_back(std::move(answer));
}

void AnswerNextPrintWith(std::function<bool(QPrinter&)> answer) {
  Scripted().prints.push_back(std::move(answer));
}

// A copy of the texts, empty when no script runs.
QStringList Messages() { return script ? script->messages : QStringList(); }

}  // namespace dialogs
