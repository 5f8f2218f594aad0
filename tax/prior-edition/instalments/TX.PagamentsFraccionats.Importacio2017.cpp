#include "TX.PagamentsFraccionats.Importacio2017.h"

#include "DbConnection.h"

namespace ed2017 {

namespace {

QString Casella(int parCasella)
{
    return QStringLiteral("D_%1").arg(parCasella, 3, 10, QLatin1Char('0'));
}

QString CampLinia131(char parLletra, int parLinia)
{
    return QStringLiteral("D_%1%2").arg(QLatin1Char(parLletra)).arg(parLinia, 2, 10, QLatin1Char('0'));
}

Money Import(const QVariant& parValor)
{
    return parValor.isNull() ? Money() : Money::fromVariant(parValor);
}

// Writes parCamp when the destination holds another value (or none); true when written.
bool PosaSiCanvia(tTXRegistre& parDesti, const QString& parCamp, const Money& parValor)
{
    const QVariant actual = parDesti.Valor(parCamp);
    if (!actual.isNull() && Import(actual) == parValor)
        return false;
    parDesti.Posa(parCamp, parValor.toVariant());
    return true;
}

void Recalcula130(tM72DadesDeThread& parThread, tTXRegistre& parDesti)
{
    tCaselles130 c{};
    for (int i = 1; i <= 19; ++i)
        c[i] = Import(parDesti.Valor(Casella(i)));
    CalculaCaselles130(c, EsCeutaMelilla130(parThread.GetConnexioEmpresa(),
                                            parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt()));
    for (const int i : {3, 4, 7, 9, 11, 12, 14, 17, 19})
        parDesti.Posa(Casella(i), c[i].toVariant());
}

void Recalcula131(tTXRegistre& parDesti)
{
    tCaselles131 d;
    for (int l = 1; l <= 5; ++l) {
        tLinia131& linia = d.Linies[l - 1];
        linia.Activitat = parDesti.Valor(CampLinia131('A', l)).toString();
        linia.Rendiment = Import(parDesti.Valor(CampLinia131('R', l)));
        linia.Percentatge = Import(parDesti.Valor(CampLinia131('P', l)));
        linia.Resultat = Import(parDesti.Valor(CampLinia131('I', l)));
    }
    for (int i = 1; i <= 15; ++i)
        d.Caselles[i] = Import(parDesti.Valor(Casella(i)));
    CalculaCaselles131(d);
    for (const int i : {1, 2, 4, 6, 7, 10, 13, 15})
        parDesti.Posa(Casella(i), d.Caselles[i].toVariant());
}

// The current edition's copy on its general path: the destination read as a first return, so that
// no later return of the period is looked for; what it writes goes to the destination.
template <class tImportador>
void CopiaCamiGeneral(const tImportador& parImportador, tM72DadesDeThread& parThread, const QString& parNomTaula,
                      const tTXRegistre& parOrigen, tTXRegistre& parDesti)
{
    tTXRegistre general = parDesti;
    general.PosaLectura(QStringLiteral("D_NUM_DEC"), 0);
    parImportador.tImportador::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, general);
    for (const QString& camp : general.Escrits())
        parDesti.Posa(camp, general.Valor(camp));
}

}  // namespace

bool EsCopiaAComplementaria(const tTXRegistre& parOrigen, const tTXRegistre& parDesti)
{
    return parOrigen.Valor(QStringLiteral("D_PERIODO")).toString().trimmed()
               == parDesti.Valor(QStringLiteral("D_PERIODO")).toString().trimmed()
           && parOrigen.Valor(QStringLiteral("D_NUM_DEC")).toInt() == 0
           && parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt() == 1;
}

Money ResultatsAnteriors131(const QVariant& parResultatOrigen)
{
    const Money resultat = Import(parResultatOrigen);
    return resultat < Money() ? Money() : resultat;
}

void tTX72ProcessosImportacio130::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    const bool capcalera = parNomTaula.compare(QLatin1String("TX130"), Qt::CaseInsensitive) == 0;
    if (!capcalera || !EsCopiaAComplementaria(parOrigen, parDesti)) {
        CopiaCamiGeneral<::tTX72ProcessosImportacio130>(*this, parThread, parNomTaula, parOrigen, parDesti);
        return;
    }
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (PosaSiCanvia(parDesti, QStringLiteral("D_018"), Import(parOrigen.Valor(QStringLiteral("D_019")))))
        Recalcula130(parThread, parDesti);
}

bool tTX72ProcessosImportacio130::Importa1EmpresaDeLEDGA7Comunera(
    int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
    int, int parEmpresaComunera, const Money& parPercentatge, const QString& parModalitat, const QString& parTipus,
    tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ::tTX72ProcessosImportacio130::Importa1EmpresaDeLEDGA7Comunera(
        parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti, parEsComplementariaDesti, parEsComplementariaDesti ? 1 : 0,
        parEmpresaComunera, parPercentatge, parModalitat, parTipus, parTaulaTemporalErrors);
}

void tTX72ProcessosImportacio131::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    const bool capcalera = parNomTaula.compare(QLatin1String("TX131"), Qt::CaseInsensitive) == 0;
    if (!capcalera || !EsCopiaAComplementaria(parOrigen, parDesti)) {
        CopiaCamiGeneral<::tTX72ProcessosImportacio131>(*this, parThread, parNomTaula, parOrigen, parDesti);
        return;
    }
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (PosaSiCanvia(parDesti, QStringLiteral("D_014"), ResultatsAnteriors131(parOrigen.Valor(QStringLiteral("D_015")))))
        Recalcula131(parDesti);
}

bool tTX72ProcessosImportacio131::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int, bool parComplementaria) const
{
    return ::tTX72ProcessosImportacio131::Importa1EmpresaDeModuls(parThread, parEmpresa, parPeriode, parModuls, parFila,
                                                                  parComplementaria ? 1 : 0, parComplementaria);
}

void InstallaImportadors130i1312017()
{
    RegistraImportadorModel(QStringLiteral("130"), [] { return std::make_unique<tTX72ProcessosImportacio130>(); });
    RegistraImportadorModel(QStringLiteral("131"), [] { return std::make_unique<tTX72ProcessosImportacio131>(); });
}

}  // namespace ed2017
