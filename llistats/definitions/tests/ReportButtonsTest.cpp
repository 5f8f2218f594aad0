// What the buttons of a report's windows show for the focus and the document's flags, and
// what a click does.

#include "ReportButtons.h"

#include <gtest/gtest.h>

namespace {

// Each call starts from fresh controls and a fresh state, so what a test reads depends only on the
// position, the name and the first-control flag given here.
tModificacionsAFerAControls Botons(int parPosicio, const QString& parNom, bool parPrimer = true)
{
    tModificacionsAFerAControls botons{};
    tM72EstatBotonsLlista estat;
    estat.Posicio = parPosicio;
    estat.NomDocument = parNom;
    estat.TePrimerControl = parPrimer;
    PreparaBotonsLlista(botons, estat);
    return botons;
}

TEST(ReportButtonsTest, FocusAndFlagsDecideWhatEachButtonShows)
{
    // The plain case: a name without flags and the focus on the header. The blocks below are read
    // against it.
    const auto cap = Botons(cPosicioCap, QStringLiteral("LISEMPRESAS01"));
    EXPECT_TRUE(cap[tBotoF2].pEnabled);
    EXPECT_EQ(cap[tBotoF4].pTipusImatge, tBoto_F4_Exportar);
    EXPECT_EQ(cap[tBotoFIN].pTipusImatge, tBoto_FIN_Impres);
    EXPECT_EQ(cap[tBotoFIN].pTag, 5020);
    EXPECT_EQ(cap[tBotoINT].pTipusImatge, tBoto_INT_PantallaEnfocat);
    EXPECT_TRUE(cap[tBotoINT].pEnabled);
    EXPECT_EQ(cap[tBotoINI].pTag, 5014);
    EXPECT_TRUE(cap[tBotoINI].pEnabled);
    EXPECT_FALSE(cap[tBotoConfig].pVisible);

    // The name is the same as above, so each difference comes from the focus alone: F2 and F4 go
    // off, FIN changes from the printing glyph with tag 5020 to the final one with tag 5018, and
    // INT turns from preview into accept.
    const auto pregunta = Botons(cPosicioPregunta, QStringLiteral("LISEMPRESAS01"));
    EXPECT_FALSE(pregunta[tBotoF2].pEnabled);
    EXPECT_FALSE(pregunta[tBotoF4].pEnabled);
    EXPECT_TRUE(pregunta[tBotoF3].pEnabled);
    EXPECT_EQ(pregunta[tBotoFIN].pTipusImatge, tBoto_FIN_Final);
    EXPECT_EQ(pregunta[tBotoFIN].pTag, 5018);
    EXPECT_EQ(pregunta[tBotoINI].pTipusImatge, tBoto_INI_Cancelar);
    EXPECT_FALSE(pregunta[tBotoINI].pEnabled);
    EXPECT_EQ(pregunta[tBotoINT].pTipusImatge, tBoto_INT_Aceptar);
    // F3 on a question opens that question's own search; elsewhere no search.
    for (const int posicio : {cPosicioPregunta, cPosicioCap}) {
        // The state is filled in by hand because Botons has no parameter for the search code. Both
        // rounds carry 10076, so the 0 expected on the header shows that the focus decides, not
        // whether a code is present.
        tModificacionsAFerAControls botons{};
        tM72EstatBotonsLlista estat;
        estat.Posicio = posicio;
        estat.CodiBuscaPregunta = 10076;
        PreparaBotonsLlista(botons, estat);
        EXPECT_EQ(botons[tBotoF3].pF3BuscarATaula, posicio == cPosicioPregunta ? 10076 : 0) << posicio;
    }

    // Flags travel inside the document name, in braces after it. This one switches off F2 and F4
    // as well as the preview button.
    const auto sensePreview = Botons(cPosicioCap, QStringLiteral("MOD111{SinPreview}"));
    EXPECT_FALSE(sensePreview[tBotoINT].pEnabled);
    EXPECT_FALSE(sensePreview[tBotoF2].pEnabled);
    EXPECT_FALSE(sensePreview[tBotoF4].pEnabled);
    EXPECT_EQ(Botons(cPosicioCap, QStringLiteral("MOD111{HaciaAEAT}"))[tBotoFIN].pTipusImatge, tBoto_FIN_PresentarAEAT);
    EXPECT_EQ(Botons(cPosicioCap, QStringLiteral("MOD111{GrabacionArchivo}"))[tBotoFIN].pTag, 19221);
    EXPECT_EQ(Botons(cPosicioReixaFixes, QString())[tBotoF4].pTipusImatge, tBoto_F4_Manteniment);

    // The three arguments are all true, so the two false results can only come from the two flags
    // in the name, and both flags must be found although they follow each other.
    const tM72BotonsPropisLlista propis =
        EstatBotonsPropisLlista(QStringLiteral("X{NoPautado}{NoEMail}"), true, true, true);
    EXPECT_FALSE(propis.F2);
    EXPECT_FALSE(propis.Pautat);
    EXPECT_TRUE(propis.Membret);
    EXPECT_TRUE(propis.Idioma);
}

TEST(ReportButtonsTest, AClickRunsToItsDestinationOrMovesTheFocus)
{
    // The first three fields are what goes into the click and the last two what must come out.
    // Desti counts only when Accio is Executa.
    struct Cas {
        const char* Nom;
        int Posicio;
        tM72TipusImatge Glif;
        tM72AccioBoto Accio;
        tM72DestiLlista Desti;
    };
    // The same button appears with different positions because the focus changes its effect: INT
    // runs on the header and does nothing on a question, while FIN on a question only moves the
    // focus to INT. Rows that run nothing carry the screen destination as a filler.
    const Cas casos[] = {
        {"BotoINT", cPosicioCap, tCap, tM72AccioBoto::Executa, tM72DestiLlistaPantalla},
        {"BotoINT", cPosicioPregunta, tCap, tM72AccioBoto::Res, tM72DestiLlistaPantalla},
        {"BotoFIN", cPosicioCap, tBoto_FIN_Impres, tM72AccioBoto::Executa, tM72DestiLlistaImpressora},
        // Only the printing glyph prints: presenting to the agency exports.
        {"BotoFIN", cPosicioCap, tBoto_FIN_PresentarAEAT, tM72AccioBoto::Executa, tM72DestiLlistaExporta},
        {"BotoFIN", cPosicioPregunta, tBoto_FIN_Final, tM72AccioBoto::EnfocaINT, tM72DestiLlistaPantalla},
        {"BotoF4", cPosicioCap, tCap, tM72AccioBoto::Executa, tM72DestiLlistaExporta},
        {"BotoF2", cPosicioCap, tCap, tM72AccioBoto::Executa, tM72DestiLlistaCorrespondencia},
        {"BotoConfig", cPosicioReixaFixes, tCap, tM72AccioBoto::Executa, tM72DestiLlistaGenerador},
        {"BotoINI", cPosicioCap, tCap, tM72AccioBoto::EnfocaPrimer, tM72DestiLlistaPantalla},
        {"BotoESC", cPosicioCap, tCap, tM72AccioBoto::Tanca, tM72DestiLlistaPantalla},
        {"BotoSUP", cPosicioCap, tCap, tM72AccioBoto::Res, tM72DestiLlistaPantalla},
    };
    for (const Cas& cas : casos) {
        const tM72AccioBotoLlista accio = AccioBotoLlista(QString::fromLatin1(cas.Nom), cas.Posicio, cas.Glif, true);
        EXPECT_EQ(accio.Accio, cas.Accio) << cas.Nom << ' ' << cas.Posicio;
        // Comparing the destination of a click that runs nothing would tie the test to that filler
        // value.
        if (cas.Accio == tM72AccioBoto::Executa)
            EXPECT_EQ(accio.Desti, cas.Desti) << cas.Nom;
    }
    EXPECT_FALSE(AccioBotoLlista(QStringLiteral("BotoF2"), cPosicioCap, tCap, true).AmbImpressora);
}

TEST(ReportButtonsTest, TheLanguageButtonCyclesThroughTheCompanysLanguages)
{
    // Stands for a company that has language 5 and lacks language 4, so a correct cycle has to
    // jump over 4.
    const auto nomesCinc = [](int parIdioma) { return parIdioma == 5; };
    // With false as the second argument the cycle is Spanish, Catalan, English and back, even
    // though the predicate accepts 5. With true, English leads to 5, and 5 wraps round to Spanish.
    EXPECT_EQ(SeguentIdioma(tBoto_Espanyol, false, nomesCinc), tBoto_Catala);
    EXPECT_EQ(SeguentIdioma(tBoto_Catala, false, nomesCinc), tBoto_Angles);
    EXPECT_EQ(SeguentIdioma(tBoto_Angles, false, nomesCinc), tBoto_Espanyol);
    EXPECT_EQ(SeguentIdioma(tBoto_Angles, true, nomesCinc), tBoto_ID5);
    EXPECT_EQ(SeguentIdioma(tBoto_ID5, true, nomesCinc), tBoto_Espanyol);
    EXPECT_EQ(NumeroIdiomaDeGlif(tBoto_ID5, true, nomesCinc), 5);
    // A glyph of a language the company no longer has reads as Spanish.
    EXPECT_EQ(NumeroIdiomaDeGlif(tBoto_ID4, false, nomesCinc), 1);
    EXPECT_EQ(NumeroIdiomaDeGlif(tBoto_Angles, false, nomesCinc), 3);
}

}  // namespace
