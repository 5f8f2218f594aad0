// The return window's rules without a window or a database.

#include "ButtonKinds.h"
#include "DeclarationRules.h"

#include <gtest/gtest.h>

// "T" does not mean the same for all models: 202 has three payment periods of its own where 115
// has four quarters.
TEST(DeclaracioRegles, PeriodsOfAPeriodicity)
{
    EXPECT_EQ(PeriodesDePeriodicitat("202", "T"), (tConjuntPeriodesValids{peP1, peP2, peP3}));
    EXPECT_EQ(PeriodesDePeriodicitat("115", "T"),
              (tConjuntPeriodesValids{peTrimestre1, peTrimestre2, peTrimestre3, peTrimestre4}));
    EXPECT_EQ(PeriodesDePeriodicitat("115", "A"), (tConjuntPeriodesValids{peAnual}));
    EXPECT_EQ(PeriodesDePeriodicitat("111", "M").size(), 12u);
    // For 349 the months passed in replace the twelve of "M"; they are the ones that have a
    // return.
    EXPECT_EQ(PeriodesDePeriodicitat("349", "M", {peMes02, peMes05}), (tConjuntPeriodesValids{peMes02, peMes05}));
    // A periodicity that gives no periods yields an empty set, so a caller cannot count on a first
    // element.
    EXPECT_TRUE(PeriodesDePeriodicitat("115", "N").empty());
    EXPECT_EQ(PeriodesDeFormulari("202", true, true, false), (tConjuntPeriodesValids{peAnual, peP1, peP2, peP3}));
    const tConjuntPeriodesValids mesos349{peMes02, peMes05};
    EXPECT_EQ(PeriodeValidSeguent(mesos349, peMes02), peMes05) << "349 moves to the next month with a return";
    // peAutomatic stands for "no further period" and has to be tested before the result is used as
    // a period. From February the next in the set is May; from May there is none.
    EXPECT_EQ(PeriodeValidSeguent(mesos349, peMes05), peAutomatic);
    EXPECT_EQ(PeriodeValidAnterior(mesos349, peMes05), peMes02);
}

// Follows the payment from its code to the account. A bare 20-digit account is compared with the
// IBAN without its first four characters: ES91 21000418450200051332 matches 21000418450200051332.
TEST(DeclaracioRegles, PaymentKindAndAccount)
{
    // The return's code comes back in capitals, "n" as "N". The second argument is what switches
    // between the return's code and the company's.
    EXPECT_EQ(CodiPagamentDeclaracio(true, true, "n", "C"), "N") << "presented: the return's own";
    EXPECT_EQ(CodiPagamentDeclaracio(true, false, "N", "C"), "C") << "open: the company's";
    EXPECT_EQ(TipusPagamentDeCodi("C", true, false), tTipPagIBAN);
    // "C" means payment by account only if at least one of the two flags is set; with both off the
    // same code gives the NRC kind. "E" needs no such help, and an unknown code gives tTipPagCap.
    EXPECT_EQ(TipusPagamentDeCodi("C", false, false), tTipPagNRC);
    EXPECT_EQ(TipusPagamentDeCodi("C", false, true), tTipPagIBAN);
    EXPECT_EQ(TipusPagamentDeCodi("E", true, false), tTipPagEfectiu);
    EXPECT_EQ(TipusPagamentDeCodi("X", true, false), tTipPagCap);

    // A domestic 20-digit account equal to the company's IBAN bears no mark.
    EXPECT_FALSE(IBANDiferentEmpresa("21000418450200051332", "ES9121000418450200051332"));
    EXPECT_TRUE(IBANDiferentEmpresa("ES7921000813610123456789", "ES9121000418450200051332"));
    // An empty account is not a different one, so a return without an account bears no mark.
    EXPECT_FALSE(IBANDiferentEmpresa("", "ES9121000418450200051332"));

    // The first call below is the one that proposes the account; each of the others changes a
    // single argument, so each refusal has one cause.
    const QString compte = "ES9121000418450200051332";
    EXPECT_TRUE(CalProposarIBAN("", false, compte, true, true, false));
    EXPECT_FALSE(CalProposarIBAN("", false, compte, true, false, false)) << "without the modify right";
    EXPECT_FALSE(CalProposarIBAN("", false, compte, true, true, true)) << "model marked D";
    EXPECT_FALSE(CalProposarIBAN("", true, compte, true, true, false)) << "presented";
    // Any text already in the field stops the proposal, even one as short as "ES00", so what the
    // user left there is not overwritten.
    EXPECT_FALSE(CalProposarIBAN("ES00", false, compte, true, true, false)) << "once";
}

// One state is changed step by step and each check depends on the changes before it, so the blocks
// cannot be reordered.
TEST(DeclaracioRegles, EditorsByState)
{
    tTXEstatDeclaracio e;
    // With nothing loaded only the company can be typed; once a return is loaded the two answers
    // swap, as the company is then fixed and the boxes open.
    EXPECT_TRUE(DControlActiuBase(tTXTipusEditor::Empresa, e));
    EXPECT_FALSE(DControlActiuBase(tTXTipusEditor::Casella, e));
    e.Carregada = true;
    e.EmpresaPresentaModel = true;
    EXPECT_FALSE(DControlActiuBase(tTXTipusEditor::Empresa, e));
    EXPECT_TRUE(DControlActiuBase(tTXTipusEditor::Casella, e));
    e.Presentada = true;
    EXPECT_FALSE(DControlActiuBase(tTXTipusEditor::Casella, e)) << "a date closes the boxes";
    EXPECT_TRUE(DControlActiuBase(tTXTipusEditor::Presentacio, e)) << "not the payment";
    EXPECT_TRUE(ObservacionsActives(e));
    // The mark closes what a presentation date alone leaves open: the presentation editors and the
    // observations.
    e.ModelMarcaD = true;
    EXPECT_FALSE(DControlActiuBase(tTXTipusEditor::Presentacio, e));
    EXPECT_FALSE(ObservacionsActives(e));
}

TEST(DeclaracioRegles, DeleteOnlyOnTheLatestLaterReturn)
{
    tTXEstatBotonsDeclaracio e;
    e.Declaracio.Carregada = e.Declaracio.EmpresaPresentaModel = true;
    e.Posicio = poMRBotons;
    e.Estat = etMostra;
    e.TeComplementaria = true;
    // The stored number of the latest return, counted from 0, whereas NumeroMostrat counts from 1.
    // With 2 stored, the deletable return is the one shown as 3; those shown as 1 and 2 are
    // returns 0 and 1.
    e.UltimNumeroDeclaracio = 2;
    struct Cas {
        int Mostrat;
        bool Esborrable;
    };
    for (const Cas& cas : {Cas{1, false}, Cas{2, false}, Cas{3, true}}) {
        e.NumeroMostrat = cas.Mostrat;
        // A new set of changes on each pass, so that a result of the previous case cannot be read
        // as one of this.
        tModificacionsAFerAControls m;
        PreparaBotonsDeclaracio(e, m);
        EXPECT_EQ(m[tBotoSUP].pEnabled, cas.Esborrable) << cas.Mostrat;
        EXPECT_EQ(m[tBotoINI].pTag, 5014);
        EXPECT_EQ(m[tBotoFIN].pTag, 5020);
    }
    // Now the window waits for a company code with no return loaded. The first and last buttons
    // change tags, from 5014 and 5020 to 5017 and 5019, so the same two buttons lead to different
    // actions in the two states.
    e.Declaracio.Carregada = false;
    e.Posicio = poMRCodi;
    e.PeriodeValid = true;
    e.TaulaBuida = false;
    tModificacionsAFerAControls m;
    PreparaBotonsDeclaracio(e, m);
    EXPECT_EQ(m[tBotoINI].pTag, 5017);
    EXPECT_EQ(m[tBotoFIN].pTag, 5019);
    EXPECT_TRUE(m[tBotoINI].pEnabled);
    EXPECT_FALSE(m[tBotoINT].pEnabled);
    EXPECT_EQ(m[tBotoF3].pF3BuscarATaula, 10076);
}

TEST(DeclaracioRegles, BoxSearch)
{
    // The last argument is the greatest length. A character that does not fit or is not a digit
    // leaves the text as it was.
    EXPECT_EQ(AfegeixDigitCerca("12", u'3', 3), "123");
    EXPECT_EQ(AfegeixDigitCerca("123", u'4', 3), "123") << "a fourth digit is ignored";
    EXPECT_EQ(AfegeixDigitCerca("1", u'x', 3), "1");

    // Two pages that hold a box number in the three places where it can be found: an editor's
    // name, a label in brackets and a grid cell.
    tTXPaginaCerca primera;
    primera.Editors = {"D_001", "D_002"};
    primera.Etiquetes = {"[09]"};
    tTXPaginaCerca segona;
    segona.Editors = {"D_007"};
    segona.Reixes = {{{"015", "abc", "x"}}};
    const QList<tTXPaginaCerca> pagines{primera, segona};

    // Leading zeros do not count: "7" finds D_007. The last argument is the page the search starts
    // from, and it goes on to the other pages.
    auto r = CercaCasella("7", 3, "115", pagines, 0);
    EXPECT_TRUE(r.Trobat);
    EXPECT_EQ(r.Pagina, 1);
    EXPECT_EQ(r.Editor, "D_007");
    // Started on page 1, the search comes round to page 0, where 9 matches "[09]". A label cannot
    // take the focus, so only the page is given and Editor stays empty.
    r = CercaCasella("9", 3, "115", pagines, 1);
    EXPECT_EQ(r.Pagina, 0) << "a box label";
    EXPECT_TRUE(r.Editor.isEmpty());
    // "15" matches the cell "015" in column 0, but the column returned is 1, where the value to be
    // edited stands.
    r = CercaCasella("15", 3, "115", pagines, 0);
    EXPECT_EQ(r.Reixa, 0);
    EXPECT_EQ(r.Columna, 1) << "the value to the right of the number";
    EXPECT_FALSE(CercaCasella("44", 3, "115", pagines, 0).Trobat);
}

TEST(DeclaracioRegles, KeysOfTheReturnWindow)
{
    using A = tTXAccioTecla;
    // The two base states: a return being shown, and one being edited in full. The second is
    // copied from the first, so it also counts as loaded and has both neighbouring periods active.
    tTXEstatTeclat mostra;
    mostra.Carregada = true;
    mostra.Estat = etMostra;
    mostra.Posicio = poMRBotons;
    mostra.PeriodeSeguentActiu = mostra.PeriodeAnteriorActiu = true;
    tTXEstatTeclat editant = mostra;
    editant.Estat = etModificant;
    editant.Posicio = poMRCodi2;
    editant.ModificantTot = true;
    struct Cas {
        const char* Nom;
        tTXEstatTeclat Estat;
        int Tecla;
        A Esperat;
    };
    // Takes the state by value, changes the copy and returns it, so the base states stay as they
    // are for the rows that follow.
    auto amb = [](tTXEstatTeclat e, auto parCanvi) {
        parCanvi(e);
        return e;
    };
    // A row differs from its base state by as few flags as its case needs. A::Cap leaves the key
    // to the control or the window, as with Enter in a memo; A::Consumida swallows it with no
    // effect. An exception beats the rule it belongs to: Backspace at the start walks back, but
    // with FocusSenseTornada also set it is consumed.
    const QList<Cas> casos{
        {"page down", mostra, VK::AvPag, A::PaginaSeguent},
        {"page up while editing", editant, VK::RePag, A::PaginaAnterior},
        {"down, nothing loaded", tTXEstatTeclat{}, VK::Avall, A::PeriodePrincipalSeguent},
        {"up, nothing loaded", tTXEstatTeclat{}, VK::Amunt, A::PeriodePrincipalAnterior},
        {"down on a shown return", mostra, VK::Avall, A::PeriodeSeguent},
        {"up on a shown return", mostra, VK::Amunt, A::PeriodeAnterior},
        {"shift+down scrolls the observations", amb(mostra, [](auto& e) { e.Shift = true; }), VK::Avall,
         A::ObservacionsAvall},
        {"down on another page", amb(mostra, [](auto& e) { e.PrimeraPagina = false; }), VK::Avall, A::Consumida},
        {"down on the last period", amb(mostra, [](auto& e) { e.PeriodeSeguentActiu = false; }), VK::Avall,
         A::Consumida},
        {"down while editing", editant, VK::Avall, A::Consumida},
        {"down in a grid being edited", amb(editant, [](auto& e) { e.Posicio = poMRCodi4; }), VK::Avall, A::Cap},
        {"enter walks on", editant, VK::Retorn, A::SeguentControl},
        {"enter in a memo", amb(editant, [](auto& e) { e.FocusEnMemo = true; }), VK::Retorn, A::Cap},
        {"enter on the date, observations shown",
         amb(editant, [](auto& e) { e.FocusEnDataPresentacio = e.ObservacionsVisibles = true; }), VK::Retorn,
         A::AObservacions},
        {"enter on the date, no observations", amb(editant, [](auto& e) { e.FocusEnDataPresentacio = true; }),
         VK::Retorn, A::Accepta},
        {"enter after entering one box", amb(editant, [](auto& e) { e.ModificantTot = false; }), VK::Retorn,
         A::Accepta},
        {"enter on the bar", mostra, VK::Retorn, A::Cap},
        {"backspace at the start walks back", amb(editant, [](auto& e) { e.FocusAlInici = true; }), VK::Retroces,
         A::ControlAnterior},
        {"backspace inside the text deletes", editant, VK::Retroces, A::Cap},
        {"backspace from the reference", amb(editant, [](auto& e) { e.FocusAlInici = e.FocusSenseTornada = true; }),
         VK::Retroces, A::Consumida},
        {"tab is the window's", editant, VK::Tab, A::Cap},
        {"tab on a grid's last cell", amb(editant, [](auto& e) { e.Posicio = poMRCodi4; e.ReixaUltimaCelda = true; }),
         VK::Tab, A::SeguentControl},
        {"enter on a grid's last cell", amb(editant, [](auto& e) { e.Posicio = poMRCodi4; e.ReixaUltimaCelda = true; }),
         VK::Retorn, A::SeguentControl},
        {"tab inside a grid", amb(editant, [](auto& e) { e.Posicio = poMRCodi4; }), VK::Tab, A::Cap},
        {"backspace on a grid's first cell",
         amb(editant, [](auto& e) { e.Posicio = poMRCodi4; e.ReixaPrimeraCelda = true; }), VK::Retroces,
         A::ControlAnterior},
    };
    // The key is put into a copy, as the rows are constant. All rows share one check, so the name
    // in the message is what identifies a failing one.
    for (const Cas& cas : casos) {
        tTXEstatTeclat e = cas.Estat;
        e.Tecla = cas.Tecla;
        EXPECT_EQ(AccioTeclaDeclaracio(e), cas.Esperat) << cas.Nom;
    }
}
