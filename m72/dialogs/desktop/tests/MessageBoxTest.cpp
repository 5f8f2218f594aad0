#include "MessageBox.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.Controls.Idioma.Escriptori.h"
#include "M72.GLOB.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// What a test saw of the box before answering it.
struct Vista {
    QRect Text;
    QRect Panell;
    QSize Finestra;
    QList<QPair<QString, QPoint>> Botons;  // shown buttons: name and position
    QString Enfocat;
    QString Titol;
    QString TextPla;
    tM72IconaDlg Icona = idWarning;
    bool CancelarAmbImatge = false;
    QString CaptionReintentar;
};

Vista mira(QWidget* parModal)
{
    auto* caixa = qobject_cast<TM72DLGF*>(parModal);
    Vista vista;
    if (!caixa)
        return vista;
    vista.Text = caixa->Texto->geometry();
    vista.Panell = caixa->Panell->geometry();
    vista.Finestra = caixa->size();
    for (tM72BotoLlarg* boto : {caixa->Aceptar, caixa->Si, caixa->No, caixa->Cancelar, caixa->Reintentar,
                                caixa->Ignorar})
        if (boto->isVisible())
            vista.Botons.append({boto->objectName(), boto->pos()});
    std::sort(vista.Botons.begin(), vista.Botons.end(),
              [](const auto& a, const auto& b) { return a.second.x() < b.second.x(); });
    vista.Enfocat = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    vista.Titol = caixa->windowTitle();
    vista.TextPla = caixa->Texto->toPlainText();
    vista.Icona = caixa->Icona();
    vista.CancelarAmbImatge = !caixa->Cancelar->icon().isNull();
    vista.CaptionReintentar = caixa->Reintentar->text();
    return vista;
}

// Shows a box, looks at it, grabs it when asked, then presses the keys (or closes it when
// parTancar) and answers what the box returned.
int mostra(const QString& parText, tM72TipusMissatge parTipus, tM72BotonsDlg parBotons, tM72BotoDefecteDlg parDefecte,
           Vista& parVista, const QList<int>& parTecles, const QString& parCaptura = QString(), bool parTancar = false)
{
    ResponModal([&](QWidget* parModal) {
        parVista = mira(parModal);
        if (!parCaptura.isEmpty())
            CapturaFinestra(parModal, parCaptura);
        for (int tecla : parTecles)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : parModal, Qt::Key(tecla));
        if (parTancar)
            parModal->close();
    });
    return MissatgeDlg(parText, parTipus, parBotons, 0, QStringLiteral("Prueba"), parDefecte);
}

QList<int> lefts(const Vista& parVista)
{
    QList<int> posicions;
    for (const auto& boto : parVista.Botons)
        posicions.append(boto.second.x());
    return posicions;
}

TEST(MessageBox, OneLineWarningLayout)
{
    Vista vista;
    EXPECT_EQ(mostra(QStringLiteral("El importe es negativo."), mtWarning, mbOK, mbdOK, vista, {Qt::Key_Return},
                     QStringLiteral("AvisUnaLinia")),
              mr::Ok);
    EXPECT_EQ(vista.Text, QRect(49, 30, 329, 32));
    EXPECT_EQ(vista.Panell.height(), 74);
    EXPECT_EQ(vista.Finestra, QSize(420, 165));
    ASSERT_EQ(vista.Botons.size(), 1);
    EXPECT_EQ(vista.Botons[0].second, QPoint(293, 82));
    EXPECT_EQ(vista.Enfocat, QStringLiteral("Aceptar"));
    EXPECT_EQ(vista.Titol, QStringLiteral("Prueba"));
    EXPECT_EQ(vista.Icona, idWarning);
}

TEST(MessageBox, ButtonRowsAlignRight)
{
    Vista vista;
    mostra(QStringLiteral("¿Continuar?"), mtConfirmation, mbYes | mbNo | mbCancel, mbdOK, vista, {Qt::Key_Escape},
           QStringLiteral("PreguntaSiNoCancelar"));
    EXPECT_EQ(lefts(vista), (QList<int>{57, 175, 293}));
    EXPECT_EQ(vista.Botons[0].first, QStringLiteral("Si"));
    EXPECT_EQ(vista.Enfocat, QStringLiteral("Cancelar"));
    // With No beside it, Cancel shows no picture.
    EXPECT_FALSE(vista.CancelarAmbImatge);
    mostra(QStringLiteral("Error de red."), mtError, mbCancel | mbRetry, mbdRetry, vista, {Qt::Key_Return});
    EXPECT_EQ(lefts(vista), (QList<int>{175, 293}));
    EXPECT_EQ(vista.Botons[1].first, QStringLiteral("Reintentar"));
    EXPECT_EQ(vista.Enfocat, QStringLiteral("Reintentar"));
    EXPECT_TRUE(vista.CancelarAmbImatge);
}

TEST(MessageBox, YesNoWithDefaultOKStartsOnNo)
{
    Vista vista;
    EXPECT_EQ(mostra(QStringLiteral("¿Borrar?"), mtConfirmation, mbYes | mbNo, mbdOK, vista, {Qt::Key_Escape}), mr::No);
    EXPECT_EQ(lefts(vista), (QList<int>{175, 293}));
    EXPECT_EQ(vista.Enfocat, QStringLiteral("No"));
    EXPECT_EQ(mostra(QStringLiteral("¿Borrar?"), mtConfirmation, mbYes | mbNo, mbdOK, vista, {}, QString(), true),
              mr::Cancel);
    // Left moves to Yes; Enter presses it.
    EXPECT_EQ(mostra(QStringLiteral("¿Borrar?"), mtConfirmation, mbYes | mbNo, mbdOK, vista,
                     {Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}),
              mr::Yes);
    EXPECT_EQ(mostra(QStringLiteral("¿Borrar?"), mtConfirmation, mbYes | mbNo, mbdYes, vista,
                     {Qt::Key_Right, Qt::Key_Space}),
              mr::No);
}

TEST(MessageBox, AnOkBoxIgnoresEscape)
{
    Vista vista;
    EXPECT_EQ(mostra(QStringLiteral("Hecho."), mtInformation, mbOK, mbdOK, vista, {Qt::Key_Escape, Qt::Key_Return}),
              mr::Ok);
    EXPECT_EQ(vista.Icona, idInformation);
}

TEST(MessageBox, CustomKindIcons)
{
    Vista vista;
    mostra(QStringLiteral("Aviso"), mtCustom, mbOK, mbdOK, vista, {Qt::Key_Return});
    EXPECT_EQ(vista.Icona, idInformation);
    mostra(QStringLiteral("Aviso"), mtCustom, mbYes | mbNo, mbdOK, vista, {Qt::Key_Return});
    EXPECT_EQ(vista.Icona, idWarning);
}

TEST(MessageBox, MarksBecomeBoldAndUnderlineAndLineBreaksGrowTheText)
{
    Vista unaLinia;
    mostra(QStringLiteral("Uno"), mtWarning, mbOK, mbdOK, unaLinia, {Qt::Key_Return});
    Vista dues;
    mostra(QStringLiteral("La empresa {b}0001{n} no tiene\\xdel ejercicio {s}2018{n} creado."), mtWarning, mbOK, mbdOK,
           dues, {Qt::Key_Return}, QStringLiteral("AvisMarquesDuesLinies"));
    EXPECT_EQ(dues.TextPla, QStringLiteral("La empresa 0001 no tiene\nel ejercicio 2018 creado."));
    EXPECT_EQ(dues.Text.height(), unaLinia.Text.height() + 16);
    EXPECT_EQ(dues.Finestra.height(), unaLinia.Finestra.height() + 16);
}

TEST(MessageBox, FormattingAppliesTheSpans)
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("a {b}negrita{n} y {s}subrayado{n}; {b}x {s}y{n} z"));
    FormataTextDlg(&edit, 329);
    EXPECT_EQ(edit.width(), 329);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("a negrita y subrayado; x {s}y z"));
    auto formatEn = [&](int parPosicio) {
        QTextCursor cursor(edit.document());
        cursor.setPosition(parPosicio + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatEn(2).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatEn(2).fontUnderline());
    EXPECT_TRUE(formatEn(12).fontUnderline());
    EXPECT_NE(formatEn(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatEn(25).fontWeight(), QFont::Bold);  // "{s}" inside the bold span
    EXPECT_NE(formatEn(30).fontWeight(), QFont::Bold);  // after its "{n}"
}

TEST(MessageBox, AbortAloneShowsText171AndAnswers3)
{
    tM72GLOB glob{QStringList{}};
    InstallaTraduccioEscriptori();
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    Vista vista;
    EXPECT_EQ(mostra(QStringLiteral("El proceso ha fallado."), mtError, mbAbort, mbdAbort, vista, {Qt::Key_Return},
                     QStringLiteral("ErrorAnular")),
              mr::Abort);
    ASSERT_EQ(vista.Botons.size(), 1);
    EXPECT_EQ(vista.Botons[0].second.x(), 293);
    EXPECT_EQ(vista.CaptionReintentar, glob.Idioma->LlegeixText(171));
    EXPECT_EQ(vista.CaptionReintentar, QStringLiteral("Anular"));
    EXPECT_EQ(vista.Icona, idError);
}

TEST(MessageBox, NumberedTextsAndCaptions)
{
    tM72GLOB glob{QStringList{}};
    InstallaTraduccioEscriptori();
    ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 2, QStringLiteral(TAXORA_TEXTS_DIR)));
    Vista vista;
    ResponModal([&](QWidget* parModal) {
        vista = mira(parModal);
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        vista.CaptionReintentar = caixa->Si->text() + u'/' + caixa->No->text();
        CapturaFinestra(parModal, QStringLiteral("PreguntaCatala"));
        caixa->Si->click();
    });
    EXPECT_EQ(MissatgeDlgNum(1211, mtConfirmation, mbYes | mbNo, 0, 100, mbdOK), mr::Yes);
    EXPECT_EQ(vista.Titol, glob.Idioma->LlegeixText(100));
    EXPECT_EQ(vista.TextPla, glob.Idioma->LlegeixText(1211));
    EXPECT_EQ(vista.CaptionReintentar, QStringLiteral("Sí/No"));
    ResponModal([&](QWidget* parModal) {
        vista = mira(parModal);
        parModal->close();
    });
    MissatgeDlgTitol(104, mtWarning, mbOK, 0, QStringLiteral("Títol"), mbdOK);
    EXPECT_EQ(vista.TextPla, QStringLiteral("Acceptar"));
    EXPECT_EQ(vista.Titol, QStringLiteral("Títol"));
    ResponModal([&](QWidget* parModal) {
        vista = mira(parModal);
        parModal->close();
    });
    MissatgeDlgText(QStringLiteral("Text lliure"), mtWarning, mbOK, 0, 104, mbdOK);
    EXPECT_EQ(vista.Titol, QStringLiteral("Acceptar"));
}

TEST(MessageBox, ABoxInsideAnotherOneDoesNotDisturbIt)
{
    Vista exterior;
    Vista interior;
    int respostaInterior = 0;
    ResponModal([&](QWidget* parModal) {
        exterior = mira(parModal);
        ResponModal([&](QWidget* parInterior) {
            interior = mira(parInterior);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        respostaInterior = MissatgeDlg(QStringLiteral("Interior"), mtConfirmation, mbYes | mbNo, 0, QString(), mbdYes);
        QTest::keyClick(qobject_cast<TM72DLGF*>(parModal)->Aceptar, Qt::Key_Return);
    });
    EXPECT_EQ(MissatgeDlg(QStringLiteral("Exterior"), mtInformation, mbOK, 0, QString(), mbdOK), mr::Ok);
    EXPECT_EQ(respostaInterior, mr::No);
    EXPECT_EQ(exterior.TextPla, QStringLiteral("Exterior"));
    EXPECT_EQ(interior.TextPla, QStringLiteral("Interior"));
}

}  // namespace
