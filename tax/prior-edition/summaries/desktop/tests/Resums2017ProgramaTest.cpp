// The 2017 annual summaries through TAXORA72017's own start-up (the 2017 edition registered as the
// program has it), offscreen at 1024x768, on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql,
// on the private MariaDB server: the rows of "Resúmenes Anuales" by company and by period, run to
// their preview and exported, name each return of a client company of 2017 by its model and, for
// its later return, the kind alone.

#include "Edicio2017Steps.h"

#include "AdviserSteps.h"
#include "DbConnection.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "Money.h"
#include "PreviewExportSupport.h"
#include "ProgramTestSupport.h"
#include "QuestionControl.h"
#include "TaxMainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace programtest;
using namespace edicio2017test;

namespace {

constexpr int cOperacioResums = 10176;
constexpr int cEmpresa = 8101;
const QString cNomEmpresa = QStringLiteral("ALMACENES DEL NORTE SL");

class Resums2017ProgramaTest : public PassesAssessor2017 {
protected:
    void TearDown() override
    {
        if (TM72LLISTF* llistats = FinestraLlistats())
            delete llistats;
        PassesAssessor::TearDown();
    }

    // A client company of 2017 that files the models given, without any return yet; its 303 paid
    // and presented as parPagament303 and parPresentacio303 say.
    void Empresa(const QStringList& parModels, const QString& parPagament303 = {}, const QString& parPresentacio303 = {})
    {
        for (const char* model : {"111", "303", "347", "390"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM TX%1 WHERE D_EMPRESA=:E").arg(QLatin1String(model)), DbParams({{"E", cEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", cEmpresa}}));
        QString camps = QStringLiteral("E_NUMERO,E_NOMBRE,E_NIF");
        QString valors = QStringLiteral(":E,:N,'B31313131'");
        for (const QString& model : parModels) {
            camps += QStringLiteral(",E_%1,E_%1_PER").arg(model);
            valors += model == QLatin1String("111") || model == QLatin1String("303") ? QStringLiteral(",'S','T'")
                                                                                    : QStringLiteral(",'S','A'");
        }
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (%1) VALUES (%2)").arg(camps, valors),
                           DbParams({{"E", cEmpresa}, {"N", cNomEmpresa}}));
        Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_303_PAG=:G,E_303_PRE=:R WHERE E_NUMERO=:E"),
                           DbParams({{"E", cEmpresa}, {"G", parPagament303}, {"R", parPresentacio303}}));
    }
    // A presented return of the model: its period, declaration number and result box.
    void Declaracio(const QString& parModel, const QString& parPeriode, int parNumDec, const QString& parCasella = {},
                    const Money& parResultat = {})
    {
        tM72Opcions params = DbParams({{"E", cEmpresa}, {"P", parPeriode}, {"N", parNumDec}, {"F", QDate(2017, 12, 20)}});
        QString camps = QStringLiteral("D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA");
        QString valors = QStringLiteral(":E,:P,:N,:F");
        if (!parCasella.isEmpty()) {
            camps += u',' + parCasella;
            valors += QStringLiteral(",:R");
            params.fPosaValorOpcio(QStringLiteral("R"), parResultat.toVariant());
        }
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX%1 (%2) VALUES (%3)").arg(parModel, camps, valors), params);
    }

    // The row of "Resúmenes Anuales" of parClasse, its answers typed, run to its preview (grabbed)
    // and exported: the text of its pages. parAbans acts on the row's options before the answers.
    QString ExecutaResum(const QString& parClasse, const QList<std::pair<QString, QString>>& parRespostes,
                         const std::function<void(TM72LLISTF*)>& parAbans = {})
    {
        if (!FinestraLlistats()) {
            QAction* resums = principal->AccioMenu(cOperacioResums);
            EXPECT_TRUE(resums && resums->isEnabled());
            if (!resums || !resums->isEnabled())
                return {};
            resums->trigger();
            QCoreApplication::processEvents();
        }
        TM72LLISTF* llistats = TriaFilaLlistats(parClasse);
        EXPECT_NE(llistats, nullptr) << parClasse.toStdString();
        if (!llistats)
            return {};
        if (parAbans)
            parAbans(llistats);
        for (const auto& [opcio, valor] : parRespostes)
            RespostaLlistat(llistats, opcio, valor);
        CapturaFinestra(llistats, QStringLiteral("Taxora72017_Resumenes_") + parClasse + (parAbans ? "_Modelo" : ""));
        Caixes caixes;
        QTemporaryDir carpeta;
        bool mostrada = false;
        tExportacio exportacio;
        PreviewIExportaLlistat(llistats, carpeta.path(),
                               QStringLiteral("Taxora72017_Resumen_") + parClasse + (parAbans ? "_Modelo" : ""), exportacio,
                               mostrada);
        EXPECT_TRUE(mostrada) << caixes.Textos.join(u'\n').toStdString();
        EsperaExportacioCorrecta(exportacio, cNomEmpresa.left(20));
        return exportacio.Planes.join(u'\n');
    }
};

// Every model column the text shows next to the company's name: the codes of 3 digits and what
// follows them up to the next space.
QStringList Formularis(const QString& parText)
{
    QStringList formularis;
    static const QRegularExpression model(QStringLiteral("\\b(111|303|347|390)(\\S*)"));
    for (auto coincidencia = model.globalMatch(parText); coincidencia.hasNext();)
        formularis << coincidencia.next().captured(0);
    return formularis;
}

// A first 111, a 303 with its complementary return, a substitutive 390 and 347: by company the
// four-character column shows "111 ", "303C", "390S", "347S" and never a declaration number.
TEST_F(Resums2017ProgramaTest, TheSummaryByCompanyNamesTheLaterReturnsByTheirKindAlone)
{
    Caixes caixes;
    caixes.TornaActivacio = true;
    Empresa({QStringLiteral("111"), QStringLiteral("303"), QStringLiteral("347"), QStringLiteral("390")});
    Declaracio(QStringLiteral("111"), QStringLiteral("1T"), 0, QStringLiteral("D_030"), Money(640));
    Declaracio(QStringLiteral("303"), QStringLiteral("1T"), 0, QStringLiteral("D_071"), Money(210));
    Declaracio(QStringLiteral("303"), QStringLiteral("1T"), 1, QStringLiteral("D_071"), Money(15));
    Declaracio(QStringLiteral("347"), QStringLiteral("AN"), 1);
    Declaracio(QStringLiteral("390"), QStringLiteral("AN"), 1);

    const QString text = ExecutaResum(QStringLiteral("TTXRAEMF"), {{QStringLiteral("Primer_Numero_Empresa"), QString::number(cEmpresa)},
                                                                   {QStringLiteral("Ultimo_Numero_Empresa"), QString::number(cEmpresa)}});
    EXPECT_TRUE(text.contains(cNomEmpresa)) << text.toStdString();
    const QStringList formularis = Formularis(text);
    EXPECT_EQ(formularis, QStringList({QStringLiteral("111"), QStringLiteral("303"), QStringLiteral("303C"),
                                       QStringLiteral("347S"), QStringLiteral("390S")}))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("640,00")) && text.contains(QStringLiteral("15,00"))) << text.toStdString();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
}

// By period: the year's returns of every company, the 347 and 390 of the company substitutive.
TEST_F(Resums2017ProgramaTest, TheSummaryByPeriodNamesTheYearsSubstitutiveReturns)
{
    Caixes caixes;
    caixes.TornaActivacio = true;
    Empresa({QStringLiteral("347"), QStringLiteral("390")});
    Declaracio(QStringLiteral("347"), QStringLiteral("AN"), 0);
    Declaracio(QStringLiteral("347"), QStringLiteral("AN"), 1);
    Declaracio(QStringLiteral("390"), QStringLiteral("AN"), 1);

    const QString text = ExecutaResum(QStringLiteral("TTXRAPEF"), {{QStringLiteral("Periodo_Trimestral_Mensual_Anual"), "AN"}});
    EXPECT_TRUE(text.contains(cNomEmpresa)) << text.toStdString();
    EXPECT_EQ(Formularis(text), QStringList({QStringLiteral("347"), QStringLiteral("347S"), QStringLiteral("390S")}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("C/S"))) << text.toStdString();
}

// One model and quarter: the 303's first return with the company's presentation and payment in
// words, its complementary one "303C" with the payment it names itself.
TEST_F(Resums2017ProgramaTest, TheSummaryOfOneModelShowsPresentationAndPaymentInWords)
{
    Caixes caixes;
    caixes.TornaActivacio = true;
    Empresa({QStringLiteral("303")}, QStringLiteral("C"), QStringLiteral("T"));
    Declaracio(QStringLiteral("303"), QStringLiteral("1T"), 0, QStringLiteral("D_071"), Money(210));
    Declaracio(QStringLiteral("303"), QStringLiteral("1T"), 1, QStringLiteral("D_071"), Money(15));
    Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_PAG='E' WHERE D_EMPRESA=:E AND D_NUM_DEC=1"),
                       DbParams({{"E", cEmpresa}}));

    QString periode;
    const QString text = ExecutaResum(QStringLiteral("TTXRAPEF"), {}, [&](TM72LLISTF* parLlistats) {
        // The model chosen in its list with the keyboard, then the period question it shows typed.
        auto* model = parLlistats->FinestraOpcions->findChild<QComboBox*>(QStringLiteral("Declaracion"));
        ASSERT_NE(model, nullptr);
        EscriuA(model, QStringLiteral("303"));
        Prem(Qt::Key_Return);
        ASSERT_EQ(model->currentText(), QStringLiteral("303"));
        for (tM72Preg* pregunta : parLlistats->FinestraOpcions->findChildren<tM72Preg*>())
            if (pregunta->objectName().startsWith(QLatin1String("Periodo")) && pregunta->isVisible())
                periode = pregunta->objectName();
        ASSERT_FALSE(periode.isEmpty());
        RespostaLlistat(parLlistats, periode, QStringLiteral("1T"));
    });
    EXPECT_EQ(Formularis(text), QStringList({QStringLiteral("303"), QStringLiteral("303C")})) << text.toStdString();
    const qsizetype primera = text.indexOf(QString::fromUtf8("Telemática"));
    const qsizetype domiciliacio = text.indexOf(QString::fromUtf8("Domiciliación"), primera);
    const qsizetype complementaria = text.indexOf(QStringLiteral("303C"));
    EXPECT_TRUE(primera >= 0 && domiciliacio > primera && complementaria > domiciliacio) << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("Ingreso"), complementaria), complementaria) << text.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
