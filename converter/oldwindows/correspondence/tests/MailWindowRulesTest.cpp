// The old mail window's rules without the window: addresses and fax numbers of the recipient
// tables, the medium a recipient's data proposes, the source a typed number selects, the
// recipient and observations fields of the tables, the extra files' link definitions, and the
// controls and hints of each focus code.

#include "M61MAILT.Regles.h"

#include <gtest/gtest.h>

namespace {

// Feeds fixed values to the mail window's rule functions and compares what they return, so no
// window, table or spool folder is opened. The address extraction runs once per row of a parameter
// list, and the other tests call the functions directly. Where a rule depends on several facts,
// the test fills a small data struct and passes it whole. Several tests change one field of the
// same struct between calls, so each expectation depends on the assignments above it and the
// statements can't be reordered freely. The mediums are plain numbers throughout: 0 e-mail, 1 fax,
// 2 letter.
struct CasAdreces {
    const char* Text;
    const char* Esperat;
};

// The body is empty because TestWithParam already supplies GetParam(); the class exists only to
// give the parameterised suite its name.
class MailAddressExtraction : public ::testing::TestWithParam<CasAdreces> {};

TEST_P(MailAddressExtraction, OnlyBlanksColonsAndSemicolonsDelimitAnAddress)
{
    // Both sides are decoded as UTF-8, because one sample text holds an accented letter.
    EXPECT_EQ(ExtreuAdrecesEMailM61(QString::fromUtf8(GetParam().Text)), QString::fromUtf8(GetParam().Esperat));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MailAddressExtraction,
    ::testing::Values(
        // The bracketed address keeps its brackets; the "-" piece has no "@".
        CasAdreces {"Ana <ana@x.es>;-", "<ana@x.es>"},
        CasAdreces {"mailto:b@y.es", "b@y.es"},
        CasAdreces {"-", ""},
        CasAdreces {"a@x.es; b@y.es;", "a@x.es;b@y.es"},
        // The final full stop of a sentence goes; a name before the address goes.
        CasAdreces {"Escribid a Pere pere@asesoria.cat.", "pere@asesoria.cat"},
        // The blanks before a line break go, but the break delimits nothing: what follows it
        // stays with the address (the picker hands a field's lines over one by one).
        CasAdreces {"Correo: luis@a.es    \r\notro", "luis@a.es\r\notro"},
        CasAdreces {"sin dirección", ""}));

// The comma survives because it separates the extension from the number: "93 412.34.56,12" loses
// its blank and its stops and becomes "934123456,12". A leading "*" goes like any other sign.
TEST(MailFaxDigits, OnlyDigitsAndTheExtensionCommaStay)
{
    EXPECT_EQ(NomesDigitsIComes(QStringLiteral("93 412.34.56,12")), QStringLiteral("934123456,12"));
    EXPECT_EQ(NomesDigitsIComes(QStringLiteral("*93 412-34,5")), QStringLiteral("9341234,5"));
    // Text without a digit or comma leaves nothing. Qt compares a null and an empty string as
    // equal, so either result would pass.
    EXPECT_EQ(NomesDigitsIComes(QStringLiteral("fax")), QString());
}

// The e-mail is preferred, then the fax if it can be sent, then the letter; with no data at all
// the answer is again e-mail.
TEST(MailDefaultMedium, TheRecipientsDataProposeEMailLetterOrFax)
{
    TM61DadesMitja independent;
    EXPECT_EQ(DonaMitjaPerDefecte(independent), 0) << "nothing known: e-mail";
    independent.Domicili = QStringLiteral("C/ Mayor, 1");
    EXPECT_EQ(DonaMitjaPerDefecte(independent), 2) << "only a domicile proposes a letter";
    // The domicile set above is still there, so this shows that an e-mail outranks it.
    independent.EMail = QStringLiteral("a@x.es");
    EXPECT_EQ(DonaMitjaPerDefecte(independent), 0);
    // Assigning an empty value clears the domicile and the e-mail, so that the fax is the only
    // datum left.
    independent = {};
    independent.Fax = QStringLiteral("934123456");
    EXPECT_EQ(DonaMitjaPerDefecte(independent), 0) << "no fax spool: a fax alone never proposes fax";

    TM61DadesMitja ambFax;
    // These four flags together make up a usable fax spool. The tests of fax set them all, and the
    // medium button's test shows that losing one of them is enough to lose the fax.
    ambFax.Incrustada = ambFax.SpoolFax = ambFax.CarpetaSpool = ambFax.SpoolDisponible = true;
    ambFax.Fax = QStringLiteral("934123456");
    EXPECT_EQ(DonaMitjaPerDefecte(ambFax), 1);
    ambFax.EMail = QStringLiteral("-a@x.es");
    EXPECT_EQ(DonaMitjaPerDefecte(ambFax), 1) << "a \"-\" e-mail is none";
    ambFax.EMail = QStringLiteral("a@x.es");
    EXPECT_EQ(DonaMitjaPerDefecte(ambFax), 0);
    // The reset clears the spool flags as well, so they have to be set again before the next case.
    ambFax = {};
    ambFax.Incrustada = ambFax.SpoolFax = ambFax.CarpetaSpool = ambFax.SpoolDisponible = true;
    // A town without a domicile is enough to propose a letter, even when the fax spool works,
    // because there is no fax number.
    ambFax.Localitat = QStringLiteral("Girona");
    EXPECT_EQ(DonaMitjaPerDefecte(ambFax), 2);
}

// The button steps through the mediums in a ring: 0, 2, 0 without the spool and 0, 1, 2, 0 with
// it.
TEST(MailMediumButton, WithoutTheFaxSpoolEMailAndLetterAlternate)
{
    TM61DadesMitja independent;
    EXPECT_EQ(SeguentMitjaCorreuFax(0, independent), 2);
    EXPECT_EQ(SeguentMitjaCorreuFax(2, independent), 0);
    TM61DadesMitja ambFax;
    ambFax.Incrustada = ambFax.SpoolFax = ambFax.CarpetaSpool = ambFax.SpoolDisponible = true;
    EXPECT_EQ(SeguentMitjaCorreuFax(0, ambFax), 1);
    EXPECT_EQ(SeguentMitjaCorreuFax(1, ambFax), 2);
    EXPECT_EQ(SeguentMitjaCorreuFax(2, ambFax), 0);
    // The other three flags stay on, yet fax is skipped and e-mail goes straight to letter.
    ambFax.SpoolDisponible = false;
    EXPECT_EQ(SeguentMitjaCorreuFax(0, ambFax), 2);
}

// The same typed number can select a different source in each program, and the first prospective
// number is itself prospective: with 15000 as the limit, 12000 gives source 2 and 15000 gives
// source 3.
TEST(MailNumberSource, ProspectiveClientsFromTheirFirstNumber)
{
    TM61DadesFontNumero nordix;
    nordix.Programa = QStringLiteral("NORDIX7");
    nordix.ClientsPotencials = true;
    nordix.PrimerClientPotencial = 15000;
    EXPECT_EQ(FontPerNumero(QStringLiteral("12000"), nordix), 2);
    EXPECT_EQ(FontPerNumero(QStringLiteral("15000"), nordix), 3);
    EXPECT_EQ(FontPerNumero(QStringLiteral("500"), nordix), 1);
    // The limit stays at 15000 but no longer counts once prospective clients are switched off.
    nordix.ClientsPotencials = false;
    EXPECT_EQ(FontPerNumero(QStringLiteral("15000"), nordix), 2);

    TM61DadesFontNumero korva;
    korva.Programa = QStringLiteral("KORVA7");
    korva.ClientsPotencials = true;
    korva.PrimerClientPotencial = 20000;
    // The minus sign doesn't keep the number from being compared with the limit: 20001 is past
    // 20000, so source 4 is chosen.
    EXPECT_EQ(FontPerNumero(QStringLiteral("-20001"), korva), 4);
    // The current source takes part in the rule here. From source 4 a number below the limit goes
    // back to 1, while from source 2 a number above it changes nothing.
    korva.Font = 4;
    EXPECT_EQ(FontPerNumero(QStringLiteral("19999"), korva), 1);
    korva.Font = 2;
    EXPECT_EQ(FontPerNumero(QStringLiteral("25000"), korva), 2) << "only from source 1";

    TM61DadesFontNumero taxora;
    taxora.Programa = QStringLiteral("TAXORA7");
    EXPECT_EQ(FontPerNumero(QStringLiteral("123"), taxora), 1);
}

// The program name gives a family number, and the family gives the tables offered. A name that
// isn't recognised, such as "OTRO7", falls into family 2 instead of failing.
TEST(MailRecipientTables, TheTaxProgramOffersItsCompaniesWithTheirFields)
{
    EXPECT_EQ(DonaFamiliaPrograma(QStringLiteral("TAXORA7")), 7);
    EXPECT_EQ(DonaFamiliaPrograma(QStringLiteral("ZENTA7")), 6);
    EXPECT_EQ(DonaFamiliaPrograma(QStringLiteral("OTRO7")), 2);
    EXPECT_EQ(TaulesDestinatarisFamilia(7, true, QString()), QStringList {QStringLiteral("TXEMP")});
    EXPECT_EQ(TaulesDestinatarisFamilia(0, true, QString()),
              (QStringList {QStringLiteral("KVCLI"), QStringLiteral("KVPRO"), QStringLiteral("KVVEN"), QStringLiteral("KVPCL")}));
    EXPECT_EQ(TaulesDestinatarisFamilia(1, false, QString()), (QStringList {QStringLiteral("KVCLI"), QStringLiteral("KVVEN")}));
    // Family 9 has no list of its own here: it offers the table whose name is passed in.
    EXPECT_EQ(TaulesDestinatarisFamilia(9, false, QStringLiteral("QL_AGENDA")), QStringList {QStringLiteral("QL_AGENDA")});

    const TM61CampsDestinatari txemp = CampsDestinatariTaula(QStringLiteral("TXEMP"));
    EXPECT_EQ(txemp.Numero, QStringLiteral("E_NUMERO"));
    EXPECT_EQ(txemp.EMail, QStringLiteral("E_E_MAIL"));
    EXPECT_EQ(txemp.Fax, QStringLiteral("E_TELEFAX"));
    EXPECT_EQ(txemp.Pais, QStringLiteral("E_NOM_PAIS"));
    EXPECT_EQ(txemp.Idioma, QStringLiteral("E_IDIOMA"));
    // A table may lack one of the fields, and a table that isn't known gives empty names. Callers
    // must therefore check a name before they read the field.
    EXPECT_TRUE(CampsDestinatariTaula(QStringLiteral("VQCOP")).Fax.isEmpty());
    EXPECT_TRUE(CampsDestinatariTaula(QStringLiteral("ABCDE")).Numero.isEmpty());
}

// Each pair is a field name and its length, and both count. PAIS with length 10 is passed over and
// NOM_PAIS with 30 is taken. The order of the pairs matters too, since X_E_MAIL replaces the
// earlier EMAIL.
TEST(MailRecipientTables, TheDataExchangeProgramFindsItsFieldsByName)
{
    const TM61CampsDestinatari camps = CampsDestinatariPerNom({{QStringLiteral("CODIGO"), 6},
                                                               {QStringLiteral("RAZON"), 40},
                                                               {QStringLiteral("X_PERSONA"), 40},
                                                               {QStringLiteral("PAIS"), 10},
                                                               {QStringLiteral("NOM_PAIS"), 30},
                                                               {QStringLiteral("TELEFAX"), 15},
                                                               {QStringLiteral("EMAIL"), 60},
                                                               {QStringLiteral("X_E_MAIL"), 60},
                                                               {QStringLiteral("X_IDIOMA"), 2}});
    EXPECT_EQ(camps.Numero, QStringLiteral("CODIGO"));
    EXPECT_EQ(camps.Nom, QStringLiteral("RAZON"));
    EXPECT_EQ(camps.Persona, QStringLiteral("X_PERSONA"));
    EXPECT_EQ(camps.Pais, QStringLiteral("NOM_PAIS")) << "a country field of 14 or less is not one";
    EXPECT_EQ(camps.Fax, QStringLiteral("TELEFAX"));
    EXPECT_EQ(camps.EMail, QStringLiteral("X_E_MAIL")) << "a later field of the same role wins";
    EXPECT_EQ(camps.Idioma, QStringLiteral("X_IDIOMA"));

    // The same kind of table without an e-mail field: the FAX field is present, but its role is
    // left empty.
    const TM61CampsDestinatari senseCorreu =
        CampsDestinatariPerNom({{QStringLiteral("CODIGO"), 6}, {QStringLiteral("RAZON"), 40}, {QStringLiteral("FAX"), 15}});
    EXPECT_EQ(senseCorreu.Nom, QStringLiteral("RAZON"));
    EXPECT_TRUE(senseCorreu.Fax.isEmpty()) << "without an e-mail field only number and name stay";
}

// The flag chooses between two comment fields of the same table: KVCLI gives C_COMENTAR with it
// and C_OBSERVAC without it. A table without such a field gives an empty name.
TEST(MailObservations, LaterCommercialDataKeepTheirCommentsInTheDetailTable)
{
    EXPECT_EQ(CampObservacionsTaula(QStringLiteral("KVCLI"), true), QStringLiteral("C_COMENTAR"));
    EXPECT_EQ(CampObservacionsTaula(QStringLiteral("KVCLI"), false), QStringLiteral("C_OBSERVAC"));
    EXPECT_EQ(CampObservacionsTaula(QStringLiteral("TXEMP"), true), QStringLiteral("E_COMENTAR"));
    EXPECT_EQ(CampObservacionsTaula(QStringLiteral("NXUSP"), false), QString());
    EXPECT_EQ(CampObservacionsTaula(QStringLiteral("ZZZZZ"), false), QString()) << "a table not listed has none";
}

TEST(MailExtraFiles, CodesLinkedTablesAndTheirDefinitions)
{
    // A code that starts with two digits takes the module's letters in their place, so "12CAR" in
    // module TX is TXCAR. A code that starts with letters is already a table name and stays as it
    // is.
    EXPECT_EQ(TaulaFitxerExtra(QStringLiteral("12CAR"), QStringLiteral("TX")), QStringLiteral("TXCAR"));
    EXPECT_EQ(TaulaFitxerExtra(QStringLiteral("KVCLI"), QStringLiteral("TX")), QStringLiteral("KVCLI"));
    // The group is the two digits when the code has them, and otherwise the three letters after
    // the module's: KVCLI gives CLI.
    EXPECT_EQ(CodiGrupFitxerExtra(QStringLiteral("12CAR")), QStringLiteral("12"));
    EXPECT_EQ(CodiGrupFitxerExtra(QStringLiteral("KVCLI")), QStringLiteral("CLI"));

    // The zero character separates the parts of these texts, so it has to be joined in as a QChar
    // between the literals.
    const QChar z(0);
    // The blanks around TXCAR are trimmed. The two separators in a row make an empty name, so
    // TXOTR after them is never reached.
    EXPECT_EQ(TaulesEnllacadesFitxerExtra(QStringLiteral("TXEMP") + z + QStringLiteral(" TXCAR ") + z + z + QStringLiteral("TXOTR")),
              (QStringList {QStringLiteral("TXEMP"), QStringLiteral("TXCAR")}))
        << "an empty name ends the list";
    // A definition has four parts in a fixed order: table, tag, key field and master field.
    const QString emp = QStringLiteral("TXEMP") + z + QStringLiteral("TAG1") + z + QStringLiteral("E_NUMERO") + z + QStringLiteral("C_EMPRE");
    const QString car = QStringLiteral("TXCAR") + z + QStringLiteral("TAG2") + z + QStringLiteral("K_CODI") + z + QStringLiteral("C_CARGO");
    // The definitions lie one after another in a single text with blanks between them. One is
    // returned for each table asked for, in the order of the list and without those blanks.
    const QStringList definicions =
        DefinicionsEnllacosFitxerExtra({QStringLiteral("TXEMP"), QStringLiteral("TXCAR")}, emp + QStringLiteral("  ") + car);
    ASSERT_EQ(definicions.size(), 2);
    EXPECT_EQ(definicions[0], emp);
    EXPECT_EQ(definicions[1], car);
    const TM61EnllacTaula enllac = LlegeixDefinicioEnllac(definicions[1]);
    EXPECT_EQ(enllac.Taula, QStringLiteral("TXCAR"));
    EXPECT_EQ(enllac.Tag, QStringLiteral("TAG2"));
    EXPECT_EQ(enllac.CampClau, QStringLiteral("K_CODI"));
    EXPECT_EQ(enllac.CampMestre, QStringLiteral("C_CARGO"));
    // A table of recipients may need a link of its own, as VQCOP does in module VQ; an empty link
    // means that none is needed.
    EXPECT_EQ(EnllacTaulaDestinataris(QStringLiteral("VQ"), QStringLiteral("VQCOP")).Tag, QStringLiteral("TAG3"));
    EXPECT_TRUE(EnllacTaulaDestinataris(QStringLiteral("TX"), QStringLiteral("TXEMP")).Buit());
}

// One struct goes through the whole sequence, and every state is computed anew from it. The
// comments below name only what changes at each step.
TEST(MailControlsByFocusCode, ButtonsFollowTheFieldAndTheMessage)
{
    TM61DadesControlsMail d;
    d.EmpresaOberta = true;
    d.CarpetaSpool = true;
    d.SpoolDisponible = true;
    d.Incrustada = true;
    d.CodiFocus = 5;
    TM61EstatControlsMail e = EstatControlsMail(d);
    EXPECT_TRUE(e.F3) << "the number searches with a company open";
    EXPECT_FALSE(e.FIN) << "embedded, FIN waits for a number";
    EXPECT_TRUE(e.CorreuFax);
    EXPECT_TRUE(e.EnviosSerie);
    EXPECT_FALSE(e.Aceptar) << "a fresh window";
    EXPECT_TRUE(e.ControlsCorreuFax);
    EXPECT_FALSE(e.ControlsAdreca);

    // Two fields change at once: the focus leaves the number, and the window is no longer fresh,
    // which is what allows Aceptar.
    d.CodiFocus = 14;
    d.Fresc = false;
    e = EstatControlsMail(d);
    EXPECT_FALSE(e.CorreuFax) << "X in the subject does nothing special";
    EXPECT_TRUE(e.Aceptar);
    EXPECT_EQ(e.HintFIN, 132);

    d.CodiFocus = 21;
    e = EstatControlsMail(d);
    EXPECT_EQ(e.HintINI, 169);
    EXPECT_EQ(e.HintAceptar, 105);
    EXPECT_EQ(e.HintFIN, 246);
    EXPECT_TRUE(e.DEL);
    // Only the medium changes. The address controls take the place of the e-mail and fax controls,
    // and the hint of FIN goes from 246 to 266.
    d.Medi = 2;
    e = EstatControlsMail(d);
    EXPECT_EQ(e.HintFIN, 266) << "a single letter prints";
    EXPECT_TRUE(e.ControlsAdreca);
    EXPECT_FALSE(e.ControlsCorreuFax);
    EXPECT_TRUE(e.NomPais);
    // In a series the address controls go again, since the letter is chosen for many recipients,
    // and the hint of FIN becomes 269.
    d.Serie = true;
    e = EstatControlsMail(d);
    EXPECT_EQ(e.HintFIN, 269);
    EXPECT_TRUE(e.SeleccioCarta);
    EXPECT_FALSE(e.ControlsAdreca);
    // For a package the hint 246, which belonged to FIN in the e-mail case above, moves to
    // Aceptar, and FIN is switched off.
    d.Tipus = 3;
    e = EstatControlsMail(d);
    EXPECT_EQ(e.HintFIN, 132) << "a package";
    EXPECT_FALSE(e.FIN) << "a package with a spool folder does not end at the buttons";
    EXPECT_FALSE(e.EditAdjunts);
    EXPECT_EQ(e.HintAceptar, 246);

    // A new struct with no spool folder and no open company set, so that nothing from the sequence
    // above affects the result.
    TM61DadesControlsMail sensePool;
    sensePool.CodiFocus = 21;
    sensePool.Medi = 2;
    EXPECT_TRUE(EstatControlsMail(sensePool).FIN) << "a letter ends without a spool folder";
    sensePool.Medi = 0;
    EXPECT_FALSE(EstatControlsMail(sensePool).FIN);
    EXPECT_EQ(EstatControlsMail(sensePool).HintAceptar, 246);
}

// The numbers are text codes, and 0 as the second title means that there is none. A series has
// both titles, and its button changes letter from S to I.
TEST(MailTitles, MediumAndSeriesChooseTheTitlesAndTheSeriesButton)
{
    const TM61TitolsMitja carta = TitolsMitja(2, false, false);
    EXPECT_EQ(carta.Titol1, 1314);
    EXPECT_EQ(carta.Titol2, 0);
    EXPECT_EQ(carta.TextSerie, 1370);
    EXPECT_EQ(carta.LletraSerie, u'S');
    const TM61TitolsMitja serie = TitolsMitja(1, true, true);
    EXPECT_EQ(serie.Context, 16650);
    EXPECT_EQ(serie.Titol1, 1318);
    EXPECT_EQ(serie.Titol2, 1316);
    EXPECT_EQ(serie.TextSerie, 1489);
    EXPECT_EQ(serie.LletraSerie, u'I');
    EXPECT_EQ(TitolsMitja(0, false, true).TextSerie, 1488);
}

TEST(MailNumberLabel, TheTableNameFollowsTheNumberWord)
{
    EXPECT_EQ(TextEtiquetaEmpresa(QStringLiteral("VQCOP")), 1301);
    EXPECT_EQ(TextEtiquetaEmpresa(QStringLiteral("TXEMP")), 1302);
    EXPECT_EQ(NomEtiquetaTaula(QStringLiteral("Nº Empresa|Número de la empresa")), QStringLiteral("Empresa"));
    // The first word is dropped and the rest is cut to 25 characters, which here ends in the
    // middle of "cadena".
    EXPECT_EQ(NomEtiquetaTaula(QStringLiteral("Código Cliente potencial de la cadena hotelera")),
              QStringLiteral("Cliente potencial de la c"));
    // With a single word nothing follows it, so the name is empty.
    EXPECT_EQ(NomEtiquetaTaula(QStringLiteral("Empresas")), QString());
}

}  // namespace
