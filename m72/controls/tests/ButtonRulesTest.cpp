#include "ButtonImages.h"
#include "ButtonKinds.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

TEST(ButtonImages, ResourceNamesByMember)
{
    EXPECT_EQ(NomRecursImatge(tCap), QString());
    EXPECT_EQ(NomRecursImatge(tBotoAmunt), QStringLiteral("BOTO_ARRIBA"));
    EXPECT_EQ(NomRecursImatge(tBoto_F3_Desactivat), QStringLiteral("BOTO_F3_DESACTIVAR"));
    EXPECT_EQ(NomRecursImatge(tBoto_FIN_PresentarAEAT), QStringLiteral("BOTO_FIN_PRESENTAR"));
    EXPECT_EQ(NomRecursImatge(tBotoPreview_FGran), QStringLiteral("BOTO_PREVIEW_FGRAN"));
    EXPECT_EQ(NomRecursImatge(tBotoSigneMenys), QStringLiteral("BOTO_SIGNE_-"));
    EXPECT_EQ(NomRecursImatge(tImatge_Espai), QStringLiteral("B2L_SP"));
    EXPECT_EQ(NomRecursImatge(tTecla_F12_Desactivat), QStringLiteral("TECLA_F12_DESACTIVAT"));
    EXPECT_EQ(NomRecursImatge(tTecla_ESC_Desactivat), QStringLiteral("TECLA_ESC_DESACTIVAT"));
    // Focused members share the picture of their plain twin.
    for (auto [enfocat, pla] : {std::pair{tBoto_ESC_SalirEnfocat, tBoto_ESC_Salir},
                                {tBoto_INT_AceptarEnfocat, tBoto_INT_Aceptar},
                                {tBoto_INT_PantallaEnfocat, tBoto_INT_Pantalla}})
        EXPECT_EQ(NomRecursImatge(enfocat), NomRecursImatge(pla));
    EXPECT_EQ(NomsRecursosImatges().size(), NombreImatgesBotons - 1 - 6);
}

TEST(ButtonImages, DisabledTwinsOfKeyCaps)
{
    EXPECT_EQ(ImatgeTeclaDesactivada(tTecla_F1), tTecla_F1_Desactivat);
    EXPECT_EQ(ImatgeTeclaDesactivada(tTecla_ESC), tTecla_ESC_Desactivat);
    EXPECT_EQ(ImatgeTeclaDesactivada(tTecla_F1_Desactivat), tTecla_F1_Desactivat);
    EXPECT_EQ(ImatgeTeclaDesactivada(tImatge_Asterisc), tImatge_Asterisc);
    EXPECT_EQ(ImatgeTeclaDesactivada(tCap), tCap);
}

TEST(ButtonImages, HighColourUnlessColor16)
{
    const auto totesAlta = [](const QString&) { return true; };
    EXPECT_EQ(DonaRecursBitmap(QStringLiteral("BOTO_F1"), {}, totesAlta).Nom, QStringLiteral("XBOTO_F1"));
    EXPECT_EQ(DonaRecursBitmap(QStringLiteral("BOTO_F1"), {QStringLiteral("/color16")}, totesAlta).Nom,
              QStringLiteral("BOTO_F1"));
    // Only the whole parameter counts.
    EXPECT_TRUE(DonaRecursBitmap(QStringLiteral("BOTO_F1"), {QStringLiteral("/COLOR16X")}, totesAlta).AltaResolucio);
    const auto capAlta = [](const QString&) { return false; };
    EXPECT_EQ(DonaRecursBitmap(QStringLiteral("BOTO_F1"), {}, capAlta).Nom, QStringLiteral("BOTO_F1"));
}

TEST(ButtonKinds, AcceleratorKeysAndKeyCaps)
{
    EXPECT_EQ(VKDeTipusBoto(tM72TSB_SUP), 0x2E);
    EXPECT_EQ(VKDeTipusBoto(tM72TSB_F5), 0x74);
    EXPECT_EQ(VKDeTipusBoto(tM72TSB_F12), 0x7B);
    EXPECT_EQ(VKDeTipusBoto(tM72TSB_Anterior), 0x25);
    EXPECT_EQ(VKDeTipusBoto(tM72TSB_ESC), 0x1B);
    EXPECT_EQ(VKDeTipusBoto(tM72Config), 0);
    EXPECT_EQ(TeclaDeTipusBoto(tM72TSB_FIN, true), tTecla_FIN_Desactivat);
    EXPECT_EQ(TeclaDeTipusBoto(tM72TSB_F12, false), tTecla_F12);
    EXPECT_EQ(TeclaDeTipusBoto(tM72TSB_ESC, false), tTecla_ESC);
    for (auto tipus : {tM72TSB_Anterior, tM72TSB_Seguent, tM72TSB_Amunt, tM72TSB_Avall, tM72Indefinit})
        EXPECT_EQ(TeclaDeTipusBoto(tipus, false), tCap) << int(tipus);
    EXPECT_EQ(MargeSpeedButton(tM72TSB_Avall), 4);
    EXPECT_EQ(MargeSpeedButton(tM72TSB_F3), 6);
    EXPECT_EQ(TeclaDeTipusButton(tM72TB_INT, true), tTecla_INT_Desactivat);
    EXPECT_EQ(TeclaDeTipusButton(tM72TB_Cap, false), tCap);
    EXPECT_EQ(VKDeTeclaQt(Qt::Key_F5), 0x74);
    EXPECT_EQ(VKDeTeclaQt(Qt::Key_Delete), 0x2E);
    EXPECT_EQ(VKDeTeclaQt(Qt::Key_F), 'F');
}

TEST(ButtonKinds, LongButtons)
{
    struct Cas {
        tM72ButtonTipusBotoLlarg Tipus;
        int Resultat, Text;
        tM72TipusImatge Glyph;
    };
    for (const Cas& cas : {Cas{tM72TSBLL_Si, mr::Yes, 102, tBotoLlarg_Aceptar},
                           Cas{tM72TSBLL_No, mr::No, 103, tBotoLlarg_Cancelar},
                           Cas{tM72TSBLL_Cancelar, mr::Cancel, 105, tBotoLlarg_Cancelar},
                           Cas{tM72TSBLL_Aceptar, mr::Ok, 104, tBotoLlarg_Aceptar},
                           Cas{tM72TSBLL_Ignorar, mr::Ignore, 106, tBotoLlarg_Aceptar},
                           Cas{tM72TSBLL_Reintentar, mr::Retry, 107, tBotoLlarg_Reintentar},
                           Cas{tM72TSBLL_Imprimir, mr::Cap, 112, tBotoLlarg_Imprimir}}) {
        const tM72DefinicioBotoLlarg definicio = DefinicioBotoLlarg(cas.Tipus);
        EXPECT_EQ(definicio.ModalResult, cas.Resultat) << int(cas.Tipus);
        EXPECT_EQ(definicio.TagText, cas.Text) << int(cas.Tipus);
        EXPECT_EQ(definicio.Glyph, cas.Glyph) << int(cas.Tipus);
    }
}

TEST(ButtonKinds, BigLetterKeepsAtMostTwoCharacters)
{
    const std::pair<const char*, const char*> casos[] = {
        {"F#2", "F#2"}, {"Filtro", "F"}, {"A# ", "A"}, {"AB#C", "A#C"}, {"", ""}, {"#", "#"}, {"X#", "X"},
    };
    for (const auto& [valor, esperat] : casos)
        EXPECT_EQ(NormalitzaCaptionLlGran(QString::fromUtf8(valor)), QString::fromUtf8(esperat)) << valor;
}

TEST(ButtonKinds, LanguageCaptionsSplitIntoGlyphLetterAndText)
{
    tM72Caption2Lin parts = AdaptaCaptioniGlyphSegonsLang(QStringLiteral("SP$Espacio"));
    EXPECT_TRUE(parts.CanviaGlyph);
    EXPECT_EQ(parts.Glyph, tb2lg_Espai);
    EXPECT_EQ(parts.LletraGran, QString());
    EXPECT_EQ(parts.Text, QStringLiteral("Espacio"));
    parts = AdaptaCaptioniGlyphSegonsLang(QStringLiteral("f$Filtrar"));
    EXPECT_EQ(parts.Glyph, tb2lg_Cap);
    EXPECT_EQ(parts.LletraGran, QStringLiteral("F"));
    EXPECT_EQ(parts.Text, QStringLiteral("Filtrar"));
    for (auto [clau, glyph] : {std::pair{"AVPAG", tb2lg_AvPag}, {"REPAG", tb2lg_RePag}, {"*", tb2lg_Asterisc},
                               {"+", tb2lg_Mes}, {"-", tb2lg_Menys}})
        EXPECT_EQ(AdaptaCaptioniGlyphSegonsLang(QString::fromLatin1(clau) + QStringLiteral("$x")).Glyph, glyph)
            << clau;
    parts = AdaptaCaptioniGlyphSegonsLang(QStringLiteral("Sin marca"));
    EXPECT_FALSE(parts.CanviaGlyph);
    EXPECT_EQ(parts.LletraGran, QString());
    EXPECT_EQ(parts.Text, QStringLiteral("Sin marca"));
    EXPECT_EQ(ImatgeGlyphEspecial(tb2lg_Ignorar), tBotoLlarg_Reintentar);
    EXPECT_EQ(ImatgeGlyphEspecial(tb2lg_No), tBotoLlarg_Cancelar);
    EXPECT_EQ(ImatgeGlyphEspecial(tb2lg_Cap), tCap);
}

}  // namespace
