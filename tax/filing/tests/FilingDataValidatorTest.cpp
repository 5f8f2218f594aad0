/*
 * Checks the warnings raised about a declarant's data before filing, the numbered texts behind
 * them, the choice of a writer from its class name, and the clean-up of names for the records. The
 * warning cases fill a tM72DadesTelematic, run its checks and compare the whole Avisos list, so an
 * extra, missing or reordered warning fails. Expected messages are built from the same numbered
 * texts as the real ones, so a change of wording breaks nothing. The cases share only the global
 * EntornTelematic(), which the one that changes it puts back.
 */
#include "FilingDataValidator.h"
#include "FilingKinds.h"
#include "FilingRecordHelpers.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

// A legal entity that raises no warning: its NIF starts with a letter, the representative's name
// has its comma, and the locality has both postcode and town. A case spoils one field and expects
// just that field's warning.
tM72DadesTelematic EntitatCompleta()
{
    tM72DadesTelematic dades;
    dades.NumEmpresa = "1";
    dades.NifEmpresa = "B12345678";
    dades.NomEmpresa = "ACME SL";
    dades.TelefonEmpresa = "931234567";
    dades.NifRepresentant = "12345678Z";
    dades.NomRepresentant = "ROCA, PERE";
    dades.DomiciliFiscal = "MAJOR 1";
    dades.CPiLocalitatFiscal = "08001 BARCELONA";
    return dades;
}

QString Text(int parNumero)
{
    return TexteValidacio(parNumero);
}

TEST(FilingDataValidatorTest, LegalEntitiesNeedTheirRepresentative)
{
    tM72DadesTelematic dades = EntitatCompleta();
    dades.ValidaDadesBasiques();
    EXPECT_TRUE(dades.Avisos.isEmpty());
    dades.NifRepresentant.clear();
    dades.NomRepresentant.clear();
    dades.ValidaDadesBasiques();
    EXPECT_EQ(dades.Avisos, QStringList{Text(2902)});
    dades.NifRepresentant = "12345678Z";
    dades.NomRepresentant = "PERE ROCA";
    // The list ends with 2906 alone, without the 2902 of the previous call: while
    // CalMostrarEmpresa is unset, each call starts the list afresh.
    dades.ValidaDadesBasiques();
    EXPECT_EQ(dades.Avisos, QStringList{Text(2906)});
}

TEST(FilingDataValidatorTest, NaturalPersonsNameSurnamesACommaAndTheFirstName)
{
    // Exactly one comma is accepted: none and two both give 2907.
    const struct {
        const char* nom;
        bool avis;
    } casos[] = {{"GARCIA, JUAN", false}, {"GARCIA JUAN", true}, {"GARCIA, JUAN, PEDRO", true}};
    for (const auto& c : casos) {
        tM72DadesTelematic dades = EntitatCompleta();
        // A NIF that starts with a digit makes the declarant a natural person, who may leave the
        // representative blank without getting 2902.
        dades.NifEmpresa = "12345678Z";
        dades.NomEmpresa = c.nom;
        dades.NifRepresentant.clear();
        dades.NomRepresentant.clear();
        dades.ValidaDadesBasiques();
        EXPECT_EQ(dades.Avisos, c.avis ? QStringList{Text(2907)} : QStringList()) << c.nom;
    }
    tM72DadesTelematic dades = EntitatCompleta();
    // Both NIFs are the same once letter case and outer spaces are ignored, and a representative
    // equal to the declarant gives 2903.
    dades.NifEmpresa = "12345678z";
    dades.NomEmpresa = "GARCIA, JUAN";
    dades.NifRepresentant = " 12345678Z";
    dades.ValidaDadesBasiques();
    EXPECT_EQ(dades.Avisos, QStringList{Text(2903)});
}

TEST(FilingDataValidatorTest, AddressTelephoneContactAndTaxOffice)
{
    // The field needs a postcode and a town together; either one alone gives 2904, as does a
    // blank.
    const struct {
        const char* localitat;
        bool avis;
    } llocs[] = {{"BARCELONA", true}, {"08001", true}, {"08001 BARCELONA", false}, {"", true}};
    for (const auto& c : llocs) {
        tM72DadesTelematic dades = EntitatCompleta();
        dades.CPiLocalitatFiscal = c.localitat;
        dades.ValidaDadesBasiques();
        EXPECT_EQ(dades.Avisos, c.avis ? QStringList{Text(2904)} : QStringList()) << c.localitat;
    }
    // A blank NIF: no identity checks, but everything else still is.
    tM72DadesTelematic dades;
    dades.NomRepresentant = "SIN COMA";
    dades.CalValidarPersonaContacte = true;
    dades.CalAdmHisenda = true;
    dades.ValidaDadesBasiques();
    // The order counts, since whole lists are compared. 2902 is absent although the
    // representative's NIF is blank, because that check depends on the declarant's kind of NIF.
    EXPECT_EQ(dades.Avisos, (QStringList{Text(2901), Text(2906), Text(2904), Text(2905), Text(2915), Text(2908)}));
}

TEST(FilingDataValidatorTest, WarningsOfSeveralCompaniesAccumulateWithTheirNumber)
{
    tM72DadesTelematic dades = EntitatCompleta();
    // With this flag a call adds to the list instead of restarting it, and puts the company number
    // before each warning, so companies 1 and 7 both remain after two calls.
    dades.CalMostrarEmpresa = true;
    dades.TelefonEmpresa.clear();
    dades.ValidaDadesBasiques();
    dades.NumEmpresa = "7";
    dades.ValidaDadesBasiques();
    EXPECT_EQ(dades.Avisos, (QStringList{"Empresa 1: " + Text(2905), "Empresa 7: " + Text(2905)}));

    QList<tTXMissatgeValidacio> vistos;
    EntornTelematic().Pregunta = [&](const tTXMissatgeValidacio& m) {
        vistos << m;
        return mrTXCancel;
    };
    EXPECT_TRUE(dades.MostraAvisos(0));
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0].Botons, 4 | 8);  // the box's OK and Cancel buttons
    // All warnings go into a single box: the heading text, a carriage return, then one warning per
    // line. Showing them also empties the list.
    EXPECT_EQ(vistos[0].Texte, Text(2940) + "\rEmpresa 1: " + Text(2905) + "\nEmpresa 7: " + Text(2905));
    EXPECT_TRUE(dades.Avisos.isEmpty());
    // Nothing to show: false, and no box.
    tM72DadesTelematic correcte = EntitatCompleta();
    EXPECT_FALSE(correcte.MostraAvisos(0));
    EXPECT_EQ(vistos.size(), 1);
    // The handler holds a reference to the local list vistos, so it must not outlive this function
    // in the global environment.
    EntornTelematic() = tTXEntornTelematic();
}

TEST(FilingDataValidatorTest, FieldValuesOutsideTheAgencysCharacters)
{
    tM72DadesTelematic dades;
    dades.ValidaValorAlfabetic("NOMBRE", "GARCIA");
    dades.ValidaValorAlfanumeric("DOMICILIO", "MAYOR, 12");
    EXPECT_TRUE(dades.Avisos.isEmpty());
    // The digit is what fails the alphabetic check, since the alphanumeric one accepted "MAYOR,
    // 12"; there the parentheses fail. Neither call clears the list, so both warnings stay.
    dades.ValidaValorAlfabetic("NOMBRE", "GARCIA 2");
    dades.ValidaValorAlfanumeric("DOMICILIO", "MAYOR (12)");
    EXPECT_EQ(dades.Avisos, (QStringList{Text(2909).arg("NOMBRE", "GARCIA 2"), Text(2910).arg("DOMICILIO", "MAYOR (12)")}));
    // The expected list comes from the same texts, so it cannot show by itself that text 2909
    // exists.
    EXPECT_FALSE(Text(2909).isEmpty());
}

// A numbered text filled with its values: every value reaches the message, placed at its marker
// or, when the text lacks it, after the text; a value's own "%n" is left as it is.
TEST(FilingDataValidatorTest, TextsFilledWithTheirValuesLoseNone)
{
    // The last two rows of the table depend on these conditions: text 2905 has no marker, so its
    // value goes after it, and 999999 has no text, so the values stand alone.
    ASSERT_FALSE(Text(2905).contains(u'%'));
    ASSERT_TRUE(Text(999999).isEmpty());
    const struct {
        int numero;
        QStringList valors;
        // In the second row "%2" fills the only marker and must survive as typed. Filling the
        // values one after another with arg() would replace it with X, giving "Empresa X" instead
        // of "Empresa %2 X".
        QString esperat;
    } casos[] = {
        {2941, {"0012"}, "Empresa 0012"},
        {2941, {"%2", "X"}, "Empresa %2 X"},
        {2909, {"NOMBRE", "GARCIA 2"}, Text(2909).arg("NOMBRE", "GARCIA 2")},
        {2905, {"7"}, Text(2905) + " 7"},
        {999999, {"1", "303"}, "1 303"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TexteValidacio(c.numero, c.valors), c.esperat) << c.numero;
}

TEST(FilingKindsTest, KindFromTheClassNameAndFormIdentifiers)
{
    // The prefix decides the kind: tTXT, tTXTE, tTXL or tTXLE. Among these rows only the tTXTE
    // classes have a form identifier; the batch tTXLE ones give an empty text.
    const struct {
        const char* classe;
        tTXTipusDefinicio tipus;
        const char* identificador;
    } casos[] = {{"tTXT111", tfDec_Telematic, ""},         {"tTXTE111", tfDec_TelematicDirecte, "d111_2017"},
                 {"tTXL111", tfDec_TelematicLots, ""},     {"tTXLE111", tfDec_TelematicLotsDirecte, ""},
                 {"tTXTE123", tfDec_TelematicDirecte, "d123_2016"}, {"tTXT123", tfDec_Telematic, ""},
                 {"tTXTE202", tfDec_TelematicDirecte, "d202_2018"}, {"tTXTE390", tfDec_TelematicDirecte, "d390_2018"},
                 {"tTXTE347", tfDec_TelematicDirecte, "d347_2018"}, {"tTXLE349", tfDec_TelematicLotsDirecte, ""},
                 {"tTXTE349", tfDec_TelematicDirecte, "d349_2018"}};
    for (const auto& c : casos) {
        const auto classe = DonaClasseTelematic(c.classe);
        ASSERT_NE(classe, nullptr) << c.classe;
        EXPECT_EQ(classe->NomClasse(), c.classe);
        EXPECT_EQ(classe->TipusProces(), c.tipus) << c.classe;
        EXPECT_EQ(classe->Model(), QString(c.classe).right(3));
        EXPECT_EQ(classe->DonaIdentificadorFormulari("C:\\AEAT\\X.TXT"), c.identificador) << c.classe;
    }
    EXPECT_EQ(DonaClasseTelematic("tTXT200"), nullptr);
    // Each model with a writer must exist under all four prefixes, so a model added to the list is
    // covered without touching this test.
    for (const QString& model : ModelsAmbEscriptor())
        for (const char* prefix : {"tTXT", "tTXTE", "tTXL", "tTXLE"})
            EXPECT_NE(DonaClasseTelematic(prefix + model), nullptr) << prefix << model.toStdString();
    EXPECT_EQ(IdentificadorImpressioModel("111"), "i111_2017");
    EXPECT_EQ(IdentificadorImpressioModel("303"), "i303_2018");
    // Print and direct identifiers are separate: 123, 202 and 349 have a direct form above but
    // none for printing.
    for (const char* model : {"123", "180", "184", "190", "193", "200", "202", "349"})
        EXPECT_EQ(IdentificadorImpressioModel(model), "") << model;
    EXPECT_EQ(IdentificadorDirecteModel("340"), "d340_2017");
}

}  // namespace

namespace {

// A field left out of the pairs is never set in the row, which differs from one set to blanks.
tTXFilaTelematic Fila(const QList<std::pair<QString, QString>>& parCamps)
{
    tTXFilaTelematic fila;
    for (const auto& [camp, valor] : parCamps)
        fila.Posa(camp, valor);
    return fila;
}

TEST(FilingNamesTest, DeclarantAndRepresentantNames)
{
    // A person's name splits at the comma, and without one it all goes to the first name. A
    // company uses E_NOM_FIS unless blank, then E_NOMBRE, with no first name. Accents and
    // parentheses go, but Ñ stays.
    const struct {
        const char* nif;
        const char* nom;
        const char* nomFiscal;
        const char* cognoms;
        const char* primerNom;
    } casos[] = {{"12345678Z", "García López, José", "", "GARCIA LOPEZ", "JOSE"},
                 {"12345678Z", "José García", "", "", "JOSE GARCIA"},
                 {"X1234567L", "Smith (jr), John", "", "SMITH JR", "JOHN"},
                 {"B12345678", "Nombre comercial", "Peña & Hijos, S.L.", "PEÑA & HIJOS, S.L.", ""},
                 {"B12345678", "Taller (2) S.L.", "  ", "TALLER 2 S.L.", ""}};
    for (const auto& c : casos) {
        // The "?" shows up an output that was never assigned, which matters where the expected
        // value is empty.
        QString cognoms = "?";
        QString nom = "?";
        tTXABSTF::DonaNomDeclarant(Fila({{"E_NIF", c.nif},
                                         {"E_NOMBRE", QString::fromUtf8(c.nom)},
                                         {"E_NOM_FIS", QString::fromUtf8(c.nomFiscal)}}),
                                   cognoms, nom);
        EXPECT_EQ(cognoms, QString::fromUtf8(c.cognoms)) << c.nom;
        EXPECT_EQ(nom, QString::fromUtf8(c.primerNom)) << c.nom;
    }
    EXPECT_EQ(tTXABSTF::DonaNomRepresentant(Fila({{"E_REPNOMBR", QString::fromUtf8("Roca, Pèrè")}, {"E_PERSONA", "X"}})),
              "ROCA, PERE");
    // A blank E_REPNOMBR falls back to E_PERSONA, whose leading hyphen is dropped.
    EXPECT_EQ(tTXABSTF::DonaNomRepresentant(Fila({{"E_REPNOMBR", " "}, {"E_PERSONA", "-Soler, Anna"}})), "SOLER, ANNA");
    EXPECT_EQ(tTXABSTF::DonaNomRepresentant(Fila({{"E_PERSONA", "Vidal, Pau"}})), "VIDAL, PAU");
}

}  // namespace
