#include "CopiaSeguretatRecuperacioExecucio.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Zevu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

int ComprovaRespostaClau(const QMap<QString, QString>& parResum, const QString& parClau, int& parReintents)
{
    if (ClauCopiaCorrecta(parResum, parClau))
        return 0;
    ++parReintents;
    return parReintents >= 3 ? 2 : 1;
}

bool ClauJaAcceptada(const QMap<QString, QString>& parResum, const QStringList& parAcceptades)
{
    for (const QString& clau : parAcceptades)
        if (ClauCopiaCorrecta(parResum, clau))
            return true;
    return false;
}

namespace {

QString QuatreXifres(const QString& parText)
{
    return parText.trimmed().rightJustified(4, u'0');
}

// The uncompressed size of every data member, by table.
QMap<QString, quint64> MidesDades(const QString& parFitxer)
{
    QMap<QString, quint64> mides;
    try {
        tM72ArxiuCopiaLectura arxiu(parFitxer, ClauArxiuCopia());
        for (const QString& membre : arxiu.Membres())
            if (membre.endsWith(QLatin1String(".DAT"), Qt::CaseInsensitive))
                mides[membre.chopped(4).toUpper()] = arxiu.Mida(membre);
    } catch (const EM72Error&) {
    }
    return mides;
}

QString DataNom(const QString& parNom)
{
    return QDate::fromString(parNom.mid(13, 8), QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd/MM/yy"));
}

// "hhmmss" as "hh:mm:ss"; empty unless six characters long.
QString HoraText(const QString& parHora)
{
    return parHora.size() == 6 ? parHora.left(2) + u':' + parHora.mid(2, 2) + u':' + parHora.mid(4, 2) : QString();
}

QString HoraNom(const QString& parNom)
{
    return HoraText(parNom.mid(22, 6));
}

}  // namespace

tM72ExecucioRecuperacio::tM72ExecucioRecuperacio(tM72DadesDeThread& parContext, const QStringList& parFitxers,
                                                 const QString& parPrograma2, const tM72OrigenRecuperacio& parOrigen)
    : Fitxers(parFitxers), fContext(parContext), fPrograma2(parPrograma2), fOrigen(parOrigen)
{
}

tM72ExecucioRecuperacio::~tM72ExecucioRecuperacio()
{
    if (!fCarpetaTemporal.isEmpty())
        QDir(fCarpetaTemporal).removeRecursively();
}

QString tM72ExecucioRecuperacio::ArxiuLlegible(const QString& parFitxer)
{
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::ReadOnly))
        return parFitxer;
    const QByteArray primer = fitxer.read(1);
    fitxer.close();
    if (primer == "P")
        return parFitxer;
    if (fCarpetaTemporal.isEmpty()) {
        QTemporaryDir temporal(QDir::tempPath() + QStringLiteral("/Q9_REC_XXXXXX"));
        temporal.setAutoRemove(false);
        fCarpetaTemporal = temporal.path();
    }
    const QString copia = QDir(fCarpetaTemporal).filePath(QFileInfo(parFitxer).fileName());
    if (!QFileInfo::exists(copia)) {
        if (!QFile::copy(parFitxer, copia))
            return parFitxer;
        QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        RestauraSignaturaZip(copia);
    }
    return copia;
}

bool tM72ExecucioRecuperacio::ExisteixEmpresa(const QString& parPrograma2, const QString& parExercici,
                                              const QString& parEmpresa)
{
    for (const QString& entrada : fContext.DonaCopiaLlistaEmpreses(parPrograma2, QString())) {
        const QStringList camps = entrada.split(QChar(1));
        if (camps.size() >= 2 && camps.at(0).trimmed().toInt() == parExercici.toInt()
            && camps.at(1).trimmed().toInt() == parEmpresa.toInt())
            return true;
    }
    return false;
}

QStringList tM72ExecucioRecuperacio::LiniesOrigen(const QString& parFitxer) const
{
    const QFileInfo info(parFitxer);
    if (info.fileName().right(4).toUpper() == QLatin1String(".ZQ9"))
        return {QStringLiteral("Ruta Origen: E-MAIL"), QStringLiteral("E-mail Origen: ") + fOrigen.CompteCorreu.trimmed()};
    return {QStringLiteral("Ruta Origen: ") + QDir::toNativeSeparators(info.absolutePath()) + QDir::separator(),
            QStringLiteral("Archivo Origen: ") + info.fileName()};
}

bool tM72ExecucioRecuperacio::RecuperaEmpresa(const QString& parFitxer, const QString& parLlegible,
                                              const QString& parEmpresa, tM72EntornRecuperacio& parEntorn)
{
    const QString nom = QFileInfo(parFitxer).fileName();
    const QMap<QString, QString> resum = DonaInfoResumDeZIP(parLlegible);
    QString exercici = resum.value(QStringLiteral("EJERCICIO")).trimmed();
    if (exercici.isEmpty())
        exercici = nom.mid(3, 4);
    exercici = QuatreXifres(exercici);
    const QString empresa = QuatreXifres(parEmpresa);
    const QString programa2 = nom.left(2).toUpper();
    if (parEntorn.Arxiu)
        parEntorn.Arxiu(TextCopia(3374).arg(empresa, NomProducteFamilia(programa2), exercici));
    if (!RecuperaDadesEmpresa(fContext, parLlegible, empresa, &parEntorn.Progres)) {
        if (parEntorn.NetejaCancel)
            parEntorn.NetejaCancel();
        return false;
    }
    EmpresaDesti = empresa;
    ExerciciDesti = exercici;
    Recuperats << parFitxer;
    QStringList linies;
    linies << QStringLiteral("Empresa Activa: ") + fOrigen.EmpresaActiva
           << QStringLiteral("Ejercicio Activo: ") + fOrigen.ExerciciActiu
           << QStringLiteral("Empresa Origen: ") + QuatreXifres(resum.value(QStringLiteral("NUMEROEMPRESA"))) + u' '
                  + resum.value(QStringLiteral("NOMBREEMPRESA")).trimmed()
           << QStringLiteral("Ejercicio Origen: ") + exercici
           << (QStringLiteral("Fecha/Hora Origen: ")
               + (QDate::fromString(resum.value(QStringLiteral("FECHACOPIA")), QStringLiteral("yyyyMMdd"))
                      .toString(QStringLiteral("dd/MM/yy"))
                  + u' ' + HoraText(resum.value(QStringLiteral("HORACOPIA")).trimmed()))
                     .trimmed());
    linies << LiniesOrigen(parFitxer);
    linies << QStringLiteral("Empresa Destino: ") + empresa + u' ' + resum.value(QStringLiteral("NOMBREEMPRESA")).trimmed()
           << QStringLiteral("Ejercicio Destino: ") + exercici;
    try {
        EscriuEntradaZevu(11, &linies, programa2);
    } catch (const EM72Error& error) {
        if (parEntorn.Error)
            parEntorn.Error(error.Missatge());
    }
    return true;
}

bool tM72ExecucioRecuperacio::RecuperaComuna(const QString& parFitxer, const QString& parLlegible,
                                             tM72TipusCopiaSeguretat parTipus, tM72EntornRecuperacio& parEntorn)
{
    const QString nom = QFileInfo(parFitxer).fileName();
    if (parEntorn.Arxiu)
        parEntorn.Arxiu(TextCopia(3402));
    auto* progres = &parEntorn.Progres;
    int tipusLog = 0;
    QString programa = fPrograma2;
    bool fet = false;
    switch (parTipus) {
    case tcsCopiaSeguretat_Terminals: {
        programa = nom.left(2).toUpper();
        DbConnection connexio;
        fContext.ObraBDComuDeterminada(programa, connexio);
        if (!connexio.Connected())
            throw EM72CopiaSeguretat(TextCopia(3314).arg(QString(), QString(), programa));
        fet = RecuperaCopiaComuna(parLlegible, parTipus, programa, connexio, progres);
        tipusLog = 23;
        break;
    }
    case tcsCopiaSeguretat_Informes:
        fContext.ObraBDComu();
        fet = RecuperaCopiaComuna(parLlegible, parTipus, programa,
                                  fContext.ConnexioComuLlistats() ? *fContext.ConnexioComuLlistats()
                                                                  : fContext.ConnexioComu(),
                                  progres);
        tipusLog = 20;
        break;
    default:
        fContext.ObraBDTextesiAnnexes();
        fet = RecuperaCopiaComuna(parLlegible, parTipus, programa, fContext.ConnexioTextesiAnnexes(), progres);
        tipusLog = parTipus == tcsCopiaSeguretat_Imatges ? 14 : 17;
        break;
    }
    if (!fet)
        return false;
    Recuperats << parFitxer;
    QStringList linies{(QStringLiteral("Fecha/Hora Origen: ") + DataNom(nom) + u' ' + HoraNom(nom)).trimmed()};
    linies << LiniesOrigen(parFitxer);
    try {
        EscriuEntradaZevu(quint8(tipusLog), &linies, programa);
    } catch (const EM72Error& error) {
        if (parEntorn.Error)
            parEntorn.Error(error.Missatge());
    }
    return true;
}

void tM72ExecucioRecuperacio::RecuperaArxiu(const QString& parFitxer, tM72EntornRecuperacio& parEntorn,
                                            bool parDiversos)
{
    const QString llegible = ArxiuLlegible(parFitxer);
    const QMap<QString, QString> resum = DonaInfoResumDeZIP(llegible);
    if (CopiaTeClau(resum) && !ClauJaAcceptada(resum, ClausAcceptades)) {
        QString clau;
        if (!parEntorn.PreguntaClau || !parEntorn.PreguntaClau(resum, clau))
            return;
        ClausAcceptades << clau;
    }
    const QString nom = QFileInfo(parFitxer).fileName();
    const tM72TipusCopiaSeguretat tipus = TipusCopiaPerNom(nom, fPrograma2);
    if (tipus != tcsCopiaSeguretat) {
        if (!RecuperaComuna(parFitxer, llegible, tipus, parEntorn))
            fCancelat = true;
        return;
    }
    QString empresa = nom.mid(8, 4);
    if (!parDiversos) {
        if (!parEntorn.PreguntaEmpresa || !parEntorn.PreguntaEmpresa(empresa))
            return;
        empresa = QuatreXifres(empresa);
        const QString exercici = nom.mid(3, 4);
        if (ExisteixEmpresa(nom.left(2).toUpper(), exercici, empresa) && parEntorn.ConfirmaSubstitucio
            && !parEntorn.ConfirmaSubstitucio({empresa + u'/' + exercici}))
            return;
    } else if (!fConfirmades.contains(parFitxer)) {
        return;
    }
    RecuperaEmpresa(parFitxer, llegible, empresa, parEntorn);
}

int tM72ExecucioRecuperacio::Executa(const tM72EntornRecuperacio& parEntorn)
{
    TotalBytes = 0;
    fBytesFets = 0;
    fCancelat = false;
    ClausAcceptades.clear();
    EmpresaDesti.clear();
    ExerciciDesti.clear();
    QHash<QString, QMap<QString, quint64>> mides;
    for (const QString& fitxer : Fitxers) {
        mides[fitxer] = MidesDades(ArxiuLlegible(fitxer));
        for (quint64 mida : mides[fitxer])
            TotalBytes += mida;
    }
    const bool diversos = Fitxers.size() > 1;
    // Several company archives go each onto its own number: one question for those that exist.
    fConfirmades.clear();
    if (diversos) {
        QStringList existents;
        QStringList fitxersExistents;
        for (const QString& fitxer : Fitxers) {
            const QString nom = QFileInfo(fitxer).fileName();
            if (TipusCopiaPerNom(nom, fPrograma2) != tcsCopiaSeguretat)
                continue;
            if (ExisteixEmpresa(nom.left(2).toUpper(), nom.mid(3, 4), nom.mid(8, 4))) {
                existents << nom.mid(8, 4) + u'/' + nom.mid(3, 4);
                fitxersExistents << fitxer;
            } else {
                fConfirmades << fitxer;
            }
        }
        if (!existents.isEmpty() && (!parEntorn.ConfirmaSubstitucio || parEntorn.ConfirmaSubstitucio(existents)))
            fConfirmades << fitxersExistents;
    }
    for (const QString& fitxer : Fitxers) {
        if (fCancelat)
            break;
        const QMap<QString, quint64> midesArxiu = mides.value(fitxer);
        const quint64 inici = fBytesFets;
        tM72EntornRecuperacio entorn = parEntorn;
        quint64 fetsArxiu = 0;
        QString taulaActual;
        entorn.Progres.Taula = [&](const QString& parTaula) {
            if (!taulaActual.isEmpty())
                fetsArxiu += midesArxiu.value(taulaActual.toUpper());
            taulaActual = parTaula;
            if (parEntorn.Progres.Taula)
                parEntorn.Progres.Taula(parTaula);
            if (parEntorn.Bytes)
                parEntorn.Bytes(inici + fetsArxiu);
        };
        // Within a table the bar moves with its rows.
        entorn.Progres.BytesTaula = [&](quint64 parBytes) {
            if (parEntorn.Bytes)
                parEntorn.Bytes(inici + fetsArxiu + std::min<quint64>(parBytes, midesArxiu.value(taulaActual.toUpper())));
        };
        try {
            RecuperaArxiu(fitxer, entorn, diversos);
        } catch (const EM72Error& error) {
            if (parEntorn.Error)
                parEntorn.Error(error.Missatge());
        }
        for (quint64 mida : midesArxiu)
            fBytesFets += mida;
        if (parEntorn.Bytes && !fCancelat)
            parEntorn.Bytes(fBytesFets);
    }
    return fCancelat ? 2 : 1;
}
