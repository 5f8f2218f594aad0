/*
 * Turns a copy's header into a list of files, expands the copy's single compressed stream into
 * temporary files and swaps these in for the existing ones. FitxersRecuperacio ties each header
 * file to its size, temporary path and target, and the expansion, the placing and the clean-up all
 * work from that list. Its order must stay that of the header, since only the listed sizes tell
 * where one file ends in the stream and the next begins. Placing comes after a complete expansion
 * and keeps the old files under a second name until the last new one is in, so a failed move can
 * be undone.
 */
#include "BackupRestore.Regles.h"

#include "BackupArchiveReader.h"
#include "DataServer.h"
#include "M72.Defs.Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <vector>

namespace {

QString ExtensioRestore(const QString& parNom)
{
    const qsizetype punt = parNom.lastIndexOf(u'.');
    return punt < 0 ? QString() : parNom.mid(punt + 1);
}

QString BaseRestore(const QString& parNom)
{
    const qsizetype punt = parNom.lastIndexOf(u'.');
    return punt < 0 ? parNom : parNom.left(punt);
}

// The restore's files are known by name; a name is never taken as a mask.
bool ExisteixRestore(const QString& parCami)
{
    // An empty local path means the file was not found; a folder of that name does not count as a
    // file either.
    const QString local = CamiLocalExistent(parCami);
    return !local.isEmpty() && QFileInfo(local).isFile();
}

void EsborraSiExisteixRestore(const QString& parCami)
{
    EsborraFitxer(parCami, false);
}

// The name an old file is kept under while the restored one takes its place.
QString NomApartatRestore(const QString& parCami)
{
    // The mark goes after the full name, extension included, so a table and its index keep
    // different names: TXINI01.DBF~RC and TXINI01.CDX~RC.
    return parCami + QStringLiteral("~RC");
}

}  // namespace

TCapcaleraRecuperacio LlegeixCapcaleraRecuperacioDeText(const QByteArray& parText)
{
    TCapcaleraRecuperacio capcalera;
    // Tells a header that was read, even a damaged one, from the default one
    // LlegeixCapcaleraRecuperacio returns when the file cannot be opened.
    capcalera.Oberta = true;
    for (const auto& [clau, valor] : LlegeixValorsDescripcio(parText)) {
        if (clau == QLatin1String("SEGURIDAD") && valor.compare(QLatin1String("CLAVE"), Qt::CaseInsensitive) == 0)
            capcalera.AmbClau = true;
        else if (clau == QLatin1String("FICHERO"))
            capcalera.FitxerQuelda = valor;
    }
    QList<tM61FitxerArxiu> fitxers;
    int error = 0;
    // A failure only sets the flag: files already gathered are still listed below, so callers must
    // look at Danyada before relying on the list.
    capcalera.Danyada = !LlegeixFitxersDescripcio(parText, fitxers, error);
    for (const tM61FitxerArxiu& fitxer : fitxers) {
        // Fitxers and Mides grow together, one entry each per file; FitxersRecuperacio reads both
        // with the same index.
        capcalera.Fitxers << fitxer.Nom;
        capcalera.Mides << fitxer.Mida;
        capcalera.TotalBytes += fitxer.Mida;
    }
    return capcalera;
}

TCapcaleraRecuperacio LlegeixCapcaleraRecuperacio(const QString& parFitxer)
{
    QFile fitxer(CamiLocalExistent(parFitxer));
    if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadOnly))
        return {};
    return LlegeixCapcaleraRecuperacioDeText(fitxer.readAll());
}

QString EmpresaDeNomCopia(const QString& parNomCopia)
{
    // The company starts at index 5: TXINI01 gives "01" and TXINI012 gives "012". Anything after
    // the eighth character is ignored, and a name of five characters or fewer gives an empty text.
    return parNomCopia.size() == 7 ? parNomCopia.mid(5, 2) : parNomCopia.mid(5, 3);
}

QString CarpetaDestiRecuperacio(int parTipus, const QString& parCarpetaTriada, const QString& parCarpetaEmpresa,
                                const QString& parCarpetaArrel, const QString& parCarpetaTemporal)
{
    switch (parTipus) {
    case kCopiaDades:
        // Only company data follow the folder the user chose, and a blank choice falls back to the
        // company folder. The other types ignore it.
        return parCarpetaTriada.trimmed().isEmpty() ? parCarpetaEmpresa : parCarpetaTriada;
    case kCopiaImatges:
    case kCopiaImatgesEmpresa:
        return parCarpetaEmpresa + QStringLiteral("IMG\\");
    case kCopiaComunicacions:
        return parCarpetaTemporal;
    default:
        return parCarpetaArrel;
    }
}

QString NomTemporalRecuperacio(const QString& parNom, const QString& parSufix)
{
    // Only the last letter of the extension survives: with suffix "_1", TXINI01.DBF becomes
    // TXINI01_1.RCF, and an .NT1 file ends in .RC1. The clean-up and the placing recognise tables
    // and numbered indexes by that letter, so it must be kept.
    return BaseRestore(parNom) + parSufix + QStringLiteral(".RC") + ExtensioRestore(parNom).right(1);
}

QList<TFitxerRecuperat> FitxersRecuperacio(const TCapcaleraRecuperacio& parCapcalera, const QString& parCarpeta,
                                           const QString& parSufix,
                                           const std::function<QString(const QString&)>& parNomDesti)
{
    QList<TFitxerRecuperat> fitxers;
    for (qsizetype i = 0; i < parCapcalera.Fitxers.size(); ++i) {
        TFitxerRecuperat fitxer;
        fitxer.Nom = parCapcalera.Fitxers.at(i);
        fitxer.Mida = parCapcalera.Mides.at(i);
        fitxer.Temporal = parCarpeta + NomTemporalRecuperacio(fitxer.Nom, parSufix);
        // parNomDesti may be empty, and then the file keeps its header name. It renames the target
        // alone; the temporary is built from the header name and lies in the same folder.
        fitxer.Desti = parCarpeta + (parNomDesti ? parNomDesti(fitxer.Nom) : fitxer.Nom);
        fitxers << fitxer;
    }
    return fitxers;
}

// Returns the bytes written, or an error code: one for a copy that cannot be read or a stop asked
// for through Continua, another for a temporary that cannot be written.
qint64 ExpandeixCopia(const QString& parDadesLocal, const QList<TFitxerRecuperat>& parFitxers,
                      const TSeguimentExpansio& parSeguiment)
{
    QStringList creats;
    const auto falla = [&creats](qint64 parCodi) {
        for (const QString& temporal : creats)
            EsborraSiExisteixRestore(temporal);
        return parCodi;
    };
    QFile dades(parDadesLocal);
    if (parDadesLocal.isEmpty() || !dades.open(QIODevice::ReadOnly))
        return kErrorDadesCopia;
    tM61DescompressorArxiu descompressor(dades);
    std::vector<char> bloc(kBlocCopia);
    // The expanded bytes not yet written: [pendentInici, pendentFi) of the block.
    qint64 pendentInici = 0;
    // These two outlive the file loop because a block can hold the end of one file and the start
    // of the next. With files of 100 and 50 bytes and a first read of 150, the first file takes
    // [0, 100) and the second [100, 150) without reading again.
    qint64 pendentFi = 0;
    qint64 escrits = 0;
    try {
        for (qsizetype n = 0; n < parFitxers.size(); ++n) {
            if (!parSeguiment.Continua())
                return falla(kErrorDadesCopia);
            const TFitxerRecuperat& fitxer = parFitxers.at(n);
            QFile temporal(CamiLocal(fitxer.Temporal));
            if (temporal.fileName().isEmpty() || !temporal.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return falla(kErrorEscripturaCopia);
            // Listed once it has been opened, so falla goes after the files this call created or
            // emptied and no others.
            creats << fitxer.Temporal;
            qint64 falten = fitxer.Mida;
            // A file with a listed size of 0 skips this loop but has already been created, so it
            // is restored as an empty file.
            while (falten > 0) {
                if (pendentInici == pendentFi) {
                    pendentInici = 0;
                    pendentFi = descompressor.Read(bloc.data(), kBlocCopia);
                    // The stream ended before the file had its listed size.
                    if (pendentFi <= 0)
                        return falla(kErrorDadesCopia);
                }
                const qint64 tros = std::min(falten, pendentFi - pendentInici);
                if (temporal.write(bloc.data() + pendentInici, tros) != tros)
                    return falla(kErrorEscripturaCopia);
                pendentInici += tros;
                falten -= tros;
                escrits += tros;
                parSeguiment.Bloc(tros);
                if (!parSeguiment.Continua())
                    return falla(kErrorDadesCopia);
            }
            // Written bytes may still be in the buffer, and a full disk can show up only here;
            // close() returns no result to test.
            if (!temporal.flush())
                return falla(kErrorEscripturaCopia);
            temporal.close();
            parSeguiment.FitxerAcabat(int(n + 1));
        }
        // The stream's own checksum tells a damaged copy from a sound one.
        while (!descompressor.Acabat() && descompressor.Read(bloc.data(), kBlocCopia) > 0) {
        }
    } catch (const EM72Error&) {
        // Damaged data, or data that end before the stream does.
        return falla(kErrorDadesCopia);
    }
    return escrits;
}

bool CopiaAmbIndexs(const QStringList& parFitxers)
{
    for (const QString& nom : parFitxers)
        if (nom.endsWith(QLatin1String(".CDX"), Qt::CaseInsensitive))
            return true;
    return false;
}

bool CopiaAmbIndexsNtx(const QStringList& parFitxers)
{
    for (const QString& nom : parFitxers) {
        const QString extensio = nom.mid(nom.lastIndexOf(u'.') + 1).toUpper();
        // NT1 to NT9 count as numbered indexes; NTX does not, as its third character is no digit
        // from 1 to 9.
        if (extensio.size() == 3 && extensio.startsWith(QLatin1String("NT")) && extensio.at(2) >= u'1' && extensio.at(2) <= u'9')
            return true;
    }
    return false;
}

// When the copy has no indexes, a table's temporary may have index files beside it that the header
// does not list. For TXINI01.RCF the names TXINI01.RC1 to .RC9 and .RCX are therefore removed as
// well.
void EsborraTemporalsRecuperacio(const QList<TFitxerRecuperat>& parFitxers, bool parAmbIndexs)
{
    for (const TFitxerRecuperat& fitxer : parFitxers) {
        EsborraSiExisteixRestore(fitxer.Temporal);
        if (parAmbIndexs || !fitxer.Temporal.endsWith(QLatin1String(".RCF"), Qt::CaseInsensitive))
            continue;
        const QString base = fitxer.Temporal.left(fitxer.Temporal.size() - 1);
        for (QChar final : QStringLiteral("123456789X"))
            EsborraSiExisteixRestore(base + final);
    }
}

// Works in passes: check the temporaries, put the old files aside, move the new ones in, then
// delete what is left over. A failed move runs desfes and gives the path concerned in DestiFallit.
TResultatColocacio ColocaFitxersRecuperats(const QList<TFitxerRecuperat>& parFitxers, bool parAmbIndexs)
{
    TResultatColocacio resultat;
    // Every temporary must be there before anything is touched.
    for (const TFitxerRecuperat& fitxer : parFitxers)
        if (!ExisteixRestore(fitxer.Temporal)) {
            resultat.Correcte = false;
            resultat.DestiFallit = fitxer.Desti;
            return resultat;
        }
    // An .NT1 file has a temporary ending in .RC1, so the last character is enough. Such files are
    // not placed, only deleted at the end.
    const auto esIndexNtx = [](const QString& parTemporal) {
        const QChar ultim = parTemporal.isEmpty() ? QChar() : parTemporal.back();
        return ultim >= u'1' && ultim <= u'9';
    };
    // The old files that go aside: each target, and a table's old indexes and memo when the copy
    // brings no indexes of its own.
    QStringList vells;
    QSet<QString> vistos;
    const auto afegeixVell = [&](const QString& parCami) {
        // A memo can come up twice, through its table and as a target of its own. Put aside a
        // second time, its kept copy would be deleted first and the move would then find no file.
        // Upper case makes names differing only in case count as one.
        if (!vistos.contains(parCami.toUpper()) && ExisteixRestore(parCami)) {
            vistos.insert(parCami.toUpper());
            vells << parCami;
        }
    };
    for (const TFitxerRecuperat& fitxer : parFitxers) {
        if (esIndexNtx(fitxer.Temporal))
            continue;
        if (!parAmbIndexs && fitxer.Desti.endsWith(QLatin1String(".DBF"), Qt::CaseInsensitive)) {
            const QString base = BaseRestore(fitxer.Desti);
            afegeixVell(base + QStringLiteral(".CDX"));
            for (int i = 1; i <= 9; ++i)
                afegeixVell(base + QStringLiteral(".NT") + QString::number(i));
            afegeixVell(base + QStringLiteral(".FPT"));
        }
        afegeixVell(fitxer.Desti);
    }
    QStringList apartats;
    // The pointers refer to elements of parFitxers, which is not changed during the call.
    QList<const TFitxerRecuperat*> moguts;
    const auto desfes = [&]() {
        // The new files must go back to their temporary names first, as they occupy the names the
        // old files return to.
        for (qsizetype i = moguts.size() - 1; i >= 0; --i)
            MouFitxer(moguts.at(i)->Desti, moguts.at(i)->Temporal, false);
        for (const QString& vell : apartats)
            MouFitxer(NomApartatRestore(vell), vell, false);
    };
    for (const QString& vell : vells) {
        // Clears a file left under the second name by an earlier run, so the move finds that name
        // free.
        EsborraSiExisteixRestore(NomApartatRestore(vell));
        if (!MouFitxer(vell, NomApartatRestore(vell), false)) {
            desfes();
            resultat.Correcte = false;
            resultat.DestiFallit = vell;
            return resultat;
        }
        // Noted only after the move succeeded, as with moguts below, so desfes moves back just
        // what was really moved.
        apartats << vell;
    }
    for (const TFitxerRecuperat& fitxer : parFitxers) {
        if (esIndexNtx(fitxer.Temporal))
            continue;
        if (!MouFitxer(fitxer.Temporal, fitxer.Desti, false)) {
            desfes();
            resultat.Correcte = false;
            resultat.DestiFallit = fitxer.Desti;
            return resultat;
        }
        moguts << &fitxer;
    }
    // Past this point nothing can be undone, which is why the old files are deleted only after the
    // last move.
    for (const QString& vell : apartats)
        EsborraFitxer(NomApartatRestore(vell), false);
    for (const TFitxerRecuperat& fitxer : parFitxers)
        if (esIndexNtx(fitxer.Temporal))
            EsborraSiExisteixRestore(fitxer.Temporal);
    return resultat;
}
