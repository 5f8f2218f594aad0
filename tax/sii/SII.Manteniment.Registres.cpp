/*
 * Loads, saves and deletes the records of the SII books, together with the breakdown lines and
 * relation lists kept in tables of their own. A record is saved in one transaction: the main row
 * first, since its id keys all the rest, then the breakdown frames and the lists. Frames and lists
 * are read whole and written back by deleting and inserting again, but only when a modified flag
 * or a comparison with the loaded values shows a change. Table names are put together from a
 * common prefix, the book letter and a suffix. Database errors inside a transaction step come back
 * as text, where an empty text means success.
 */
#include "SII.Manteniment.Registres.h"

#include "DbConnection.h"
#include "SII.Defs.DatesSII.h"
#include "SII.Defs.Varini.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Subject and exempt lines of an issued invoice share one table and are told apart by R_LINEA
// alone: 1 to 49 are subject, 50 and up exempt. The DELETE statements in
// tSIIMarcFacturaEmesa::Grava spell the 50 out, so they must change together with this constant.
constexpr int cPrimeraLiniaExempta = 50;
constexpr int cFilesPerExecucio = 100;

// Runs parPas in a transaction of its own (or the caller's); an engine error rolls back the own one.
template <typename tPas>
QString EnTransaccio(DbConnection& parConnexio, tPas parPas)
{
    // Within a caller's transaction nothing is started, committed or rolled back here. An error is
    // still turned into text, so that caller has to look at the result before it commits.
    const bool propia = !parConnexio.InTransaction();
    try {
        if (propia)
            parConnexio.StartTransaction();
        parPas();
        if (propia)
            parConnexio.Commit();
        return {};
    } catch (const EM72Error& error) {
        // The second test covers a failure in StartTransaction itself, when there is nothing to
        // roll back.
        if (propia && parConnexio.InTransaction())
            parConnexio.Rollback();
        const QString missatge = error.Missatge();
        // Callers take an empty text as success, so an error without a message must get one here.
        return missatge.isEmpty() ? QStringLiteral("Error de la base de datos") : missatge;
    }
}

QVariant Import(const Money& parImport)
{
    return parImport.toVariant();
}

// A NULL or missing column becomes a default Money, so the loaders need no test of their own for
// absent amounts.
Money ImportDe(const QVariant& parValor)
{
    return parValor.isValid() && !parValor.isNull() ? Money::fromVariant(parValor) : Money();
}

// Reads back the dates that the relation lists hold as text. When neither format fits, the result
// is an invalid QDate.
QDate DataDeTextCurt(const QString& parText)
{
    QDate data = QDate::fromString(parText.trimmed(), QStringLiteral("dd/MM/yy"));
    // Qt reads a two-digit year as 19yy, so years before 1950 move on a century: "05/03/18" gives
    // 1918 and becomes 2018, while "05/03/85" stays in 1985. The short form thus covers 1950 to
    // 2049.
    if (data.isValid() && data.year() < 1950)
        data = data.addYears(100);
    // With a four-digit year the first format fails, as two digits are left over. This reading
    // comes after the century shift, so a year written in full is kept as it is.
    if (!data.isValid())
        data = QDate::fromString(parText.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return data;
}

// Blank and "S1" count as the same type. Grava compares types through this function, so a frame
// loaded without a type isn't rewritten just because "S1" was filled in.
QString CodiNoExempt(const QString& parTipus)
{
    return parTipus.trimmed().isEmpty() ? QStringLiteral("S1") : parTipus.trimmed();
}

// Field names come from the program's own lists; anything else is refused rather than spliced.
void ComprovaNomCamp(const QString& parCamp)
{
    // The match is case-sensitive: field names have to be upper-cased before the check, and a
    // table name passed here must already be in capitals.
    static const QRegularExpression nom(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!nom.match(parCamp).hasMatch())
        throw EM72Error(QStringLiteral("Campo no válido: ") + parCamp);
}

// Inserts one row and returns its R_ID, or 0 if the engine gives none.
qint64 IdNou(DbConnection& parConnexio, const QString& parSQL, const tM72Opcions& parParams)
{
    if (parConnexio.InsertReturns()) {
        // Here opening the query is what runs the insert; the id arrives as its only row.
        auto query = parConnexio.Open(parSQL + QStringLiteral(" RETURNING R_ID"), parParams);
        return query->Next() ? query->Value(0).toLongLong() : 0;
    }
    parConnexio.ExecSQL(parSQL, parParams);
    // LAST_INSERT_ID() belongs to the connection and reflects its latest insert, so no other
    // statement may come between the two calls.
    auto query = parConnexio.Open(QStringLiteral("SELECT LAST_INSERT_ID()"));
    return query->Next() ? query->Value(0).toLongLong() : 0;
}

// The record's rows of a relation kind, with its parameters.
QString CondicioRelacio(const tSIIDadesRelacio& parDades, qint64 parID, tM72Opcions& parParams)
{
    // The condition and its parameters belong together: whoever uses the returned text must pass
    // this same parameter set to the statement.
    parParams.fPosaValorOpcio(QStringLiteral("ID"), parID);
    // An empty type means that the table holds one kind of relation only and is filtered by record
    // alone.
    if (parDades.Tipus.isEmpty())
        return QStringLiteral("(R_ID=:ID)");
    parParams.fPosaValorOpcio(QStringLiteral("TIPO"), parDades.Tipus);
    return QStringLiteral("(R_ID=:ID) AND (R_TIPO=:TIPO)");
}

}  // namespace

// For book A and suffix "B" the name is the prefix followed by "SIIAB"; without a suffix it is the
// main table of the book, "SIIA".
QString TaulaLlibreSII(QChar parLlibre, const QString& parSufix)
{
    return DonaPrefixTaulesSII() + QStringLiteral("SII") + parLlibre + parSufix;
}

// --- Relation lists ---

tSIIDadesRelacio DonaDadesRelacioSII(tSIITipusRelacio parTipus)
{
    // Grouped and rectified invoices of a book live in the same table and differ only in R_TIPO,
    // "A" or "R". Every statement on it needs that filter, or saving one list would delete the
    // other.
    switch (parTipus) {
    case tSIITipusRelacio::AgrupadesEmeses:
        return {TaulaLlibreSII(u'A', QStringLiteral("B")), QStringLiteral("R_NUM_FACAR"), QStringLiteral("A")};
    case tSIITipusRelacio::RectificadesEmeses:
        return {TaulaLlibreSII(u'A', QStringLiteral("B")), QStringLiteral("R_NUM_FACAR"), QStringLiteral("R")};
    case tSIITipusRelacio::DatosInmuebleEmeses:
        return {TaulaLlibreSII(u'A', QStringLiteral("C")), QStringLiteral("R_REF_CAT,R_SIT_IM"), QString()};
    case tSIITipusRelacio::AgrupadesRebudes:
        return {TaulaLlibreSII(u'B', QStringLiteral("B")), QStringLiteral("R_NUM_FACAR"), QStringLiteral("A")};
    case tSIITipusRelacio::RectificadesRebudes:
        return {TaulaLlibreSII(u'B', QStringLiteral("B")), QStringLiteral("R_NUM_FACAR"), QStringLiteral("R")};
    }
    return {};
}

bool EsRelacioRectificadesSII(tSIITipusRelacio parTipus)
{
    return parTipus == tSIITipusRelacio::RectificadesEmeses || parTipus == tSIITipusRelacio::RectificadesRebudes;
}

void CarregaRelacioSII(DbConnection& parConnexio, tSIITipusRelacio parTipus, qint64 parID, tSIILlistaDades& parLlista)
{
    parLlista.Items.clear();
    // Set before the id is tested, so the list of a record not yet saved counts as loaded and
    // empty.
    parLlista.Estat = tSIIEstatLlista::CarregatiNoModificat;
    if (parID <= 0)
        return;
    const tSIIDadesRelacio dades = DonaDadesRelacioSII(parTipus);
    tM72Opcions params;
    const QString condicio = CondicioRelacio(dades, parID, params);
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + dades.Taula + QStringLiteral("\nWHERE ") + condicio
                                      + QStringLiteral("\nORDER BY ") + dades.OrdreCamps,
                                  params);
    while (query->Next()) {
        // An item is two texts joined by the separator, and their order is what GravaRelacioSII
        // relies on when it splits them: R_SIT_IM then R_REF_CAT, or date then number. The date is
        // shortened to two year digits, which DataDeTextCurt expands again on saving.
        if (parTipus == tSIITipusRelacio::DatosInmuebleEmeses)
            parLlista.Items << query->Value(QStringLiteral("R_SIT_IM")).toString().trimmed() + cSeparadorSII
                                   + query->Value(QStringLiteral("R_REF_CAT")).toString().trimmed();
        else
            parLlista.Items << query->Value(QStringLiteral("R_FECH_FAC")).toDate().toString(QStringLiteral("dd/MM/yy"))
                                   + cSeparadorSII + query->Value(QStringLiteral("R_NUM_FACAR")).toString().trimmed();
    }
}

// Counts the stored rows, so changes still held in a tSIILlistaDades don't show in the result.
qint64 CompteRelacioSII(DbConnection& parConnexio, tSIITipusRelacio parTipus, qint64 parID)
{
    if (parID <= 0)
        return 0;
    const tSIIDadesRelacio dades = DonaDadesRelacioSII(parTipus);
    tM72Opcions params;
    auto query = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM ") + dades.Taula + QStringLiteral(" WHERE ")
                                      + CondicioRelacio(dades, parID, params),
                                  params);
    return query->Next() ? query->Value(0).toLongLong() : 0;
}

void GravaRelacioSII(DbConnection& parConnexio, tSIITipusRelacio parTipus, qint64 parID, tSIILlistaDades& parLlista)
{
    // Only a list marked as modified is written. One that was never loaded is empty in memory, and
    // writing it would wipe the stored rows. The id must be that of a saved record.
    if (parLlista.Estat != tSIIEstatLlista::CarregatiSiModificat || parID <= 0)
        return;
    const tSIIDadesRelacio dades = DonaDadesRelacioSII(parTipus);
    tM72Opcions params;
    // The list replaces all the stored rows of its kind, so removed items need no handling of
    // their own and an emptied list simply leaves none.
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + dades.Taula + QStringLiteral(" WHERE ")
                            + CondicioRelacio(dades, parID, params),
                        params);
    const bool immobles = parTipus == tSIITipusRelacio::DatosInmuebleEmeses;
    const QString insercio =
        immobles ? QStringLiteral("INSERT INTO ") + dades.Taula + QStringLiteral(" (R_ID,R_SIT_IM,R_REF_CAT) VALUES (?,?,?)")
                 : QStringLiteral("INSERT INTO ") + dades.Taula
                       + QStringLiteral(" (R_ID,R_TIPO,R_NUM_FACAR,R_FECH_FAC) VALUES (?,?,?,?)");
    // One statement, run row after row in blocks of at most a hundred.
    for (qsizetype inici = 0; inici < parLlista.Items.size(); inici += cFilesPerExecucio)
        for (qsizetype i = inici; i < qMin(inici + cFilesPerExecucio, parLlista.Items.size()); ++i) {
            // The item "05/03/18", separator, "F-12" is stored with "F-12" in R_NUM_FACAR and 5
            // March 2018 in R_FECH_FAC, so the two parts change places in the insert. An item
            // without a separator gives an empty second part.
            const QStringList parts = parLlista.Items.at(i).split(cSeparadorSII);
            const QString primer = parts.value(0), segon = parts.value(1);
            if (immobles)
                parConnexio.ExecSQLPositional(insercio, {parID, primer, segon});
            else
                parConnexio.ExecSQLPositional(insercio, {parID, dades.Tipus, segon, DataDeTextCurt(primer)});
        }
    // Back to unmodified, so saving again without further edits leaves the table alone.
    parLlista.Estat = tSIIEstatLlista::CarregatiNoModificat;
}

// Checks one row of the editing grid: 0 means it is acceptable, and a wholly blank row is. A row
// with just one half filled gives 62413, and one equal to another row in both halves gives 62412;
// the same number with a different date is no repetition. parFila must be a valid index.
int ValidaFilaRelacioSII(const QList<QPair<QString, QString>>& parFiles, int parFila)
{
    const auto& fila = parFiles.at(parFila);
    const QString a = fila.first.trimmed(), b = fila.second.trimmed();
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (a.isEmpty() || b.isEmpty())
        return 62413;
    for (int i = 0; i < parFiles.size(); ++i)
        if (i != parFila && parFiles.at(i).first.trimmed() == a && parFiles.at(i).second.trimmed() == b)
            return 62412;
    return 0;
}

// Takes the rows of the grid into the list. Blank and half-filled rows are left out without
// notice, so ValidaFilaRelacioSII has to be asked first if the user is to hear of them. On a
// repetition the list stays as it was.
bool DesaLlistaRelacioSII(const QList<QPair<QString, QString>>& parFiles, tSIILlistaDades& parLlista,
                          int* parFilaRepetida)
{
    QStringList items;
    for (int i = 0; i < parFiles.size(); ++i) {
        const QString a = parFiles.at(i).first.trimmed(), b = parFiles.at(i).second.trimmed();
        if (a.isEmpty() || b.isEmpty())
            continue;
        const QString item = a + cSeparadorSII + b;
        if (items.contains(item)) {
            // The index counts grid rows, blank ones included: for the rows X, blank, X it is 2.
            // The pointer may be null.
            if (parFilaRepetida)
                *parFilaRepetida = i;
            return false;
        }
        items << item;
    }
    // The comparison takes order into account, so moving rows counts as a change, while accepting
    // the grid untouched causes no rewriting.
    if (items != parLlista.Items) {
        parLlista.Items = items;
        parLlista.Estat = tSIIEstatLlista::CarregatiSiModificat;
    }
    return true;
}

// --- Breakdown lines ---

bool tSIILiniaIVA::EsBuida() const
{
    // One amount or rate other than zero is enough to keep a line. Empty lines are skipped by both
    // Grava methods, so a line of zeros disappears on saving.
    return TipusIVA.isZero() && BI.isZero() && QuotaIVA.isZero() && TipusReq.isZero() && QuotaReq.isZero()
           && PorAGP.isZero() && ImpAGP.isZero();
}

void tSIIMarcFacturaEmesa::PosaTotEnBlanc()
{
    Subjectes.clear();
    Exemptes.clear();
    TipusNoExempt.clear();
    NoSubjecta714 = NoSubjectaTAI = Money();
    SubjectesModificades = false;
    // The copies that Grava compares against are cleared too; otherwise the values of the previous
    // record would be taken for those of this one.
    fTipusCarregat.clear();
    fExemptesCarregades.clear();
    fNoSubjecta714Carregat = fNoSubjectaTAICarregat = Money();
}

bool tSIIMarcFacturaEmesa::EstaBuit() const
{
    // all_of is true for an empty list, so no lines and only blank lines give the same answer.
    // TipusNoExempt isn't looked at: a frame with a type but no amounts is still empty.
    const bool senseSubjectes = std::all_of(Subjectes.begin(), Subjectes.end(), [](const auto& l) { return l.EsBuida(); });
    const bool senseExemptes = std::all_of(Exemptes.begin(), Exemptes.end(),
                                           [](const auto& l) { return l.Causa.trimmed().isEmpty() && l.BI.isZero(); });
    return senseSubjectes && senseExemptes && NoSubjecta714.isZero() && NoSubjectaTAI.isZero();
}

// Finds the first line with a base but no cause, or -1. Grava skips lines without a cause, so such
// a base would not be stored; the check has to come before saving.
int tSIIMarcFacturaEmesa::ExemptaSenseCausa() const
{
    for (int i = 0; i < Exemptes.size(); ++i)
        if (Exemptes.at(i).Causa.trimmed().isEmpty() && !Exemptes.at(i).BI.isZero())
            return i;
    return -1;
}

void tSIIMarcFacturaEmesa::Carrega(DbConnection& parConnexio, qint64 parID)
{
    // Cleared before the id is tested, so a new record starts with an empty frame and not with the
    // lines of the last one.
    PosaTotEnBlanc();
    if (parID <= 0)
        return;
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + TaulaLlibreSII(u'A', QStringLiteral("A"))
                                      + QStringLiteral(" WHERE (R_ID=:pR_ID) AND (R_TIPO=:pR_TIPO) ORDER BY R_TIPO,R_LINEA"),
                                  DbParams({{QStringLiteral("pR_ID"), parID}, {QStringLiteral("pR_TIPO"), QString(fTipus)}}));
    while (query->Next()) {
        const int linia = query->Value(QStringLiteral("R_LINEA")).toInt();
        if (linia < cPrimeraLiniaExempta) {
            tSIILiniaIVA l;
            l.TipusIVA = ImportDe(query->Value(QStringLiteral("R_TIPO_IVA")));
            l.BI = ImportDe(query->Value(QStringLiteral("R_BI")));
            l.QuotaIVA = ImportDe(query->Value(QStringLiteral("R_CUOTA_IVA")));
            // For services these two stay at zero, and Grava writes them as zero as well.
            if (!EsServeis()) {
                l.TipusReq = ImportDe(query->Value(QStringLiteral("R_TIPO_REQ")));
                l.QuotaReq = ImportDe(query->Value(QStringLiteral("R_CUOTA_REQ")));
            }
            Subjectes << l;
        } else {
            // A row that Grava wrote only to carry the non-subject amounts comes back as a line
            // without cause or base. EstaBuit and ExemptaSenseCausa both disregard it.
            Exemptes << tSIILiniaExempta{query->Value(QStringLiteral("R_CAUSA_EX")).toString().trimmed(),
                                         ImportDe(query->Value(QStringLiteral("R_BI")))};
            // The exempt rows reuse R_CUOTA_IVA and R_CUOTA_REQ for the two non-subject amounts.
            // Grava repeats both in each exempt row, so it doesn't matter which row is read last.
            NoSubjecta714 = ImportDe(query->Value(QStringLiteral("R_CUOTA_IVA")));
            NoSubjectaTAI = ImportDe(query->Value(QStringLiteral("R_CUOTA_REQ")));
        }
        // The type is likewise repeated in each row of the frame, subject or exempt.
        TipusNoExempt = query->Value(QStringLiteral("R_TIPO_NOEX")).toString().trimmed();
    }
    // Keeps what the table holds now, which lets Grava leave an unchanged half of the frame alone.
    fTipusCarregat = TipusNoExempt;
    fExemptesCarregades = Exemptes;
    fNoSubjecta714Carregat = NoSubjecta714;
    fNoSubjectaTAICarregat = NoSubjectaTAI;
}

void tSIIMarcFacturaEmesa::Grava(DbConnection& parConnexio, qint64 parID)
{
    if (parID <= 0)
        return;
    const QString taula = TaulaLlibreSII(u'A', QStringLiteral("A"));
    const tM72Opcions clau = DbParams({{QStringLiteral("pR_ID"), parID}, {QStringLiteral("pR_TIPO"), QString(fTipus)}});
    const QString codi = CodiNoExempt(TipusNoExempt);
    const QString insercio = QStringLiteral("INSERT INTO ") + taula
                             + QStringLiteral(" (R_ID,R_TIPO,R_LINEA,R_TIPO_IVA,R_BI,R_CUOTA_IVA,R_TIPO_REQ,R_CUOTA_REQ,"
                                              "R_CAUSA_EX,R_TIPO_NOEX) VALUES (?,?,?,?,?,?,?,?,?,?)");
    bool exemptesEscrites = false;
    // Since each row carries the type, changing it forces both halves to be rewritten even if no
    // amount has changed.
    const bool tipusCanviat = codi != CodiNoExempt(fTipusCarregat);
    if (tipusCanviat || Exemptes != fExemptesCarregades || NoSubjecta714 != fNoSubjecta714Carregat
        || NoSubjectaTAI != fNoSubjectaTAICarregat) {
        parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula
                                + QStringLiteral(" WHERE (R_ID=:pR_ID) AND (R_TIPO=:pR_TIPO) AND (R_LINEA>=50)"),
                            clau);
        // Numbers are given only to lines that are written: with causes E1, blank and E2, the rows
        // get 50 and 51.
        int linia = cPrimeraLiniaExempta;
        for (const tSIILiniaExempta& l : Exemptes) {
            if (l.Causa.trimmed().isEmpty())
                continue;
            parConnexio.ExecSQLPositional(insercio, {parID, QString(fTipus), linia++, Import(Money()), Import(l.BI),
                                                     Import(NoSubjecta714), Import(Money()), Import(NoSubjectaTAI),
                                                     l.Causa.trimmed().toUpper(), codi});
        }
        // Without any cause there is no exempt row to hold the non-subject amounts, so row 50 is
        // written just for them.
        if (linia == cPrimeraLiniaExempta && !(NoSubjecta714.isZero() && NoSubjectaTAI.isZero()))
            parConnexio.ExecSQLPositional(insercio, {parID, QString(fTipus), linia++, Import(Money()), Import(Money()),
                                                     Import(NoSubjecta714), Import(Money()), Import(NoSubjectaTAI),
                                                     QString(), codi});
        // The counter has moved past 50 exactly when a row was written.
        exemptesEscrites = linia > cPrimeraLiniaExempta;
        fExemptesCarregades = Exemptes;
        fNoSubjecta714Carregat = NoSubjecta714;
        fNoSubjectaTAICarregat = NoSubjectaTAI;
    } else {
        // Nothing was rewritten, so this works out from the same conditions whether exempt rows
        // already stand in the table. The line of zeros at the end depends on it.
        exemptesEscrites = std::any_of(Exemptes.begin(), Exemptes.end(),
                                       [](const auto& l) { return !l.Causa.trimmed().isEmpty(); })
                           || !NoSubjecta714.isZero() || !NoSubjectaTAI.isZero();
    }
    // Subject lines are not compared with a loaded copy: code that edits Subjectes must set
    // SubjectesModificades, or the edit is not saved.
    if (!SubjectesModificades && !tipusCanviat)
        return;
    fTipusCarregat = TipusNoExempt;
    SubjectesModificades = false;
    // Deletes only below 50, so the exempt rows just written, or left as they were, survive.
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula
                            + QStringLiteral(" WHERE (R_ID=:pR_ID) AND (R_TIPO=:pR_TIPO) AND (R_LINEA<50)"),
                        clau);
    // Every line held is written: the frame limits what the user adds, not what an import wrote.
    int linia = 1;
    for (const tSIILiniaIVA& l : Subjectes) {
        if (l.EsBuida())
            continue;
        parConnexio.ExecSQLPositional(
            insercio, {parID, QString(fTipus), linia++, Import(l.TipusIVA), Import(l.BI), Import(l.QuotaIVA),
                       Import(EsServeis() ? Money() : l.TipusReq), Import(EsServeis() ? Money() : l.QuotaReq), QString(), codi});
    }
    // A reverse-charge breakdown without amounts keeps its type in one line of zeros.
    if (linia == 1 && !exemptesEscrites && codi != QLatin1String("S1"))
        parConnexio.ExecSQLPositional(insercio, {parID, QString(fTipus), 1, Import(Money()), Import(Money()),
                                                 Import(Money()), Import(Money()), Import(Money()), QString(), codi});
}

bool tSIIMarcFacturaRebuda::EstaBuit() const
{
    return std::all_of(Linies.begin(), Linies.end(), [](const auto& l) { return l.EsBuida(); });
}

Money tSIIMarcFacturaRebuda::CalculaTotalDeduible() const
{
    Money total;
    for (const tSIILiniaIVA& l : Linies)
        total += l.QuotaIVA + l.QuotaReq + l.ImpAGP;
    return total;
}

void tSIIMarcFacturaRebuda::Carrega(DbConnection& parConnexio, qint64 parID)
{
    Linies.clear();
    Modificades = false;
    if (parID <= 0)
        return;
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + TaulaLlibreSII(u'B', QStringLiteral("A"))
                                      + QStringLiteral(" WHERE (R_ID=:pR_ID) AND (R_TIPO=:pR_TIPO) ORDER BY R_TIPO,R_LINEA"),
                                  DbParams({{QStringLiteral("pR_ID"), parID}, {QStringLiteral("pR_TIPO"), QString(fTipus)}}));
    while (query->Next()) {
        tSIILiniaIVA l;
        l.TipusIVA = ImportDe(query->Value(QStringLiteral("R_TIPO_IVA")));
        l.BI = ImportDe(query->Value(QStringLiteral("R_BI")));
        l.QuotaIVA = ImportDe(query->Value(QStringLiteral("R_CUOTA_IVA")));
        l.TipusReq = ImportDe(query->Value(QStringLiteral("R_TIPO_REQ")));
        l.QuotaReq = ImportDe(query->Value(QStringLiteral("R_CUOTA_REQ")));
        // The two AGP columns are read only for type 'F'. For the others the values stay at zero,
        // in line with Grava, which writes zeros for type 'I'.
        if (fTipus == u'F') {
            l.PorAGP = ImportDe(query->Value(QStringLiteral("R_POR_AGP")));
            l.ImpAGP = ImportDe(query->Value(QStringLiteral("R_IMP_AGP")));
        }
        Linies << l;
    }
}

void tSIIMarcFacturaRebuda::Grava(DbConnection& parConnexio, qint64 parID)
{
    // Linies has no loaded copy to compare with, so whoever edits it must set Modificades for the
    // change to reach the table.
    if (parID <= 0 || !Modificades)
        return;
    Modificades = false;
    const QString taula = TaulaLlibreSII(u'B', QStringLiteral("A"));
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula
                            + QStringLiteral(" WHERE (R_ID=:pR_ID) AND (R_TIPO=:pR_TIPO) AND (R_LINEA>0)"),
                        DbParams({{QStringLiteral("pR_ID"), parID}, {QStringLiteral("pR_TIPO"), QString(fTipus)}}));
    const QString insercio = QStringLiteral("INSERT INTO ") + taula
                             + QStringLiteral(" (R_ID,R_TIPO,R_LINEA,R_TIPO_IVA,R_BI,R_CUOTA_IVA,R_TIPO_REQ,R_CUOTA_REQ,"
                                              "R_POR_AGP,R_IMP_AGP) VALUES (?,?,?,?,?,?,?,?,?,?)");
    const bool isp = fTipus == u'I';
    int linia = 1;
    for (const tSIILiniaIVA& l : Linies) {
        if (l.EsBuida())
            continue;
        parConnexio.ExecSQLPositional(insercio, {parID, QString(fTipus), linia++, Import(l.TipusIVA), Import(l.BI),
                                                 Import(l.QuotaIVA), Import(l.TipusReq), Import(l.QuotaReq),
                                                 Import(isp ? Money() : l.PorAGP), Import(isp ? Money() : l.ImpAGP)});
    }
}

// --- Saving and deleting ---

tSIIResultatGravacio GravaRegistreSII(DbConnection& parConnexio, tSIIRegistre& parRegistre)
{
    tSIIResultatGravacio resultat;
    const QString taula = TaulaLlibreSII(parRegistre.Llibre);
    // Worked on as a copy, so parRegistre keeps its id of 0 if an insert fails and the next
    // attempt inserts again.
    qint64 id = parRegistre.ID;
    resultat.Error = EnTransaccio(parConnexio, [&] {
        tM72Opcions params;
        QStringList camps;
        for (auto it = parRegistre.Camps.cbegin(); it != parRegistre.Camps.cend(); ++it) {
            const QString camp = it.key().toUpper();
            // The name becomes part of the SQL text, while the value travels as a parameter; hence
            // the check on each name before it is used.
            ComprovaNomCamp(camp);
            // These fields are ignored when the caller supplies them. Id and company are set by
            // this function, so an edit can't move a record to another company, and on an update
            // the state fields follow from the stored ones.
            if (camp == QLatin1String("R_ID") || camp == QLatin1String("R_EMPRESA") || camp == QLatin1String("R_ESTADO")
                || camp == QLatin1String("R_ERROR") || camp == QLatin1String("R_MODIF"))
                continue;
            camps << camp;
            params.fPosaValorOpcio(camp, it.value());
        }
        if (id <= 0) {
            params.fPosaValorOpcio(QStringLiteral("R_EMPRESA"), parRegistre.Empresa);
            QStringList valors;
            // Each field serves as its own parameter name: R_X gives "(R_EMPRESA,R_X) VALUES
            // (:R_EMPRESA,:R_X)". Both lists are prepended alike to stay in step.
            for (const QString& camp : camps)
                valors << u':' + camp;
            camps.prepend(QStringLiteral("R_EMPRESA"));
            valors.prepend(QStringLiteral(":R_EMPRESA"));
            id = IdNou(parConnexio,
                       QStringLiteral("INSERT INTO ") + taula + QStringLiteral(" (") + camps.join(u',')
                           + QStringLiteral(") VALUES (") + valors.join(u',') + u')',
                       params);
            // Without an id the lines and lists couldn't be tied to the record, so the whole save
            // is given up.
            if (id <= 0)
                throw EM72Error(QStringLiteral("No se ha obtenido el identificador del registro"));
        } else {
            // The state is read again inside the transaction, because it may have changed since
            // the record was loaded; the new state must start from what is stored now.
            auto query = parConnexio.Open(QStringLiteral("SELECT R_ESTADO, R_ERROR, R_MODIF FROM ") + taula
                                              + QStringLiteral(" WHERE R_ID=:ID"),
                                          DbParams({{QStringLiteral("ID"), id}}));
            if (!query->Next())
                throw EM72Error(QStringLiteral("El registro ha sido borrado por otro usuario"));
            const tSIIEstatRegistre estat = EstatDespresDeGravarSII(
                {query->Value(0).toString(), query->Value(1).toString(), query->Value(2).toString()});
            // The three values have been copied out, so the cursor is released before the
            // connection runs the UPDATE.
            query.reset();
            QStringList assignacions;
            for (const QString& camp : camps)
                assignacions << camp + QStringLiteral("=:") + camp;
            assignacions << QStringLiteral("R_ESTADO=:R_ESTADO") << QStringLiteral("R_ERROR=:R_ERROR")
                         << QStringLiteral("R_MODIF=:R_MODIF");
            params.fPosaValorOpcio(QStringLiteral("R_ESTADO"), estat.Estat);
            params.fPosaValorOpcio(QStringLiteral("R_ERROR"), estat.Error);
            params.fPosaValorOpcio(QStringLiteral("R_MODIF"), estat.Modif);
            params.fPosaValorOpcio(QStringLiteral("ID_REGISTRE"), id);
            parConnexio.ExecSQL(QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET ") + assignacions.join(u',')
                                    + QStringLiteral(" WHERE R_ID=:ID_REGISTRE"),
                                params);
        }
        // The pointers to the frames may be null when the record has none of that kind. The list
        // pointers in Relacions are dereferenced untested, so they must be set.
        if (parRegistre.MarcsEmesa)
            for (tSIIMarcFacturaEmesa& marc : *parRegistre.MarcsEmesa)
                marc.Grava(parConnexio, id);
        if (parRegistre.MarcsRebuda)
            for (tSIIMarcFacturaRebuda& marc : *parRegistre.MarcsRebuda)
                marc.Grava(parConnexio, id);
        for (auto& [tipus, llista] : parRegistre.Relacions)
            GravaRelacioSII(parConnexio, tipus, id, *llista);
    });
    resultat.Ok = resultat.Error.isEmpty();
    // An id obtained before a later step failed is not handed out.
    resultat.ID = resultat.Ok ? id : 0;
    if (resultat.Ok)
        parRegistre.ID = id;
    return resultat;
}

tSIIResultatEsborrar EsborraRegistreSII(DbConnection& parConnexio, QChar parLlibre, qint64 parID)
{
    tSIIResultatEsborrar resultat;
    const QString taula = TaulaLlibreSII(parLlibre);
    const tM72Opcions clau = DbParams({{QStringLiteral("ID"), parID}});
    resultat.Error = EnTransaccio(parConnexio, [&] {
        auto query = parConnexio.Open(QStringLiteral("SELECT R_ESTADO, R_MODIF FROM ") + taula + QStringLiteral(" WHERE R_ID=:ID"),
                                      clau);
        if (!query->Next())
            throw EM72Error(QStringLiteral("El registro ha sido borrado por otro usuario"));
        // What deleting means depends on the stored state: the row is removed, put back to 'P'
        // with its error cleared and R_MODIF set to 'S', or kept and marked 'B'. The caller learns
        // from Accio which one it was, and must check Ok first.
        resultat.Accio = AccioEsborrarSII(query->Value(0).toString(), query->Value(1).toString());
        query.reset();
        switch (resultat.Accio) {
        case tSIIAccioEsborrar::Elimina:
            parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula + QStringLiteral(" WHERE R_ID=:ID"), clau);
            break;
        case tSIIAccioEsborrar::Restaura:
            parConnexio.ExecSQL(QStringLiteral("UPDATE ") + taula
                                    + QStringLiteral(" SET R_ESTADO='P', R_ERROR='', R_MODIF='S' WHERE R_ID=:ID"),
                                clau);
            break;
        case tSIIAccioEsborrar::MarcaBaixa:
            parConnexio.ExecSQL(QStringLiteral("UPDATE ") + taula + QStringLiteral(" SET R_ESTADO='B', R_ERROR='' WHERE R_ID=:ID"),
                                clau);
            break;
        }
    });
    resultat.Ok = resultat.Error.isEmpty();
    return resultat;
}

bool LlibreSenseDataFacturaSII(const QString& parTaula)
{
    // Goes by the last letter of the table name, so it suits the main table of a book.
    return parTaula.endsWith(u'D', Qt::CaseInsensitive) || parTaula.endsWith(u'H', Qt::CaseInsensitive);
}

tSIIResultatEsborrarLlibre EsborraRegistresLlibreSII(DbConnection& parConnexio, const QString& parTaula, int parEmpresa,
                                                     const QDate& parInicial, const QDate& parFinal, bool parTots)
{
    tSIIResultatEsborrarLlibre resultat;
    tM72Opcions params = DbParams({{QStringLiteral("Empresa"), parEmpresa}});
    QString condicioData;
    // For the books without R_FECH_FAC the date range is ignored, and the deletion covers all the
    // dates of the company.
    if (!LlibreSenseDataFacturaSII(parTaula)) {
        condicioData = QStringLiteral(" AND ((R_FECH_FAC>=:FechaInicial) AND (R_FECH_FAC<=:FechaFinal))");
        params.fPosaValorOpcio(QStringLiteral("FechaInicial"), parInicial);
        params.fPosaValorOpcio(QStringLiteral("FechaFinal"), parFinal);
    }
    // Unless everything is asked for, only rows in state 'E', or in 'P' with no error, are
    // deleted; a 'P' row with an error text stays. NULL and '' both count as no error. The outer
    // brackets are needed because AND binds tighter than OR.
    const QString estats =
        parTots ? QString()
                : QStringLiteral("(((R_ESTADO='P') AND ((R_ERROR='') OR (R_ERROR IS NULL))) OR (R_ESTADO='E')) AND \n");
    resultat.Error = EnTransaccio(parConnexio, [&] {
        // Checked inside the transaction step so that a refused name ends up in resultat.Error
        // instead of leaving the function as an exception.
        ComprovaNomCamp(parTaula);
        resultat.Esborrats = parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + parTaula + QStringLiteral("\nWHERE ")
                                                     + estats + QStringLiteral("(R_EMPRESA=:Empresa)") + condicioData,
                                                 params);
    });
    resultat.Ok = resultat.Error.isEmpty();
    return resultat;
}

QString GravaObservacionsSII(DbConnection& parConnexio, int parEmpresa, const QString& parObservacions)
{
    // A company without a row in the table is no error: the UPDATE changes nothing and the result
    // is still empty.
    return EnTransaccio(parConnexio, [&] {
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + DonaPrefixTaulesSII()
                                + QStringLiteral("SII SET D_OBSERVAC=:OBS WHERE D_EMPRESA=:E"),
                            DbParams({{QStringLiteral("OBS"), parObservacions}, {QStringLiteral("E"), parEmpresa}}));
    });
}

bool VerificaSIIPeriodeTest(DbConnection& parConnexio, bool parModeTest, const std::function<bool(int)>& parConfirma,
                            const QDate& parAvui, QString* parError)
{
    // Returns true when there is nothing to do or the clearing succeeded, and false when the user
    // declines or the clearing fails.
    if (parModeTest || !EsDataIniciSIIAssolida(parAvui))
        return true;
    const QString capcalera = DonaPrefixTaulesSII() + QStringLiteral("SII");
    QStringList dates, buides;
    // Runs over the letters A to H. Each gives one condition on its D_FECHP date, joined with OR
    // so that a single early date is enough, and two columns to blank.
    for (QChar llibre = u'A'; llibre <= u'H'; llibre = QChar(llibre.unicode() + 1)) {
        dates << QStringLiteral("(D_FECHP_%1<:p1)").arg(llibre);
        buides << QStringLiteral("D_FECHP_%1=NULL").arg(llibre) << QStringLiteral("D_FECHT_%1=NULL").arg(llibre);
    }
    auto query = parConnexio.Open(QStringLiteral("SELECT D_EMPRESA FROM ") + capcalera + QStringLiteral(" WHERE ")
                                      + dates.join(QStringLiteral(" OR ")),
                                  DbParams({{QStringLiteral("p1"), DataIniciSII()}}));
    const bool anteriors = query->Next();
    query.reset();
    if (!anteriors)
        return true;
    // On a refusal parError is left untouched, so a caller that passes in an empty text can tell
    // it from a failure.
    if (!parConfirma(60185))
        return false;
    // Lines before their books; every company of the database.
    static const char* const cTaules[] = {"I", "H", "G", "F", "E", "D", "C", "BB", "BA", "B", "AC", "AB", "AA", "A"};
    // A single transaction, so a failure halfway doesn't leave some books emptied and the header
    // dates still in place.
    const QString error = EnTransaccio(parConnexio, [&] {
        for (const char* sufix : cTaules)
            parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + capcalera + QLatin1String(sufix));
        parConnexio.ExecSQL(QStringLiteral("UPDATE ") + capcalera + QStringLiteral(" SET ") + buides.join(u','));
    });
    // Written on success too, with an empty text. The pointer may be null.
    if (parError)
        *parError = error;
    return error.isEmpty();
}
