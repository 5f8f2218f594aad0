#include "PayrollSchema.h"

#include "PayrollFieldRoutines.h"

#include <QByteArray>

namespace {

constexpr unsigned int cColorConveni = 0x004080;
constexpr unsigned int cColorEmpresa = 0x057A05;
constexpr unsigned int cColorVermell = 0x0000EA;
constexpr unsigned int cColorNomina = 0x800080;

struct Taula {
    tM72DefTaula& Def;
    tM72DefinicioCamps& c;
};

// Positions are fixed: a table added out of place is a programming error caught here.
Taula Nova(tM72DefTaules& parTaules, int parPosicio, const char* parNom, quint16 parTitol)
{
    Q_ASSERT(parTaules.size() == parPosicio);
    Q_UNUSED(parPosicio);
    tM72DefTaula& def = AfegeixDefTaula(parTaules, QString::fromLatin1(parNom), tM72BD_Empresa, parTitol);
    return {def, *def.DefCamps};
}

void F(tM72DefinicioCamps& c, const QString& parNom, tM72TipusDada parTipus, quint16 parLongitud, quint8 parDecimals,
       tM72Constraints parClau = tcNormal, tM72AccesCampEdGlo parAcces = d_Total)
{
    c.Add(parNom, parTipus, parClau, parLongitud, parDecimals, parAcces);
}

void Txt(tM72DefinicioCamps& c, const char* parNom, quint16 parLongitud, tM72AccesCampEdGlo parAcces = d_Total,
         tM72Constraints parClau = tcNormal)
{
    F(c, QLatin1String(parNom), tCaracter, parLongitud, 0, parClau, parAcces);
}

void Num(tM72DefinicioCamps& c, const char* parNom, quint16 parLongitud, quint8 parDecimals = 0,
         tM72AccesCampEdGlo parAcces = d_Total, tM72Constraints parClau = tcNormal)
{
    F(c, QLatin1String(parNom), tNumeric, parLongitud, parDecimals, parClau, parAcces);
}

void Data(tM72DefinicioCamps& c, const char* parNom, tM72Constraints parClau = tcNormal,
          tM72AccesCampEdGlo parAcces = d_Total)
{
    F(c, QLatin1String(parNom), tData, 8, 0, parClau, parAcces);
}

void Memo(tM72DefinicioCamps& c, const char* parNom, tM72AccesCampEdGlo parAcces = d_No)
{
    F(c, QLatin1String(parNom), tMemorandum, 10, 0, tcNormal, parAcces);
}

QString Nom(const char* parPatro, int parNumero, int parDigits = 1)
{
    return QString::fromLatin1(parPatro).arg(parNumero, parDigits, 10, QLatin1Char('0'));
}

// A family of consecutively numbered fields of one shape.
void Serie(tM72DefinicioCamps& c, const char* parPatro, int parDesDe, int parFins, tM72TipusDada parTipus,
           quint16 parLongitud, quint8 parDecimals = 0, tM72Constraints parClau = tcNormal,
           tM72AccesCampEdGlo parAcces = d_Total, int parDigits = 1)
{
    for (int n = parDesDe; n <= parFins; ++n)
        F(c, Nom(parPatro, n, parDigits), parTipus, parLongitud, parDecimals, parClau, parAcces);
}

struct Membre {
    const char* Patro;
    tM72TipusDada Tipus;
    quint16 Longitud;
    quint8 Decimals;
    tM72AccesCampEdGlo Acces;
};

// Alternating families declared group by group: member 1 of each, then member 2 of each...
void Grups(tM72DefinicioCamps& c, int parGrups, std::initializer_list<Membre> parMembres, int parDigits = 1)
{
    for (int n = 1; n <= parGrups; ++n)
        for (const Membre& m : parMembres)
            F(c, Nom(m.Patro, n, parDigits), m.Tipus, m.Longitud, m.Decimals, tcNormal, m.Acces);
}

// The numeric fields whose default is an explicit null instead of 0.
void DefecteNul(tM72DefinicioCamps& c, const char* parNom)
{
    c.Find(QLatin1String(parNom))->ValorPerDefecte = QVariant();
}

void Activa(tM72DefinicioCamps& c, const QString& parNom, tM72ActivaEvent parRutina)
{
    c.Find(parNom)->FnActiva = parRutina;
}

void Valida(tM72DefinicioCamps& c, const QString& parNom, tM72ValidaEvent parRutina)
{
    c.Find(parNom)->FnValida = parRutina;
}

void CampsPropis(tM72DefinicioCamps& c, bool parCampsExtra)
{
    c.PotTenirCampsExtra = parCampsExtra;
    c.NumCampsNoExtra = c.Count();
}

void DefineixPYINI(tM72DefTaules& t)
{
    auto& c = Nova(t, NumTaulaPYINI, "PYINI", 10000).c;
    Num(c, "I_ID", 16, 0, d_No, tcPrimaryKeyGenerator);
    Txt(c, "I_EMPRESA", 15);
    Num(c, "I_EJERCIC", 4);
    for (const auto& [nom, longitud] : {std::pair<const char*, quint16>{"I_NOM_PRES", 40}, {"I_NIF_PRES", 9},
                                        {"I_DOM_PRES", 40}, {"I_LOC_PRES", 40}, {"I_CONTACTO", 40},
                                        {"I_TELEFONO", 18}, {"I_FAX", 14}, {"I_E_MAIL", 60}})
        Txt(c, nom, longitud);
    Num(c, "I_NUMAUT", 8);
    Data(c, "I_F_AUT", tcAdmetNull);
    Data(c, "I_FECHA");
    Memo(c, "I_AGENDA", d_Total);
    Txt(c, "I_CLAVE", 10);
    Txt(c, "I_IMAGENES", 1);
    Txt(c, "I_IDIOMAS", 1);
    Serie(c, "I_BLOQ_%1", 0, 12, tCaracter, 1);
    Serie(c, "I_BLOQ_E%1", 1, 6, tCaracter, 1);
    Txt(c, "I_BLOQ_A", 1);
    Txt(c, "I_BLOQ_AA", 1);
    Txt(c, "I_FIESTAS", 372, d_No);
    Txt(c, "I_VERDAT", 7, d_No);
    Txt(c, "I_VERPAS2", 1, d_No);
    Txt(c, "I_NUM", 18, d_No);
    for (const char* memo : {"I_MEMBRETE", "I_MEMBRTXT", "I_MEMBRCAR", "I_PIEEMAIL"})
        Memo(c, memo);
    CampsPropis(c, true);
}

void DefineixCodis(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, NumTaulaPYACU, "PYACU", 10060);
        def.NoVisibleAConstructorExpressions = true;
        Txt(c, "A_CODIGO", 1, d_Total, tcPrimarykey);
        Txt(c, "A_GRUPO", 30);
        Txt(c, "A_PERIODO", 2);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYCNF, "PYCNF", 10080);
        def.NoVisibleAConstructorExpressions = true;
        Txt(c, "C_IDENT", 20, d_Lectura, tcPrimarykey);
        Txt(c, "C_USUARIO", 10, d_Lectura, tcPrimarykey);
        Memo(c, "C_DATOS", d_Total);
    }
    {
        auto& c = Nova(t, NumTaulaPYBAS, "PYBAS", 10150).c;
        Num(c, "B_GRUPCOT", 2, 0, d_Total, tcPrimarykey);
        for (const char* nom : {"B_MAXIMA", "B_MINIMA", "B_MINHOR", "B_MAXAGR", "B_MAXAGRJR", "B_ARTDIA"})
            Num(c, nom, 10, 2);
    }
    {
        auto& c = Nova(t, NumTaulaPYCOT, "PYCOT", 10100).c;
        Num(c, "C_ID", 4, 0, d_No, tcPrimaryKeyGenerator);
        for (const char* sufix : {"COT_CC", "COT_DEI", "COT_DEC", "COT_DEP", "COT_FO", "COT_FP", "COT_HE", "COT_HN",
                                  "FOR_CC", "FOR_DES", "APR_FO", "APR_FP", "APR_ILT", "APR_IMS", "INT_FUN", "REC_FLC",
                                  "AGR_CC1", "AGR_CC2", "AGR_DES", "AGR_DESE", "AGR_FO", "AGR_FP", "AGR_RAE"}) {
            F(c, QStringLiteral("C_E_") + QLatin1String(sufix), tNumeric, 9, 4);
            F(c, QStringLiteral("C_T_") + QLatin1String(sufix), tNumeric, 9, 4);
        }
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYCTR, "PYCTR", 10250);
        def.Color = cColorVermell;
        def.BusquedaNoConfigurable = true;
        def.NoVisibleAConstructorExpressions = true;
        Num(c, "C_LINEA", 5, 0, d_Total, tcPrimarykey);
        Num(c, "C_CODCONT", 3);
        Txt(c, "C_DESCONT", 30);
        Txt(c, "C_IMPCONT", 4);
        Txt(c, "C_TIP_DSMP", 1);
        Num(c, "C_BRD_IMP", 6, 2);
        Num(c, "C_BRD_TPC", 6, 2);
        Num(c, "C_BRD_ANYS", 1);
        Num(c, "C_BRD_COLE", 4);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYOCU, "PYOCU", 10200);
        def.NoVisibleAConstructorExpressions = true;
        Txt(c, "E_CODIGO", 1, d_Total, tcPrimarykey);
        Num(c, "E_ILT", 5, 2);
        Num(c, "E_IMS", 5, 2);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYTCO, "PYTCO", 12400);
        def.NoVisibleAConstructorExpressions = true;
        Txt(c, "T_CL_CNAE", 6, d_Total, tcPrimarykey);
        Txt(c, "T_DES_CNAE", 100);
        Num(c, "T_TPC_IT", 5, 2);
        Num(c, "T_TPC_IMS", 5, 2);
    }
}

void DefineixPYIRP(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, NumTaulaPYIRP, "PYIRP", 11950);
    def.NoVisibleAConstructorExpressions = true;
    Num(c, "R_ID", 4, 0, d_No, tcPrimaryKeyGenerator);
    Grups(c, 5, {{"R_RT_RH%1", tNumeric, 11, 2, d_Total}, {"R_RT_R%1", tNumeric, 11, 2, d_Total}});
    Serie(c, "R_RMP_R%1", 1, 6, tNumeric, 11, 2);
    Serie(c, "R_RMF_R%1", 1, 11, tNumeric, 11, 2);
    Grups(c, 3, {{"R_ER_SH%1", tNumeric, 11, 2, d_Total}, {"R_ER_1H%1", tNumeric, 11, 2, d_Total},
                 {"R_ER_2H%1", tNumeric, 11, 2, d_Total}});
    Grups(c, 5, {{"R_CR_BH%1", tNumeric, 11, 2, d_Total}, {"R_CR_C%1", tNumeric, 11, 2, d_Total},
                 {"R_CR_RB%1", tNumeric, 11, 2, d_Total}, {"R_CR_TPC%1", tNumeric, 5, 2, d_Total}});
}

void DefineixPYCON_PYNIV(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, NumTaulaPYCON, "PYCON", 10300);
        def.TagManteniment = 15003;
        def.Color = cColorConveni;
        def.OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYCON;
        Num(c, "C_NUMERO", 3, 0, d_Total, tcPrimarykey);
        Txt(c, "C_SECTOR", 20);
        Txt(c, "C_CODCNV", 14);
        Data(c, "C_ULT_ACT");
        Txt(c, "C_COMENTAR", 40);
        Num(c, "C_CLAVE_SE", 3);
        Serie(c, "C_DESCR%1", 1, 18, tCaracter, 20);
        Serie(c, "C_UBICR%1", 1, 18, tNumeric, 2);
        for (const char* patro : {"C_STACR%1", "C_STATPE%1", "C_STAATR%1"})
            Serie(c, patro, 1, 18, tCaracter, 1);
        Serie(c, "C_CLACO%1", 1, 18, tCaracter, 5);
        Serie(c, "C_CLARE%1", 1, 18, tCaracter, 5);
        Serie(c, "C_CRA_%1", 1, 18, tNumeric, 4);
        Memo(c, "COMENTARIO");
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYNIV, "PYNIV", 10700);
        def.Color = cColorConveni;
        def.BusquedaNoConfigurable = true;
        def.ForeignKeys = QStringLiteral("*N_NUMCON|PYCON(C_NUMERO)");
        Num(c, "N_NUMCON", 3, 0, d_Total, tcPrimarykey);
        Txt(c, "N_NIVCAT", 3, d_Total, tcPrimarykey);
        Num(c, "N_LINEA", 5, 0, d_No);
        Txt(c, "N_NOMNIV", 11);
        Serie(c, "N_IMCR%1", 1, 18, tNumeric, 12, 4);
        Serie(c, "N_IMPPAG%1", 1, 6, tNumeric, 12, 4);
    }
}

void DefineixPYEMP(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, NumTaulaPYEMP, "PYEMP", 10800);
    def.TagManteniment = 15004;
    def.Color = cColorEmpresa;
    def.OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYEMP;
    def.ForeignKeys = QStringLiteral("*E_NUMCON|PYCON(C_NUMERO)");
    Num(c, "E_NUMERO", 3, 0, d_Lectura, tcPrimarykey);
    Txt(c, "E_NOMBRE", 30);
    Txt(c, "E_REPNOMBR", 30);
    Num(c, "E_IDIOMA", 1);
    Txt(c, "E_DOM_LAB", 30);
    Txt(c, "E_LOC_LAB", 30);
    Txt(c, "E_COD_LOC", 5, d_No);
    Txt(c, "E_TELEFONO", 22);
    Txt(c, "E_TELEFAX", 14);
    Txt(c, "E_E_MAIL", 60);
    Txt(c, "E_NIF", 9);
    Txt(c, "E_LETRAS", 4);
    Txt(c, "E_IDEN_NIF", 1);
    Num(c, "E_CODPAIS", 3, 0, d_Lectura);
    Txt(c, "E_IBAN", 34);
    Txt(c, "E_BIC", 11);
    Num(c, "E_NUM_DEP", 3);
    Txt(c, "E_CALC_EXT", 5);
    Txt(c, "E_CALC_FIN", 2);
    Txt(c, "E_CLAVE111", 1);
    Txt(c, "E_CALC_AT", 2);
    Txt(c, "E_CONSTRUC", 1);
    Num(c, "E_REC_FLC", 3);
    Serie(c, "E_FIESTA%1", 1, 4, tCaracter, 5, 0, tcNormal, d_Lectura);
    Grups(c, 4, {{"E_CO_NISS%1", tCaracter, 1, 0, d_Lectura}, {"E_NISS%1", tCaracter, 11, 0, d_Lectura}});
    Num(c, "E_NUMCON", 3, 0, d_Lectura, tcAdmetNull);
    DefecteNul(c, "E_NUMCON");
    Num(c, "E_CL_ENTID", 3);
    Txt(c, "E_E_CNAE", 6, d_Lectura);
    Num(c, "E_AUT_RED", 8);
    Data(c, "E_FAUT_RED", tcAdmetNull);
    Txt(c, "E_DOMICILI", 30);
    Txt(c, "E_LOCALIDA", 30);
    Txt(c, "E_REPCARGO", 15);
    Txt(c, "E_REPNIF", 9);
    Txt(c, "E_CL_ACTIV", 2);
    Txt(c, "E_COMENTAR", 35);
    Num(c, "E_CLAVE", 3);
    Txt(c, "E_MESACUM", 21, d_No);
    Memo(c, "COMENTARIO");

    Activa(c, QStringLiteral("E_IDIOMA"), &ActivaSegonsIdiomes);
    for (const char* nom : {"E_NIF", "E_REPNIF"})
        Valida(c, QLatin1String(nom), &ValidaNIFPY);
    Valida(c, QStringLiteral("E_IDEN_NIF"), &ValidaIdentificacioNIF);
    Valida(c, QStringLiteral("E_CODPAIS"), &ValidaCodiPais);
    Valida(c, QStringLiteral("E_CALC_EXT"), &ValidaCalcExt);
    Valida(c, QStringLiteral("E_CALC_FIN"), &ValidaCalcFin);
    Valida(c, QStringLiteral("E_CLAVE111"), &ValidaClave111);
    Valida(c, QStringLiteral("E_CALC_AT"), &ValidaCalcAT);
    Valida(c, QStringLiteral("E_CONSTRUC"), &ValidaConstruc);
    for (int n = 1; n <= 4; ++n) {
        Valida(c, Nom("E_FIESTA%1", n), &ValidaDiaFesta);
        Activa(c, Nom("E_CO_NISS%1", n), &ActivaRegimInscripcio);
    }
    Valida(c, QStringLiteral("E_E_CNAE"), &ValidaCNAE);
    CampsPropis(c, true);
}

void DefineixPYPEI(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, NumTaulaPYPEI, "PYPEI", 10500);
    def.TagManteniment = 15003;
    def.Color = cColorConveni;
    def.OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYPEI;
    def.ForeignKeys = QStringLiteral("*C_NUMEMP|PYEMP(E_NUMERO),*C_NUMCON|PYCON(C_NUMERO)");
    Num(c, "C_ID", 10, 0, d_No, tcPrimaryKeyGenerator);
    Txt(c, "C_CLAVE", 1);
    Num(c, "C_NUMCON", 3, 0, d_Total, tcAdmetNull);
    Num(c, "C_NUMEMP", 3, 0, d_Total, tcAdmetNull);
    Serie(c, "C_PENOM%1", 1, 6, tCaracter, 20);
    Serie(c, "C_PEFDEV%1", 1, 6, tData, 8, 0, tcAdmetNull);
    Serie(c, "C_PEFPA%1", 1, 6, tData, 8, 0, tcAdmetNull);
    Serie(c, "C_PEPCOMP%1", 1, 6, tNumeric, 2);
    Serie(c, "C_PEG1DI%1", 1, 6, tNumeric, 2);
    Serie(c, "C_PEG1CO%1", 1, 6, tCaracter, 9);
    Serie(c, "C_PEG8DI%1", 1, 6, tNumeric, 2);
    Serie(c, "C_PEG8CO%1", 1, 6, tCaracter, 9);
    Data(c, "C_VACFEDEV", tcAdmetNull);
    Num(c, "C_VACG1DI", 2);
    Txt(c, "C_VACG1CO", 9);
    Num(c, "C_VACG8DI", 2);
    Txt(c, "C_VACG8CO", 9);
    Grups(c, 6, {{"C_PENFDI_%1", tNumeric, 3, 0, d_Total}, {"C_PENFSS_%1", tNumeric, 3, 0, d_Total},
                 {"C_PENFG1_%1", tNumeric, 3, 0, d_Total}, {"C_PENHG1_%1", tNumeric, 3, 0, d_Total},
                 {"C_PENFG8_%1", tNumeric, 3, 0, d_Total}, {"C_PENHG8_%1", tNumeric, 3, 0, d_Total}});
    Grups(c, 2, {{"C_PACCDI_%1", tNumeric, 3, 0, d_Total}, {"C_PACCSS_%1", tNumeric, 3, 0, d_Total},
                 {"C_PACCG1_%1", tNumeric, 3, 0, d_Total}, {"C_PACHG1_%1", tNumeric, 3, 0, d_Total},
                 {"C_PACCG8_%1", tNumeric, 3, 0, d_Total}, {"C_PACHG8_%1", tNumeric, 3, 0, d_Total}});
}

// The worker's personal withholding data, editable on the base row only.
void DadesPersonalsTreballador(tM72DefinicioCamps& c)
{
    const int primer = c.Count();
    Num(c, "T_SITU_PER", 1, 0, d_No);
    Txt(c, "T_CT_INF_1", 1, d_No);
    Txt(c, "T_MOVILI", 1, d_No);
    Txt(c, "T_PROALAB", 1, d_No);
    Txt(c, "T_PRESVIV", 1, d_No);
    Num(c, "T_MINUSV", 1, 0, d_No);
    Grups(c, 15, {{"T_ANYHIJ%1", tCaracter, 4, 0, d_No}, {"T_DIVHIJ%1", tNumeric, 1, 0, d_No},
                  {"T_MINHIJ%1", tNumeric, 1, 0, d_No}}, 2);
    Num(c, "T_ANU_HIJO", 11, 2, d_No);
    Num(c, "T_PEN_COMP", 11, 2, d_No);
    Txt(c, "T_NIF_CONY", 9, d_No);
    Num(c, "T_RET_FIJA", 11, 2, d_No);
    Num(c, "T_RED_RIRR", 11, 2, d_No);
    for (int i = primer; i < c.Count(); ++i)
        c.Items(i)->FnActiva = &ActivaNomesFitxaBase;
    Valida(c, QStringLiteral("T_NIF_CONY"), &ValidaNIFPY);
}

void DefineixPYTRA(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, NumTaulaPYTRA, "PYTRA", 10900);
    def.TagManteniment = 15005;
    def.Color = cColorVermell;
    def.OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYTRA;
    def.ForeignKeys = QStringLiteral("*T_NUMEMP|PYEMP(E_NUMERO),*T_NUMCON|PYCON(C_NUMERO)");
    Num(c, "T_NUMERO", 5, 0, d_Lectura, tcPrimarykey);
    Txt(c, "T_NOMBRE", 30);
    Num(c, "T_NUMVAR", 3, 0, d_No, tcPrimarykey);
    Txt(c, "T_DOMICILI", 30);
    Num(c, "T_IDIOMA", 1);
    Txt(c, "T_LOCALIDA", 30);
    Txt(c, "T_COD_INEM", 5);
    Txt(c, "T_TELEFONO", 22);
    Txt(c, "T_E_MAIL", 60);
    Txt(c, "T_NIF", 9);
    Txt(c, "T_IDEN_NIF", 1);
    Num(c, "T_PAIS_DNI", 3);
    Num(c, "T_NACIONA", 3);
    Data(c, "T_F_NACI");
    Txt(c, "T_SEXO", 1);
    Txt(c, "T_NIVEL", 15);
    Txt(c, "T_NASS", 12);
    Txt(c, "T_CIAS", 11);
    Txt(c, "T_IBAN", 34);
    Txt(c, "T_BIC", 11);
    Num(c, "T_NUMEMP", 3, 0, d_Total, tcAdmetNull);
    Num(c, "T_NUMCON", 3, 0, d_Total, tcAdmetNull);
    DefecteNul(c, "T_NUMEMP");
    DefecteNul(c, "T_NUMCON");
    Num(c, "T_NUMDEP", 3, 0, d_Lectura);
    Txt(c, "T_CLV_CONT", 3, d_Lectura);
    Txt(c, "T_NOM_CONT", 30);
    Txt(c, "T_CO_COTIZ", 1, d_Lectura);
    Num(c, "T_GRUPO", 2);
    Txt(c, "T_OCUPACIO", 1);
    Num(c, "T_HOR_CONT", 6, 2, d_Lectura);
    Num(c, "T_PORCJORN", 5, 2, d_Lectura);
    Num(c, "T_PORCJMAT", 5, 2, d_Lectura);
    Txt(c, "T_DTP_DIAS", 7, d_Lectura);
    Txt(c, "T_CATPRO", 20);
    Txt(c, "T_CALC_RBO", 1);
    Txt(c, "T_NIVCAT", 3);
    Txt(c, "T_CALC_PEX", 1);
    Data(c, "T_F_ALTA", tcNormal, d_Lectura);
    Data(c, "T_F_ANTIG");
    Data(c, "T_F_BAJA", tcAdmetNull);
    Num(c, "T_CAUSABAJ", 2);
    Txt(c, "T_AVISO1", 30);
    Data(c, "T_F_AVISO1", tcAdmetNull);
    Txt(c, "T_AVISO2", 30);
    Data(c, "T_F_AVISO2", tcAdmetNull);
    Txt(c, "T_COMENTAR", 35);
    Num(c, "T_CLAVE", 3);
    Txt(c, "T_COT_DSMP", 1, d_No);
    Num(c, "T_EXC_DSMP", 1, 0, d_No);
    Num(c, "T_VINC_FAM", 1, 0, d_No);
    Txt(c, "T_INACTIV", 1, d_No);
    Num(c, "T_BRD_COLE", 4);
    for (const char* nom : {"T_MUJ_SUBR", "T_INCA_REA", "T_TRAB_AUT", "T_24_MES_A", "T_RE_AC_IN"})
        Txt(c, nom, 1, d_No);
    Data(c, "T_F_COT180", tcAdmetNull, d_No);
    Data(c, "T_F_COT35A", tcAdmetNull, d_No);
    Txt(c, "T_PLURIEMP", 15, d_No);
    Num(c, "T_PLURITPC", 5, 2, d_No);
    Data(c, "T_FINI_CSE", tcAdmetNull, d_No);
    Num(c, "T_NTRA_SUB", 5, 0, d_No, tcAdmetNull);
    DefecteNul(c, "T_NTRA_SUB");
    Txt(c, "T_CAUS_SUB", 1, d_No);
    Num(c, "T_FO_PRES", 8, 2, d_No);
    Num(c, "T_FO_DIST", 8, 2, d_No);
    Num(c, "T_HORAS_C", 3, 0, d_No);
    Num(c, "T_FO_TUTO", 8, 2, d_No);
    Num(c, "T_HOR_TUT", 3, 0, d_No);
    Txt(c, "T_CON_DES", 1, d_No);
    Num(c, "T_GRA_MIN", 2, 0, d_No);
    Txt(c, "T_EXC_SOCI", 1, d_No);
    Txt(c, "T_PASAPOR", 12, d_No);
    Num(c, "T_BEN_SGJ", 2, 0, d_No);
    Num(c, "T_REL_LAB", 4, 0, d_No);
    Num(c, "T_COD_OCUP", 4, 0, d_Lectura);
    Txt(c, "T_TIT_ACAD", 12, d_Lectura);
    Num(c, "T_COD_CBON", 3, 0, d_No);
    Num(c, "T_COP_BASI", 1, 0, d_No);
    Txt(c, "T_CLV_PRTR", 13, d_No);
    Num(c, "T_CB_INEM", 2, 0, d_No);
    Data(c, "T_BRD_FECH", tcAdmetNull);
    Num(c, "T_BRD_IMP", 6, 2);
    Num(c, "T_BRD_ANYS", 1);
    Data(c, "T_F_BONIF", tcAdmetNull, d_No);
    Txt(c, "T_BONI_RED", 1, d_No);
    Txt(c, "T_BAS_BONI", 1, d_No);
    Serie(c, "T_BONIF_%1", 1, 4, tNumeric, 6, 2, tcNormal, d_No);
    Serie(c, "T_CD_%1_T", 1, 5, tCaracter, 1, 0, tcNormal, d_No);
    Serie(c, "T_CD_%1_V", 1, 5, tCaracter, 9, 0, tcNormal, d_No);
    DadesPersonalsTreballador(c);
    Num(c, "T_POR_REFI", 5, 2, d_No, tcAdmetNull);
    DefecteNul(c, "T_POR_REFI");
    for (const char* nom : {"T_REF_DEVN", "T_REF_PREV", "T_REV_DEVN", "T_REV_PREV", "T_RSS_DEVN", "T_RSS_PREV",
                            "T_RED_RA18", "T_RED_MPF", "T_RES_RED", "T_CRE_DEVN", "T_CRE_PREV"})
        Num(c, nom, 11, 2, d_No);
    Num(c, "T_RET_IRPF", 5, 2, d_No);
    Memo(c, "COMENTARIO");

    Activa(c, QStringLiteral("T_IDIOMA"), &ActivaSegonsIdiomes);
    Valida(c, QStringLiteral("T_NIF"), &ValidaNIFPY);
    Valida(c, QStringLiteral("T_IDEN_NIF"), &ValidaIdentificacioNIF);
    Valida(c, QStringLiteral("T_PAIS_DNI"), &ValidaCodiPais);
    Valida(c, QStringLiteral("T_NACIONA"), &ValidaCodiPais);
    Valida(c, QStringLiteral("T_SEXO"), &ValidaSexe);
    Valida(c, QStringLiteral("T_NASS"), &ValidaNASS);
    Valida(c, QStringLiteral("T_CIAS"), &ValidaCIAS);
    Valida(c, QStringLiteral("T_GRUPO"), &ValidaGrup);
    Valida(c, QStringLiteral("T_OCUPACIO"), &ValidaOcupacio);
    Activa(c, QStringLiteral("T_PORCJORN"), &ActivaPercentatgeJornada);
    Activa(c, QStringLiteral("T_DTP_DIAS"), &ActivaDiesJornadaParcial);
    Valida(c, QStringLiteral("T_CALC_RBO"), &ValidaCalcRbo);
    Valida(c, QStringLiteral("T_CALC_PEX"), &ValidaCalcPex);
    Valida(c, QStringLiteral("T_CAUSABAJ"), &ValidaCausaBaixa);
    Valida(c, QStringLiteral("T_EXC_DSMP"), &ValidaExcDsmp);
    Valida(c, QStringLiteral("T_VINC_FAM"), &ValidaVincFam);
    Valida(c, QStringLiteral("T_INACTIV"), &ValidaInactiv);
    Valida(c, QStringLiteral("T_EXC_SOCI"), &ValidaExcSoci);
    Valida(c, QStringLiteral("T_BEN_SGJ"), &ValidaBenSGJ);
    Valida(c, QStringLiteral("T_COD_OCUP"), &ValidaCodiOcupacio);
    Valida(c, QStringLiteral("T_TIT_ACAD"), &ValidaTitulacio);
    Valida(c, QStringLiteral("T_COP_BASI"), &ValidaCopBasi);
    Valida(c, QStringLiteral("T_CB_INEM"), &ValidaCBInem);
    Valida(c, QStringLiteral("T_BONI_RED"), &ValidaBoniRed);
    Valida(c, QStringLiteral("T_BAS_BONI"), &ValidaBasBoni);
    // Own field count only: the worker table takes no extra fields.
    c.NumCampsNoExtra = c.Count();
}

void DefineixPYVSL_PYAFI_PYABV(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, NumTaulaPYVSL, "PYVSL", 11900);
        def.TagManteniment = 15010;
        def.Color = cColorNomina;
        def.ForeignKeys = QStringLiteral("*V_NUMEMP|PYEMP(E_NUMERO)");
        Num(c, "V_ID", 16, 0, d_No, tcPrimaryKeyGenerator);
        Num(c, "V_NUMTRA", 5, 0, d_Lectura, tcAdmetNull);
        Num(c, "V_NUMEMP", 3, 0, d_Lectura);
        Num(c, "V_CONCEPTO", 2, 0, d_Lectura);
        Num(c, "V_VUNIT", 12, 4, d_Total, tcAdmetNull);
        Num(c, "V_CANT", 7, 2, d_Total, tcAdmetNull);
        Num(c, "V_IMPORTE", 11, 2, d_Total, tcAdmetNull);
        Txt(c, "V_TIP_PER", 2, d_Lectura);
        Data(c, "V_FECH_INI");
        Data(c, "V_FECH_FIN", tcAdmetNull);
        Txt(c, "V_COMENTAR", 40);
        Txt(c, "V_USUARIO", 10, d_No);
        Activa(c, QStringLiteral("V_VUNIT"), &ActivaPreuUnitariVariable);
        Activa(c, QStringLiteral("V_CANT"), &ActivaQuantitatVariable);
        Activa(c, QStringLiteral("V_IMPORTE"), &ActivaImportVariable);
        Activa(c, QStringLiteral("V_FECH_FIN"), &ActivaDataFiVariable);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYAFI, "PYAFI", 11850);
        def.TagManteniment = 15009;
        def.Color = cColorNomina;
        def.ForeignKeys = QStringLiteral("*F_NUMTRA;F_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*F_NUMEMP|PYEMP(E_NUMERO)");
        Num(c, "F_LINEA", 5, 0, d_No, tcPrimarykey);
        Num(c, "F_NUMEMP", 3);
        Num(c, "F_NUMTRA", 5);
        Num(c, "F_NUMVAR", 3);
        Txt(c, "F_OPERACIO", 1);
        Data(c, "F_FECHA");
        Num(c, "F_CAUSABAJ", 2);
        Txt(c, "F_CAUS_VAR", 2);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYABV, "PYABV", 11800);
        def.TagManteniment = 15012;
        def.Color = cColorNomina;
        def.ForeignKeys = QStringLiteral("*A_NUMTRA;A_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*A_NUMEMP|PYEMP(E_NUMERO)");
        Num(c, "A_LINEA", 5, 0, d_No, tcPrimarykey);
        Num(c, "A_NUMEMP", 3);
        Num(c, "A_NUMTRA", 5);
        Num(c, "A_NUMVAR", 3);
        Txt(c, "A_OPERACIO", 1);
        Data(c, "A_FECHA_B", tcAdmetNull);
        Data(c, "A_FECHA");
        Txt(c, "A_CONTING", 1);
        Num(c, "A_CAU_ALTA", 2);
        Num(c, "A_NUM_PART", 2);
        Txt(c, "A_CIAS", 11);
    }
}

void DefineixPYPER_PYINT(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, NumTaulaPYPER, "PYPER", 11550);
        def.TagManteniment = 15015;
        def.Color = cColorNomina;
        def.OnCalculaCampsPerDefecte = &CalculaValorsPerDefectePYPER;
        def.ForeignKeys = QStringLiteral("*P_NUMEMP|PYEMP(E_NUMERO)");
        Num(c, "P_NUMERO", 5, 0, d_Total, tcPrimarykey);
        Txt(c, "P_NOMBRE", 30);
        Num(c, "P_IDIOMA", 1);
        Txt(c, "P_DOMICIL", 30);
        Txt(c, "P_LOCALIDA", 30);
        Txt(c, "P_TELEFONO", 22);
        Txt(c, "P_TELEFAX", 14);
        Txt(c, "P_E_MAIL", 40);
        Txt(c, "P_NIF", 9);
        Num(c, "P_NUMEMP", 3, 0, d_Total, tcAdmetNull);
        DefecteNul(c, "P_NUMEMP");
        Txt(c, "P_CLV_IRPF", 1);
        Num(c, "P_SUBCLAVE", 2);
        Txt(c, "P_REPERCUT", 1);
        Num(c, "P_RET_IRPF", 5, 2);
        Num(c, "P_PORCESP", 5, 2);
        Txt(c, "P_COMENTAR", 25);
        Num(c, "P_CLVSEL", 3);
        Grups(c, 12, {{"P_BR_PDI%1", tNumeric, 11, 2, d_Total}, {"P_BR_PES%1", tNumeric, 11, 2, d_Total},
                      {"P_RR_PDI%1", tNumeric, 10, 2, d_Total}, {"P_RR_PES%1", tNumeric, 10, 2, d_Total}});
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYINT, "PYINT", 11500);
        def.ForeignKeys = QStringLiteral("*I_NUMTRA;I_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR)");
        Num(c, "I_NUMTRA", 5, 0, d_Total, tcPrimarykey);
        Num(c, "I_NUMVAR", 3, 0, d_No, tcPrimarykey);
        Txt(c, "I_DIAS", 367, d_No);
    }
}

void DefineixPYSAL(tM72DefTaules& t)
{
    auto [def, c] = Nova(t, NumTaulaPYSAL, "PYSAL", 11200);
    def.TagManteniment = 15011;
    def.Color = cColorNomina;
    // Pay results keep their company: only the worker's deletion takes them.
    def.ForeignKeys = QStringLiteral("S_NUMEMP|PYEMP(E_NUMERO),*S_NUMTRA;S_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR)");
    Num(c, "S_NUMTRA", 5, 0, d_Total, tcPrimarykey);
    Num(c, "S_NUMVAR", 3, 0, d_Total, tcPrimarykey);
    Txt(c, "S_PERIODO", 2, d_Total, tcPrimarykey);
    Num(c, "S_NUMEMP", 3);
    Serie(c, "S_VUNIT%1", 1, 18, tNumeric, 12, 4);
    Serie(c, "S_CANT%1", 1, 18, tNumeric, 7, 2);
    const auto import = [&c = c](const QByteArray& parNom, bool parNul = false) {
        Num(c, parNom.constData(), 11, 2, d_Total, parNul ? tcAdmetNull : tcNormal);
    };
    const auto dies = [&c = c](const QByteArray& parNom) { Num(c, parNom.constData(), 3); };
    import("S_FINVA_IM");
    import("S_FINVACFI", true);
    import("S_FINPE_IM");
    import("S_FINPEXFI", true);
    for (const char* grup : {"ENF", "ACC"}) {
        const QByteArray g(grup);
        const auto n = [&](const char* parPatro) { return QByteArray(parPatro).replace("%", g); };
        dies(n("S_P_%_DI"));
        import(n("S_P_%_IM"));
        import(n("S_P_%_CC"));
        import(n("S_P_%_AT"));
        dies(n("S_P_%ADI"));
        import(n("S_P_%AIM"));
        import(n("S_P_%ACC"));
        import(n("S_P_%AAT"));
        import(n("S_BR_%CC"), true);
        import(n("S_BR_%AT"), true);
        import(n("S_P_%EIM"));
    }
    dies("S_P_MAT_DI");
    import("S_P_MAT_CC");
    import("S_P_MAT_AT");
    import("S_BR_MATCC", true);
    import("S_BR_MATAT", true);
    import("S_S_DEVENG");
    import("S_DEVENGFI", true);
    import("S_LIQUIDO");
    import("S_LIQUIDFI", true);
    for (const char* nom : {"S_BASECC", "S_BASEAT"}) {
        Num(c, nom, 10, 2);
        Num(c, QByteArray(nom).append("FI").constData(), 10, 2, d_Total, tcAdmetNull);
    }
    Num(c, "S_BASEHE", 10, 2);
    Num(c, "S_BASEHN", 10, 2);
    Num(c, "S_PROR_PEX", 10, 2);
    Num(c, "S_PRORPEFI", 10, 2, d_Total, tcAdmetNull);
    import("S_BASE_IT");
    import("S_SUMCC");
    dies("S_DIASALTA");
    Num(c, "S_DIASVAFI", 6, 2, d_Total, tcAdmetNull);
    import("S_BREN_PDI");
    Num(c, "S_RET_IRPF", 5, 2);
    Num(c, "S_RREN_PDI", 10, 2);
    import("S_BREN_PES");
    Num(c, "S_PORCESP", 5, 2);
    Num(c, "S_RREN_PES", 10, 2);
    Num(c, "S_BEXENTA", 10, 2);
    Num(c, "S_MES_IRPF", 2);
    Txt(c, "S_ACT_IRPF", 1);
    Num(c, "S_RETCC_M", 9, 2);
    for (const char* nom : {"S_IMP_ANTI", "S_IMP_EMB", "S_IMP_ODED"})
        Num(c, nom, 10, 2);
    Num(c, "S_GRUPO", 2);
    Txt(c, "S_OCUPACIO", 2);
    Txt(c, "S_CLV_CONT", 3);
    Num(c, "S_HOR_CONT", 6, 2);
    Num(c, "S_PORCJORN", 5, 2);
    Num(c, "S_EJER_ATR", 4);
    Txt(c, "S_MES_ATR", 4);
    Txt(c, "S_COMENTA", 25);
    Txt(c, "S_MANUAL", 1);
    Txt(c, "S_USUARIO", 10);
}

void DefineixCotitzacions(tM72DefTaules& t)
{
    {
        auto [def, c] = Nova(t, NumTaulaPYLBC, "PYLBC", 11700);
        def.ForeignKeys = QStringLiteral("*C_NUMTRA;C_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*C_NUMEMP|PYEMP(E_NUMERO)");
        Txt(c, "C_PERIODO", 2, d_Total, tcPrimarykey);
        Num(c, "C_NUMEMP", 3, 0, d_Total, tcPrimarykey);
        Txt(c, "C_CCC_SS", 11, d_Total, tcPrimarykey);
        Txt(c, "C_TIP_LIQ", 3, d_Total, tcPrimarykey);
        Num(c, "C_ANO_COT", 4, 0, d_Total, tcPrimarykey);
        Num(c, "C_MES_COT", 2, 0, d_Total, tcPrimarykey);
        Txt(c, "C_REGIMEN", 4);
        Data(c, "C_FEC_CTL", tcAdmetNull);
        Num(c, "C_LINEA", 5, 0, d_Total, tcPrimarykey);
        Txt(c, "C_NASS", 12);
        Num(c, "C_NUMTRA", 5, 0, d_Total, tcAdmetNull);
        Num(c, "C_NUMVAR", 3, 0, d_Total, tcAdmetNull);
        Num(c, "C_DIA_INI", 2);
        Num(c, "C_DIA_FIN", 2);
        Txt(c, "C_TIP_DATO", 1);
        Num(c, "C_CODIGO", 3);
        Txt(c, "C_VALOR", 11);
        Txt(c, "C_IND_CONS", 1);
        Txt(c, "C_ESTADO", 1);
        Txt(c, "C_MARCA", 1, d_Lectura);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYLCS, "PYLCS", 11750);
        def.ForeignKeys = QStringLiteral("*L_NUMTRA;L_NUMVAR|PYTRA(T_NUMERO;T_NUMVAR),*L_NUMEMP|PYEMP(E_NUMERO)");
        Num(c, "L_ID", 16, 0, d_No, tcPrimaryKeyGenerator);
        Txt(c, "L_ORIGEN", 1);
        Txt(c, "L_PERIODO", 2);
        Num(c, "L_NUMEMP", 3);
        Txt(c, "L_CCC_SS", 11);
        Txt(c, "L_TIP_LIQ", 3);
        Num(c, "L_ANO_COT", 4);
        Num(c, "L_MES_COT", 2);
        Txt(c, "L_REGIMEN", 4);
        Txt(c, "L_NASS", 12);
        Num(c, "L_NUMTRA", 5, 0, d_Total, tcAdmetNull);
        Num(c, "L_NUMVAR", 3, 0, d_Total, tcAdmetNull);
        Num(c, "L_DIA_INI", 2);
        Num(c, "L_DIA_FIN", 2);
        Num(c, "L_CODIGO", 3);
        Num(c, "L_BASE", 11, 2);
        Num(c, "L_TPC_TRA", 5, 2);
        Num(c, "L_CUOTATRA", 11, 2);
        Num(c, "L_TPC_EMP", 5, 2);
        Num(c, "L_CUOTAEMP", 11, 2);
        Txt(c, "L_ESTADO", 1);
    }
    {
        auto [def, c] = Nova(t, NumTaulaPYANX, "PYANX", 12450);
        def.NoVisibleAConstructorExpressions = true;
        Txt(c, "X_TABLA", 5, d_Total, tcPrimarykey);
        Txt(c, "X_CODIGO", 13, d_Total, tcPrimarykey);
        Txt(c, "X_NOMBRE", 70, d_Total, tcPrimarykey);
        Txt(c, "X_EXTENSION", 7);
        Txt(c, "X_AFICHA", 1);
        F(c, QStringLiteral("X_FECHA"), tDataHora, 8, 0);
        Memo(c, "X_ANEXO", d_Total);
    }
}

}  // namespace

void DefineixTaulesEmpresaPY(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    Q_UNUSED(parThread);
    Q_UNUSED(parPrograma);
    parTaules.clear();
    DefineixPYINI(parTaules);
    DefineixCodis(parTaules);
    DefineixPYIRP(parTaules);
    DefineixPYCON_PYNIV(parTaules);
    DefineixPYEMP(parTaules);
    DefineixPYPEI(parTaules);
    DefineixPYTRA(parTaules);
    DefineixPYVSL_PYAFI_PYABV(parTaules);
    DefineixPYPER_PYINT(parTaules);
    DefineixPYSAL(parTaules);
    DefineixCotitzacions(parTaules);
}

tM72InicialitzaDefinicioTaulesEmpresa DonaDefinicioTaulesEmpresaPY(const QString& parCodiPrograma)
{
    return parCodiPrograma.compare(QLatin1String("PY"), Qt::CaseInsensitive) == 0 ? &DefineixTaulesEmpresaPY
                                                                                 : nullptr;
}
