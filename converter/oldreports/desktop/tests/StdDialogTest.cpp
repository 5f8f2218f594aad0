// The old report engine's message and question boxes, after the converter's start-up: the
// buttons each flag set shows and the answer of each, Esc, and the height a text gives the box.

#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "StartedFramework.h"
#include "StdDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>

namespace {

class StdDialogTest : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }

    struct Vist {
        QStringList Botons;
        int AlcadaText = 0;
        int AlcadaClient = 0;
    };

    // Answers the next box with the button named parBoto (or Esc when empty), noting what it showed.
    static void Respon(Vist& parVist, const QString& parBoto, const QString& parCaptura = {})
    {
        ResponModal("TStdDialog", [&parVist, parBoto, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TStdDialog*>(parModal);
            for (QWidget* boto : {static_cast<QWidget*>(dialeg->bSi), static_cast<QWidget*>(dialeg->bNo),
                                  static_cast<QWidget*>(dialeg->bAceptar), static_cast<QWidget*>(dialeg->bCancelar)})
                if (boto->isVisible())
                    parVist.Botons << boto->objectName();
            parVist.AlcadaText = dialeg->Texto->height();
            parVist.AlcadaClient = dialeg->height();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            if (parBoto.isEmpty()) {
                QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialeg;
                QTest::keyClick(focus, Qt::Key_Escape);
            } else {
                dialeg->findChild<QPushButton*>(parBoto)->click();
            }
        });
    }
};

TEST_F(StdDialogTest, QuestionFlagsShowTheirButtonsAndAnswerTheirResults)
{
    struct Cas {
        int Botons;
        const char* Prem;
        QStringList Vistos;
        int Resultat;
    };
    const Cas casos[] = {
        {bsSi | bsNo | 8, "bSi", {"bSi", "bNo"}, 6},
        {bsSi | bsNo | 8, "bNo", {"bSi", "bNo"}, 7},
        {bsAceptar | bsCancelar, "bAceptar", {"bAceptar", "bCancelar"}, 1},
        {bsAceptar | bsCancelar, "bCancelar", {"bAceptar", "bCancelar"}, 2},
    };
    for (const Cas& c : casos) {
        Vist vist;
        Respon(vist, QString::fromLatin1(c.Prem),
               c.Botons == 11 && c.Resultat == 6 ? QStringLiteral("MostraPreguntaStd_SiNo") : QString());
        EXPECT_EQ(MostraPreguntaStd(QStringLiteral("Listado"), QStringLiteral("¿Desea continuar?"), c.Botons, nullptr),
                  c.Resultat)
            << c.Botons << " " << c.Prem;
        EXPECT_EQ(vist.Botons, c.Vistos) << c.Botons;
    }
}

TEST_F(StdDialogTest, EscInAMessageAnswersOk)
{
    Vist vist;
    Respon(vist, QString(), QStringLiteral("MostraMissatgeStd"));
    MostraMissatgeStd(QStringLiteral("Listado"), QStringLiteral("No se ha encontrado la tabla CLIENTES"), nullptr);
    EXPECT_EQ(vist.Botons, QStringList{"bAceptar"});
    // A one-line message: (1 + 1) x 16 pixels of text.
    EXPECT_EQ(vist.AlcadaText, 32);
    EXPECT_EQ(vist.AlcadaClient, 32 + 39 + 91);
}

TEST_F(StdDialogTest, ThreeLinesMakeTheTextSixtyFourHighAndTheBox194)
{
    Vist vist;
    Respon(vist, QStringLiteral("bAceptar"), QStringLiteral("MostraPreguntaStd_TresLinies"));
    EXPECT_EQ(MostraPreguntaStd(QStringLiteral("Exportar"), QStringLiteral("Primera línea\rSegunda línea\rTercera línea"),
                                bsAceptar | bsCancelar, nullptr),
              1);
    EXPECT_EQ(vist.AlcadaText, 64);
    EXPECT_EQ(vist.AlcadaClient, 194);
}

}  // namespace
