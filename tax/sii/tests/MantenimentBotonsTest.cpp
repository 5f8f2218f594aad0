// The records window's button bar by page and position, what applying it does to the window's own
// controls, the detail's search codes, the keys in a record's detail, and the move through the companies with an SII header (on both
// engines).

#include "ButtonKinds.h"
#include "SII.Manteniment.Botons.h"
#include "SiiTestSupport.h"

#include <algorithm>

namespace {

// Every case starts from the same full state: header and grid with rows, and a pending, editable
// record of exercise 2018. Page, position and state are then the only things that vary, and a case
// changes just the flag it is about. Members not set here keep the defaults of tSIIEstatBotons.
tSIIEstatBotons Estat(QChar parLlibre, tM72Posicio parPosicio, tEstat parEstat)
{
    tSIIEstatBotons e;
    e.Llibre = parLlibre;
    e.Posicio = parPosicio;
    e.Estat = parEstat;
    // A company counts as one with SII as soon as the state is not etBuit. The case of a shown
    // company without SII therefore has to clear this flag after the call.
    e.EmpresaAmbSII = parEstat != etBuit;
    e.Exercici = 2018;
    e.CapcaleraTeFiles = true;
    // The same number is expected back as F2's pEnllac in the empty company field, which shows
    // that the link is taken from the state.
    e.TagMantenimentEmpreses = 10100;
    e.ReixaTeFiles = true;
    e.EstatRegistre = QStringLiteral("P");
    e.RegistreEditable = true;
    return e;
}

// The defaults go in first and PreparaBotonsSII then changes them for the given state. In the
// reverse order the defaults would be put on top of the bar just prepared.
tModificacionsAFerAControls Botons(const tSIIEstatBotons& parEstat)
{
    tModificacionsAFerAControls m;
    PosaModificacionsPerDefecte(m);
    PreparaBotonsSII(parEstat, m);
    return m;
}

// The enabled buttons as letters, in bar order: A B C D (two-line), 1 2 3 4 (F keys), < >, N S (INS,
// SUP), I F (INI, FIN), T (INT), E (ESC).
QString Actius(const tModificacionsAFerAControls& m)
{
    // The order of this table is the order of the letters in the result, so the expected strings
    // must follow it: INS comes before SUP, and INT after FIN. Buttons left out, such as
    // tBotoConfig, are not seen by these strings and need their own check.
    static const std::pair<tControlsAModificar, char> cBotons[]
        = {{tBoto2LinA, 'A'}, {tBoto2LinB, 'B'}, {tBoto2LinC, 'C'}, {tBoto2LinD, 'D'}, {tBotoF1, '1'},  {tBotoF2, '2'},
           {tBotoF3, '3'},    {tBotoF4, '4'},    {tBotoANT, '<'},   {tBotoSIG, '>'},   {tBotoINS, 'N'}, {tBotoSUP, 'S'},
           {tBotoINI, 'I'},   {tBotoFIN, 'F'},   {tBotoINT, 'T'},   {tBotoESC, 'E'}};
    QString actius;
    for (const auto& [boto, lletra] : cBotons)
        if (m[boto].pEnabled)
            actius += QLatin1Char(lletra);
    return actius;
}

}  // namespace

TEST(MantenimentBotonsTest, EnabledButtonsByPageStateAndPosition)
{
    struct Cas {
        const char* nom;
        tSIIEstatBotons estat;
        const char* actius;
    };
    tSIIEstatBotons buida = Estat(QChar(), poMRCodi, etBuit);
    tSIIEstatBotons senseCapcalera = buida;
    senseCapcalera.CapcaleraTeFiles = false;
    tSIIEstatBotons primera = Estat(QChar(), poMRBotons, etMostra);
    primera.BOF = true;
    tSIIEstatBotons ultima = primera;
    // This state is a copy of the first company's, so BOF has to be cleared. Otherwise the case
    // would describe a company that is first and last at once.
    ultima.BOF = false;
    ultima.EOF_ = true;
    tSIIEstatBotons exercici2017 = Estat(QChar(), poMRBotons, etMostra);
    exercici2017.Exercici = 2017;
    tSIIEstatBotons senseSII = Estat(QChar(), poMRBotons, etMostra);
    senseSII.EmpresaAmbSII = false;
    tSIIEstatBotons senseDret = Estat(QChar(), poMRBotons, etMostra);
    senseDret.TeDretModificar = false;
    tSIIEstatBotons senseDialegs = Estat(QChar(), poMRBotons, etMostra);
    // With the three flags off, A and D both leave the bar, which goes from "AD1>ITE" to "1<>ITE"
    // apart from the arrows. Exercise 2017 takes off only A.
    senseDialegs.HiHaImportacio = senseDialegs.HiHaEnvio = senseDialegs.HiHaExportacio = false;
    tSIIEstatBotons llibreBuit = Estat(u'A', poMRReixaCol1, etMostra);
    llibreBuit.ReixaTeFiles = false;
    // State and editability are set separately because the books weigh them differently. With the
    // same two values book A keeps F2 and INI ("ABCD123SITE"), while book C loses them together
    // with SUP ("ABCD13TE").
    tSIIEstatBotons cobramentAcceptat = Estat(u'C', poMRReixaCol3, etMostra);
    cobramentAcceptat.EstatRegistre = QStringLiteral("C");
    cobramentAcceptat.RegistreEditable = false;
    tSIIEstatBotons emesaAcceptada = Estat(u'A', poMRReixaCol1, etMostra);
    emesaAcceptada.EstatRegistre = QStringLiteral("C");
    emesaAcceptada.RegistreEditable = false;
    // RegistreEditable stays true here, unlike in the C and H cases, and INI is still expected
    // off: "BCD13STE" has no I, where the pending record of book G gives "BCD13SITE".
    tSIIEstatBotons bensAcceptat = Estat(u'F', poMRReixaCol6, etMostra);
    bensAcceptat.EstatRegistre = QStringLiteral("C");
    tSIIEstatBotons segurAcceptat = Estat(u'H', poMRReixaCol8, etMostra);
    segurAcceptat.EstatRegistre = QStringLiteral("C");
    segurAcceptat.RegistreEditable = false;
    tSIIEstatBotons exempta = Estat(u'A', poMRCodi2, etModificant);
    exempta.FocusCausaExempcio = true;
    const Cas casos[] = {
        // The main page: first and last company from the empty company field, F2 to the companies.
        {"empty", buida, "123IFE"},
        {"empty, no header", senseCapcalera, "123E"},
        {"shown, first company", primera, "AD1>ITE"},
        {"shown, last company", ultima, "AD1<ITE"},
        {"observations edited", Estat(QChar(), poMRCodi2, etModificant), "1FTE"},
        {"exercise 2017 imports nothing", exercici2017, "D1<>ITE"},
        {"company without SII", senseSII, "D1<>TE"},
        {"no modify right", senseDret, "D1<>TE"},
        {"no dialogs installed", senseDialegs, "1<>ITE"},
        // A book page: the grid position against editing the record.
        {"book A grid", Estat(u'A', poMRReixaCol1, etMostra), "ABCD123SIT E"},
        {"book A buttons", Estat(u'A', poMRBotons, etMostra), "ABCD1234SIT E"},
        {"book A editing", Estat(u'A', poMRCodi2, etModificant), "12IFE"},
        {"book A exempt cause", exempta, "123IFE"},
        {"book A without rows", llibreBuit, "AB13TE"},
        {"book A accepted record", emesaAcceptada, "ABCD123SITE"},
        {"book C accepted record", cobramentAcceptat, "ABCD13TE"},
        {"book F accepted record", bensAcceptat, "BCD13STE"},
        {"book H accepted record", segurAcceptat, "BCD13STE"},
        {"book G grid", Estat(u'G', poMRReixaCol7, etMostra), "BCD13SITE"},
    };
    // The blanks in some expected strings are only layout and are removed before comparing, so
    // "ABCD123SIT E" stands for "ABCD123SITE".
    for (const Cas& c : casos)
        EXPECT_EQ(Actius(Botons(c.estat)), QString::fromLatin1(c.actius).remove(u' ')) << c.nom;
}

// The letters of the previous test only tell which buttons are enabled. This one looks at what an
// enabled button would do, through its tag, link, picture and search code, because one button
// changes its meaning with the state.
TEST(MantenimentBotonsTest, CaptionsPicturesLinksAndSearchCodes)
{
    // The company field: F3 searches the companies, F2 opens their maintenance.
    tModificacionsAFerAControls m = Botons(Estat(QChar(), poMRCodi, etBuit));
    EXPECT_EQ(m[tBotoF3].pF3BuscarATaula, 10076);
    EXPECT_EQ(m[tBotoF2].pEnllac, 10100);
    EXPECT_FALSE(m[tBotoConfig].pVisible);
    // INI and FIN are told apart by their tags. INI is 5017 in the empty company field, 5014 on a
    // shown company and 5015 while modifying; FIN goes through 5019, 5020 and 5018 in the same
    // states. Code that reacts to the button alone would mix up the three.
    EXPECT_EQ(m[tBotoINI].pTag, 5017);
    EXPECT_EQ(m[tBotoINI].pTipusImatge, tBoto_INI_Primer);
    EXPECT_EQ(m[tBotoFIN].pTag, 5019);
    EXPECT_EQ(m[tBotoFIN].pTipusImatge, tBoto_FIN_Ultim);
    EXPECT_EQ(m[tBotoF4].pTag, 5008);
    EXPECT_EQ(m[tBotoF4].pTipusImatge, tBoto_F4);
    // A company shown: F2 links nothing it may open, INI modifies, FIN prints.
    m = Botons(Estat(QChar(), poMRBotons, etMostra));
    // The link is set although F2 is not enabled in this state: the expected strings of the shown
    // companies have no 2.
    EXPECT_EQ(m[tBotoF2].pEnllac, 1044);
    EXPECT_EQ(m[tBotoF3].pF3BuscarATaula, 0);
    EXPECT_EQ(m[tBotoINI].pTag, 5014);
    EXPECT_EQ(m[tBotoFIN].pTag, 5020);
    EXPECT_EQ(m[tBotoF4].pTag, 5007);
    EXPECT_EQ(m[tBotoF4].pTipusImatge, tBoto_F4_Fitxa);
    m = Botons(Estat(QChar(), poMRCodi2, etModificant));
    EXPECT_EQ(m[tBotoINI].pTag, 5015);
    EXPECT_EQ(m[tBotoFIN].pTag, 5018);
    EXPECT_EQ(m[tBotoFIN].pTipusImatge, tBoto_FIN_Final);

    // Book grids: the grid's search, its cancel while searching; the add button per book.
    tSIIEstatBotons reixa = Estat(u'A', poMRReixaCol1, etMostra);
    m = Botons(reixa);
    EXPECT_EQ(m[tBotoF3].pTag, 5005);
    EXPECT_EQ(m[tBotoF3].pTipusImatge, tBoto_F3);
    EXPECT_EQ(m[tBotoF3].pF3BuscarATaula, 0);
    EXPECT_EQ(m[tBotoF2].pTag, 60178);
    // In a grid F2 is told by its tag 60178 and has no link, while in the company field the link
    // 10100 tells where it goes.
    EXPECT_EQ(m[tBotoF2].pEnllac, 0);
    EXPECT_EQ(m[tBotoF4].pTag, 5053);
    EXPECT_EQ(m[tBotoF4].pTipusImatge, tBoto_F4_Exportar);
    EXPECT_EQ(m[tBotoSUP].pTag, 60042);
    EXPECT_EQ(m[tBotoINI].pTag, 5014);
    EXPECT_EQ(m[tBotoFIN].pTag, 5020);
    reixa.ReixaBuscant = true;
    m = Botons(reixa);
    EXPECT_EQ(m[tBotoF3].pTag, 5006);
    EXPECT_EQ(m[tBotoF3].pTipusImatge, tBoto_F3_Desactivat);
    // PosicioReixaLlibreSII gives the grid position that belongs to each book, so page and
    // position cannot disagree. Only A and B share a tag. The first element has to name std::pair,
    // because the braces after it take their type from it.
    for (const auto& [llibre, tag] : {std::pair{u'A', 60085},
                                      {u'B', 60085},
                                      {u'C', 60053},
                                      {u'D', 60128},
                                      {u'E', 60123},
                                      {u'F', 60016},
                                      {u'G', 60139},
                                      {u'H', 60138},
                                      {u'I', 60105}})
        EXPECT_EQ(Botons(Estat(QChar(llibre), PosicioReixaLlibreSII(QChar(llibre)), etMostra))[tBoto2LinB].pTag, tag)
            << char(llibre);
    // The export tag 5053 is not common to the grids: in the same kind of position book C gives F4
    // the tag 5007, the one a shown company has.
    EXPECT_EQ(Botons(Estat(u'C', poMRReixaCol3, etMostra))[tBotoF4].pTag, 5007);

    // Inside a record: the exemption causes on book A, the focused field's question elsewhere.
    tSIIEstatBotons exempta = Estat(u'A', poMRCodi2, etModificant);
    exempta.FocusCausaExempcio = true;
    EXPECT_EQ(Botons(exempta)[tBotoF3].pF3BuscarATaula, 10324);
    // The focus flag is still set when the book becomes B, so this shows that it counts on book A
    // only. With no search code for the focused control, F3 goes off.
    exempta.Llibre = u'B';
    EXPECT_FALSE(Botons(exempta)[tBotoF3].pEnabled);
    tSIIEstatBotons periode = Estat(u'B', poMRCodi2, etModificant);
    // The code travels in two steps: the field's name is looked up first, and the bar then hands
    // the number on to F3. A control without a code leaves F3 off, as in the "book A editing" case
    // above.
    periode.CodiBuscaControl = CodiBuscaCampSII(u'B', QStringLiteral("R_PER_IVA"));
    m = Botons(periode);
    EXPECT_TRUE(m[tBotoF3].pEnabled);
    EXPECT_EQ(m[tBotoF3].pF3BuscarATaula, 10097);
}

TEST(MantenimentBotonsTest, DetailSearchCodesAnsweredByTheSearch)
{
    EXPECT_EQ(CodiBuscaCampSII(u'A', QStringLiteral("R_PER_IVA")), 10097);
    // The field's name is found whatever its case, and the same field gives the same code on books
    // A and B.
    EXPECT_EQ(CodiBuscaCampSII(u'B', QStringLiteral("r_per_iva")), 10097);
    EXPECT_EQ(CodiBuscaCampSII(u'B', QStringLiteral("R_EF_PA")), 10012);
    EXPECT_EQ(CodiBuscaCampSII(u'D', QStringLiteral("R_CON_PA")), 10012);
    EXPECT_EQ(CodiBuscaCampSII(u'G', QStringLiteral("R_ESTADO_MI")), 10150);
    // Zero is the answer for a field that has no search.
    EXPECT_EQ(CodiBuscaCampSII(u'A', QStringLiteral("R_NUM_FAC")), 0);
}

TEST(MantenimentBotonsTest, KeysInARecordsDetail)
{
    using A = tSIIAccioTecla;
    using F = tSIIFocusDetall;
    // The braces below fill the members in this order, so the four flags read: at the start, first
    // field, last control, walking. The members with a default come last, so that only the cases
    // that need another position, book, FIN or record have to spell them out.
    struct tCas {
        const char* Nom;
        int Tecla;
        F Focus;
        bool AlInici, PrimerCamp, UltimControl, ModificantTot;
        A Esperada;
        tM72Posicio Posicio = poMRCodi2;
        QChar Llibre = u'A';
        bool FINActiu = true;
        bool HiHaRegistre = true;
    };
    // For Enter the kind of control comes first: a memo, a cell editor or a grid keeps the key
    // even where the last control would accept. Then the last control accepts if FIN is on,
    // whether walking or not. After that ModificantTot chooses between the next control and the
    // buttons. For Backspace the start of a text only counts in an edit; in a cell editor the
    // answer is Cap in both cases.
    const tCas casos[] = {
        // Enter: the next field only after the focus left INT; otherwise back to the buttons.
        {"enter walks the fields", VK::Retorn, F::Edit, false, false, false, true, A::SeguentControl},
        {"enter in a combo walks too", VK::Retorn, F::Altre, false, false, false, true, A::SeguentControl},
        {"enter not walking", VK::Retorn, F::Edit, false, false, false, false, A::ABotons},
        {"not-exempt type to its exempt grid", VK::Retorn, F::TipusNoExempt, false, false, false, false, A::AReixaExempta},
        {"memo keeps its lines", VK::Retorn, F::Memo, false, false, false, true, A::Cap},
        {"cell editor keeps its value", VK::Retorn, F::EditorCella, false, false, false, true, A::Cap},
        {"a grid walks its own cells", VK::Retorn, F::Reixa, false, false, false, true, A::Cap},
        {"the last control accepts", VK::Retorn, F::BotoRelacio, false, false, true, true, A::Accepta},
        {"the last control accepts without walking", VK::Retorn, F::Edit, false, false, true, false, A::Accepta},
        {"the last control, FIN off", VK::Retorn, F::Edit, false, false, true, true, A::ABotons, poMRCodi2, u'A', false},
        {"a grid last is no accept", VK::Retorn, F::Reixa, false, false, true, true, A::Cap},
        {"enter in the book's grid", VK::Retorn, F::Altre, false, false, false, true, A::Cap, poMRReixaCol1},
        {"enter on the main page", VK::Retorn, F::Edit, false, false, false, true, A::Cap, poMRCodi2, QChar()},
        // Backspace: inside a text it deletes; at its start, or in any other control, it goes back,
        // except from the book's first field.
        {"backspace inside a text", VK::Retroces, F::Edit, false, false, false, true, A::Cap},
        {"backspace at a text's start", VK::Retroces, F::Edit, true, false, false, false, A::ControlAnterior},
        {"backspace inside a cell", VK::Retroces, F::EditorCella, false, false, false, true, A::Cap},
        {"backspace at a cell's start is the grid's", VK::Retroces, F::EditorCella, true, false, false, true, A::Cap},
        {"backspace in a check box", VK::Retroces, F::Altre, false, false, false, true, A::ControlAnterior},
        {"backspace in a grid is the grid's", VK::Retroces, F::Reixa, false, false, false, true, A::Cap},
        {"backspace in the first field", VK::Retroces, F::Edit, true, true, false, true, A::Consumida},
        {"backspace in a first button", VK::Retroces, F::BotoRelacio, false, true, false, true, A::Consumida},
        {"backspace in the book's grid", VK::Retroces, F::Altre, false, false, false, true, A::Cap, poMRReixaCol1},
        {"backspace on INT", VK::Retroces, F::INT, false, false, false, false, A::AUltimControl, poMRBotons},
        {"backspace on INT, no record", VK::Retroces, F::INT, false, false, false, false, A::Cap, poMRBotons, u'C', true,
         false},
        {"backspace on the main page's INT", VK::Retroces, F::INT, false, false, false, false, A::Cap, poMRBotons, QChar()},
        // Plus and minus click the invoice's list buttons only.
        {"plus on a list button", cTeclaMesSII, F::BotoRelacio, false, false, false, true, A::ClicaBoto},
        {"minus on a list button", cTeclaMenysSII, F::BotoRelacio, false, false, true, true, A::ClicaBoto},
        {"plus in an amount", cTeclaMesSII, F::Edit, false, false, false, true, A::Cap},
    };
    // The state is filled member by member, so a new member of tSIIEstatTeclat keeps its default
    // in all the cases until it is copied here too.
    for (const tCas& c : casos) {
        tSIIEstatTeclat e;
        e.Tecla = c.Tecla;
        e.Llibre = c.Llibre;
        e.Posicio = c.Posicio;
        e.Focus = c.Focus;
        e.FocusAlInici = c.AlInici;
        e.FocusPrimerCamp = c.PrimerCamp;
        e.FocusUltimControl = c.UltimControl;
        e.ModificantTot = c.ModificantTot;
        e.FINActiu = c.FINActiu;
        e.HiHaRegistre = c.HiHaRegistre;
        EXPECT_EQ(AccioTeclaDetallSII(e), c.Esperada) << c.Nom;
    }
}

TEST(MantenimentBotonsTest, ATextIsAtItsStartForBackspace)
{
    // The arguments read as cursor, selected length and text length. (0, 0, 7) is a cursor before
    // seven characters. (0, 0, 0) is an empty text, which also counts as its start, so Backspace
    // can leave an empty field.
    EXPECT_TRUE(EsAlIniciDelTextSII(0, 0, 7));
    EXPECT_TRUE(EsAlIniciDelTextSII(0, 0, 0));
    EXPECT_FALSE(EsAlIniciDelTextSII(3, 0, 7));
    EXPECT_TRUE(EsAlIniciDelTextSII(7, 7, 7)) << "the whole text selected";
    // A cursor at 0 is not enough: with three of the seven characters selected there is still
    // something for Backspace to delete.
    EXPECT_FALSE(EsAlIniciDelTextSII(0, 3, 7)) << "part of it selected from the start";
}

TEST(MantenimentBotonsTest, TheFirstFieldOfEachBooksDetail)
{
    // The names are those of the page's controls, with the book's letter in front: AR_EF_NIF is
    // R_EF_NIF on the page of book A. The second argument changes the answer there, and the null
    // book of the main page gives an empty name.
    EXPECT_EQ(PrimerCampAEditarSII(u'A', true), QStringLiteral("AR_EF_NIF"));
    EXPECT_EQ(PrimerCampAEditarSII(u'A', false), QStringLiteral("AFactAgrup"));
    EXPECT_EQ(PrimerCampAEditarSII(u'B', false), QStringLiteral("BFactAgrup"));
    EXPECT_EQ(PrimerCampAEditarSII(u'C', false), QStringLiteral("CR_EF_NIF"));
    EXPECT_EQ(PrimerCampAEditarSII(u'E', true), QStringLiteral("ER_EF_NOM"));
    EXPECT_EQ(PrimerCampAEditarSII(u'G', true), QStringLiteral("GR_EF_NOM"));
    EXPECT_EQ(PrimerCampAEditarSII(u'H', true), QStringLiteral("HR_CON_NOM"));
    EXPECT_EQ(PrimerCampAEditarSII(QChar(), true), QString());
}

TEST(MantenimentBotonsTest, ApplyingTheRecordsToTheWindowsControls)
{
    // No company: only the main page and the company field.
    tSIIControlsFinestra c = ControlsFinestraSII(Estat(QChar(), poMRCodi, etBuit), 200);
    EXPECT_TRUE(c.EmpresaActiva);
    EXPECT_FALSE(c.ObservacionsActives);
    EXPECT_TRUE(c.Pagines[0]);
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(c.Pagines[std::size_t(i)]) << i;
    EXPECT_TRUE(c.ObservacionsVisibles);
    EXPECT_FALSE(ControlsFinestraSII(Estat(QChar(), poMRCodi, etBuit), 79).ObservacionsVisibles);
    // A company shown: every page, the company field closed.
    c = ControlsFinestraSII(Estat(QChar(), poMRBotons, etMostra), 200);
    EXPECT_FALSE(c.EmpresaActiva);
    EXPECT_TRUE(c.ObservacionsActives);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(c.Pagines[std::size_t(i)]) << i;
    // Editing a record of book B: its page only.
    c = ControlsFinestraSII(Estat(u'B', poMRCodi2, etModificant), 200);
    // Page 0 is the main page and the books follow in the order of their letters, so book B is
    // page 2 and all the others must be closed.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(c.Pagines[std::size_t(i)], i == 2) << i;
    // The state is still etMostra, under which a shown company has all its pages open. Adding a
    // record has to close the main page all the same.
    tSIIEstatBotons afegint = Estat(u'D', poMRCodi2, etMostra);
    afegint.Afegint = true;
    EXPECT_FALSE(ControlsFinestraSII(afegint, 200).Pagines[0]);
    // Modifying a record already sent: "C" and "X" of books A, B, D, F, G, H and I.
    tSIIEstatBotons enviat = Estat(u'A', poMRReixaCol1, etMostra);
    enviat.EstatRegistre = QStringLiteral("X");
    c = ControlsFinestraSII(enviat, 200);
    EXPECT_TRUE(c.Boto2LinEVisible);
    EXPECT_TRUE(c.Boto2LinEActiu);
    enviat.Posicio = poMRCodi2;
    EXPECT_FALSE(ControlsFinestraSII(enviat, 200).Boto2LinEActiu);
    enviat.Llibre = u'C';
    EXPECT_FALSE(ControlsFinestraSII(enviat, 200).Boto2LinEVisible);
    enviat.Llibre = u'I';
    enviat.EstatRegistre = QStringLiteral("E");
    EXPECT_FALSE(ControlsFinestraSII(enviat, 200).Boto2LinEVisible);
    // The state goes back to "C" first, so that the missing right is the only reason left for the
    // button to be hidden.
    enviat.EstatRegistre = QStringLiteral("C");
    enviat.TeDretModificar = false;
    EXPECT_FALSE(ControlsFinestraSII(enviat, 200).Boto2LinEVisible);
}

TEST(MantenimentBotonsTest, MovingThroughTheCompaniesInOrder)
{
    // The list is out of order on purpose: the first company must be 10 and not 30, and the one
    // after 10 must be 20.
    const QList<int> empreses{30, 10, 20};
    struct Cas {
        tSIIMantenimentMoviment moviment;
        int actual, buscada;
        bool trobat;
        int empresa;
        bool bof, eof;
    };
    // The current company need not be in the list: from 15 the moves go to 20 and to 10. A move
    // that finds nothing gives back the current number, so Seguent from 30 stays on 30 and a
    // failed search started at 0 gives 0. BOF and EOF_ come from Primer and Ultim only; reaching
    // 10 with Anterior leaves BOF false.
    const Cas casos[] = {
        {tSIIMov_Primer, 0, 0, true, 10, true, false},          {tSIIMov_Ultim, 0, 0, true, 30, false, true},
        {tSIIMov_Seguent, 10, 0, true, 20, false, false},       {tSIIMov_Seguent, 30, 0, false, 30, false, false},
        {tSIIMov_Anterior, 20, 0, true, 10, false, false},      {tSIIMov_Anterior, 10, 0, false, 10, false, false},
        {tSIIMov_Seguent, 15, 0, true, 20, false, false},       {tSIIMov_Anterior, 15, 0, true, 10, false, false},
        {tSIIMov_BuscarEmpresa, 0, 20, true, 20, false, false}, {tSIIMov_BuscarEmpresa, 0, 25, false, 0, false, false},
        {tSIIMov_Recarrega, 30, 0, true, 30, false, false},     {tSIIMov_Recarrega, 25, 0, false, 25, false, false},
    };
    for (const Cas& c : casos) {
        const tSIIMovimentEmpresa r = MouEmpresaSII(empreses, c.actual, c.moviment, c.buscada);
        EXPECT_EQ(r.Trobat, c.trobat) << c.moviment << ' ' << c.actual;
        EXPECT_EQ(r.Empresa, c.empresa) << c.moviment << ' ' << c.actual;
        EXPECT_EQ(r.BOF, c.bof) << c.moviment << ' ' << c.actual;
        EXPECT_EQ(r.EOF_, c.eof) << c.moviment << ' ' << c.actual;
    }
    EXPECT_FALSE(MouEmpresaSII(QList<int>{}, 0, tSIIMov_Primer).Trobat);
}

TEST(MantenimentBotonsTest, ABreakdownGridsKeysAndTheirMoves)
{
    using M = tSIIMovimentReixa;
    struct tCas {
        const char* Nom;
        int Tecla;
        int Fila, Columna, Columnes, FilesMaximes;
        bool FilaBuida, AlInici;
        M Esperat;
    };
    // Rows and columns count from 0. In a grid of 5 columns and 6 rows the last cell is (5, 4),
    // where Enter leaves; at (0, 4) it goes to the next row. The exempt grid has 2 columns and 7
    // rows, so (5, 1) still goes on and (6, 1) leaves. An empty row is only a way out from its
    // first column.
    const tCas casos[] = {
        {"enter in a filled cell goes right", VK::Retorn, 0, 1, 5, 6, false, true, M::SeguentCella},
        {"tab likewise", VK::Tab, 0, 0, 5, 6, false, true, M::SeguentCella},
        {"enter on the first column of an empty row leaves", VK::Retorn, 2, 0, 5, 6, true, true, M::SurtEndavant},
        {"an empty row beyond the first column walks on", VK::Retorn, 2, 1, 5, 6, true, true, M::SeguentCella},
        {"past the last column to the next row", VK::Retorn, 0, 4, 5, 6, false, true, M::SeguentFila},
        {"past the last cell of the sixth row leaves", VK::Retorn, 5, 4, 5, 6, false, true, M::SurtEndavant},
        {"past the last cell of the seventh exempt row leaves", VK::Retorn, 6, 1, 2, 7, false, true, M::SurtEndavant},
        {"the sixth exempt row goes on to the seventh", VK::Retorn, 5, 1, 2, 7, false, true, M::SeguentFila},
        {"one row before 1.1: past its last cell leaves", VK::Retorn, 0, 1, 2, 1, false, true, M::SurtEndavant},
        {"backspace in the first cell goes back", VK::Retroces, 0, 0, 5, 6, false, true, M::SurtEnrere},
        {"backspace inside the first cell's text deletes", VK::Retroces, 0, 0, 5, 6, false, false, M::Cap},
        {"backspace elsewhere deletes", VK::Retroces, 1, 0, 5, 6, false, true, M::Cap},
        {"other keys are the grid's", VK::Avall, 0, 0, 5, 6, true, true, M::Cap},
    };
    for (const tCas& c : casos) {
        tSIIPosicioReixa p;
        p.Fila = c.Fila;
        p.Columna = c.Columna;
        p.Columnes = c.Columnes;
        p.FilesMaximes = c.FilesMaximes;
        p.FilaBuida = c.FilaBuida;
        p.AlIniciDelText = c.AlInici;
        EXPECT_EQ(MovimentReixaSII(c.Tecla, p), c.Esperat) << c.Nom;
    }
    // The first argument asks for the exempt grid, which has one row more under version 1.1. Under
    // 1.0 both have a single row.
    EXPECT_EQ(FilesMaximesReixaSII(false, QStringLiteral("1.1")), 6);
    EXPECT_EQ(FilesMaximesReixaSII(true, QStringLiteral("1.1")), 7);
    EXPECT_EQ(FilesMaximesReixaSII(false, QStringLiteral("1.0")), 1);
    EXPECT_EQ(FilesMaximesReixaSII(true, QStringLiteral("1.0")), 1);
}

// The empty subclass gives these cases a suite name of their own, by which they are run once for
// each engine.
class MantenimentBotonsBDTest : public SiiBDTest { };

TEST_P(MantenimentBotonsBDTest, TheHeaderTableGivesTheCompaniesInOrder)
{
    // The highest company numbers, so that no other case's header comes after them.
    for (int empresa : {9999, 9997, 9998}) {
        // The companies go in as 9999, 9997 and 9998, so the sorted result cannot come from the
        // order of insertion.
        CreaEmpresaSII(empresa);
        Insereix("TXSII", DbParams({{"D_EMPRESA", empresa}}));
    }
    const QList<int> empreses = EmpresesCapcaleraSII(Connexio());
    EXPECT_TRUE(std::is_sorted(empreses.cbegin(), empreses.cend()));
    // Only the end of the list is compared, because the table may hold headers of other cases.
    EXPECT_EQ(empreses.mid(empreses.size() - 3), (QList<int>{9997, 9998, 9999}));
    // This overload takes the connection in place of a list and must move through the header table
    // in the same way.
    tSIIMovimentEmpresa r = MouEmpresaSII(Connexio(), 0, tSIIMov_Ultim);
    EXPECT_TRUE(r.Trobat);
    EXPECT_EQ(r.Empresa, 9999);
    EXPECT_TRUE(r.EOF_);
    r = MouEmpresaSII(Connexio(), 9999, tSIIMov_Anterior);
    EXPECT_EQ(r.Empresa, 9998);
    EXPECT_FALSE(MouEmpresaSII(Connexio(), 9999, tSIIMov_Seguent).Trobat);
    EXPECT_TRUE(MouEmpresaSII(Connexio(), 0, tSIIMov_BuscarEmpresa, 9997).Trobat);
    EXPECT_FALSE(MouEmpresaSII(Connexio(), 0, tSIIMov_BuscarEmpresa, 9996).Trobat);
    // The deletion also sets up the last check: reloading 9998 when its header is gone must report
    // that it was not found.
    Connexio().ExecSQL("DELETE FROM TXSII WHERE D_EMPRESA>=9997");
    EXPECT_FALSE(MouEmpresaSII(Connexio(), 9998, tSIIMov_Recarrega).Trobat);
}

// NomEngine puts the engine in the name of each test, so a failure tells on which of the two it
// happened.
INSTANTIATE_TEST_SUITE_P(Engines, MantenimentBotonsBDTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
