/*
 * Adapts the current edition's importers of models 111, 115, 123 and 190 to an edition whose
 * declarations are numbered only 0 and 1. The overrides that take a declaration number ignore it
 * and, where one is needed, derive it from the later-return flag before calling the current class.
 * Header copies of 111, 115 and 123 pass through DeduccioEnCopia2017, and payroll imports of 111
 * and 190 go to the converter. InstallaImportadorsRetencions2017 must run for these classes to be
 * the ones registered.
 */
#include "TX.ImportacioRetencions2017.h"

#include "ConvertidorRetencions2017.h"
#include "DeclarationLogic2017.h"
#include "M72.Defs.Funcions.h"
#include "TX.Declaracio111.h"
#include "TX.Declaracio115.h"
#include "TX.Declaracio123.h"
#include "TX.ImportacioRetencions.h"

namespace ed2017 {

namespace {

bool EsCapcalera(const QString& parNomTaula, const QString& parModel)
{
    // Only the header table matches, as TX111 does for model 111; a name with a further letter,
    // such as TX111A, does not, so its rows get no deduction.
    return parNomTaula.compare(QStringLiteral("TX") + parModel, Qt::CaseInsensitive) == 0;
}

QString Camp(const QVariant& parValor, int parLongitud)
{
    // Pads on the right and also cuts, so the width is exact: 12 in four places is "12  ", and ABC
    // in two is "AB". The fixed positions of the perceptor key depend on it.
    return parValor.toString().trimmed().leftJustified(parLongitud, u' ', true);
}

// The offered set with the edition's one payroll origin in place of the current two.
tTXConjuntTipusImportacionsDisponibles AmbNominaAnterior(tTXConjuntTipusImportacionsDisponibles parOrigens)
{
    // Both erasures are evaluated, as a sum does not stop at the first hit, so neither origin
    // survives. One is put back if either was offered; if none was, none is added.
    const bool nomina = parOrigens.erase(tTXImportacio_SALARO7M61) + parOrigens.erase(tTXImportacio_SALARO7) > 0;
    if (nomina)
        parOrigens.insert(tTXImportacio_SALARO7);
    return parOrigens;
}

}  // namespace

// The amount already declared that a copy must deduct. It is zero for declaration 0, which has no
// earlier return, and for a null result. A result of -50 stays -50 when negatives are admitted and
// becomes zero otherwise.
Money ResultatAnteriorCopia(const QVariant& parResultatOrigen, int parNumDecDesti, bool parAdmetNegatiu)
{
    if (parNumDecDesti == 0 || parResultatOrigen.isNull() || !parResultatOrigen.isValid())
        return Money();
    const Money resultat = Money::fromVariant(parResultatOrigen);
    return resultat < Money() && !parAdmetNegatiu ? Money() : resultat;
}

void DeduccioEnCopia2017(const QString& parCampResultat, const QString& parCampDeduir, bool parAdmetNegatiu,
                         tCalculaDerivades parCalcula, const tTXRegistre& parOrigen, tTXRegistre& parDesti)
{
    // Without a declaration number it cannot be known whether a deduction applies, so the record
    // is left as copied.
    if (!parDesti.Te(QStringLiteral("D_NUM_DEC")))
        return;
    const Money deduir = ResultatAnteriorCopia(parOrigen.Valor(parCampResultat),
                                               parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt(), parAdmetNegatiu);
    const QVariant actual = parDesti.Valor(parCampDeduir);
    // When the box already holds the amount, the derived boxes are left as they were copied. A
    // null box is not taken as equal to zero: it gets an explicit 0 and the recalculation runs.
    if (!actual.isNull() && actual.isValid() && Money::fromVariant(actual) == deduir)
        return;
    // Has to come before the calculation, because casella reads the boxes from the destination
    // record and must see the new deduction.
    parDesti.Posa(parCampDeduir, deduir.toVariant());
    const auto casella = [&parDesti](const QString& parCamp) {
        const QVariant valor = parDesti.Valor(parCamp);
        return valor.isNull() || !valor.isValid() ? Money() : Money::fromVariant(valor);
    };
    // The calculation is evaluated once, before the first result is written, and null boxes enter
    // it as zero.
    for (const auto& [camp, valor] : parCalcula(casella))
        parDesti.Posa(camp, valor.toVariant());
}

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio111::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    // The leading colons are needed: inside this class the bare name means the class itself, and
    // the call would recurse without end.
    return AmbNominaAnterior(::tTX72ProcessosImportacio111::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen));
}

void tTX72ProcessosImportacio111::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    // Calls the common ancestor directly, so whatever the current 111 importer does in this step
    // is bypassed and the rule below applies instead.
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    // The source's D_030 becomes the destination's D_029, sign included: -40 copied into
    // declaration 1 is deducted as -40.
    if (EsCapcalera(parNomTaula, Model()))
        DeduccioEnCopia2017(QStringLiteral("D_030"), QStringLiteral("D_029"), true, &CasellesDerivades111, parOrigen,
                            parDesti);
}

bool tTX72ProcessosImportacio111::Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread*, tPeriode parPeriodeDesti,
                                                           bool parEsComplementariaDesti, int) const
{
    // The context and the number passed are not used: the converter is told the company, the
    // period and the later-return flag.
    return ImportaNominesConvertidor(Model(), parEmpresa, parPeriodeDesti, parEsComplementariaDesti);
}

bool tTX72ProcessosImportacio111::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int, const QString& parClauPerceptor) const
{
    return ::tTX72ProcessosImportacio111::ImportaPercepcions(parThread, parEmpresa, parPeriode, parComplementaria,
                                                             NumeroDeclaracio2017(parComplementaria), parClauPerceptor);
}

void tTX72ProcessosImportacio115::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (EsCapcalera(parNomTaula, Model()))
        DeduccioEnCopia2017(QStringLiteral("D_005"), QStringLiteral("D_004"), false, &CasellesDerivades115, parOrigen,
                            parDesti);
}

bool tTX72ProcessosImportacio115::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ::tTX72ProcessosImportacio115::Importa1EmpresaDeLEDGA7(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

bool tTX72ProcessosImportacio115::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int, const QString& parClauPerceptor) const
{
    return ::tTX72ProcessosImportacio115::ImportaPercepcions(parThread, parEmpresa, parPeriode, parComplementaria,
                                                             NumeroDeclaracio2017(parComplementaria), parClauPerceptor);
}

void tTX72ProcessosImportacio123::CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula,
                                                       const tTXRegistre& parOrigen, tTXRegistre& parDesti) const
{
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (EsCapcalera(parNomTaula, Model()))
        DeduccioEnCopia2017(QStringLiteral("D_008"), QStringLiteral("D_007"), true, &CasellesDerivades123, parOrigen,
                            parDesti);
}

QString ClauPerceptor190(const QVariant& parEmpresa, const QVariant& parPeriode, const QVariant& parNumDec,
                         const QVariant& parNif, const QVariant& parClau, const QVariant& parSubclau,
                         const QVariant& parExercici)
{
    // Fixed layout of 23 characters: company at 0, period at 4, number at 6, NIF at 7, key at 16,
    // subkey at 17 and exercise at 19. Company 12, period AN, number 0, NIF B12345674, key A,
    // subkey 1 and exercise 2017 give "12  AN0B12345674A1 2017". LlegeixClauPerceptor190 cuts at
    // these positions, so the two must change together.
    return Camp(parEmpresa, 4) + Camp(parPeriode, 2) + Camp(parNumDec, 1) + Camp(parNif, 9) + Camp(parClau, 1)
           + Camp(parSubclau, 2) + Camp(parExercici, 4);
}

tPerceptor190 LlegeixClauPerceptor190(const QString& parClau)
{
    tPerceptor190 perceptor;
    // The first seven characters (company, period and number) are not read back. A text shorter
    // than a position yields an empty piece there, as mid does not fail past the end.
    perceptor.Nif = parClau.mid(7, 9).trimmed();
    perceptor.Clau = parClau.mid(16, 1).trimmed();
    perceptor.Subclau = TexteAEnter(parClau.mid(17, 2).trimmed());
    perceptor.Exercici = TexteAEnter(parClau.mid(19, 4).trimmed());
    return perceptor;
}

tTXConjuntTipusImportacionsDisponibles tTX72ProcessosImportacio190::DonaTipusImportacionsDisponibles(
    tM72DadesDeThread& parThread, int parNumEmpresaFormulari, tPeriode parPeriodeFormulari,
    bool parComplementariaFormulari, const QString& parNomPestanyaOrigen) const
{
    return AmbNominaAnterior(::tTX72ProcessosImportacio190::DonaTipusImportacionsDisponibles(
        parThread, parNumEmpresaFormulari, parPeriodeFormulari, parComplementariaFormulari, parNomPestanyaOrigen));
}

bool tTX72ProcessosImportacio190::Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread*, tPeriode parPeriodeDesti,
                                                           bool parEsComplementariaDesti, int) const
{
    return ImportaNominesConvertidor(Model(), parEmpresa, parPeriodeDesti, parEsComplementariaDesti);
}

bool tTX72ProcessosImportacio190::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int, const QString& parClauPerceptor) const
{
    // The current import reads the key one character on (its declaration number takes two).
    QString clau;
    // A blank key stays empty and is passed on as such, instead of becoming a key made of blanks
    // and numbers.
    if (!parClauPerceptor.trimmed().isEmpty()) {
        const tPerceptor190 p = LlegeixClauPerceptor190(parClauPerceptor);
        // Eight blanks stand where the company, period and number would be, since those travel as
        // separate arguments. The NIF thus starts at 8 instead of 7 and the whole key has 24
        // characters.
        clau = QString(8, u' ') + Camp(p.Nif, 9) + Camp(p.Clau, 1) + Camp(QString::number(p.Subclau), 2)
               + Camp(QString::number(p.Exercici), 4);
    }
    return ::tTX72ProcessosImportacio190::ImportaPercepcions(parThread, parEmpresa, parPeriode, parComplementaria,
                                                             NumeroDeclaracio2017(parComplementaria), clau);
}

void InstallaImportadorsRetencions2017()
{
    // Inside this namespace the unqualified class names mean the 2017 classes, not the global ones
    // they share a name with. Each factory makes a new importer per call, owned by the caller.
    RegistraImportadorModel(QStringLiteral("111"), [] { return std::make_unique<tTX72ProcessosImportacio111>(); });
    RegistraImportadorModel(QStringLiteral("115"), [] { return std::make_unique<tTX72ProcessosImportacio115>(); });
    RegistraImportadorModel(QStringLiteral("123"), [] { return std::make_unique<tTX72ProcessosImportacio123>(); });
    RegistraImportadorModel(QStringLiteral("190"), [] { return std::make_unique<tTX72ProcessosImportacio190>(); });
}

}  // namespace ed2017
