#include "AccountingSchema.h"

#include "AccountingFieldRoutines.h"
#include "SII.Defs.Varini.h"

#include <array>

namespace {

const tM72DefTaules* gTaulesEnConstruccio = nullptr;

constexpr unsigned int cColorMaster = 16512;
constexpr unsigned int cColorAssentaments = 8388736;
constexpr unsigned int cColorVenciments = 234;
constexpr unsigned int cColorVerd = 358917;

struct Taula {
    tM72DefTaula& Def;
    tM72DefinicioCamps& c;
};

Taula Nova(tM72DefTaules& parTaules, const char* parNom, quint16 parTitol)
{
    tM72DefTaula& def = AfegeixDefTaula(parTaules, QString::fromLatin1(parNom), tM72BD_Empresa, parTitol);
    return {def, *def.DefCamps};
}

void F(tM72DefinicioCamps& c, const char* parNom, tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals,
       tM72Constraints parClau, tM72AccesCampEdGlo parAcces, const QVariant& parDefecte = QVariant(),
       tM72ActivaEvent parActiva = nullptr, tM72ValidaEvent parValida = nullptr)
{
    const QString nom = QString::fromLatin1(parNom);
    if (parDefecte.isValid())
        c.Add(nom, parTipus, parClau, parLongitud, parDecimals, parAcces, parDefecte, parValida, parActiva);
    else
        c.Add(nom, parTipus, parClau, parLongitud, parDecimals, parAcces, parValida, parActiva);
}

// Plain full-access texts.
void Textos(tM72DefinicioCamps& c, std::initializer_list<std::pair<const char*, quint16>> parCamps,
            tM72AccesCampEdGlo parAcces = d_Total)
{
    for (const auto& [nom, longitud] : parCamps)
        F(c, nom, tCaracter, longitud, 0, tcNormal, parAcces);
}

// A run of fields named by a pattern with %1 from parDesDe to parFins (two digits when parDigits).
void Serie(tM72DefinicioCamps& c, const char* parPatro, int parDesDe, int parFins, int parDigits,
           tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals, tM72Constraints parClau,
           tM72AccesCampEdGlo parAcces, const QVariant& parDefecte = QVariant(), tM72ActivaEvent parActiva = nullptr)
{
    for (int n = parDesDe; n <= parFins; ++n) {
        const QByteArray nom =
            QString::fromLatin1(parPatro).arg(n, parDigits, 10, QLatin1Char('0')).toLatin1();
        F(c, nom.constData(), parTipus, parLongitud, parDecimals, parClau, parAcces, parDefecte, parActiva);
    }
}

const QVariant cZero = QVariant(0);

// Fields declared with an explicit NULL default take no column default at all.
void SenseValorPerDefecte(tM72DefinicioCamps& c, std::initializer_list<const char*> parNoms)
{
    for (const char* nom : parNoms)
        c.Find(QLatin1String(nom))->ValorPerDefecte = QVariant();
}

void DefineixLGINI(tM72DefTaules& t)
{
    auto& c = Nova(t, "LGINI", 2800).c;
    F(c, "I_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    Textos(c, {{"I_EMPRESA", 40}, {"I_TITULAR", 40}, {"I_DOMICIL", 40}, {"I_LOCALID", 40}, {"I_TELEFONO", 18},
               {"I_TELEFAX", 14}, {"I_E_MAIL", 60}, {"I_NIF", 12}, {"I_LETRAS", 4}, {"I_NIF_REP", 12}});
    F(c, "I_FECH_POD", tData, 8, 0, tcAdmetNull, d_Total);
    SenseValorPerDefecte(c, {"I_FECH_POD"});
    Textos(c, {{"I_NOTARIA", 12}});
    F(c, "I_INI_EJER", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "I_FIN_EJER", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "I_NUM_DEP", tNumeric, 3, 0, tcNormal, d_Total);
    Textos(c, {{"I_SALDO_A", 1}, {"I_CB_AUT", 1}, {"I_PA_AUT", 1}, {"I_AMOR_AUT", 1}});
    Serie(c, "I_EMP_CON%1", 1, 4, 1, tNumeric, 4, 0, tcAdmetNull, d_Total);
    SenseValorPerDefecte(c, {"I_EMP_CON1", "I_EMP_CON2", "I_EMP_CON3", "I_EMP_CON4"});
    Textos(c, {{"I_OBSERVAC", 35}});
    F(c, "I_CLAVE_SE", tNumeric, 3, 0, tcNormal, d_No);
    Textos(c, {{"I_DEL_HAC", 25}, {"I_ADM_HAC", 15}, {"I_COD_ADM", 5}, {"I_ACTIV", 25}, {"I_CLA_ACT", 6},
               {"I_EPIGRAFE", 7}, {"I_IBAN", 34}, {"I_BIC", 11}});
    F(c, "I_R_PEN_A", tMoneda, 14, 2, tcNormal, d_No);
    Textos(c, {{"I_MAYORIS", 1}});
    Textos(c, {{"I_PAP_CHH", 1}}, d_No);
    Textos(c, {{"I_IDIOMAS", 1}});
    F(c, "I_MAX_SER", tNumeric, 1, 0, tcNormal, d_Total);
    Textos(c, {{"I_SERIE_R", 1}});
    F(c, "I_VER_EASI", tNumeric, 1, 0, tcNormal, d_No);
    Textos(c, {{"I_TP_EMP", 1}}, d_No);
    Textos(c, {{"I_ASS_INT", 1}, {"I_ASS_EXA", 1}, {"I_ASS_EXBI", 1}, {"I_IVACAJA", 1}});
    Textos(c, {{"I_RM_TIPO", 1}}, d_No);
    for (const char* pror : {"I_PROR_ANT", "I_PROR_SIG", "I_PROR_SGF"})
        F(c, pror, tNumeric, 2, 0, tcNormal, d_No);
    Textos(c, {{"I_BLOQ_S", 1}});
    Serie(c, "I_BLOQ_M%1", 1, 12, 1, tCaracter, 1, 0, tcNormal, d_Total);
    Textos(c, {{"I_VERDAT", 7}, {"I_VERPAS2", 1}}, d_No);
    F(c, "I_FECHA", tData, 8, 0, tcAdmetNull, d_No);
    F(c, "I_AGENDA", tMemorandum, 10, 0, tcNormal, d_No);
    Textos(c, {{"I_CLAVE", 10}, {"I_NUM", 18}}, d_No);
    for (const char* memo : {"I_MEMBRETE", "I_MEMBRTXT", "I_MEMBRCAR", "I_PIEEMAIL", "I_MEMBRFAX"})
        F(c, memo, tMemorandum, 10, 0, tcNormal, d_No);
}

void DefineixLGACU_LGCNF_LGGSC(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, "LGACU", 2700);
        def.NoVisibleAConstructorExpressions = true;
        F(c, "A_CODIGO", tCaracter, 10, 0, tcPrimarykey, d_Total);
        F(c, "A_GRUPO", tCaracter, 30, 0, tcNormal, d_Total);
    }
    {
        auto [def, c] = Nova(t, "LGCNF", 2720);
        def.NoVisibleAConstructorExpressions = true;
        F(c, "C_IDENT", tCaracter, 20, 0, tcPrimarykey, d_Lectura);
        F(c, "C_USUARIO", tCaracter, 10, 0, tcPrimarykey, d_Lectura);
        F(c, "C_DATOS", tMemorandum, 10, 0, tcNormal, d_Total);
    }
    {
        auto [def, c] = Nova(t, "LGGSC", 2000);
        def.TagManteniment = 21029;
        def.Color = cColorMaster;
        def.BusquedaNumColumnesFixes = 3;
        def.BusquedaNoConfigurable = true;
        F(c, "G_NUMERO", tNumeric, 3, 0, tcPrimarykey, d_Lectura);
        F(c, "G_NOMBRE_1", tCaracter, 30, 0, tcNormal, d_Total);
        F(c, "G_NOMBRE_2", tCaracter, 30, 0, tcNormal, d_No);
    }
}

void DefineixLGSBC(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, "LGSBC", 2400);
    def.TagManteniment = 21001;
    def.Color = cColorMaster;
    def.ForeignKeys = QStringLiteral("S_SBC_CNTP|LGSBC(S_NUMERO)");
    def.OnCalculaCampsPerDefecte = &ExclouValorsPredefinitsSubcompteLG;
    F(c, "S_NUMERO", tSubcompte, 8, 0, tcPrimarykey, d_Lectura);
    F(c, "S_CONCEPTO", tCaracter, 30, 0, tcNormal, d_Total);
    const auto tercer = [&c = c](const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total) {
        F(c, parNom, tCaracter, parLongitud, 0, tcNormal, parAcces, QVariant(), &ActivaDadesTercerLG);
    };
    tercer("S_PERSONA", 40);
    tercer("S_DOMICIL", 40);
    tercer("S_LOCALID", 40);
    tercer("S_CODPAIS", 3, d_Lectura);
    F(c, "S_PAIS", tCaracter, 20, 0, tcNormal, d_Lectura);
    tercer("S_TELEFONO", 22);
    tercer("S_TELEFAX", 14);
    tercer("S_E_MAIL", 60);
    tercer("S_NOM_FIS", 40);
    F(c, "S_NIF", tCaracter, 14, 0, tcNormal, d_Total, QVariant(), &ActivaNIFTercerLG);
    F(c, "S_SBC_CNTP", tSubcompte, 8, 0, tcAdmetNull, d_Total, QVariant(), &ActivaSubcompteContrapartidaLG,
      &ValidaSubcompteContrapartidaLG);
    SenseValorPerDefecte(c, {"S_SBC_CNTP"});
    F(c, "S_IDIOMA", tNumeric, 1, 0, tcNormal, d_Total, QVariant(), &ActivaDadesTercerLG);
    F(c, "S_PROIVACJ", tCaracter, 1, 0, tcNormal, d_Total, QVariant(), &ActivaSubcompteIVACaixaLG, &ValidaSiNoLG);
    const auto saldo = [&c = c](const char* parNom, tM72ActivaEvent parActiva, tM72AccesCampEdGlo parAcces = d_Total) {
        F(c, parNom, tMoneda, 14, 2, tcNormal, parAcces, cZero, parActiva);
    };
    saldo("S_PRESUP_D", nullptr);
    saldo("S_PRESUP_H", nullptr);
    for (const char* nom : {"S_SALANT_D", "S_SALANT_H", "S_SUMA00_D", "S_SUMA00_H"})
        saldo(nom, &ActivaSaldosSiNoBloquejatLG);
    saldo("S_PRESUI_D", &ActivaSegonsTipusEmpresaLG);
    saldo("S_PRESUI_H", &ActivaSegonsTipusEmpresaLG);
    for (const char* nom : {"S_SALANI_D", "S_SALANI_H", "S_SUMA0I_D", "S_SUMA0I_H"})
        saldo(nom, &ActivaSaldosSiNoBloquejatLG);
    F(c, "S_COMENTAR", tCaracter, 35, 0, tcNormal, d_Total);
    F(c, "S_CLAVE", tNumeric, 3, 0, tcNormal, d_Total);
    c.UltimNumCampNoExtraACopiarDePredefinitsUsuari = c.Count() - 1;
    for (const char* patro : {"S_SUMA%1_D", "S_SUMI%1_D", "S_SUMA%1_H", "S_SUMI%1_H"})
        Serie(c, patro, 1, 12, 2, tMoneda, 14, 2, tcNormal, d_Lectura, cZero);
    saldo("S_SAL_BANC", nullptr, d_Lectura);
    saldo("S_SAL_N43", nullptr, d_Lectura);
    c.PotTenirCampsExtra = true;
    c.NumCampsNoExtra = c.Count();
    F(c, "OBSERVACIO", tMemorandum, 10, 0, tcNormal, d_No);
}

void DefineixLGASS_LGASC_LGASA(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, "LGASS", 2060);
        def.TagManteniment = 21002;
        def.Color = cColorAssentaments;
        def.ForeignKeys = QStringLiteral("A_SUBCNTA|LGSBC(S_NUMERO)");
        const tM72ActivaEvent bloqueig = &ActivaSegonsBloqueigMesLG;
        F(c, "A_CODIGO", tCaracter, 1, 0, tcNormal, d_Lectura, QVariant(), bloqueig);
        F(c, "A_CODIGOBD", tCaracter, 1, 0, tcPrimarykey, d_No);
        F(c, "A_NUM_DOCE", tCaracter, 1, 0, tcPrimarykey, d_Lectura, QStringLiteral("0"));
        F(c, "A_NUM_DOCS", tCaracter, 1, 0, tcPrimarykey, d_Lectura, QStringLiteral("A"));
        F(c, "A_NUM_DOCN", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura);
        F(c, "A_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura);
        F(c, "A_LINEA", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura);
        F(c, "A_DESCRIP", tCaracter, 25, 0, tcNormal, d_Total, QVariant(), bloqueig);
        F(c, "A_CL_IVA", tCaracter, 1, 0, tcNormal, d_Total, QVariant(), bloqueig);
        F(c, "A_TC_IVA", tNumeric, 5, 2, tcNormal, d_Total, QVariant(), bloqueig);
        F(c, "A_IMPORTE", tMoneda, 13, 2, tcNormal, d_Lectura);
        F(c, "A_SUBCNTA", tSubcompte, 8, 0, tcNormal, d_Total, QVariant(), bloqueig);
        F(c, "A_DEB_HAB", tCaracter, 1, 0, tcNormal, d_Lectura);
        F(c, "A_BANCO", tCaracter, 1, 0, tcNormal, d_No);
        F(c, "A_FECHA_M", tData, 8, 0, tcAdmetNull, d_Lectura);
        F(c, "A_NUM_FCO", tCaracter, 25, 0, tcAdmetNull, d_Lectura);
        F(c, "A_FECH_FCO", tData, 8, 0, tcAdmetNull, d_Lectura);
        F(c, "A_USUARIO", tCaracter, 10, 0, tcNormal, d_Lectura);
        c.PotTenirCampsExtra = true;
        c.NumCampsNoExtra = c.Count();
    }
    {
        auto [def, c] = Nova(t, "LGASC", 2350);
        def.Color = cColorAssentaments;
        F(c, "E_CODIGOBD", tCaracter, 1, 0, tcPrimarykey, d_No);
        F(c, "E_NUM_DOCE", tCaracter, 1, 0, tcPrimarykey, d_Lectura, QStringLiteral("0"));
        F(c, "E_NUM_DOCS", tCaracter, 1, 0, tcPrimarykey, d_Lectura, QStringLiteral("A"));
        F(c, "E_NUM_DOCN", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura);
        F(c, "E_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura);
        F(c, "E_ICCP_ID", tCaracter, 34, 0, tcNormal, d_Lectura);
        c.PotTenirCampsExtra = true;
        c.NumCampsNoExtra = c.Count();
    }
    {
        auto [def, c] = Nova(t, "LGASA", 2250);
        def.Color = cColorAssentaments;
        F(c, "J_CODIGOBD", tCaracter, 1, 0, tcPrimarykey, d_No);
        F(c, "J_NUM_DOCE", tCaracter, 1, 0, tcPrimarykey, d_Lectura, QStringLiteral("0"));
        F(c, "J_NUM_DOCS", tCaracter, 1, 0, tcPrimarykey, d_Lectura, QStringLiteral("A"));
        F(c, "J_NUM_DOCN", tNumericPositiu, 6, 0, tcPrimarykey, d_Lectura);
        F(c, "J_FECHA", tData, 8, 0, tcPrimarykey, d_Lectura);
        F(c, "J_NOMBRE", tCaracter, 60, 0, tcPrimarykey, d_Lectura);
        F(c, "J_EXTENSION", tCaracter, 7, 0, tcNormal, d_Lectura);
        F(c, "J_ADJUNTO", tMemorandum, 10, 0, tcNormal, d_No);
    }
}

// LGVEC and LGVEV share their fields.
void DefineixVenciments(tM72DefTaules& t, const char* parNom, quint16 parTitol, quint16 parTag, unsigned int parColor)
{
    auto [def, c] = Nova(t, parNom, parTitol);
    def.TagManteniment = parTag;
    def.Color = parColor;
    def.ForeignKeys = QStringLiteral("V_SUBCNTA|LGSBC(S_NUMERO),V_SCTA_BCO|LGSBC(S_NUMERO)");
    F(c, "V_SUBCNTA", tSubcompte, 8, 0, tcNormal, d_Lectura);
    F(c, "V_FECHA_VN", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "V_ID", tNumericPositiu, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "V_FECHA_AS", tData, 8, 0, tcAdmetNull, d_Total);
    F(c, "V_NUM_DOCE", tCaracter, 1, 0, tcNormal, d_Lectura, QStringLiteral("0"));
    F(c, "V_NUM_DOCS", tCaracter, 1, 0, tcNormal, d_Lectura, QStringLiteral("A"));
    F(c, "V_NUM_DOCN", tNumericPositiu, 6, 0, tcNormal, d_Lectura);
    F(c, "V_SCTA_BCO", tSubcompte, 8, 0, tcNormal, d_Total, QVariant(), nullptr, &ValidaSubcompteBancLG);
    F(c, "V_DESCRIP", tCaracter, 25, 0, tcNormal, d_Total);
    F(c, "V_IMPORTE", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "V_USUARIO", tCaracter, 10, 0, tcNormal, d_No);
}

void DefineixLGAMR_LGDEP_LGBAL_LGASP(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, "LGAMR", 2110);
        def.TagManteniment = 21007;
        def.Color = cColorVenciments;
        def.ForeignKeys = QStringLiteral("M_SCTA_INV|LGSBC(S_NUMERO),M_SCTA_PRV|LGSBC(S_NUMERO)");
        F(c, "M_SCTA_INV", tSubcompte, 8, 0, tcNormal, d_Lectura);
        F(c, "M_FECHA_AM", tData, 8, 0, tcAdmetNull, d_Total);
        F(c, "M_ID", tNumericPositiu, 16, 0, tcPrimaryKeyGenerator, d_No);
        F(c, "M_FECHA_AS", tData, 8, 0, tcAdmetNull, d_Total);
        F(c, "M_NUM_DOCE", tCaracter, 1, 0, tcNormal, d_Lectura, QStringLiteral("0"));
        F(c, "M_NUM_DOCS", tCaracter, 1, 0, tcNormal, d_Lectura, QStringLiteral("A"));
        F(c, "M_NUM_DOCN", tNumericPositiu, 6, 0, tcNormal, d_Lectura);
        F(c, "M_SCTA_PRV", tSubcompte, 8, 0, tcNormal, d_Total, QVariant(), nullptr, &ValidaSubcompteProveidorLG);
        F(c, "M_DESCRIP", tCaracter, 25, 0, tcNormal, d_Total);
        F(c, "M_IMPORTE", tNumeric, 13, 2, tcNormal, d_Total);
        F(c, "M_MARCA", tCaracter, 1, 0, tcNormal, d_Lectura);
        F(c, "M_USUARIO", tCaracter, 10, 0, tcNormal, d_Lectura);
    }
    {
        auto [def, c] = Nova(t, "LGDEP", 2130);
        def.TagManteniment = 21000;
        def.Color = cColorMaster;
        F(c, "D_NUMERO", tNumeric, 3, 0, tcPrimarykey, d_Lectura);
        F(c, "D_NOMBRE", tCaracter, 30, 0, tcNormal, d_Total);
    }
    {
        auto& c = Nova(t, "LGBAL", 2140).c;
        F(c, "B_OPERA", tNumeric, 1, 0, tcPrimarykey, d_No);
        F(c, "B_LINEA", tNumeric, 5, 0, tcPrimarykey, d_No);
        Textos(c, {{"B_TITULO_1", 35}, {"B_TITULO_2", 35}, {"B_CUENTAS", 68}});
    }
    {
        auto [def, c] = Nova(t, "LGASP", 2160);
        def.TagManteniment = 21030;
        def.Color = cColorAssentaments;
        def.BusquedaNumColumnesFixes = 3;
        def.BusquedaNoConfigurable = true;
        F(c, "P_CODIGO", tCaracter, 7, 0, tcPrimarykey, d_Lectura);
        F(c, "P_CONCEP", tCaracter, 30, 0, tcNormal, d_Total);
        F(c, "P_LINEA", tNumeric, 6, 0, tcPrimarykey, d_No);
        Textos(c, {{"P_DESCRIP", 25}, {"P_CL_IVA", 1}});
        F(c, "P_TC_IVA", tNumericPositiu, 5, 2, tcNormal, d_Total);
        Textos(c, {{"P_IMPORTE", 20}, {"P_SCTA_D", 8}, {"P_SCTA_H", 8}});
    }
}

void DefineixLGN43(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, "LGN43", 2180);
    def.ForeignKeys = QStringLiteral("N_SUBCNTA|LGSBC(S_NUMERO)");
    F(c, "N_FECHA_O", tData, 8, 0, tcNormal, d_Total);
    F(c, "N_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "N_SUBCNTA", tSubcompte, 8, 0, tcNormal, d_Lectura);
    F(c, "N_MARCA", tCaracter, 1, 0, tcNormal, d_No);
    F(c, "N_IMPORTE", tMoneda, 13, 2, tcNormal, d_Total);
    F(c, "N_SALDO", tMoneda, 14, 2, tcNormal, d_Total);
    F(c, "N_DATOS", tMemorandum, 10, 0, tcNormal, d_No);
}

void DefineixLGRMI(tM72DefTaules& t)
{
    auto& c = Nova(t, "LGRMI", 7000).c;
    F(c, "F_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    Textos(c, {{"F_PR_NRM", 5}, {"F_PR_LUGAR", 40}, {"F_PR_EMPRE", 40}, {"F_PR_NIF", 14}, {"F_PR_TOMO", 10},
               {"F_PR_FOLIO", 10}, {"F_PR_HOJA", 10}});
    F(c, "F_PR_FECHA", tData, 8, 0, tcNormal, d_Total);
    for (const char* nom : {"F_PR_BALAN", "F_PR_PGAN", "F_PR_MEMOR", "F_PR_PATRI", "F_PR_EFECT", "F_PR_HIDS",
                            "F_PR_MEDIO", "F_PR_GESTI", "F_PR_AUDIT", "F_PR_INFNF", "F_PR_AUTOC", "F_PR_ANUNC",
                            "F_PR_SICAV", "F_PR_ACUER", "F_PR_TITR", "F_PR_OTROS"})
        F(c, nom, tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "F_PR_NOTRO", tNumeric, 2, 0, tcNormal, d_Total);
    Textos(c, {{"F_PR_ROAC", 5}, {"F_PR_PRNOM", 40}, {"F_PR_PRNIF", 14}, {"F_PR_PRDOM", 40}, {"F_PR_PRCP", 5},
               {"F_PR_PRLOC", 40}, {"F_PR_PRPRV", 20}, {"F_PR_PRTEL", 18}, {"F_PR_PRFAX", 18}, {"F_PR_PRMAI", 60},
               {"F_NIF", 14}, {"F_LEI", 20}, {"F_FJ_SA", 1}, {"F_FJ_SL", 1}, {"F_FJ_OTRAS", 20}, {"F_EMPRESA", 40},
               {"F_DOMICIL", 40}, {"F_LOCALID", 40}, {"F_PROVIN", 2}, {"F_CP", 5}, {"F_TELEFONO", 18},
               {"F_E_MAIL", 60}, {"F_SOC_DOD", 40}, {"F_SOC_NIFD", 14}, {"F_SOC_DOU", 40}, {"F_SOC_NIFU", 14},
               {"F_ACTIVIDA", 40}, {"F_CNAE", 6}});
    for (const char* nom : {"F_PER_F", "F_PER_F_AN", "F_PER_NF", "F_PER_NFAN", "F_PER_D", "F_PER_D_AN", "F_PERF_H",
                            "F_PERF_M", "F_PERFHAN", "F_PERFMAN", "F_PERNF_H", "F_PERNF_M", "F_PERNFHAN",
                            "F_PERNFMAN"})
        F(c, nom, tNumeric, 6, 2, tcNormal, d_Total);
    for (const char* nom : {"F_FECH_I", "F_FECH_I_A", "F_FECH_F", "F_FECH_F_A"})
        F(c, nom, tData, 8, 0, tcNormal, d_Total);
    F(c, "F_NUM_PAGS", tNumeric, 3, 0, tcNormal, d_Total);
    Textos(c, {{"F_CAUSA", 30}, {"F_MICROEMP", 1}});
    Serie(c, "F_ID_%1", 1, 14, 2, tMoneda, 14, 2, tcNormal, d_Total);
    Serie(c, "F_ID_%1_ANT", 1, 14, 2, tMoneda, 14, 2, tcNormal, d_Total);
    Textos(c, {{"F_MEDIOAMB", 1}});
    Serie(c, "F_ADMIN%1", 1, 10, 2, tCaracter, 40, 0, tcNormal, d_Total);
    for (const char* nom : {"F_MEMORIA", "F_INF_GEST", "F_ACCIONES", "F_C_A_CA", "F_INF_AUD"})
        F(c, nom, tMemorandum, 10, 0, tcNormal, d_Total);
}

// LGRMB, LGRMG and LGRMF: a line with the current and the previous amount.
void DefineixLiniesRegistre(tM72DefTaules& t, const char* parNom, quint16 parTitol)
{
    auto& c = Nova(t, parNom, parTitol).c;
    F(c, "B_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "B_CODIGO", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "B_NOTA", tCaracter, 10, 0, tcNormal, d_Total);
    F(c, "B_IMP", tMoneda, 14, 2, tcNormal, d_Total);
    F(c, "B_IMP_ANT", tMoneda, 14, 2, tcNormal, d_Total);
}

void DefineixLGRMP(tM72DefTaules& t)
{
    auto& c = Nova(t, "LGRMP", 7300).c;
    F(c, "B_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "B_TIPO", tCaracter, 1, 0, tcNormal, d_Total);
    F(c, "B_CODIGO", tNumeric, 5, 0, tcNormal, d_Total);
    F(c, "B_NOTA", tCaracter, 10, 0, tcNormal, d_Total);
    Serie(c, "B_IMP_%1", 1, 13, 2, tMoneda, 14, 2, tcNormal, d_Total);
}

void DefineixLGRMA(tM72DefTaules& t)
{
    auto& c = Nova(t, "LGRMA", 7500).c;
    F(c, "A_ID", tNumeric, 16, 0, tcPrimaryKeyGenerator, d_No);
    F(c, "A_PAGINA", tNumeric, 1, 0, tcNormal, d_Total);
    F(c, "A_FECHA", tData, 8, 0, tcNormal, d_Total);
    F(c, "A_CONCEPTO", tCaracter, 2, 0, tcNormal, d_Total);
    F(c, "A_FECHA_2", tData, 8, 0, tcNormal, d_Total);
    F(c, "A_ACCIONES", tNumeric, 6, 0, tcNormal, d_Total);
    F(c, "A_NOMINAL", tMoneda, 14, 2, tcNormal, d_Total);
    F(c, "A_PORCENT", tNumeric, 6, 2, tcNormal, d_Total);
    F(c, "A_PORCENT2", tNumeric, 6, 2, tcNormal, d_Total);
    F(c, "A_PRECIO", tMoneda, 14, 2, tcNormal, d_Total);
    F(c, "A_SALDO_A", tMoneda, 14, 2, tcNormal, d_Total);
    F(c, "A_SALDO", tMoneda, 14, 2, tcNormal, d_Total);
    Textos(c, {{"A_TEXTO", 80}, {"A_RELACION", 30}});
}

void DefineixLGRMT(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, "LGRMT", 7550);
    def.Color = cColorVerd;
    F(c, "T_TIPO", tCaracter, 1, 0, tcPrimarykey, d_Total);
    F(c, "T_LINEA", tNumericPositiu, 6, 0, tcPrimarykey, d_Total);
    Textos(c, {{"T_NOMBRE", 40}, {"T_DNI", 14}});
    F(c, "T_FECHA", tData, 8, 0, tcNormal, d_Total);
    Textos(c, {{"T_PAIS", 2}, {"T_PAIS_R", 2}});
    F(c, "T_POR_D", tNumeric, 6, 2, tcNormal, d_Total);
    F(c, "T_POR_I", tNumeric, 6, 2, tcNormal, d_Total);
    F(c, "T_CCONT", tNumericPositiu, 2, 0, tcNormal, d_Total);
    Textos(c, {{"T_NIF_EXT", 14}, {"T_DOMICIL", 40}, {"T_LEI", 20}});
}

}  // namespace

void DefineixTaulesEmpresaLG(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    parTaules.clear();
    gTaulesEnConstruccio = &parTaules;
    DefineixLGINI(parTaules);
    DefineixLGACU_LGCNF_LGGSC(parTaules);
    DefineixLGSBC(parTaules);
    DefineixLGASS_LGASC_LGASA(parTaules);
    DefineixVenciments(parTaules, "LGVEC", 2200, 21006, cColorVenciments);
    DefineixLGAMR_LGDEP_LGBAL_LGASP(parTaules);
    DefineixLGN43(parTaules);
    DefineixLGRMI(parTaules);
    DefineixLiniesRegistre(parTaules, "LGRMB", 7150);
    DefineixLiniesRegistre(parTaules, "LGRMG", 7200);
    DefineixLGRMP(parTaules);
    DefineixLiniesRegistre(parTaules, "LGRMF", 7400);
    DefineixLGRMA(parTaules);
    DefineixVenciments(parTaules, "LGVEV", 2090, 21005, cColorVerd);
    DefineixLGRMT(parTaules);
    // Builds of a list never move the tax program's SII positions (those are fixed at start-up).
    DefineixTaulesSII(parTaules, parThread, parPrograma);
    gTaulesEnConstruccio = nullptr;
}

int DonaIndexTaulaLG(const QString& parNomTaula)
{
    if (!gTaulesEnConstruccio)
        return -1;
    for (int i = 0; i < gTaulesEnConstruccio->size(); ++i)
        if (gTaulesEnConstruccio->at(i).Nom.compare(parNomTaula, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
