// TAXORA72017 through its own start-up in the test's process (Taxora7's main block with the 2017
// edition registered, as the program is built), offscreen at 1024x768, on embedded Firebird or,
// with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: its identity, files and hooks,
// its company of 2017, and another year's company handed to that year's edition.

#include "Edicio2017Steps.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.TreeCarpetes.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.Operacions.CopiaSeguretatRecuperacio2.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.TransformarEmpreses.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "ProgramTestSupport.h"
#include "TX.Llistats.Empreses.h"
#include "TaxMainWindow.h"
#include "WinPaths.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

QString VersioDades()
{
    auto fila = Glob().ThreadPrincipal->GetConnexioEmpresa().Open(QStringLiteral("SELECT I_VERDAT FROM TXINI"));
    return fila->Next() ? fila->Value(0).toString().trimmed() : QString();
}

using Programa2017Test = Passos2017;

TEST_F(Programa2017Test, ItsIdentityFilesAndHooksAreThe2017EditionsAndItsCompanyIsOf2017)
{
    tM72GLOB& glob = Glob();
    EXPECT_EQ(glob.RevisioProgramaAny(), "2017");
    EXPECT_TRUE(glob.EsProgramaHistoric);
    EXPECT_EQ(glob.VerDat(), "17.B177");
    EXPECT_EQ(glob.DataCompilacioPrograma, "03/01/19");
    EXPECT_EQ(glob.ExerciciHistoricCorrecte(), 2017);
    // Its texts from its own edition folder.
    EXPECT_TRUE(tM72Idioma::DirectoriPerDefecte().endsWith(QStringLiteral("NN2017")) ||
                tM72Idioma::DirectoriPerDefecte().endsWith(QStringLiteral("NN2017/")))
        << tM72Idioma::DirectoriPerDefecte().toStdString();
    EXPECT_FALSE(TextPrograma(1).isEmpty());
    EXPECT_TRUE(principal->windowTitle().contains(QStringLiteral("TAXORA7, Declaraciones 2017")))
        << principal->windowTitle().toStdString();
    // The upgrade chain and the kinds of later declaration of the edition.
    EXPECT_TRUE(bool(OnTransformaVersioDades));
    EXPECT_EQ(OnTipusDeclaracioModel(QStringLiteral("190")), "S");
    EXPECT_EQ(OnTipusDeclaracioModel(QStringLiteral("390")), "S");
    EXPECT_EQ(OnTipusDeclaracioModel(QStringLiteral("303")), "C");

    // The start-up's company selection made company 1 of 2017, at the edition's data version.
    ASSERT_TRUE(glob.EmpresaOberta());
    EXPECT_EQ(glob.ThreadPrincipal->Exercici(), "2017");
    EXPECT_EQ(VersioDades(), "17.B177");
    QAction* model303 = principal->AccioMenu(10147);
    ASSERT_NE(model303, nullptr);
    EXPECT_TRUE(model303->isEnabled());
    CapturaFinestra(principal, QStringLiteral("Taxora72017_Principal"));
    // The returns' menu as the adviser opens it.
    if (auto* menu = qobject_cast<QMenu*>(model303->parent())) {
        menu->popup(principal->mapToGlobal(QPoint(260, 20)));
        QCoreApplication::processEvents();
        CapturaFinestra(menu, QStringLiteral("Taxora72017_MenuDeclaraciones"));
        menu->hide();
    }
}

// A company of 2018, chosen in the company selection or left as the user's last company, is the
// 2018 edition's: TAXORA72018 when it is installed, else the current edition TAXORA7, started with
// the user and the company, and this program closes; the 2018 company is never made or opened here.
TEST_F(Programa2017Test, A2018CompanyStartsThe2018EditionOrTheCurrentOneAndIsNeverOpenedHere)
{
    tM72GLOB& glob = Glob();
    int tancaments = 0;
    const auto tanca = principal->TancaPerCanviEdicio;
    principal->TancaPerCanviEdicio = [&] {
        ++tancaments;
        principal->ArrencaEdicioPendent();
    };
    const auto creaDesDelMenu = [&](int parNumero) {
        QAction* crea = principal->AccioMenu(1017);
        ASSERT_TRUE(crea && crea->isEnabled());
        RespostaModal<TM72EMPLF> seleccio([&](TM72EMPLF* parFinestra) {
            CreaAFinestra(parFinestra, QStringLiteral("2018"), parNumero);
        });
        crea->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(seleccio.Respost());
        QCoreApplication::sendPostedEvents(principal);
        QCoreApplication::processEvents();
    };

    const QString e2018 = EdicioDeProva(QStringLiteral("TAXORA72018"));
    ASSERT_NO_FATAL_FAILURE(creaDesDelMenu(2));
    QStringList rebuts = ArgumentsRebuts(e2018);
    EXPECT_EQ(tancaments, 1);
    EXPECT_EQ(rebuts.value(0), glob.LUsuari());
    EXPECT_EQ(rebuts.value(rebuts.size() - 1), QStringLiteral("/CREAREJERCICIO:2018:2")) << rebuts.join(u'|').toStdString();

    // Without the 2018 edition, the current one.
    QFile::remove(e2018);
    const QString actual = EdicioDeProva(QStringLiteral("TAXORA7"));
    ASSERT_NO_FATAL_FAILURE(creaDesDelMenu(2));
    rebuts = ArgumentsRebuts(actual);
    EXPECT_EQ(tancaments, 2);
    EXPECT_EQ(rebuts.value(rebuts.size() - 1), QStringLiteral("/CREAREJERCICIO:2018:2")) << rebuts.join(u'|').toStdString();

    // The last company of 2018, as the log-in opens it: remembered and handed over, not opened.
    QFile::remove(actual + QStringLiteral(".args"));
    glob.ObraEmpresa(QStringLiteral("2018"), QStringLiteral("0003"), true, true);
    rebuts = ArgumentsRebuts(actual);
    EXPECT_EQ(tancaments, 3);
    EXPECT_EQ(rebuts.value(0), glob.LUsuari());
    EXPECT_TRUE(rebuts.filter(QStringLiteral("/CREAREJERCICIO")).isEmpty()) << rebuts.join(u'|').toStdString();
    EXPECT_NE(glob.ThreadPrincipal->Exercici(), "2018");
    EXPECT_TRUE(glob.ThreadPrincipal->DonaLlistaEmpreses(QStringLiteral("TX"), QStringLiteral("2018")).isEmpty());
    principal->TancaPerCanviEdicio = tanca;
}

// Handed over to the current edition, this run lets go of its open company and of its user's lock
// before that edition starts: there the user logs in, not "working at another workstation".
TEST_F(Programa2017Test, TheHandOverBackToTaxora7LetsGoOfTheCompanyAndTheUserBeforeItStarts)
{
    tM72GLOB& glob = Glob();
    ASSERT_TRUE(glob.EmpresaOberta());
    const QString usuari = glob.LUsuari();
    ASSERT_FALSE(UsuariLliure(usuari));
    bool lliureEnArrencar = false;
    bool empresaOberta = true;
    QStringList rebuts;
    const QString actual = EdicioDeProva(QStringLiteral("TAXORA7"));
    const auto tanca = principal->TancaPerCanviEdicio;
    principal->TancaPerCanviEdicio = [&] {
        principal->ArrencaEdicioPendent();
        rebuts = ArgumentsRebuts(actual);
        lliureEnArrencar = UsuariLliure(usuari);
        empresaOberta = glob.EmpresaOberta();
    };
    QAction* crea = principal->AccioMenu(1017);
    ASSERT_TRUE(crea && crea->isEnabled());
    RespostaModal<TM72EMPLF> seleccio(
        [](TM72EMPLF* parFinestra) { CreaAFinestra(parFinestra, QStringLiteral("2018"), 6); });
    crea->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(seleccio.Respost());
    QCoreApplication::sendPostedEvents(principal);
    QCoreApplication::processEvents();
    principal->TancaPerCanviEdicio = tanca;
    EXPECT_EQ(rebuts.value(0), usuari) << rebuts.join(u'|').toStdString();
    EXPECT_EQ(rebuts.value(rebuts.size() - 1), QStringLiteral("/CREAREJERCICIO:2018:6")) << rebuts.join(u'|').toStdString();
    EXPECT_TRUE(lliureEnArrencar);
    EXPECT_FALSE(empresaOberta);
}

// The backups' folder of the tests below, as the folder trees name it.
const QString cCarpetaCopies = QStringLiteral("DESKTOP\\DRIVES\\C:\\COPIAS\\");

// The company's contact person: what a restore puts back.
void PosaContacte(const QString& parContacte)
{
    Glob().ThreadPrincipal->GetConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_CONTACTO = :C"),
                                                          DbParams({{"C", parContacte}}));
}

QString Contacte()
{
    auto fila = Glob().ThreadPrincipal->GetConnexioEmpresa().Open(QStringLiteral("SELECT I_CONTACTO FROM TXINI"));
    return fila->Next() ? fila->Value(0).toString().trimmed() : QString();
}

// The restore from its menu item: the backups' folder as its source, then in the archives' list the
// row of parExercici chosen (the list grabbed as parCaptura) and accepted, after parDespres has set
// the answers of what follows it.
void RecuperaDesDelMenu(TTXMainF* parPrincipal, const QString& parExercici, const QString& parCaptura,
                        const std::function<void()>& parDespres = {})
{
    bool llistaMostrada = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* origen = static_cast<TM72TRARF*>(parModal);
        origen->findChild<tM72TreeCarpetes*>(QStringLiteral("CarpetaOrigen"))->FixaSubdirInicial(cCarpetaCopies);
        ResponModal("TM72FinestraCopiaSeguretatRecuperacio2", [&](QWidget* parLlista) {
            auto* llista = static_cast<TM72FinestraCopiaSeguretatRecuperacio2*>(parLlista);
            llistaMostrada = true;
            for (int i = 0; i < llista->Files.size(); ++i)
                if (llista->Files.at(i).Exercici == parExercici)
                    llista->ReixaEmpreses->selectRow(i);
            CapturaFinestra(llista, parCaptura);
            if (parDespres)
                parDespres();
            llista->BotoINT->click();
        });
        origen->BotoINT->click();
    });
    QAction* recupera = parPrincipal->AccioMenu(1042);
    ASSERT_TRUE(recupera && recupera->isEnabled());
    recupera->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(llistaMostrada);
}

// A backup of a 2016 company chosen in the restore goes to the 2016 edition, started with the
// archive to restore, and this program closes; so does one of 2018, to the 2018 edition; a backup
// of 2017 is restored here over its company.
TEST_F(Programa2017Test, A2016Or2018BackupGoesToThatYearsEditionAnd2017OneIsRestoredHere)
{
    tM72GLOB& glob = Glob();
    if (!glob.EmpresaOberta() || glob.ThreadPrincipal->Exercici() != "2017")
        glob.ObraEmpresa(QStringLiteral("2017"), QStringLiteral("0001"), false, false);
    ASSERT_TRUE(glob.EmpresaOberta());
    ASSERT_EQ(glob.ThreadPrincipal->Exercici(), "2017");
    const QString empresa = glob.ThreadPrincipal->NumEmpresa();
    const QString carpeta = winpaths::toLocal(QStringLiteral("C:\\COPIAS"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    for (const QString& arxiu : QDir(carpeta).entryList(QDir::Files))
        QFile::remove(QDir(carpeta).filePath(arxiu));

    // The company's backup, from its menu item.
    PosaContacte(QStringLiteral("original"));
    ResponModal("TM72TRARF", [](QWidget* parModal) {
        auto* opcions = static_cast<TM72TRARF*>(parModal);
        opcions->findChild<tM72TreeCarpetes*>(QStringLiteral("subdirdestino"))->FixaSubdirInicial(cCarpetaCopies);
        opcions->BotoINT->click();
    });
    {
        Caixes caixes;
        QAction* copia = principal->AccioMenu(1041);
        ASSERT_TRUE(copia && copia->isEnabled());
        copia->trigger();
        QCoreApplication::processEvents();
    }
    const QStringList arxius = QDir(carpeta).entryList({QStringLiteral("*.ZIP")}, QDir::Files);
    ASSERT_EQ(arxius.size(), 1);
    ASSERT_TRUE(arxius.at(0).startsWith(QStringLiteral("TX_2017_"))) << arxius.at(0).toStdString();
    // The same archive as a 2016 company's.
    const QString de2016 = QStringLiteral("TX_2016_") + arxius.at(0).mid(8);
    ASSERT_TRUE(QFile::copy(QDir(carpeta).filePath(arxius.at(0)), QDir(carpeta).filePath(de2016)));
    const QString de2018 = QStringLiteral("TX_2018_") + arxius.at(0).mid(8);
    ASSERT_TRUE(QFile::copy(QDir(carpeta).filePath(arxius.at(0)), QDir(carpeta).filePath(de2018)));

    int tancaments = 0;
    const auto tanca = principal->TancaPerCanviEdicio;
    principal->TancaPerCanviEdicio = [&] {
        ++tancaments;
        principal->ArrencaEdicioPendent();
    };
    const QString e2016 = EdicioDeProva(QStringLiteral("TAXORA72016"));
    PosaContacte(QStringLiteral("canviat"));
    ASSERT_NO_FATAL_FAILURE(RecuperaDesDelMenu(principal, QStringLiteral("2016"), QStringLiteral("Taxora72017_Copia2016")));
    QCoreApplication::sendPostedEvents(principal);
    QCoreApplication::processEvents();
    const QStringList rebuts = ArgumentsRebuts(e2016);
    EXPECT_EQ(tancaments, 1);
    EXPECT_EQ(rebuts.value(0), glob.LUsuari());
    EXPECT_TRUE(rebuts.contains(QStringLiteral("/RECUPERARCOPIA:") + QDir(carpeta).filePath(de2016)))
        << rebuts.join(u'|').toStdString();
    // A later year's backup is not this edition's either: the 2018 edition's.
    const QString e2018 = EdicioDeProva(QStringLiteral("TAXORA72018"));
    if (!glob.EmpresaOberta())
        glob.ObraEmpresa(QStringLiteral("2017"), empresa, false, false);
    ASSERT_NO_FATAL_FAILURE(RecuperaDesDelMenu(principal, QStringLiteral("2018"), QStringLiteral("Taxora72017_Copia2018")));
    QCoreApplication::sendPostedEvents(principal);
    QCoreApplication::processEvents();
    EXPECT_EQ(tancaments, 2);
    EXPECT_TRUE(ArgumentsRebuts(e2018).contains(QStringLiteral("/RECUPERARCOPIA:") + QDir(carpeta).filePath(de2018)));
    QFile::remove(e2018);
    principal->TancaPerCanviEdicio = tanca;
    principal->RutaCopiaARecuperar.clear();
    if (!glob.EmpresaOberta())
        glob.ObraEmpresa(QStringLiteral("2017"), empresa, false, false);
    ASSERT_TRUE(glob.EmpresaOberta());
    EXPECT_EQ(Contacte(), QStringLiteral("canviat"));

    // The 2017 archive: restored over its company once the replacement is confirmed.
    QString pregunta;
    const auto respostaDesti = [&] {
        ResponModal("TM72TRARF", [&](QWidget* parModal) {
            auto* desti = static_cast<TM72TRARF*>(parModal);
            CapturaFinestra(desti, QStringLiteral("Taxora72017_Copia2017_Destino"));
            ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
                auto* caixa = static_cast<TM72DLGF*>(parCaixa);
                pregunta = caixa->Texto->toPlainText();
                caixa->Si->click();
            });
            desti->BotoINT->click();
        });
    };
    ASSERT_NO_FATAL_FAILURE(
        RecuperaDesDelMenu(principal, QStringLiteral("2017"), QStringLiteral("Taxora72017_Copia2017"), respostaDesti));
    QCoreApplication::sendPostedEvents(principal);
    QCoreApplication::processEvents();
    EXPECT_EQ(tancaments, 2);
    EXPECT_TRUE(pregunta.contains(empresa.right(4).rightJustified(4, u'0'))) << pregunta.toStdString();
    ASSERT_TRUE(glob.EmpresaOberta());
    EXPECT_EQ(glob.ThreadPrincipal->Exercici(), "2017");
    EXPECT_EQ(Contacte(), QStringLiteral("original"));
}

// A 2017 company whose database the current edition has already taken to "17.B18B" is newer than
// this edition: the company selection and the transformation of all companies leave it as it is.
TEST_F(Programa2017Test, A2017CompanyAt17B18BIsRefusedAsNewerFromTheSelectionAndFromTransformingAll)
{
    tM72GLOB& glob = Glob();
    glob.CreaEmpresa(QStringLiteral("2017"), QStringLiteral("0002"), QString());
    ASSERT_TRUE(glob.EmpresaOberta());
    glob.ThreadPrincipal->GetConnexioEmpresa().ExecSQL(QStringLiteral("UPDATE TXINI SET I_VERDAT='17.B18B'"));
    glob.ObraEmpresa(QStringLiteral("2017"), QStringLiteral("0001"), false, false);
    ASSERT_EQ(glob.ThreadPrincipal->NumEmpresa().toInt(), 1);

    const QList<QPair<QString, QString>> fallades =
        TransformaTotesEmpreses(*glob.ThreadPrincipal, false, [](int, const QString&) {});
    EXPECT_TRUE(fallades.contains(qMakePair(QStringLiteral("2017"), QStringLiteral("0002"))))
        << MissatgeTransformarEmpreses(fallades).toStdString();

    // Chosen in the company selection: the layer's message that the data are newer, and it stays shut.
    Caixes caixes;
    caixes.Captura = QStringLiteral("Taxora72017_BaseMasModerna");
    QAction* selecciona = principal->AccioMenu(1016);
    ASSERT_TRUE(selecciona && selecciona->isEnabled());
    // The refused company leaves the selection open for another choice: the user then closes it.
    RespostaModal<TM72EMPLF> seleccio([](TM72EMPLF* parFinestra) {
        CreaAFinestra(parFinestra, QStringLiteral("2017"), 2);
        if (parFinestra->isVisible())
            parFinestra->close();
    });
    selecciona->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(seleccio.Respost());
    EXPECT_TRUE(caixes.Textos.contains(TextPrograma(751))) << caixes.Textos.join(u'|').toStdString();
    EXPECT_FALSE(glob.EmpresaOberta() && glob.ThreadPrincipal->NumEmpresa().toInt() == 2);
    glob.ObraEmpresa(QStringLiteral("2017"), QStringLiteral("0001"), false, false);
}

}  // namespace

int main(int argc, char** argv)
{
    tArrencadaProves arrencada;
    arrencada.PreparaArrel = PosaCarpetaEdicio2017;
    return ExecutaProves(argc, argv, arrencada);
}
