// A company of the previous generation brought by the converter and then opened in Taxora7, as a
// firm moving over does it: Taxora7 started (main() runs it, offscreen) on embedded Firebird or,
// with TAXORA7_PROVA_MOTOR=mysql, on the MariaDB server it uses; the converter's main block, with
// its windows answered as a user does, transfers old company 05 of 2018 (written by python3-dbf)
// into that server; Taxora7 opens the company without any upgrade step, its companies window shows
// the old model 110 as the 111 and the user's extra field, its 111 window the old 110 boxes, and
// its 190 and 390 windows the old annual returns;
// the old users then log in with their old passwords, each with his old level; the old 202, which
// has no window here, is filed from the reports menu's 202 group as it came.
#include "AdviserSteps.h"
#include "ProgramTestSupport.h"

#include "DeclarationWindow.h"
#include "FilingRecordHelpers.h"
#include "Model202Writer.h"
#include "Money.h"
#include "WinPaths.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "TX.Finestres.Empreses.h"
#include "TypedEdit.h"
#include "M72.GLOB.h"
#include "TaxMainWindow.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Finestres.Llistats.h"
#include "UserLogin.h"

#include "ConverterTransferSteps.h"

#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

class ConverterTransferProgram : public PassesAssessor {};

}  // namespace

TEST_F(ConverterTransferProgram, TheTransferredCompanyOpensWithItsOldReturnsAndExtraField)
{
    QStringList missatges;
    ASSERT_TRUE(TraspassaEmpresaAntigaDeProva(principal->ArgumentsPrograma, EsMariaDb(), missatges))
        << missatges.join(u'|').toStdString();
    TornaActivacio();

    // Opened as any company of the year: no message, no upgrade of its data.
    {
        Caixes caixes;
        Glob().ObraEmpresa(QStringLiteral("2018"), QStringLiteral("5"), false, false);
        EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'|').toStdString();
    }
    ASSERT_TRUE(Glob().EmpresaOberta());
    EXPECT_EQ(Glob().ThreadPrincipal->NumEmpresa().toInt(), 5);

    TTXEMPMF* empreses = ObreEmpreses();
    ASSERT_NE(empreses, nullptr);
    MostraEmpresa(empreses, 1);
    // The old quarterly 110 is the quarterly 111 on the forms tab.
    QTabBar* pestanyes = empreses->PageControl->tabBar();
    QTest::mouseClick(pestanyes, Qt::LeftButton, {},
                      pestanyes->tabRect(empreses->PageControl->indexOf(empreses->PestanyaFormularis)).center());
    QCoreApplication::processEvents();
    ASSERT_TRUE(empreses->EsPestanyaFormularis());
    CapturaFinestra(empreses, QStringLiteral("Taxora7_empresa_traspasada_formularios"));
    const int fila111 = empreses->LogicaFormularis.FilaDeCodi(QStringLiteral("111"));
    ASSERT_GE(fila111, 0);
    EXPECT_EQ(empreses->Formularis->Cells(cColumnaTrimestral, fila111), QStringLiteral("S"));
    EXPECT_NE(empreses->Formularis->Cells(cColumnaMensual, fila111), QStringLiteral("S"));
    tM72Edit* color = EditDeCamp(empreses, QStringLiteral("X_COLOR"));
    ASSERT_NE(color, nullptr) << "the user's extra field on the companies window";
    EXPECT_EQ(color->text().trimmed(), QStringLiteral("VERDE"));
    CapturaFinestra(empreses, QStringLiteral("Taxora7_empresa_traspasada"));
    empreses->close();
    QCoreApplication::processEvents();

    Caixes avisos;
    avisos.Captura = QStringLiteral("Taxora7_111_traspasado_aviso");
    TTXMantenimentDeclaracioAbs* declaracio = ObreDeclaracio(QStringLiteral("111"), 1, peTrimestre1);
    ASSERT_NE(declaracio, nullptr);
    EXPECT_TRUE(avisos.Textos.isEmpty()) << avisos.Textos.join(u'|').toStdString();
    for (const auto& [camp, valor] : {std::pair{"D_001", "3"}, std::pair{"D_002", "1.500,00"}, std::pair{"D_003", "225,00"}}) {
        tM72Edit* casella = EditDeCamp(declaracio, QString::fromLatin1(camp));
        ASSERT_NE(casella, nullptr) << camp;
        EXPECT_EQ(casella->text().trimmed(), QString::fromLatin1(valor)) << camp;
    }
    CapturaFinestra(declaracio, QStringLiteral("Taxora7_111_traspasado"));
    declaracio->close();
    QCoreApplication::processEvents();

    // The old annual returns (period "AN") are the year's 190 and 390 of company 1.
    for (const char* model : {"190", "390"}) {
        SCOPED_TRACE(model);
        Caixes caixesAnual;
        TTXMantenimentDeclaracioAbs* anual = ObreDeclaracio(QLatin1String(model), 1, peAnual);
        ASSERT_NE(anual, nullptr);
        EXPECT_TRUE(anual->Carregada());
        EXPECT_TRUE(caixesAnual.Textos.isEmpty()) << caixesAnual.Textos.join(u'|').toStdString();
        CapturaFinestra(anual, QStringLiteral("Taxora7_%1_traspasado").arg(QLatin1String(model)));
        anual->close();
        QCoreApplication::processEvents();
    }

    // The old installation's users came with the first company: they log in with their old
    // passwords as they are kept now, in lower case. A's old level, without the forms' option,
    // leaves the forms closed to him in the company; the supervisor has them.
    EXPECT_EQ(IdentificaUsuariAmbClau(QStringLiteral("A"), QStringLiteral("Secreto"), false), tidRefusat);
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("A"), QStringLiteral("secreto"), false), tidIdentificat);
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    EXPECT_EQ(Glob().DretsAcces->QuinAccesHiHa(10101, false), AcNingun);
    QAction* formularis = principal->findChild<QAction*>(QStringLiteral("FormulariosC"));
    ASSERT_NE(formularis, nullptr);
    EXPECT_FALSE(formularis->isEnabled());
    // His list of the companies is among the companies' lists.
    TM72LLISTF* llistats = ObreLlistatEmpreses();
    ASSERT_NE(llistats, nullptr);
    QStringList llistes;
    for (int i = 0; i < llistats->ReixaLProg->RowCount(); ++i)
        llistes << llistats->ReixaLProg->Cells(1, i).trimmed();
    EXPECT_TRUE(llistes.contains(QStringLiteral("De Ana"))) << llistes.join(u'|').toStdString();
    CapturaFinestra(llistats, QStringLiteral("Taxora7_listas_usuario_traspasadas"));
    llistats->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(IdentificaUsuariAmbClau(QStringLiteral("X"), QStringLiteral("clave"), false), tidIdentificat);
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    EXPECT_EQ(Glob().LUsuari().trimmed(), QStringLiteral("X"));
    EXPECT_NE(Glob().DretsAcces->QuinAccesHiHa(10101, false), AcNingun);
    EXPECT_TRUE(formularis->isEnabled());

    // The 111 draft of the first quarter prints from the firm's old design, now the 111's.
    QAction* llistats111 = principal->AccioMenu(10161);
    ASSERT_TRUE(llistats111 && llistats111->isEnabled());
    llistats111->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* esborrany = TriaFilaLlistats(QStringLiteral("tTXB111F"));
    ASSERT_NE(esborrany, nullptr);
    ASSERT_NO_FATAL_FAILURE(RespostaLlistat(esborrany, QStringLiteral("Periodo"), QStringLiteral("1T")));
    ASSERT_NO_FATAL_FAILURE(RespostaLlistat(esborrany, QStringLiteral("NumeroEmpresa"), QStringLiteral("1")));
    QTemporaryDir carpeta;
    tExportacio exportacio;
    bool mostrada = false;
    PreviewIExportaLlistat(esborrany, carpeta.path(), QStringLiteral("Taxora7_borrador_111_traspasado"), exportacio, mostrada);
    ASSERT_TRUE(mostrada) << "no preview";
    const QString text = exportacio.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("BORRADOR DEL DESPACHO 111"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("225,00"))) << text.toStdString();
    esborrany->close();
    QCoreApplication::processEvents();

    // The old fourth quarter's 202 is the third instalment: its single-file row writes it.
    const QString fitxer = winpaths::toLocal(DonaCarpetaAEAT() + QStringLiteral("2020001.TXT"));
    QFile::remove(fitxer);
    QAction* llistats202 = principal->AccioMenu(10153);
    ASSERT_TRUE(llistats202 && llistats202->isEnabled());
    llistats202->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* presentacio = TriaFilaLlistats(QStringLiteral("tTXT202"));
    ASSERT_NE(presentacio, nullptr);
    ASSERT_NO_FATAL_FAILURE(RespostaLlistat(presentacio, QStringLiteral("Periodo"), QStringLiteral("3P")));
    ASSERT_NO_FATAL_FAILURE(RespostaLlistat(presentacio, QStringLiteral("NumeroEmpresa"), QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(RespostaLlistat(presentacio, QStringLiteral("Fecha"), QStringLiteral("201218")));
    {
        Caixes caixes202;
        ASSERT_NO_FATAL_FAILURE(GravaLlistat(presentacio));
        EXPECT_TRUE(caixes202.Textos.isEmpty()) << caixes202.Textos.join(u'|').toStdString();
    }
    QFile escrit(fitxer);
    ASSERT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString();
    const QByteArray linia = escrit.readAll();
    EXPECT_TRUE(linia.startsWith("<T202020183P")) << linia.left(20).toStdString();
    const qsizetype inici1 = linia.indexOf("<T20201000>");
    const qsizetype inici2 = linia.indexOf("<T20202000>");
    ASSERT_GE(inici1, 0);
    ASSERT_GT(inici2, inici1);
    const QByteArray pagina1 = linia.mid(inici1, 700);
    const QByteArray pagina2 = linia.mid(inici2, 700);
    EXPECT_EQ(pagina1.mid(12, 1), "U");  // debited to the old account
    EXPECT_EQ(pagina1.mid(13, 9), "B50505050");
    EXPECT_EQ(pagina1.mid(106, 2), "3P");
    EXPECT_TRUE(pagina2.contains("ES7921000813610123456789"));
    // Every box of the old row where the writer's design puts it; the boxes it left empty are zero.
    const QHash<QString, Money> antics{{QStringLiteral("D_004"), Money(10000)}, {QStringLiteral("D_005"), Money::fromString(u"250.50")},
                                       {QStringLiteral("D_017"), Money(18)}, {QStringLiteral("D_018"), Money(1800)},
                                       {QStringLiteral("D_034"), Money(1800)}};
    int comprovades = 0;
    for (const tTXCasella202& casella : DissenyCaselles202()) {
        SCOPED_TRACE(casella.Camp.toStdString());
        const Money valor = antics.value(casella.Camp);
        const QString esperat = casella.AmbSigne ? FormataImportTelematic(casella.Amplada, true, valor)
                                                 : FormataDecimalTelematic(casella.Amplada - casella.Decimals,
                                                                           casella.Decimals, valor);
        const QByteArray& pagina = casella.Pagina == 1 ? pagina1 : pagina2;
        EXPECT_EQ(QString::fromLatin1(pagina.mid(casella.Posicio - 1, casella.Amplada)), esperat);
        comprovades += antics.contains(casella.Camp) ? 1 : 0;
    }
    EXPECT_EQ(comprovades, antics.size());
}

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
