#include "Cuadre.h"

std::function<void(const TCuadre&, int)> OnSeguidorsCuadre;

TControlColor::TControlColor(QWidget* p) : QWidget(p) {}
void TControlColor::paintEvent(QPaintEvent*) {}
TCuadre::TCuadre(QWidget* p, bool b) : fPlana(p), fVolMarcaBaix(b) {}
TCuadre::~TCuadre() = default;
void TCuadre::PosaRectangle(int, int, int, int, int, int) {}
void TCuadre::PosaTop(int) {}
void TCuadre::PosaCostats(int f, bool) { fCostats = f; }
TControlColor* TCuadre::Costat(TCostat) const { return nullptr; }
