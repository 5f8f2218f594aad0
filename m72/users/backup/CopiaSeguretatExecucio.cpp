/*
 * Carries out a backup run over a list of work entries, each one a company's year or a set of
 * shared tables. The constructor builds the list and fixes the destination, and Executa then
 * counts the rows, creates each archive and either mails it or logs it on disk. CreaCopiaBD picks
 * the database and the writer that suit the entry's kind. The lists of written, sent and deleted
 * archives grow as the run advances, and the first of them protects this run's files when older
 * ones are deleted at the end. Messages, progress and cancelling pass through the callbacks in
 * parEntorn.
 */
#include "CopiaSeguretatExecucio.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "DbMetadata.h"
#include "M72.Defs.Zevu.h"
#include "CopiaSeguretatEnviament.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The tables an archive kind holds, and the rows it keeps of them.
QStringList TaulesTipus(tM72TipusCopiaSeguretat parTipus)
{
    // A company backup has no entry here: its tables are listed from its own database.
    switch (parTipus) {
    case tcsCopiaSeguretat_Textos: return {QStringLiteral("TEXTOS")};
    case tcsCopiaSeguretat_Imatges: return {QStringLiteral("ANEXOS")};
    case tcsCopiaSeguretat_Informes: return {QStringLiteral("DOCUMENTOS")};
    case tcsCopiaSeguretat_Terminals: return {QStringLiteral("ACCESOS"), QStringLiteral("USUARIOS")};
    default: return {};
    }
}

// Images are the one kind with a filter: for program "TX" it is X_TABLA LIKE 'TX%', which keeps
// the rows whose X_TABLA begins with the program's code. An empty result means all rows.
QString FiltreTipus(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2)
{
    // The program code is an identifier: checked before it reaches the text.
    if (parTipus == tcsCopiaSeguretat_Imatges && DbIsIdentifier(parPrograma2))
        return QStringLiteral("X_TABLA LIKE '") + parPrograma2 + QStringLiteral("%'");
    return {};
}

// Table and filter are joined into the statement as they stand, so they must come from the
// database's own list or from TaulesTipus and FiltreTipus.
qint64 Compta(DbConnection& parConnexio, const QString& parTaula, const QString& parFiltre)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + parTaula;
    if (!parFiltre.isEmpty())
        sql += QStringLiteral(" WHERE ") + parFiltre;
    auto query = parConnexio.Open(sql);
    return query->Next() ? query->Value(0).toLongLong() : 0;
}

// "dd/MM/yy hh:mm:ss" of an archive's name ("TX_2018_0001_20190102_103000.ZIP").
QString DataHoraDeNom(const QString& parNom, int parInici)
{
    // In the name above parInici is 13: characters 13 to 20 give the date, the underscore at 21 is
    // skipped and 22 to 27 give the time. The result is "02/01/19 10:30:00".
    const QDate data = QDate::fromString(parNom.mid(parInici, 8), QStringLiteral("yyyyMMdd"));
    const QString hora = parNom.mid(parInici + 9, 6);
    return (data.toString(QStringLiteral("dd/MM/yy")) + u' ' + hora.left(2) + u':' + hora.mid(2, 2) + u':'
            + hora.mid(4, 2)).trimmed();
}

}  // namespace

tM72ExecucioCopia::tM72ExecucioCopia(tM72DadesDeThread& parContext, const tM72Opcions& parOpcions,
                                     const QString& parPrograma2, const QString& parProgramaDocuments,
                                     const QString& parExercici, const QString& parEmpresa)
    : fContext(parContext), fOpcions(parOpcions)
{
    Entrades = DonaLlistaTreballCopia(parContext, parOpcions, parPrograma2, parProgramaDocuments, parExercici,
                                      parEmpresa);
    // Read once here, so later changes to the options do not move a run that is already prepared.
    fCarpeta = parOpcions.fBuscaValorOpcio(copia::Desti).toString();
    fClau = parOpcions.fBuscaValorOpcio(copia::Clau).toString().trimmed();
    fCorreu = OpcioMarcada(parOpcions, copia::Correu);
    if (fCorreu) {
        // A mailed archive is written where nobody else writes, and leaves once sent.
        fCarpetaCorreu = std::make_unique<QTemporaryDir>();
        // QTemporaryDir removes its folder when destroyed, so it is kept as a member and lasts as
        // long as this object. The slash is added because the folder is expected with its trailing
        // separator.
        fCarpeta = fCarpetaCorreu->isValid() ? fCarpetaCorreu->path() + u'/' : QString();
    }
}

// Defined here, where QTemporaryDir is a complete type, because the unique_ptr needs that to
// delete it. The mail folder goes away with the object.
tM72ExecucioCopia::~tM72ExecucioCopia() = default;

// Renames the archive, hands it over through parEntorn.EnviaCorreu and removes it from the run's
// folder whether or not the hand-over worked. False means that the archive was not delivered and
// the error has been reported.
bool tM72ExecucioCopia::EnviaPerCorreu(const tM72EntradaCopia& parEntrada, const QString& parFitxer,
                                       const tM72EntornExecucioCopia& parEntorn)
{
    // Replaces the last three characters, so the archive's extension must have three letters:
    // "..._103000.ZIP" becomes "..._103000.ZQ9".
    const QString correu = parFitxer.left(parFitxer.size() - 3) + QStringLiteral("ZQ9");
    // QFile::rename does not replace an existing file, so a leftover of the same name would make
    // it fail.
    QFile::remove(correu);
    QString error;
    bool lliurat = false;
    if (QFile::rename(parFitxer, correu)) {
        EsborraSignaturaZip(correu);
        // Without a callback nothing is delivered and the error text stays empty, so the general
        // message is shown below.
        lliurat = parEntorn.EnviaCorreu
                  && parEntorn.EnviaCorreu(correu, TextCopia(TextAssumpteCopiaCorreu(parEntrada.Tipus)), parEntrada.Tipus,
                                           error);
    } else {
        error = TextCopia(3309);
    }
    // The correspondence keeps its own copy: this one goes with the run's folder.
    QFile::remove(correu);
    // Has a file to remove only when the rename failed; otherwise the archive no longer has this
    // name.
    QFile::remove(parFitxer);
    if (!lliurat) {
        if (parEntorn.Error)
            parEntorn.Error(error.isEmpty() ? TextCopia(3309) : error);
        return false;
    }
    ArxiusEnviats << QFileInfo(correu).fileName();
    return true;
}

// Gives the row total against which progress is shown. A database that cannot be opened or counted
// gives 0 instead of stopping the run, so the total may fall short of the rows really written.
qint64 tM72ExecucioCopia::CalculaRegistres(const tM72EntradaCopia& parEntrada)
{
    try {
        if (parEntrada.Tipus == tcsCopiaSeguretat) {
            DbConnection connexio;
            fContext.ObraBDEmpresaDeterminada(parEntrada.Programa2, parEntrada.Exercici, parEntrada.Empresa, connexio);
            if (!connexio.Connected())
                return 0;
            qint64 total = 0;
            for (const QString& taula : DbUserTables(connexio))
                total += Compta(connexio, taula, QString());
            return total;
        }
        const QStringList taules = TaulesTipus(parEntrada.Tipus);
        const QString filtre = FiltreTipus(parEntrada.Tipus, parEntrada.Programa2);
        // These two kinds have one table each, in the texts and annexes database, so the first
        // name is enough.
        if (parEntrada.Tipus == tcsCopiaSeguretat_Textos || parEntrada.Tipus == tcsCopiaSeguretat_Imatges) {
            fContext.ObraBDTextesiAnnexes();
            return Compta(fContext.ConnexioTextesiAnnexes(), taules.first(), filtre);
        }
        DbConnection connexio;
        fContext.ObraBDComuDeterminada(parEntrada.Programa2, connexio);
        if (!connexio.Connected())
            return 0;
        qint64 total = 0;
        for (const QString& taula : taules)
            total += Compta(connexio, taula, QString());
        return total;
    } catch (const std::exception&) {
        return 0;
    }
}

// Returns the archive's path. An empty path means either that the run was cancelled or that the
// database could not be opened; Executa tells the two apart by asking about the cancel right
// afterwards.
QString tM72ExecucioCopia::CreaCopiaBD(const tM72EntradaCopia& parEntrada, const QDateTime& parAra,
                                       tM72ProgresCopia* parProgres, const tM72EntornExecucioCopia& parEntorn)
{
    // Kinds other than a company take text 3326 plus their distance from
    // tcsCopiaSeguretat_Imatges, so the order of the enumeration and the order of the texts must
    // stay in step.
    if (parEntorn.Arxiu) {
        if (parEntrada.Tipus == tcsCopiaSeguretat)
            parEntorn.Arxiu(TextCopia(3317).arg(parEntrada.Empresa, NomProducteFamilia(parEntrada.Programa2),
                                                parEntrada.Exercici));
        else
            parEntorn.Arxiu(TextCopia(3326 + int(parEntrada.Tipus) - int(tcsCopiaSeguretat_Imatges)));
    }
    if (parEntrada.Tipus == tcsCopiaSeguretat) {
        DbConnection connexio;
        // The exception is dropped because the connection is then not open, and the check that
        // follows reports both cases with one message.
        try {
            ObraBDEmpresaCopia(fContext, parEntrada.Programa2, parEntrada.Exercici, parEntrada.Empresa, connexio);
        } catch (const EM72Error&) {
        }
        if (!connexio.Connected()) {
            if (parEntorn.Error)
                parEntorn.Error(TextCopia(3314).arg(parEntrada.Empresa, parEntrada.Exercici, parEntrada.Programa2));
            return {};
        }
        return CreaCopiaEmpresa(connexio, parEntrada.Programa2, parEntrada.Exercici, parEntrada.Empresa, fCarpeta,
                                fClau, parAra, parProgres);
    }
    const QString fitxer = QDir(fCarpeta).filePath(
        NomFitxerCopia(BaseNomCopia(parEntrada.Tipus, parEntrada.Programa2), parAra));
    const QList<QPair<QString, QString>> resum{{QStringLiteral("Programa2"), parEntrada.Programa2}};
    const QStringList taules = TaulesTipus(parEntrada.Tipus);
    const QString filtre = FiltreTipus(parEntrada.Tipus, parEntrada.Programa2);
    if (parEntrada.Tipus == tcsCopiaSeguretat_Textos || parEntrada.Tipus == tcsCopiaSeguretat_Imatges) {
        // The shared connection has to be opened before it is passed on. It belongs to fContext
        // and stays there after the backup, unlike the local connections of the other kinds.
        fContext.ObraBDTextesiAnnexes();
        return EscriuCopiaTaules(fContext.ConnexioTextesiAnnexes(), taules, filtre, fitxer, fClau, resum, parAra,
                                 parProgres)
                   ? fitxer
                   : QString();
    }
    // A sibling program that is not installed has no common database: no archive, no message.
    DbConnection connexio;
    try {
        fContext.ObraBDComuDeterminada(parEntrada.Programa2, connexio);
    } catch (const EM72Error&) {
        return {};
    }
    if (!connexio.Connected())
        return {};
    return EscriuCopiaTaules(connexio, taules, QString(), fitxer, fClau, resum, parAra, parProgres) ? fitxer
                                                                                                     : QString();
}

// Adds the new archive to the log. The company's name is read back from the archive's summary,
// where the key is looked up in upper case, so the archive must be complete by now.
void tM72ExecucioCopia::EscriuEntradaCopia(const tM72EntradaCopia& parEntrada, const QString& parFitxer)
{
    const QFileInfo info(parFitxer);
    QStringList linies;
    switch (parEntrada.Tipus) {
    case tcsCopiaSeguretat:
        linies << QStringLiteral("Empresa: ") + parEntrada.Empresa + u' '
                      + DonaInfoResumDeZIP(parFitxer).value(QStringLiteral("NOMBREEMPRESA")).trimmed()
               << QStringLiteral("Ejercicio: ") + parEntrada.Exercici;
        break;
    case tcsCopiaSeguretat_Textos: linies << QStringLiteral("Textos correspondencia"); break;
    case tcsCopiaSeguretat_Imatges: linies << QStringLiteral("Imagenes comunes"); break;
    case tcsCopiaSeguretat_Informes: linies << QStringLiteral("Formato Documentos"); break;
    default: linies << QStringLiteral("Usuarios y Accesos"); break;
    }
    linies << QStringLiteral("Ruta Destino: ") + QDir::toNativeSeparators(info.absolutePath()) + QDir::separator()
           << QStringLiteral("Archivo Destino: ") + info.fileName();
    EscriuEntradaZevu(4, &linies, parEntrada.Programa2);
}

// Deletes the archives in the destination folder that share the new one's base name, and logs each
// deletion. Executa calls it once for each archive written to disk.
void tM72ExecucioCopia::EsborraAnteriors(const tM72EntradaCopia& parEntrada, const QString& parNou)
{
    const QString patro = BaseNomCopia(parEntrada.Tipus, parEntrada.Programa2, parEntrada.Exercici, parEntrada.Empresa)
                          + QStringLiteral("_*.ZIP");
    QDir carpeta(fCarpeta);
    const QString nou = QFileInfo(parNou).fileName();
    for (const QString& antic : carpeta.entryList({patro}, QDir::Files)) {
        // Other archives of this same run may match the pattern and must stay. Paths are compared
        // as text, which works because both sides are built by QDir from fCarpeta.
        if (antic == nou || ArxiusEscrits.contains(carpeta.filePath(antic)))
            continue;
        // The name has to be read before the file is removed, since the log entry below still
        // needs it.
        const QString nom = DonaInfoResumDeZIP(carpeta.filePath(antic)).value(QStringLiteral("NOMBREEMPRESA")).trimmed();
        // A file that cannot be removed is neither listed nor logged, and the others still get
        // their turn.
        if (!carpeta.remove(antic))
            continue;
        ArxiusEsborrats << carpeta.filePath(antic);
        QStringList linies;
        // Read from fixed places: in "TX_2018_0001_20190102_103000.ZIP" the year starts at 3 and
        // the company at 8. This relies on a program code of two characters and on four-digit
        // numbers.
        if (parEntrada.Tipus == tcsCopiaSeguretat)
            linies << QStringLiteral("Empresa: ") + antic.mid(8, 4) + u' ' + nom
                   << QStringLiteral("Ejercicio: ") + antic.mid(3, 4);
        // The date is found from the end, because names without year and company are shorter: 8
        // for the date, 1 for the underscore, 6 for the time and 4 for ".ZIP" make 19.
        linies << QStringLiteral("Fecha/Hora Origen: ") + DataHoraDeNom(antic, antic.size() - 19)
               << QStringLiteral("Ruta Origen: ") + QDir::toNativeSeparators(carpeta.absolutePath()) + QDir::separator()
               << QStringLiteral("Archivo Origen: ") + antic;
        EscriuEntradaZevu(13, &linies, parEntrada.Programa2);
    }
}

int tM72ExecucioCopia::Executa(const tM72EntornExecucioCopia& parEntorn, const QDateTime& parAra)
{
    if (Entrades.isEmpty())
        return rcCancelada;
    // Starts from zero so that the total covers this run alone. It is complete before the first
    // archive begins, so progress can be shown against it from the start.
    TotalRegistres = 0;
    for (const tM72EntradaCopia& entrada : Entrades)
        TotalRegistres += CalculaRegistres(entrada);
    // A copy, so that its row callback can be replaced while the caller's own remains to be called
    // from inside it.
    tM72ProgresCopia progres = parEntorn.Progres;
    qint64 anteriors = 0;
    qint64 actuals = 0;
    // The writer counts rows per archive; the window counts them over the run.
    progres.Registres = [&](qint64 parFiles) {
        // With 120 rows in the first archive, row 30 of the second is shown as 150. The last count
        // is kept in actuals and added to anteriors once the archive has ended.
        actuals = parFiles;
        if (parEntorn.Progres.Registres)
            parEntorn.Progres.Registres(anteriors + parFiles);
    };
    const auto cancelat = [&] { return parEntorn.Progres.Cancelat && parEntorn.Progres.Cancelat(); };
    QList<QPair<tM72EntradaCopia, QString>> escrits;
    for (const tM72EntradaCopia& entrada : Entrades) {
        if (cancelat())
            return rcCancelada;
        // Cleared for each entry: one that writes no rows would otherwise add the previous
        // archive's count again.
        actuals = 0;
        QString fitxer;
        // An archive that could not be created sends the user back to the options, while any other
        // error ends the run as cancelled. Archives finished before that stay in the folder, and
        // no older ones are deleted.
        try {
            fitxer = CreaCopiaBD(entrada, parAra, &progres, parEntorn);
        } catch (const EM72CopiaNoCreada& error) {
            if (parEntorn.Error)
                parEntorn.Error(error.Missatge());
            return rcTornaOpcions;
        } catch (const EM72Error& error) {
            if (parEntorn.Error)
                parEntorn.Error(TextCopia(3309) + u'\n' + error.Missatge());
            return rcCancelada;
        }
        anteriors += actuals;
        // Asked before looking at the path, because a cancelled archive also gives an empty one.
        // An empty path that gets past this belongs to an entry that could not be opened, and the
        // run goes on with the next.
        if (cancelat())
            return rcCancelada;
        if (fitxer.isEmpty())
            continue;
        // Mailed archives do not enter ArxiusEscrits or escrits, so the deletion at the end has
        // nothing to do for them.
        if (fCorreu) {
            try {
                if (!EnviaPerCorreu(entrada, fitxer, parEntorn))
                    return rcCancelada;
            } catch (const EM72Error& error) {
                if (parEntorn.Error)
                    parEntorn.Error(error.Missatge());
            }
            continue;
        }
        // Recorded before the log entry is written: if logging fails, the error is shown but the
        // archive still counts as written.
        ArxiusEscrits << fitxer;
        escrits << qMakePair(entrada, fitxer);
        try {
            EscriuEntradaCopia(entrada, fitxer);
        } catch (const EM72Error& error) {
            if (parEntorn.Error)
                parEntorn.Error(error.Missatge());
        }
    }
    // Older archives go only once every new one is there, and only those of what was written.
    if (OpcioMarcada(fOpcions, copia::Esborrar)) {
        // An error here is reported but does not change the result, since the new archives are
        // already in place. It does end the loop, so the remaining entries keep their older
        // archives.
        try {
            for (const auto& [entrada, fitxer] : escrits)
                EsborraAnteriors(entrada, fitxer);
        } catch (const EM72Error& error) {
            if (parEntorn.Error)
                parEntorn.Error(error.Missatge());
        }
    }
    // Also returned when some entries were passed over because their database did not open.
    return rcFeta;
}
