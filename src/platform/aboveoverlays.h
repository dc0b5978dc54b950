#pragma once
// Modal dialogs shown above the overlays, which stay above every other window.

class QDialog;

// Makes the dialog modal to the whole program and, whenever it shows, puts
// every overlay just below it; once it hides, they are on top again.
void KeepAboveOverlays(QDialog& dialog);
