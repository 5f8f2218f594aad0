#include "MessageBoxRules.h"

#include <gtest/gtest.h>

namespace {

QList<int> lefts(const tM72DisposicioDlg& parDisposicio)
{
    QList<int> posicions;
    for (const tM72PosicioBotoDlg& boto : parDisposicio.Botons)
        posicions.append(boto.Left);
    return posicions;
}

TEST(MessageBoxMarks, BoldAndUnderlinedSpans)
{
    const tM72TextDlg text = FormataMarquesDlg(QStringLiteral("Uno {b}dos{n} tres {s}cuatro{n} cinco"));
    EXPECT_EQ(text.Text, QStringLiteral("Uno dos tres cuatro cinco"));
    ASSERT_EQ(text.Trams.size(), 2);
    EXPECT_TRUE(text.Trams[0].Negreta);
    EXPECT_EQ(text.Trams[0].Inici, 4);
    EXPECT_EQ(text.Trams[0].Longitud, 3);
    EXPECT_FALSE(text.Trams[1].Negreta);
    EXPECT_EQ(text.Trams[1].Inici, 13);
    EXPECT_EQ(text.Trams[1].Longitud, 6);
}

TEST(MessageBoxMarks, SpansDoNotNest)
{
    const tM72TextDlg text = FormataMarquesDlg(QStringLiteral("{b}a {s}b{n} c{n}"));
    EXPECT_EQ(text.Text, QStringLiteral("a {s}b c{n}"));
    ASSERT_EQ(text.Trams.size(), 1);
    EXPECT_EQ(text.Trams[0].Longitud, 6);
}

TEST(MessageBoxMarks, LineBreaksAndUnclosedMarks)
{
    // "\xd" (backslash, x, d) breaks the line; every break is a single CR.
    EXPECT_EQ(FormataMarquesDlg(QStringLiteral("uno\\xddos\r\ntres")).Text, QStringLiteral("uno\rdos\rtres"));
    const tM72TextDlg sensTancar = FormataMarquesDlg(QStringLiteral("{n}hola {B}x {b}fin"));
    EXPECT_EQ(sensTancar.Text, QStringLiteral("{n}hola {B}x fin"));
    ASSERT_EQ(sensTancar.Trams.size(), 1);
    EXPECT_EQ(sensTancar.Trams[0].Inici, 13);
    EXPECT_EQ(sensTancar.Trams[0].Longitud, 3);
}

TEST(MessageBoxLayout, ButtonsAlignRight)
{
    EXPECT_EQ(lefts(DisposicioDlg(mtInformation, mbOK, 1)), (QList<int>{293}));
    EXPECT_EQ(lefts(DisposicioDlg(mtConfirmation, mbYes | mbNo, 1)), (QList<int>{175, 293}));
    EXPECT_EQ(lefts(DisposicioDlg(mtConfirmation, mbYes | mbNo | mbCancel, 1)), (QList<int>{57, 175, 293}));
    const tM72DisposicioDlg reintenta = DisposicioDlg(mtError, mbCancel | mbRetry, 1);
    EXPECT_EQ(lefts(reintenta), (QList<int>{175, 293}));
    EXPECT_EQ(reintenta.Botons[0].Boto, bfCancelar);
    EXPECT_EQ(reintenta.Botons[1].Boto, bfReintentar);
    const tM72DisposicioDlg siNoCancel = DisposicioDlg(mtConfirmation, mbYes | mbNo | mbCancel | mbOK, 1);
    EXPECT_EQ(siNoCancel.Botons[0].Boto, bfAceptar);
    EXPECT_EQ(siNoCancel.Botons[1].Boto, bfSi);
}

TEST(MessageBoxLayout, HeightsFollowTheLinesAndTheKind)
{
    const tM72DisposicioDlg avis = DisposicioDlg(mtWarning, mbOK, 1);
    EXPECT_EQ(avis.TopText, 30);
    EXPECT_EQ(avis.AlcadaText, 32);
    EXPECT_EQ(avis.AlcadaPanell, 74);
    EXPECT_EQ(avis.AlcadaFinestra, 165);
    EXPECT_EQ(avis.TopBotons, 82);
    EXPECT_EQ(DisposicioDlg(mtWarning, mbOK, 2).AlcadaText, 48);
    EXPECT_EQ(DisposicioDlg(mtError, mbOK, 1).TopText, 29);
    EXPECT_EQ(DisposicioDlg(mtCustom, mbOK, 1).TopText, 27);
    EXPECT_EQ(DisposicioDlg(mtInformation, mbOK, 1).TopBotons, 79);
}

TEST(MessageBoxLayout, InitialFocusAndEscape)
{
    const tM72DisposicioDlg siNo = DisposicioDlg(mtConfirmation, mbYes | mbNo, 1);
    EXPECT_EQ(BotoEnfocatDlg(siNo, mbdOK), bfNo);
    EXPECT_EQ(BotoEnfocatDlg(siNo, mbdYes), bfSi);
    tM72BotoFormDlg escapada;
    ASSERT_TRUE(BotoEscapadaDlg(siNo, escapada));
    EXPECT_EQ(escapada, bfNo);
    const tM72DisposicioDlg siNoCancel = DisposicioDlg(mtConfirmation, mbYes | mbNo | mbCancel, 1);
    EXPECT_EQ(BotoEnfocatDlg(siNoCancel, mbdOK), bfCancelar);
    ASSERT_TRUE(BotoEscapadaDlg(siNoCancel, escapada));
    EXPECT_EQ(escapada, bfCancelar);
    EXPECT_FALSE(BotoEscapadaDlg(DisposicioDlg(mtInformation, mbOK, 1), escapada));
    const tM72DisposicioDlg abortar = DisposicioDlg(mtError, mbAbort, 1);
    EXPECT_TRUE(abortar.Abortar);
    EXPECT_EQ(BotoEnfocatDlg(abortar, mbdAbort), bfReintentar);
}

TEST(MessageBoxLayout, IconsByKind)
{
    EXPECT_EQ(IconaDlg(mtCustom, mbOK), idInformation);
    EXPECT_EQ(IconaDlg(mtCustom, mbYes | mbNo), idWarning);
    EXPECT_EQ(IconaDlg(mtError, mbOK), idError);
    EXPECT_EQ(IconaDlg(mtConfirmation, mbYes | mbNo), idQuestion);
    EXPECT_EQ(IconaDlg(mtInformation, mbOK), idInformation);
}

}  // namespace
