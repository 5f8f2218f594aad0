// The old framework's texts, access table, operations log, configuration documents and instance
// markers on the converter's data folder.

#include "OldDataFixture.h"

#include "ConfigurationDocuments.h"
#include "InstanceMarkers.h"
#include "LanguageTexts.h"
#include "OperationAccess.h"
#include "OperationsLog.h"
#include "WholeFileReading.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class OldFrameworkData : public ::testing::Test {
protected:
    void SetUp() override { TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR)); }
    OldDataFixture fixture_;
};

TEST_F(OldFrameworkData, LanguageLibrariesByNameNumberAndMode)
{
    M61GLOB->CodiComplement = QStringLiteral("TX");
    EXPECT_EQ(TM61Idioma::NomLlibreria(QStringLiteral("TR"), false, 2), QStringLiteral("TRTXNG02.DLL"));
    EXPECT_EQ(TM61Idioma::NomLlibreria(QStringLiteral("TR"), true, 1), QStringLiteral("TRTXNL01.DLL"));
    M61GLOB->CodiComplement.clear();
    EXPECT_EQ(TM61Idioma::NomLlibreria(QStringLiteral("TR"), false, 2), QStringLiteral("TRLANG02.DLL"));

    // The converter's start-up: Catalan from TRTXNG02, and a missing library leaves empty texts.
    M61GLOB->CodiComplement = QStringLiteral("TX");
    M61GLOB->CodiIdioma = 2;
    ObreIdiomaConvertidor();
    EXPECT_EQ(M61GLOB->Texte(4210), QStringLiteral("No existeix"));
    TM61Idioma& idioma = *M61GLOB->Idioma;
    EXPECT_EQ(idioma.LlegeixText(-4212), QStringLiteral("Capçalera errònia"));
    EXPECT_EQ(idioma.LlegeixText(99999), QString());
    idioma.Mode = 2;
    EXPECT_EQ(idioma.LlegeixText(-5140), QStringLiteral("-5140"));
    QString text = QStringLiteral("t"), hint = QStringLiteral("h");
    idioma.SeparaTextIHint(0, text, hint);
    EXPECT_EQ(text + hint, QStringLiteral("th"));
    int traduccions = 0;
    OnPosaIdiomaAPrograma = [&] { ++traduccions; };
    idioma.CanviaModeNumeros();
    EXPECT_EQ(idioma.Mode, 1);
    EXPECT_EQ(traduccions, 1);
    OnPosaIdiomaAPrograma = nullptr;

    M61GLOB->CodiComplement = QStringLiteral("ZZ");
    ObreIdiomaConvertidor();
    EXPECT_EQ(M61GLOB->Texte(4210), QString());

    // Text and hint: TXLANG01 holds "ENERO|ENE" (301) and "Atención" (100).
    idioma.Fitxer.setFitxer(QStringLiteral("TXLANG01.DLL"));
    idioma.SeparaTextIHint(301, text, hint);
    EXPECT_EQ(text + '/' + hint, QStringLiteral("ENERO/ENE"));
    EXPECT_EQ(idioma.LlegeixHint(100), QString());
    EXPECT_EQ(idioma.LlegeixSenseHint(301), QStringLiteral("ENERO"));
}

TEST_F(OldFrameworkData, ResourceLibraryTitlesHintsAndDateNames)
{
    TFitxerDLL biblioteca;
    QString text = QStringLiteral("sense canvi");
    DonaTitol(&biblioteca, 301, text);
    EXPECT_EQ(text, QStringLiteral("sense canvi"));
    try {
        biblioteca.setFitxer(QStringLiteral("XXLANG09.DLL"));
        ADD_FAILURE();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Imposible abrir librería : XXLANG09.DLL"));
    }
    EXPECT_EQ(biblioteca.fitxer(), QStringLiteral("XXLANG09.DLL"));
    EXPECT_FALSE(biblioteca.Carregada());
    EXPECT_THROW(DonaTitol(nullptr, 1, text), EM72Error);

    biblioteca.setFitxer(QStringLiteral("TXLANG01.DLL"));
    DonaTitol(&biblioteca, 301, text);
    EXPECT_EQ(text, QStringLiteral("ENERO"));
    DonaHint(&biblioteca, 301, text);
    EXPECT_EQ(text, QStringLiteral("ENE"));
    DonaHint(&biblioteca, 100, text);
    EXPECT_EQ(text, QStringLiteral("Atención"));
    EXPECT_EQ(DonaTitolORecurs(nullptr, 301), QString());

    TFitxerDLL catala;
    catala.setFitxer(QStringLiteral("TRTXNG02.DLL"));
    EXPECT_EQ(DonaTitolFormat(&catala, 711, {QStringLiteral("03")}).left(22), QStringLiteral("Els fitxers de l'empre"));
    CarregaNomsDates(&catala, 2);
    EXPECT_EQ(NomsDates.MesosLlargs[0], QStringLiteral("gener"));
    EXPECT_EQ(NomsDates.MesosCurts[11], QStringLiteral("des."));
    EXPECT_EQ(NomsDates.DiesCurts[0], QStringLiteral("dg."));
    EXPECT_EQ(NomsDates.DiesLlargs[6], QStringLiteral("dissabte"));
    NomsDates.MesosLlargs[0] = QStringLiteral("llegit un cop");
    CarregaNomsDates(&catala, 2);
    EXPECT_EQ(NomsDates.MesosLlargs[0], QStringLiteral("llegit un cop"));
    TFitxerDLL castella;
    castella.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    CarregaNomsDates(&castella, 1);
    EXPECT_EQ(NomsDates.MesosLlargs[8], QStringLiteral("septiembre"));
    EXPECT_EQ(NomsDates.DiesLlargs[3], QStringLiteral("miércoles"));
}

TEST_F(OldFrameworkData, AccessLevelsOfOperations)
{
    DefineixAccessosPerDefecte();
    EXPECT_EQ(DonaNivellsPermesos(310), 0);  // 10310 keeps zeros
    EXPECT_EQ(DonaNivellDefecte(301), 1);
    EXPECT_EQ(DonaNivellsPermesos(205), 9);
    EXPECT_EQ(DonaCondicioEmpresa(-302), 3);
    EXPECT_EQ(DonaNivellOperacio(311), 3);
    EXPECT_EQ(DonaMarcaOperacio(INT_MIN), 0);
    EXPECT_EQ(DonaNivellsPermesos(-299), 8);
    PosaMarcaOperacio(-7, 1);
    EXPECT_EQ(DonaMarcaOperacio(7), 1);
    try {
        W14DefineixAcces(10311, 3, 3, 3);
        ADD_FAILURE();
    } catch (const EM72Error& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("Parámetro incorrecto : W14DefineixAcces(311)"));
    }
    PosaNivellOperacio(50, 3);

    struct Cas {
        const char* nivellUsuari;
        bool supervisor;
        bool empresa;
        bool nomesLectura;
        bool macro;
        int operacio;
        int nivell;
    } casos[] = {
        {"Sólo Lectura", false, true, false, false, 9000, 1},
        {"Sólo Lectura", false, true, false, false, 9905, 0},
        {"Supervisor", true, true, false, false, 10200, 3},
        {"Supervisor", true, true, false, false, 10000, 1},
        {"Supervisor", true, false, false, false, 10050, 0},
        {"Supervisor", true, true, false, false, 9850, 0},
        {"Supervisor", true, true, false, false, 9750, 3},
        {"Normal", false, true, false, false, 10050, 3},
        {"Normal", false, true, true, false, 10050, 1},
        {"Sin Acceso", false, true, false, false, 10050, 0},
        {"Normal", false, false, false, false, 10304, 1},
        {"Supervisor", true, true, false, true, 10302, 1},
        {"Supervisor", true, true, false, true, 10301, 0},
        {"Normal", false, true, false, false, 500, 3},
    };
    for (const Cas& cas : casos) {
        SCOPED_TRACE(cas.operacio);
        M61GLOB->NivellUsuari = QString::fromUtf8(cas.nivellUsuari);
        M61GLOB->UsuariSupervisor = cas.supervisor;
        M61GLOB->CodiEmpresa = cas.empresa ? QStringLiteral("01") : QStringLiteral("  ");
        M61GLOB->EmpresaNomesLectura = cas.nomesLectura;
        OnMacroEnCurs = [&] { return cas.macro; };
        EXPECT_EQ(DonaNivellAccesOperacio(cas.operacio), cas.nivell);
    }
    OnMacroEnCurs = nullptr;
}

TEST_F(OldFrameworkData, OperationsLogAppendsEntriesInTheDataRoot)
{
    M61GLOB->LletraUsuari = QLatin1Char('A');
    M61GLOB->NomUsuari = QStringLiteral("Ana");
    EXPECT_EQ(DonaNomRegistreOperacions(), QStringLiteral("TXZEVU.TXT"));
    const QString fitxer = fixture_.Local(QStringLiteral("TXZEVU.TXT"));

    EscriuRegistreOperacions(0, nullptr);
    EXPECT_TRUE(QFile::exists(fitxer));
    EXPECT_EQ(LlegeixFitxer(fitxer), QByteArray());

    const QStringList detalls {QStringLiteral("Fichero : C:\\VELTR\\TXCLI01.DBF")};
    EscriuRegistreOperacions(22, &detalls);
    // The module routes the table layer's entries here from its creation.
    ASSERT_TRUE(OnRegistraOperacio);
    OnRegistraOperacio(2, QStringLiteral("Copia de Muñoz"));
    OnRegistraOperacio = nullptr;
    EscriuRegistreOperacions(23, &detalls);

    const QByteArray dades = LlegeixFitxer(fitxer);
    const QRegularExpression forma(QStringLiteral(
        "^\r\n\r\n###ARREGLANDO DBF DE ERROR-200 : \\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d\r\nUsuario: A - Ana\r\n"
        "Fichero : C:\\\\VELTR\\\\TXCLI01.DBF\r\n"
        "\r\n\r\n### RECUPERACI\u00d3N DUPLICADO DATOS: \\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d\r\nUsuario: A - Ana\r\n"
        "Copia de Mu\u00f1oz\r\n$"));
    EXPECT_TRUE(forma.match(QString::fromLatin1(dades)).hasMatch()) << dades.toStdString();
    EXPECT_TRUE(dades.contains("RECUPERACI\xd3N"));  // single-byte text

    EXPECT_EQ(CapcaleraRegistreOperacions(4), CapcaleraRegistreOperacions(5));
    EXPECT_EQ(CapcaleraRegistreOperacions(11), QStringLiteral("###RECUPERACIÓN COPIA SEGURIDAD IMÁGENES Y ANEXOS: "));

    M61GLOB->CarpetaArrel = QStringLiteral("Z:\\NOEXISTE\\");
    EXPECT_THROW(EscriuRegistreOperacions(22, &detalls), EM72Error);
}

class ConfigurationDocuments : public OldFrameworkData {
protected:
    void SetUp() override
    {
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF"};
        for (int i = 0; i < 4; ++i)
            M61GLOB->Fitxers[size_t(17 + i)].Nom = QString::fromLatin1(noms[i]);
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCNF01.DBF"));
        taula.CreaTaula({{QStringLiteral("C_IDENT"), 1, 20, 0}, {QStringLiteral("C_USUARIO"), 1, 1, 0}, {QStringLiteral("C_DATOS"), 16, 10, 0}});
        taula.Close();
        M61DefFitx definicio;
        definicio.Nom = QStringLiteral("TXCNF");
        definicio.Claus = QStringLiteral("C_IDENT");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCNF01"), true, definicio, OldDataFixture::Carpeta(), false));
    }

    static QDomDocument Document(const QString& parArrel, const QString& parVersio, const QString& parValor)
    {
        QDomDocument document;
        document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                                  QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
        QDomElement arrel = document.createElement(parArrel);
        document.appendChild(arrel);
        QDomElement versio = document.createElement(QStringLiteral("VERSION"));
        versio.appendChild(document.createTextNode(parVersio));
        arrel.appendChild(versio);
        QDomElement camp = document.createElement(QStringLiteral("CAMPO"));
        QDomElement valor = document.createElement(QStringLiteral("VALOR"));
        valor.appendChild(document.createTextNode(parValor));
        camp.appendChild(valor);
        arrel.appendChild(camp);
        return document;
    }

    // Identifier and stored bytes of every live record.
    static QList<QPair<QString, QByteArray>> Registres()
    {
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCNF01.DBF"));
        taula.Obre();
        QList<QPair<QString, QByteArray>> registres;
        for (taula.First(); !taula.Eof(); taula.Next())
            registres.append({taula.FieldByName(QStringLiteral("C_IDENT")).AsString(),
                              taula.FieldByName(QStringLiteral("C_DATOS")).AsBytes()});
        return registres;
    }
};

TEST_F(ConfigurationDocuments, StoredByIdentifierLoadedAndDeleted)
{
    const QString ident = QStringLiteral("VPREDEF_TXCLI");
    GravaDocumentXML(ident, Document(ident, QStringLiteral("000001"), QStringLiteral("Pérez")));
    GravaDocumentXML(ident, Document(ident, QStringLiteral("000001"), QStringLiteral("Muñoz")));
    GravaDocumentXML(QStringLiteral("VECL1"), Document(QStringLiteral("OTRO"), QStringLiteral("000001"), QStringLiteral("3")));
    auto registres = Registres();
    ASSERT_EQ(registres.size(), 2);
    EXPECT_EQ(registres[0].first, ident);
    // The document's own bytes: ISO-8859-1 as declared, indented by eight.
    EXPECT_TRUE(registres[0].second.contains("encoding=\"ISO-8859-1\""));
    EXPECT_TRUE(registres[0].second.contains("<VALOR>Mu\xf1oz</VALOR>"));
    EXPECT_TRUE(registres[0].second.contains("\n        <VERSION>000001</VERSION>"));

    QDomDocument carregat;
    ASSERT_TRUE(CarregaDocumentXML(ident, carregat));
    EXPECT_TRUE(EsDocumentConfiguracio(carregat, ident));
    EXPECT_EQ(carregat.documentElement().firstChildElement(QStringLiteral("CAMPO")).text(), QStringLiteral("Muñoz"));

    // A root of another name, or another version, is no document for its reader.
    ASSERT_TRUE(CarregaDocumentXML(QStringLiteral("VECL1"), carregat));
    EXPECT_FALSE(EsDocumentConfiguracio(carregat, QStringLiteral("VECL1")));
    EXPECT_FALSE(EsDocumentConfiguracio(Document(ident, QStringLiteral("000002"), QString()), ident));

    QDomDocument intacte = Document(QStringLiteral("X"), QStringLiteral("1"), QString());
    EXPECT_FALSE(CarregaDocumentXML(QStringLiteral("VECL"), intacte));  // a prefix is not the identifier
    EXPECT_EQ(intacte.documentElement().tagName(), QStringLiteral("X"));

    EsborraDocumentXML(QStringLiteral("NOEXISTE"));
    EXPECT_EQ(Registres().size(), 2);
    EsborraDocumentXML(QStringLiteral("VECL1"));
    registres = Registres();
    ASSERT_EQ(registres.size(), 1);
    EXPECT_EQ(registres[0].first, ident);
}

TEST_F(OldFrameworkData, InstanceMarkersAreHeldExclusively)
{
    EsborraDBFTaula(nullptr);
    std::unique_ptr<TM61Taula> primera;
    CreaTaulaVIR(QStringLiteral(" A1 "), primera);
    ASSERT_TRUE(primera && primera->Active());
    EXPECT_TRUE(QFile::exists(fixture_.Local(QStringLiteral("TXVIRA1.DBF"))));
    EXPECT_TRUE(ExisteixTaulaVIR(QStringLiteral("A1")));
    EXPECT_TRUE(TaulaVIREnUs(QStringLiteral("A1")));

    // A second instance under the same name neither opens nor removes the held marker.
    std::unique_ptr<TM61Taula> segona;
    CreaTaulaVIR(QStringLiteral("A1"), segona);
    EXPECT_FALSE(segona->Active());
    EXPECT_TRUE(primera->Active());
    EXPECT_TRUE(ExisteixTaulaVIR(QStringLiteral("A1")));

    EsborraDBFTaula(primera.get());
    EXPECT_FALSE(ExisteixTaulaVIR(QStringLiteral("A1")));
    EXPECT_TRUE(TaulaVIREnUs(QStringLiteral("A1")));  // missing

    CreaTaulaVIR(QStringLiteral("A1"), segona);
    EXPECT_TRUE(segona->Active());
    segona->Close();  // an instance that ended without removing its marker
    EXPECT_FALSE(TaulaVIREnUs(QStringLiteral("A1")));
    CreaTaulaVIR(QStringLiteral("A1"), primera);
    EXPECT_TRUE(primera->Active());

    CreaTaulaVIR(QStringLiteral("..\\B"), segona);
    EXPECT_FALSE(segona->Active());
}

}  // namespace
