/*
 * Copies the header and list rows of last year's declarations from the old M61 table files into
 * TX200 and TX200A of the current database. Importa200DeDadesM61 reads the current declarations,
 * sets the shared globals, opens the four old tables, checks their year and version, and then
 * handles the unpresented declarations one after another. Each one that finds an old counterpart
 * is processed in its own transaction: current lists are deleted, the header is updated, old rows
 * are translated, and the totals gathered on the way are written last. The old tables are shared
 * by the whole run, and their cursor positions carry state from step to step.
 */
#include "TX200.Importacio.h"

#include "ConverterHooks.h"
#include "TX200.Llistes.h"
#include "TXVAR.Claus.h"
#include "TXVAR.h"

#include "DataServer.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Money.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TRTRAR.Regles.h"
#include "TableList.h"

#include <QDate>

#include <algorithm>

#include <optional>

// Global hook that lets the user choose the old company. RegistraImportacio200 sets it; while it
// is empty, TriaEmpresaM61 looks the company up by its number instead.
tTriaEmpresaM61 OnTriaEmpresaM61;

namespace {

constexpr int kTextExerciciInexistent200 = 19400;
constexpr int kTextExerciciDiferent200 = 19401;
constexpr int kTextFormatAntic200 = 19402;
constexpr int kTitolAvis200 = 170;
constexpr int kTitolAtencio200 = 179;
// Compared as plain text with the result of DonaVersioTaulaM61, so it must keep the form of four
// digits and a capital letter.
const QString kVersioMinima200 = QStringLiteral("2015B");
// TX200A.R_CONTENT holds twelve characters.
constexpr int kLongitudContingut200 = 12;

void AvisaImportacio200(const QString& parText)
{
    MostraMissatgeM61(parText, m61Error, m61b::Ok, 0, M61GLOB->Texte(kTitolAvis200));
}

void AvisaTextImportacio200(int parText, const QString& parValor)
{
    AvisaImportacio200(OmpleTexteTraspas(M61GLOB->Texte(parText), {parValor}));
}

// Case-sensitive and true wherever the text occurs, not just at the start, so a new list name must
// not be contained in the R_CONTENT of another list.
bool Inclou(const QString& parContingut, const char* parLlista)
{
    return parContingut.contains(QLatin1String(parLlista));
}

// The old program asked Pos(key, list) > 0, which an empty key never is.
bool ApareixEn(const QString& parClau, QLatin1String parText)
{
    return !parClau.isEmpty() && QString(parText).contains(parClau);
}

// These names mirror the patterns of CondicioEsborrat200. A list added here needs its pattern
// there too, or rows from before the import would stay beside the imported ones.
const char* const kLlistesImportables200[] = {"P02_",  "P15_",  "P_DDII", "P16_",  "P_DID",   "P_RMTA",  "P_RMTB",   "P_RNR",  "P_RND",
                                              "P_DFPD", "P_PALB", "P_RCP", "P_CAID", "P_COCC", "P_DEDII", "P_RESOC", "P_IDEPUT", "P_RTFI"};

bool EsLlistaImportable(const QString& parContingut)
{
    for (const char* llista : kLlistesImportables200)
        if (Inclou(parContingut, llista))
            return true;
    return false;
}

// P16_ boxes that have no row of their own after the import: CopiaFila adds their R_IMPORT03
// together and EscriuTotals writes the sum as one row with key 00813.
const QStringList kSumesP16{
    "00813", "00795", "00549", "00807", "01075", "00963", "00931", "01078", "00070", "00078", "00085", "00093", "00207", "00216",
    "00204", "00219", "00228", "00237", "00007", "00199", "00419", "00424", "00429", "00432", "00435", "00438", "01081", "01084",
    "01087", "01090", "01093", "01096", "01099", "01102", "01105", "01108", "01111", "01114", "01117", "01120"};
// P16_ boxes that are neither copied nor summed. EsFilaACopiar rejects them and EsSumaP16 does not
// know them, so their amounts are dropped.
const QStringList kDescartatsP16{"01055", "00744", "00785", "01058", "00246", "00749", "00854", "00088", "01061", "00929"};

bool EsSumaP16(const QString& parClau)
{
    return kSumesP16.contains(parClau);
}

bool EsSumaDDII(const QString& parClau)
{
    return ApareixEn(parClau, QLatin1String("1054;163;167"));
}

// Decides on the old content and the old R_CLAVE1, before any translation. A false result does not
// always mean the row is lost: CopiaFila still adds the summed boxes of P16_ and P_DDII to its
// totals.
bool EsFilaACopiar(const QString& parContingut, const QString& parClau)
{
    // Several of these codes are the targets of EquivalenciaContingut200. For example, P_RNR01144
    // becomes P_RNR01141, so an old P_RNR row with key 01141 has to stay out, or both would be
    // written to the same current row.
    static const std::pair<const char*, const char*> kExclosos[] = {
        {"P15_A", "01045"},  {"P15_B", "00104"},  {"P15_C", "00153"}, {"P_RMTA", "01162"}, {"P_RMTB", "01174"},
        {"P_RCP", "01131"},  {"P_RNR", "01141"},  {"P_RND", "01150"}, {"P_DFPD", "01202"}, {"P_PALB", "00955"},
        {"P_CAID", "00981"}};
    for (const auto& [llista, clau] : kExclosos)
        if (Inclou(parContingut, llista) && parClau == QLatin1String(clau))
            return false;
    if (Inclou(parContingut, "P_DDII") && EsSumaDDII(parClau))
        return false;
    if (Inclou(parContingut, "P16_") && (EsSumaP16(parClau) || kDescartatsP16.contains(parClau)))
        return false;
    return true;
}

// The patterns of the imported lists; the balance-sheet lists go too when the balance model changed.
QStringList CondicioEsborrat200(bool parAmbBalanc)
{
    QStringList patrons{"P02_%",  "P15_%",   "P_DDII",  "P16_%",    "P_DID%",  "P_RMTA%", "P_RMTB%", "P_RNR%",  "P_RND%", "P_DFPD%",
                        "P_PALB%", "P_RCP%", "P_CAID%", "P_COCC%", "P_DEDII%", "P_RESOC%", "P_IDEPUT%", "P_RTFI%"};
    // The balance lists are only deleted, never refilled: P09_ and P10_ are not among the
    // importable lists. When the balance model is unchanged they keep their current content.
    if (parAmbBalanc)
        patrons << QStringLiteral("P09_%") << QStringLiteral("P10_%");
    return patrons;
}

// An open declaration of the current database.
struct tDeclaracio200 {
    int Empresa = 0;
    QString Periode;
    int NumDec = 0;
    // True when D_FECHA holds a date. Importa200DeDadesM61 skips such declarations.
    bool Presentada = false;
    // The balance model as it was before the import. CopiaCapcalera200 may overwrite D_EC_BAL in
    // the database, but this copy keeps the earlier value for the comparison in
    // Importa1Declaracio200.
    QString EcBal;
};

// The names empresa, periodo and numdec are the placeholders used in the WHERE clauses below. They
// differ from the column names, so tValorsFila200 can keep key and column values in one set of
// parameters.
tM72Opcions ClauDeclaracio200(const tDeclaracio200& parDeclaracio)
{
    return DbParams({{"empresa", parDeclaracio.Empresa}, {"periodo", parDeclaracio.Periode}, {"numdec", parDeclaracio.NumDec}});
}

const QString kFiltreDeclaracio200 = QStringLiteral("WHERE (D_EMPRESA=:empresa) AND (D_PERIODO=:periodo) and (D_NUM_DEC=:numdec) "
                                                    "AND (D_FECHA IS NULL)");

// Binds just the placeholders that the matching query text contains: without a filter that is
// :periodo alone. The test on parFiltre must stay the same as in Declaracions200 and
// ColumnesLlista200, which choose the text.
tM72Opcions ParametresConsulta200(bool parComplementaria, const QString& parFiltre)
{
    if (parFiltre.isEmpty())
        return DbParams({{"periodo", "AN"}});
    return DbParams({{"empresa", m61::TexteAEnter(parFiltre)}, {"periodo", "AN"}, {"numdec", parComplementaria ? 1 : 0}});
}

// Without a filter it returns the annual declarations numbered 0 of all companies, presented ones
// included, and parComplementaria has no effect. With a filter it returns the unpresented
// declaration of that one company, number 1 if complementary and 0 if not.
QList<tDeclaracio200> Declaracions200(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltre)
{
    const QString sentencia = parFiltre.isEmpty()
                                  ? QStringLiteral("SELECT * FROM TX200 WHERE (D_PERIODO=:periodo) AND (D_NUM_DEC=0) ORDER BY D_EMPRESA")
                                  : QStringLiteral("SELECT * FROM TX200 ") + kFiltreDeclaracio200;
    const auto consulta = parConnexio.Open(sentencia, ParametresConsulta200(parComplementaria, parFiltre));
    QList<tDeclaracio200> declaracions;
    while (consulta->Next()) {
        tDeclaracio200 d;
        d.Empresa = consulta->Value(QStringLiteral("D_EMPRESA")).toInt();
        d.Periode = consulta->Value(QStringLiteral("D_PERIODO")).toString().trimmed();
        d.NumDec = consulta->Value(QStringLiteral("D_NUM_DEC")).toInt();
        d.Presentada = !consulta->Value(QStringLiteral("D_FECHA")).isNull();
        d.EcBal = consulta->Value(QStringLiteral("D_EC_BAL")).toString().trimmed();
        declaracions << d;
    }
    return declaracions;
}

// The columns of the list-row query, whose rows are not read.
QStringList ColumnesLlista200(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltre)
{
    const QString sentencia =
        parFiltre.isEmpty()
            ? QStringLiteral("SELECT * FROM TX200A WHERE (R_PERIODO=:periodo) AND (R_NUM_DEC=0)")
            : QStringLiteral("SELECT * FROM TX200A \nJOIN TX200 ON (D_EMPRESA=R_EMPRESA) AND (D_PERIODO=R_PERIODO) AND "
                             "(D_NUM_DEC=R_NUM_DEC)\n")
                  + kFiltreDeclaracio200;
    const auto consulta = parConnexio.Open(sentencia, ParametresConsulta200(parComplementaria, parFiltre));
    QStringList columnes;
    for (int i = 0; i < consulta->FieldCount(); ++i)
        columnes << consulta->FieldName(i).toUpper();
    return columnes;
}

// A field of the old table's record as the current database takes it.
QVariant ValorAntic(TM61Taula& parTaula, const QString& parCamp)
{
    const TM61Camp camp = parTaula.FieldByName(parCamp);
    switch (camp.DataType().toLatin1()) {
    case 'N':
    case 'F':
        return camp.Decimals() > 0 ? camp.AsMoney().toVariant() : QVariant(camp.AsInteger());
    case 'D':
        return camp.IsEmpty() ? QVariant() : QVariant(camp.AsDate());
    case 'L':
        return camp.AsBoolean();
    default:
        return camp.AsString();
    }
}

bool TeCamp(TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.FieldNames().contains(parCamp, Qt::CaseInsensitive);
}

// A column that the old table lacks counts as zero, so the sums and proportions built on it need
// no check of their own.
Money ImportAntic(TM61Taula& parTaula, const QString& parCamp)
{
    return TeCamp(parTaula, parCamp) ? parTaula.FieldByName(parCamp).AsMoney() : Money();
}

// The version of an old table: characters 6 to 10 of its first field named like "D_VER2015B".
QString DonaVersioTaulaM61(TM61Taula& parTaula)
{
    for (const QString& camp : parTaula.FieldNames())
        if (camp.mid(1, 4).compare(QLatin1String("_VER"), Qt::CaseInsensitive) == 0)
            return camp.mid(5, 5).toUpper();
    return QString();
}

// The SET list of one UPDATE and its values, one column at a time.
class tValorsFila200 {
public:
    explicit tValorsFila200(const tM72Opcions& parClau) : fValors(parClau) {}
    void PosaValorCamp(const QString& parColumna, const QVariant& parValor)
    {
        // A column set twice must appear once in the SET list, since SQL rejects a repeated
        // assignment.
        if (!fColumnes.contains(parColumna, Qt::CaseInsensitive))
            fColumnes << parColumna;
        fValors.fPosaValorOpcio(parColumna, parValor);
    }
    // Gives back a value set earlier on this row, or an empty string if there is none.
    // ImportsProrratejats uses it to see whether R_CLAVE2 was filled.
    QString DonaOpcioText(const QString& parColumna) const
    {
        return fValors.ExisteixOpcio(parColumna) ? fValors.fBuscaValorOpcio(parColumna).toString() : QString();
    }
    bool Buida() const { return fColumnes.isEmpty(); }
    QString LlistaSet() const
    {
        QStringList assignacions;
        for (const QString& columna : fColumnes)
            assignacions << columna + QStringLiteral("=:") + columna;
        return assignacions.join(u',');
    }
    const tM72Opcions& Valors() const { return fValors; }

private:
    QStringList fColumnes;
    tM72Opcions fValors;
};

// The old data set's tables for the whole run.
struct tTaules200 {
    TM61Taula TXINI, TXEMP, TX200, TXA00;
};

// The table's index or memo file, or an index this process built in memory for it.
bool TeIndexOMemo(const TM61Taula& parTaula)
{
    const QString nom = parTaula.DonaNomComplet();
    // Swaps the extension of the table's file name for .CDX before asking for the in-memory index.
    // A name without a dot is kept whole, because left() with a negative length returns the full
    // string.
    return ExisteixIndexOMemo(nom, parTaula.ServidorDades)
           || ExisteixIndexEnMemoria(nom.left(nom.lastIndexOf(u'.')) + QStringLiteral(".CDX"));
}

void ObreTaulesM61200(tTaules200& t)
{
    const std::pair<TM61Taula*, const char*> taules[] = {{&t.TXINI, "TXINI"}, {&t.TXEMP, "TXEMP"}, {&t.TX200, "TX200"}, {&t.TXA00, "TXA00"}};
    // Two passes: every table is assigned and checked before the first one is opened, so an
    // incomplete data set is refused with none of them opened here. The exception carries the file
    // name, but Importa200DeDadesM61 shows its own text instead.
    for (const auto& [taula, nom] : taules) {
        AssignaTaula(*taula, DonaIndexFitxer(QLatin1String(nom)));
        if (!TeIndexOMemo(*taula))
            throw EM72Error(taula->DonaNomComplet());
    }
    for (const auto& [taula, nom] : taules)
        ObreTaula(*taula, DonaIndexFitxer(QLatin1String(nom)));
    // Limits the choice of old company to those with E_200 equal to 'S', and places the cursor on
    // the first of them.
    t.TXEMP.SetFilter(QStringLiteral("E_200='S'"));
    t.TXEMP.SetFiltered(true);
    t.TXEMP.First();
}

// Closes only what is active, so it also works after ObreTaulesM61200 has stopped halfway.
// Importa200DeDadesM61 calls it on every way out once the tables may be open.
void TancaTaulesM61200(tTaules200& t)
{
    for (TM61Taula* taula : {&t.TXINI, &t.TXEMP, &t.TX200, &t.TXA00})
        if (taula->Active())
            TancaTaula(*taula);
}

// On success the cursor of parTXEMP must stand on the chosen company, because the caller reads
// E_NUMERO from it right afterwards. False means no company, and the declaration is left
// untouched.
bool TriaEmpresaM61(TM61Taula& parTXEMP, const QString& parCodi, const QString& parNom)
{
    if (OnTriaEmpresaM61)
        return OnTriaEmpresaM61(parTXEMP, parCodi, parNom);
    return BuscaRegistre(parTXEMP, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")}, {parCodi});
}

// Pairs of old column and current column. Most names are equal; the last four differ, so the old
// D_048 is written to D_089 and the old D_527 to D_097.
const char* const kCampsCapcalera200[][2] = {
    {"D_TIPO", "D_TIPO"},         {"D_FCH_INI", "D_FCH_INI"},   {"D_FCH_FIN", "D_FCH_FIN"},   {"D_CNAE", "D_CNAE"},
    {"D_CL_MAR01", "D_CL_MAR01"}, {"D_CL_MAR02", "D_CL_MAR02"}, {"D_CL_MAR03", "D_CL_MAR03"}, {"D_CL_MAR04", "D_CL_MAR04"},
    {"D_CL_MAR05", "D_CL_MAR05"}, {"D_CL_MAR06", "D_CL_MAR06"}, {"D_CL_MAR07", "D_CL_MAR07"}, {"D_CL_MAR08", "D_CL_MAR08"},
    {"D_CL_MAR09", "D_CL_MAR09"}, {"D_EC_BAL", "D_EC_BAL"},     {"D_EC_PYG", "D_EC_PYG"},     {"D_040", "D_040"},
    {"D_NIF_SOD", "D_NIF_SOD"},   {"D_NIF_SODE", "D_NIF_SODE"}, {"D_041", "D_041"},           {"D_042", "D_042"},
    {"D_NOM_SEC", "D_NOM_SEC"},   {"D_NIF_SEC", "D_NIF_SEC"},   {"D_FCH_IRNR", "D_FCH_IRNR"}, {"D_NOMR01", "D_NOMR01"},
    {"D_APER01", "D_APER01"},     {"D_NIFR01", "D_NIFR01"},     {"D_FEPR01", "D_FEPR01"},     {"D_NOTR01", "D_NOTR01"},
    {"D_NOMR02", "D_NOMR02"},     {"D_APER02", "D_APER02"},     {"D_NIFR02", "D_NIFR02"},     {"D_FEPR02", "D_FEPR02"},
    {"D_NOTR02", "D_NOTR02"},     {"D_NOMR03", "D_NOMR03"},     {"D_APER03", "D_APER03"},     {"D_NIFR03", "D_NIFR03"},
    {"D_FEPR03", "D_FEPR03"},     {"D_NOTR03", "D_NOTR03"},     {"D_P02_INF", "D_P02_INF"},   {"D_P02_ESP", "D_P02_ESP"},
    {"D_NIF_GS1", "D_NIF_GS1"},   {"D_NIF_GS2", "D_NIF_GS2"},   {"D_NIF_GS3", "D_NIF_GS3"},   {"D_NIF_GS4", "D_NIF_GS4"},
    {"D_NIF_GS5", "D_NIF_GS5"},   {"D_NIF_GS6", "D_NIF_GS6"},   {"D_NIF_GS7", "D_NIF_GS7"},   {"D_NIF_GS8", "D_NIF_GS8"},
    {"D_NIF_GS9", "D_NIF_GS9"},   {"D_NIF_EP1", "D_NIF_EP1"},   {"D_NIF_EP2", "D_NIF_EP2"},   {"D_NIF_EP3", "D_NIF_EP3"},
    {"D_NIF_EP4", "D_NIF_EP4"},   {"D_NIF_EP5", "D_NIF_EP5"},   {"D_NUM_PER", "D_NUM_PER"},   {"D_048", "D_089"},
    {"D_527", "D_097"},           {"D_925", "D_524"},           {"D_996", "D_922"},
};

// The header of the declaration from the old one. The start and end dates of a declaration that
// was not a whole year (types 1 and 2) move on a year; those of type 3 stay the current ones.
void CopiaCapcalera200(DbConnection& parConnexio, const tDeclaracio200& parDeclaracio, TM61Taula& parTX200)
{
    tValorsFila200 fila(ClauDeclaracio200(parDeclaracio));
    const QString tipus = m61::TreuEspais(parTX200.FieldByName(QStringLiteral("D_TIPO")).AsString());
    for (const auto& parella : kCampsCapcalera200) {
        const QString antic = QLatin1String(parella[0]);
        const QString actual = QLatin1String(parella[1]);
        // A column missing from the old table is left out of the UPDATE, so the current value
        // stays.
        if (!TeCamp(parTX200, antic))
            continue;
        const TM61Camp camp = parTX200.FieldByName(antic);
        // These three marker keys are not carried over. The column is skipped rather than blanked,
        // so the current declaration keeps its own marker there.
        if (antic.startsWith(QLatin1String("D_CL_MAR"))) {
            const QString clau = camp.AsString();
            if (clau == QLatin1String("00056") || clau == QLatin1String("00068") || clau == QLatin1String("00069"))
                continue;
        }
        if (camp.DataType() != u'D') {
            fila.PosaValorCamp(actual, ValorAntic(parTX200, antic));
            continue;
        }
        // An empty old date does not erase the current one.
        if (camp.IsEmpty())
            continue;
        QDate data = camp.AsDate();
        if (antic == QLatin1String("D_FCH_INI") || antic == QLatin1String("D_FCH_FIN")) {
            if (tipus == QLatin1String("3"))
                continue;
            // A type 1 period that began on 2015-07-01 becomes one that begins on 2016-07-01. Qt
            // turns 29 February into 28 February when the next year has no such day. Other date
            // columns, such as the D_FEPR ones, are copied as they are.
            if (tipus == QLatin1String("1") || tipus == QLatin1String("2"))
                data = data.addYears(1);
        }
        fila.PosaValorCamp(actual, data);
    }
    if (fila.Buida())
        return;
    parConnexio.ExecSQL(QStringLiteral("UPDATE TX200 SET ") + fila.LlistaSet()
                            + QStringLiteral(" WHERE (D_EMPRESA=:empresa) AND (D_PERIODO=:periodo) AND (D_NUM_DEC=:numdec)"),
                        fila.Valors());
}

// Deletes the current rows of the imported lists before new ones are written, so a list that is
// absent from the old data ends up empty and is not left with former values.
void BuidaLlistes200(DbConnection& parConnexio, const tDeclaracio200& parDeclaracio, bool parAmbBalanc)
{
    tM72Opcions parametres = ClauDeclaracio200(parDeclaracio);
    QStringList condicions;
    const QStringList patrons = CondicioEsborrat200(parAmbBalanc);
    // Each pattern gets its own numbered placeholder, patro1, patro2 and so on: 18 of them, or 20
    // with the balance lists.
    for (int i = 0; i < patrons.size(); ++i) {
        const QString nom = QStringLiteral("patro%1").arg(i + 1);
        condicions << QStringLiteral("(R_CONTENT LIKE :") + nom + u')';
        parametres.fPosaValorOpcio(nom, patrons.at(i));
    }
    // The brackets around the OR chain are essential. AND binds tighter than OR, so without them
    // the DELETE would remove matching rows of every other declaration.
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM TX200A WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND "
                                       "(R_NUM_DEC=:numdec) AND\n(")
                            + condicions.join(QStringLiteral(" OR\n")) + u')',
                        parametres);
}

// The state of one declaration being written.
class tDeclaracioEnCurs200 {
public:
    tDeclaracioEnCurs200(DbConnection& parConnexio, const tDeclaracio200& parDeclaracio, const tTX200LlistesCaselles& parLlistes,
                         const QStringList& parColumnesLlista, TM61Taula& parTX200, TM61Taula& parTXA00)
        : fConnexio(parConnexio),
          fDeclaracio(parDeclaracio),
          fLlistes(parLlistes),
          fColumnesLlista(parColumnesLlista),
          fTX200(parTX200),
          fTXA00(parTXA00)
    {
    }

    // An old row takes one of three ways: it is translated and written, added to the P16_ total,
    // or added to the P_DDII total. A row that fits none is dropped. The tests use the old
    // content, while the writing uses the translated one.
    void CopiaFila()
    {
        const QString contingut = m61::TreuEspais(fTXA00.FieldByName(QStringLiteral("R_CONTENT")).AsString());
        const QString clau = fTXA00.FieldByName(QStringLiteral("R_CLAVE1")).AsString();
        if (EsLlistaImportable(contingut) && EsFilaACopiar(contingut, clau)) {
            const QString equival = EquivalenciaContingut200(contingut);
            // Actualitza can only change an existing row, so the row has to be there first.
            AsseguraFila(equival);
            tValorsFila200 fila(ClauFila(equival));
            OmpleValorsLlista200(equival, fila);
            Actualitza(fila);
        } else if (Inclou(contingut, "P16_") && EsSumaP16(clau)) {
            fTotalA += ImportAntic(fTXA00, QStringLiteral("R_IMPORT03"));
            if (fContingutA.isEmpty())
                fContingutA = (QStringLiteral("P16_A") + contingut).left(kLongitudContingut200);
        } else if (Inclou(contingut, "P_DDII") && EsSumaDDII(clau)) {
            fTotalB += ImportAntic(fTXA00, QStringLiteral("R_IMPORT05"));
        }
    }

    void EscriuTotals()
    {
        // The total is written only if it is not zero and list 6 has an entry for 00813, which
        // supplies the other keys. fContingutA is then already set, because CopiaFila fills it in
        // the same branch that adds to fTotalA.
        const int entradaA = fLlistes.BuscaPrefixLlista(6, QStringLiteral("00813"));
        if (!fTotalA.isZero() && entradaA >= 0) {
            const QString entrada = fLlistes.Llista(6).at(entradaA);
            AsseguraFila(fContingutA);
            tValorsFila200 fila(ClauFila(fContingutA));
            fila.PosaValorCamp(QStringLiteral("R_CLAVE1"), QStringLiteral("00813"));
            fila.PosaValorCamp(QStringLiteral("R_CLAVE2"), entrada.mid(6, 5));
            fila.PosaValorCamp(QStringLiteral("R_CLAVE3"), entrada.mid(12, 5));
            fila.PosaValorCamp(QStringLiteral("R_IMPORT01"), fTotalA.toVariant());
            Actualitza(fila);
        }
        const int entradaB = fLlistes.BuscaPrefixLlista(5, QStringLiteral("01054"));
        if (!fTotalB.isZero() && entradaB >= 0) {
            const QString entrada = fLlistes.Llista(5).at(entradaB);
            const QString contingut = QStringLiteral("P_DDII01054");
            AsseguraFila(contingut);
            tValorsFila200 fila(ClauFila(contingut));
            fila.PosaValorCamp(QStringLiteral("R_CLAVE1"), QStringLiteral("01054"));
            // Entries hold five-character keys with one character between them, so the keys after
            // the first start at positions 6, 12, 18 and 24.
            for (int k = 0; k < 4; ++k)
                fila.PosaValorCamp(QStringLiteral("R_CLAVE%1").arg(k + 2), entrada.mid(6 + 6 * k, 5));
            fila.PosaValorCamp(QStringLiteral("R_IMPORT01"), fTotalB.toVariant());
            const bool ambClau = !entrada.mid(6, 5).trimmed().isEmpty();
            fila.PosaValorCamp(QStringLiteral("R_IMPORT02"), (ambClau ? ImportAntic(fTX200, QStringLiteral("D_103B")) : Money()).toVariant());
            for (const char* columna : {"R_IMPORT03", "R_IMPORT04", "R_IMPORT05"})
                fila.PosaValorCamp(QLatin1String(columna), Money().toVariant());
            Actualitza(fila);
        }
    }

private:
    tM72Opcions ClauFila(const QString& parContingut) const
    {
        tM72Opcions clau = ClauDeclaracio200(fDeclaracio);
        clau.fPosaValorOpcio(QStringLiteral("equival"), parContingut);
        return clau;
    }

    // Inserts a bare row with just its key, unless one is there. The count matters because several
    // old rows can translate to the same content, as all P_CAID rows do; the second must reuse the
    // row of the first.
    void AsseguraFila(const QString& parContingut)
    {
        const tM72Opcions clau = ClauFila(parContingut);
        const auto compte = fConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX200A\nWHERE (R_EMPRESA=:empresa) AND "
                                                          "(R_PERIODO=:periodo) AND\n(R_NUM_DEC=:numdec) AND (R_CONTENT=:equival)"),
                                           clau);
        if (compte->Next() && compte->Value(0).toLongLong() > 0)
            return;
        fConnexio.ExecSQL(QStringLiteral("INSERT INTO TX200A\n(R_EMPRESA,R_PERIODO,R_NUM_DEC,R_CONTENT) VALUES\n"
                                         "(:empresa,:periodo,:numdec,:equival)"),
                          clau);
    }

    void Actualitza(const tValorsFila200& parFila)
    {
        // With no columns the statement would read "SET" followed by nothing, which is not valid
        // SQL.
        if (parFila.Buida())
            return;
        fConnexio.ExecSQL(QStringLiteral("UPDATE TX200A SET ") + parFila.LlistaSet()
                              + QStringLiteral("\nWHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND\n"
                                               "(R_NUM_DEC=:numdec) AND (R_CONTENT=:equival)"),
                          parFila.Valors());
    }

    Money Antic(const char* parCamp) const { return ImportAntic(fTXA00, QLatin1String(parCamp)); }

    // The keys after R_CLAVE1 from the first entry of the list that starts with it; none when no
    // entry does.
    void PosaClausLlista(tValorsFila200& parFila, int parLlista, const QString& parClau1, int parNombre,
                         const QString& parEntrada = QString()) const
    {
        QString entrada = parEntrada;
        if (entrada.isEmpty()) {
            const int posicio = fLlistes.BuscaPrefixLlista(parLlista, parClau1);
            if (posicio < 0)
                return;
            entrada = fLlistes.Llista(parLlista).at(posicio);
        }
        // For parNombre 2, R_CLAVE2 comes from positions 6 to 10 and R_CLAVE3 from 12 to 16. An
        // entry that is too short gives empty keys, since mid() past the end returns an empty
        // string.
        for (int k = 0; k < parNombre; ++k)
            parFila.PosaValorCamp(QStringLiteral("R_CLAVE%1").arg(k + 2), entrada.mid(6 + 6 * k, 5));
    }

    // The same for the lists whose blank R_CLAVE1 leaves its keys empty.
    void PosaClausOBuides(tValorsFila200& parFila, int parLlista, const QString& parClau1, int parNombre) const
    {
        if (!parClau1.trimmed().isEmpty()) {
            PosaClausLlista(parFila, parLlista, parClau1, parNombre);
            return;
        }
        for (int k = 0; k < parNombre; ++k)
            parFila.PosaValorCamp(QStringLiteral("R_CLAVE%1").arg(k + 2), QString());
    }

    // The column number is padded to two digits, so 3 addresses R_IMPORT03. A column already set
    // on the row gets the new amount.
    static void PosaImports(tValorsFila200& parFila, std::initializer_list<std::pair<int, Money>> parImports)
    {
        for (const auto& [columna, import] : parImports)
            parFila.PosaValorCamp(QStringLiteral("R_IMPORT%1").arg(columna, 2, 10, QLatin1Char('0')), import.toVariant());
    }

    // Box, old amount and zero, as most lists keep them.
    void ImportsTriats(tValorsFila200& parFila, bool parAmbQuart) const
    {
        const Money import = Antic("R_IMPORT03");
        PosaImports(parFila, {{1, import}, {2, Money()}, {3, import}});
        if (parAmbQuart)
            PosaImports(parFila, {{4, Money()}});
    }

    // Lists whose amount is prorated by the percentage of the old header (P15_B, P15_C, P_DDII).
    void ImportsProrratejats(tValorsFila200& parFila, const QString& parPercentatge) const
    {
        const Money import01 = Antic("R_IMPORT05");
        PosaImports(parFila, {{1, import01}});
        // Stays empty when the key is filled but the old R_IMPORT02 is zero. That avoids a
        // division by zero: R_IMPORT03 is then not written, while R_IMPORT05 gets zero.
        std::optional<Money> import03;
        if (!parFila.DonaOpcioText(QStringLiteral("R_CLAVE2")).trimmed().isEmpty()) {
            const Money import02 = Antic("R_IMPORT02");
            PosaImports(parFila, {{2, import02}});
            if (!import02.isZero())
                import03 = Money::fromUnits(ArrodoneixImport((import01 * ImportAntic(fTX200, parPercentatge) / import02).units()));
        } else {
            import03 = Money();
        }
        if (import03)
            PosaImports(parFila, {{3, *import03}});
        PosaImports(parFila, {{4, Money()}, {5, import03.value_or(Money())}});
    }

    // Receives the translated content, so the codes cut from it are the current ones, while the
    // amounts come from the old row. The first matching branch wins. Where the code starts depends
    // on the length of the list name: position 5 after "P15_A", position 6 after "P_DDII".
    void OmpleValorsLlista200(const QString& parContingut, tValorsFila200& parFila)
    {
        // Sets R_CLAVE1 and hands the same key back, so one expression both stores it and passes
        // it on to the list search.
        const auto clau1 = [&parFila](const QString& parClau) {
            parFila.PosaValorCamp(QStringLiteral("R_CLAVE1"), parClau);
            return parClau;
        };
        const auto es = [&parContingut](const char* parLlista) { return Inclou(parContingut, parLlista); };
        if (es("P02_") || es("P_DEDII") || es("P_RESOC") || es("P_IDEPUT") || es("P_RTFI")) {
            // These lists are copied column by column under the same names. The loop leaves out
            // the first four columns by position, so it depends on the column order of TX200A; the
            // row's key must not be overwritten here.
            for (int i = 4; i < fColumnesLlista.size(); ++i)
                if (TeCamp(fTXA00, fColumnesLlista.at(i)))
                    parFila.PosaValorCamp(fColumnesLlista.at(i), ValorAntic(fTXA00, fColumnesLlista.at(i)));
        } else if (es("P15_A")) {
            PosaClausLlista(parFila, 1, clau1(parContingut.mid(5, 5)), 2);
            ImportsTriats(parFila, false);
        } else if (es("P15_B") || es("P15_C")) {
            PosaClausLlista(parFila, es("P15_B") ? 2 : 3, clau1(parContingut.mid(5, 5)), 4);
            // The fifth character of the content selects the header column: P15_B uses D_103B and
            // P15_C uses D_103C.
            ImportsProrratejats(parFila, QStringLiteral("D_103") + parContingut.mid(4, 1));
        } else if (es("P_DDII")) {
            PosaClausLlista(parFila, 5, clau1(parContingut.mid(6, 5)), 4);
            ImportsProrratejats(parFila, QStringLiteral("D_103D"));
        } else if (es("P16_")) {
            // Here the box comes from the old R_CLAVE1, not from R_CONTENT. EquivalenciaCasella200
            // marks some results with a plus sign, which must go before the key is stored and
            // looked up.
            QString casella = EquivalenciaCasella200(fTXA00.FieldByName(QStringLiteral("R_CLAVE1")).AsString());
            casella.remove(u'+');
            PosaClausOBuides(parFila, 6, clau1(casella), 2);
            const Money import = Antic("R_IMPORT03");
            PosaImports(parFila, {{1, import}, {2, Money()}, {3, import}});
        } else if (es("P_DID") || es("P_RMTA") || es("P_RMTB")) {
            PosaClausOBuides(parFila, es("P_DID") ? 7 : es("P_RMTA") ? 8 : 9, clau1(parContingut.mid(6, 5)), 3);
            PosaImports(parFila, {{1, Antic("R_IMPORT04")}, {2, Money()}, {3, Money()}, {4, Money()}});
        } else if (es("P_RNR")) {
            PosaClausLlista(parFila, 10, clau1(parContingut.mid(5, 5)), 2);
            ImportsTriats(parFila, false);
        } else if (es("P_RND")) {
            PosaClausLlista(parFila, 11, clau1(parContingut.mid(5, 5)), 3);
            ImportsTriats(parFila, true);
        } else if (es("P_RCP")) {
            PosaClausLlista(parFila, 14, clau1(parContingut.mid(5, 5)), 2);
            ImportsTriats(parFila, false);
        } else if (es("P_DFPD")) {
            const QString clau = clau1(parContingut.mid(6, 5));
            // An entry of the next box serves when none starts with this one.
            const int posicio = fLlistes.BuscaPrefixLlista(12, clau);
            // For key 01202 the text searched is "01203", padded to five digits and expected at
            // position 6 of an entry. If that finds nothing either, R_CLAVE2 to R_CLAVE5 are not
            // set, but the amounts still are.
            const QString seguent = QStringLiteral("%1").arg(m61::TexteAEnter(clau) + 1, 5, 10, QLatin1Char('0'));
            const QString entrada = posicio >= 0 ? fLlistes.Llista(12).at(posicio) : fLlistes.BuscaTextEnPosicio(12, seguent, 6);
            if (!entrada.isEmpty())
                PosaClausLlista(parFila, 12, clau, 4, entrada);
            const Money import = Antic("R_IMPORT03");
            PosaImports(parFila, {{1, Money()}, {2, import}, {3, Money()}, {4, Money()}, {5, import}});
        } else if (es("P_PALB")) {
            PosaClausOBuides(parFila, 13, clau1(parContingut.mid(6, 5)), 2);
            const Money import = Antic("R_IMPORT03");
            PosaImports(parFila, {{1, import}, {2, Money()}, {3, import}});
        } else if (es("P_CAID")) {
            PosaClausOBuides(parFila, 15, clau1(parContingut.mid(6, 5)), 5);
            // Every old row goes into the one current row, which ends with their sum.
            fSumaCAID += Antic("R_IMPORT04");
            PosaImports(parFila, {{1, fSumaCAID}, {2, Money()}, {3, Money()}, {4, fSumaCAID}});
        } else if (es("P_COCC")) {
            PosaClausLlista(parFila, 20, clau1(parContingut.mid(6, 5)), 2);
            ImportsTriats(parFila, false);
        }
    }

    DbConnection& fConnexio;
    const tDeclaracio200& fDeclaracio;
    const tTX200LlistesCaselles& fLlistes;
    const QStringList& fColumnesLlista;
    TM61Taula& fTX200;
    TM61Taula& fTXA00;
    Money fTotalA, fTotalB, fSumaCAID;
    QString fContingutA;
};

// Bundles what stays the same for all declarations of a run. It owns nothing; the objects live in
// Importa200DeDadesM61 until its loop has ended.
struct tImportacio200 {
    DbConnection& Connexio;
    tTaules200& Taules;
    const tTX200LlistesCaselles& Llistes;
    const QStringList& ColumnesLlista;
};

// The values handed to BuscaRegistre must follow the order of these names: company, period,
// number.
const QStringList kClauAntiga200{QStringLiteral("D_EMPRESA"), QStringLiteral("D_PERIODO"), QStringLiteral("D_NUM_DEC")};
const QStringList kClauFilesAntigues200{QStringLiteral("R_EMPRESA"), QStringLiteral("R_PERIODO"), QStringLiteral("R_NUM_DEC")};

// Ends the loop over TXA00 at the first row of another declaration. This relies on the rows of one
// declaration standing together in the order that the search on TAG1 leaves.
bool MateixaDeclaracioAntiga(TM61Taula& parTXA00, qint64 parEmpresa)
{
    return parTXA00.FieldByName(QStringLiteral("R_EMPRESA")).AsInteger() == parEmpresa
           && m61::TreuEspais(parTXA00.FieldByName(QStringLiteral("R_PERIODO")).AsString()) == QLatin1String("AN")
           && parTXA00.FieldByName(QStringLiteral("R_NUM_DEC")).AsInteger() == 0;
}

// The declaration's header and lists from the old company the user chooses; nothing when the
// choice is cancelled or the old company has no annual declaration.
void Importa1Declaracio200(tImportacio200& parImportacio, const tDeclaracio200& parDeclaracio)
{
    tTaules200& t = parImportacio.Taules;
    tM72ArrayOfVariant nom;
    DonaValorsSQL(QStringLiteral("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=:empresa"),
                  DbParams({{"empresa", parDeclaracio.Empresa}}), &parImportacio.Connexio, nom);
    const QString descripcio = nom.isEmpty() ? QString() : nom.first().toString().trimmed();
    // Both early returns come before the transaction and the deletion, so a cancelled choice or an
    // absent old declaration changes nothing.
    if (!TriaEmpresaM61(t.TXEMP, QString::number(parDeclaracio.Empresa), descripcio))
        return;
    const qint64 empresaAntiga = t.TXEMP.FieldByName(QStringLiteral("E_NUMERO")).AsInteger();
    const QString clauAntiga = QString::number(empresaAntiga);
    if (!BuscaRegistre(t.TX200, QStringLiteral("TAG1"), kClauAntiga200, {clauAntiga, QStringLiteral("AN"), QStringLiteral("0")}))
        return;
    try {
        // Deletion, header, rows and totals belong together and take effect with the Commit at the
        // end. The scope object lies inside the try block, so it is already destroyed when the
        // handler shows the message.
        DbTransactionScope transaccio(parImportacio.Connexio);
        const QString ecBalAntic = m61::TreuEspais(t.TX200.FieldByName(QStringLiteral("D_EC_BAL")).AsString());
        // The deletion has to precede the row copy, or it would remove the rows just written.
        // Differing D_EC_BAL values tell that the balance model changes, and then the balance
        // lists go as well.
        BuidaLlistes200(parImportacio.Connexio, parDeclaracio, ecBalAntic != parDeclaracio.EcBal);
        CopiaCapcalera200(parImportacio.Connexio, parDeclaracio, t.TX200);
        tDeclaracioEnCurs200 declaracio(parImportacio.Connexio, parDeclaracio, parImportacio.Llistes,
                                        parImportacio.ColumnesLlista, t.TX200, t.TXA00);
        // An old declaration without list rows is still imported: the header has been copied and
        // the lists stay empty.
        if (BuscaRegistre(t.TXA00, QStringLiteral("TAG1"), kClauFilesAntigues200, {clauAntiga, QStringLiteral("AN"), QStringLiteral("0")}))
            for (; !t.TXA00.Eof() && MateixaDeclaracioAntiga(t.TXA00, empresaAntiga); t.TXA00.Next())
                declaracio.CopiaFila();
        declaracio.EscriuTotals();
        transaccio.Commit();
    } catch (const DbEngineError& error) {
        // The declaration keeps what it had; the others are still written.
        AvisaImportacio200(error.Missatge());
    }
}

// The company code of the old file names: the old tax program handed the number over in three
// digits, whose last two are the code.
QString CodiFitxersTX200(const QString& parEmpresa)
{
    // Company 7 becomes "007" and then "07", and 123 becomes "23". Importa200DeDadesM61 refuses
    // numbers from 1000 up before it gets here, so three digits are enough.
    const QString tresXifres = QStringLiteral("%1").arg(m61::TexteAEnter(parEmpresa), 3, 10, QLatin1Char('0'));
    return m61::NormalitzaCodiEmpresa(tresXifres.mid(1, 3));
}

}  // namespace

// Translates an old R_CONTENT to the current one and returns it unchanged when no rule applies. It
// must be applied once per row: a second pass would lower the P02_ numbers again.
QString EquivalenciaContingut200(const QString& parContingut)
{
    // Lowers the three-digit number after the prefix by one and keeps its padding: "P02_A015"
    // becomes "P02_A014". Text after those digits is not kept.
    const auto anterior = [&parContingut](int parPrefix) {
        const int numero = parContingut.mid(parPrefix, 3).toInt() - 1;
        return parContingut.left(parPrefix) + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
    };
    // Guards the subtraction: toInt() returns 0 for text that is not a number, which would
    // otherwise produce a wrong content.
    const auto tresXifres = [&parContingut](int parPrefix) {
        const QString xifres = parContingut.mid(parPrefix, 3);
        return xifres.size() == 3 && std::all_of(xifres.begin(), xifres.end(), [](QChar c) { return c.isDigit(); });
    };
    // Must be tested with its six-character prefix, because the digit after the B belongs to the
    // name: "P02_B1015" becomes "P02_B1014".
    if (parContingut.startsWith(QLatin1String("P02_B1")) || parContingut.startsWith(QLatin1String("P02_B2")))
        return tresXifres(6) ? anterior(6) : parContingut;
    if (parContingut.startsWith(QLatin1String("P02_A")) && tresXifres(5))
        return anterior(5);
    static const std::pair<const char*, const char*> kCanvis[] = {
        {"P15_A01048", "P15_A01045"}, {"P_RNR01144", "P_RNR01141"},   {"P_RND01154", "P_RND01150"},
        {"P_DFPD01207", "P_DFPD01202"}, {"P_PALB01217", "P_PALB00955"}, {"P_RCP01134", "P_RCP01131"}};
    for (const auto& [antic, actual] : kCanvis)
        if (parContingut == QLatin1String(antic))
            return QLatin1String(actual);
    if (parContingut.contains(QLatin1String("P_CAID")))
        return QStringLiteral("P_CAID01477");
    return parContingut;
}

// Many results are themselves old boxes in the table, so only one step may be taken: 00755 gives
// 00752 and must not go on to 00749. A box that is not listed keeps its number.
QString EquivalenciaCasella200(const QString& parCasella)
{
    // A trailing plus sign is part of the result. Some of these targets are shared by several old
    // boxes, as 00744 and 00779 share 00761+. The caller removes the sign.
    static const std::pair<const char*, const char*> kEquivalencies[] = {
        {"00752", "00749"},  {"00755", "00752"},  {"00758", "00755"},  {"00761", "00758"},  {"00744", "00761+"}, {"00779", "00761+"},
        {"00785", "00785+"}, {"00852", "00785+"}, {"00194", "00088"},  {"00868", "00194"},  {"00871", "00868"},  {"00874", "00871"},
        {"00877", "00874"},  {"00880", "00877"},  {"00866", "00880"},  {"00939", "00866"},  {"00191", "00939"},  {"00613", "00191"},
        {"00200", "00613"},  {"00037", "00200"},  {"00044", "00037"},  {"00528", "00044"},  {"00144", "00528"},  {"00147", "00144"},
        {"00240", "00147"},  {"01058", "00240+"}, {"00791", "00240+"}, {"00986", "01066+"}, {"00557", "01069+"}, {"00798", "01066+"},
        {"00096", "01069+"}, {"00246", "00246+"}, {"00993", "00246+"}};
    for (const auto& [antiga, actual] : kEquivalencies)
        if (parCasella == QLatin1String(antiga))
            return QLatin1String(actual);
    return parCasella;
}

// Returns true when the run reached its end, even if there was nothing to import, the user
// cancelled a choice, or a declaration failed with a database error that was reported on its own.
// False means that the old data could not be used.
bool Importa200DeDadesM61(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltreEmpreses,
                          const QString& parCarpetaDades, const QString& parEmpresa, const QString& parExercici,
                          const QString& parUsuari)
{
    (void)parUsuari;
    // Checked before any table or query is touched, because CodiFitxersTX200 works with three
    // digits.
    if (m61::TexteAEnter(parEmpresa) >= 1000) {
        AvisaTextImportacio200(kTextExerciciInexistent200, parEmpresa);
        return false;
    }
    const QList<tDeclaracio200> declaracions = Declaracions200(parConnexio, parComplementaria, parFiltreEmpreses);
    const QStringList columnesLlista = ColumnesLlista200(parConnexio, parComplementaria, parFiltreEmpreses);
    // The index key hook, company code and folder are process-wide settings. They are set before
    // the tables are opened and are not restored at the end.
    OnObteClauIndex = ConstrueixClauIndexTX200;
    TTXFVAR modul;
    TM61GLOB& glob = *M61GLOB;
    glob.CodiEmpresa = CodiFitxersTX200(parEmpresa);
    // Adds the trailing backslash only when the folder does not have it yet.
    glob.CarpetaEmpresa = parCarpetaDades.endsWith(u'\\') ? parCarpetaDades : parCarpetaDades + u'\\';
    tTaules200 taules;
    bool importada = false;
    try {
        ObreTaulesM61200(taules);
        taules.TXINI.First();
        const qint64 exerciciDades = taules.TXINI.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger();
        // The old data must belong to the year before the current one: for exercise 2016,
        // I_EJERCIC has to be 2015. Otherwise the year that was found is shown and nothing is
        // written.
        if (exerciciDades != m61::TexteAEnter(parExercici) - 1) {
            AvisaTextImportacio200(kTextExerciciDiferent200, QString::number(exerciciDades));
            TancaTaulesM61200(taules);
            return false;
        }
        // A text comparison: "2014A" and "2015A" sort before "2015B" and are refused, and so is
        // the empty version of a table without a version field.
        if (DonaVersioTaulaM61(taules.TX200) < kVersioMinima200) {
            MostraMissatgeM61(M61GLOB->Texte(kTextFormatAntic200), m61Informacio, m61b::Ok, 0, M61GLOB->Texte(kTitolAtencio200));
            TancaTaulesM61200(taules);
            return false;
        }
        const tTX200LlistesCaselles llistes;
        tImportacio200 importacio{parConnexio, taules, llistes, columnesLlista};
        for (const tDeclaracio200& declaracio : declaracions)
            if (!declaracio.Presentada)
                Importa1Declaracio200(importacio, declaracio);
        importada = true;
    } catch (const EM72Error&) {
        // Reached, for instance, when ObreTaulesM61200 finds a table without its index or memo
        // file. Declarations committed before the exception keep their imported data, although the
        // result is false.
        AvisaTextImportacio200(kTextExerciciInexistent200, parEmpresa);
    }
    TancaTaulesM61200(taules);
    return importada;
}

// Call this before an import is requested, since it is what puts the "200" entry into the shared
// table of imports. An empty parTriaEmpresa is allowed and means a lookup by company number.
void RegistraImportacio200(tTriaEmpresaM61 parTriaEmpresa)
{
    OnTriaEmpresaM61 = std::move(parTriaEmpresa);
    ImportacionsDadesM61()[QStringLiteral("200")] = [](DbConnection& parConnexio, const tTRDadesImportacio& parDades) {
        return Importa200DeDadesM61(parConnexio, parDades.Complementaria, parDades.FiltreEmpreses, parDades.CarpetaDades,
                                    parDades.Empresa, parDades.Exercici, parDades.Usuari);
    };
}
