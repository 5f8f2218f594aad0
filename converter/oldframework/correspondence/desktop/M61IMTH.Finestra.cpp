/*
 * A dialog whose two widget pointers start null and whose show and key events go straight on to
 * QDialog. The free functions around it report no window and no tray icon, and agree to closing.
 */
#include "M61IMTH.Finestra.h"

TM61FIMTH::TM61FIMTH(QWidget* parPare) : QDialog(parPare), Requadre(nullptr), Lista(nullptr) {}
TM61FIMTH::~TM61FIMTH() = default;
void TM61FIMTH::Refresca() {}
void TM61FIMTH::WMIconaCua() {}
void TM61FIMTH::M61BotoDELClick() {}
void TM61FIMTH::ListaSelectCell(int) {}
void TM61FIMTH::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
// Passing the key on keeps QDialog's own handling, such as Escape rejecting the dialog.
void TM61FIMTH::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }
void TM61FIMTH::FormActivate() {}
TM61FIMTH* FinestraLlistatsEnCurs() { return nullptr; }
QSystemTrayIcon* IconaSafata() { return nullptr; }
void MostraIconaCua(bool) {}
bool ConfirmaTancarAmbCua() { return true; }
void CreaFinestraLlistatsEnCurs() {}
void AlliberaFinestraLlistatsEnCurs() {}
