// The contribution settlement's sums and their writers, the proportional split of a period's
// fixed amounts, the bonus data of a worker group and the agrarian reduction.

#include "PY.Calcul.CostosSalarials.h"

#include "PY.DataSet.h"

tPYSumatorisCostosSalarials::tPYSumatorisCostosSalarials(QObject* parOwner) : QObject(parOwner)
{
    IdTramActual = QString(QChar(0xFF));
}

void tPYSumatorisCostosSalarials::Clear() {}
int tPYSumatorisCostosSalarials::PosicioCost(int) const { return -1; }
int tPYSumatorisCostosSalarials::DonaPosicioCost(int) { return -1; }
void tPYSumatorisCostosSalarials::AssignaIdTram(const tPYDataSet*) {}
void tPYSumatorisCostosSalarials::AcumulaCost(int, const Money&, const Money&, const Money&, const Money&, const Money&) {}
void tPYSumatorisCostosSalarials::AcumulaReduccio(int, const Money&, const Money&) {}
void tPYSumatorisCostosSalarials::AcumulaBonificacio(bool, const tPYDataSet*, const Money&, const Money&) {}
void tPYSumatorisCostosSalarials::GravaSumesATaulaCostos(tPYDataSet*) {}
void tPYSumatorisCostosSalarials::GravaSumesATemporalDetallLiquidacio(tM72TaulaMemoria&, const tM72ArrayOfVariant&) {}
void tPYSumatorisCostosSalarials::GravaSumesATemporalResumLiquidacio(tM72TaulaMemoria&, const tM72ArrayOfVariant&) {}
void tPYSumatorisCostosSalarials::AcumulaReduccioSEA(tM72DadesDeThread*, const tPYDataSet*, const QDate&, const Money&,
                                                     int, int, bool, int, const tPYDadesPerBonificacions*,
                                                     const tPYDataSet*, tPYDataSet*, const tPYDataSet*)
{
}

tPYSumatorisProporcionals::tPYSumatorisProporcionals(QObject* parOwner) : QObject(parOwner) {}
void tPYSumatorisProporcionals::BuidaSumatorisProporcionals() {}
void tPYSumatorisProporcionals::InicialitzaSumatorisProporcionals(tPYDataSet*) {}
int tPYSumatorisProporcionals::PosicioSumaProporcional(int) const { return -1; }
int tPYSumatorisProporcionals::ComptaTramSumaProporcional(int) { return -1; }
void tPYSumatorisProporcionals::RepartProporcional(int, int, const Money&, const Money&, Money&, Money&) {}

tPYDadesPerBonificacions::tPYDadesPerBonificacions(QObject* parOwner) : QObject(parOwner) {}
void tPYDadesPerBonificacions::InicialitzaDadesPerBonificacions(tM72DadesDeThread*, tPYDataSet*, tPYDataSet*,
                                                                tPYDataSet*, tPYDataSet*, tPYDataSet*, tPYDataSet*,
                                                                tPYDataSet*, int, int)
{
}

QString FormataPeriodePY(const QString&) { return {}; }
QString ConstrueixClauTramPY(const tClauTramPY&) { return {}; }
QString ConstrueixClauGrupTreballadorPY(const tClauTramPY&) { return {}; }
tClauTramPY DescomposaClauTramPY(const QString&) { return {}; }
tClauTramPY ClauTramDeLiniaPYLBC(const tPYDataSet*, const QString&) { return {}; }
QString ClauPeriodeTreballadorPY(const tPYDataSet*) { return {}; }
tClauLiquidacioPY DescomposaClauLiquidacioPY(const QString&) { return {}; }
void AfegeixLiniaPYLCS(const tPYDataSet*, tPYDataSet*, int, const Money&, const Money&, const Money&, const Money&,
                       const Money&)
{
}
int DonaMesosBonificacio(int, tM72DadesDeThread*, tPYDataSet*) { return 1; }
tTopallsReduccioAgrariaPY DonaTopallsReduccioAgraria(int) { return {}; }
tTipusReduccioAgrariaPY DonaTipusReduccioAgraria(int) { return {}; }
tReduccioAgrariaPY CalculaReduccioAgrariaSEA(tM72DadesDeThread*, const tPYDataSet*, const tPYDataSet*, int, int,
                                             const QDate&, int, int, const Money&, int, const Money&)
{
    return {};
}
tReduccioAgrariaPY CalculaReduccioAgrariaSEAExercici(int, const tPYDataSet*, const tPYDataSet*, int, int,
                                                     const QDate&, int, int, const Money&, int, const Money&)
{
    return {};
}
