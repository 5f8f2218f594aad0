#include "QuestionControl.h"

#include "CapturaFinestres.h"
#include "M72.Defs.Regional.h"
#include "PassiveControls.h"
#include "QuestionFakeContext.h"
#include "QuestionLookups.h"
#include "TempInstallRoot.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A question that counts its own search requests.
class PregProva : public tM72Preg {
public:
    using tM72Preg::tM72Preg;
    int Cerques = 0;
    void MostraFinestraBuscar() override { ++Cerques; }
};

class QuestionControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        entorn.Textos = {{108, "TODOS"}, {109, "TODAS"},
                         {150, "Enero$Febrero$Marzo$Abril$Mayo$Junio$Julio$Agosto$Septiembre$Octubre$Noviembre$Diciembre"},
                         {156, "Segundo trimestre"}};
        finestra = std::make_unique<QWidget>();
        finestra->setObjectName(QStringLiteral("FinestraPreguntes"));
        finestra->resize(420, 120);
        preg = new PregProva(finestra.get());
        preg->move(10, 10);
        segona = new PregProva(finestra.get());
        segona->move(10, 50);
    }

    EntornProva entorn;
    std::unique_ptr<QWidget> finestra;
    PregProva* preg = nullptr;
    PregProva* segona = nullptr;
};

TEST_F(QuestionControl, ANewQuestionAndItsLayout)
{
    EXPECT_EQ(preg->Tipus(), tM72PregLGSBC);
    EXPECT_EQ(preg->width(), 365);
    EXPECT_EQ(preg->TipusInicialitzacio(), tM72iCap);
    EXPECT_TRUE(preg->MostrarDescripcio());
    EXPECT_TRUE(preg->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(preg->Editor()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(preg->Editor()->Tipus(), tSubcompte);
    EXPECT_EQ(preg->Descripcio()->x(), preg->Editor()->x() + preg->Editor()->width() + 5);
    EXPECT_EQ(preg->Descripcio()->x() + preg->Descripcio()->width(), preg->width());

    // The year kind fixes the question's width; the edit takes its own from the length.
    preg->PosaTipus(tM72PregAny);
    EXPECT_EQ(preg->width(), 140);
    EXPECT_EQ(preg->Editor()->maxLength(), 4);
    EXPECT_EQ(preg->Editor()->width(), 4 * 8 + 7);
    EXPECT_EQ(preg->TipusEditor(), tNumericPositiu);
    EXPECT_EQ(preg->TextSenseValorsBuids(), QStringLiteral("0"));

    // A kind that hides the description keeps it hidden for a later silent kind.
    preg->PosaTipus(tM72PregKVARTDesc);
    EXPECT_FALSE(preg->MostrarDescripcio());
    EXPECT_EQ(preg->width(), preg->Editor()->width());
    preg->PosaTipus(tM72PregKVART);
    EXPECT_FALSE(preg->MostrarDescripcio());
    preg->PosaTipus(tM72PregKVRemesesCobraments);
    EXPECT_TRUE(preg->MostrarDescripcio());
    EXPECT_TRUE(preg->Descripcio()->isHidden());
    EXPECT_TRUE(preg->Editor()->CaractersValids.contains(' '));
    EXPECT_TRUE(preg->Editor()->CaractersValids.contains('7'));
}

// Over a list the installation lacks, the edit's hint names the list from the moment the kind is
// set; a code of the list's form is taken with no description; another kind gets its own hint back.
TEST_F(QuestionControl, TheHintNamesTheMissingListTheKindChecksAgainst)
{
    TempInstallRoot senseLlistes;
    entorn.Textos.insert(cTextFaltaLlistaADH, QStringLiteral("Falta la lista de Administraciones de Hacienda (M72ADH.xls)"));
    preg->Editor()->setToolTip(QStringLiteral("Oficina de la empresa"));
    preg->PosaTipus(tM72PregAdmHisenda);
    EXPECT_EQ(preg->Editor()->toolTip(), entorn.Textos.value(cTextFaltaLlistaADH));
    QString codi = QStringLiteral("28600");
    EXPECT_TRUE(preg->ValidaSegonsTipus(codi, true));
    EXPECT_TRUE(preg->TexteDescripcio().isEmpty());
    EXPECT_TRUE(entorn.Missatges.isEmpty());
    EXPECT_EQ(preg->Editor()->toolTip(), entorn.Textos.value(cTextFaltaLlistaADH));
    codi = QStringLiteral("2860");
    EXPECT_FALSE(preg->ValidaSegonsTipus(codi, true));
    preg->PosaTipus(tM72PregMes);
    EXPECT_EQ(preg->Editor()->toolTip(), QStringLiteral("Oficina de la empresa"));
}

TEST_F(QuestionControl, DisablingShowsAnEmptyBox)
{
    preg->PosaTipus(tM72PregMes);
    preg->PosaTipusInicialitzacio(tM72iUltim);
    preg->InicialitzaSegonsTipusInicialitzacio();
    finestra->show();
    EXPECT_EQ(preg->TextSenseFormat(), QStringLiteral("12"));
    EXPECT_EQ(preg->Descripcio()->Caption(), QStringLiteral("Diciembre"));
    CapturaFinestra(finestra.get(), QStringLiteral("PreguntaMes"));

    preg->setEnabled(false);
    ASSERT_NE(preg->EditorNoEnabled(), nullptr);
    EXPECT_TRUE(preg->EditorNoEnabled()->isVisible());
    EXPECT_TRUE(preg->EditorNoEnabled()->text().isEmpty());
    EXPECT_TRUE(preg->Descripcio()->Caption().isEmpty());
    CapturaFinestra(finestra.get(), QStringLiteral("PreguntaMesDesactivada"));

    preg->setEnabled(true);
    EXPECT_FALSE(preg->EditorNoEnabled()->isVisible());
    EXPECT_EQ(preg->Descripcio()->Caption(), QStringLiteral("Diciembre"));
    EXPECT_EQ(preg->TextSenseFormat(), QStringLiteral("12"));

    // Showing the value while disabled keeps value and description in sight.
    segona->PosaTipus(tM72PregTXPeriode);
    segona->MostraValorQuanNotEnabled = true;
    segona->PosaTextSenseFormat(QStringLiteral("2T"));
    segona->PosaValorADescripcio();
    segona->setEnabled(false);
    EXPECT_EQ(segona->EditorNoEnabled(), nullptr);
    EXPECT_EQ(segona->Descripcio()->Caption(), QStringLiteral("Segundo trimestre"));
}

TEST_F(QuestionControl, ErasedLastValueComesBackAndFailuresAskForTheSearch)
{
    preg->PosaTipus(tM72PregMes);
    preg->PosaTipusInicialitzacio(tM72iUltim);
    preg->InicialitzaSegonsTipusInicialitzacio();
    preg->Editor()->clear();
    EXPECT_TRUE(preg->Valida(true));
    EXPECT_EQ(preg->TextSenseFormat(), QStringLiteral("12"));

    // A wrong value is erased and F3 is posted to the question.
    int f3 = 0;
    preg->PosaTipusInicialitzacio(tM72iCap);
    preg->PosaTextSenseFormat(QStringLiteral("13"));
    EXPECT_FALSE(preg->Valida(true));
    EXPECT_TRUE(preg->TextSenseFormat().isEmpty());
    struct Escolta : QObject {
        int* comptador;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
                ++*comptador;
            return false;
        }
    } escolta;
    escolta.comptador = &f3;
    preg->installEventFilter(&escolta);
    QCoreApplication::sendPostedEvents(preg, QEvent::KeyPress);
    EXPECT_EQ(f3, 1);

    // The owner's rule runs after the kind's, with the question as sender.
    QObject* emissor = nullptr;
    preg->OnValida = [&](QObject* parSender, QString& parValor, bool) {
        emissor = parSender;
        return parValor != QLatin1String("3");
    };
    preg->PosaTextSenseFormat(QStringLiteral("3"));
    EXPECT_FALSE(preg->Valida(false));
    EXPECT_EQ(emissor, preg);
}

TEST_F(QuestionControl, F3ReachesTheOwnerFirst)
{
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    preg->PosaFocus();
    QObject* emissor = nullptr;
    bool canvia = false;
    preg->OnKeyDown = [&](QObject* parSender, int& parKey, Qt::KeyboardModifiers) {
        emissor = parSender;
        if (canvia)
            parKey = 0;
    };
    QTest::keyClick(preg->Editor(), Qt::Key_F3);
    EXPECT_EQ(emissor, preg->Editor());
    EXPECT_EQ(preg->Cerques, 1);
    canvia = true;
    QTest::keyClick(preg->Editor(), Qt::Key_F3);
    EXPECT_EQ(preg->Cerques, 1);
}

}  // namespace
