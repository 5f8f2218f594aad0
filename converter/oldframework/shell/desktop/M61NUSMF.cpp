#include "M61NUSMF.h"

TM61NUSMFF* FinestraNouUsuari = nullptr;

TM61NUSMFF::TM61NUSMFF(QWidget* parPare) : TTM61MANTR(parPare) {}
TM61NUSMFF::~TM61NUSMFF() = default;
bool TM61NUSMFF::M61MantBotonsDonarAlta() { return true; }
bool TM61NUSMFF::M61MantBotonsClickBorra() { return false; }
bool TM61NUSMFF::M61MantBotonsCrearPerRef() { return false; }
bool TM61NUSMFF::M61MantBotonsCanviarCodi() { return false; }
bool TM61NUSMFF::M61MantBotonsActivaBotons(TM61PosaBotons) { return true; }
void TM61NUSMFF::BotoIMPORTARClick() {}
void TM61NUSMFF::UltimEditChange() {}
void TM61NUSMFF::UltimEditExit() {}
void TM61NUSMFF::UltimEditPulsaBusca() {}
void TM61NUSMFF::PanellComboCarpetaPOSTRA7Click() {}
void TM61NUSMFF::ExecutaBotoF4() {}
void TM61NUSMFF::keyPressEvent(QKeyEvent* event) { TTM61MANTR::keyPressEvent(event); }
void TM61NUSMFF::closeEvent(QCloseEvent* event) { TTM61MANTR::closeEvent(event); }
void TM61NUSMFF::CreaControls() {}
bool TM61NUSMFF::EsUsuariActual() const { return false; }
