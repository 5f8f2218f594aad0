// The common transfer's rules without a database: the tax module's tile and operation lists,
// the users' conversions, the old rights text, the old layout files and macro files, the
// documents' groups and names and the letterheads' fields.
#include "OldSettingsFiles.h"
#include "ProcesPython.h"
#include "OldUtilities.h"
#include "PasswordHash.h"
#include "TRAccessos.h"
#include "TRConfiguracioColumnes.h"
#include "TRDocuments.h"
#include "TRMembrets.h"
#include "TRUsuaris.h"
#include "TXConversions.h"

#include <QDomDocument>
#include <QProcess>


#include <gtest/gtest.h>

namespace {

QList<tTRParellaOpcio> ParellesTX()
{
    QList<tTRParellaOpcio> parelles{{1, 1}};
    OmpleConversioIconesTX(QStringLiteral("TX"), parelles);
    return parelles;
}

QList<tTRTripletaAcces> TripletesTX()
{
    QList<tTRTripletaAcces> tripletes;
    OmpleConversioAccessosTX(QStringLiteral("TX"), tripletes);
    return tripletes;
}

// The document's elements as Python's XML parser reads them: "tag=text" in document order.
QString ElementsPython(const QString& parXml)
{
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                                                       "r = E.fromstring(sys.argv[1])\n"
                                                       "print(' '.join(e.tag + '=' + (e.text or '').strip() for e in r.iter()))"),
                  parXml});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

}  // namespace

TEST(CommonDataRules, TheTaxModulesListsAndTheFirstEntryOfAnOldNumber)
{
    const QList<tTRParellaOpcio> parelles = ParellesTX();
    ASSERT_EQ(parelles.size(), 27);
    const auto nova = [&parelles](int parAntiga) {
        for (const tTRParellaOpcio& parella : parelles)
            if (parella.Antiga == parAntiga)
                return parella.Nova;
        return -1;
    };
    EXPECT_EQ(nova(20), 39);
    EXPECT_EQ(nova(44), 7);
    EXPECT_EQ(nova(40), 1);
    EXPECT_EQ(nova(1), 20);

    const QList<tTRTripletaAcces> tripletes = TripletesTX();
    ASSERT_EQ(tripletes.size(), 164);
    const auto primera = [&tripletes](int parAntiga) {
        for (const tTRTripletaAcces& tripleta : tripletes)
            if (tripleta.Antiga == parAntiga)
                return std::pair{tripleta.Grup, tripleta.Nova};
        return std::pair{0, 0};
    };
    EXPECT_EQ(primera(10101), (std::pair{1001, 10101}));
    EXPECT_EQ(primera(10067), (std::pair{10167, 10067}));
    EXPECT_EQ(primera(10305), (std::pair{1000, 1017}));

    QStringList informes{QStringLiteral("ALTRE")};
    OmpleInformesEspecialsTX(QStringLiteral("TX"), informes);
    EXPECT_EQ(informes, (QStringList{QStringLiteral("TXB20001"), QStringLiteral("TXB39001")}));
}

TEST(CommonDataRules, UsersTilesColoursFormatsAndPassword)
{
    const QList<tTRParellaOpcio> parelles = ParellesTX();
    EXPECT_EQ(ConverteixIconesUsuari(parelles, QStringLiteral("0A4001")), QStringLiteral("0A0120"));
    EXPECT_EQ(ConverteixIconesUsuari(parelles, QStringLiteral("0A99401")), QStringLiteral("0A9901"));
    EXPECT_EQ(ConverteixIconesUsuari({}, QStringLiteral("0A4001")), QString());

    const struct {
        const char* text;
        quint32 perDefecte;
        const char* resultat;
    } colors[] = {{"FF000005", 0xFF000005u, ""}, {"FF00FF00", 0xFF000005u, "00FF00"}, {"  ", 0xFF000008u, ""},
                  {"00E1FFFF", 0x00E1FFFFu, ""}, {"FF000008", 0xFF000005u, "000008"}};
    for (const auto& cas : colors)
        EXPECT_EQ(ConverteixColor(QLatin1String(cas.text), cas.perDefecte), QLatin1String(cas.resultat)) << cas.text;

    const std::pair<QString, QString> nomines[] = {{"XRERN0012345", "XRECR0012345"}, {"XRECN01", "XRECC01"},
                                                   {"XFLCO", "XCFLC"}, {"XOTRO01", "XOTRO01"}};
    for (const auto& [antic, nou] : nomines)
        EXPECT_EQ(ConverteixFormatNomina(antic), nou);
    EXPECT_EQ(ConverteixFormatVendes(QStringLiteral("XVEAT123")), QStringLiteral("XVTCA123"));
    EXPECT_EQ(ConverteixFormatEtiquetes(QStringLiteral("XVET4A")), QStringLiteral("XELA3A"));
    EXPECT_EQ(ConverteixFormatPARX(QStringLiteral("MPACC01")), QStringLiteral("MPARX01"));
    EXPECT_EQ(ConverteixFormatPARP(QStringLiteral("MPACC02")), QStringLiteral("MPARP01"));
    EXPECT_TRUE(TeSegonaImpressora(QStringLiteral("PY")));
    EXPECT_FALSE(TeSegonaImpressora(QStringLiteral("TX")));

    // "Secreto" as the old program stored it; the log-in checks it typed in lower case.
    const QString guardada = ClauUsuariTraspassada(m61::DesxifraClau(QStringLiteral("Secreto")));
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("$pbkdf2-sha256$")));
    EXPECT_EQ(ComprovaClauUsuari(guardada, QStringLiteral("secreto")), tM72ComprovacioClau::Correcta);
    EXPECT_EQ(ComprovaClauUsuari(guardada, QStringLiteral("secret")), tM72ComprovacioClau::Refusada);
    EXPECT_TRUE(ClauUsuariTraspassada(QStringLiteral("  ")).isEmpty());
}

TEST(CommonDataRules, OldRightsBecomeLinesOfTheCurrentOperations)
{
    const QList<tTRTripletaAcces> tripletes = TripletesTX();
    const std::pair<const char*, const char*> casos[] = {
        {"305 ", "1017=N\r\n"},
        {"3051", "1017=L\r\n"},
        {"3054", "1017=L\r\n1000=,1017\r\n"},
        {"3053", "1017=N\r\n1000=,1017\r\n"},
        {"30561017", "1017=S\r\n10101=S\r\n1001=,10101\r\n"},  // old 10101: its first entry
        {"9991", ""},                            // no entry: dropped
        {"", ""},
    };
    for (const auto& [antic, nou] : casos)
        EXPECT_EQ(ConverteixAccesOperacions(QLatin1String(antic), tripletes), QLatin1String(nou)) << antic;
    const std::pair<char, const char*> lletres[] = {{'1', "L"}, {'4', "L"}, {'2', "T"}, {'5', "T"},
                                                    {'6', "S"}, {'7', "S"}, {'0', "N"}, {'3', "N"}};
    for (const auto& [nivell, lletra] : lletres)
        EXPECT_EQ(LletraNivellAcces(QLatin1Char(nivell)), QLatin1String(lletra)) << nivell;
}

TEST(CommonDataRules, OldLayoutFilesBecomeTheirDocuments)
{
    const QByteArray condicio("e_numero > 10 y e_baja = ''");
    const QByteArray grid = FitxerDisposicio({{"VERSION", 2}, {"E_NUMERO", 8}, {"e_nombre", 30}}, condicio, true);
    const tTRConfiguracioColumnes llegida = LlegeixConfiguracioColumnes(grid);
    EXPECT_EQ(llegida.Columnes, (QList<tTRColumnaConfiguracio>{{"E_NUMERO", 8, false}, {"E_NOMBRE", 30, true}}));
    EXPECT_EQ(llegida.Condicio, QString::fromLatin1(condicio));
    EXPECT_TRUE(llegida.MostraImatges);
    EXPECT_EQ(ElementsPython(CreaXMLEdGlo(llegida.Columnes, llegida.Condicio)),
              QStringLiteral("cfg_edglo= version=40.A columnas= columna= campo=E_NUMERO ancho=8 columna= campo=E_NOMBRE "
                             "ancho=30 columnas_fijas=1 condicion=E_NUMERO > 10 AND E_BAJA = ''"));

    // A search window's file without its flag; a two-byte width.
    const QByteArray cerca = FitxerDisposicio({{"VERSION", 2}, {"C_NOMBRE", 300}}, QByteArray(), std::nullopt);
    const tTRConfiguracioColumnes llegidaCerca = LlegeixConfiguracioColumnes(cerca);
    EXPECT_EQ(llegidaCerca.Columnes, (QList<tTRColumnaConfiguracio>{{"C_NOMBRE", 300, false}}));
    EXPECT_FALSE(llegidaCerca.MostraImatges);
    EXPECT_EQ(ElementsPython(CreaXMLBusca(llegidaCerca.Columnes, false)),
              QStringLiteral("cfg_busca= version=40.A columnas= columna= campo=C_NOMBRE"));
    EXPECT_EQ(ElementsPython(CreaXMLBusca(llegidaCerca.Columnes, true)),
              QStringLiteral("cfg_busca= version=40.A columnas= columna= campo=C_NOMBRE mostrar_imagenes=S"));

    // Cut inside the second column: the first stays.
    const tTRConfiguracioColumnes tallada = LlegeixConfiguracioColumnes(grid.left(grid.indexOf("e_nombre") + 3));
    EXPECT_EQ(tallada.Columnes, (QList<tTRColumnaConfiguracio>{{"E_NUMERO", 8, false}}));
    EXPECT_TRUE(tallada.Condicio.isEmpty());
    EXPECT_TRUE(LlegeixConfiguracioColumnes(QByteArray("\x02", 1)).Columnes.isEmpty());
}

TEST(CommonDataRules, AMacroFilesRecordsButTheEmptyOnes)
{
    const QByteArray fitxer = FitxerMacro({{256, 13, 0, 7, 99}, {0, 5, 5, 5, 5}, {4294967295u, 1, 2, 3, 4}});
    EXPECT_EQ(TextMacro(fitxer), QStringLiteral("[256,13,0,7],[4294967295,1,2,3]"));
    EXPECT_EQ(TextMacro(fitxer.left(30)), QStringLiteral("[256,13,0,7]"));
}

TEST(CommonDataRules, DocumentGroupsNamesAndAccess)
{
    EXPECT_EQ(GrupInformeDocument(QStringLiteral("TXB20001")), QStringLiteral("TXB200"));
    EXPECT_EQ(GrupInformeDocument(QStringLiteral("TXB11101")), QStringLiteral("TXB111"));
    EXPECT_EQ(GrupInformeDocument(QStringLiteral("LISTA")), QStringLiteral("LISTA"));
    EXPECT_EQ(ConverteixGrupFormatKV(QStringLiteral("KV_FMT_VETG")), QStringLiteral("KV_FMT_VETK"));
    EXPECT_EQ(ConverteixGrupFormatKV(QStringLiteral("KV_FMT_VET3")), QStringLiteral("KV_FMT_ELA3"));
    EXPECT_EQ(ConverteixGrupFormatKV(QStringLiteral("KV_FMT_OTRO")), QStringLiteral("KV_FMT_OTRO"));
    const struct {
        const char *nom, *grup, *nouNom, *nouGrup;
    } casos[] = {{"RECIBO", "PY_FMT_RERN", "RECIBO", "PY_FMT_RECR"},
                 {"PYEP_CDI", "PYEP_C", "PYTRIR01", "PYTRIR"},
                 {"PYET_PAT", "PYET_P", "PYCPAT01", "PYCPAT"},
                 {"PYE_ALTA", "PYE_AL", "ALTA", "PYTRCR"},
                 {"PYNOMINA", "PYNOMI", "PYNOMINA", "PYNOMI"}};
    for (const auto& cas : casos) {
        QString nom = QLatin1String(cas.nom), grup = QLatin1String(cas.grup);
        ConverteixNomInformePY(nom, grup);
        EXPECT_EQ(nom, QLatin1String(cas.nouNom)) << cas.nom;
        EXPECT_EQ(grup, QLatin1String(cas.nouGrup)) << cas.nom;
    }
    EXPECT_EQ(LletraAccesDocument(u'1'), QStringLiteral("R"));
    EXPECT_EQ(LletraAccesDocument(u'2'), QStringLiteral("V"));
    EXPECT_EQ(LletraAccesDocument(u' '), QStringLiteral("U"));
    EXPECT_EQ(RenombraCampsINI(QStringLiteral("TRIM(I_DOM_PRES)+I_LOC_PRES+I_LOC_IMP")),
              QStringLiteral("TRIM(I_DOMICIL)+I_LOCALID+I_LOCALID"));
}
