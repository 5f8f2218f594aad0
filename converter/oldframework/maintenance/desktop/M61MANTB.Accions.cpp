// TM61MantBotons: what the buttons do when clicked, and the close query of a maintenance window.

#include "M61MANTB.h"

void TM61MantBotons::BotoConfigClick() {}
void TM61MantBotons::BotoCanviGlobalClick() {}
void TM61MantBotons::BotoImatgeAnnexosClick() {}
void TM61MantBotons::BotoFINClick() {}
void TM61MantBotons::BotoImprimirFitxaClick() {}
void TM61MantBotons::VesAlPrimerCamp() {}
void TM61MantBotons::BotoINSClick() {}
void TM61MantBotons::BotoDELClick() {}
void TM61MantBotons::AcceptaRegistre() {}
void TM61MantBotons::EsborraOCancela() {}
void TM61MantBotons::DesfesCamp() {}
void TM61MantBotons::BotoSalirClick() {}
void TM61MantBotons::BotoAceptarEnter() {}
void TM61MantBotons::MarcaPrimerCamp() {}

bool PotTancarFinestra(QWidget*)
{
    return true;
}

bool TM61MantBotons::PotTancarFinestra()
{
    return ::PotTancarFinestra(fOwner);
}
