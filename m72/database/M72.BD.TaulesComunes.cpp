#include "M72.BD.TaulesComunes.h"

#include "M72.BD.Modul.h"

#include <initializer_list>

tM72ValorUsuariPrincipal OnValorUsuariPrincipal = nullptr;

namespace {

using Noms = std::initializer_list<const char*>;

bool EsProducte(const QString& parPrograma, Noms parProductes)
{
    return EsAlgunModul(parPrograma, parProductes);
}

// One printer set-up of the user: printer, tray, language, letterhead, ruled paper, colour.
void AfegeixImpressora(tM72DefinicioCamps& c, const QString& parSufix)
{
    c.Add("U_I_NOMBRE" + parSufix, tCaracter, tcNormal, 132, 0, d_No);
    c.Add("U_I_BANDEJA" + parSufix, tNumeric, tcNormal, 3, 0, d_No);
    c.Add("U_I_IDIOMA" + parSufix, tNumeric, tcNormal, 2, 0, d_No);
    c.Add("U_I_MEMBR" + parSufix, tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_I_PAUTA" + parSufix, tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_I_COLOR" + parSufix, tCaracter, tcNormal, 1, 0, d_No);
}

// Per document kind: its print format, and two numbers of its printer choice.
void AfegeixFormatsImpressio(tM72DefinicioCamps& c, Noms parCodis)
{
    for (const char* codi : parCodis) {
        const QString k = QString::fromLatin1(codi);
        c.Add("U_FMT" + k, tCaracter, tcNormal, 26, 0, d_No);
        c.Add("U_F" + k + "_I", tNumeric, tcNormal, 1, 0, d_No);
        c.Add("U_F" + k + "_B", tNumeric, tcNormal, 3, 0, d_No);
    }
}

void AfegeixTaulaBLQ(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "BLQ", tM72BD_ComuPrograma, 8935);
    t.BusquedaNoConfigurable = true;
    t.NoVisibleAConstructorExpressions = true;
    t.DefCamps->Add("B_ID", tCaracter, tcPrimarykey, 16, 0, d_Lectura);
}

void AfegeixTaulaUSUARIOS(tM72DefTaules& parTaules, const QString& parPrograma)
{
    const quint16 titol = EsProducte(parPrograma, {"LEDGA7", "PLEXORA7", "TAXORA7"}) ? 8700 : 9000;
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "USUARIOS", tM72BD_ComuPrograma, titol);
    t.Color = cM72ColorTaulesFramework;
    t.OnCalculaCampsPerDefecte = CalculaValorsPerDefecteUSUARIOS;
    DefineixCampsUSUARIOS(DonaModulPrograma(parPrograma), *t.DefCamps);
}

void AfegeixTaulaCORRESPGES(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "CORRESPGES", tM72BD_ComuPrograma, 9140);
    t.Color = cM72ColorTaulesFramework;
    t.BusquedaNoConfigurable = true;
    t.BusquedaNumColumnesFixes = 3;
    t.TagManteniment = 1044;
    t.ForeignKeys = QStringLiteral("*G_USUARIO|USUARIOS(U_CODIGO)");
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("G_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_No);
    c.Add("G_GRUPO", tNumericPositiu, tcPrimarykey, 2, 0, d_Total);
    c.Add("G_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("G_DESTINO", tCaracter, tcNormal, 30, 0, d_No);
    c.Add("G_CONDIC", tCaracter, tcNormal, 100, 0, d_No);
    c.Add("G_ASUNTO", tCaracter, tcNormal, 100, 0, d_Total);
    c.Add("G_CAMPO", tCaracter, tcNormal, 30, 0, d_No);
}

void AfegeixTaulaDOCUMENTOS(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "DOCUMENTOS", tM72BD_ComuPrograma, 8950);
    t.Color = cM72ColorTaulesFramework;
    t.BusquedaNoConfigurable = true;
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("D_GRUPO", tCaracter, tcPrimarykey, 15, 0, d_Total);
    c.Add("D_NOMBRE", tCaracter, tcPrimarykey, 50, 0, d_Total);
    c.Add("D_ACCESO", tCaracter, tcNormal, 1, 0, d_Total);
    c.Add("D_USUARIO", tCaracter, tcNormal, 10, 0, d_Total);
    c.Add("D_DOCUMENTO", tMemorandum, tcNormal, 10, 0, d_Total);
}

void AfegeixTaulaMACROS(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "MACROS", tM72BD_ComuPrograma, 8960);
    t.Color = cM72ColorTaulesFramework;
    t.BusquedaNoConfigurable = true;
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("M_IDENT", tCaracter, tcPrimarykey, 31, 0, d_Total);
    c.Add("M_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    c.Add("M_DATOS", tMemorandum, tcNormal, 20, 0, d_Total);
}

void AfegeixTaulaCONFIG(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "CONFIG", tM72BD_ComuPrograma, 8970);
    t.Color = cM72ColorTaulesFramework;
    t.BusquedaNoConfigurable = true;
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("C_IDENT", tCaracter, tcPrimarykey, 20, 0, d_Total);
    c.Add("C_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_Total);
    c.Add("C_DATOS", tMemorandum, tcNormal, 10, 0, d_Total);
}

void AfegeixTaulaCONFIGIMPORT(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "CONFIGIMPORT", tM72BD_ComuPrograma, 8990);
    t.Color = cM72ColorTaulesFramework;
    t.BusquedaNoConfigurable = true;
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("D_NOMBRE", tCaracter, tcPrimarykey, 50, 0, d_Total);
    c.Add("D_ARCHIVO", tCaracter, tcNormal, 40, 0, d_Total);
    c.Add("D_RUTA", tCaracter, tcNormal, 100, 0, d_Total);
    c.Add("D_DOCUMENTO", tMemorandum, tcNormal, 10, 0, d_Total);
}

// Control codes of the customer displays of the point of sale.
void AfegeixTaulaCFGDSP(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "CFGDSP", tM72BD_ComuPrograma, 8850);
    t.BusquedaNoConfigurable = true;
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("D_CODIGO", tCaracter, tcPrimarykey, 1, 0, d_Total);
    c.Add("D_DESCRIP", tCaracter, tcPrimarykey, 41, 0, d_Total);
    AfegeixCamps(c,
                 {"D_ACCESO", "D_INICIO", "D_FINAL", "D_EXPA_ON", "D_EXPA_OFF", "D_SUBR_ON",
                  "D_SUBR_OFF", "D_COLR_ON", "D_COLR_OFF", "D_CORTE", "D_ZUMBADOR"},
                 tCaracter, 40, 0, d_Total);
    c.Add("D_ADIC_1", tCaracter, tcNormal, 200, 0, d_Total);
    AfegeixCamps(c, {"D_ADIC_2", "D_ADIC_3"}, tCaracter, 40, 0, d_Total);
}

void AfegeixTaulaACCESOS(tM72DefTaules& parTaules)
{
    tM72DefTaula& t = AfegeixDefTaula(parTaules, "ACCESOS", tM72BD_ComuPrograma, 8980);
    t.Color = cM72ColorTaulesFramework;
    t.BusquedaNoConfigurable = true;
    tM72DefinicioCamps& c = *t.DefCamps;
    c.Add("A_NOMBRE", tCaracter, tcPrimarykey, 30, 0, d_Total);
    c.Add("A_ACCESO", tMemorandum, tcNormal, 20, 0, d_Total);
}

}  // namespace

void AfegeixTaulesBDTextesiAnnexes(tM72DefTaules& parTaules)
{
    {
        tM72DefTaula& t = AfegeixDefTaula(parTaules, "INI", tM72BD_ComuM72, 0);
        t.BusquedaNoConfigurable = true;
        t.NoVisibleAConstructorExpressions = true;
        const QVariant textBuit(QStringLiteral(""));
        t.DefCamps->Add("S_ID", tNumeric, tcPrimarykey, 4, 0, d_No, textBuit);
        t.DefCamps->Add("S_VERDAT", tCaracter, tcNormal, 7, 0, d_No, textBuit);
    }
    {
        tM72DefTaula& t = AfegeixDefTaula(parTaules, "ANEXOS", tM72BD_ComuM72, 8900);
        t.Color = cM72ColorTaulesFramework;
        t.BusquedaNoConfigurable = true;
        tM72DefinicioCamps& c = *t.DefCamps;
        c.Add("X_TABLA", tCaracter, tcPrimarykey, 5, 0, d_Total);
        c.Add("X_CODIGO", tCaracter, tcPrimarykey, 13, 0, d_Total);
        c.Add("X_NOMBRE", tCaracter, tcPrimarykey, 70, 0, d_Total);
        c.Add("X_EXTENSION", tCaracter, tcNormal, 7, 0, d_Total);
        c.Add("X_AFICHA", tCaracter, tcNormal, 1, 0, d_Total);
        c.Add("X_FECHA", tDataHora, tcNormal, 8, 0, d_Total);
        c.Add("X_ANEXO", tMemorandum, tcNormal, 10, 0, d_Total);
    }
    {
        tM72DefTaula& t = AfegeixDefTaula(parTaules, "CODPOST", tM72BD_ComuM72, 9475);
        t.Color = cM72ColorTaulesFramework;
        t.BusquedaNoConfigurable = true;
        t.DefCamps->Add("C_CODPOSTA", tCaracter, tcPrimarykey, 5, 0, d_Total);
        t.DefCamps->Add("C_POBLACIO", tCaracter, tcPrimarykey, 34, 0, d_Total);
    }
    {
        tM72DefTaula& t = AfegeixDefTaula(parTaules, "TEXTOS", tM72BD_ComuM72, 8920);
        t.Color = cM72ColorTaulesFramework;
        t.BusquedaNoConfigurable = true;
        tM72DefinicioCamps& c = *t.DefCamps;
        for (const char* carpeta : {"X_CARPETA1", "X_CARPETA2", "X_CARPETA3", "X_CARPETA4", "X_CARPETA5"})
            c.Add(QString::fromLatin1(carpeta), tCaracter, tcPrimarykey, 15, 0, d_Total);
        c.Add("X_NOMBRE", tCaracter, tcPrimarykey, 80, 0, d_Total);
        c.Add("X_ACCESO", tCaracter, tcNormal, 1, 0, d_Total);
        c.Add("X_USUARIO", tCaracter, tcNormal, 10, 0, d_Total);
        c.Add("X_FECHA", tData, tcNormal, 8, 0, d_Total);
        c.Add("X_TEXTO", tMemorandum, tcNormal, 10, 0, d_Total);
    }
}

void InicialitzaTaulesBDComuPrograma(tM72DefTaules& parTaules, const QString& parPrograma)
{
    AfegeixTaulaBLQ(parTaules);
    AfegeixTaulaUSUARIOS(parTaules, parPrograma);
    AfegeixTaulaCORRESPGES(parTaules);
    AfegeixTaulaDOCUMENTOS(parTaules);
    AfegeixTaulaMACROS(parTaules);
    AfegeixTaulaCONFIG(parTaules);
    if (EsProducte(parPrograma, {"KORVA7", "NORDIX7", "DURMA7", "SILVEX7"}))
        AfegeixTaulaCONFIGIMPORT(parTaules);
    if (EsProducte(parPrograma, {"DURMA7", "SILVEX7"}))
        AfegeixTaulaCFGDSP(parTaules);
    AfegeixTaulaACCESOS(parTaules);
}

void AfegeixTaulesBDCorrespondencia(tM72DefTaules& parTaules)
{
    {
        tM72DefTaula& t = AfegeixDefTaula(parTaules, "PSCFG", tM72BD_Correspondencia, 5580);
        t.Color = cM72ColorTaulesFramework;
        t.BusquedaNoConfigurable = true;
        t.NoVisibleAConstructorExpressions = true;
        tM72DefinicioCamps& c = *t.DefCamps;
        c.Add("I_ID", tNumeric, tcPrimaryKeyGenerator, 6, 0, d_No);
        c.Add("I_NOME", tCaracter, tcNormal, 20, 0, d_Total);
        c.Add("I_NUMF", tCaracter, tcNormal, 15, 0, d_Total);
        c.Add("I_DCON", tNumeric, tcNormal, 3, 0, d_Total);
        c.Add("I_ULTR", tData, tcNormal, 8, 0, d_Total);
        c.Add("I_PMOD", tCaracter, tcNormal, 40, 0, d_Total);
        c.Add("I_CMOD", tCaracter, tcNormal, 3, 0, d_Total);
        c.Add("I_OCPREF", tCaracter, tcNormal, 4, 0, d_Total);
        c.Add("I_OCEXCE", tCaracter, tcNormal, 6, 0, d_Total);
        AfegeixCamps(c, {"I_SMTP_S", "I_SMTP_U", "I_SMTP_C"}, tCaracter, 60, 0, d_Total);
        c.Add("I_CONFLECT", tNumeric, tcNormal, 3, 0, d_Total);
        AfegeixCamps(c, {"I_E_MAIL", "I_POP3_S", "I_POP3_U", "I_POP3_C"}, tCaracter, 60, 0, d_Total);
    }
    {
        tM72DefTaula& t = AfegeixDefTaula(parTaules, "SPOOLER", tM72BD_Correspondencia, 5639);
        t.Color = cM72ColorTaulesFramework;
        t.BusquedaNoConfigurable = true;
        tM72DefinicioCamps& c = *t.DefCamps;
        c.Add("S_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, d_No);
        c.Add("S_ESTADO", tCaracter, tcNormal, 1, 0, d_Total);
        c.Add("S_DIAHORA", tCaracter, tcNormal, 14, 0, d_Total);
        c.Add("S_DIAHORAO", tCaracter, tcNormal, 14, 0, d_Total);
        c.Add("S_SERIE", tCaracter, tcNormal, 1, 0, d_Total);
        c.Add("S_REINT", tNumeric, tcNormal, 1, 0, d_Total);
        c.Add("S_EMPRESA", tCaracter, tcNormal, 6, 0, d_Total);
        c.Add("S_EJERCICIO", tCaracter, tcNormal, 4, 0, d_Total);
        c.Add("S_REMPRESA", tCaracter, tcNormal, 40, 0, d_Total);
        c.Add("S_RPERSONA", tCaracter, tcNormal, 30, 0, d_Total);
        c.Add("S_CODUSU", tCaracter, tcNormal, 10, 0, d_Total);
        AfegeixCamps(c, {"S_E_MAIL", "S_SMTP_S", "S_SMTP_U", "S_SMTP_C"}, tCaracter, 60, 0, d_No);
        c.Add("S_DEMPRESA", tCaracter, tcNormal, 30, 0, d_Total);
        c.Add("S_DPERSONA", tCaracter, tcNormal, 40, 0, d_Total);
        c.Add("S_DTIPO", tCaracter, tcNormal, 1, 0, d_Total);
        c.Add("S_DADDR", tCaracter, tcNormal, 60, 0, d_Total);
        c.Add("S_ASUNTO", tCaracter, tcNormal, 60, 0, d_Total);
        c.Add("S_MENSAJE", tMemorandum, tcNormal, 10, 0, d_Total);
        c.Add("S_ID_PS7", tNumeric, tcNormal, 6, 0, d_No, QVariant(0));
        c.Add(cCampMotiuSpooler, tCaracter, tcNormal, cLongitudMotiuSpooler, 0, d_No);
    }
}

void AfegeixTaulesComunes(tM72DefTaules& parTaules, const QString& parPrograma)
{
    AfegeixTaulesBDTextesiAnnexes(parTaules);
    InicialitzaTaulesBDComuPrograma(parTaules, parPrograma);
    AfegeixTaulesBDCorrespondencia(parTaules);
}

void DefineixCampsUSUARIOS(const QString& parModul, tM72DefinicioCamps& parDefCamps)
{
    tM72DefinicioCamps& c = parDefCamps;
    c.PotTenirCampsExtra = true;

    c.Add("U_CODIGO", tCaracter, tcPrimarykey, 10, 0, d_Lectura);
    c.Add("U_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("U_CLAVE", tCaracter, tcNormal, cLongitudClauUsuari, 0, d_No);
    c.Add("U_SUPER", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_IDIOMA", tNumeric, tcNormal, 2, 0, d_No);
    c.Add("U_DISCEMP", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_DISCDUP", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_U_EMPRESA", tNumeric, tcNormal, 6, 0, d_Lectura);
    c.Add("U_U_EJERCICIO", tNumeric, tcNormal, 4, 0, d_No);
    c.Add("U_U_FECHA", tData, tcNormal, 16, 0, d_No);
    c.Add("U_CAM_FECHA", tCaracter, tcNormal, 1, 0, d_No);
    c.Add("U_ICONOS", tCaracter, tcNormal, 18, 0, d_No);
    if (EsAlgunModul(parModul, {"LG", "ZP"}))
        c.Add("U_ICONOS_M", tCaracter, tcNormal, 18, 0, d_No);
    AfegeixCamps(c,
                 {"U_TECPRO2", "U_TECPRO3", "U_TECPRO4", "U_TECPRO5", "U_TECPRO6", "U_TECPRO7",
                  "U_TECPRO8"},
                 tCaracter, 40, 0, d_No);
    AfegeixCamps(c, {"U_CACOL_TX", "U_CACOL_FO", "U_CICOL_TX", "U_CICOL_FO"}, tCaracter, 8, 0, d_No);
    c.Add("U_E_MAIL", tCaracter, tcNormal, 60, 0, d_Total);
    AfegeixCamps(c, {"U_SMTP_S", "U_SMTP_U", "U_SMTP_C", "U_POP3_S", "U_POP3_U", "U_POP3_C"},
                 tCaracter, 60, 0, d_No);
    AfegeixImpressora(c, QString());

    if (EsAlgunModul(parModul, {"KV", "SV", "DU", "PY", "LM"}))
        AfegeixImpressora(c, QStringLiteral("_2"));
    if (EsAlgunModul(parModul, {"KV", "SV", "DU"}))
        AfegeixFormatsImpressio(c, {"OTFX", "VECP", "VECC", "VECA", "VECF", "CBRR", "COCP", "CORP",
                                    "COEF", "PARX", "PARP"});
    if (EsAlgunModul(parModul, {"PY"}))
        AfegeixFormatsImpressio(c, {"RECR", "RECC", "CFLC"});
    if (EsAlgunModul(parModul, {"LM"}))
        AfegeixFormatsImpressio(c, {"FIEN", "PAEN", "TICK", "CARG", "DEPO", "MOVC", "FAAG", "FACL",
                                    "RECR"});
    if (EsAlgunModul(parModul, {"DU", "SV"}))
        AfegeixFormatsImpressio(c, {"VETK", "VTCA", "VTCF", "TPMC", "TPVX", "TPVZ"});
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"}))
        AfegeixImpressora(c, QStringLiteral("_3"));

    if (EsAlgunModul(parModul, {"DU"})) {
        for (const char* n : {"1", "2", "3"}) {
            c.Add(QStringLiteral("U_I_ELA") + n, tCaracter, tcNormal, 50, 0, d_No);
            c.Add(QStringLiteral("U_FMTELA") + n, tCaracter, tcNormal, 26, 0, d_No);
        }
    }
    // Point-of-sale devices: code, port and settings of each.
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"})) {
        for (const char* dispositiu : {"CAJ", "VIS", "LCB", "BAS", "LTC"}) {
            const QString d = QString::fromLatin1(dispositiu);
            c.Add("U_" + d + "_COD", tCaracter, tcNormal, 41, 0, d_No);
            c.Add("U_" + d + "_POR", tCaracter, tcNormal, 50, 0, d_No);
            c.Add("U_" + d + "_CFG", tCaracter, tcNormal, d == "LTC" ? 60 : 20, 0, d_No);
        }
    }
    if (EsAlgunModul(parModul, {"DU", "SV"})) {
        c.Add("U_LTF_COD", tCaracter, tcNormal, 41, 0, d_No);
        c.Add("U_LTF_CFG", tCaracter, tcNormal, 100, 0, d_No);
    }
    if (EsAlgunModul(parModul, {"LM"})) {
        c.Add("U_DNI_COD", tCaracter, tcNormal, 41, 0, d_No);
        c.Add("U_DNI_CFG", tCaracter, tcNormal, 60, 0, d_No);
    }
    if (EsAlgunModul(parModul, {"DU", "SV", "LM"})) {
        c.Add("U_TIPTPV", tCaracter, tcNormal, 1, 0, d_No);
        c.Add("U_TPTTAC", tMemorandum, tcNormal, 10, 0, d_No);
    }
    if (EsAlgunModul(parModul, {"DU"}))
        AfegeixCamps(c, {"U_TPTDMH", "U_TPTDMV"}, tMemorandum, 10, 0, d_No);

    c.Add("U_IMAGEN", tMemorandum, tcNormal, 10, 0, d_No);
    c.Add("U_A_ACTIVO", tCaracter, tcNormal, 20, 0, d_No);
    c.NumCampsNoExtra = c.Count();
}

tM72Opcions CalculaValorsPerDefecteUSUARIOS(const QString& parCodi)
{
    Q_UNUSED(parCodi);
    tM72Opcions valors;
    for (const char* camp : {"U_DISCEMP", "U_DISCDUP"}) {
        const QString nom = QString::fromLatin1(camp);
        valors.fPosaValorOpcio(nom, OnValorUsuariPrincipal ? OnValorUsuariPrincipal(nom) : QVariant());
    }
    return valors;
}
