// Which stored document a report name stands for, and the run settings taken from the
// user's printers.

#include "M72.FinestresDef.Llista.h"
#include "Llistats.Motor.Item.h"
#include "ReportDocumentName.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

// NomDocument and Opcions are the input, and the remaining fields are the expected analysis.
// SenseNom is expected only when nothing follows the group in the name.
struct CasNom {
    const char* NomDocument;
    tM72Opcions Opcions;
    QString Grup;
    QString Nom;
    QString Master;
    bool Busca;
    bool SenseNom;
};

TEST(ReportDocumentNameTest, NamesGiveGroupNameMasterAndWhetherTheVariantIsLookedUp)
{
    // The lower-case value is deliberate input: the row that uses it expects the lookup to be off,
    // so "s" must count as yes just as "S" does.
    tM72Opcions noModificat;
    noModificat.fPosaValorOpcio(QStringLiteral("{NoUsarFormatoModificado}"), QStringLiteral("s"));
    // Here the caller names the group, so it isn't worked out from the name. What follows it is
    // trimmed to "Resumen", while the master name keeps its spaces.
    tM72Opcions grupDonat;
    grupDonat.fPosaValorOpcio(QStringLiteral("{NombreGrupoAlQuePerteneceElListado}"), QStringLiteral("TXLIS"));
    // A group made only of spaces counts as not given, and LISEMPRESAS01 again yields LISEMPRESAS.
    tM72Opcions grupBuit;
    grupBuit.fPosaValorOpcio(QStringLiteral("{NombreGrupoAlQuePerteneceElListado}"), QStringLiteral("  "));
    const QString llarg51 = QStringLiteral("TX_PROG_LEMP_") + QString(51, u'x');
    // At most two closing digits are dropped to get the group: LISEMPRESAS01 and LISEMPRESAS1 both
    // give LISEMPRESAS, but LISTADOEMPRESAS901 loses just "01" and keeps the 9, which makes 16
    // characters. A TX_PROG name with a suffix has the bare group as its master, whereas the
    // TX_FMT name stays whole.
    const CasNom casos[] = {
        {"TX_PROG_LEMP", {}, "TX_PROG_LEMP", "", "TX_PROG_LEMP", true, true},
        {"TX_PROG_LEMP_Clientes", {}, "TX_PROG_LEMP", "Clientes", "TX_PROG_LEMP", true, false},
        {"TX_FMT_MOD1Mi formato", {}, "TX_FMT_MOD1", "Mi formato", "TX_FMT_MOD1Mi formato", true, false},
        {"LISEMPRESAS01", {}, "LISEMPRESAS", "LISEMPRESAS01", "LISEMPRESAS01", true, false},
        {"LISEMPRESAS1", {}, "LISEMPRESAS", "LISEMPRESAS1", "LISEMPRESAS1", true, false},
        {"LISEMPRESAS01", noModificat, "LISEMPRESAS", "LISEMPRESAS01", "LISEMPRESAS01", false, false},
        {"TXLIS  Resumen ", grupDonat, "TXLIS", "Resumen", "TXLIS  Resumen ", true, false},
        {"LISEMPRESAS01", grupBuit, "LISEMPRESAS", "LISEMPRESAS01", "LISEMPRESAS01", true, false},
        // A group of 16 characters never fits the key.
        {"LISTADOEMPRESAS901", {}, "LISTADOEMPRESAS9", "LISTADOEMPRESAS901", "LISTADOEMPRESAS901", false, false},
    };
    for (const CasNom& cas : casos) {
        const tM72NomDocumentLlista nom = AnalitzaNomDocument(QString::fromUtf8(cas.NomDocument), QStringLiteral("TX"),
                                                              cas.Opcions);
        SCOPED_TRACE(cas.NomDocument);
        EXPECT_EQ(nom.Grup, cas.Grup);
        EXPECT_EQ(nom.Nom, cas.Nom);
        EXPECT_EQ(nom.NomMaster, cas.Master);
        EXPECT_EQ(nom.BuscaVariant, cas.Busca);
        EXPECT_EQ(nom.LlistaSenseNom, cas.SenseNom);
    }
    // Once the group and its underscore are taken off, 51 characters remain. The name is not cut
    // to fit; the lookup of a variant is turned off instead.
    const tM72NomDocumentLlista llarg = AnalitzaNomDocument(llarg51, QStringLiteral("TX"), {});
    EXPECT_EQ(llarg.Nom.size(), 51);
    EXPECT_FALSE(llarg.BuscaVariant);
}

// Makes a column reader over a copy of the given row, so the reader can outlive the argument. A
// column left out of the hash reads as an invalid QVariant, which is how the tests express a
// missing one.
tM72LectorUsuari Usuari(const QHash<QString, QVariant>& parFila)
{
    return [parFila](const QString& parCamp) { return parFila.value(parCamp); };
}

TEST(ReportUserSettingsTest, TheCallersOptionsStayAndMissingOnesComeFromThePrinterSet)
{
    // The columns without a suffix are the first printer's set and those ending in _2 the
    // second's, while the third has just a name. The bins come once as text with a leading space
    // and once as a number, and both must be read as numbers.
    const auto usuari = Usuari({{"U_I_NOMBRE", "Oficina"},
                                {"U_I_IDIOMA", 2},
                                {"U_I_PAUTA", "S"},
                                {"U_I_MEMBR", "N"},
                                {"U_I_BANDEJA", " 3"},
                                {"U_I_COLOR", "S"},
                                {"U_I_NOMBRE_2", "Etiquetas"},
                                {"U_I_IDIOMA_2", 3},
                                {"U_I_MEMBR_2", "S"},
                                {"U_I_BANDEJA_2", 7},
                                {"U_I_NOMBRE_3", "Almacen"}});
    tM72Opcions opcions;
    // This contradicts the row, where U_I_PAUTA is "S"; the caller's value has to survive the
    // filling.
    opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"), QStringLiteral("N"));
    OmpleOpcionsUsuari(usuari, opcions, QString());
    EXPECT_EQ(opcions.fBuscaValorOpcio("{Pautado}").toString(), "N");
    EXPECT_EQ(opcions.fBuscaValorOpcio("{NumeroIdioma}").toInt(), 2);
    // The sense is reversed between column and option: "N" in U_I_MEMBR gives "S" here. In the
    // second set the column is "S", and there the option isn't added at all.
    EXPECT_EQ(opcions.fBuscaValorOpcio("{MembreteEnBlanco}").toString(), "S");
    EXPECT_EQ(opcions.fBuscaValorOpcio("{NumeroBandeja}").toInt(), 3);

    tM72Opcions segona;
    OmpleOpcionsUsuari(usuari, segona, QStringLiteral("_2"));
    EXPECT_EQ(segona.fBuscaValorOpcio("{NumeroIdioma}").toInt(), 3);
    EXPECT_FALSE(segona.ExisteixOpcio("{MembreteEnBlanco}"));
    EXPECT_EQ(segona.fBuscaValorOpcio("{NumeroBandeja}").toInt(), 7);

    // The third printer: its name, the first printer's language, neither bin nor colour.
    tM72Opcions tercera;
    tercera.fPosaValorOpcio(QStringLiteral("{NumeroImpresoraDefUsu}"), 3);
    // Number 3 yields no suffix, so options are read from the first set, yet ImpressoraUsuari
    // still uses the same number to pick the third name.
    EXPECT_EQ(SufixImpressoraUsuari(usuari, tercera, nullptr), QString());
    const tM72ImpressoraUsuari impressora = ImpressoraUsuari(usuari, tercera);
    EXPECT_EQ(impressora.Nom, "Almacen");
    EXPECT_EQ(impressora.Safata, 0);
    EXPECT_FALSE(impressora.FixaColor);
    // Without a printer number the first printer is taken, with bin 3 from the text " 3".
    // FixaColor tells whether the row sets the colour at all, and Color is the value to use when
    // it does.
    const tM72ImpressoraUsuari primera = ImpressoraUsuari(usuari, {});
    EXPECT_EQ(primera.Nom, "Oficina");
    EXPECT_EQ(primera.Safata, 3);
    EXPECT_TRUE(primera.FixaColor && primera.Color);
}

TEST(ReportUserSettingsTest, AGivenPrinterThatIsTheSecondOneReadsTheSecondSet)
{
    // Gives the printer interface fixed answers. Only Nom matters here, since the hook below
    // recognises a printer by it.
    struct Impressora : tLLImpressora {
        QString Nom;
        bool Apaisada() const override { return false; }
        void PosaApaisada(bool) override {}
        bool SeleccionaPaper(int, bool, int, int) override { return true; }
        QSize MidaFisicaTwips() const override { return {}; }
        QSize MidaImprimibleTwips() const override { return {}; }
        QPoint OrigenImprimibleTwips() const override { return {}; }
        int Copies() const override { return 1; }
        void PosaCopies(int) override {}
        bool Imprimint() const override { return false; }
        void ComencaDocument(const QString&) override {}
        void NovaPlana() override {}
        void AcabaDocument() override {}
        void AbandonaDocument() override {}
        tLLCanvas* Canvas() override { return nullptr; }
        bool Color() const override { return false; }
    };
    // The hooks are shared by the whole program, so they are copied before one is changed and put
    // back at the end. An ASSERT in between would return early and leave the changed hook in place
    // for later tests.
    const tM72HooksLlista abans = HooksLlista();
    // The cast holds only because each printer this test passes in is the local Impressora.
    HooksLlista().EsImpressora = [](tLLImpressora* parImpressora, const QString& parNom) {
        return static_cast<Impressora*>(parImpressora)->Nom == parNom;
    };
    Impressora etiquetes;
    etiquetes.Nom = QStringLiteral("Etiquetas");
    Impressora oficina;
    oficina.Nom = QStringLiteral("Oficina");
    const auto usuari = Usuari({{"U_I_NOMBRE", "Oficina"}, {"U_I_NOMBRE_2", "Etiquetas"}});
    // A printer that matches U_I_NOMBRE_2 selects the second set, and one that matches the first
    // name gives no suffix.
    EXPECT_EQ(SufixImpressoraUsuari(usuari, {}, &etiquetes), "_2");
    EXPECT_EQ(SufixImpressoraUsuari(usuari, {}, &oficina), "");
    // Without the second printer's columns the set is the first one's.
    EXPECT_EQ(SufixImpressoraUsuari(Usuari({{"U_I_NOMBRE", "Oficina"}}), {}, &etiquetes), "");
    tM72Opcions numero;
    numero.fPosaValorOpcio(QStringLiteral("{NumeroImpresoraDefUsu}"), 2);
    // The number wins over the printer handed in: oficina is the first printer, but option 2 still
    // selects the second set.
    EXPECT_EQ(SufixImpressoraUsuari(usuari, numero, &oficina), "_2");
    PosaHooksLlista(abans);
}

}  // namespace
