/*
 * Fills payroll figures by running an external converter instead of reading a database.
 * ImportaNominesConvertidor packs the request and runs it, through the progress hook if one is
 * installed; ExecutaImportacioConvertidor then needs the main context and a launcher, and one
 * switches overload gathers the context's values for the other, which only builds text. The hook
 * is shared by the whole process.
 */
#include "ConvertidorRetencions2017.h"

#include "M72.GLOB.h"
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"
#include "TX.Importacio111.h"
#include "TX.ImportacioGermans.h"
#include "TX.ProcessosImportacio.h"

#include <QCoreApplication>

namespace ed2017 {

QString SwitchesImportacioConvertidor(const tImportacioConvertidor2017& parImportacio, int parEmpresaOberta,
                                      const QString& parExercici, const QString& parUsuari, int parIdioma,
                                      bool parEsMySql, const QString& parConnexio)
{
    // For model 111, open company 12 and exercise 2017 this gives " -o111  -j12 -a2017", with two
    // blanks before -j.
    QString linia = QStringLiteral(" -o") + parImportacio.Model + QStringLiteral("  -j") + QString::number(parEmpresaOberta)
                    + QStringLiteral(" -a") + parExercici;
    if (parImportacio.Empresa != -1)
        linia += QStringLiteral(" -n") + QString::number(parImportacio.Empresa);
    linia += QStringLiteral(" -m") + TexteCodiPeriode(parImportacio.Periode) + QStringLiteral(" -z") + parUsuari;
    if (parImportacio.Complementaria)
        linia += QStringLiteral(" -c");
    if (parIdioma == 2)
        linia += QStringLiteral(" -icat");
    // Model 190's converter finds a Firebird company by its own drive switches.
    if (parImportacio.Model == QLatin1String("111") || parEsMySql)
        linia += u' ' + parConnexio;
    return linia;
}

QString SwitchesImportacioConvertidor(const tImportacioConvertidor2017& parImportacio, tM72DadesDeThread& parThread)
{
    tM72GLOB* glob = GLOB();
    // Without a global object or a language the number is 1, which adds no language switch, since
    // only 2 does.
    const int idioma = glob && glob->Idioma ? glob->Idioma->NumIdioma : 1;
    const tM72ServeisConvertidor& serveis = ServeisConvertidor();
    const QStringList arguments = serveis.ArgumentsPrograma ? serveis.ArgumentsPrograma() : QCoreApplication::arguments();
    return SwitchesImportacioConvertidor(parImportacio, parThread.NumEmpresa().toInt(), parThread.Exercici(),
                                         parThread.LUsuari(), idioma, parThread.Engine == te_MySql,
                                         DonaParametresConnexioTransformacio(parThread, arguments));
}

bool ExecutaImportacioConvertidor(const tImportacioConvertidor2017& parImportacio)
{
    tM72DadesDeThread* thread = ThreadPrincipal();
    const tTXExecutaConvertidor& executa = ExecutaConvertidorGeneracioAnterior();
    if (!thread || !executa) {
        if (EntornImportacio().Avis)
            EntornImportacio().Avis(TextImportacio(47900));
        return false;
    }
    return executa(QStringLiteral("TX"), SwitchesImportacioConvertidor(parImportacio, *thread));
}

tExecutaAmbOperacioEnProces2017& OperacioEnProcesImportacio2017()
{
    // Callers get a reference to the one static, so assigning to the result installs the hook;
    // until then it is empty and tests false.
    static tExecutaAmbOperacioEnProces2017 executa;
    return executa;
}

bool ImportaNominesConvertidor(const QString& parModel, int parEmpresa, tPeriode parPeriode, bool parComplementaria)
{
    // Company -1 drops the later-return flag: a run for every company goes without -c even when
    // the caller passes true.
    const tImportacioConvertidor2017 importacio{parModel, parEmpresa, parPeriode, parEmpresa != -1 && parComplementaria};
    bool fet = false;
    // The result comes back through the captured fet, so a hook has to run the work before it
    // returns. If it never runs it, the answer stays false.
    const auto feina = [&] { fet = ExecutaImportacioConvertidor(importacio); };
    const tExecutaAmbOperacioEnProces2017& operacio = OperacioEnProcesImportacio2017();
    if (operacio)
        operacio(parModel == QLatin1String("190") ? 35324 : 35024, feina);
    else
        feina();
    return fet;
}

}  // namespace ed2017
