/*
 * Builds the fixed-width payee keys of 2017 grid rows and lets the current importers work with
 * 2017 returns. A window joins a row's key fields into a key, which travels with the import
 * options to an importer. The overrides here put the key in the current layout, replace the
 * caller's declaration number with the one that follows from the later-return flag, and hand over
 * to the global base class. The key builders and the converter must agree on the seven-character
 * head, since the converter splits the key there.
 */
#include "TX.Informatives.Importacio2017.h"

#include "DeclarationGrid.h"
#include "DeclarationLogic2017.h"

namespace ed2017 {

namespace {

// Company, period and the one-character declaration number of a 2017 key.
QList<std::pair<QString, int>> CapClau(const QVariant& parEmpresa, const QVariant& parPeriode,
                                       const QVariant& parNumDec)
{
    // Widths 4, 2 and 1 make the seven characters at which ClauPerceptorEdicioActual cuts.
    // Trimming first keeps blanks stored with a field from counting towards its width.
    return {{parEmpresa.toString().trimmed(), 4}, {parPeriode.toString().trimmed(), 2}, {parNumDec.toString().trimmed(), 1}};
}

}  // namespace

// Gives 46 characters: the head of 7, then 9, 1, 4 and 25. The order of the fields is part of the
// format, as the key has no separators.
QString ClauPerceptor180(const QVariant& parEmpresa, const QVariant& parPeriode, const QVariant& parNumDec,
                         const QVariant& parNif, const QVariant& parModalitat, const QVariant& parExercici,
                         const QVariant& parRefCadastral)
{
    QList<std::pair<QString, int>> camps = CapClau(parEmpresa, parPeriode, parNumDec);
    camps << std::pair{parNif.toString().trimmed(), 9} << std::pair{parModalitat.toString().trimmed(), 1}
          << std::pair{parExercici.toString().trimmed(), 4} << std::pair{parRefCadastral.toString().trimmed(), 25};
    return TXDetallDeclaracio::ClauRegistre(camps);
}

// Gives 24 characters. Company 5602, "AN", 1, NIF 11111111H, key A, subkey 1, modality 1 and year
// 0 give "5602AN111111111HA1 10   ".
QString ClauPerceptor193(const QVariant& parEmpresa, const QVariant& parPeriode, const QVariant& parNumDec,
                         const QVariant& parNif, const QVariant& parClau, const QVariant& parSubclau,
                         const QVariant& parModalitat, const QVariant& parExercici)
{
    QList<std::pair<QString, int>> camps = CapClau(parEmpresa, parPeriode, parNumDec);
    camps << std::pair{parNif.toString().trimmed(), 9} << std::pair{parClau.toString().trimmed(), 1}
          << std::pair{parSubclau.toString().trimmed(), 2} << std::pair{parModalitat.toString().trimmed(), 1}
          << std::pair{parExercici.toString().trimmed(), 4};
    return TXDetallDeclaracio::ClauRegistre(camps);
}

QString ClauPerceptorEdicioActual(const QString& parClau2017)
{
    // Without this exit an empty key would become eight blanks and no longer mean every payee.
    if (parClau2017.trimmed().isEmpty())
        return parClau2017;
    // The current key gives the declaration number two places: one blank more after it.
    return parClau2017.left(7).leftJustified(7, u' ') + u' ' + parClau2017.mid(7);
}

// The unnamed int is the number the caller asked for; it is ignored, and the flag alone picks the
// declaration.
bool tTX72ProcessosImportacio180::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    // The leading :: is needed: inside ed2017 the bare class name is this class, and the call
    // would recurse without end.
    return ::tTX72ProcessosImportacio180::Importa1EmpresaDeLEDGA7(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

// Takes a 2017 key only. One already in the current layout would get a second blank, and its
// fields would shift by one.
bool tTX72ProcessosImportacio180::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int,
                                                     const QString& parClauPerceptor) const
{
    return ::tTX72ProcessosImportacio180::ImportaPercepcions(parThread, parEmpresa, parPeriode, parComplementaria,
                                                             NumeroDeclaracio2017(parComplementaria),
                                                             ClauPerceptorEdicioActual(parClauPerceptor));
}

// The only step 193 overrides.
bool tTX72ProcessosImportacio193::ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                                     bool parComplementaria, int,
                                                     const QString& parClauPerceptor) const
{
    return ::tTX72ProcessosImportacio193::ImportaPercepcions(parThread, parEmpresa, parPeriode, parComplementaria,
                                                             NumeroDeclaracio2017(parComplementaria),
                                                             ClauPerceptorEdicioActual(parClauPerceptor));
}

void InstallaImportadors180i1932017()
{
    // Within ed2017 the unqualified class names are the 2017 ones, so each factory call makes a
    // new 2017 importer.
    RegistraImportadorModel(QStringLiteral("180"), [] { return std::make_unique<tTX72ProcessosImportacio180>(); });
    RegistraImportadorModel(QStringLiteral("193"), [] { return std::make_unique<tTX72ProcessosImportacio193>(); });
}

}  // namespace ed2017
