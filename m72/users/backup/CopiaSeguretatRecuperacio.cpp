/*
 * Restores archives into the database. A company archive is loaded table by table into a temporary
 * database, which takes the company's name only once it is complete, so a cancelled or failed load
 * leaves the company's own data as they were. A common archive replaces rows directly in tables of
 * the connection it is given, under one transaction scope. Both ways check the archive first with
 * ComprovaArxiuCopia and load rows through CarregaDadesTaula, where false means that the user
 * cancelled and errors travel as exceptions.
 */
#include "CopiaSeguretatRecuperacio.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbRowInserter.h"
#include "DbTransactionScope.h"
#include "M72.BD.DDLComu.h"
#include "M72.BD.Estruc.h"
#include "M72.BD.FireBird.DDL.h"
#include "M72.BD.MySQL.DDL.h"
#include "M72.BD.h"
#include "Money.h"

#include <QFileInfo>
#include <QSet>

namespace {

// Kept rows between two questions about cancelling.
constexpr int cFilesPerLot = 400;
// Bytes the reader has to advance before the progress is told again.
constexpr qsizetype cBytesPerAvis = 16384;

QString NomDat(const QString& parTaula)
{
    return parTaula + QStringLiteral(".DAT");
}

tM72Constraints ConstraintDe(const QString& parTaula, const tM72CampCopia& parCamp)
{
    // A generator key is left out of the INSERT by CarregaDadesTaula and numbered afresh by the
    // engine. The SII detail tables get a plain key instead, because their value has to be
    // written: it is the new number of their header row.
    if (parCamp.Clau == QLatin1String("AUTOINC"))
        return EsTaulaDetallSII(parTaula) ? tcPrimarykey : tcPrimaryKeyGenerator;
    if (parCamp.Clau == QLatin1String("KEY"))
        return tcPrimarykey;
    return parCamp.NotNull ? tcNormal : tcAdmetNull;
}

// Rebuilds a table definition from the structure kept in the archive, so that the program's own
// DDL builders can create the table as it was when archived, whatever the current definitions say.
tM72DefTaula DefinicioDe(const QString& parTaula, const QList<tM72CampCopia>& parCamps)
{
    tM72DefTaula definicio;
    definicio.Nom = parTaula;
    definicio.TipusBaseDades = tM72BD_Empresa;
    definicio.DefCamps = std::make_shared<tM72DefinicioCamps>();
    for (const tM72CampCopia& camp : parCamps) {
        tM72TipusDada tipus = tCaracter;
        int longitud = camp.Longitud;
        int decimals = 0;
        QVariant defecte;
        const QString& t = camp.Tipus;
        if (t == QLatin1String("char")) {
            tipus = tCaracter;
            if (!camp.Default.isEmpty())
                defecte = camp.Default;
        } else if (t == QLatin1String("int") || t == QLatin1String("bigint") || t == QLatin1String("numeric")) {
            tipus = tNumeric;
            decimals = t == QLatin1String("numeric") ? camp.Decimals : 0;
            // The archive's length is replaced for whole numbers: 9 digits for "int" and 18 for
            // "bigint".
            if (t == QLatin1String("int"))
                longitud = 9;
            else if (t == QLatin1String("bigint"))
                longitud = 18;
            if (!camp.Default.isEmpty()) {
                // Blanks are taken out before the default is read, with a point as the decimal
                // sign. A column without decimals gets the whole units only, and a default that
                // cannot be read is left out.
                if (const auto valor = Money::tryFromString(QString(camp.Default).remove(u' '), u'.'))
                    defecte = decimals > 0 ? valor->toVariant() : QVariant(valor->units() / Money::UnitsPerWhole);
            }
        } else if (t == QLatin1String("memo")) {
            tipus = tMemorandum;
        } else if (t == QLatin1String("date")) {
            tipus = tData;
            const QDate data = QDate::fromString(camp.Default, QStringLiteral("yyyyMMdd"));
            if (data.isValid())
                defecte = data;
        } else if (t == QLatin1String("time")) {
            tipus = tHora;
        } else {
            // A type name matched by none of the branches above ends up here, as a date with time.
            tipus = tDataHora;
        }
        definicio.DefCamps->Add(camp.Nom, tipus, ConstraintDe(parTaula, camp), quint16(longitud), quint8(decimals),
                                d_No, defecte);
    }
    return definicio;
}

// On Firebird a text column of the program's definitions is CHAR, which pads its values with
// blanks and gives them back without any at the end: the blanks a VARCHAR value ends with
// would be lost. The archive names both "char", so the restore makes each a VARCHAR of its
// length (what the other engine makes of it too); values that came from a CHAR column were
// written without their filling blanks and read back the same.
QString DDLTextVariable(QString parDDL, const QList<tM72CampCopia>& parCamps)
{
    for (const tM72CampCopia& camp : parCamps) {
        if (camp.Tipus != QLatin1String("char"))
            continue;
        // Each column is "NAME CHAR(n)...", after the opening parenthesis or a comma.
        for (const char* abans : {"(", ","}) {
            // The opening parenthesis or comma is part of the search so that a column NOM is not
            // found inside another such as A_NOM.
            const QString definicio = QLatin1String(abans) + camp.Nom + QStringLiteral(" CHAR(");
            const qsizetype lloc = parDDL.indexOf(definicio);
            if (lloc >= 0) {
                // The last five characters of the match are "CHAR(", so "VAR" goes in just before
                // them: "(NOM CHAR(" has ten characters and the insertion falls at the fifth,
                // giving "(NOM VARCHAR(".
                parDDL.insert(lloc + definicio.size() - 5, QStringLiteral("VAR"));
                break;
            }
        }
    }
    return parDDL;
}

// The memo columns of a table that keep bytes rather than text: a memo of the archive is the
// raw bytes of the value, and goes into such a column unchanged. MariaDB tells text columns by
// their type ("longtext"...), Firebird by the blob's subtype (1: text).
QSet<QString> ColumnesMemoText(DbConnection& parDesti, const QString& parTaula,
                               const QList<DbColumnInfo>& parColumnes)
{
    QSet<QString> text;
    if (DbIsMySql(parDesti)) {
        for (const DbColumnInfo& columna : parColumnes)
            if (columna.TypeName.endsWith(QLatin1String("text")))
                text.insert(columna.Name.toUpper());
        return text;
    }
    auto query = parDesti.Open(QStringLiteral(
        "SELECT RF.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " WHERE RF.RDB$RELATION_NAME = :TABLA AND F.RDB$FIELD_TYPE = 261 AND F.RDB$FIELD_SUB_TYPE = 1"),
        DbParams({{"TABLA", parTaula.toUpper()}}));
    // Firebird may pad the names in its system tables with blanks; untrimmed they would not match
    // the archive's column names.
    while (query->Next())
        text.insert(query->Value(0).toString().trimmed().toUpper());
    return text;
}

EM72CopiaSeguretat ArxiuNoValid(const QString& parFitxer)
{
    return EM72CopiaSeguretat(TextCopia(46390).arg(QFileInfo(parFitxer).fileName()));
}

}  // namespace

// Checks the archive before anything is written and returns its tables in the order of its
// members. That order matters to the restore, since an SII header table has to be loaded ahead of
// its details.
QList<QPair<QString, QList<tM72CampCopia>>> ComprovaArxiuCopia(tM72ArxiuCopiaLectura& parArxiu,
                                                               const QString& parFitxer)
{
    const QStringList membres = parArxiu.Membres();
    if (!membres.contains(QStringLiteral("Resumen.Txt"), Qt::CaseInsensitive))
        throw ArxiuNoValid(parFitxer);
    LlegeixResumCopia(parArxiu.Llegeix(QStringLiteral("Resumen.Txt")));
    QList<QPair<QString, QList<tM72CampCopia>>> taules;
    for (const QString& membre : membres) {
        if (!membre.endsWith(QLatin1String(".DEF"), Qt::CaseInsensitive))
            continue;
        const QString taula = membre.left(membre.size() - 4).toUpper();
        // The table name comes from a member's name and is later joined into SQL text, where it
        // cannot be a parameter, so it must be a plain identifier.
        if (!DbIsIdentifier(taula))
            throw EM72CopiaSeguretat(TextCopia(46392).arg(taula));
        // A structure without its data member, or with no fields, refuses the whole archive rather
        // than restoring part of it.
        if (!parArxiu.TeMembre(NomDat(taula)))
            throw ArxiuNoValid(parFitxer);
        const QList<tM72CampCopia> camps = LlegeixEstructura(parArxiu.Llegeix(membre));
        if (camps.isEmpty())
            throw ArxiuNoValid(parFitxer);
        taules << qMakePair(taula, camps);
    }
    if (taules.isEmpty())
        throw ArxiuNoValid(parFitxer);
    return taules;
}

// Creates the table and loads its rows. On false the table stays behind, created but without its
// rows, and the caller has to drop the database that holds it.
bool RecuperaTaulaCopia(tM72ArxiuCopiaLectura& parArxiu, DbConnection& parDesti, const QString& parTaula,
                        const QList<tM72CampCopia>& parCamps, QHash<qint64, qint64>& parMapaSII,
                        tM72ProgresCopia* parProgres)
{
    const tM72DefTaula definicio = DefinicioDe(parTaula, parCamps);
    const QString ddl = DbIsMySql(parDesti) ? tM72MySQLDDL::DonaDDLCrearTaula(definicio, te_edEstructura)
                                            : DDLTextVariable(tM72FireBirdDDL::DonaDDLCrearTaula(definicio, te_edEstructura),
                                                              parCamps);
    // Firebird builds a primary key's index over loaded rows at once, faster than it keeps it
    // up row after row: the table is made without its key and gets it once its rows are in.
    QString clau;
    QString taulaSenseClau = ddl;
    if (!DbIsMySql(parDesti)) {
        const QString inici = QStringLiteral(",") + cM72FiLiniaDDL + QStringLiteral("CONSTRAINT PK_") + parTaula + cM72FiLiniaDDL;
        const qsizetype lloc = ddl.indexOf(inici);
        const qsizetype fi = lloc >= 0 ? ddl.indexOf(u')', lloc + inici.size()) : -1;
        // The cut runs from the comma before the constraint to the first closing parenthesis after
        // its name. What follows the name is kept in clau for the ALTER TABLE below. If the text
        // is not found, clau stays empty and the table is created with its key in place.
        if (fi > 0) {
            clau = ddl.mid(lloc + inici.size(), fi + 1 - lloc - inici.size());
            taulaSenseClau.remove(lloc, fi + 1 - lloc);
        }
    }
    parDesti.ExecuteScript(taulaSenseClau);
    // The key is added only after the load has committed; a cancelled load returns before it.
    if (!CarregaDadesTaula(parArxiu, parDesti, parTaula, parCamps, parMapaSII, parProgres))
        return false;
    if (!clau.isEmpty())
        parDesti.ExecSQL(QStringLiteral("ALTER TABLE ") + parTaula + QStringLiteral(" ADD CONSTRAINT PK_") + parTaula + u' ' + clau);
    return true;
}

namespace {

// The rows of a table sent to the engine a lot at a time: on MySQL one INSERT of many rows
// (prepared once for a full lot), elsewhere through the engine's own load of rows, each row
// as it is read.
class tLotInsercio {
public:
    // The order of parColumnes fixes the order in which each row's values must be filled. Outside
    // MySQL the rows go straight to fCarrega and no statement is built.
    tLotInsercio(DbConnection& parDesti, const QString& parTaula, const QStringList& parColumnes)
        : fDesti(parDesti), fColumnes(int(parColumnes.size()))
    {
        if (!DbIsMySql(parDesti))
            fCarrega = std::make_unique<DbRowInserter>(parDesti, parTaula, parColumnes);
        fInici = QStringLiteral("INSERT INTO ") + parTaula + QStringLiteral(" (") + parColumnes.join(u',')
                 + QStringLiteral(") VALUES ");
        fFila = u'(' + QStringList(fColumnes, QStringLiteral("?")).join(u',') + u')';
        // The placeholders of one statement stay well within what the server takes (65,535).
        if (DbIsMySql(parDesti))
            fMaximFiles = qBound(1, cMaximValors / qMax(fColumnes, 1), cMaximFiles);
        fValors.reserve(fColumnes * fMaximFiles);
    }

    // The values of a new row, all null, to be filled.
    QVariant* NovaFila()
    {
        // The pointer holds only until the next call that resizes fValors. Each row begun here has
        // to end in either FilaFeta or DescartaFila, or the values would no longer match the row
        // count.
        fValors.resize(fValors.size() + fColumnes);
        return fValors.data() + fValors.size() - fColumnes;
    }
    // Takes back the last row begun; the rows before it stay in the lot.
    void DescartaFila() { fValors.resize(fValors.size() - fColumnes); }
    // The row filled is kept; the lot is sent when full or past its bytes.
    void FilaFeta(qsizetype parBytes)
    {
        if (fCarrega) {
            fCarrega->Add(fValors.constData());
            fValors.resize(0);
            return;
        }
        ++fFiles;
        fBytes += parBytes;
        // The size is looked at after the row is in, so a lot can pass the limit by its last row,
        // and one very long row goes out with whatever was waiting.
        if (fFiles >= fMaximFiles || fBytes >= cMaximBytes)
            Envia();
    }
    void Envia()
    {
        if (fFiles == 0)
            return;
        // The statement must have exactly as many placeholders as there are values waiting, hence
        // one text per row count.
        fDesti.ExecSQLPositional(Sentencia(fFiles), fValors);
        fValors.resize(0);
        fFiles = 0;
        fBytes = 0;
    }
    // Every row is in the table (still within the transaction).
    void Acaba()
    {
        // The last lot is usually not full, so it has to be sent here; there is no destructor that
        // would do it.
        Envia();
        if (fCarrega)
            fCarrega->Finish();
    }

private:
    static constexpr int cMaximFiles = 500;
    static constexpr int cMaximValors = 20000;
    // A lot of long texts goes out before it holds more than this of the archive's bytes.
    static constexpr qsizetype cMaximBytes = qsizetype(1) << 20;

    const QString& Sentencia(int parFiles)
    {
        // Texts are kept by row count. A table of 1200 short rows in lots of 500 needs two: one
        // for 500, used twice, and one for the last 200.
        QString& sentencia = fSentencies[parFiles];
        if (sentencia.isEmpty()) {
            sentencia.reserve(fInici.size() + parFiles * (fFila.size() + 1));
            sentencia = fInici;
            for (int i = 0; i < parFiles; ++i) {
                if (i > 0)
                    sentencia += u',';
                sentencia += fFila;
            }
        }
        return sentencia;
    }

    DbConnection& fDesti;
    const int fColumnes;
    int fMaximFiles = 1;
    QString fInici;
    QString fFila;
    QHash<int, QString> fSentencies;
    QVariantList fValors;
    int fFiles = 0;
    qsizetype fBytes = 0;
    std::unique_ptr<DbRowInserter> fCarrega;
};

}  // namespace

// Loads a table's data member into a table that already exists, matching columns by name.
// parMapaSII lives across calls: a header table fills it with old and new row numbers, and the
// detail tables loaded after it translate their R_ID through it.
bool CarregaDadesTaula(tM72ArxiuCopiaLectura& parArxiu, DbConnection& parDesti, const QString& parTaula,
                       const QList<tM72CampCopia>& parCamps, QHash<qint64, qint64>& parMapaSII,
                       tM72ProgresCopia* parProgres)
{
    const bool capcaleraSII = EsTaulaCapcaleraSII(parTaula);
    const bool detallSII = !capcaleraSII && parTaula.toUpper().mid(2).startsWith(QLatin1String("SII"))
                           && (parTaula.toUpper().mid(2, 4) == QLatin1String("SIIA")
                               || parTaula.toUpper().mid(2, 4) == QLatin1String("SIIB"));
    // A new header table starts its own numbering, so the numbers of the one before must not reach
    // its details.
    if (capcaleraSII)
        parMapaSII.clear();
    if (parProgres && parProgres->Taula)
        parProgres->Taula(parTaula);

    QStringList columnesDesti;
    const QList<DbColumnInfo> infoDesti = DbTableColumns(parDesti, parTaula);
    for (const DbColumnInfo& columna : infoDesti)
        columnesDesti << columna.Name.toUpper();
    const QSet<QString> memosText = ColumnesMemoText(parDesti, parTaula, infoDesti);
    // Which archive values go into which insert column; -1: read and dropped. Each column's
    // class is told once for the whole member.
    QList<int> posicions;
    QList<tM72ClasseCampCopia> classes;
    QStringList columnes;
    int posicioRID = -1;
    for (int i = 0; i < parCamps.size(); ++i) {
        const tM72CampCopia& camp = parCamps.at(i);
        classes << ClasseCampCopia(camp);
        // The target column decides, not the archive: a memo bound for a column that is not text
        // is passed on as raw bytes instead of being decoded as text.
        if (classes.last() == tM72ClasseCampCopia::Memo && !memosText.contains(camp.Nom))
            classes.last() = tM72ClasseCampCopia::MemoBinari;
        if (camp.Nom == QLatin1String("R_ID"))
            posicioRID = i;
        const bool generat = ConstraintDe(parTaula, camp) == tcPrimaryKeyGenerator;
        // Values are read by their place in the archive row, so a dropped column keeps its entry
        // with -1; leaving it out would shift the ones after it.
        if (!generat && columnesDesti.contains(camp.Nom)) {
            posicions << columnes.size();
            columnes << camp.Nom;
        } else {
            posicions << -1;
        }
    }
    // Rows are loaded as they are read: the member is never held whole.
    tM72LectorDadesCopia lector(parArxiu.FontMembreAnticipada(NomDat(parTaula)));
    if (!columnes.isEmpty()) {
        tM72LectorDadesCopia::Fila brut;
        qint64 fila = 0;
        DbTransactionScope transaccio(parDesti);
        // Declared after the scope, so an early return destroys the lot, with the rows still
        // unsent, before the scope ends.
        tLotInsercio lot(parDesti, parTaula, columnes);
        qint64 avisat = 0;
        // During the load it speaks once per cBytesPerAvis bytes at most; the final call tells the
        // remainder, and stays silent if the position has not moved since.
        const auto avisa = [&](bool parFinal) {
            if (parProgres && parProgres->BytesTaula
                && (parFinal ? lector.Posicio() != avisat : lector.Posicio() - avisat >= cBytesPerAvis)) {
                avisat = lector.Posicio();
                parProgres->BytesTaula(quint64(avisat));
            }
        };
        while (lector.SeguentFila(brut)) {
            avisa(false);
            QVariant* valors = lot.NovaFila();
            bool inserir = true;
            for (int i = 0; i < parCamps.size(); ++i) {
                // A row shorter than the structure leaves its last values blank.
                const tM72LectorDadesCopia::Fila::Valor* llegit = i < brut.Valors.size() ? &brut.Valors.at(i) : nullptr;
                // A value marked null stays null, while one missing from a short row is decoded as
                // empty text according to its field.
                QVariant valor = llegit && llegit->Nul
                                     ? QVariant()
                                     : DescodificaCampCopia(llegit ? brut.Bytes.constData() + llegit->Inici : "",
                                                            llegit ? llegit->Mida : 0, parCamps.at(i), classes.at(i));
                // Header rows with R_ID 5 and 9 are mapped to 1 and 2, their places in the load,
                // which is what the engine's numbering gives in a newly made table. A detail row
                // with R_ID 9 is then stored with 2, and one with 7 has no header and is left out.
                if (i == posicioRID && (capcaleraSII || detallSII)) {
                    const qint64 origen = valor.toLongLong();
                    if (capcaleraSII) {
                        parMapaSII.insert(origen, fila + 1);
                    } else if (parMapaSII.contains(origen)) {
                        if (posicions.at(i) >= 0)
                            valors[posicions.at(i)] = parMapaSII.value(origen);
                        // Skips the general assignment below, which would put the old number back
                        // over the translated one.
                        continue;
                    } else {
                        inserir = false;
                    }
                }
                if (posicions.at(i) >= 0)
                    valors[posicions.at(i)] = std::move(valor);
            }
            if (!inserir) {
                // The row was already begun in the lot, so its values must be taken out again. It
                // does not count in fila either.
                lot.DescartaFila();
                continue;
            }
            lot.FilaFeta(brut.Bytes.size());
            ++fila;
            if (fila % cFilesPerLot == 0 && parProgres && parProgres->Cancelat && parProgres->Cancelat())
                return false;  // the scope rolls the table's rows back
            if (parProgres && parProgres->Registres)
                parProgres->Registres(fila);
        }
        // The rows still waiting must reach the table before the commit, or they would be left out
        // of it.
        lot.Acaba();
        transaccio.Commit();
        avisa(true);
    }
    // Applies to tables named INI after a two-character prefix, and only where the column exists.
    // It overwrites whatever value the archive brought.
    if (parTaula.toUpper().mid(2) == QLatin1String("INI") && columnesDesti.contains(QStringLiteral("I_VERPAS2")))
        parDesti.ExecSQL(QStringLiteral("UPDATE ") + parTaula + QStringLiteral(" SET I_VERPAS2='*'"));
    return true;
}

namespace {

QString QuatreXifres(const QString& parText)
{
    // Pads the text itself without reading it as a number: "7" gives "0007", empty text "0000",
    // and longer text is kept whole.
    return parText.trimmed().rightJustified(4, u'0');
}

}  // namespace

void EsborraSiHiEs(tM72DadesDeThread& parContext, const QString& parPrograma, const QString& parExercici,
                   const QString& parEmpresa)
{
    // The callers use this for clearing up, often without knowing whether the database exists, so
    // an EM72Error is dropped. Exceptions of other types still go through.
    try {
        parContext.EsborraBDEmpresa(parPrograma, parExercici, parEmpresa);
    } catch (const EM72Error&) {
    }
}

// Gives the filled temporary database the company's name. With program XX the names involved are
// XXTMP (restored), XX (in use) and XXANT (set aside). Returns 0 when done, 3376 if the current
// database could not be set aside, or 3377 if the restored one could not take its name. All
// connections to the temporary one opened by the restore must be closed before.
int PosaBDRecuperadaAlSeuLloc(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                              const QString& parEmpresa, tM72ProgresCopia* parProgres)
{
    const QString temporal = parPrograma2 + QStringLiteral("TMP");
    const QString apartada = parPrograma2 + QStringLiteral("ANT");
    const auto pas = [&](int parPas) {
        if (parProgres && parProgres->PasLloc)
            parProgres->PasLloc(parPas);
    };
    // Tried first without touching anything: when the company has no database yet, this one rename
    // is enough, and step 2 is reported without 1 or 3.
    int resultat = parContext.RenombraBDEmpresa(temporal, parExercici, parEmpresa, parPrograma2, parEmpresa);
    if (resultat == 0) {
        pas(2);
        return 0;
    }
    // A result of 1 is taken to mean that the name is in use, which the steps below deal with; any
    // other failure ends the restore here.
    if (resultat != 1) {
        EsborraSiHiEs(parContext, temporal, parExercici, parEmpresa);
        return 3377;
    }
    // A database left under this name by an earlier restore would stand in the way of the next
    // rename.
    EsborraSiHiEs(parContext, apartada, parExercici, parEmpresa);
    // From here until the next rename the company has no database of its own name: a stop
    // in between is mended when the company list is read or the company opened.
    const int r2 = parContext.RenombraBDEmpresa(parPrograma2, parExercici, parEmpresa, apartada, parEmpresa);
    if (r2 != 0) {
        EsborraSiHiEs(parContext, temporal, parExercici, parEmpresa);
        return 3376;
    }
    pas(1);
    resultat = parContext.RenombraBDEmpresa(temporal, parExercici, parEmpresa, parPrograma2, parEmpresa);
    if (resultat != 0) {
        // The set-aside database goes back to its own name first, so that the company has its
        // former data again; then the temporary one is dropped.
        parContext.RenombraBDEmpresa(apartada, parExercici, parEmpresa, parPrograma2, parEmpresa);
        EsborraSiHiEs(parContext, temporal, parExercici, parEmpresa);
        return 3377;
    }
    pas(2);
    // The former data are deleted only now, with the restored database already under the company's
    // name.
    EsborraSiHiEs(parContext, apartada, parExercici, parEmpresa);
    pas(3);
    return 0;
}

namespace {

void PosaBDRecuperada(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                      const QString& parEmpresa, tM72ProgresCopia* parProgres)
{
    switch (PosaBDRecuperadaAlSeuLloc(parContext, parPrograma2, parExercici, parEmpresa, parProgres)) {
    case 0: return;
    case 3376: throw EM72CopiaSeguretat(TextCopia(3376).arg(parEmpresa, parExercici));
    default: throw EM72CopiaSeguretat(TextCopia(3377));
    }
}

}  // namespace

// Restores a company archive as company parEmpresa, which may differ from the one it was made
// from. The program comes from the first two characters of the file name and the year from the
// summary. Returns false if cancelled, before the company's own database has been touched.
bool RecuperaDadesEmpresa(tM72DadesDeThread& parContext, const QString& parFitxer, const QString& parEmpresa,
                          tM72ProgresCopia* parProgres)
{
    const QString nom = QFileInfo(parFitxer).fileName();
    tM72ArxiuCopiaLectura arxiu(parFitxer, ClauArxiuCopia());
    const auto taules = ComprovaArxiuCopia(arxiu, parFitxer);
    const QMap<QString, QString> resum = LlegeixResumCopia(arxiu.Llegeix(QStringLiteral("Resumen.Txt")));
    const QString programa2 = nom.left(2).toUpper();
    QString exercici = resum.value(QStringLiteral("EJERCICIO")).trimmed();
    // Without a year in the summary, the four characters after the third of the file name are
    // used: "XX_2024" gives "2024".
    if (exercici.isEmpty())
        exercici = nom.mid(3, 4);
    bool ok = false;
    // toInt runs first and sets ok, so text that is not a number, zero and negative years are all
    // refused, as is a program code outside the family.
    if (exercici.toInt(&ok) <= 0 || !ok || NomProducteFamilia(programa2).isEmpty())
        throw ArxiuNoValid(parFitxer);
    exercici = QuatreXifres(exercici);
    const QString empresa = QuatreXifres(parEmpresa);
    const QString temporal = programa2 + QStringLiteral("TMP");

    // A restore that was interrupted may have left its temporary database, which would mix with or
    // block the new one.
    EsborraSiHiEs(parContext, temporal, exercici, empresa);
    DbConnection connexio;
    if (!parContext.fCreaBDEmpresaSenseTaules(temporal, exercici, empresa, connexio))
        throw EM72CopiaSeguretat(TextCopia(3378).arg(empresa));
    bool complet = true;
    try {
        if (!connexio.Connected())
            connexio.Connect();
        // One map for the whole archive, since headers and details are different tables of this
        // loop.
        QHash<qint64, qint64> mapaSII;
        for (const auto& [taula, camps] : taules) {
            if (!RecuperaTaulaCopia(arxiu, connexio, taula, camps, mapaSII, parProgres)) {
                complet = false;
                break;
            }
        }
        // On Firebird the upgrade is done on the temporary database, so a failure here costs the
        // company nothing.
        if (complet && parContext.Engine == te_FireBird) {
            const auto resultat = tM72DadesDeThread::TransformaDadesAVersioActualSiCal(
                connexio, parContext.IPServidor, exercici, empresa, false, &parContext);
            if (resultat >= tM72Transf_NoTransformades) {
                // The connection is closed before the database is deleted. The throw below also
                // passes through the catch at the end of this block, so both steps are run a
                // second time.
                connexio.Disconnect();
                EsborraSiHiEs(parContext, temporal, exercici, empresa);
                tM72DadesDeThread::MostraMissatgesErrorTransformacio(resultat);
                throw EM72CopiaSeguretat(TextCopia(46393));
            }
        }
        // On MySQL the upgrade runs only once the data are in place: a version the program
        // cannot take is refused now, while the company still has its own data.
        if (complet && parContext.Engine != te_FireBird) {
            const tM72ComparacioVerDats versio = tM72DadesDeThread::ComparaVerDat(connexio);
            if (versio == tM72VerDatMajor || versio == tM72VerDatBuida) {
                connexio.Disconnect();
                EsborraSiHiEs(parContext, temporal, exercici, empresa);
                tM72DadesDeThread::MostraMissatgesErrorTransformacio(
                    versio == tM72VerDatMajor ? tM72Transf_ErrorVerssioMesModerna : tM72Transf_ErrorVerssioBuida);
                throw EM72CopiaSeguretat(TextCopia(46393));
            }
        }
        // The temporary database is filled without waiting for the disk; the company it
        // becomes waits for it on every write, as a company the program creates.
        if (complet && parContext.Engine == te_FireBird)
            connexio.SetForcedWrites(true);
        // The renames that follow need the database without this connection open on it.
        connexio.Disconnect();
    } catch (...) {
        connexio.Disconnect();
        EsborraSiHiEs(parContext, temporal, exercici, empresa);
        throw;
    }
    if (!complet) {
        EsborraSiHiEs(parContext, temporal, exercici, empresa);
        return false;
    }
    PosaBDRecuperada(parContext, programa2, exercici, empresa, parProgres);
    // By now the restored data are in place, so a failed upgrade is shown to the user but does not
    // undo the restore, and the result is still true.
    if (parContext.Engine != te_FireBird) {
        DbConnection desti;
        parContext.ObraBDEmpresaDeterminada(programa2, exercici, empresa, desti);
        if (desti.Connected()) {
            const auto resultat = tM72DadesDeThread::TransformaDadesAVersioActualSiCal(
                desti, parContext.IPServidor, exercici, empresa, false, &parContext);
            tM72DadesDeThread::MostraMissatgesErrorTransformacio(resultat);
        }
    }
    return true;
}

// Replaces the contents of the common tables with those of the archive. The kind of archive fixes
// which tables it may hold, so a file of another kind cannot overwrite tables it has no business
// with.
bool RecuperaCopiaComuna(const QString& parFitxer, tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2,
                         DbConnection& parDesti, tM72ProgresCopia* parProgres)
{
    QStringList permeses;
    switch (parTipus) {
    case tcsCopiaSeguretat_Imatges: permeses = {QStringLiteral("ANEXOS")}; break;
    case tcsCopiaSeguretat_Textos: permeses = {QStringLiteral("TEXTOS")}; break;
    case tcsCopiaSeguretat_Informes: permeses = {QStringLiteral("DOCUMENTOS")}; break;
    case tcsCopiaSeguretat_Terminals: permeses = {QStringLiteral("ACCESOS"), QStringLiteral("USUARIOS")}; break;
    default: throw ArxiuNoValid(parFitxer);
    }
    tM72ArxiuCopiaLectura arxiu(parFitxer, ClauArxiuCopia());
    const auto taules = ComprovaArxiuCopia(arxiu, parFitxer);
    // Every table is checked before the first DELETE, so a refused archive changes nothing.
    for (const auto& taula : taules)
        if (!permeses.contains(taula.first))
            throw EM72CopiaSeguretat(TextCopia(46391).arg(QFileInfo(parFitxer).fileName(), taula.first));
    if (!DbIsIdentifier(parPrograma2))
        throw ArxiuNoValid(parFitxer);
    // The Commit below is reached only when all the tables are loaded; a cancel or an exception
    // leaves the scope without it.
    DbTransactionScope transaccio(parDesti);
    QHash<qint64, qint64> mapaSII;
    for (const auto& [taula, camps] : taules) {
        // Pictures of several programs share one table, so only rows whose X_TABLA begins with
        // this program's code are removed. The other kinds replace their tables whole.
        if (parTipus == tcsCopiaSeguretat_Imatges)
            parDesti.ExecSQL(QStringLiteral("DELETE FROM ") + taula + QStringLiteral(" WHERE X_TABLA LIKE :P"),
                             DbParams({{"P", parPrograma2 + u'%'}}));
        else
            parDesti.ExecSQL(QStringLiteral("DELETE FROM ") + taula);
        if (!CarregaDadesTaula(arxiu, parDesti, taula, camps, mapaSII, parProgres))
            return false;
    }
    transaccio.Commit();
    return true;
}
