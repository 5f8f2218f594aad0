#include "FLLCAMPB.h"

#include "FLLCAMPS.h"

TFLlistaCampsB::TFLlistaCampsB(TFLlistaCamps& parLlista, QWidget* parPare) : TTM61TRAR(parPare), LlistaCamps(&parLlista) {}
void TFLlistaCampsB::AceptarClick() {}
void TFLlistaCampsB::ComboColumnaChange() {}
