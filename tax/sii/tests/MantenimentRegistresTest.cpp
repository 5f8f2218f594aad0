// The records window's rules without a window: colours, error texts, editability, mandatory
// fields, and the saving, deleting, lines and lists on both engines.

#include "SII.Manteniment.DialegEsborrar.h"
#include "SII.Manteniment.Llibres.h"
#include "SII.Manteniment.Registres.h"
#include "SiiTestSupport.h"

#include <QMap>
#include <QSet>

namespace {

// A detail answered from a map; fields in parInactius are disabled.
class DetallDeProva : public tSIIDetall {
public:
    // A key that is missing from the map reads as an empty text. The tests use this to blank a
    // field by removing it.
    QString Text(const QString& parCamp) const override { return Camps.value(parCamp); }
    // Disabled and absent fields are told by two separate sets, both empty at first, so a new
    // detail has all its fields present and active. Text ignores both sets: a disabled field can
    // still have a value.
    bool Actiu(const QString& parCamp) const override { return !Inactius.contains(parCamp); }
    bool TeCamp(const QString& parCamp) const override { return !Absents.contains(parCamp); }
    // What the rules write ends up in Camps, where a test can read what they filled in.
    void PosaText(const QString& parCamp, const QString& parText) override { Camps[parCamp] = parText; }
    QStringList TipusNoExemptMarcs() const override { return Marcs; }
    // The list does not grow here, so Marcs must already have an entry for parMarc before a rule
    // writes to it.
    void PosaTipusNoExemptMarc(int parMarc, const QString& parTipus) override { Marcs[parMarc] = parTipus; }

    QMap<QString, QString> Camps;
    QSet<QString> Inactius;
    // Fields the book's table lacks (a 2017 company's version-1.0 books).
    QSet<QString> Absents;
    QStringList Marcs;
};

// An issued invoice that passes the whole check of book A. A test takes out or changes one thing
// and can be sure that the answer comes from that change. The three marks are there because the
// rules may read and rewrite them.
DetallDeProva EmesaCompleta()
{
    DetallDeProva d;
    d.Camps = {{"R_EF_NIF", "B12345674"}, {"R_NUM_FAC", "F1"},     {"R_FECH_FAC", "15/03/2018"},
               {"R_PER_IVA", "03"},       {"R_DESCRIP", "VENTA"}, {"R_TIP_FAC", "F1"},
               {"R_CON_NOM", "CLIENTE"},  {"R_CON_NIF", "12345678Z"}};
    d.Marcs = {"S1", "S1", "S1"};
    return d;
}

// The rules are given this day instead of reading the clock, so their answers do not change with
// the day the tests run. It is later than the complete invoice's date, 15/03/2018.
const QDate cAvui(2018, 3, 20);

}  // namespace

TEST(MantenimentReglesTest, RowColourFollowsStateAndContrast)
{
    struct Cas {
        char llibre;
        const char* estat;
        const char* contraste;
        QRgb color;
    };
    // The state gives the colour, and a contrast of "4" replaces it on books A and B only: an
    // accepted record of A turns from 0xD5FFD5 to 0xFFD5D5, while the same pair on book C stays
    // 0xD5FFD5. A state that is not known, such as "Z", gives white. The colours have no alpha
    // byte, and the comparison includes it.
    for (const Cas& c : {Cas{'A', "P", "P", 0xFFFFFF}, {'A', "B", "", 0xFFFFFF}, {'A', "C", "1", 0xD5FFD5},
                         {'A', "X", "", 0xD5FFD5}, {'A', "E", "", 0xFFE4CA}, {'A', "I", "", 0xFFD5D5},
                         {'A', "C", "4", 0xFFD5D5}, {'B', "P", "4", 0xFFD5D5}, {'C', "C", "4", 0xD5FFD5},
                         {'D', "Z", "", 0xFFFFFF}})
        EXPECT_EQ(ColorFilaSII(QChar(c.llibre), c.estat, c.contraste), c.color) << c.llibre << c.estat << c.contraste;
}

TEST(MantenimentReglesTest, ErrorDescriptionKnownUnknownAndField)
{
    EXPECT_EQ(DescripcioErrorSII("3002"), QStringLiteral("No existe el Registro"));
    EXPECT_EQ(DescripcioErrorSII("3500"), QStringLiteral("Error técnico de BBDD. Error en la Integridad de la Información"));
    // A code without a text of its own is shown with its number, so the user never gets an empty
    // explanation for a real code. Only the empty code gives an empty text.
    EXPECT_EQ(DescripcioErrorSII("4104"), QStringLiteral("Error Nº=4104"));
    EXPECT_EQ(DescripcioErrorSII(""), QString());
    QString marcat;
    // A code that begins with an asterisk carries the name of a field. The callback turns the name
    // into a caption for the message, and marcat receives the bare name so that the caller can
    // find the control.
    EXPECT_EQ(DescripcioErrorSII("*R_EF_NIF", [](const QString& c) { return c == "R_EF_NIF" ? "NIF Emisor" : ""; }, &marcat),
              QStringLiteral("Valor o tipo incorrecto del campo:  \"NIF Emisor\""));
    EXPECT_EQ(marcat, QStringLiteral("R_EF_NIF"));
    // Without a callback the name of the field itself takes the place of the caption.
    EXPECT_EQ(DescripcioErrorSII("*R_OTRO"), QStringLiteral("Valor o tipo incorrecto del campo:  \"R_OTRO\""));
}

TEST(MantenimentReglesTest, EditabilityByState)
{
    struct Cas {
        bool afegint, jaEnviat;
        const char* estat;
        const char* modif;
        bool ordinari, identitat;
    };
    // Each case gives adding, already sent, state and modification, then whether ordinary and
    // identity fields are open. Adding opens both even in "C". In "C" and "X" the already sent
    // flag opens the ordinary fields and never the identity, and "B" stays closed in spite of it.
    // A pending record loses its identity fields once it is marked "S", but a rejected "I" keeps
    // them open with the same mark.
    for (const Cas& c : {Cas{true, false, "C", "", true, true}, {false, false, "C", "", false, false},
                         {false, true, "C", "", true, false}, {false, true, "X", "", true, false},
                         {false, true, "B", "", false, false}, {false, false, "E", "", true, false},
                         {false, false, "P", "S", true, false}, {false, false, "P", "", true, true},
                         {false, false, "I", "S", true, true}}) {
        const tSIIEstatEdicio e{c.afegint, c.jaEnviat, c.estat, c.modif};
        EXPECT_EQ(PermetEditarSegonsEstat(e, false), c.ordinari) << c.estat << c.modif << c.jaEnviat;
        EXPECT_EQ(PermetEditarSegonsEstat(e, true), c.identitat) << c.estat << c.modif << c.jaEnviat;
    }
    // The identity fields depend on the book: the operation key belongs to them on H and the
    // counterpart's NIF on D, while a total on A does not.
    EXPECT_TRUE(EsCampIdentitatSII(u'A', "R_NUM_FAC"));
    EXPECT_FALSE(EsCampIdentitatSII(u'A', "R_TOTAL"));
    EXPECT_TRUE(EsCampIdentitatSII(u'H', "R_CLV_OPE"));
    EXPECT_TRUE(EsCampIdentitatSII(u'D', "R_CON_NIF"));
}

TEST(MantenimentReglesTest, SaveAndDeleteTransitions)
{
    // The three values are state, error and modification mark. In all these cases the save gives
    // "P" and clears the error. The mark becomes "S" when the record comes from "C" or "E", is
    // kept if it was there, and is not set for "I".
    EXPECT_EQ(EstatDespresDeGravarSII({"I", "1104", ""}), (tSIIEstatRegistre{"P", "", ""}));
    EXPECT_EQ(EstatDespresDeGravarSII({"C", "", ""}), (tSIIEstatRegistre{"P", "", "S"}));
    EXPECT_EQ(EstatDespresDeGravarSII({"E", "2011", ""}), (tSIIEstatRegistre{"P", "", "S"}));
    EXPECT_EQ(EstatDespresDeGravarSII({"P", "", "S"}), (tSIIEstatRegistre{"P", "", "S"}));
    // The mark decides for a pending record: without it the row is removed, with it the row stays
    // and is marked as cancelled. "I" is removed like a plain pending record, and "C" is marked.
    EXPECT_EQ(AccioEsborrarSII("P", ""), tSIIAccioEsborrar::Elimina);
    EXPECT_EQ(AccioEsborrarSII("I", ""), tSIIAccioEsborrar::Elimina);
    EXPECT_EQ(AccioEsborrarSII("P", "S"), tSIIAccioEsborrar::MarcaBaixa);
    EXPECT_EQ(AccioEsborrarSII("C", ""), tSIIAccioEsborrar::MarcaBaixa);
    EXPECT_EQ(AccioEsborrarSII("X", "S"), tSIIAccioEsborrar::Restaura);
    // A record in "B" has a question of its own, because deleting it again restores it, as
    // SaveAndDeleteMoveTheStates shows on the tables.
    EXPECT_EQ(PreguntaEsborrarSII("B"), 60177);
    EXPECT_EQ(PreguntaEsborrarSII("C"), 60041);
}

TEST(MantenimentReglesTest, MandatoryFieldsStopAtTheFirstMissing)
{
    DetallDeProva d = EmesaCompleta();
    EXPECT_TRUE(VerificaRegistreSII(u'A', d, 2018, cAvui).Ok);
    // Two mandatory fields are taken out, but only the first may be reported, with one message and
    // the focus on its control.
    d.Camps.remove("R_NUM_FAC");
    d.Camps.remove("R_DESCRIP");
    tSIIVerificacio v = VerificaRegistreSII(u'A', d, 2018, cAvui);
    EXPECT_FALSE(v.Ok);
    EXPECT_EQ(v.Focus, QStringLiteral("R_NUM_FAC"));
    ASSERT_EQ(v.Missatges.size(), 1);
    EXPECT_EQ(v.Missatges.at(0).Text, 60019);
    // A disabled field passes; the counterpart is not asked of an F2.
    d = EmesaCompleta();
    d.Camps.remove("R_CON_NIF");
    EXPECT_EQ(VerificaRegistreSII(u'A', d, 2018, cAvui).Focus, QStringLiteral("R_CON_NIF"));
    // Closing the NIF does not end the check of the counterpart: it goes on to the country,
    // R_CON_PA, because the counterpart still has to be identified in some way.
    d.Inactius << "R_CON_NIF";
    EXPECT_EQ(VerificaRegistreSII(u'A', d, 2018, cAvui).Focus, QStringLiteral("R_CON_PA"));
    d.Camps["R_TIP_FAC"] = "F2";
    EXPECT_TRUE(VerificaRegistreSII(u'A', d, 2018, cAvui).Ok);
    // The issuer's NIF has its own message; E does not look at the foreign fields.
    DetallDeProva e;
    e.Camps = {{"R_EF_NOM", "PROVEEDOR"}};
    v = VerificaRegistreSII(u'E', e, 2018, cAvui);
    EXPECT_EQ(v.Focus, QStringLiteral("R_EF_NIF"));
    EXPECT_EQ(v.Missatges.at(0).Text, 60018);
    e.Inactius << "R_EF_NIF";
    EXPECT_EQ(VerificaRegistreSII(u'E', e, 2018, cAvui).Focus, QStringLiteral("R_NUM_FAC"));
    // The state is like that of book E above, with the NIF closed, but F does go into the foreign
    // identification. The country "FR" is there, so the next field it asks for is R_EF_PA_T.
    DetallDeProva f;
    f.Camps = {{"R_EF_NOM", "PROVEEDOR"}, {"R_EF_PA", "FR"}};
    f.Inactius << "R_EF_NIF";
    EXPECT_EQ(VerificaRegistreSII(u'F', f, 2018, cAvui).Focus, QStringLiteral("R_EF_PA_T"));
}

TEST(MantenimentReglesTest, FirstSemesterInvoiceIsForcedThenPasses)
{
    DetallDeProva d = EmesaCompleta();
    d.Camps["R_FECH_FAC"] = "15/06/2017";
    d.Camps["R_CLV_REG"] = "01";
    // Two of the three marks are not "S1", and each one put right adds its own message. That is
    // why 60187 appears twice in the list below.
    d.Marcs = {"S1", "S2", ""};
    // The check does more than answer here: it also corrects the detail it is given. It returns
    // not Ok so that the user sees the changes before anything is saved.
    tSIIVerificacio v = VerificaRegistreSII(u'A', d, 2017, QDate(2017, 8, 1));
    EXPECT_FALSE(v.Ok);
    QList<int> textos;
    for (const auto& m : v.Missatges)
        textos << m.Text;
    EXPECT_EQ(textos, (QList<int>{60186, 60188, 60187, 60187}));
    EXPECT_EQ(d.Camps["R_CLV_REG"], QStringLiteral("16"));
    EXPECT_EQ(d.Camps["R_DESCRIP"], QStringLiteral("Registro del primer semestre"));
    EXPECT_EQ(d.Marcs, (QStringList{"S1", "S1", "S1"}));
    // The same detail is checked again. It passes because the first call left key 16, the
    // description and the three "S1" in it, so the correction happens only once.
    EXPECT_TRUE(VerificaRegistreSII(u'A', d, 2017, QDate(2017, 8, 1)).Ok);
    // The date's validator fills the same.
    DetallDeProva n;
    // The detail starts empty and has no marks, so the validator must manage without them. It also
    // derives the period from the invoice's date: June gives "06".
    ValidaDataFacturaEmesaSII(n, QDate(2017, 6, 15), QDate(2017, 8, 1));
    EXPECT_EQ(n.Camps["R_CLV_REG"], QStringLiteral("16"));
    EXPECT_EQ(n.Camps["R_DESCRIP"], QStringLiteral("Registro del primer semestre"));
    EXPECT_EQ(n.Camps["R_PER_IVA"], QStringLiteral("06"));
}

TEST(MantenimentReglesTest, ReceivedVatPeriodWindow)
{
    // A period is accepted up to the 15th of the following month, so January 2018 passes on 15
    // February and fails on the 16th. December runs into the next year: 10 January 2019 is still
    // accepted and the 20th is not.
    EXPECT_TRUE(PeriodeIVAAcceptatSII(QDate(2018, 2, 15), 1, 2018));
    EXPECT_FALSE(PeriodeIVAAcceptatSII(QDate(2018, 2, 16), 1, 2018));
    EXPECT_TRUE(PeriodeIVAAcceptatSII(QDate(2019, 1, 10), 12, 2018));
    EXPECT_FALSE(PeriodeIVAAcceptatSII(QDate(2019, 1, 20), 12, 2018));
    DetallDeProva b;
    // The accounting date is one day past the limit for period "01". The result stays Ok with
    // message 60192 in it, so a caller has to look at Missatges even when the check passes.
    b.Camps = {{"R_EF_NIF", "B12345674"}, {"R_NUM_FAC", "1"}, {"R_FECH_FAC", "01/02/2018"}, {"R_DESCRIP", "COMPRA"},
               {"R_TIP_FAC", "F2"}, {"R_FECH_CON", "16/02/2018"}, {"R_PER_IVA", "01"}};
    tSIIVerificacio v = VerificaRegistreSII(u'B', b, 2018, cAvui);
    EXPECT_TRUE(v.Ok);  // only a warning
    ASSERT_EQ(v.Missatges.size(), 1);
    EXPECT_EQ(v.Missatges.at(0).Text, 60192);
    b.Camps["R_FECH_CON"] = "15/02/2018";
    EXPECT_TRUE(VerificaRegistreSII(u'B', b, 2018, cAvui).Missatges.isEmpty());
}

// On a version-1.0 book the period field is not there: the issued invoice passes without it, the
// received one's accounting date gives no period warning; where the field is there it is still
// required.
TEST(MantenimentReglesTest, ABookWithoutThePeriodFieldIsCheckedWithoutIt)
{
    DetallDeProva a = EmesaCompleta();
    a.Camps.remove("R_PER_IVA");
    EXPECT_FALSE(VerificaRegistreSII(u'A', a, 2018, cAvui).Ok);
    // An empty period and an absent one are different things: the first call found the field there
    // without a value and failed, and now that the table lacks it nothing is asked.
    a.Absents = {"R_PER_IVA"};
    const tSIIVerificacio va = VerificaRegistreSII(u'A', a, 2018, cAvui);
    EXPECT_TRUE(va.Ok);
    EXPECT_TRUE(va.Missatges.isEmpty());

    DetallDeProva b;
    b.Camps = {{"R_EF_NIF", "B12345674"}, {"R_NUM_FAC", "1"}, {"R_FECH_FAC", "01/10/2017"}, {"R_DESCRIP", "COMPRA"},
               {"R_TIP_FAC", "F2"}, {"R_FECH_CON", "03/10/2017"}};
    const tSIIVerificacio senseCamp = [&] {
        b.Absents = {"R_PER_IVA"};
        return VerificaRegistreSII(u'B', b, 2017, cAvui);
    }();
    EXPECT_TRUE(senseCamp.Ok);
    EXPECT_TRUE(senseCamp.Missatges.isEmpty());
    // The detail is the same as in the previous check except that the field exists again. The
    // failure that follows can only come from its being empty.
    b.Absents.clear();
    const tSIIVerificacio ambCamp = VerificaRegistreSII(u'B', b, 2017, cAvui);
    EXPECT_FALSE(ambCamp.Ok);
    EXPECT_EQ(ambCamp.Focus, "R_PER_IVA");
}

// A book's definition over its table: the columns and detail fields the table lacks go, the rest
// keep their order.
TEST(MantenimentReglesTest, TheBookKeepsOnlyTheFieldsItsTableHas)
{
    // Each of these six fields is both a column and a detail field of book A, so both lists must
    // lose exactly six entries.
    const QSet<QString> versio11{"R_REF_EXT", "R_FS_72_73", "R_D_PLAZO", "R_MER_GAS", "R_CON", "R_PER_IVA"};
    const tSIIDefLlibre& a = *LlibreSII(u'A');
    // The function answers whether the table has a field. The result is a copy: the shared
    // definition in a must stay whole, and it is used below to work out the expected columns.
    const tSIIDefLlibre a10 = LlibreSIISegonsTaula(a, [&](const QString& parCamp) { return !versio11.contains(parCamp); });
    EXPECT_EQ(a10.Columnes.size(), a.Columnes.size() - 6);
    EXPECT_EQ(a10.Detall.size(), a.Detall.size() - 6);
    // The sizes alone would not notice two columns that changed places, so the names are compared
    // one by one in their order.
    QStringList columnes, esperades;
    for (const tSIIColumnaLlibre& c : a10.Columnes)
        columnes << c.Camp;
    for (const tSIIColumnaLlibre& c : a.Columnes)
        if (!versio11.contains(c.Camp))
            esperades << c.Camp;
    EXPECT_EQ(columnes, esperades);
    EXPECT_EQ(a10.Ordre, a.Ordre);
    // A table that has everything must give the definition back with nothing taken out.
    const tSIIDefLlibre a11 = LlibreSIISegonsTaula(a, [](const QString&) { return true; });
    EXPECT_EQ(a11.Columnes.size(), a.Columnes.size());
    EXPECT_EQ(a11.Detall.size(), a.Detall.size());
}

TEST(MantenimentReglesTest, CounterpartIdentificationIsExclusive)
{
    // The first argument tells whether the identification is open at all, the second is the NIF
    // and the rest are the foreign fields. A NIF closes the foreign part and a country closes the
    // NIF. The "00" counts as empty and leaves the NIF open. With the first argument false both
    // parts are closed.
    EXPECT_EQ(HabilitacioIdentificacioSII(true, "12345678Z", "", "", "").Estranger, false);
    EXPECT_EQ(HabilitacioIdentificacioSII(true, "12345678Z", "", "", "").NIF, true);
    EXPECT_EQ(HabilitacioIdentificacioSII(true, "", "FR", "", "").NIF, false);
    EXPECT_EQ(HabilitacioIdentificacioSII(true, "", "", "00", "").NIF, true);
    const auto tancat = HabilitacioIdentificacioSII(false, "", "", "", "");
    EXPECT_FALSE(tancat.NIF || tancat.Estranger);
    EXPECT_TRUE(CausaExempcioValidaSII("E1"));
    EXPECT_TRUE(CausaExempcioValidaSII(""));
    EXPECT_FALSE(CausaExempcioValidaSII("E7"));
    // 21 % of 100.05 is 21.0105, which gives 21.01.
    EXPECT_EQ(QuotaSII(Money::fromString(u"100.05"), Money(21)), Money::fromString(u"21.01"));
    // A surcharge rate with decimals: one rounding of the exact product.
    EXPECT_EQ(QuotaSII(Money::fromString(u"100.99"), Money::fromString(u"0.5")), Money::fromString(u"0.5"));
    // 5.2 % of 0.48 is 0.02496 and gives 0.02. Rounding to three decimals on the way would make it
    // 0.025 and then 0.03, one cent too much.
    EXPECT_EQ(QuotaSII(Money::fromString(u"0.48"), Money::fromString(u"5.2")), Money::fromString(u"0.02"));
    // The text has a decimal comma, always two decimals and no separator for the thousands. Zero
    // gives an empty text and not "0,00".
    EXPECT_EQ(TextImportSII(Money::fromString(u"-1234.5")), QStringLiteral("-1234,50"));
    EXPECT_EQ(TextImportSII(Money()), QString());
}

TEST(MantenimentReglesTest, VersionAndInvoiceTypeLockFields)
{
    // Version 1.0 closes the five fields whatever the invoice's type would allow. Under 1.1 the
    // type decides.
    const tSIICampsSegonsVersio v10 = CampsSegonsVersioSII(u'A', "1.0", "F1");
    EXPECT_EQ(v10.Tancats, (QStringList{"R_REF_EXT", "R_FS_72_73", "R_D_PLAZO", "R_MER_GAS", "R_CON"}));
    const tSIICampsSegonsVersio f1 = CampsSegonsVersioSII(u'A', "1.1", "F1");
    // With an F1 the field R_CON is both ticked and closed, so its value follows from the type and
    // cannot be changed by hand. An F2 opens it again and unticks R_FS_72_73 instead.
    EXPECT_EQ(f1.Marcats, QStringList{"R_CON"});
    EXPECT_TRUE(f1.Tancats.contains("R_CON"));
    EXPECT_FALSE(f1.Tancats.contains("R_FS_72_73"));
    const tSIICampsSegonsVersio f2 = CampsSegonsVersioSII(u'A', "1.1", "F2");
    EXPECT_FALSE(f2.Tancats.contains("R_CON"));
    EXPECT_EQ(f2.Desmarcats, QStringList{"R_FS_72_73"});
    EXPECT_EQ(CampsSegonsVersioSII(u'B', "1.1", "F5").Desmarcats, QStringList{"R_FS_72_73"});
    EXPECT_TRUE(CampsSegonsVersioSII(u'G', "1.1", "").Tancats.isEmpty());
}

TEST(MantenimentReglesTest, RelationDialogKeepsOrRefuses)
{
    tSIILlistaDades llista;
    // An entry of a list is one text, the date and the number joined by cSeparadorSII. The dialog
    // works with the two parts apart.
    llista.Items = {QStringLiteral("01/02/18") + cSeparadorSII + "F1"};
    llista.Estat = tSIIEstatLlista::CarregatiNoModificat;
    // The blank after the date is trimmed and the empty row is dropped, so the rows come out equal
    // to the stored entry. The list must then stay unmodified, because GravaRelacioSII goes by
    // this state when it decides whether to write.
    EXPECT_TRUE(DesaLlistaRelacioSII({{"01/02/18 ", "F1"}, {"", ""}}, llista));
    EXPECT_EQ(llista.Estat, tSIIEstatLlista::CarregatiNoModificat);
    int repetida = -1;
    // The index given back counts from 0 and points to the second copy: rows 0 and 2 are equal, so
    // it is 2.
    EXPECT_FALSE(DesaLlistaRelacioSII({{"01/02/18", "F1"}, {"02/02/18", "F2"}, {"01/02/18", "F1"}}, llista, &repetida));
    EXPECT_EQ(repetida, 2);
    // A row with a date and no number is incomplete and gets a message, unlike a fully empty row,
    // which is just dropped.
    EXPECT_EQ(ValidaFilaRelacioSII({{"01/02/18", ""}}, 0), 62413);
    EXPECT_TRUE(DesaLlistaRelacioSII({{"02/02/18", "F2"}, {"01/02/18", "F1"}}, llista));
    EXPECT_EQ(llista.Estat, tSIIEstatLlista::CarregatiSiModificat);
    EXPECT_EQ(llista.Items.size(), 2);
}

// --- On both engines ---

class MantenimentBDTest : public SiiBDTest {
protected:
    // Writes the smallest record of book A that these cases need, directly into the table and past
    // the saving rules, so it can start in any state.
    qint64 NouA(int parEmpresa, const char* parEstat, const char* parError = "", const char* parModif = "",
                QDate parData = QDate(2018, 3, 1))
    {
        // The company's number keeps the ids of different cases apart. The first record of company
        // 713 is 713001 and the next 713002. The counter goes on when the company changes within a
        // case: eight records of 716 followed by one of 717 give 717009.
        const qint64 id = ++fSeguent + parEmpresa * 1000;
        Insereix("TXSIIA", DbParams({{"R_ID", id}, {"R_EMPRESA", parEmpresa}, {"R_ESTADO", parEstat},
                                     {"R_ERROR", parError}, {"R_MODIF", parModif}, {"R_NUM_FAC", QString::number(id)},
                                     {"R_FECH_FAC", parData}}));
        return id;
    }
    qint64 fSeguent = 0;
};

TEST_P(MantenimentBDTest, SavingANewRecordWritesRowLinesAndListsUnderItsId)
{
    CreaEmpresaSII(711);
    // Each frame has its own flag for changed lines. The third one is left without rows and
    // without the flag, so only two lines may reach TXSIIAA.
    QList<tSIIMarcFacturaEmesa> marcs{tSIIMarcFacturaEmesa(u'F'), tSIIMarcFacturaEmesa(u'P'), tSIIMarcFacturaEmesa(u'T')};
    marcs[0].Subjectes << tSIILiniaIVA{Money(21), Money(100), Money(21), Money(), Money(), Money(), Money()};
    marcs[0].SubjectesModificades = true;
    // The surcharge of 1 given to frame P has to come out as 0: the count below looks for a row
    // with R_TIPO='P' and R_CUOTA_REQ=0.
    marcs[1].Subjectes << tSIILiniaIVA{Money(10), Money(50), Money(5), Money(1), Money(1), Money(), Money()};
    marcs[1].SubjectesModificades = true;
    tSIILlistaDades agrupades;
    // All 250 numbers are different, so counting the distinct ones afterwards shows an entry that
    // was lost as well as one written over another.
    for (int i = 0; i < 250; ++i)
        agrupades.Items << QStringLiteral("01/02/18") + cSeparadorSII + QStringLiteral("G%1").arg(i);
    agrupades.Estat = tSIIEstatLlista::CarregatiSiModificat;
    // The id 0 asks for a new record. The frames and the list are handed over by address, so they
    // must live until the save has finished, and the save can change the state of the list.
    tSIIRegistre r{u'A', 711, 0, {{"R_NUM_FAC", "A-1"}, {"R_FECH_FAC", QDate(2018, 2, 1)}, {"R_TOTAL", Imp("121")}}, &marcs};
    r.Relacions = {{tSIITipusRelacio::AgrupadesEmeses, &agrupades}};
    const tSIIResultatGravacio g = GravaRegistreSII(Connexio(), r);
    // The checks that follow need the new id, so the test stops here if the save failed.
    ASSERT_TRUE(g.Ok) << g.Error.toStdString();
    ASSERT_GT(g.ID, 0);
    EXPECT_EQ(Estat("TXSIIA", g.ID), QStringLiteral("P"));
    EXPECT_EQ(Estat("TXSIIA", g.ID, "R_NUM_FAC"), QStringLiteral("A-1"));
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1").arg(g.ID)), 2);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1 AND R_TIPO='P' AND R_CUOTA_REQ=0").arg(g.ID)), 1);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(DISTINCT R_NUM_FACAR) FROM TXSIIAB WHERE R_ID=%1 AND R_TIPO='A'").arg(g.ID)),
              250);
    // The list is marked as unmodified once it is written, so that a second save does not write it
    // again.
    EXPECT_EQ(agrupades.Estat, tSIIEstatLlista::CarregatiNoModificat);
    // Deleting the new record takes its lines and lists with it.
    const tSIIResultatEsborrar e = EsborraRegistreSII(Connexio(), u'A', g.ID);
    EXPECT_TRUE(e.Ok);
    EXPECT_EQ(e.Accio, tSIIAccioEsborrar::Elimina);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID=%1").arg(g.ID)), 0);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1").arg(g.ID)), 0);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAB WHERE R_ID=%1").arg(g.ID)), 0);
}

TEST_P(MantenimentBDTest, AFailedSaveWritesNothing)
{
    CreaEmpresaSII(712);
    QList<tSIIMarcFacturaEmesa> marcs{tSIIMarcFacturaEmesa(u'F')};
    marcs[0].Subjectes << tSIILiniaIVA{Money(21), Money(100), Money(21), Money(), Money(), Money(), Money()};
    marcs[0].SubjectesModificades = true;
    // The whole table is counted because a failed save gives no id to search by. A line left
    // behind under any id would change the number.
    const qint64 abans = Compta("SELECT COUNT(*) FROM TXSIIAA");
    // A number longer than the column: the row is refused.
    tSIIRegistre r{u'A', 712, 0, {{"R_NUM_FAC", QString(200, u'9')}}, &marcs};
    const tSIIResultatGravacio g = GravaRegistreSII(Connexio(), r);
    EXPECT_FALSE(g.Ok);
    EXPECT_FALSE(g.Error.isEmpty());
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=712"), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIAA"), abans);
    // An existing record with a bad line: its row keeps its old state and values.
    const qint64 id = NouA(712, "C");
    // The same entry is in the list twice, which makes the writing fail. The row and its list
    // stand or fall together, so the new description must be undone too.
    tSIILlistaDades llista{{QStringLiteral("01/02/18") + cSeparadorSII + "R1", QStringLiteral("01/02/18") + cSeparadorSII + "R1"},
                           tSIIEstatLlista::CarregatiSiModificat};
    tSIIRegistre m{u'A', 712, id, {{"R_DESCRIP", "CAMBIADA"}}};
    m.Relacions = {{tSIITipusRelacio::RectificadesEmeses, &llista}};
    EXPECT_FALSE(GravaRegistreSII(Connexio(), m).Ok);
    EXPECT_EQ(Estat("TXSIIA", id), QStringLiteral("C"));
    EXPECT_NE(Estat("TXSIIA", id, "R_DESCRIP"), QStringLiteral("CAMBIADA"));
    // A transaction left open by the failure would take in whatever the connection does next.
    EXPECT_FALSE(Connexio().InTransaction());
}

TEST_P(MantenimentBDTest, SaveAndDeleteMoveTheStates)
{
    CreaEmpresaSII(713);
    // A rejected record with an error comes out of the save as a plain new one: "P", without error
    // and without mark.
    const qint64 rebutjat = NouA(713, "I", "1104");
    tSIIRegistre r{u'A', 713, rebutjat, {{"R_DESCRIP", "X"}}};
    ASSERT_TRUE(GravaRegistreSII(Connexio(), r).Ok);
    EXPECT_EQ(Estat("TXSIIA", rebutjat), QStringLiteral("P"));
    EXPECT_EQ(Estat("TXSIIA", rebutjat, "R_ERROR"), QString());
    EXPECT_EQ(Estat("TXSIIA", rebutjat, "R_MODIF"), QString());
    const qint64 acceptat = NouA(713, "C");
    tSIIRegistre c{u'A', 713, acceptat, {{"R_DESCRIP", "Y"}}};
    ASSERT_TRUE(GravaRegistreSII(Connexio(), c).Ok);
    EXPECT_EQ(Estat("TXSIIA", acceptat), QStringLiteral("P"));
    EXPECT_EQ(Estat("TXSIIA", acceptat, "R_MODIF"), QStringLiteral("S"));
    // A pending modification is cancelled; a cancelled one is restored.
    EXPECT_EQ(EsborraRegistreSII(Connexio(), u'A', acceptat).Accio, tSIIAccioEsborrar::MarcaBaixa);
    EXPECT_EQ(Estat("TXSIIA", acceptat), QStringLiteral("B"));
    // The restored record goes to "P" with its mark and not back to "C", because the change saved
    // earlier is still waiting to be sent.
    EXPECT_EQ(EsborraRegistreSII(Connexio(), u'A', acceptat).Accio, tSIIAccioEsborrar::Restaura);
    EXPECT_EQ(Estat("TXSIIA", acceptat), QStringLiteral("P"));
    EXPECT_EQ(Estat("TXSIIA", acceptat, "R_MODIF"), QStringLiteral("S"));
    // A record that is gone is not reported deleted.
    EXPECT_FALSE(EsborraRegistreSII(Connexio(), u'A', 999999999).Ok);
    // Book D: a new record gets its id on both engines.
    tSIIRegistre d{u'D', 713, 0, {{"R_CON_NOM", "CLIENTE"}, {"R_IMP_MET", Imp("7000.5")}}};
    const tSIIResultatGravacio g = GravaRegistreSII(Connexio(), d);
    ASSERT_TRUE(g.Ok) << g.Error.toStdString();
    EXPECT_EQ(Estat("TXSIID", g.ID, "R_CON_NOM"), QStringLiteral("CLIENTE"));
}

TEST_P(MantenimentBDTest, IssuedFrameRewritesOnlyWhatChanged)
{
    CreaEmpresaSII(714);
    const qint64 id = NouA(714, "P");
    tSIIMarcFacturaEmesa marc(u'F');
    marc.Subjectes << tSIILiniaIVA{Money(21), Money(100), Money(21), Money(), Money(), Money(), Money()};
    marc.SubjectesModificades = true;
    // Exempt rows are numbered from 50 on, which is how the queries below tell them from the
    // taxable ones. They go to the table without a flag of their own being set here.
    marc.Exemptes << tSIILiniaExempta{"E1", Money(30)} << tSIILiniaExempta{"", Money(5)};
    marc.Grava(Connexio(), id);
    // The exempt row without a cause is not written.
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1 AND R_LINEA>=50").arg(id)), 1);
    Connexio().ExecSQL(QStringLiteral("UPDATE TXSIIAA SET R_TIPO_IVA=4 WHERE R_ID=%1 AND R_LINEA=1").arg(id));
    tSIIMarcFacturaEmesa carregat(u'F');
    carregat.Carrega(Connexio(), id);
    ASSERT_EQ(carregat.Exemptes.size(), 1);
    // The answer -1 means that none of the loaded rows lacks a cause. The row of 5 without one
    // never reached the table.
    EXPECT_EQ(carregat.ExemptaSenseCausa(), -1);
    carregat.NoSubjecta714 = Money(12);
    carregat.Grava(Connexio(), id);
    // Lines 50 and up were rewritten; line 1 kept the change made behind the frame's back.
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_TIPO_IVA FROM TXSIIAA WHERE R_ID=%1 AND R_LINEA=1").arg(id))),
              Money(4));
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_CUOTA_IVA FROM TXSIIAA WHERE R_ID=%1 AND R_LINEA=50").arg(id))),
              Money(12));
    // "S2" without rows keeps its type in one line of zeros; "S1" writes none.
    const qint64 isp = NouA(714, "P");
    tSIIMarcFacturaEmesa s2(u'T');
    s2.TipusNoExempt = "S2";
    s2.Grava(Connexio(), isp);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1 AND R_TIPO='T' AND R_TIPO_NOEX='S2'").arg(isp)), 1);
    tSIIMarcFacturaEmesa s1(u'P');
    s1.TipusNoExempt = "S1";
    // The flag is set so that the missing line can only come from "S1" having no rows, and not
    // from the frame being taken as unchanged.
    s1.SubjectesModificades = true;
    s1.Grava(Connexio(), isp);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1 AND R_TIPO='P'").arg(isp)), 0);
}

// The import writes every VAT line of an invoice; a change of one of them rewrites them all,
// never only the first six.
TEST_P(MantenimentBDTest, FramesWithMoreThanSixLinesKeepThemAllOnSave)
{
    CreaEmpresaSII(769);
    const qint64 emesa = NouA(769, "P");
    Insereix("TXSIIB", DbParams({{"R_ID", 769001}, {"R_EMPRESA", 769}, {"R_NUM_FAC", "R-9"}}));
    // The nine lines go straight into the tables. Each has its own amounts, base 100 × i on the
    // issued side, so a lost or moved line can be recognised by its value.
    for (int i = 1; i <= 9; ++i) {
        Insereix("TXSIIAA", DbParams({{"R_ID", emesa}, {"R_TIPO", "F"}, {"R_LINEA", i}, {"R_TIPO_IVA", Imp("21")},
                                      {"R_BI", Money(100 * i).toVariant()}, {"R_CUOTA_IVA", Money(21 * i).toVariant()},
                                      {"R_TIPO_REQ", Imp("0")}, {"R_CUOTA_REQ", Imp("0")}, {"R_TIPO_NOEX", "S1"}}));
        Insereix("TXSIIBA", DbParams({{"R_ID", 769001}, {"R_TIPO", "F"}, {"R_LINEA", i}, {"R_TIPO_IVA", Imp("10")},
                                      {"R_BI", Money(10 * i).toVariant()}, {"R_CUOTA_IVA", Money(i).toVariant()},
                                      {"R_TIPO_REQ", Imp("0")}, {"R_CUOTA_REQ", Imp("0")}, {"R_POR_AGP", Imp("0")},
                                      {"R_IMP_AGP", Imp("0")}}));
    }
    tSIIMarcFacturaEmesa marc(u'F');
    marc.Carrega(Connexio(), emesa);
    ASSERT_EQ(marc.Subjectes.size(), 9);
    marc.Subjectes[0].QuotaIVA = Money(22);
    marc.SubjectesModificades = true;
    marc.Grava(Connexio(), emesa);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIAA WHERE R_ID=%1 AND R_LINEA<50").arg(emesa)), 9);
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT R_BI FROM TXSIIAA WHERE R_ID=%1 AND R_LINEA=9").arg(emesa))),
              Money(900));
    tSIIMarcFacturaRebuda rebuda(u'F');
    rebuda.Carrega(Connexio(), 769001);
    ASSERT_EQ(rebuda.Linies.size(), 9);
    rebuda.Modificades = true;
    rebuda.Grava(Connexio(), 769001);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIBA WHERE R_ID=769001"), 9);
    // The quotas are 1 to 9, which add up to 45. With only six lines loaded the total would be 21.
    EXPECT_EQ(rebuda.CalculaTotalDeduible(), Money(45));
}

TEST_P(MantenimentBDTest, ReceivedFrameAndRelationLists)
{
    CreaEmpresaSII(715);
    Insereix("TXSIIB", DbParams({{"R_ID", 715001}, {"R_EMPRESA", 715}, {"R_NUM_FAC", "R-1"}}));
    tSIIMarcFacturaRebuda isp(u'I');
    isp.Linies << tSIILiniaIVA{Money(21), Money(100), Money(21), Money(), Money(), Money(10), Money(10)};
    isp.Grava(Connexio(), 715001);  // not modified: nothing
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIBA WHERE R_ID=715001"), 0);
    isp.Modificades = true;
    isp.Grava(Connexio(), 715001);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIBA WHERE R_ID=715001 AND R_TIPO='I' AND R_IMP_AGP=0 AND R_POR_AGP=0"), 1);
    tSIIMarcFacturaRebuda desglos(u'F');
    desglos.Linies << tSIILiniaIVA{Money(), Money(100), Money(), Money(), Money(), Money(), Money()}
                   << tSIILiniaIVA{Money(21), Money(100), Money(21), Money(5), Money(5), Money(2), Money(2)};
    // The second line gives 21 + 5 + 2 = 28: quota, surcharge and the last amount. The line
    // without a rate adds nothing for its base of 100.
    EXPECT_EQ(desglos.CalculaTotalDeduible(), Money(28));
    // Lists: loaded unchanged, written once changed, read back in order.
    tSIILlistaDades immobles{{QStringLiteral("1") + cSeparadorSII + "REF1"}, tSIIEstatLlista::CarregatiSiModificat};
    // This record also gets the id 715001, the same as the received invoice above. They do not
    // meet, because each book has its own tables for records and lists.
    const qint64 a = NouA(715, "P");
    GravaRelacioSII(Connexio(), tSIITipusRelacio::DatosInmuebleEmeses, a, immobles);
    tSIILlistaDades llegida;
    CarregaRelacioSII(Connexio(), tSIITipusRelacio::DatosInmuebleEmeses, a, llegida);
    EXPECT_EQ(llegida.Items, immobles.Items);
    EXPECT_EQ(llegida.Estat, tSIIEstatLlista::CarregatiNoModificat);
    tSIILlistaDades rectificades{{QStringLiteral("03/02/18") + cSeparadorSII + "F-9"}, tSIIEstatLlista::CarregatiSiModificat};
    GravaRelacioSII(Connexio(), tSIITipusRelacio::RectificadesRebudes, 715001, rectificades);
    // The entry's short date is read as day, month and two-digit year, so "03/02/18" is stored as
    // 3 February 2018.
    EXPECT_EQ(Valor("SELECT R_FECH_FAC FROM TXSIIBB WHERE R_ID=715001 AND R_TIPO='R'").toDate(), QDate(2018, 2, 3));
    // An unchanged list is not rewritten.
    Connexio().ExecSQL("DELETE FROM TXSIIBB WHERE R_ID=715001");
    // The first write left the list as unmodified. With its rows now gone from the table, a count
    // of 0 shows that nothing was written again.
    GravaRelacioSII(Connexio(), tSIITipusRelacio::RectificadesRebudes, 715001, rectificades);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIBB WHERE R_ID=715001"), 0);
}

TEST_P(MantenimentBDTest, BulkDeleteKeepsWhatTheAgencyHolds)
{
    CreaEmpresaSII(716);
    CreaEmpresaSII(717);
    const QDate d(2018, 3, 1);
    QList<qint64> ids;
    // The ids keep the order of this list: 0 is the plain pending record, 1 the pending one with
    // an error, 2 the "E", and 3 to 6 are "C", "I", "B" and "X".
    for (const auto& [estat, error] :
         {std::pair{"P", ""}, {"P", "1104"}, {"E", ""}, {"C", ""}, {"I", ""}, {"B", ""}, {"X", ""}})
        ids << NouA(716, estat, error);
    // One day after the end of the range used below. This record and the one of company 717 must
    // survive both deletions.
    const qint64 fora = NouA(716, "P", "", "", QDate(2018, 3, 11));
    const qint64 altra = NouA(717, "P");
    // With false as the last argument only two of the seven go: the pending record without an
    // error and the "E".
    auto r = EsborraRegistresLlibreSII(Connexio(), "TXSIIA", 716, d, QDate(2018, 3, 10), false);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.Esborrats, 2);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID IN (%1,%2)").arg(ids[0]).arg(ids[2])), 0);
    // A range that ends before it begins deletes nothing, even when the last argument asks for all
    // the states.
    EXPECT_EQ(EsborraRegistresLlibreSII(Connexio(), "TXSIIA", 716, QDate(2018, 3, 10), d, true).Esborrats, 0);
    r = EsborraRegistresLlibreSII(Connexio(), "TXSIIA", 716, d, QDate(2018, 3, 10), true);
    // The five records the first run had to keep go now, but still only those of this company and
    // within the dates.
    EXPECT_EQ(r.Esborrats, 5);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID IN (%1,%2)").arg(fora).arg(altra)), 2);
    // A failing statement reports the engine's message.
    EXPECT_FALSE(EsborraRegistresLlibreSII(Connexio(), "TXSIIZ", 716, d, d, true).Ok);
}

// The delete dialog's definition: its questions by book, and its run from the answers, with
// Ctrl held, and over a failing statement that the framework shows while the questions stay.
TEST_P(MantenimentBDTest, DeleteDialogAsksTheRangeAndDeletesFromItsAnswers)
{
    // The user's date is fixed because both date questions offer it as their initial answer.
    context->PosaDataUsuari(QDateTime(QDate(2018, 3, 5), QTime()));
    tSIIMantenimentDialegEsborrar dialeg;
    const auto preguntes = [&](const char* parTaula) {
        return dialeg.DefineixPreguntes(context, DbParams({{"NomTaula", parTaula}, {"TagPestanya", 60001}, {"Empresa", 720}}));
    };
    const auto a = preguntes("TXSIIA");
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[0].Tipus, tM72DialegDefTipusObjecteTitol);
    EXPECT_EQ(a[0].DonaCaption(), TexteSII(62450) + u' ' + TexteSII(60001));
    EXPECT_EQ(a[0].Color, 0xEA7500u);
    for (int i : {1, 2}) {
        EXPECT_EQ(a[i].Name, i == 1 ? QStringLiteral("FechaInicial") : QStringLiteral("FechaFinal"));
        // The tags follow the position in the list: 62451 for the first date and 62452 for the
        // last.
        EXPECT_EQ(a[i].Tag, 62450 + i);
        EXPECT_EQ(a[i].TipusEdit, tData);
        EXPECT_EQ(a[i].ValorPredefinit.toDate(), QDate(2018, 3, 5));
    }
    // For books D and H only the title is asked, without a range of dates.
    for (const char* taula : {"TXSIID", "TXSIIH"})
        EXPECT_EQ(preguntes(taula).size(), 1) << taula;

    CreaEmpresaSII(720);
    CreaEmpresaSII(721);
    const qint64 pendent = NouA(720, "P"), error = NouA(720, "P", "1104"), acceptat = NouA(720, "C");
    const qint64 fora = NouA(720, "P", "", "", QDate(2018, 3, 11));
    const qint64 altra = NouA(721, "P");
    tM72ParemetresProces p;
    p.Thread = context;
    p.Opcions = DbParams({{"NomTaula", "TXSIIA"}, {"TagPestanya", 60001}, {"Empresa", 720},
                          {"FechaInicial", QDate(2018, 3, 1)}, {"FechaFinal", QDate(2018, 3, 10)}});
    bool ctrl = false;
    // CtrlPremut gives back the function that stands for the keyboard, so it can be replaced here.
    // It keeps a reference to the local ctrl and must be taken out again before the test ends.
    tSIIMantenimentDialegEsborrar::CtrlPremut() = [&] { return ctrl; };
    dialeg.ExecutaProces(p);
    EXPECT_EQ(p.Resultat, rp_Ok);
    EXPECT_EQ(dialeg.Esborrats, 1);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID=%1").arg(pendent)), 0);
    ctrl = true;
    // The second run reports 2 and not 3: Esborrats is the number of the last run and does not add
    // up.
    dialeg.ExecutaProces(p);
    EXPECT_EQ(dialeg.Esborrats, 2);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID IN (%1,%2)").arg(error).arg(acceptat)), 0);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID IN (%1,%2)").arg(fora).arg(altra)), 2);
    tSIIMantenimentDialegEsborrar::CtrlPremut() = nullptr;

    // A failing statement: the engine's message in the framework's box, the questions stay.
    p.Opcions.fPosaValorOpcio(QStringLiteral("NomTaula"), QStringLiteral("TXSIIZ"));
    // ExecutaTractament gets no options as an argument, so the changed table name has to be handed
    // over as the dialog's answers.
    dialeg.OpcionsResposta = p.Opcions;
    QStringList missatges;
    tM72EntornProces entorn;
    // The message box is replaced by a function that keeps title and text and answers mrOk, so
    // nothing waits for a user.
    entorn.Confirma = [&](const QVariant& parTitol, const QVariant& parText, tM72BotonsDlg) {
        missatges << parTitol.toString() + u'|' + parText.toString();
        return int(mrOk);
    };
    EXPECT_EQ(dialeg.ExecutaTractament(entorn), 0);
    ASSERT_EQ(missatges.size(), 1);
    EXPECT_TRUE(missatges[0].startsWith(QStringLiteral("60000|"))) << missatges[0].toStdString();
    // The prefix "60000|" is six characters long, so a size above 7 means that a text from the
    // engine follows it.
    EXPECT_GT(missatges[0].size(), 7);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TXSIIA WHERE R_ID=%1").arg(fora)), 1);
}

TEST_P(MantenimentBDTest, OpeningCheckForgetsTestSubmissionsOfEveryCompany)
{
    CreaEmpresaSII(718);
    CreaEmpresaSII(719);
    // Other cases' headers hold no submission before the start.
    for (char llibre = 'A'; llibre <= 'H'; ++llibre)
        Connexio().ExecSQL(QStringLiteral("UPDATE TXSII SET D_FECHP_%1=NULL WHERE D_FECHP_%1<:D").arg(llibre),
                           DbParams({{"D", QDate(2017, 7, 1)}}));
    // Both dates are on the right side of the limit: 1 July 2017 itself no longer counts as a test
    // submission, so the first call must not ask anything.
    Insereix("TXSII", DbParams({{"D_EMPRESA", 718}, {"D_FECHP_C", QDate(2017, 7, 1)}}));
    Insereix("TXSII", DbParams({{"D_EMPRESA", 719}, {"D_FECHP_B", QDate(2017, 8, 1)}}));
    NouA(719, "C");
    QList<int> preguntes;
    auto confirma = [&](int parText) {
        preguntes << parText;
        return true;
    };
    const QDate avui(2018, 3, 1);
    EXPECT_TRUE(VerificaSIIPeriodeTest(Connexio(), false, confirma, avui));
    EXPECT_TRUE(preguntes.isEmpty());
    // One day earlier, and in one book of one company only: this is enough for the question to
    // come up.
    Connexio().ExecSQL("UPDATE TXSII SET D_FECHP_H=:D WHERE D_EMPRESA=718", DbParams({{"D", QDate(2017, 6, 30)}}));
    EXPECT_TRUE(VerificaSIIPeriodeTest(Connexio(), true, confirma, avui));  // test mode never asks
    EXPECT_TRUE(preguntes.isEmpty());
    // The comma keeps the question in the list and then answers no. The call must return false and
    // leave the records as they were.
    EXPECT_FALSE(VerificaSIIPeriodeTest(Connexio(), false, [&](int t) { return confirma(t), false; }, avui));
    EXPECT_GT(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=719"), 0);
    EXPECT_TRUE(VerificaSIIPeriodeTest(Connexio(), false, confirma, avui));
    // Two entries for two calls: each one asked a single time, and the call in test mode added
    // none.
    EXPECT_EQ(preguntes, (QList<int>{60185, 60185}));
    // Answering yes empties the table for all the companies, also for 719, whose own header has no
    // date before the limit. Cases that run afterwards cannot count on rows written by earlier
    // ones.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA"), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSII WHERE D_FECHP_B IS NOT NULL OR D_FECHP_C IS NOT NULL"), 0);
}

// The rule cases above need no database and run once; only the cases of this fixture are repeated
// for each engine.
INSTANTIATE_TEST_SUITE_P(Engines, MantenimentBDTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
