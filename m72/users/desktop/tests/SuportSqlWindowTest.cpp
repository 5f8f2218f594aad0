#include "../../tests/LoginFixture.h"
#include "../../../app/tests/GlobProva.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.Operacions.Suport.SQL.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "TypedEdit.h"
#include "UserLogin.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace {

// ANA is logged in with company 2018/1 open; JEFE is a supervisor.
class SuportSqlWindow : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The companies hold the program's access-users table.
        glob->PosaOnInicialitzaDefinicioTaulesEmpresa(&DefineixTaulesAmbUsuarisAcces);
        AfegeixUsuari(QStringLiteral("ANA"), QStringLiteral("a"));
        AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("S"));
        ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("ANA"), QStringLiteral("a"), false), tidIdentificat);
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("1"), QString::fromUtf8("Sólo Lectura"));
        ASSERT_TRUE(glob->EmpresaOberta());
    }
    // Answers the identification with a code and password; a refusal's message is kept and the
    // dialog cancelled.
    void Identifica(const QString& parCodi, const QString& parClau, bool parRefusat)
    {
        ResponModal("TM72SuportSQLIdentificacio", [this, parCodi, parClau, parRefusat](QWidget* parModal) {
            auto* f = static_cast<TM72SuportSQLIdentificacio*>(parModal);
            f->ECodigo->setText(parCodi);
            f->EClave->setText(parClau);
            CapturaFinestra(f, QStringLiteral("consola_sql_identificacion"));
            if (parRefusat)
                ResponModal("TM72DLGF", [this](QWidget* parCaixa) {
                    auto* caixa = static_cast<TM72DLGF*>(parCaixa);
                    avisos << caixa->Texto->toPlainText();
                    caixa->Aceptar->click();
                });
            f->BotoAceptar->click();
            if (f->isVisible())
                f->BotoCancelar->click();
        });
    }
    QStringList avisos;
};

TEST_P(SuportSqlWindow, OpensOnlyForASupervisor)
{
    // Refused and cancelled: the call returns without the console (which would wait for input).
    Identifica(QStringLiteral("ANA"), QStringLiteral("a"), true);
    ObreSuportSQL();
    EXPECT_EQ(avisos, QStringList{TextPrograma(48403)});
    QApplication::processEvents();
    EXPECT_EQ(glob->LUsuari(), "ANA");
}

// The supervisor chooses the common database (Shift, Alt, Ctrl and a key), a query shows its
// rows on one page, a failing statement says why on the other.
TEST_P(SuportSqlWindow, AQueryShowsItsRowsOnTheChosenDatabase)
{
    Identifica(QStringLiteral("JEFE"), QStringLiteral("j"), false);
    int files = -1;
    int tipus = -1;
    QStringList titols;
    ResponModal("TM72SuportSQL", [&](QWidget* parModal) {
        auto* f = static_cast<TM72SuportSQL*>(parModal);
        EXPECT_EQ(f->windowTitle(), "DML SQL");
        EXPECT_EQ(f->PageControl->currentIndex(), 0);
        ResponModal("TM72TRARF", [&titols](QWidget* parPregunta) {
            auto* pregunta = static_cast<TM72TRARF*>(parPregunta);
            const QList<QRadioButton*> opcions = pregunta->findChildren<QRadioButton*>();
            for (QRadioButton* opcio : opcions)
                titols << opcio->text();
            if (opcions.size() == 4)
                opcions.at(1)->click();
            CapturaFinestra(pregunta, QStringLiteral("consola_sql_base_datos"));
            pregunta->BotoINT->click();
        });
        QTest::keyClick(f->TexteSQL1, Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
        QApplication::processEvents();
        tipus = f->Logica().TipusBD();
        f->TexteSQL1->setPlainText(QStringLiteral("\n  select U_CODIGO, U_NOMBRE, U_SUPER\nfrom USUARIOS\norder by 1"));
        f->SpeedButton1->click();
        QApplication::processEvents();
        files = f->Reixa1->isVisible() && f->Reixa1->model() ? f->Reixa1->model()->rowCount() : -1;
        CapturaFinestra(f, QStringLiteral("consola_sql"));
        f->PageControl->setCurrentIndex(1);
        f->TexteSQL2->setPlainText(QStringLiteral("SELEC U_CODIGO FROM USUARIOS"));
        ResponModal("TM72DLGF", [this](QWidget* parCaixa) {
            auto* caixa = static_cast<TM72DLGF*>(parCaixa);
            avisos << caixa->Texto->toPlainText();
            CapturaFinestra(caixa, QStringLiteral("consola_sql_error"));
            caixa->Aceptar->click();
        });
        f->SpeedButton2->click();
        QApplication::processEvents();
        EXPECT_FALSE(f->Reixa2->isVisible());
        f->tM72SpeedButton1->click();
    });
    ObreSuportSQL();
    EXPECT_EQ(titols.size(), 4);
    EXPECT_EQ(tipus, tM72SuportSQL_B::tbdComu);
    // X, ANA and JEFE.
    EXPECT_EQ(files, 3);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(TextPrograma(6701))) << avisos[0].toStdString();
    EXPECT_EQ(glob->LUsuari(), "ANA");
}

INSTANTIATE_TEST_SUITE_P(Engines, SuportSqlWindow, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace
