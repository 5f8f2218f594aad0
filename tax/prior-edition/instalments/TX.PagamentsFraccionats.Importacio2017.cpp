/*
 * Copies and imports the returns of models 130 and 131 by steering the current edition's
 * importers. A header copy from a period's first return to its later one goes through the common
 * base copy, then one box is set from the first return's result and the record is recalculated if
 * that box changed. Other copies run the current edition's code on a working record, whose writes
 * are then carried to the destination. The import entry points only replace the declaration number
 * before delegating. None of this takes effect through the model registry until the install
 * function has run.
 */
#include "TX.PagamentsFraccionats.Importacio2017.h"

#include "DbConnection.h"
#include "DeclarationLogic2017.h"

namespace ed2017 {

namespace {

// An empty field counts as a zero amount.
Money Import(const QVariant& parValor)
{
    return parValor.isNull() ? Money() : Money::fromVariant(parValor);
}

// Writes parCamp when the destination holds another value (or none); true when written.
bool PosaSiCanvia(tTXRegistre& parDesti, const QString& parCamp, const Money& parValor)
{
    const QVariant actual = parDesti.Valor(parCamp);
    // Null is tested first because Import turns it into zero: an empty box receiving 0 is written
    // and reported as changed, while a box already holding 0 is left alone.
    if (!actual.isNull() && Import(actual) == parValor)
        return false;
    parDesti.Posa(parCamp, parValor.toVariant());
    return true;
}

// The current edition's copy on its general path: the destination read as a first return, so that
// no later return of the period is looked for; what it writes goes to the destination.
template <class tImportador>
void CopiaCamiGeneral(const tImportador& parImportador, tM72DadesDeThread& parThread, const QString& parNomTaula,
                      const tTXRegistre& parOrigen, tTXRegistre& parDesti)
{
    tTXRegistre general = parDesti;
    // The zero is set as a read value, not with Posa, because the loop below carries every field
    // listed by Escrits to the destination. Listed there, it would renumber declaration 1 as 0.
    general.PosaLectura(QStringLiteral("D_NUM_DEC"), 0);
    // The qualified name turns off virtual dispatch. A plain call would land in the 2017 override
    // again, which would come back here without end.
    parImportador.tImportador::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, general);
    for (const QString& camp : general.Escrits())
        parDesti.Posa(camp, general.Valor(camp));
}

}  // namespace

// Periods are compared trimmed, so padding does not matter. From 1T/0 to 1T/1 is true; from 1T/0
// to 2T/1 is false.
bool EsCopiaAComplementaria(const tTXRegistre& parOrigen, const tTXRegistre& parDesti)
{
    return parOrigen.Valor(QStringLiteral("D_PERIODO")).toString().trimmed()
               == parDesti.Valor(QStringLiteral("D_PERIODO")).toString().trimmed()
           && parOrigen.Valor(QStringLiteral("D_NUM_DEC")).toInt() == 0
           && parDesti.Valor(QStringLiteral("D_NUM_DEC")).toInt() == 1;
}

Money ResultatsAnteriors131(const QVariant& parResultatOrigen)
{
    // A result of -50 gives 0, and 120 stays 120.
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
    // Calls the common base directly, skipping the current edition's own 130 step. It must come
    // before the box is set, since the copy may write D_018 too.
    tTXProcessosImportacio::CopiaCampsDeclaracio(parThread, parNomTaula, parOrigen, parDesti);
    if (PosaSiCanvia(parDesti, QStringLiteral("D_018"), Import(parOrigen.Valor(QStringLiteral("D_019")))))
        RecalculaRegistre130(parThread, parDesti);
}

bool tTX72ProcessosImportacio130::Importa1EmpresaDeLEDGA7Comunera(
    int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
    int, int parEmpresaComunera, const Money& parPercentatge, const QString& parModalitat, const QString& parTipus,
    tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    // Qualified so that it reaches the current edition's method rather than this override, which
    // has the same name.
    return ::tTX72ProcessosImportacio130::Importa1EmpresaDeLEDGA7Comunera(
        parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti, parEsComplementariaDesti, NumeroDeclaracio2017(parEsComplementariaDesti),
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
    // With D_015 at -30 the value is 0: a D_014 already at 0 stays as it is and nothing is
    // recalculated.
    if (PosaSiCanvia(parDesti, QStringLiteral("D_014"), ResultatsAnteriors131(parOrigen.Valor(QStringLiteral("D_015")))))
        RecalculaRegistre131(parDesti);
}

bool tTX72ProcessosImportacio131::Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa,
                                                          tPeriode parPeriode, const QList<tTXRegistre>& parModuls,
                                                          int& parFila, int, bool parComplementaria) const
{
    // parFila is passed on by reference, so the caller sees any change the current edition makes
    // to it.
    return ::tTX72ProcessosImportacio131::Importa1EmpresaDeModuls(parThread, parEmpresa, parPeriode, parModuls, parFila,
                                                                  NumeroDeclaracio2017(parComplementaria), parComplementaria);
}

void InstallaImportadors130i1312017()
{
    // Inside this namespace the unqualified class name means the 2017 class, not the global one it
    // derives from. Each call of the lambda makes a new importer.
    RegistraImportadorModel(QStringLiteral("130"), [] { return std::make_unique<tTX72ProcessosImportacio130>(); });
    RegistraImportadorModel(QStringLiteral("131"), [] { return std::make_unique<tTX72ProcessosImportacio131>(); });
}

}  // namespace ed2017
