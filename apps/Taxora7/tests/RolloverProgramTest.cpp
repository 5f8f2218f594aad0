// The next-year rollover from the main window's "Ejercicio Siguiente" (operation 10140) through
// Taxora7's own start-up (offscreen), on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on
// the private MariaDB server: it asks with its process window, titled as the run it will make;
// Escape leaves the year as it was, the accept button makes the next year and opens it.

#include "ProgramTestSupport.h"

#include "Buttons.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "NextYearRollover.h"
#include "PassiveControls.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cOperacioExerciciSeguent = 10140;

class RolloverProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        principal = Principal();
        ASSERT_NE(principal, nullptr);
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0001")));
    }

    // The item from the menu; parPassos answers its process window. Whether a window showed.
    bool ObreIRespon(const std::function<void(TM72TRARF*)>& parPassos)
    {
        QAction* accio = principal->AccioMenu(cOperacioExerciciSeguent);
        EXPECT_TRUE(accio && accio->isEnabled());
        if (!accio)
            return false;
        bool vist = false;
        ResponModal("TM72TRARF", [&](QWidget* parModal) {
            vist = true;
            parPassos(static_cast<TM72TRARF*>(parModal));
        });
        accio->trigger();
        QCoreApplication::processEvents();
        return vist;
    }

    static QStringList Textos(QWidget* parFinestra)
    {
        QStringList textos;
        for (QLabel* etiqueta : parFinestra->findChildren<QLabel*>())
            if (etiqueta->isVisible() && !etiqueta->text().trimmed().isEmpty())
                textos << etiqueta->text().trimmed();
        return textos;
    }

    TTXMainF* principal = nullptr;
};

TEST_F(RolloverProgramTest, TheProcessWindowAsksAndEscapeLeavesTheYear)
{
    tM72DadesDeThread& context = *Glob().ThreadPrincipal;
    const QString exercici = context.Exercici();
    bool versions = false;
    const bool existeix = tTXCICIProces::ExisteixExerciciSeguent(context, versions);
    const QString esperat = TextDe(QStringLiteral("TXLANG01"), existeix ? 34001 : 34000);
    QStringList textos;
    Caixes caixes;
    EXPECT_TRUE(ObreIRespon([&](TM72TRARF* parFinestra) {
        textos = Textos(parFinestra);
        CapturaFinestra(parFinestra, QStringLiteral("Taxora7_EjercicioSiguiente"));
        parFinestra->BotoESC->click();
    })) << "the item showed no process window";
    EXPECT_TRUE(textos.contains(esperat)) << textos.join(u'|').toStdString();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << "a plain question box: " << caixes.Textos.join(u'|').toStdString();
    EXPECT_EQ(Glob().ThreadPrincipal->Exercici(), exercici);
    bool ara = false;
    EXPECT_EQ(tTXCICIProces::ExisteixExerciciSeguent(*Glob().ThreadPrincipal, ara), existeix) << "Escape made the year";
}

TEST_F(RolloverProgramTest, AcceptingMakesTheNextYearAndOpensIt)
{
    const QString exercici = Glob().ThreadPrincipal->Exercici();
    const QString seguent = QString::number(exercici.toInt() + 1);
    Caixes caixes({mr::Ok, mr::Ok});
    EXPECT_TRUE(ObreIRespon([](TM72TRARF* parFinestra) { parFinestra->BotoINT->click(); }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Glob().EmpresaOberta());
    EXPECT_EQ(Glob().ThreadPrincipal->Exercici(), seguent) << caixes.Textos.join(u'|').toStdString();
    // Back to the year the other cases work in.
    Glob().TancaEmpresa(true);
    Glob().ObraEmpresa(exercici, QStringLiteral("0001"), false, false);
    EXPECT_EQ(Glob().ThreadPrincipal->Exercici(), exercici);
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
