#include "DiaGrup.Regles.h"

#include "Informe.h"

TGrupsInforme::TGrupsInforme(TInforme& parInforme) : fInforme(&parInforme) {}
int TGrupsInforme::NumeroGrups() const { return fInforme->NumeroGrups; }
TPlanaDisseny* TGrupsInforme::PlanaCapcalera(int) const { return nullptr; }
TPlanaDisseny* TGrupsInforme::PlanaPeu(int) const { return nullptr; }
void TGrupsInforme::Omple() {}
TCampsGrup TGrupsInforme::LlegeixGrup(int) const { return {}; }
int TGrupsInforme::RegistreDeTitol(const QString&) const { return 0; }
bool TGrupsInforme::HiHaGrupsVius() const { return false; }
QString TGrupsInforme::AfegeixGrup(const QString&) { return {}; }
void TGrupsInforme::EsborraGrup(int) {}
void TGrupsInforme::EsborraMarcats() {}
void TGrupsInforme::CancelaAfegits() {}
void TGrupsInforme::AplicaAlcades() {}
void TGrupsInforme::AplicaGrups() {}
void TGrupsInforme::PosaAlcada(TPlanaDisseny*, bool, bool) {}
void TGrupsInforme::RefrescaRegistre(int) {}
QString NomNouGrup(const QString& parPrefix, const QStringList&) { return parPrefix; }
