#pragma once
// The modal dialogs' common set-up.

class QDialog;

// Makes the dialog modal to the whole program and keeps it above other
// programs' windows, as the overlays are: the program waits for its answer.
void SetUpModal(QDialog& dialog);
