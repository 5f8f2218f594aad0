#include "PaletaComponents.h"

#include <QToolButton>

TPaletaComponents::TPaletaComponents(QWidget* parOwner) : QWidget(parOwner) {}
void TPaletaComponents::SetFitxerIdioma(TFitxerDLL* parFitxer) { fFitxer = parFitxer; }
void TPaletaComponents::BotoClick(QAbstractButton*) {}
QToolButton* TPaletaComponents::Boto(int) const { return nullptr; }
void TPaletaComponents::SetEinaActual(int e) { TEstatPaleta::SetEinaActual(e); }
void TPaletaComponents::PremPunter() { TEstatPaleta::PremPunter(); }
QToolButton* TPaletaComponents::CreaBoto(int, const QString&, int) { return nullptr; }
