#include "SII.Defs.Varini.h"

#include "FieldDeclarations.h"
#include "TX.Defs.Camps.h"

#include <array>
#include <span>

int IndexTaulaTXSII = -1;
QString NomTaulaTXSII;
int IndexTaulaTXSIIA = -1;
QString NomTaulaTXSIIA;
int IndexTaulaTXSIIAA = -1;
QString NomTaulaTXSIIAA;
int IndexTaulaTXSIIAB = -1;
QString NomTaulaTXSIIAB;
int IndexTaulaTXSIIAC = -1;
QString NomTaulaTXSIIAC;
int IndexTaulaTXSIIB = -1;
QString NomTaulaTXSIIB;
int IndexTaulaTXSIIBA = -1;
QString NomTaulaTXSIIBA;
int IndexTaulaTXSIIBB = -1;
QString NomTaulaTXSIIBB;
int IndexTaulaTXSIIC = -1;
QString NomTaulaTXSIIC;
int IndexTaulaTXSIID = -1;
QString NomTaulaTXSIID;
int IndexTaulaTXSIIE = -1;
QString NomTaulaTXSIIE;
int IndexTaulaTXSIIF = -1;
QString NomTaulaTXSIIF;
int IndexTaulaTXSIIG = -1;
QString NomTaulaTXSIIG;
int IndexTaulaTXSIIH = -1;
QString NomTaulaTXSIIH;
int IndexTaulaTXSIII = -1;
QString NomTaulaTXSIII;

using namespace txcamps;

namespace {

QString& PrefixTaulesSII()
{
    static QString prefix = QStringLiteral("TX");
    return prefix;
}

constexpr tM72DeclaracioCamp CampText(const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total,
                                      tM72Constraints parClau = tcNormal)
{
    return {parNom, tCaracter, parLongitud, 0, parClau, parAcces};
}

constexpr tM72DeclaracioCamp CampNumero(const char* parNom, quint16 parLongitud, quint8 parDecimals = 0,
                                    tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return {parNom, tNumeric, parLongitud, parDecimals, parClau, parAcces};
}

constexpr tM72DeclaracioCamp CampMoneda(const char* parNom, quint16 parLongitud = 14, quint8 parDecimals = 2,
                                    tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    return {parNom, tMoneda, parLongitud, parDecimals, parClau, parAcces};
}

constexpr tM72DeclaracioCamp CampData(const char* parNom, tM72AccesCampEdGlo parAcces = d_Total,
                                  tM72Constraints parClau = tcNormal)
{
    return {parNom, tData, 8, 0, parClau, parAcces};
}

constexpr tM72DeclaracioCamp CampMemo(const char* parNom)
{
    return {parNom, tMemorandum, 10, 0, tcNormal, d_No};
}

// Fields 1 to 5 of every book: identity, company and the record's state in the supply.
constexpr tM72DeclaracioCamp cCapRegistre[] = {
    CampNumero("R_ID", 16, 0, d_No, tcPrimaryKeyGenerator),
    CampNumero("R_EMPRESA", 4, 0, d_Lectura),
    // New records wait to be sent; the sender moves them on.
    {"R_ESTADO", tCaracter, 1, 0, tcNormal, d_Lectura, DefecteText("P")},
    CampText("R_ERROR", 12, d_Lectura),
    CampText("R_MODIF", 1, d_Lectura),
};

constexpr tM72DeclaracioCamp cContrast[] = {
    {"R_CONTRASTE", tCaracter, 1, 0, tcNormal, d_Lectura, DefecteText("P")},
};

constexpr tM72DeclaracioCamp cNIFEmissor[] = {
    CampText("R_EF_NIF", 9),
};

// The counterpart: name, identifiers and country.
constexpr tM72DeclaracioCamp cContrapart[] = {
    CampText("R_CON_NOM", 40),
    CampText("R_CON_NIFR", 9),
    CampText("R_CON_NIF", 9),
    CampText("R_CON_PA", 2),
    CampText("R_CON_PA_T", 2),
    CampText("R_CON_PA_ID", 20),
};

// The invoice issuer with its country and foreign identifier, and the invoice.
constexpr tM72DeclaracioCamp cEmissoriFactura[] = {
    CampText("R_EF_NOM", 40),
    CampText("R_EF_NIF", 9),
    CampText("R_EF_PA", 2),
    CampText("R_EF_PA_T", 2),
    CampText("R_EF_PA_ID", 20),
    CampText("R_NUM_FAC", 60),
    CampData("R_FECH_FAC"),
};

// Fields 8 to 22 of book A, 11 to 25 of book B.
constexpr tM72DeclaracioCamp cDadesFactura[] = {
    CampText("R_NUM_FAC", 60),
    CampText("R_NUM_FACF", 60),
    CampData("R_FECH_FAC"),
    CampText("R_TIP_FAC", 2),
    CampText("R_TIP_REC", 1),
    CampMoneda("R_REC_BASE"),
    CampMoneda("R_REC_CUOTA"),
    CampMoneda("R_REC_RECR"),
    CampData("R_FECH_OPE"),
    CampText("R_CLV_REG", 2),
    CampText("R_CLV_REG1", 2),
    CampText("R_CLV_REG2", 2),
    CampText("R_NUM_ACU", 15),
    CampMoneda("R_TOTAL"),
    CampMoneda("R_BI_COSTE"),
};

// With the counterpart, fields 33 to 40 of book A, 30 to 37 of book B.
constexpr tM72DeclaracioCamp cPeriode[] = {
    {"R_MES_IVA", tNumericPositiu, 2, 0, tcNormal, d_Total},
    CampText("R_PER_IVA", 2),
};

// Last import (end date) and last submission of books A to H.
constexpr tM72DeclaracioCamp cTXSII[] = {
    CampNumero("D_EMPRESA", 4, 0, d_Lectura, tcPrimarykey),
    CampText("D_USUARIO", 10),
    CampData("D_FECHT_A", d_No, tcAdmetNull),
    CampData("D_FECHT_B", d_No, tcAdmetNull),
    CampData("D_FECHT_C", d_No, tcAdmetNull),
    CampData("D_FECHT_D", d_No, tcAdmetNull),
    CampData("D_FECHT_E", d_No, tcAdmetNull),
    CampData("D_FECHT_F", d_No, tcAdmetNull),
    CampData("D_FECHT_G", d_No, tcAdmetNull),
    CampData("D_FECHT_H", d_No, tcAdmetNull),
    CampData("D_FECHP_A", d_No, tcAdmetNull),
    CampData("D_FECHP_B", d_No, tcAdmetNull),
    CampData("D_FECHP_C", d_No, tcAdmetNull),
    CampData("D_FECHP_D", d_No, tcAdmetNull),
    CampData("D_FECHP_E", d_No, tcAdmetNull),
    CampData("D_FECHP_F", d_No, tcAdmetNull),
    CampData("D_FECHP_G", d_No, tcAdmetNull),
    CampData("D_FECHP_H", d_No, tcAdmetNull),
    CampMemo("D_CERTIF"),
    CampMemo("D_OBSERVAC"),
};

constexpr tM72DeclaracioCamp cTXSIIA[] = {
    CampText("R_DESCRIP", 106),
    CampText("R_REF_EXT", 30),
    CampText("R_FS_72_73", 1),
    CampText("R_D_PLAZO", 1),
    CampMoneda("R_IMP_SIVA", 12),
    CampText("R_EMIT_TER", 1),
    CampText("R_MER_GAS", 1),
    CampText("R_VAR_DEST", 1),
    CampText("R_CUPON", 1),
    {"R_CON", tCaracter, 1, 0, tcNormal, d_Total, DefecteText("S")},
};

// VAT lines of a book record, keyed by the record, a line kind and a line number.
constexpr tM72DeclaracioCamp cLiniesIVA[] = {
    CampNumero("R_ID", 16, 0, d_No, tcPrimarykey),
    CampText("R_TIPO", 1, d_No, tcPrimarykey),
    CampNumero("R_LINEA", 2, 0, d_No, tcPrimarykey),
    CampNumero("R_TIPO_IVA", 5, 2, d_Lectura, tcAdmetNull),
    CampMoneda("R_BI", 14, 2, d_Lectura),
    CampMoneda("R_CUOTA_IVA", 14, 2, d_Lectura, tcAdmetNull),
    CampNumero("R_TIPO_REQ", 5, 2, d_Lectura),
    CampMoneda("R_CUOTA_REQ", 14, 2, d_Lectura),
};

// Invoices that a book record corrects or groups.
constexpr tM72DeclaracioCamp cFacturesRelacionades[] = {
    CampNumero("R_ID", 16, 0, d_No, tcPrimarykey),
    CampText("R_TIPO", 1, d_Total, tcPrimarykey),
    CampText("R_NUM_FACAR", 60, d_Total, tcPrimarykey),
    CampData("R_FECH_FAC", d_Total, tcPrimarykey),
};

constexpr tM72DeclaracioCamp cTXSIIAA[] = {
    CampText("R_CAUSA_EX", 2, d_Lectura),
    CampText("R_TIPO_NOEX", 2, d_Lectura),
};

constexpr tM72DeclaracioCamp cTXSIIAC[] = {
    CampNumero("R_ID", 16, 0, d_No, tcPrimarykey),
    CampText("R_SIT_IM", 1, d_Total, tcPrimarykey),
    CampText("R_REF_CAT", 25, d_Total, tcPrimarykey),
};

constexpr tM72DeclaracioCamp cPaisEmissor[] = {
    CampText("R_EF_PA", 2),
    CampText("R_EF_PA_T", 2),
    CampText("R_EF_PA_ID", 20),
};

constexpr tM72DeclaracioCamp cTXSIIB[] = {
    CampText("R_DESCRIP", 500),
    CampText("R_REF_EXT", 30),
    CampText("R_FS_72_73", 1),
    CampText("R_D_PLAZO", 1),
};

constexpr tM72DeclaracioCamp cTXSIIBFinal[] = {
    CampData("R_FECH_CON"),
    CampMoneda("R_CUOTA_DED"),
};

constexpr tM72DeclaracioCamp cTXSIIBA[] = {
    CampNumero("R_POR_AGP", 5, 2, d_Lectura),
    CampMoneda("R_IMP_AGP", 14, 2, d_Lectura),
};

constexpr tM72DeclaracioCamp cTXSIIC[] = {
    CampText("R_EF_NIF", 9),
    CampText("R_NUM_FAC", 60),
    CampData("R_FECH_FAC"),
    CampData("R_COB_FECH"),
    CampMoneda("R_COB_IMP"),
    CampText("R_COB_MED", 2),
    CampText("R_COB_CM", 34),
};

constexpr tM72DeclaracioCamp cTXSIID[] = {
    CampMoneda("R_IMP_MET"),
};

constexpr tM72DeclaracioCamp cTXSIIE[] = {
    CampData("R_PAG_FECH"),
    CampMoneda("R_PAG_IMP"),
    CampText("R_PAG_MED", 2),
    CampText("R_PAG_CM", 34),
};

constexpr tM72DeclaracioCamp cTXSIIF[] = {
    CampText("R_BIEN", 40),
    CampData("R_FECH_UT"),
    {"R_PRO", tNumericPositiu, 4, 2, tcNormal, d_Total},
    CampMoneda("R_REG"),
    CampText("R_ID_ENT", 40),
    CampMoneda("R_REG_DEF"),
    CampText("R_REF_EXT", 30),
    CampText("R_REG_ACU", 15),
};

constexpr tM72DeclaracioCamp cTXSIIG[] = {
    CampText("R_TIP_OPE", 1),
    CampText("R_CLV_DEC", 1),
    CampText("R_ESTADO_MI", 2),
    CampNumero("R_PLAZO", 3),
    CampText("R_DESCRIP", 20),
    CampText("R_DIR_OPE", 106),
    CampText("R_FAC_DOC", 106),
    CampText("R_REF_EXT", 30),
    CampText("R_REG_ACU", 15),
    CampText("R_D_PLAZO", 1),
};

constexpr tM72DeclaracioCamp cTXSIIH[] = {
    CampText("R_CLV_OPE", 1),
    CampMoneda("R_IMPORTE"),
};

constexpr tM72DeclaracioCamp cTXSIII[] = {
    CampMoneda("R_IMPORTE"),
};

using tBloc = std::span<const tM72DeclaracioCamp>;

// A table of the SII books: its fields are the declared blocks in order. Its foreign key binds
// it to the company (LligaEmpresa, the field) or to its book record (LligaLlibre, the book's suffix).
struct tTaulaSII {
    int* Index;
    QString* Nom;
    const char* Sufix;
    quint16 Titol;
    std::array<tBloc, 9> Blocs;
    const char* LligaEmpresa = nullptr;
    const char* LligaLlibre = nullptr;
};

constexpr tTaulaSII cTaulesSII[] = {
    {&IndexTaulaTXSII, &NomTaulaTXSII, "SII", 0, {cTXSII}, "D_EMPRESA"},
    {&IndexTaulaTXSIIA, &NomTaulaTXSIIA, "SIIA", 20100,
     {cCapRegistre, cContrast, cNIFEmissor, cDadesFactura, cTXSIIA, cContrapart, cPeriode}, "R_EMPRESA"},
    {&IndexTaulaTXSIIAA, &NomTaulaTXSIIAA, "SIIAA", 0, {cLiniesIVA, cTXSIIAA}, nullptr, "SIIA"},
    {&IndexTaulaTXSIIAB, &NomTaulaTXSIIAB, "SIIAB", 0, {cFacturesRelacionades}, nullptr, "SIIA"},
    {&IndexTaulaTXSIIAC, &NomTaulaTXSIIAC, "SIIAC", 0, {cTXSIIAC}, nullptr, "SIIA"},
    {&IndexTaulaTXSIIB, &NomTaulaTXSIIB, "SIIB", 0,
     {cCapRegistre, cContrast, cNIFEmissor, cPaisEmissor, cDadesFactura, cTXSIIB, cContrapart, cPeriode,
      cTXSIIBFinal},
     "R_EMPRESA"},
    {&IndexTaulaTXSIIBA, &NomTaulaTXSIIBA, "SIIBA", 0, {cLiniesIVA, cTXSIIBA}, nullptr, "SIIB"},
    {&IndexTaulaTXSIIBB, &NomTaulaTXSIIBB, "SIIBB", 0, {cFacturesRelacionades}, nullptr, "SIIB"},
    {&IndexTaulaTXSIIC, &NomTaulaTXSIIC, "SIIC", 20200, {cCapRegistre, cTXSIIC}, "R_EMPRESA"},
    {&IndexTaulaTXSIID, &NomTaulaTXSIID, "SIID", 0, {cCapRegistre, cContrapart, cTXSIID}, "R_EMPRESA"},
    {&IndexTaulaTXSIIE, &NomTaulaTXSIIE, "SIIE", 0, {cCapRegistre, cEmissoriFactura, cTXSIIE}, "R_EMPRESA"},
    {&IndexTaulaTXSIIF, &NomTaulaTXSIIF, "SIIF", 20000, {cCapRegistre, cEmissoriFactura, cTXSIIF}, "R_EMPRESA"},
    {&IndexTaulaTXSIIG, &NomTaulaTXSIIG, "SIIG", 0, {cCapRegistre, cEmissoriFactura, cContrapart, cTXSIIG},
     "R_EMPRESA"},
    {&IndexTaulaTXSIIH, &NomTaulaTXSIIH, "SIIH", 0, {cCapRegistre, cContrapart, cTXSIIH}, "R_EMPRESA"},
    {&IndexTaulaTXSIII, &NomTaulaTXSIII, "SIII", 0, {cCapRegistre, cContrapart, cTXSIII}, "R_EMPRESA"},
};

QString ClauForana(const tTaulaSII& parTaula)
{
    // Deleting a book record deletes its lines.
    if (parTaula.LligaLlibre)
        return QStringLiteral("*R_ID|") + DonaPrefixTaulesSII() + QString::fromLatin1(parTaula.LligaLlibre)
               + QStringLiteral("(R_ID)");
    // A sibling product's database has no companies table to bind to.
    if (parTaula.LligaEmpresa && DonaPrefixTaulesSII() == QLatin1String("TX"))
        return QString::fromLatin1(parTaula.LligaEmpresa) + QStringLiteral("|TXEMP(E_NUMERO)");
    return QString();
}

void Defineix(tM72DefTaules& parTaules, const tTaulaSII& parTaula)
{
    tM72DefinicioCamps& camps = NovaTaula(parTaules, *parTaula.Index, *parTaula.Nom,
                                          DonaPrefixTaulesSII() + QString::fromLatin1(parTaula.Sufix), parTaula.Titol);
    tM72DefTaula& taula = parTaules[DarreraPosicio(parTaules)];
    taula.NoVisibleAConstructorExpressions = true;
    for (const tBloc& bloc : parTaula.Blocs)
        AfegeixCamps(camps, bloc);
    taula.ForeignKeys = ClauForana(parTaula);
}

}  // namespace

QString DonaPrefixTaulesSII()
{
    return PrefixTaulesSII();
}

void PosaPrefixTaulesSII(const QString& parPrefix)
{
    // The same prefix again writes nothing: the tables' positions begun at the start may be
    // reading it on another thread (ComencaPosicionsTaulesEmpresaTX).
    if (PrefixTaulesSII() != parPrefix)
        PrefixTaulesSII() = parPrefix;
}

void DefineixTaulesSII(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                       const QString& parPrograma)
{
    Q_UNUSED(parThread);
    Q_UNUSED(parPrograma);
    for (const tTaulaSII& taula : cTaulesSII)
        Defineix(parTaules, taula);
}
