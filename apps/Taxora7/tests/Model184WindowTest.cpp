// The model 184 window from the program's own start-up, on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the rents' and members' keys, the
// property's situation and the member's kind are typed into their questions, described beside
// them where the window describes them, and saved; a digit on the rents page's browse button
// shows the number panel.

#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DeclarationWindow.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "TX.Declaracio184.Finestra.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr int cEmpresa = 742;
using tCamps = QList<std::pair<QString, QString>>;

class Model184WindowTest : public PassesAssessor {
protected:
    void SetUp() override
    {
        PassesAssessor::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Neteja();
        // The entity typed into the companies window with model 184 marked, as an adviser does.
        EmpresaAmbFormularis(cEmpresa, {{QStringLiteral("184"), cColumnaAnual}});
    }
    void TearDown() override
    {
        if (TXMantenimentDeclaracio184MF)
            TXMantenimentDeclaracio184MF->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PassesAssessor::TearDown();
        Neteja();
    }
    void Neteja()
    {
        for (const char* taula : {"TX184A", "TX184B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=%2").arg(QLatin1String(taula)).arg(cEmpresa));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX184 WHERE D_EMPRESA=%1").arg(cEmpresa));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=%1").arg(cEmpresa));
    }
    static tM72Preg* Pregunta(TTXMantenimentDeclaracio184MF* parFinestra, const char* parNom)
    {
        return qobject_cast<tM72Preg*>(parFinestra->Editors[QLatin1String(parNom)]);
    }
    // A new row on the page: its fields typed each with Intro, the last one only typed; the
    // row is accepted with the bar's button.
    void NovaFila(TTXMantenimentDeclaracio184MF* parFinestra, int parPagina, const tCamps& parCamps,
                  const QString& parCaptura, const std::function<void()>& parAbansAcceptar)
    {
        ClicaPestanya(parFinestra->PageControl, parFinestra->TabSheet[std::size_t(parPagina)]);
        ASSERT_TRUE(parFinestra->Boto2LinB->isEnabled());
        Clica(parFinestra->Boto2LinB);
        EscriuCamps(parFinestra, parCamps.mid(0, parCamps.size() - 1));
        EscriuA(EditorDeCamp(parFinestra, parCamps.last().first), parCamps.last().second);
        parAbansAcceptar();
        CapturaFinestra(parFinestra, parCaptura);
        Clica(parFinestra->BotoFIN);
        EXPECT_FALSE(parFinestra->AfegintRegistreaReixa()) << parCaptura.toStdString();
    }
};

// The keys are typed in lower case and kept in capitals, each question shows the key's or the
// situation's description, the member's kind shows none, and the rows hold what was typed.
TEST_F(Model184WindowTest, KeysSituationAndKindAreQuestionsWithTheirDescriptions)
{
    auto* finestra =
        qobject_cast<TTXMantenimentDeclaracio184MF*>(ObreDeclaracio(QStringLiteral("184"), cEmpresa, peAnual));
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    for (const char* nom : {"S_CLVSCA", "S_SITUACIO", "M_CLVSCA", "M_SITUACIO", "M_TIPOPART"})
        ASSERT_NE(Pregunta(finestra, nom), nullptr) << nom;
    EXPECT_FALSE(Pregunta(finestra, "M_TIPOPART")->MostrarDescripcio());

    NovaFila(finestra, 0, {{"R_CLVSCA", "c01"}, {"R_ORDEN", "1"}, {"R_09", "1200"}, {"R_10", "200"},
                           {"R_SITUACIO", "1"}},
             QStringLiteral("Taxora7_184_Renta"), [&] {
                 EXPECT_EQ(Pregunta(finestra, "S_CLVSCA")->TexteDescripcio(), QStringLiteral("Clave C, subclave 01"));
                 Prem(Qt::Key_Tab);
                 EXPECT_EQ(Pregunta(finestra, "S_SITUACIO")->TexteDescripcio(),
                           TextPrograma(37781).trimmed());
                 EXPECT_FALSE(Pregunta(finestra, "S_SITUACIO")->TexteDescripcio().isEmpty());
             });
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_CLVSCA FROM TX184A WHERE R_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("C01"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_SITUACIO FROM TX184A WHERE R_EMPRESA=:E"), cEmpresa).toInt(), 1);

    NovaFila(finestra, 1, {{"R_NIF", "12345678Z"}, {"R_NOMBRE", "GARCIA LOPEZ, ANA"}, {"R_CLVSCA", "a01"},
                           {"R_IMPORTE", "1000"}, {"R_CODPROV", "50"}, {"R_TIPOPART", "3"}, {"R_PORPART", "50"}},
             QStringLiteral("Taxora7_184_Miembro"), [&] {
                 EXPECT_EQ(Pregunta(finestra, "M_CLVSCA")->TexteDescripcio(), QStringLiteral("Clave A, subclave 01"));
                 EXPECT_FALSE(Pregunta(finestra, "M_TIPOPART")->Descripcio()->isVisible());
             });
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_CLVSCA FROM TX184B WHERE R_EMPRESA=:E"), cEmpresa).toString().trimmed(),
              QStringLiteral("A01"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT R_TIPOPART FROM TX184B WHERE R_EMPRESA=:E"), cEmpresa).toInt(), 3);
}

// A key the page's table does not have is refused where it is typed: the cursor stays in it.
TEST_F(Model184WindowTest, AKeyOutsideThePagesTableIsRefused)
{
    auto* finestra =
        qobject_cast<TTXMantenimentDeclaracio184MF*>(ObreDeclaracio(QStringLiteral("184"), cEmpresa, peAnual));
    ASSERT_NE(finestra, nullptr);
    ClicaPestanya(finestra->PageControl, finestra->TabSheet[1]);
    Clica(finestra->Boto2LinB);
    tM72Edit* clau = Pregunta(finestra, "M_CLVSCA")->Editor();
    // "B" is a rents key only.
    EscriuA(clau, QStringLiteral("B"));
    Prem(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), clau);
    EXPECT_TRUE(Pregunta(finestra, "M_CLVSCA")->TexteDescripcio().isEmpty());
    Clica(finestra->BotoESC);
}

// Digits typed on the browse button of the rents page, its detail shown (a rent typed), fill the
// number panel up to its length.
TEST_F(Model184WindowTest, ADigitOnTheRentsBrowseButtonShowsTheNumberPanel)
{
    auto* finestra =
        qobject_cast<TTXMantenimentDeclaracio184MF*>(ObreDeclaracio(QStringLiteral("184"), cEmpresa, peAnual));
    ASSERT_NE(finestra, nullptr);
    NovaFila(finestra, 0, {{"R_CLVSCA", "A01"}, {"R_09", "1200"}, {"R_10", "200"}}, QStringLiteral("Taxora7_184_RentaA01"),
             [] {});
    if (!finestra->PanellDetall[0]->isVisible())
        Clica(finestra->Boto2LinC);
    ASSERT_TRUE(finestra->PanellDetall[0]->isVisible());
    finestra->BotoINT->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), finestra->BotoINT);
    EXPECT_FALSE(finestra->PanellNum->isVisible());
    for (char c : {'4', '2', '7', '9'})
        QTest::keyClick(finestra->BotoINT, c);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra->PanellNum->isVisible());
    EXPECT_EQ(finestra->PanellNum->text(), QStringLiteral("427")) << "three digits at most";
    CapturaFinestra(finestra, QStringLiteral("Taxora7_184_PanelNumero"));
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
