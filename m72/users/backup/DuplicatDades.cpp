#include "DuplicatDades.h"

#include "CopiaSeguretatRecuperacio.h"
#include "DbConnection.h"
#include "FirebirdServices.h"
#include "M72.BD.Driver.FireBird.h"
#include "M72.BD.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"

#include <algorithm>

namespace {

QString QuatreXifres(const QString& parText)
{
    return parText.trimmed().rightJustified(4, u'0');
}

QString NomBDEmpresa(const QString& parPrograma2, const QString& parExercici, const QString& parEmpresa)
{
    return parPrograma2 + u'_' + QuatreXifres(parExercici) + u'_' + QuatreXifres(parEmpresa);
}

}  // namespace

QString CodificaHexaDuplicat(const QString& parText)
{
    QString hexa;
    for (const QChar c : parText)
        hexa += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    return hexa;
}

QString NomFitxerDuplicat(const QString& parNomBD, const QString& parNomEmpresa, const QDateTime& parMoment)
{
    return parNomBD + u'#' + CodificaHexaDuplicat(parNomEmpresa) + u'#'
           + parMoment.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".dup");
}

QString TextMidaDuplicat(qint64 parMida)
{
    static const char* const unitats[] = {"  ", "KB", "MB", "GB"};
    double mida = double(parMida);
    int unitat = 0;
    while (mida > 1024 && unitat < 3) {
        mida /= 1024;
        ++unitat;
    }
    return QChar(unitat + 1) + QString::number(qint64(mida)).rightJustified(4, u' ') + u' '
           + QLatin1String(unitats[unitat]);
}

QString tM72EntradaDuplicat::Data() const
{
    return Moment.mid(6, 2) + u'/' + Moment.mid(4, 2) + u'/' + Moment.mid(2, 2);
}

QString tM72EntradaDuplicat::Hora() const
{
    return Moment.mid(8, 2) + u':' + Moment.mid(10, 2) + u':' + Moment.mid(12, 2);
}

QString tM72EntradaDuplicat::NomFitxer() const
{
    return NomBD + u'#' + CodificaHexaDuplicat(NomEmpresa) + u'#' + Moment + QStringLiteral(".dup");
}

tM72EntradaDuplicat LlegeixEntradaDuplicat(const QString& parEntrada)
{
    tM72EntradaDuplicat entrada;
    entrada.Entrada = parEntrada;
    const QString identitat = parEntrada.section(QChar(2), 0, 0);
    entrada.NomBD = identitat.section(QChar(1), 0, 0);
    entrada.NomEmpresa = identitat.section(QChar(1), 1, 1);
    entrada.Moment = identitat.section(QChar(1), 2, 2);
    entrada.Mida = parEntrada.section(QChar(2), 1, 1).toLongLong();
    return entrada;
}

QString TaulaLiniaServei(const QString& parLinia, const QString& parMarca, int parDesplacament)
{
    const int posicio = int(parLinia.indexOf(parMarca));
    if (posicio < 0)
        return QString();
    return parLinia.mid(posicio + parDesplacament).trimmed();
}

QString LiniaTaulaDuplicat(tM72DadesDeThread& parContext, const QString& parTaula, const QString& parText)
{
    const int numTaula = parContext.QuinaTaulaEs(parTaula);
    if (numTaula < 0 || parContext.Taules.at(numTaula).TitolFitxeriCamps == 0)
        return QString();
    const QString titol = TextPrograma(parContext.Taules.at(numTaula).TitolFitxeriCamps);
    return titol.isEmpty() ? QString() : parText + u' ' + titol;
}

QStringList ExercicisDuplicats(const QList<tM72EntradaDuplicat>& parEntrades)
{
    QStringList exercicis;
    for (const tM72EntradaDuplicat& entrada : parEntrades)
        if (!exercicis.contains(entrada.Exercici()))
            exercicis << entrada.Exercici();
    exercicis.sort();
    return exercicis;
}

tM72Duplicats::tM72Duplicats(tM72DadesDeThread& parContext, const QString& parPrograma2)
    : fContext(parContext), fPrograma2(parPrograma2)
{
}

tM72ResultatDuplicat tM72Duplicats::FesDuplicat(const QString& parDisc, const QDateTime& parMoment,
                                                const tM72LiniaDuplicat& parLinia)
{
    fEmpresa = QuatreXifres(fContext.NumEmpresa());
    fNomEmpresa = fContext.NomEmpresa();
    fExercici = QuatreXifres(fContext.Exercici());
    FitxerFet.clear();
    Error.clear();
    if (fContext.Engine != te_FireBird)
        return rdErrorServei;
    const QString carpeta = DonaRutaDuplicats(parDisc);
    // One level at a time, from the first folder below the drive.
    for (int i = 3; i < carpeta.size(); ++i) {
        if (carpeta.at(i) != u'\\')
            continue;
        if (!fContext.CreaCarpeta(carpeta.left(i + 1))) {
            if (parLinia)
                parLinia(TextPrograma(3105) + u' ' + carpeta.left(i + 1));
            return rdCarpetaNoCreada;
        }
    }
    const QString fitxer = NomFitxerDuplicat(NomBDEmpresa(fPrograma2, fExercici, fEmpresa), fNomEmpresa, parMoment);
    try {
        FirebirdBackup(fContext.GetConnexioEmpresa().Params(),
                       DonaFitxerServidorFireBird(fContext.IPServidor, carpeta + fitxer), parLinia);
    } catch (const DbEngineError& error) {
        Error = error.Missatge();
        // A half-written duplicate would be listed as a good one.
        fContext.EsborraDUP(carpeta + fitxer);
        return rdErrorServei;
    }
    FitxerFet = fitxer;
    return rdFet;
}

void tM72Duplicats::ConsolidaDuplicat(const QString& parDisc)
{
    const QString disc = parDisc.left(1).toUpper();
    fContext.ConnexioComu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_DISCDUP=:P1 WHERE U_CODIGO=:P2"),
                                    DbParams({{QStringLiteral("P1"), disc}, {QStringLiteral("P2"), fContext.LUsuari()}}));
    fContext.fOmpleValorsTaulaUSU(fContext.LUsuari());
    const QString carpeta = DonaRutaDuplicats(disc);
    const QStringList linies{QStringLiteral("Empresa: ") + fEmpresa + u' ' + fNomEmpresa.trimmed(),
                             QStringLiteral("Ejercicio: ") + fExercici, QStringLiteral("Ruta Destino: ") + carpeta,
                             QStringLiteral("Archivo Destino: ") + FitxerFet};
    EscriuEntradaZevu(1, &linies, QString());
    // The new duplicate as the list shows it; the older ones of its database go.
    const QString nomBD = FitxerFet.left(12);
    const QString nou = nomBD + QChar(1) + DescodificaHexa(CodificaHexaDuplicat(fNomEmpresa)) + QChar(1)
                        + FitxerFet.section(u'#', 2, 2).section(u'.', 0, 0);
    for (const tM72EntradaDuplicat& entrada : LlistaDuplicats(disc))
        if (entrada.Identitat() != nou && entrada.NomBD.left(12) == nomBD && entrada.NomFitxer() != FitxerFet)
            fContext.EsborraDUP(carpeta + entrada.NomFitxer());
}

QList<tM72EntradaDuplicat> tM72Duplicats::LlistaDuplicats(const QString& parDisc)
{
    QList<tM72EntradaDuplicat> entrades;
    for (const QString& entrada : fContext.DonaCopiaLlistaDuplicats(parDisc))
        entrades << LlegeixEntradaDuplicat(entrada);
    return entrades;
}

tM72ResultatDuplicat tM72Duplicats::RecuperaDuplicat(const QString& parDisc, const tM72EntradaDuplicat& parEntrada,
                                                     const tM72LiniaDuplicat& parLinia)
{
    Error.clear();
    if (fContext.Engine != te_FireBird)
        return rdErrorServei;
    const QString exercici = parEntrada.Exercici();
    const QString empresa = parEntrada.Empresa();
    const QString temporal = fPrograma2 + QStringLiteral("TMP");
    if (!fContext.CreaCarpetaDades()) {
        if (parLinia)
            parLinia(TextPrograma(3105) + u' ' + DonaRutaDades(fContext.DiscEmpresesFireBird()));
        return rdCarpetaNoCreada;
    }
    // The company keeps its data until the restored ones are complete.
    EsborraSiHiEs(fContext, temporal, exercici, empresa);
    DbConnection desti;
    PosaConnectionParamsFireBird(desti, fContext.IPServidor,
                                 DonaRutaDades(fContext.DiscEmpresesFireBird())
                                     + NomBDEmpresa(temporal, exercici, empresa) + QStringLiteral(".GDB"));
    try {
        FirebirdRestore(desti.Params(),
                        DonaFitxerServidorFireBird(fContext.IPServidor, DonaRutaDuplicats(parDisc) + parEntrada.NomFitxer()),
                        parLinia);
    } catch (const DbEngineError& error) {
        Error = error.Missatge();
        EsborraSiHiEs(fContext, temporal, exercici, empresa);
        return Error.contains(QLatin1String("database might be in use")) ? rdEnUs : rdErrorServei;
    }
    switch (PosaBDRecuperadaAlSeuLloc(fContext, fPrograma2, exercici, empresa)) {
    case 0: return rdFet;
    case 3376:
        Error = TextPrograma(3376).arg(empresa, exercici);
        return rdEnUs;
    default:
        Error = TextPrograma(3377);
        return rdErrorServei;
    }
}

void tM72Duplicats::EscriuLogRecuperacio(const QString& parDisc, const tM72EntradaDuplicat& parEntrada,
                                         const QString& parActiva, const QString& parExerciciActiu)
{
    const QString origen = parEntrada.Empresa() + u' ' + parEntrada.NomEmpresa.trimmed();
    const QStringList linies{QStringLiteral("Empresa Activa: ") + parActiva,
                             QStringLiteral("Ejercicio Activo: ") + parExerciciActiu,
                             QStringLiteral("Empresa Origen: ") + origen,
                             QStringLiteral("Ejercicio Origen: ") + parEntrada.Exercici(),
                             QStringLiteral("Fecha/Hora Origen: ") + parEntrada.Data() + u' ' + parEntrada.Hora(),
                             QStringLiteral("Ruta Origen: ") + DonaRutaDuplicats(parDisc),
                             QStringLiteral("Archivo Origen: ") + parEntrada.NomFitxer(),
                             QStringLiteral("Empresa Destino: ") + origen,
                             QStringLiteral("Ejercicio Destino: ") + parEntrada.Exercici()};
    EscriuEntradaZevu(2, &linies, QString());
}

bool tM72Duplicats::EsborraDuplicat(const QString& parDisc, const tM72EntradaDuplicat& parEntrada)
{
    if (!fContext.EsborraDUP(DonaRutaDuplicats(parDisc) + parEntrada.NomFitxer()))
        return false;
    const QStringList linies{QStringLiteral("Empresa: ") + parEntrada.Empresa() + u' ' + parEntrada.NomEmpresa.trimmed(),
                             QStringLiteral("Ejercicio: ") + parEntrada.Exercici(),
                             QStringLiteral("Fecha/Hora Origen: ") + parEntrada.Data() + u' ' + parEntrada.Hora(),
                             QStringLiteral("Ruta Origen: ") + DonaRutaDuplicats(parDisc),
                             QStringLiteral("Archivo Origen: ") + parEntrada.NomFitxer()};
    EscriuEntradaZevu(3, &linies, QString());
    return true;
}

int ReconstrueixEmpresa(tM72DadesDeThread& parContext, const std::function<void()>& parTancaEmpresa,
                        const std::function<void()>& parObraEmpresa, QString* parError)
{
    if (parContext.Engine != te_FireBird)
        return 3205;
    const QStringList params = parContext.GetConnexioEmpresa().Params();
    const bool oberta = !parContext.NumEmpresa().trimmed().isEmpty();
    if (oberta && parTancaEmpresa)
        parTancaEmpresa();
    int resultat = 0;
    try {
        FirebirdRepairAndSweep(params);
    } catch (const DbEngineError& error) {
        if (parError)
            *parError = error.Missatge();
        // The server names a database it cannot open in one of these ways.
        const bool noOberta = error.Missatge().contains(QLatin1String("or create database"))
                              || error.Missatge().contains(QLatin1String("Error while trying to open file"));
        resultat = noOberta ? 3204 : 3205;
    }
    if (oberta && parObraEmpresa)
        parObraEmpresa();
    return resultat;
}

void EscriuLogReconstruccio(const QString& parEmpresa, const QString& parNomEmpresa, const QString& parExercici)
{
    const QStringList linies{QStringLiteral("Empresa: ") + QuatreXifres(parEmpresa) + u' ' + parNomEmpresa.trimmed(),
                             QStringLiteral("Ejercicio: ") + QuatreXifres(parExercici)};
    EscriuEntradaZevu(32, &linies, QString());
}
