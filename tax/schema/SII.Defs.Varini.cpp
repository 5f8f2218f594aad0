#include "SII.Defs.Varini.h"

#include "TX.Defs.Camps.h"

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

tM72DefinicioCamps& NovaTaulaSII(tM72DefTaules& parTaules, int& parIndex, QString& parNom,
                                 const char* parSufix, quint16 parTitol)
{
    tM72DefinicioCamps& camps =
        NovaTaula(parTaules, parIndex, parNom, DonaPrefixTaulesSII() + QString::fromLatin1(parSufix), parTitol);
    parTaules[DarreraPosicio(parTaules)].NoVisibleAConstructorExpressions = true;
    return camps;
}

// A sibling product's database has no companies table to bind to.
void LligaAEmpresa(tM72DefTaules& parTaules, int parIndex, const char* parCamp)
{
    if (DonaPrefixTaulesSII() == QLatin1String("TX"))
        parTaules[parIndex].ForeignKeys = QString::fromLatin1(parCamp) + QStringLiteral("|TXEMP(E_NUMERO)");
}

// Deleting a book record deletes its lines.
void LligaALlibre(tM72DefTaules& parTaules, int parIndex, const char* parSufixLlibre)
{
    parTaules[parIndex].ForeignKeys = QStringLiteral("*R_ID|") + DonaPrefixTaulesSII()
                                      + QString::fromLatin1(parSufixLlibre) + QStringLiteral("(R_ID)");
}

// Fields 1 to 5 of every book: identity, company and the record's state in the supply.
void CapRegistre(tM72DefinicioCamps& c)
{
    Num(c, "R_ID", 16, 0, d_No, tcPrimaryKeyGenerator);
    Num(c, "R_EMPRESA", 4, 0, d_Lectura);
    // New records wait to be sent; the sender moves them on.
    c.Add("R_ESTADO", tCaracter, tcNormal, 1, 0, d_Lectura, QVariant(QStringLiteral("P")));
    Car(c, "R_ERROR", 12, d_Lectura);
    Car(c, "R_MODIF", 1, d_Lectura);
}

void Contrast(tM72DefinicioCamps& c)
{
    c.Add("R_CONTRASTE", tCaracter, tcNormal, 1, 0, d_Lectura, QVariant(QStringLiteral("P")));
}

// The counterpart: name, identifiers and country.
void Contrapart(tM72DefinicioCamps& c)
{
    Car(c, "R_CON_NOM", 40);
    Cars(c, {"R_CON_NIFR", "R_CON_NIF"}, 9);
    Cars(c, {"R_CON_PA", "R_CON_PA_T"}, 2);
    Car(c, "R_CON_PA_ID", 20);
}

// The invoice issuer with its country and foreign identifier, and the invoice.
void EmissoriFactura(tM72DefinicioCamps& c)
{
    Car(c, "R_EF_NOM", 40);
    Car(c, "R_EF_NIF", 9);
    Cars(c, {"R_EF_PA", "R_EF_PA_T"}, 2);
    Car(c, "R_EF_PA_ID", 20);
    Car(c, "R_NUM_FAC", 60);
    Dat(c, "R_FECH_FAC");
}

// Fields 8 to 22 of book A, 11 to 25 of book B.
void DadesFactura(tM72DefinicioCamps& c)
{
    Cars(c, {"R_NUM_FAC", "R_NUM_FACF"}, 60);
    Dat(c, "R_FECH_FAC");
    Car(c, "R_TIP_FAC", 2);
    Car(c, "R_TIP_REC", 1);
    Mons(c, {"R_REC_BASE", "R_REC_CUOTA", "R_REC_RECR"});
    Dat(c, "R_FECH_OPE");
    Cars(c, {"R_CLV_REG", "R_CLV_REG1", "R_CLV_REG2"}, 2);
    Car(c, "R_NUM_ACU", 15);
    Mons(c, {"R_TOTAL", "R_BI_COSTE"});
}

// Fields 33 to 40 of book A, 30 to 37 of book B.
void ContrapartiPeriode(tM72DefinicioCamps& c)
{
    Contrapart(c);
    c.Add("R_MES_IVA", tNumericPositiu, tcNormal, 2, 0, d_Total);
    Car(c, "R_PER_IVA", 2);
}

void DefineixTXSII(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSII, NomTaulaTXSII, "SII", 0);
    Num(c, "D_EMPRESA", 4, 0, d_Lectura, tcPrimarykey);
    Car(c, "D_USUARIO", 10);
    // Last import (end date) and last submission of books A to H.
    for (const QString& nom : ExpandeixNoms(QStringLiteral("D_FECHT_A D_FECHT_B D_FECHT_C D_FECHT_D "
                                                           "D_FECHT_E D_FECHT_F D_FECHT_G D_FECHT_H "
                                                           "D_FECHP_A D_FECHP_B D_FECHP_C D_FECHP_D "
                                                           "D_FECHP_E D_FECHP_F D_FECHP_G D_FECHP_H")))
        Dat(c, nom, d_No, tcAdmetNull);
    Memo(c, "D_CERTIF", d_No);
    Memo(c, "D_OBSERVAC", d_No);
    LligaAEmpresa(t, DarreraPosicio(t), "D_EMPRESA");
}

void DefineixTXSIIA(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIA, NomTaulaTXSIIA, "SIIA", 20100);
    CapRegistre(c);
    Contrast(c);
    Car(c, "R_EF_NIF", 9);
    DadesFactura(c);
    Car(c, "R_DESCRIP", 106);
    Car(c, "R_REF_EXT", 30);
    Cars(c, {"R_FS_72_73", "R_D_PLAZO"}, 1);
    Mon(c, "R_IMP_SIVA", 12);
    Cars(c, {"R_EMIT_TER", "R_MER_GAS", "R_VAR_DEST", "R_CUPON"}, 1);
    c.Add("R_CON", tCaracter, tcNormal, 1, 0, d_Total, QVariant(QStringLiteral("S")));
    ContrapartiPeriode(c);
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

// VAT lines of a book record, keyed by the record, a line kind and a line number.
tM72DefinicioCamps& LiniesIVA(tM72DefTaules& t, int& parIndex, QString& parNom, const char* parSufix)
{
    auto& c = NovaTaulaSII(t, parIndex, parNom, parSufix, 0);
    Num(c, "R_ID", 16, 0, d_No, tcPrimarykey);
    Car(c, "R_TIPO", 1, d_No, tcPrimarykey);
    Num(c, "R_LINEA", 2, 0, d_No, tcPrimarykey);
    Num(c, "R_TIPO_IVA", 5, 2, d_Lectura, tcAdmetNull);
    Mon(c, "R_BI", 14, 2, d_Lectura);
    Mon(c, "R_CUOTA_IVA", 14, 2, d_Lectura, tcAdmetNull);
    Num(c, "R_TIPO_REQ", 5, 2, d_Lectura);
    Mon(c, "R_CUOTA_REQ", 14, 2, d_Lectura);
    return c;
}

// Invoices that a book record corrects or groups.
void FacturesRelacionades(tM72DefTaules& t, int& parIndex, QString& parNom, const char* parSufix)
{
    auto& c = NovaTaulaSII(t, parIndex, parNom, parSufix, 0);
    Num(c, "R_ID", 16, 0, d_No, tcPrimarykey);
    Car(c, "R_TIPO", 1, d_Total, tcPrimarykey);
    Car(c, "R_NUM_FACAR", 60, d_Total, tcPrimarykey);
    Dat(c, "R_FECH_FAC", d_Total, tcPrimarykey);
}

void DefineixTXSIIAA(tM72DefTaules& t)
{
    auto& c = LiniesIVA(t, IndexTaulaTXSIIAA, NomTaulaTXSIIAA, "SIIAA");
    Cars(c, {"R_CAUSA_EX", "R_TIPO_NOEX"}, 2, d_Lectura);
    LligaALlibre(t, DarreraPosicio(t), "SIIA");
}

void DefineixTXSIIAB(tM72DefTaules& t)
{
    FacturesRelacionades(t, IndexTaulaTXSIIAB, NomTaulaTXSIIAB, "SIIAB");
    LligaALlibre(t, DarreraPosicio(t), "SIIA");
}

void DefineixTXSIIAC(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIAC, NomTaulaTXSIIAC, "SIIAC", 0);
    Num(c, "R_ID", 16, 0, d_No, tcPrimarykey);
    Car(c, "R_SIT_IM", 1, d_Total, tcPrimarykey);
    Car(c, "R_REF_CAT", 25, d_Total, tcPrimarykey);
    LligaALlibre(t, DarreraPosicio(t), "SIIA");
}

void DefineixTXSIIB(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIB, NomTaulaTXSIIB, "SIIB", 0);
    CapRegistre(c);
    Contrast(c);
    Car(c, "R_EF_NIF", 9);
    Cars(c, {"R_EF_PA", "R_EF_PA_T"}, 2);
    Car(c, "R_EF_PA_ID", 20);
    DadesFactura(c);
    Car(c, "R_DESCRIP", 500);
    Car(c, "R_REF_EXT", 30);
    Cars(c, {"R_FS_72_73", "R_D_PLAZO"}, 1);
    ContrapartiPeriode(c);
    Dat(c, "R_FECH_CON");
    Mon(c, "R_CUOTA_DED");
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIIBA(tM72DefTaules& t)
{
    auto& c = LiniesIVA(t, IndexTaulaTXSIIBA, NomTaulaTXSIIBA, "SIIBA");
    Num(c, "R_POR_AGP", 5, 2, d_Lectura);
    Mon(c, "R_IMP_AGP", 14, 2, d_Lectura);
    LligaALlibre(t, DarreraPosicio(t), "SIIB");
}

void DefineixTXSIIBB(tM72DefTaules& t)
{
    FacturesRelacionades(t, IndexTaulaTXSIIBB, NomTaulaTXSIIBB, "SIIBB");
    LligaALlibre(t, DarreraPosicio(t), "SIIB");
}

void DefineixTXSIIC(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIC, NomTaulaTXSIIC, "SIIC", 20200);
    CapRegistre(c);
    Car(c, "R_EF_NIF", 9);
    Car(c, "R_NUM_FAC", 60);
    Dats(c, {"R_FECH_FAC", "R_COB_FECH"});
    Mon(c, "R_COB_IMP");
    Car(c, "R_COB_MED", 2);
    Car(c, "R_COB_CM", 34);
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIID(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIID, NomTaulaTXSIID, "SIID", 0);
    CapRegistre(c);
    Contrapart(c);
    Mon(c, "R_IMP_MET");
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIIE(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIE, NomTaulaTXSIIE, "SIIE", 0);
    CapRegistre(c);
    EmissoriFactura(c);
    Dat(c, "R_PAG_FECH");
    Mon(c, "R_PAG_IMP");
    Car(c, "R_PAG_MED", 2);
    Car(c, "R_PAG_CM", 34);
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIIF(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIF, NomTaulaTXSIIF, "SIIF", 20000);
    CapRegistre(c);
    EmissoriFactura(c);
    Car(c, "R_BIEN", 40);
    Dat(c, "R_FECH_UT");
    c.Add("R_PRO", tNumericPositiu, tcNormal, 4, 2, d_Total);
    Mon(c, "R_REG");
    Car(c, "R_ID_ENT", 40);
    Mon(c, "R_REG_DEF");
    Car(c, "R_REF_EXT", 30);
    Car(c, "R_REG_ACU", 15);
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIIG(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIG, NomTaulaTXSIIG, "SIIG", 0);
    CapRegistre(c);
    EmissoriFactura(c);
    Contrapart(c);
    Cars(c, {"R_TIP_OPE", "R_CLV_DEC"}, 1);
    Car(c, "R_ESTADO_MI", 2);
    Num(c, "R_PLAZO", 3);
    Car(c, "R_DESCRIP", 20);
    Cars(c, {"R_DIR_OPE", "R_FAC_DOC"}, 106);
    Car(c, "R_REF_EXT", 30);
    Car(c, "R_REG_ACU", 15);
    Car(c, "R_D_PLAZO", 1);
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIIH(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIIH, NomTaulaTXSIIH, "SIIH", 0);
    CapRegistre(c);
    Contrapart(c);
    Car(c, "R_CLV_OPE", 1);
    Mon(c, "R_IMPORTE");
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
}

void DefineixTXSIII(tM72DefTaules& t)
{
    auto& c = NovaTaulaSII(t, IndexTaulaTXSIII, NomTaulaTXSIII, "SIII", 0);
    CapRegistre(c);
    Contrapart(c);
    Mon(c, "R_IMPORTE");
    LligaAEmpresa(t, DarreraPosicio(t), "R_EMPRESA");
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
    DefineixTXSII(parTaules);
    DefineixTXSIIA(parTaules);
    DefineixTXSIIAA(parTaules);
    DefineixTXSIIAB(parTaules);
    DefineixTXSIIAC(parTaules);
    DefineixTXSIIB(parTaules);
    DefineixTXSIIBA(parTaules);
    DefineixTXSIIBB(parTaules);
    DefineixTXSIIC(parTaules);
    DefineixTXSIID(parTaules);
    DefineixTXSIIE(parTaules);
    DefineixTXSIIF(parTaules);
    DefineixTXSIIG(parTaules);
    DefineixTXSIIH(parTaules);
    DefineixTXSIII(parTaules);
}
