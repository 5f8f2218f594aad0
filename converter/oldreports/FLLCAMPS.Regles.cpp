#include "FLLCAMPS.Regles.h"

QStringList TLiniaCampsFitxer::Columnes() const
{
    return {Nom, Descripcio, TipusText, Longitud, Decimals, TipusCodi, Descripcio2, Hint, Hint2};
}
QList<TEntradaFitxerLlistaCamps> EntradesFitxersLlistaCamps(const TLlistaAliases&) { return {}; }
QList<TLiniaCampsFitxer> CampsFitxerLlistaCamps(const TLlistaAliases&, const QString&, bool) { return {}; }
QStringList PreguntesLlistaCamps() { return {}; }
QStringList VariablesLlistaCamps(TAvaluadorBasic&, TAvaluadorBasic&, bool) { return {}; }
QString QualificaCampLlistaCamps(const TLlistaAliases&, const QString&, const QString& parCamp) { return parCamp; }
QString ComposaResultatLlistaCamps(const QString& parNom, const TPeticioResultatLlistaCamps&) { return parNom; }
int LongitudCampLlistaCamps(const TLlistaAliases&, const QString&, const QString&) { return 2; }
int LongitudPreguntaLlistaCamps(const QString&) { return 2; }
