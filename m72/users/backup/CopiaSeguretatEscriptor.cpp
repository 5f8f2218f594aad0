/*
 * Writes tables into a backup archive: for each one a .DEF member with its structure and a .DAT
 * member with its rows, and at the end a summary. CreaCopiaEmpresa gathers a company's tables and
 * summary values and passes them to EscriuCopiaTaules, which walks the tables. For each table
 * EstructuraTaula describes the columns and decides how they are selected, and ExportaDades turns
 * the rows into text by that description. The column and selection lists are matched by position,
 * so their order must not change between the two. Cancelling returns false or an empty path, while
 * failures leave as exceptions.
 */
#include "CopiaSeguretatEscriptor.h"

#include "DbConnection.h"
#include "CodePages.h"
#include "CopiaSeguretatLots.h"
#include "DbMetadata.h"
#include "FirebirdServerFunctions.h"
#include "M72.BD.h"
#include "M72.BD.Driver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <vector>

namespace {

// Bytes of row text gathered before they are written to the destination.
constexpr int cMidaBuffer = 1 << 16;

// The backup's reads in one read-only transaction, unless the caller has one open: a
// transaction of their own for each table and each question about its structure would be
// begun and ended (on Firebird a commit that waits for the disk) a hundred times a company.
class tLecturaCopia {
public:
    // fPropia records whether the transaction was begun here. One that the caller already had open
    // is used but neither committed nor rolled back.
    explicit tLecturaCopia(DbConnection& parConnexio) : fConnexio(parConnexio)
    {
        if (!parConnexio.InTransaction()) {
            parConnexio.StartTransactionReadOnly();
            fPropia = true;
        }
    }
    // Reached with fPropia still set when the reads were cut short by a cancel or an exception.
    // The rollback's own error is swallowed because throwing from a destructor while another
    // exception is on its way would end the program.
    ~tLecturaCopia()
    {
        if (fPropia && fConnexio.InTransaction()) {
            try {
                fConnexio.Rollback();
            } catch (const DbEngineError&) {
                // The reads are over; a connection that failed ends its transaction itself.
            }
        }
    }
    tLecturaCopia(const tLecturaCopia&) = delete;
    tLecturaCopia& operator=(const tLecturaCopia&) = delete;
    void Acaba()
    {
        // The flag is cleared before the commit, so if Commit throws, the destructor does not try
        // to roll back as well.
        if (fPropia) {
            fPropia = false;
            fConnexio.Commit();
        }
    }

private:
    DbConnection& fConnexio;
    bool fPropia = false;
};

// Gives the first column of the first row, or an empty string when there is no row or no valid
// value. CreaCopiaEmpresa can therefore read a setting without checking first that it was ever
// filled in.
QString ValorPrimeraFila(DbConnection& parConnexio, const QString& parSQL)
{
    auto query = parConnexio.Open(parSQL);
    if (!query->Next() || !query->Value(0).isValid())
        return QString();
    return query->Value(0).toString().trimmed();
}

// How the data of a column is read: by its name, or as the ISO 8859-1 bytes its table keeps
// (a CHAR without the blanks that fill it, as a CHAR value is read by name).
enum class tLecturaCamp { PerNom, Latin1Fix, Latin1Variable };

// Two lists in step: entry i of each belongs to column i of the table and to entry i of the
// tM72CampCopia list.
struct tSeleccioCamps {
    QStringList Expressions;
    QList<tLecturaCamp> Lectures;
};

// Fills parCamps and parSeleccio in the same pass that writes the text, one CRLF-ended line per
// column, so all three follow the order of parColumnes. parClau must hold upper-case names, since
// the column name is put in upper case before it is looked up.
QByteArray EstructuraTaula(const QString& parTaula, const QList<DbColumnInfo>& parColumnes, const QStringList& parClau,
                           QList<tM72CampCopia>& parCamps, tSeleccioCamps& parSeleccio)
{
    QByteArray text;
    parCamps.clear();
    parSeleccio = {};
    for (const DbColumnInfo& columna : parColumnes) {
        parSeleccio.Expressions << DbRawTextSelect(columna);
        // When DbRawTextSelect gives back the plain column name there is no raw form to read, so
        // the column is read by name even if it is Latin-1. Otherwise a char column needs its
        // filling blanks cut off later and the others do not.
        parSeleccio.Lectures << (!columna.Latin1 || parSeleccio.Expressions.constLast() == columna.Name
                                     ? tLecturaCamp::PerNom
                                 : columna.TypeName == QLatin1String("char") ? tLecturaCamp::Latin1Fix
                                                                             : tLecturaCamp::Latin1Variable);
        tM72CampCopia camp;
        camp.Nom = columna.Name;
        camp.Tipus = TipusCopiaDeTipusBD(columna.TypeName);
        if (camp.Tipus == QLatin1String("numeric")) {
            camp.Longitud = columna.Precision;
            camp.Decimals = columna.Scale;
        } else if (camp.Tipus == QLatin1String("char")) {
            camp.Longitud = columna.Length;
        }
        // A column that numbers itself is written as not null even if the database reports it as
        // nullable.
        camp.NotNull = !columna.Nullable || columna.AutoIncrement;
        // Only a whole-number column can number itself.
        const bool enter = camp.Tipus == QLatin1String("int") || camp.Tipus == QLatin1String("bigint")
                           || (camp.Tipus == QLatin1String("numeric") && camp.Decimals == 0);
        // AUTOINC is tested before KEY, so a primary key column that numbers itself is marked
        // AUTOINC alone.
        if (columna.AutoIncrement || (enter && EsColumnaAutoinc(parTaula, columna.Name)))
            camp.Clau = QStringLiteral("AUTOINC");
        else if (parClau.contains(columna.Name.toUpper()))
            camp.Clau = QStringLiteral("KEY");
        camp.Default = columna.Default == QLatin1String("0.00") ? QStringLiteral("0") : columna.Default;
        const QString linia = LiniaEstructura(camp);
        // Below 0x80 Latin-1 and Windows-1252 have the same bytes, so the plain conversion is
        // enough; the code page conversion is kept for lines with other characters.
        const bool ascii = std::all_of(linia.cbegin(), linia.cend(), [](QChar c) { return c.unicode() < 0x80; });
        text += (ascii ? linia.toLatin1() : CodificaCodePageSubstituint(linia, CodePage::Windows1252)) + "\r\n";
        parCamps << camp;
    }
    return text;
}

// Rows travel from the query into lots, from the lots through escriuFila into a text buffer, and
// from there to parDesti in large writes. parRegistres is carried on, not reset, so the caller
// decides what the count covers.
bool ExportaDades(DbConnection& parConnexio, const QString& parTaula, const QList<tM72CampCopia>& parCamps,
                  const tSeleccioCamps& parSeleccio, const QString& parWhere, QIODevice& parDesti,
                  tM72ProgresCopia* parProgres, qint64& parRegistres)
{
    std::unique_ptr<DbQuery> query;
    // parWhere goes into the statement as it stands: columns A and B of ANEXOS give "SELECT A,B
    // FROM ANEXOS WHERE " plus the filter. The caller answers for its being valid SQL.
    if (parWhere.trimmed().isEmpty())
        query = parConnexio.OpenTableRows(parTaula, parSeleccio.Expressions);
    else
        query = parConnexio.Open(QStringLiteral("SELECT ") + parSeleccio.Expressions.join(u',') + QStringLiteral(" FROM ")
                                 + parTaula + QStringLiteral(" WHERE ") + parWhere);
    // How each column is written is told once for the whole table.
    struct tColumna {
        tM72ClasseCampCopia Classe;
        tLecturaCamp Lectura;
        // Points into parCamps, so that list must stay unchanged until the last row is written.
        const QString* Tipus;
    };
    std::vector<tColumna> columnes;
    columnes.reserve(std::size_t(parCamps.size()));
    for (qsizetype i = 0; i < parCamps.size(); ++i) {
        const tM72ClasseCampCopia classe = ClasseCampCopia(parCamps.at(i));
        // Raw bytes are taken for character columns only; other classes go through the general
        // conversion whatever the selection says.
        columnes.push_back({classe,
                            classe == tM72ClasseCampCopia::Caracter ? parSeleccio.Lectures.at(i) : tLecturaCamp::PerNom,
                            &parCamps.at(i).Tipus});
    }
    // The buffer is emptied between rows, not inside one, so the last row may run past the 65536
    // mark. The extra quarter, 81920 bytes in all, leaves room for that.
    tM72BufferDadesCopia text(cMidaBuffer + cMidaBuffer / 4);
    // A short write, as on a full disk, is an error here: going on would leave a data member with
    // a hole in it. The buffer is cleared after the write has succeeded.
    const auto buida = [&]() {
        if (text.Mida() > 0 && parDesti.write(text.Dades(), text.Mida()) != text.Mida())
            throw EM72CopiaSeguretat(TextCopia(3309));
        text.Buida();
    };
    const int mida = int(columnes.size());
    const auto escriuFila = [&](const QVariant* parValors) {
        for (int i = 0; i < mida; ++i) {
            if (i > 0)
                text.Afegeix(',');
            const QVariant& valor = parValors[i];
            const tColumna& columna = columnes[std::size_t(i)];
            // The value's type is checked as well because a column selected as bytes may still
            // give something else, a null for instance. Such a value goes through AfegeixCampCopia
            // like the rest.
            if (columna.Lectura != tLecturaCamp::PerNom && valor.typeId() == QMetaType::QByteArray) {
                const QByteArray& bytes = *static_cast<const QByteArray*>(valor.constData());
                // For a fixed-length column "AB" followed by two blanks goes from 4 bytes to 2,
                // and one of nothing but blanks goes to 0. The value itself is not changed, just
                // the length that is written.
                qsizetype llargada = bytes.size();
                if (columna.Lectura == tLecturaCamp::Latin1Fix)
                    while (llargada > 0 && bytes.at(llargada - 1) == ' ')
                        --llargada;
                AfegeixTextLatin1CampCopia(text, bytes.constData(), llargada);
                continue;
            }
            AfegeixCampCopia(text, valor, columna.Classe, *columna.Tipus);
        }
        text.Afegeix("\r\n", 2);
        if (text.Mida() >= cMidaBuffer)
            buida();
    };
    // The rows' values are made in the lots' room, without a list of their own per row.
    tM72EscripturaPerLots lots(mida, [&](const tM72LotFiles& parLot) {
        // This may run on a second thread while the loop below reads on. Until lots.Acaba()
        // returns, the text buffer and parDesti must be touched from here alone.
        for (int fila = 0; fila < parLot.Files(); ++fila)
            escriuFila(parLot.Fila(fila));
    });
    // The row is read straight into the lot's next free place, and Afegida then counts it in. The
    // end of the rows is found before Afegida, so the unused place is not written.
    while (query->NextInto(lots.Lot().Seguent(), mida)) {
        lots.Lot().Afegida();
        // The count runs on across the tables of a run, so the question comes at rows 0, 100, 200
        // of the whole run. A small table may pass without being asked, which EscriuCopiaTaules
        // makes up for after each table.
        if (parProgres && parRegistres % 100 == 0 && parProgres->Cancelat && parProgres->Cancelat())
            return false;
        ++parRegistres;
        if (parProgres && parProgres->Registres)
            parProgres->Registres(parRegistres);
        if (lots.Lot().Ple())
            lots.Lliura();
    }
    // The order matters: the lots must be finished first, because their last rows are still to
    // reach the buffer. Emptying the buffer before that would lose the end of the table.
    lots.Acaba();
    buida();
    return true;
}

}  // namespace

// For one table on its own: the structure is asked for this table alone and the selection is
// thrown away, since no rows are read here.
QByteArray CreaStreamEstructuraTaula(DbConnection& parConnexio, const QString& parTaula,
                                     QList<tM72CampCopia>& parCamps)
{
    tSeleccioCamps seleccio;
    return EstructuraTaula(parTaula, DbTableColumns(parConnexio, parTaula), DbPrimaryKey(parConnexio, parTaula),
                           parCamps, seleccio);
}

bool ExportaDadesTaula(DbConnection& parConnexio, const QString& parTaula, const QList<tM72CampCopia>& parCamps,
                       const QString& parWhere, QIODevice& parDesti, tM72ProgresCopia* parProgres,
                       qint64& parRegistres)
{
    // The caller gives the fields without the selection that EstructuraTaula makes, so each column
    // is read by its plain name.
    tSeleccioCamps seleccio;
    for (const tM72CampCopia& camp : parCamps) {
        seleccio.Expressions << camp.Nom;
        seleccio.Lectures << tLecturaCamp::PerNom;
    }
    return ExportaDades(parConnexio, parTaula, parCamps, seleccio, parWhere, parDesti, parProgres, parRegistres);
}

bool EscriuCopiaTaules(DbConnection& parConnexio, const QStringList& parTaules, const QString& parWhere,
                       const QString& parFitxer, const QString& parClau,
                       const QList<QPair<QString, QString>>& parResum, const QDateTime& parMoment,
                       tM72ProgresCopia* parProgres)
{
    tM72ArxiuCopiaEscriptura arxiu(parFitxer, ClauArxiuCopia());
    QStringList membres;
    for (const QString& taula : parTaules) {
        // Names are put into SQL text without quotes, so every one must be a plain identifier.
        // They are all checked before the first table is read.
        if (!DbIsIdentifier(taula))
            throw EM72CopiaSeguretat(TextCopia(46392).arg(taula));
        // The members are announced in the order in which the loop below adds them: for TEXTOS
        // that is TEXTOS.DEF, TEXTOS.DAT and then Resumen.Txt. Change both places together.
        membres << taula.toUpper() + QStringLiteral(".DEF") << taula.toUpper() + QStringLiteral(".DAT");
    }
    membres << QStringLiteral("Resumen.Txt");
    // Each table's data is compressed while the next one is read.
    arxiu.AnunciaMembres(membres);
    tLecturaCopia lectura(parConnexio);
    // The structure of every table asked at once, not table by table.
    const QHash<QString, QList<DbColumnInfo>> columnes = DbColumnsOfTables(parConnexio);
    const QHash<QString, QStringList> claus = DbPrimaryKeysOfTables(parConnexio);
    // One count for all the tables: after a first table of 3 rows, the second one starts at 4.
    qint64 registres = 0;
    const auto cancelat = [&]() { return parProgres && parProgres->Cancelat && parProgres->Cancelat(); };
    for (const QString& taula : parTaules) {
        if (parProgres && parProgres->Taula)
            parProgres->Taula(taula);
        QList<tM72CampCopia> camps;
        tSeleccioCamps seleccio;
        // The lookup uses the upper-case name. A table missing from the general answer is asked
        // about on its own.
        const auto trobades = columnes.constFind(taula.toUpper());
        arxiu.AfegeixMembre(taula.toUpper() + QStringLiteral(".DEF"),
                            trobades != columnes.cend()
                                ? EstructuraTaula(taula, *trobades, claus.value(taula.toUpper()), camps, seleccio)
                                : EstructuraTaula(taula, DbTableColumns(parConnexio, taula),
                                                  DbPrimaryKey(parConnexio, taula), camps, seleccio));
        tM72DadesMembreCopia dades;
        // The second test catches a cancel that came after the last question inside ExportaDades,
        // or during a table too short to ask again.
        if (!ExportaDades(parConnexio, taula, camps, seleccio, parWhere, dades, parProgres, registres) || cancelat())
            return false;  // the archive object discards everything
        dades.Acaba();
        arxiu.AfegeixDades(taula.toUpper() + QStringLiteral(".DAT"), dades);
    }
    // The reads end with the last table, so no transaction stays open while the archive is being
    // finished. If the commit fails, the exception leaves before Tanca.
    lectura.Acaba();
    QList<QPair<QString, QString>> resum;
    resum << qMakePair(QStringLiteral("VerCpy"), QStringLiteral("1.0"));
    resum << parResum;
    // The moment is split into two lines, such as 20190102 and 103000. It comes from the caller,
    // so the summary can agree with the archive's name.
    resum << qMakePair(QStringLiteral("FechaCopia"), parMoment.toString(QStringLiteral("yyyyMMdd")));
    resum << qMakePair(QStringLiteral("HoraCopia"), parMoment.toString(QStringLiteral("HHmmss")));
    arxiu.AfegeixMembre(QStringLiteral("Resumen.Txt"), TextResumCopia(resum, parClau));
    // Tanca is what completes the archive, so it has to stay the last step: any earlier way out
    // leaves it unfinished.
    arxiu.Tanca();
    return true;
}

void ObraBDEmpresaCopia(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                        const QString& parEmpresa, DbConnection& parConnexio)
{
    // The function passed here adjusts the connection's parameters before it connects; changing
    // them afterwards would not affect the open session. An existing "Compress=" entry is replaced
    // and none is added when there is none.
    parContext.ObraBDEmpresaDeterminada(parPrograma2, parExercici, parEmpresa, parConnexio, [](DbConnection& parSenseConnectar) {
        if (!DbIsMySql(parSenseConnectar) || !IsThisMachine(parSenseConnectar.Param(QStringLiteral("Server"))))
            return;
        for (QString& param : parSenseConnectar.Params())
            if (param.startsWith(QLatin1String("Compress="), Qt::CaseInsensitive))
                param = QStringLiteral("Compress=False");
    });
}

QString CreaCopiaEmpresa(DbConnection& parConnexioEmpresa, const QString& parPrograma2, const QString& parExercici,
                         const QString& parEmpresa, const QString& parCarpeta, const QString& parClau,
                         const QDateTime& parMoment, tM72ProgresCopia* parProgres)
{
    QStringList taules;
    const QString taulaIni = parPrograma2 + QStringLiteral("INI");
    QString verDat;
    QString nomEmpresa;
    {
        // This block has a transaction of its own, ended before EscriuCopiaTaules begins another.
        // Left open, it would be taken there for the caller's and would last through the whole
        // backup.
        tLecturaCopia lectura(parConnexioEmpresa);
        taules = DbUserTables(parConnexioEmpresa);
        // For program "TX" the table is "TXINI", looked up with exactly that spelling. Without it
        // the data version stays empty and the name comes from the company's own row.
        if (taules.contains(taulaIni)) {
            verDat = ValorPrimeraFila(parConnexioEmpresa, QStringLiteral("SELECT I_VERDAT FROM ") + taulaIni);
            nomEmpresa = ValorPrimeraFila(parConnexioEmpresa, QStringLiteral("SELECT I_EMPRESA FROM ") + taulaIni);
        }
        // The restore's chooser names the company from the archive's summary alone.
        if (nomEmpresa.trimmed().isEmpty())
            nomEmpresa = NomEmpresaDeLaSevaFila(parConnexioEmpresa, QString(), parEmpresa.toInt());
        lectura.Acaba();
    }
    // Padded to four characters with zeros: "1" becomes "0001", and a text already that long is
    // left as it is. The summary and the file name use the same padded texts.
    const QString exercici = parExercici.rightJustified(4, u'0');
    const QString empresa = parEmpresa.rightJustified(4, u'0');
    const QList<QPair<QString, QString>> resum{{QStringLiteral("VerDat"), verDat},
                                               {QStringLiteral("Programa2"), parPrograma2},
                                               {QStringLiteral("NumeroEmpresa"), empresa},
                                               {QStringLiteral("NombreEmpresa"), nomEmpresa},
                                               {QStringLiteral("Ejercicio"), exercici}};
    const QString fitxer = QDir(parCarpeta).filePath(
        NomFitxerCopia(BaseNomCopia(tcsCopiaSeguretat, parPrograma2, exercici, empresa), parMoment));
    if (!EscriuCopiaTaules(parConnexioEmpresa, taules, QString(), fitxer, parClau, resum, parMoment, parProgres))
        return QString();
    return fitxer;
}
