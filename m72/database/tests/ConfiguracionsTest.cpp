#include "M72.Defs.Configuracions.h"

#include "DbConnection.h"
#include "ContextFixture.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"

#include <QDomDocument>

namespace {

// A window's settings: its root, the version tag and one value.
QDomDocument Document(const QString& parValor, const QString& parVersio = cM72VersioConfiguracio)
{
    QDomDocument document;
    InicialitzaDocumentXML(document);
    QDomElement arrel = document.createElement("M72MAINFORM");
    document.appendChild(arrel);
    QDomElement versio = document.createElement("version");
    versio.appendChild(document.createTextNode(parVersio));
    arrel.appendChild(versio);
    QDomElement valor = document.createElement("valor");
    valor.appendChild(document.createTextNode(parValor));
    arrel.appendChild(valor);
    return document;
}

QString ValorDocument(const QDomDocument& parDocument)
{
    return parDocument.documentElement().firstChildElement("valor").text();
}

// The program's common database (CONFIG) and company 1 of 2018 (TXCNF).
class ConfiguracionsDb : public ContextFixtureP {
protected:
    void SetUp() override
    {
        ContextFixtureP::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(context->ObraBDComu());
        ASSERT_TRUE(CreaEmpresa());
    }
};

TEST_P(ConfiguracionsDb, DocumentsRoundTripCommonAndPerUser)
{
    struct Case {
        tM72TipusConfiguracio tipus;
        DbConnection* connexio;
        const char* taula;
    };
    const Case cases[] = {
        {tM72tc_Si_Comu, &context->ConnexioComu(), "CONFIG"},
        {tM72tc_Si_Comu_Usuari, &context->ConnexioComu(), "CONFIG"},
        {tM72tc_Si_Empresa, &context->GetConnexioEmpresa(), "TXCNF"},
        {tM72tc_Si_Empresa_Usuari, &context->GetConnexioEmpresa(), "TXCNF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipus);
        const bool perUsuari = EsConfiguracioPerUsuari(c.tipus);
        const QString ident = "D'ORS";
        GravaDocumentConfiguracio(c.tipus, ident, "ANA", context.get(), Document("primer"));
        GravaDocumentConfiguracio(c.tipus, ident, "ANA", context.get(), Document("segon año"));

        QDomDocument llegit;
        ASSERT_TRUE(CarregaDocumentConfiguracio(c.tipus, ident, "ANA", context.get(), llegit));
        EXPECT_EQ(ValorDocument(llegit), "segon año");
        EXPECT_TRUE(EsDocumentConfiguracioLlegible(llegit));
        EXPECT_EQ(CarregaDocumentConfiguracio(c.tipus, ident, "O'HARA", context.get(), llegit), !perUsuari);
        EXPECT_EQ(Valor(*c.connexio, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE C_IDENT = 'D''ORS'").arg(c.taula)).toInt(), 1);
        EXPECT_EQ(Valor(*c.connexio, QStringLiteral("SELECT C_USUARIO FROM %1 WHERE C_IDENT = 'D''ORS'").arg(c.taula)).toString().trimmed(),
                  perUsuari ? "ANA" : "");

        EsborraDocumentConfiguracio(c.tipus, ident, "ANA", context.get());
        EXPECT_FALSE(CarregaDocumentConfiguracio(c.tipus, ident, "ANA", context.get(), llegit));
        EXPECT_TRUE(llegit.isNull());
    }
}

TEST_P(ConfiguracionsDb, StoredBytesAreTheDeclaredEncoding)
{
    GravaDocumentConfiguracio(tM72tc_Si_Comu, "M72MAINFORM", "", context.get(), Document("ñ"));
    QByteArray bytes;
    ASSERT_TRUE(CarregaStreamConfiguracio(tM72tc_Si_Comu, "M72MAINFORM", "", context.get(), bytes));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<M72MAINFORM>\n        <version>"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<valor>\xF1</valor>"));
    EXPECT_FALSE(bytes.contains("\xC3\xB1"));

    // Raw bytes go as they come; an empty value reads as absent.
    GravaStreamConfiguracio(tM72tc_Si_Comu, "BRUT", "", context.get(), QByteArray("\x00\x01\xFF", 3));
    ASSERT_TRUE(CarregaStreamConfiguracio(tM72tc_Si_Comu, "BRUT", "", context.get(), bytes));
    EXPECT_EQ(bytes, QByteArray("\x00\x01\xFF", 3));
    GravaStreamConfiguracio(tM72tc_Si_Comu, "BRUT", "", context.get(), QByteArray());
    EXPECT_FALSE(CarregaStreamConfiguracio(tM72tc_Si_Comu, "BRUT", "", context.get(), bytes));
    QDomDocument document;
    EXPECT_FALSE(CarregaDocumentConfiguracio(tM72tc_Si_Comu, "BRUT", "", context.get(), document));

    GravaStreamConfiguracio(tM72tc_Si_Comu, "ROTO", "", context.get(), "<a><b></a>");
    EXPECT_FALSE(CarregaDocumentConfiguracio(tM72tc_Si_Comu, "ROTO", "", context.get(), document));
    EXPECT_TRUE(document.isNull());
}

TEST_P(ConfiguracionsDb, DocumentThatCannotBeSerialisedIsNotWritten)
{
    GravaDocumentConfiguracio(tM72tc_Si_Comu, "PREU", "", context.get(), Document("antes"));
    // The euro sign has no place in ISO-8859-1.
    EXPECT_THROW(GravaDocumentConfiguracio(tM72tc_Si_Comu, "PREU", "", context.get(), Document("10 €")),
                 EM72Configuracio);
    EXPECT_THROW(GravaDocumentConfiguracio(tM72tc_Si_Comu, "PREU", "", context.get(), QDomDocument()), EM72Configuracio);
    QDomDocument llegit;
    ASSERT_TRUE(CarregaDocumentConfiguracio(tM72tc_Si_Comu, "PREU", "", context.get(), llegit));
    EXPECT_EQ(ValorDocument(llegit), "antes");

    // Declared as UTF-8 the same text is stored.
    QDomDocument utf8;
    ASSERT_TRUE(utf8.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><A><valor>10 €</valor></A>")));
    GravaDocumentConfiguracio(tM72tc_Si_Comu, "PREU", "", context.get(), utf8);
    ASSERT_TRUE(CarregaDocumentConfiguracio(tM72tc_Si_Comu, "PREU", "", context.get(), llegit));
    EXPECT_EQ(ValorDocument(llegit), "10 €");
}

TEST_P(ConfiguracionsDb, KindsWithoutStorageReadAsAbsentAndWriteNothing)
{
    for (tM72TipusConfiguracio tipus : {tM72tc_No, tM72tc_Si_MemoriaVolatilPREG_PYEMP,
                                        tM72tc_Si_MemoriaVolatilCHECK_PYEMP_PYTRA}) {
        GravaDocumentConfiguracio(tipus, "X", "ANA", context.get(), Document("x"));
        QDomDocument llegit;
        EXPECT_FALSE(CarregaDocumentConfiguracio(tipus, "X", "ANA", context.get(), llegit)) << tipus;
    }
    context->GetConnexioEmpresa().Disconnect();
    GravaDocumentConfiguracio(tM72tc_Si_Empresa, "X", "", context.get(), Document("x"));
    QDomDocument llegit;
    EXPECT_FALSE(CarregaDocumentConfiguracio(tM72tc_Si_Empresa, "X", "", context.get(), llegit));
    EXPECT_EQ(Valor(context->ConnexioComu(), "SELECT COUNT(*) FROM CONFIG WHERE C_IDENT = 'X'").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Configuracions, ConfiguracionsDb, TAXORA_ENGINES);

TEST(Configuracions, DocumentIsReadOnlyUpToItsVersion)
{
    const std::pair<const char*, bool> cases[] = {
        {"40.A", true}, {"30.Z", true}, {"40.", true}, {"40.B", false}, {"40.a", false}, {"5.0", false}, {"", false},
    };
    for (const auto& [versio, llegible] : cases)
        EXPECT_EQ(EsDocumentConfiguracioLlegible(Document("x", versio)), llegible) << versio;

    QDomDocument document = Document("x", "");
    PosaVersioDocumentConfiguracio(document);
    EXPECT_TRUE(EsDocumentConfiguracioLlegible(document));
    EXPECT_EQ(document.documentElement().elementsByTagName("version").size(), 1);
    EXPECT_FALSE(EsDocumentConfiguracioLlegible(QDomDocument()));
}

TEST(Configuracions, IdentifierAndVersionOfAPredefinedValuesDocument)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<?xml version=\"1.0\"?><VPREDEF_CLIENTES><VERSION>000001</VERSION>"
                                               "<C_NOMBRE>x</C_NOMBRE></VPREDEF_CLIENTES>")));
    QString ident, versio;
    DonaIdiVersioDocument(document, ident, versio);
    EXPECT_EQ(ident, "VPREDEF_CLIENTES");
    EXPECT_EQ(versio, "000001");
    DonaIdiVersioDocument(Document("x"), ident, versio);
    EXPECT_EQ(ident, "M72MAINFORM");
    EXPECT_EQ(versio, "");
}

}  // namespace
