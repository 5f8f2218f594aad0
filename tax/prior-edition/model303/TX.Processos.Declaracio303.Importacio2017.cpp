/*
 * Extends the current model 303 importer with the 2017 rules for the origins a form is offered,
 * the [70] of a copied return and the number of a later return. A period copy has two phases:
 * copied fields pass through CopiaCampsDeclaracio, which corrects [70] and notes the return in a
 * thread-local record, and ImportaDePeriode then recalculates the noted returns whose [70]
 * changed. The imports from LEDGA7 and from the modules replace the declaration number and leave
 * the rest to the base class.
 */
#include "TX.Processos.Declaracio303.Importacio2017.h"

#include "DbConnection.h"
#include "DeclarationLogic2017.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"

#include <QHash>

namespace ed2017 {

namespace {

// The returns a copy wrote, by company: their number and whether [70] changed.
struct tCopiaEnCurs {
    struct Desti {
        int NumDec = 0;
        bool CanviA070 = false;
    };
    // Keyed by company, so a second TX303 row of the same company replaces the first one's entry.
    QHash<int, Desti> Destins;
};
// Null until ImportaDePeriode hands it over together with its own record. Being thread-local, it
// keeps copies on two threads from mixing their returns.
thread_local tCopiaEnCurs* gCopia = nullptr;

}  // namespace

// Spaces around either value are ignored, but the periodicity must be a capital M: "S " with "M "
// gives true, "S" with "T" or "m" gives false.
bool EsPresentadorMensual340(const QString& parE340, const QString& parE340Per)
{
    return EsValorS(parE340.trimmed()) && parE340Per.trimmed() == QLatin1String("M");
}

bool PresentadorMensual303(DbConnection& parConnexio, int parEmpresa)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT E_340,E_340_PER FROM TXEMP WHERE E_NUMERO=:pEMPRESA"),
                                  DbParams({{QStringLiteral("pEMPRESA"), parEmpresa}}));
    if (!query->Next())
        return false;
    return EsPresentadorMensual340(query->Value(0).toString(), query->Value(1).toString());
}

// A null result counts as zero. A [71] of 150 gives 150 for declaration 1 and 0 for declaration 0;
// a [71] of -150 gives 0 for both.
Money ADeduirCopia303(const QVariant& parResultatOrigen, int parNumDecDesti)
{
    const Money resultat = Money::fromVariant(parResultatOrigen.isNull() ? QVariant(0) : parResultatOrigen);
    return parNumDecDesti == 0 || resultat < Money() ? Money() : resultat;
}

// Adds to the set the base class returns. A month, or a monthly filer, adds LEDGA7 alone; a
// quarter of another company adds the modules, and LEDGA7 too unless its row is simplified-only.
// Company 0 gets an empty set before the database is touched.
tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio303::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    if (parNumEmpresaFormulari == 0)
        return {};
    tTXConjuntTipusImportacionsDisponibles tipus = tTXProcessosImportacio::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen);
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    // The range test relies on the twelve months being consecutive values of tPeriode.
    const bool mes = parPeriodeFormulari >= peMes01 && parPeriodeFormulari <= peMes12;
    const bool mensual = PresentadorMensual303(connexio, parNumEmpresaFormulari);
    // Stays false when the return has no row yet, so a quarter not saved so far is still offered
    // LEDGA7.
    bool nomesSimplificat = false;
    if (!mes && !mensual) {
        auto query = connexio.Open(
            QStringLiteral("SELECT D_REG_SIM FROM TX303 WHERE (D_EMPRESA=:pEMPRESA) AND (D_PERIODO=:pPERIODO) AND "
                           "(D_NUM_DEC=:pNUM_DEC)"),
            DbParams({{QStringLiteral("pEMPRESA"), parNumEmpresaFormulari},
                      {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriodeFormulari)},
                      {QStringLiteral("pNUM_DEC"), NumeroDeclaracio2017(parComplementariaFormulari)}}));
        nomesSimplificat = query->Next() && EsValorS(query->Value(0).toString().trimmed());
    }
    if (!nomesSimplificat)
        tipus.insert(tTXImportacio_LEDGA7);
    if (!mes && !mensual)
        tipus.insert(tTXImportacio_Moduls);
    return tipus;
}

// The base copy has to come first: it fills parDesti, and [70] is then compared with what it left
// there. Tables other than TX303 get the base copy and nothing more.
void tTX72ProcessosImportacio303::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (parNomTaula.compare(QLatin1String("TX303"), Qt::CaseInsensitive) != 0)
        return;
    // Read from the destination row, so its declaration number must be in place before the fields
    // are copied.
    const int numDec = parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt();
    const Money aDeduir = ADeduirCopia303(parOrigen.Valor(QStringLiteral("D_071")), numDec);
    const QVariant copiat = parDesti.Valor(QStringLiteral("D_070"));
    // A null [70] counts as a change even when the deduction is 0, so the zero is written and the
    // return recalculated. An equal amount leaves the row as it is.
    const bool canvia = copiat.isNull() || Money::fromVariant(copiat) != aDeduir;
    if (canvia)
        parDesti.Posa(QStringLiteral("D_070"), aDeduir.toVariant());
    if (gCopia)
        gCopia->Destins.insert(parDesti.Valor(QStringLiteral("D_EMPRESA")).toInt(), {numDec, canvia});
}

bool tTX72ProcessosImportacio303::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    tCopiaEnCurs copia;
    // The record lives in this stack frame, so gCopia must not keep pointing to it after the call
    // ends.
    const bool resposta = ImportaDePeriodeAmbEstat(gCopia, copia, parThread, parEmpresa, parPeriodeOrigen,
                                                   parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
                                                   parEsComplementariaDesti, parNumeroDecOrigen, parNumeroDecDesti);
    // Only a return whose [70] the copy changed is computed again.
    DbConnection& connexio = parThread.GetConnexioEmpresa();
    // The company and number are those noted from each copied row, not the parameters of this
    // call; the period is the destination's.
    for (auto desti = copia.Destins.cbegin(); desti != copia.Destins.cend(); ++desti)
        if (desti->CanviA070)
            RecalculaDeclaracioImportada303(parThread, connexio, desti.key(), TexteCodiPeriode(parPeriodeDesti),
                                            desti->NumDec);
    return resposta;
}

// The unnamed parameter is the caller's declaration number, which is ignored: the flag alone
// decides it. The qualified call reaches the base version directly; an unqualified one would call
// this override again.
bool tTX72ProcessosImportacio303::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                                          int, tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ::tTX72ProcessosImportacio303::Importa1EmpresaDeLEDGA7(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

bool tTX72ProcessosImportacio303::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int, bool parComplementaria) const
{
    return ::tTX72ProcessosImportacio303::Importa1EmpresaDeModuls(parThread, parEmpresa, parPeriode, parModuls, parFila,
                                                                  NumeroDeclaracio2017(parComplementaria), parComplementaria);
}

// The unqualified class name resolves to the ed2017 importer, and the factory makes a new one on
// each call.
void InstallaImportador303()
{
    RegistraImportadorModel(QStringLiteral("303"), [] { return std::make_unique<tTX72ProcessosImportacio303>(); });
}

}  // namespace ed2017
