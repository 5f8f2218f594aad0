// The old mail window's sending rules without windows: the checks of a message in their order,
// the road a message takes, the attachment entries and texts, the package subject prefixes, the
// fixed-width body of a direct e-mail and the ten-attachment limit.

#include "MailSending.Regles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Separators used inside attachment strings: code 2 stands between a path and the name shown for
// it, code 4 before each file of an entry, and code 7 on both sides of an RTF that is to be
// merged.
const QChar k2 = QChar(2);
const QChar k4 = QChar(4);
const QChar k7 = QChar(7);

// A message that passes every check: an e-mail with text, subject and address.
TM61DadesValidacio CorreuCorrecte()
{
    TM61DadesValidacio dades;
    dades.Medi = kMitjaEMail;
    dades.TextBuit = false;
    dades.Assumpte = QStringLiteral("Modelo 303");
    dades.AddrEMail = QStringLiteral("ana@x.es");
    // Not needed for an e-mail. It is filled in so that a case can change Medi to fax and still
    // have a message that passes.
    dades.Fax = QStringLiteral("934123456");
    // A letter may carry the file with this name although it has no RTF extension, which one of
    // the cases below checks.
    dades.NomTemporalCua = QStringLiteral("/tmp/TXEMLA");
    return dades;
}

// Canvi spoils a valid message in one or more ways. Text is the number of the message text
// expected, with 0 for a message that passes, and Camp the field that goes with it, Cap when there
// is none.
struct CasValidacio {
    const char* Nom;
    std::function<void(TM61DadesValidacio&)> Canvi;
    int Text;
    TM61CampValidacio Camp;
};

// The cases fix this order: text, subject, then the recipient. An empty text is accepted when
// there is an attachment, and a message of a series skips the recipient checks. A fax needs its
// number before its attachments are looked at. A letter takes an RTF, whatever the case of the
// extension, or the queue file.
class MailSendingChecks : public ::testing::TestWithParam<CasValidacio> {};

TEST_P(MailSendingChecks, TheFirstFailingCheckGivesItsTextAndField)
{
    // Each case starts again from a message that passes, so a failure comes from Canvi and from
    // nothing else.
    TM61DadesValidacio dades = CorreuCorrecte();
    GetParam().Canvi(dades);
    const TM61ResultatValidacio resultat = ValidaDadesEnviament(dades);
    EXPECT_EQ(resultat.Text, GetParam().Text);
    EXPECT_EQ(resultat.Camp, GetParam().Camp);
}

// Every case breaks more than one check where the order matters: the earlier text wins.
INSTANTIATE_TEST_SUITE_P(
    InOrder, MailSendingChecks,
    ::testing::Values(
        CasValidacio{"EmptyTextAndSubject", [](auto& d) { d.TextBuit = true; d.Assumpte.clear(); }, 1341,
                     TM61CampValidacio::Editor},
        CasValidacio{"EmptyTextWithAnAttachmentGoesOn",
                     [](auto& d) { d.TextBuit = true; d.RutesAdjunts = {QStringLiteral("/a.pdf")}; d.Assumpte = " "; },
                     1462, TM61CampValidacio::Asunto},
        CasValidacio{"SubjectBeforeAddress", [](auto& d) { d.Assumpte.clear(); d.AddrEMail.clear(); }, 1462,
                     TM61CampValidacio::Asunto},
        CasValidacio{"SeriesSkipsTheRecipientChecks", [](auto& d) { d.Serie = true; d.AddrEMail.clear(); }, 0,
                     TM61CampValidacio::Cap},
        CasValidacio{"FaxWithoutNumber",
                     [](auto& d) { d.Medi = kMitjaFax; d.Fax = " "; d.RutesAdjunts = {"/a.pdf", "/b.pdf"}; }, 1340,
                     TM61CampValidacio::Fax},
        CasValidacio{"FaxWithTwoAttachments", [](auto& d) { d.Medi = kMitjaFax; d.RutesAdjunts = {"/a.rtf", "/b.rtf"}; },
                     1447, TM61CampValidacio::Adjunts},
        CasValidacio{"LetterWithAPdf", [](auto& d) { d.Medi = kMitjaCarta; d.RutesAdjunts = {"/a.pdf"}; }, 1447,
                     TM61CampValidacio::Adjunts},
        CasValidacio{"LetterWithAnRtfTemplate", [](auto& d) { d.Medi = kMitjaCarta; d.RutesAdjunts = {"/c/Carta.RTF"}; },
                     0, TM61CampValidacio::Cap},
        CasValidacio{"LetterWithTheQueueFile", [](auto& d) { d.Medi = kMitjaCarta; d.RutesAdjunts = {"/tmp/TXEMLA"}; },
                     0, TM61CampValidacio::Cap},
        CasValidacio{"EmailWithManyAttachmentsIsNotAskedAbout",
                     [](auto& d) { d.RutesAdjunts = {"/a.pdf", "/b.pdf", "/c.xls"}; }, 0, TM61CampValidacio::Cap},
        CasValidacio{"EmailWithoutAt", [](auto& d) { d.AddrEMail = QStringLiteral("ana.x.es"); }, 1331,
                     TM61CampValidacio::AddrEMail},
        CasValidacio{"CrmWithoutNumber", [](auto& d) { d.CRMMarcat = true; d.Numero = "  "; }, 1343,
                     TM61CampValidacio::Numero},
        CasValidacio{"AllWell", [](auto&) {}, 0, TM61CampValidacio::Cap}),
    [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

// The cases above run under the name InOrder/MailSendingChecks, so a plain test may use the same
// suite name without a clash.
TEST(MailSendingChecks, OnlyAFaxThatPassesAsksAboutSmallLetters)
{
    TM61DadesValidacio dades = CorreuCorrecte();
    EXPECT_FALSE(ValidaDadesEnviament(dades).ComprovaLletraPetita);
    dades.Medi = kMitjaFax;
    EXPECT_TRUE(ValidaDadesEnviament(dades).ComprovaLletraPetita);
    // Without a number the fax fails its check, and the flag goes back to false although the
    // medium is still fax. A caller has to look at the flag of the latest result.
    dades.Fax.clear();
    EXPECT_FALSE(ValidaDadesEnviament(dades).ComprovaLletraPetita);
}

TEST(MailSendingRoad, LettersPrintFaxesAndNonPackageMailsWithASpoolFolderAreSpooled)
{
    // The medium is decided first: a letter is printed even with kind 9, which sends an e-mail
    // directly, and a fax is spooled even without a folder.
    EXPECT_EQ(DonaCamiEnviament(kMitjaCarta, 9, QString()), TM61CamiEnviament::Carta);
    EXPECT_EQ(DonaCamiEnviament(kMitjaFax, 0, QString()), TM61CamiEnviament::Spool);
    EXPECT_EQ(DonaCamiEnviament(kMitjaEMail, 0, QStringLiteral("C:\\VELTR\\")), TM61CamiEnviament::Spool);
    // Kind 7 lies among the package kinds but is not one, as its empty subject prefix below also
    // shows, so it is spooled like an ordinary mail.
    EXPECT_EQ(DonaCamiEnviament(kMitjaEMail, 7, QStringLiteral("C:\\VELTR\\")), TM61CamiEnviament::Spool);
    EXPECT_EQ(DonaCamiEnviament(kMitjaEMail, 9, QStringLiteral("C:\\VELTR\\")), TM61CamiEnviament::Directe);
    // A folder name made of blanks counts as no folder, so an ordinary mail then goes directly.
    EXPECT_EQ(DonaCamiEnviament(kMitjaEMail, 1, QStringLiteral("  ")), TM61CamiEnviament::Directe);
}

TEST(MailSendingRoad, AddressesAndFaxNumbersThatCanBeSentTo)
{
    EXPECT_TRUE(EsAdrecaEnviable(QStringLiteral(" ana@x.es")));
    EXPECT_FALSE(EsAdrecaEnviable(QStringLiteral("-")));
    // A dash in front rules the address out even when a complete address follows it. Leading
    // blanks, on the other hand, do no harm.
    EXPECT_FALSE(EsAdrecaEnviable(QStringLiteral("-ana@x.es")));
    EXPECT_FALSE(EsAdrecaEnviable(QStringLiteral("  ")));
    // The semicolons become commas, the blank after one is dropped, and the one at the end leaves
    // no empty recipient.
    EXPECT_EQ(DestinatarisSMTP(QStringLiteral("ana@x.es; b@y.es;")), QStringLiteral("ana@x.es,b@y.es"));
}

TEST(MailSendingPrefix, PackagesCarryTheirMarkAndTheProgram)
{
    const QString programa = QStringLiteral("TAXORA7");
    // Kinds 2 to 6, 8 and 9 have a mark, followed by the program and a blank. 7 is a gap in the
    // middle, and numbers above 9 give an empty prefix, not an error.
    const std::vector<std::pair<int, const char*>> casos{{0, ""},       {1, ""},       {2, "@@@TAXORA7 "},
                                                         {3, "@D@TAXORA7 "}, {4, "@T@TAXORA7 "}, {5, "@E@TAXORA7 "},
                                                         {6, "@I@TAXORA7 "}, {7, ""},       {8, "@C@TAXORA7 "},
                                                         {9, "@O@TAXORA7 "}, {10, ""},      {11, ""}};
    for (const auto& [tipus, prefix] : casos)
        EXPECT_EQ(PrefixAssumptePaquet(quint8(tipus), programa), QLatin1String(prefix)) << tipus;
}

TEST(MailSendingBody, EveryBodyTagOpensAndClosesTheFixedWidthTable)
{
    // The style the body already had is replaced and not extended: font-size is gone from the
    // result. The table closes just before the end tag of the body, so the content stays inside
    // the one cell.
    const QString html = EmbolcallaCosAmpladaFixa(
        QStringLiteral("<html><head></head><body style=\"font-size:11pt\"><p>Hola</p></body></html>"), 720);
    EXPECT_EQ(html, QStringLiteral("<html><head></head><body style=\"width: 720px;\"><table border=\"0\" "
                                   "cellpadding=\"0\" cellspacing=\"0\" style=\"width: 720px;\"><tr><td "
                                   "align=\"left\" valign=\"top\" style=\"width: 720px; display: inline-block;\">"
                                   "<p>Hola</p></td></tr></table></body></html>"));
    // Text without a body tag comes back unchanged, so it gets no fixed width.
    EXPECT_EQ(EmbolcallaCosAmpladaFixa(QStringLiteral("<p>x</p>"), 720), QStringLiteral("<p>x</p>"));
}

TEST(MailSendingAttachments, EntriesKeepTheirNamesAndPaths)
{
    // A file given without a name takes that of the entry, so f.pdf is shown as "Factura", while
    // g.pdf brings its own after code 2 and keeps it.
    const QString entrada = EntradaAdjunt(QStringLiteral("Factura"), {QStringLiteral("/d/f.pdf"),
                                                                      QStringLiteral("/d/g.pdf") + k2 + "G.pdf"});
    EXPECT_EQ(entrada, QStringLiteral("Factura") + k4 + "/d/f.pdf" + k2 + "Factura" + k4 + "/d/g.pdf" + k2 + "G.pdf");
    EXPECT_EQ(NomEntradaAdjunt(entrada), QStringLiteral("Factura"));
    // With several files in the entry this gives the path of the first; FitxersEntradaAdjunt gives
    // them all.
    EXPECT_EQ(RutaEntradaAdjunt(entrada), QStringLiteral("/d/f.pdf"));
    EXPECT_EQ(FitxersEntradaAdjunt(entrada).size(), 2);
    // Without a code 4 there is no file part, and the result is an empty path, not the name.
    EXPECT_TRUE(RutaEntradaAdjunt(QStringLiteral("Solo nombre")).isEmpty());
}

TEST(MailSendingAttachments, ChosenFilesLoseTheUserPrefixAndAFirstRtfItsExtension)
{
    // The user prefix "A_" and the extension disappear from the name but not from the path, which
    // must still lead to the file. The true marks the first file; with false, as below, the
    // extension stays.
    EXPECT_EQ(EntradaFitxerTriat(QStringLiteral("/t/A_Carta.RTF"), true),
              QStringLiteral("Carta") + k4 + "/t/A_Carta.RTF" + k2 + "Carta");
    EXPECT_EQ(EntradaFitxerTriat(QStringLiteral("/t/Carta.rtf"), false),
              QStringLiteral("Carta.rtf") + k4 + "/t/Carta.rtf" + k2 + "Carta.rtf");
    // The letter in front tells whose file it is. User A may attach "A_" files and those without a
    // prefix, and "B!" files only when the last argument is true.
    EXPECT_TRUE(PotAdjuntarFitxerUsuari(QStringLiteral("A_Carta.RTF"), QLatin1Char('A'), false));
    EXPECT_FALSE(PotAdjuntarFitxerUsuari(QStringLiteral("B!Carta.RTF"), QLatin1Char('A'), false));
    EXPECT_TRUE(PotAdjuntarFitxerUsuari(QStringLiteral("B!Carta.RTF"), QLatin1Char('A'), true));
    EXPECT_TRUE(PotAdjuntarFitxerUsuari(QStringLiteral("Carta.RTF"), QLatin1Char('A'), false));
}

TEST(MailSendingAttachments, AnRtfShownWithoutExtensionIsMergedForTheRecipient)
{
    // The shown name decides, not the file: "Carta" has no extension and its path goes between two
    // codes 7, while "Nota.rtf" is sent as an ordinary attachment. This is why a chosen first RTF
    // loses its extension in EntradaFitxerTriat.
    const QStringList textos = TextsAdjuntsMissatge(
        {EntradaAdjunt(QStringLiteral("Carta"), {QStringLiteral("/t/Carta.RTF")}),
         EntradaAdjunt(QStringLiteral("Nota.rtf"), {QStringLiteral("/t/Nota.rtf")}),
         EntradaAdjunt(QStringLiteral("Factura.pdf"), {QStringLiteral("/t/f.pdf")})});
    EXPECT_EQ(textos, QStringList({k7 + QStringLiteral("/t/Carta.RTF") + k7, QStringLiteral("/t/Nota.rtf") + k2 + "Nota.rtf",
                                   QStringLiteral("/t/f.pdf") + k2 + "Factura.pdf"}));
}

TEST(MailSendingAttachments, ADirectMailTakesTenAttachmentsAndNoMore)
{
    QStringList textos;
    // Only the first text carries a name of its own after code 2. The other nine are bare paths,
    // for which the path itself serves as the name.
    for (int i = 1; i <= 10; ++i)
        textos << QStringLiteral("/t/f%1.pdf").arg(i) + (i == 1 ? k2 + QStringLiteral("Primera.pdf") : QString());
    QStringList rutes, noms;
    ASSERT_TRUE(SeparaAdjuntsDirectes(textos, rutes, noms));
    EXPECT_EQ(rutes.first(), QStringLiteral("/t/f1.pdf"));
    EXPECT_EQ(noms.first(), QStringLiteral("Primera.pdf"));
    EXPECT_EQ(noms.last(), QStringLiteral("/t/f10.pdf"));
    textos << QStringLiteral("/t/f11.pdf");
    // The eleventh attachment makes the whole call fail. rutes still held the ten paths of the
    // earlier call and is emptied, so no shortened list is left to be sent.
    EXPECT_FALSE(SeparaAdjuntsDirectes(textos, rutes, noms));
    EXPECT_TRUE(rutes.isEmpty());
}

}  // namespace

namespace {

// Passed to SolicitudSpool as the body to use for a message that has none. The fax test expects it
// back in Cos, since MissatgeComplet leaves the body unset.
const QString kRTFBuit = QStringLiteral("{\\rtf1\\ansi }");

// Fills in postal, fax and mail data together, so that each test can see which fields its road
// takes over and which it leaves empty.
TM61EnviamentCorreuFaxCarta MissatgeComplet()
{
    TM61EnviamentCorreuFaxCarta m;
    m.Empresa = QStringLiteral("Ferreteria Sol SL");
    m.Persona = QStringLiteral("Ana Pons");
    // The star, the blank and the dash are there to be removed; the comma has to stay.
    m.Fax = QStringLiteral("*93 412-34,5");
    m.EMail = QStringLiteral("ana@x.es");
    m.Domicili = QStringLiteral("C/ Mayor 1");
    m.Localitat = QStringLiteral("Lleida");
    m.Pais = QStringLiteral("España");
    m.Assumpte = QStringLiteral("Modelo 303");
    m.MarcaDocument = 0;
    m.ConfirmacioLectura = true;
    m.Transmissio = QStringLiteral("B");
    m.Adjunts = {QStringLiteral("/t/a.pdf") + QChar(2) + "A.pdf", QStringLiteral("/t/b.xls")};
    m.IdiomaDestinatari = 2;
    m.NombreCartes = 3;
    return m;
}

TEST(MailSendingRequest, ALetterKeepsThePostalAddressAndNoSpoolData)
{
    // A fixed time is passed in so that DataHora can be compared exactly. The other tests leave
    // the argument out and don't look at the time.
    const QDateTime ara(QDate(2026, 5, 7), QTime(15, 30));
    const tM61EnvDadesSpooler d =
        SolicitudSpool(MissatgeComplet(), TM61CamiEnviament::Carta, QStringLiteral("C:\\VELTR\\"), "yo@z.es", kRTFBuit, ara);
    EXPECT_EQ(d.Medi, kMitjaCarta);
    // For a letter Origen holds the recipient's address and EMail stays empty. On the spool road
    // the same field holds the sender passed in, so its meaning depends on the road.
    EXPECT_EQ(d.Origen, QStringLiteral("ana@x.es"));
    EXPECT_EQ(d.Domicili, QStringLiteral("C/ Mayor 1"));
    EXPECT_EQ(d.Pais, QStringLiteral("España"));
    EXPECT_TRUE(d.Fax.isEmpty());
    EXPECT_TRUE(d.EMail.isEmpty());
    EXPECT_TRUE(d.Extra.isEmpty());
    EXPECT_TRUE(d.Adjunts.isEmpty());
    EXPECT_TRUE(d.ModeEnviament.isEmpty());
    // The message asks for a read confirmation, but a letter does not pass the request on.
    EXPECT_FALSE(d.ConfirmarLectura);
    EXPECT_FALSE(d.FitxerMajuscules);
    EXPECT_EQ(d.DataHora, ara);
    EXPECT_EQ(d.NumEnviaments, 3);
    EXPECT_EQ(d.Idioma, 2);
    EXPECT_EQ(d.Referencia, QStringLiteral("Modelo 303"));
}

TEST(MailSendingRequest, ASpooledFaxTakesDigitsFolderSenderAndAttachments)
{
    TM61EnviamentCorreuFaxCarta m = MissatgeComplet();
    m.Medi = kMitjaFax;
    const tM61EnvDadesSpooler d = SolicitudSpool(m, TM61CamiEnviament::Spool, QStringLiteral("C:\\VELTR\\"), "yo@z.es", kRTFBuit);
    EXPECT_EQ(d.Medi, kMitjaFax);
    // From "*93 412-34,5" the digits and the comma remain.
    EXPECT_EQ(d.Fax, QStringLiteral("9341234,5"));
    EXPECT_EQ(d.ModeEnviament, QStringLiteral("B"));
    EXPECT_EQ(d.Extra, QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(d.Origen, QStringLiteral("yo@z.es"));
    EXPECT_TRUE(d.Domicili.isEmpty());
    // Code 3 parts the attachments, because each may already hold a code 2 between its path and
    // its name.
    EXPECT_EQ(d.Adjunts, m.Adjunts.join(QChar(3)));
    EXPECT_TRUE(d.ConfirmarLectura);
    EXPECT_EQ(d.Cos, kRTFBuit);
}

TEST(MailSendingRequest, AnEmptyMailBodyWithExtraDataAndNoAttachmentsStaysEmpty)
{
    TM61EnviamentCorreuFaxCarta m = MissatgeComplet();
    // Three things together keep the body empty: no text, extra data, and no attachments. The fax
    // above has attachments and no extra data, and gets the empty RTF instead.
    m.Adjunts.clear();
    m.DadesExtra = QStringLiteral("Informe de IVA");
    EXPECT_TRUE(SolicitudSpool(m, TM61CamiEnviament::Spool, QStringLiteral("C:\\VELTR\\"), "yo@z.es", kRTFBuit).Cos.isEmpty());
    m.Cos = QStringLiteral("{\\rtf1 Hola}");
    EXPECT_EQ(SolicitudSpool(m, TM61CamiEnviament::Spool, QStringLiteral("C:\\VELTR\\"), "yo@z.es", kRTFBuit).Cos, m.Cos);
    // The extra data also becomes the document title, and does so when the message has a body of
    // its own.
    EXPECT_EQ(SolicitudSpool(m, TM61CamiEnviament::Spool, QStringLiteral("C:\\VELTR\\"), "yo@z.es", kRTFBuit).TitolDocument,
              QStringLiteral("Informe de IVA"));
}

}  // namespace
