// The old pop-up calculator opened by a numeric edit's "+" after the converter's start-up: the
// adding machine's figures, the currency keys, the answer written back into the edit, the
// warning on a fifth decimal and the position kept in the terminal's file.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "DataServer.h"
#include "M61Calc.Regles.h"
#include "M61Calc.h"
#include "M61Edit.h"
#include "M72.Defs.FuncionsEscriptori.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

int avisosCalculadoraAntiga = 0;
void ComptaAvisCalculadoraAntiga(int)
{
    ++avisosCalculadoraAntiga;
}

class OldCalculator : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        M61GLOB->CarpetaDadesComunes = QStringLiteral("C:\\VELTR\\");
        form_ = std::make_unique<QWidget>();
        form_->setObjectName(QStringLiteral("PROVACALCF"));
        form_->resize(300, 80);
        import_ = new TM61Edit(form_.get());
        import_->setObjectName(QStringLiteral("IMPORTE"));
        import_->PosaEditTipus(TM61TipusEdit::tMoneda);
        import_->setMaxLength(12);
        import_->PosaDecimals(2);
        import_->setGeometry(12, 12, 120, 22);
        form_->show();
        QApplication::setActiveWindow(form_.get());
        import_->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        avisosCalculadoraAntiga = 0;
        soAnterior_ = PosaGanxoAvisSonor(ComptaAvisCalculadoraAntiga);
    }
    void TearDown() override
    {
        PosaGanxoAvisSonor(soAnterior_);
        form_.reset();
        StartedFramework::TearDown();
    }

    // Types the value, presses "+" and, inside the calculator's own modal loop, the keys; the
    // display text is kept before the last key closes it (when it does).
    QString Calcula(const QString& parValor, const QString& parTecles, const std::function<void(TTCalc*)>& parAbans = {},
                    const QString& parCaptura = QString())
    {
        import_->setText(parValor);
        QString display;
        bool obert = false;
        QTimer::singleShot(0, [&] {
            auto* calculadora = qobject_cast<TTCalc*>(QApplication::activeModalWidget());
            obert = calculadora != nullptr;
            if (!calculadora)
                return;
            if (parAbans)
                parAbans(calculadora);
            for (QChar tecla : parTecles) {
                display = calculadora->TLabelDisplay->text().trimmed();
                if (!calculadora->isVisible())
                    break;
                if (tecla == u'\r')
                    QTest::keyClick(calculadora, Qt::Key_Return);
                else if (tecla == u'\x1b')
                    QTest::keyClick(calculadora, Qt::Key_Escape);
                else
                    QTest::keyClicks(calculadora, QString(tecla));
            }
            if (calculadora->isVisible()) {
                display = calculadora->TLabelDisplay->text().trimmed();
                if (!parCaptura.isEmpty())
                    CapturaFinestra(calculadora, parCaptura);
                calculadora->reject();
            }
        });
        QTest::keyClicks(import_, QStringLiteral("+"));
        EXPECT_TRUE(obert) << "the calculator did not open on +";
        return display;
    }

    std::unique_ptr<QWidget> form_;
    TM61Edit* import_ = nullptr;
    tM72GanxoAvisSonor soAnterior_ = nullptr;
};

TEST_F(OldCalculator, FiguresOnTheOldKeys)
{
    struct Cas {
        const char* Tecles;
        const char* Display;  // before the last key
    };
    const Cas casos[] = {
        {"200+10%", "220"},
        {"200/10%", "2.000"},
        {"7/0=", "Error"},
        // A zero accumulator is a value: the next operation goes on from it.
        {"3-3-2-1=", "-3"},
        {"5E", "831,93"},
        {"1000P", "6,0101"},
    };
    for (const Cas& c : casos)
        EXPECT_EQ(Calcula(QString(), QString::fromUtf8(c.Tecles) + QStringLiteral("\x1b")), QString::fromUtf8(c.Display))
            << c.Tecles;
    // The tape of a percentage on the edit's amount.
    EXPECT_EQ(Calcula(QStringLiteral("200"), QStringLiteral("+10%*3="), {}, QStringLiteral("calculadora_antigua_cinta")),
              QStringLiteral("660"));
    // Escape gives the edit its own value back, in its format.
    Calcula(QStringLiteral("12,5"), QStringLiteral("+3\x1b"));
    EXPECT_EQ(import_->text(), QStringLiteral("12,50"));
}

TEST_F(OldCalculator, TheResultGoesBackIntoTheEdit)
{
    Calcula(QStringLiteral("200"), QStringLiteral("+10%="));
    EXPECT_EQ(import_->text(), QStringLiteral("220,00"));
    // The typing goes on after the edit's value.
    Calcula(QStringLiteral("12,5"), QStringLiteral("*2=="));
    EXPECT_EQ(import_->text(), QStringLiteral("25,00"));
    // Too long for the edit: emptied.
    import_->setMaxLength(6);
    Calcula(QStringLiteral("999"), QStringLiteral("*1000=="));
    EXPECT_EQ(import_->text(), QString());
}

TEST_F(OldCalculator, CurrencyButtonsAndAFifthDecimalBeeps)
{
    QString pessetes;
    Calcula(QStringLiteral("5"), QString(), [&](TTCalc* calculadora) {
        calculadora->SpeedButton2->click();
        pessetes = calculadora->TLabelDisplay->text().trimmed();
        calculadora->SpeedButton1->click();
        EXPECT_EQ(calculadora->TLabelDisplay->text().trimmed(), QStringLiteral("5"));
        EXPECT_EQ(calculadora->SpeedButton1->text(), QStringLiteral("&Pts a €"));
        EXPECT_FALSE(calculadora->TBotoMoneda->isVisible());
        EXPECT_EQ(calculadora->size(), QSize(274, 456));
        CapturaFinestra(calculadora, QStringLiteral("calculadora_antiga"));
    });
    EXPECT_EQ(pessetes, QStringLiteral("831,93"));
    EXPECT_EQ(Calcula(QString(), QStringLiteral("1,2345")), QStringLiteral("1,2345"));
    EXPECT_EQ(avisosCalculadoraAntiga, 0);
    EXPECT_EQ(Calcula(QString(), QStringLiteral("1,23456")), QStringLiteral("1,2345"));
    EXPECT_EQ(avisosCalculadoraAntiga, 1);
    Calcula(QString(), QStringLiteral("1,2345\x1b"), [](TTCalc* calculadora) {
        EXPECT_EQ(calculadora->windowTitle(), QStringLiteral("Calculadora"));
    });
}

TEST_F(OldCalculator, PositionKeptInTheTerminalFile)
{
    const QString fitxer = CamiLocal(QStringLiteral("C:\\VELTR\\m61pcal.TXT"));
    QFile::remove(fitxer);
    QPoint mogut;
    Calcula(QString(), QStringLiteral("\x1b"), [&](TTCalc* calculadora) {
        mogut = calculadora->pos() + QPoint(37, 23);
        calculadora->move(mogut);
    });
    QFile f(fitxer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fitxer.toStdString();
    const QByteArray contingut = f.readAll();
    EXPECT_TRUE(contingut.startsWith("PARAMETROS CALCULADORA V1\r\n")) << contingut.constData();
    QPoint reobert;
    Calcula(QString(), QStringLiteral("\x1b"), [&](TTCalc* calculadora) { reobert = calculadora->pos(); });
    EXPECT_LE((reobert - mogut).manhattanLength(), 2);
    // A foreign file keeps the designed place.
    const QSize pantalla(1000, 1000), finestra(274, 456);
    EXPECT_FALSE(PosicioCalculadoraDeFitxer("OTRA COSA\r\n100\r\n100\r\n", pantalla, finestra));
    EXPECT_EQ(*PosicioCalculadoraDeFitxer("parametros calculadora v1\r\n50000\r\n25000\r\n", pantalla, finestra),
              QPoint(500, 250));
    // Off the screen by more than the window less 40 pixels: refused.
    EXPECT_FALSE(PosicioCalculadoraDeFitxer("PARAMETROS CALCULADORA V1\r\n130000\r\n0\r\n", pantalla, finestra));
}

}  // namespace
