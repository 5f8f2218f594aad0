#include "M61IUSF.h"

TM61IUSFF::TM61IUSFF(QWidget* parPare) : TTM61TRAR(parPare) {}
void TM61IUSFF::AceptarClick() {}
void TM61IUSFF::ImportaUsuarisPrograma() {}
