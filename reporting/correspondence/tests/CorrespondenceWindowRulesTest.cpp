// The correspondence window's rules without its window: the shared button records and the bar's
// order, where Envia leaves the focus, the page keys, the sizes, the medium and the recipient
// table of a record.

#include "CorrespondenceWindowRules.h"
#include "M72.Operacions.Correspondencia.Botons.h"

#include <gtest/gtest.h>

using P = tM72PestanyaCorrespondencia;
using E = tM72ElementBarraCorrespondencia;

namespace {

// Starts from the default records and lets the shared rules write over them, in that order. Each
// call returns a fresh set, so values of one state can't leak into the next.
// CompletaBotonsComunsCorrespondencia is left out on purpose: it depends on what the page has put
// in its own records, so the test that needs it runs it afterwards.
tModificacionsAFerAControls Comuns(const tM72EstatBarraCorrespondencia& parEstat)
{
    tModificacionsAFerAControls m;
    PosaModificacionsPerDefecte(m);
    PreparaBotonsComunsCorrespondencia(parEstat, m);
    return m;
}

}  // namespace

TEST(CorrespondenceButtons, SharedRecordsPerPage)
{
    struct Cas {
        P Pagina;
        tM72CorrespondenciaTipusEnviament Medi;
        bool InfoImpre, Membrete, Detall;
        int TextMembrete;
    };
    // The letterhead text depends on page and medium together: e-mail gives 5060 on Envios but
    // 5059 on Textos, and a letter on Envios gives 5059 again. The picture and letterhead fields
    // are expected on both of those pages and hidden on Estat.
    for (const Cas& c : {Cas{P::Textos, teEMail, true, true, true, 5059}, Cas{P::Envios, teEMail, true, true, false, 5060},
                         Cas{P::Envios, teCarta, true, true, false, 5059}, Cas{P::Estat, teEMail, false, false, true, 5059}}) {
        tM72EstatBarraCorrespondencia estat;
        estat.Pagina = c.Pagina;
        estat.Medi = c.Medi;
        const tModificacionsAFerAControls m = Comuns(estat);
        const int pagina = int(c.Pagina);
        EXPECT_FALSE(m[tBotoANT].pVisible) << pagina;
        EXPECT_FALSE(m[tBotoSIG].pVisible) << pagina;
        EXPECT_TRUE(m[tModBotoConfigImpressora].pVisible && m[tModBotoConfigImpressora].pEnabled) << pagina;
        EXPECT_EQ(m[tModBotoConfigImpressora].pTag, 5041) << pagina;
        EXPECT_EQ(m[tModInfoImpre].pVisible, c.InfoImpre) << pagina;
        EXPECT_EQ(m[tModBotoMembrete].pVisible, c.Membrete) << pagina;
        EXPECT_EQ(m[tModBotoDetall].pVisible, c.Detall) << pagina;
        // The tag counts only while the button shows, so the 5059 in the Estat row is a filler
        // that is never compared.
        if (c.Membrete) {
            EXPECT_EQ(m[tModBotoMembrete].pTag, c.TextMembrete) << pagina;
        }
    }
}

TEST(CorrespondenceButtons, LetterheadPictureTwoLineLettersAndZoom)
{
    tM72EstatBarraCorrespondencia estat;
    estat.MembreteActivat = true;
    EXPECT_EQ(Comuns(estat)[tModBotoMembrete].pTipusImatge, tBoto_Membret);
    estat.MembreteActivat = false;
    EXPECT_EQ(Comuns(estat)[tModBotoMembrete].pTipusImatge, tBoto_MembretBlanc);

    // With the focus in the text, A and D drop the large lettering while B keeps it. Clearing the
    // flag must bring it back, since every call recomputes the records from the state alone.
    estat.FocusEnText = true;
    tModificacionsAFerAControls m = Comuns(estat);
    EXPECT_FALSE(m[tBoto2LinA].pMostrarLletraGranABoto2Lin);
    EXPECT_FALSE(m[tBoto2LinD].pMostrarLletraGranABoto2Lin);
    EXPECT_TRUE(m[tBoto2LinB].pMostrarLletraGranABoto2Lin);
    estat.FocusEnText = false;
    EXPECT_TRUE(Comuns(estat)[tBoto2LinA].pMostrarLletraGranABoto2Lin);

    // The zoom buttons only with the state page's detail pane shown.
    for (P pagina : {P::Textos, P::Envios, P::Estat})
        for (bool detall : {false, true}) {
            // Of the six combinations only Estat with the detail shown gives true; the flag left
            // on from another page must not bring the zoom up there.
            estat.Pagina = pagina;
            estat.DetallMostrat = detall;
            EXPECT_EQ(Comuns(estat)[tModZoomDetall].pVisible, pagina == P::Estat && detall) << int(pagina) << detall;
        }
}

TEST(CorrespondenceButtons, TextsLetterheadFollowsTheSelectedText)
{
    // The order matters here: the shared records first, then the page's own column, then the
    // completing step, which takes the letterhead's enabled state from F4 on Textos. Run before
    // the page sets F4, it would follow a state that is not yet the page's. On Envios the
    // letterhead stays enabled even with F4 disabled.
    tM72EstatBarraCorrespondencia estat;
    for (P pagina : {P::Textos, P::Envios})
        for (bool seleccionat : {false, true}) {
            estat.Pagina = pagina;
            tModificacionsAFerAControls m = Comuns(estat);
            m[tBotoF4].pEnabled = seleccionat;  // the page's column: F4 exports the selected text
            CompletaBotonsComunsCorrespondencia(estat, m);
            EXPECT_EQ(m[tModBotoMembrete].pEnabled, pagina == P::Envios || seleccionat) << int(pagina) << seleccionat;
        }
}

TEST(CorrespondenceButtons, BarOrderPerPageAndHiddenControlsTakeNoRoom)
{
    EXPECT_EQ(OrdreBarraCorrespondencia(P::Textos),
              (QList<E>{E::Config, E::ConfigImpressora, E::InfoImpre, E::Detall, E::Membrete}));
    EXPECT_EQ(OrdreBarraCorrespondencia(P::Envios),
              (QList<E>{E::Config, E::ConfigImpressora, E::InfoImpre, E::Boto2LinA, E::Boto2LinD, E::Membrete}));
    EXPECT_EQ(OrdreBarraCorrespondencia(P::Estat), (QList<E>{E::ConfigImpressora, E::Boto2LinA, E::Boto2LinB,
                                                            E::Boto2LinC, E::Boto2LinD, E::Detall, E::ZoomPetit,
                                                            E::ZoomGran}));
    // Arguments are the left margin, width and visibility of each control, and the gap. The first
    // sits at 4, the next position is 4 + 34 + 2 = 40; the hidden one is given 40 too but does not
    // advance, so the third also starts at 40 and the fourth at 40 + 200 + 2 = 242. Hidden
    // controls keep their entry so that positions and controls share an index.
    EXPECT_EQ(ColocaElementsBarra(4, {{34, true}, {34, false}, {200, true}, {60, true}}, 2),
              (QList<int>{4, 40, 40, 242}));
    EXPECT_TRUE(ColocaElementsBarra(4, {}, 2).isEmpty());
}

TEST(CorrespondenceWindowRules, FailedMessagesQueryTakesTheUserAsParameter)
{
    // True asks for the messages of all users, so the statement has no parameter; false adds the
    // S_CODUSU condition and the caller must then bind LUSU. The user goes in as a parameter,
    // never as text. The comparison is exact, line breaks and the blank before GROUP BY included.
    EXPECT_EQ(SQLMissatgesPendentsCorrespondencia(true),
              QStringLiteral("SELECT S_SERIE\nFROM SPOOLER\nWHERE ((S_ESTADO='M') OR (S_ESTADO='N') OR "
                             "(S_ESTADO='O'))\nGROUP BY S_SERIE\nORDER BY S_SERIE"));
    EXPECT_EQ(SQLMissatgesPendentsCorrespondencia(false),
              QStringLiteral("SELECT S_SERIE\nFROM SPOOLER\nWHERE ((S_ESTADO='M') OR (S_ESTADO='N') OR "
                             "(S_ESTADO='O')) AND (S_CODUSU=:LUSU) \nGROUP BY S_SERIE\nORDER BY S_SERIE"));
}

TEST(CorrespondenceWindowRules, EnviaFocusFirstRuleThatApplies)
{
    struct Cas {
        const char* Nom;
        tM72EstatFocusEnvia Estat;
        tM72FocusEnvia Focus;
    };
    // Leaves both PotFocus flags at their defaults, under which the e-mail edit and the accept
    // button can take the focus; the two special states below switch one off each.
    auto estat = [](int codi, bool emailBuit, bool asuntoBuit, bool missatge) {
        tM72EstatFocusEnvia e;
        e.CodiDestinatari = codi;
        e.EMailBuit = emailBuit;
        e.AsuntoBuit = asuntoBuit;
        e.MissatgeDonat = missatge;
        return e;
    };
    tM72EstatFocusEnvia senseEMail = estat(-1, true, true, false);
    senseEMail.EMailPotFocus = false;  // a letter: the e-mail edit is hidden
    tM72EstatFocusEnvia senseAcceptar = estat(5, false, false, true);
    senseAcceptar.AcceptarPotFocus = false;
    // Several rules can hold at once and the earliest wins: a recipient without e-mail also lacks
    // subject and message, yet the focus goes to the e-mail. A missing code alone does not send it
    // to the number: the letter has code -1 and no address, its e-mail edit can't take the focus,
    // and the subject comes next. Accept is the last resort, so when it can't take the focus the
    // answer is Cap.
    const Cas casos[] = {
        {"address only", estat(-1, false, true, false), tM72FocusEnvia::Numero},
        {"recipient without e-mail", estat(1, true, true, false), tM72FocusEnvia::EMail},
        {"recipient with e-mail", estat(1, false, true, false), tM72FocusEnvia::Asunto},
        {"no message given", estat(1, false, false, false), tM72FocusEnvia::Missatge},
        {"everything given", estat(1, false, false, true), tM72FocusEnvia::Acceptar},
        {"letter without code", senseEMail, tM72FocusEnvia::Asunto},
        {"accept cannot take it", senseAcceptar, tM72FocusEnvia::Cap},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(DonaFocusEnvia(c.Estat), c.Focus) << c.Nom;
}

TEST(CorrespondenceWindowRules, PageKeys)
{
    // The third argument wins over the other two: with it the page changes even from inside the
    // editor or without the first. Without it, the first must be true and the second false.
    EXPECT_TRUE(RePagCanviaPagina(true, false, false));
    EXPECT_FALSE(RePagCanviaPagina(true, true, false)) << "Page Up inside the message editor";
    EXPECT_TRUE(RePagCanviaPagina(true, true, true));
    EXPECT_FALSE(RePagCanviaPagina(false, false, false));
    EXPECT_TRUE(RePagCanviaPagina(false, false, true));

    // The search starts beside the current page and goes forwards (true) or backwards (false),
    // stepping over pages that can't be selected: from 0 with page 1 barred it reaches 2. It
    // doesn't wrap round, so -1 means there is no page on that side and the caller must stay where
    // it is.
    EXPECT_EQ(PaginaVeinaSeleccionable(0, {true, true, true}, true), 1);
    EXPECT_EQ(PaginaVeinaSeleccionable(0, {true, false, true}, true), 2);
    EXPECT_EQ(PaginaVeinaSeleccionable(2, {true, true, true}, true), -1);
    EXPECT_EQ(PaginaVeinaSeleccionable(2, {true, false, true}, false), 0);
    EXPECT_EQ(PaginaVeinaSeleccionable(0, {true, true, true}, false), -1);
}

TEST(CorrespondenceWindowRules, SizesTheWindowAndItsSplittersAccept)
{
    // Growing is always accepted; shrinking only without the preview or leaving the grid over 150.
    EXPECT_TRUE(AcceptaAlcadaFinestraCorrespondencia(700, 600, true, 100));
    EXPECT_TRUE(AcceptaAlcadaFinestraCorrespondencia(500, 600, false, 100));
    // Shrinking from 600 to 550 takes 50 from the grid: 201 leaves 151 and passes, 200 leaves
    // exactly 150 and is refused. An unchanged height counts as shrinking by nothing, so a grid
    // already at 150 is refused as well.
    EXPECT_TRUE(AcceptaAlcadaFinestraCorrespondencia(550, 600, true, 201));
    EXPECT_FALSE(AcceptaAlcadaFinestraCorrespondencia(550, 600, true, 200));
    EXPECT_FALSE(AcceptaAlcadaFinestraCorrespondencia(600, 600, true, 150));
    // The minimum is the inverse of the rule above: a grid of 201 can give up 50 and still keep
    // 151, hence 600 - 50 = 550. The next two lines tie both functions together, as 550 is
    // accepted and 549 refused; change one and the other must follow.
    EXPECT_EQ(AlcadaMinimaFinestraCorrespondencia(600, 201), 550);
    EXPECT_TRUE(AcceptaAlcadaFinestraCorrespondencia(AlcadaMinimaFinestraCorrespondencia(600, 201), 600, true, 201));
    EXPECT_FALSE(AcceptaAlcadaFinestraCorrespondencia(AlcadaMinimaFinestraCorrespondencia(600, 201) - 1, 600, true, 201));
    // A grid already under the limit has nothing to give, so the minimum is the current height and
    // not a larger one.
    EXPECT_EQ(AlcadaMinimaFinestraCorrespondencia(600, 120), 600);

    // Both ends are exclusive: with 500 in all, 60 and 350 are refused while 61 and 349 pass. The
    // tree's splitter works alike with its own limits, from 201 up to 499 of 1000.
    EXPECT_FALSE(AcceptaMidaSplitterDetall(60, 500));
    EXPECT_TRUE(AcceptaMidaSplitterDetall(61, 500));
    EXPECT_TRUE(AcceptaMidaSplitterDetall(349, 500));
    EXPECT_FALSE(AcceptaMidaSplitterDetall(350, 500));
    EXPECT_FALSE(AcceptaMidaSplitterArbre(200, 1000));
    EXPECT_TRUE(AcceptaMidaSplitterArbre(201, 1000));
    EXPECT_TRUE(AcceptaMidaSplitterArbre(499, 1000));
    EXPECT_FALSE(AcceptaMidaSplitterArbre(500, 1000));
}

TEST(CorrespondenceWindowRules, FaxGivesALetterWithoutTheFaxProduct)
{
    // The flag says whether the fax product is there and touches fax alone; e-mail and letter come
    // back unchanged without it.
    EXPECT_EQ(MediCorrespondenciaPermes(teFax, false), teCarta);
    EXPECT_EQ(MediCorrespondenciaPermes(teFax, true), teFax);
    EXPECT_EQ(MediCorrespondenciaPermes(teEMail, false), teEMail);
    EXPECT_EQ(MediCorrespondenciaPermes(teCarta, false), teCarta);
}

TEST(CorrespondenceWindowRules, RecipientTableOfARecord)
{
    struct Cas {
        const char* Programa;
        const char* Camp;
        qint64 Codi;
        tM72DadesPreclients Preclients;
        const char* Taula;
    };
    const tM72DadesPreclients sense;
    // Codes from 100 on belong to the preclients, the first one included.
    const tM72DadesPreclients des100{true, 100};
    // Program and field are compared without regard to case. LG gives its table whatever the
    // field; the other programs need a field they know, and an unknown field or program gives an
    // empty name. The preclients matter only for C_NUMERO of KV: 100 and 150 go to KVPCL and 99 to
    // KVCLI, while a start of 0, or the flag off, leaves 150 in KVCLI.
    const Cas casos[] = {
        {"TX", "E_NUMERO", 1, sense, "TXEMP"},   {"tx", "e_numero", 1, sense, "TXEMP"},
        {"TX", "C_NUMERO", 1, sense, ""},        {"LG", "S_NUMERO", 43000001, sense, "LGSBC"},
        {"LG", "OTRO", 1, sense, "LGSBC"},       {"KV", "P_NUMERO", 1, sense, "KVPRO"},
        {"KV", "V_NUMERO", 1, sense, "KVVEN"},   {"KV", "C_NUMERO", 150, sense, "KVCLI"},
        {"KV", "C_NUMERO", 150, des100, "KVPCL"}, {"KV", "C_NUMERO", 100, des100, "KVPCL"},
        {"KV", "C_NUMERO", 99, des100, "KVCLI"}, {"KV", "C_NUMERO", 150, {true, 0}, "KVCLI"},
        {"KV", "C_NUMERO", 150, {false, 100}, "KVCLI"},
        {"LM", "V_NUMERO", 1, sense, "LMVEN"},   {"LM", "C_NUMERO", 1, sense, "LMCLI"},
        {"LM", "A_NUMERO", 1, sense, "LMAGE"},   {"PY", "E_NUMERO", 1, sense, "PYEMP"},
        {"PY", "T_NUMERO", 1, sense, "PYTRA"},   {"PY", "P_NUMERO", 1, sense, "PYPER"},
        {"PY", "X_NUMERO", 1, sense, ""},        {"ZZ", "E_NUMERO", 1, sense, ""},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(TaulaDestinatariDeCamp(QString::fromLatin1(c.Programa), QString::fromLatin1(c.Camp), c.Codi,
                                         c.Preclients),
                  QString::fromLatin1(c.Taula))
            << c.Programa << ' ' << c.Camp << ' ' << c.Codi;
}
