/*
 * Exercises the path a value takes between linked controls and one row of CLIBN: what a read
 * shows, what a save writes, which controls are enabled and how an insert converts typed text. The
 * fixture creates the table with one record, links six controls to it, opens the logic half and
 * moves to that record, so a test starts with it loaded. Tests then edit control text or the
 * window's rights, call Moure, Grava, GravaNou or ActivaControls, and check the controls or query
 * the database directly. The control list is shared state: a control that a test adds takes part
 * in the moves and saves after it.
 */
#include "../../database/tests/ContextFixture.h"
#include "../../database/tests/TaulesProva.h"
#include "M72.Defs.FuncionsSistema.h"
#include "MaintenanceLogic.h"
#include "WindowRights.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The country is asked only of clients that are not marked as having none.
bool PaisActiu(const QString&, bool, QString&, const tM72ArrayOfString& parNoms, const tM72ArrayOfVariant& parValors)
{
    // The index found among the names is used on the values, so both lists must run in parallel.
    // Without B_NOMBRE in the list the country counts as active.
    const int index = int(parNoms.indexOf(QStringLiteral("B_NOMBRE")));
    return index < 0 || parValors.at(index).toString() != QLatin1String("SINPAIS");
}

// B_IMPORTE and B_DESCUENTO share type and size and differ in accepting NULL, which is the
// difference the zero test relies on. The default 7 of B_IDIOMA tells a field left alone (7) from
// a blank number that was stored (0).
tM72DefTaula DefinicioClientsVinculats()
{
    tM72DefTaula clients = DefinicioNova(QStringLiteral("CLIBN"));
    tM72DefinicioCamps& c = *clients.DefCamps;
    c.Add("B_CODIGO", tNumeric, tcPrimarykey, 6, 0, d_Total);
    c.Add("B_NOMBRE", tCaracter, tcNormal, 30, 0, d_Total);
    c.Add("B_PAIS", tCaracter, tcAdmetNull, 2, 0, d_Total, nullptr, PaisActiu);
    c.Add("B_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    c.Add("B_DESCUENTO", tMoneda, tcAdmetNull, 15, 2, d_Total);
    c.Add("B_CLAVE", tCaracter, tcAdmetNull, 30, 0, d_Total);
    // Numbers and a date that the windows give plain character edits.
    c.Add("B_IDIOMA", tNumeric, tcNormal, 1, 0, d_Total, QVariant(7));
    c.Add("B_SUBCTA", tSubcompte, tcNormal, 8, 0, d_Total);
    c.Add("B_ALTA", tData, tcAdmetNull, 0, 0, d_Total);
    return clients;
}

// The window that owns a logic half, with the rights its operation's level gives.
class FinestraAmbDrets : public QObject, public tM72DretsFinestra {
public:
    // Both rights start granted. Tests change these members while the object is already the parent
    // of the logic half, and the next Moure or ActivaControls has to see the new values.
    bool Modificar = true;
    bool Alta = true;
    bool TeDretModificar() const override { return Modificar; }
    bool TeDretAlta() const override { return Alta; }
};

class BindingDb : public ContextEmpresaFixtureP {
protected:
    // The order matters: the definition is registered and the table created before the row goes
    // in, and the controls are in the list before Moure, which fills them from that row.
    void PreparaEmpresa() override
    {
        connexio = &context->GetConnexioEmpresa();
        const tM72DefTaula def = DefinicioClientsVinculats();
        context->Taules.append(def);
        ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
        // Code, amount and discount are all zero, so one record shows the three ways a zero can
        // appear. The password is stored already passed through DesxifraClau, as a save would
        // leave it.
        connexio->ExecSQL("INSERT INTO CLIBN (B_CODIGO,B_NOMBRE,B_PAIS,B_IMPORTE,B_DESCUENTO,B_CLAVE)"
                          " VALUES (0,'Uno','ES',0,0,:K)",
                          DbParams({{"K", DesxifraClau(QStringLiteral("secreto"))}}));
        codi = Control(tM72TipusControl::Edit, "Codi", "B_CODIGO", tNumeric);
        nom = Control(tM72TipusControl::Edit, "Nombre", "B_NOMBRE");
        pais = Control(tM72TipusControl::Preg, "Pais", "B_PAIS");
        import = Control(tM72TipusControl::Edit, "Importe", "B_IMPORTE", tMoneda);
        descompte = Control(tM72TipusControl::Edit, "Descuento", "B_DESCUENTO", tMoneda);
        clau = Control(tM72TipusControl::Edit, "Clave", "B_CLAVE");
        // Set before the first move, so that the stored password is already held back when the
        // record is first read.
        clau->AmbCaracterClau = true;
        mant = std::make_unique<tM72MantMDI_B>(nullptr, context.get());
        mant->Taula.TableName = "CLIBN";
        mant->ObraTaules();
        ASSERT_TRUE(mant->Moure(t40MRM_Primer, llista));
    }

    void TearDown() override
    {
        // A failed ASSERT_TRUE leaves PreparaEmpresa early, possibly before mant exists, hence the
        // check. The logic half works on the fixture's context and so goes before the base class
        // is torn down.
        if (mant)
            mant->TancaTaules();
        mant.reset();
        ContextEmpresaFixtureP::TearDown();
    }

    tM72ControlEnllacat* Control(tM72TipusControl parTipus, const QString& parNom, const QString& parCamp,
                                 tM72TipusDada parTipusDada = tCaracter)
    {
        // The vector owns the control and the list keeps a bare pointer. Growing the vector moves
        // the smart pointers, not the controls, so the pointers handed out earlier stay good.
        controls.push_back(std::make_unique<tM72ControlEnllacat>(parTipus, parNom, parCamp, parTipusDada));
        llista << controls.back().get();
        return controls.back().get();
    }

    QVariant Camp(const char* parCamp)
    {
        // There is no WHERE: this suits tests that keep the single record of the fixture. The
        // insert test, which adds rows, looks them up by code instead.
        return ContextFixtureP::Valor(*connexio, QStringLiteral("SELECT %1 FROM CLIBN").arg(QLatin1String(parCamp)));
    }

    bool Grava()
    {
        // Starts as an error kind, so a save that succeeds without reporting bdErr_No is noticed.
        tM72BDError tipus = bdErr_Otro;
        QString camp;
        const bool fet = mant->Grava(llista, tipus, camp);
        EXPECT_EQ(tipus, bdErr_No) << camp.toStdString();
        return fet;
    }

    DbConnection* connexio = nullptr;
    std::vector<std::unique_ptr<tM72ControlEnllacat>> controls;
    tM72LlistaObj llista;
    tM72ControlEnllacat *codi, *nom, *pais, *import, *descompte, *clau;
    std::unique_ptr<tM72MantMDI_B> mant;
};

TEST_P(BindingDb, ZeroShowsEmptyOnlyWhereTheFieldCannotBeNullAndNeverInTheCode)
{
    // The same stored 0 reads as "0" in the code, as blank in the amount that cannot be NULL, and
    // as "0" in the nullable discount, where blank has to remain free to mean NULL.
    EXPECT_EQ(codi->Text, "0");
    EXPECT_EQ(import->Text, "");
    EXPECT_EQ(descompte->Text, "0");

    descompte->Text = "";
    ASSERT_TRUE(Grava());
    EXPECT_TRUE(Camp("B_DESCUENTO").isNull());
    EXPECT_EQ(Money::fromVariant(Camp("B_IMPORTE")), Money()) << "the empty non-nullable amount was not touched";
    import->Text = "12.5";
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Money::fromVariant(Camp("B_IMPORTE")), Money::fromString(u"12.5"));
}

TEST_P(BindingDb, AnUnchangedControlIsNotWrittenSoAnotherUsersChangeSurvives)
{
    // Written behind the back of the logic half: the name control still holds "Uno", the text it
    // was read with, so the save must skip it and write the discount alone.
    connexio->ExecSQL("UPDATE CLIBN SET B_NOMBRE = 'Cambiado por otro'");
    descompte->Text = "3";
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Camp("B_NOMBRE").toString().trimmed(), "Cambiado por otro");
    EXPECT_EQ(Money::fromVariant(Camp("B_DESCUENTO")), Money::fromString(u"3"));

    // Forced, every control is written.
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista));
    connexio->ExecSQL("UPDATE CLIBN SET B_NOMBRE = 'Otra vez'");
    // The re-read put "Cambiado por otro" in the control and the row now says "Otra vez". With the
    // flag on, the unchanged text is written as well and replaces the newer value.
    mant->fIgnoraVOriginal = true;
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Camp("B_NOMBRE").toString().trimmed(), "Cambiado por otro");
}

TEST_P(BindingDb, APasswordIsNeverShownABlankOneNeverWrittenATypedOneStoredEncoded)
{
    EXPECT_EQ(clau->Text, "");
    // Even a forced save must leave the stored password alone, because a blank control here means
    // that nothing was typed, not that the password was removed.
    mant->fIgnoraVOriginal = true;
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Camp("B_CLAVE").toString().trimmed(), DesxifraClau("secreto"));
    mant->fIgnoraVOriginal = false;
    clau->Text = "nueva";
    ASSERT_TRUE(Grava());
    EXPECT_EQ(Camp("B_CLAVE").toString().trimmed(), DesxifraClau("nueva"));
    // Without this check the previous one would also pass if DesxifraClau gave its argument back
    // unchanged.
    EXPECT_NE(Camp("B_CLAVE").toString().trimmed(), "nueva");
    EXPECT_EQ(clau->Text, "nueva") << "the typed text stays until the next read";
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista));
    EXPECT_EQ(clau->Text, "");
}

TEST_P(BindingDb, RightsAndActivationDecideWhichControlsAreEnabled)
{
    // No window owns the logic half: nothing restricts it.
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista));
    EXPECT_TRUE(nom->Enabled);

    // Its window's level allows adding records only (the right to change them is missing).
    FinestraAmbDrets finestra;
    finestra.Modificar = false;
    finestra.Alta = true;
    // The rights are taken from the parent object, so from here on the window decides.
    mant->setParent(&finestra);
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista));
    for (const tM72ControlEnllacat* control : {nom, pais, import, descompte, clau})
        EXPECT_FALSE(control->Enabled) << control->Nom.toStdString();
    // The second argument says that a record is being inserted: the right to add then decides,
    // where the move above went by the right to change.
    mant->ActivaControls(llista, true);
    for (const tM72ControlEnllacat* control : {nom, pais, import, descompte, clau})
        EXPECT_TRUE(control->Enabled) << control->Nom.toStdString();
    // Read only: not even while inserting.
    finestra.Alta = false;
    mant->ActivaControls(llista, true);
    EXPECT_FALSE(nom->Enabled);
    // Full: a record read is open to change.
    finestra.Modificar = true;
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista));
    for (const tM72ControlEnllacat* control : {nom, pais, import, descompte, clau})
        EXPECT_TRUE(control->Enabled) << control->Nom.toStdString();
    // The window is a local object and a QObject deletes its children when it is destroyed.
    // Leaving mant attached would delete it there and a second time through the unique_ptr.
    mant->setParent(nullptr);

    // An inactive question is emptied unless it keeps its value when disabled.
    nom->Text = "SINPAIS";
    pais->Text = "ES";
    // PaisActiu gets the name now on screen: "SINPAIS" was never saved, yet it is enough to
    // disable and empty the country.
    mant->ActivaControls(llista, false);
    EXPECT_FALSE(pais->Enabled);
    EXPECT_EQ(pais->Text, "");
    pais->Text = "ES";
    pais->MostraValorQuanNotEnabled = true;
    mant->ActivaControls(llista, false);
    EXPECT_EQ(pais->Text, "ES");
    nom->Text = "Uno";
    mant->ActivaControls(llista, false);
    EXPECT_TRUE(pais->Enabled);
}

// Each edit stores its field's type, whatever editor the window gave it: a blank number is 0,
// a number its amount, a blank nullable date NULL; a hidden editor left blank leaves the
// field its default; a text that is no number is refused with a message, not stored as 0.
TEST_P(BindingDb, AnInsertStoresEachEditByItsFieldsTypeAndAHiddenOneLeavesTheDefault)
{
    // These three are declared as plain character edits, the default of Control, though their
    // fields are a number, a subaccount and a date.
    tM72ControlEnllacat* idioma = Control(tM72TipusControl::Edit, "Idioma", "B_IDIOMA");
    tM72ControlEnllacat* subcompte = Control(tM72TipusControl::Edit, "Subcuenta", "B_SUBCTA");
    tM72ControlEnllacat* alta = Control(tM72TipusControl::Edit, "Alta", "B_ALTA");
    const auto insereix = [&](const QString& parCodi) {
        codi->Text = parCodi;
        tM72BDError tipus = bdErr_Otro;
        QString camp;
        return mant->GravaNou(llista, false, camp, tipus);
    };
    const auto valor = [&](const char* parCamp, int parCodi) {
        return ContextFixtureP::Valor(
            *connexio, QStringLiteral("SELECT %1 FROM CLIBN WHERE B_CODIGO=%2").arg(QLatin1String(parCamp)).arg(parCodi));
    };
    nom->Text = "Peña";
    idioma->Text = "";
    subcompte->Text = "43000001";
    alta->Text = "";
    ASSERT_TRUE(insereix("1"));
    EXPECT_EQ(valor("B_IDIOMA", 1).toInt(), 0);
    EXPECT_EQ(valor("B_SUBCTA", 1).toLongLong(), 43000001);
    EXPECT_TRUE(valor("B_ALTA", 1).isNull());
    EXPECT_EQ(idioma->TipusDada, tNumeric) << "the control took its field's type";

    // The text is still blank from the first insert, so visibility alone makes the difference: row
    // 1 got 0, row 2 must get the default 7.
    idioma->Visible = false;
    subcompte->Text = "";
    alta->Text = "28/02/2018";
    ASSERT_TRUE(insereix("2"));
    EXPECT_EQ(valor("B_IDIOMA", 2).toInt(), 7);
    EXPECT_EQ(valor("B_SUBCTA", 2).toInt(), 0);
    EXPECT_EQ(valor("B_ALTA", 2).toDate(), QDate(2018, 2, 28));

    idioma->Visible = true;
    idioma->Text = "x";
    // The insert throws, and must leave neither a row nor the table in insert state, or the moves
    // that follow would start from a half-made record.
    EXPECT_THROW(insereix("3"), EM72Error);
    EXPECT_FALSE(valor("B_CODIGO", 3).isValid());
    EXPECT_EQ(mant->Taula.State(), dsBrowse);
    // A save says so too, and keeps the text on screen.
    ASSERT_TRUE(mant->Moure(t40MRM_RegActual, llista));
    idioma->Text = "x";
    tM72BDError tipus = bdErr_No;
    QString camp;
    // Unlike the insert, a save reports the same bad number through its result, kind and message
    // instead of throwing.
    EXPECT_FALSE(mant->Grava(llista, tipus, camp));
    EXPECT_EQ(tipus, bdErr_Otro);
    EXPECT_TRUE(mant->MissatgeError.contains(QStringLiteral("«x»"))) << mant->MissatgeError.toStdString();
    EXPECT_EQ(idioma->Text, "x");
    EXPECT_EQ(mant->Taula.State(), dsBrowse);
}

INSTANTIATE_TEST_SUITE_P(Engines, BindingDb, TAXORA_ENGINES);

}  // namespace
