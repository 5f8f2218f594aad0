// The road to the agency's file of the informative returns 180, 184, 190 and 193, through the
// screen only: the model marked on the company's forms tab, a payee typed into the return's
// window, the return presented and saved; then the model's report group (F4 on the emptied
// window) writes the file and prints the draft; and the payees' certificates, the perceptions
// list and the annual summaries, each from its own menu item.

#include "AdviserSteps.h"
#include "PreviewExportSupport.h"
#include "ProgramTestSupport.h"

#include "DeclarationGridWindow.h"
#include "DeclarationWindow.h"
#include "M72.Finestres.Llistats.h"
#include "M72.Operacions.CanviData.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "Money.h"
#include "PassiveControls.h"
#include "StringGrid.h"
#include "QuestionControl.h"
#include "TX.Percepcions.Finestra.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

using tCamps = QList<std::pair<QString, QString>>;

// A totals field of the declarant's record: its first position (from 1) and its digits.
struct tPosicio {
    int Inici;
    int Longitud;
    QString Valor;
};

struct tInformativa {
    const char* Model;
    int Empresa;
    int MenuInformes;
    // The payee as the adviser types it on the payees page (field, text), in the order of the frame.
    tCamps Perceptor;
    // The totals of the return once saved.
    QString Total;
    QList<tPosicio> Totals;
    // The certificate's payee question.
    const char* PreguntaNif;
    // The grid page of the payees (model 184: its members, after the rents) and the first
    // page's fields typed with the date.
    int Pagina = 0;
    tCamps Capcalera = {};
};

const QString cNifPerceptor = QStringLiteral("12345678Z");

class RoadToFileInformativeTest : public PassesAssessor {
protected:
    void TearDown() override
    {
        PassesAssessor::TearDown();
        if (TM72LLISTF* llistats = FinestraLlistats())
            delete llistats;
    }

    // The working date typed in "Cambio de Fecha" (the menu's command 1019) and accepted.
    void CanviaDataTreball(const QString& parData)
    {
        RespostaModal<TM72CanviDataF> data([&](TM72CanviDataF* parFinestra) {
            EscriuA(parFinestra->FechaTrabajo, parData);
            parFinestra->BotoINT->click();
        });
        EXPECT_TRUE(principal->ExecutaComandaMenu(1019, nullptr));
        ASSERT_TRUE(data.Respost());
    }

    // The caption of the group's row of class parClasse, as the reports window shows it.
    static QString TextFilaLlistats(TM72LLISTF* parFinestra, const QString& parClasse)
    {
        const tM72ArrayDefLlistesFixes fixes = parFinestra->Grup()->DefineixArrayLlistesFixes();
        for (int fila = 0; fila < fixes.size(); ++fila)
            if (fixes[fila].NomClasse == parClasse) {
                return parFinestra->ReixaFixes->Cells(0, fila).trimmed();
            }
        return QString();
    }

    // Each box typed and left with Intro; the boxes are saved as they are left, and the bar's
    // accept button ends the editing when it is still on (on a return shown it prints).
    void Desa(TTXMantenimentDeclaracioAbs* parFinestra, const tCamps& parCaselles)
    {
        EscriuCamps(parFinestra, parCaselles);
        if (parFinestra->Estat() == etModificant)
            Clica(parFinestra->BotoFIN);
        EXPECT_EQ(parFinestra->Estat(), etMostra);
    }

    // The model's return of 2018 opened on a company that files it, the payee typed on the
    // payees page and accepted, then the presentation date typed on the first page and the
    // return saved; the window stays open.
    TTXMantenimentDeclaracioAbsReixa* EscriuInformativa(const tInformativa& parCas, int parEmpresa, const QString& parNif,
                                                        bool parPresentada = true)
    {
        EmpresaAmbFormularis(parEmpresa, {{QLatin1String(parCas.Model), cColumnaAnual}});
        if (HasFatalFailure())
            return nullptr;
        auto* finestra = qobject_cast<TTXMantenimentDeclaracioAbsReixa*>(
            ObreDeclaracio(QLatin1String(parCas.Model), parEmpresa, peAnual));
        EXPECT_NE(finestra, nullptr) << parCas.Model;
        if (!finestra)
            return nullptr;
        EXPECT_EQ(finestra->Estat(), etMostra);
        ClicaPestanya(finestra->PageControl, finestra->TabSheet[parCas.Pagina]);
        EXPECT_TRUE(finestra->Boto2LinB->isEnabled());
        Clica(finestra->Boto2LinB);
        // Intro on the frame's last editor would accept the payee and start the next one: the
        // last field is typed and the payee accepted with the bar's button.
        tCamps perceptor = parCas.Perceptor;
        perceptor.first().second = parNif;
        EscriuCamps(finestra, perceptor.mid(0, perceptor.size() - 1));
        EscriuA(EditorDeCamp(finestra, perceptor.last().first), perceptor.last().second);
        CapturaFinestra(finestra, QStringLiteral("Taxora7_Informativa_Ventana") + QLatin1String(parCas.Model));
        Clica(finestra->BotoFIN);
        EXPECT_FALSE(finestra->AfegintRegistreaReixa());
        ClicaPestanya(finestra->PageControl, finestra->Pestanya1);
        Desa(finestra, parPresentada ? parCas.Capcalera + tCamps{{"D_FECHA", "21/01/2019"}} : parCas.Capcalera);
        return finestra;
    }
};

const tInformativa cInformatives[] = {
    {"180", 31, 10157,
     {{"R_NIF_DEC", ""}, {"R_NOMBRE", "GARCIA LOPEZ, ANA"}, {"R_PROVIN", "50"}, {"R_MODALID", "1"},
      {"R_SITUACIO", "1"}, {"R_REF_CAT", ""}, {"R_V_NOM", "MAYOR"}, {"R_V_NUMERO", "3"}, {"R_MUNICIP", "ZARAGOZA"},
      {"R_COD_MU", "50297"}, {"R_PROV_ALQ", "50"}, {"R_CP", "50001"}, {"R_IMP_BASE", "12000"}, {"R_TPC_RET", "19"},
      {"R_IMP_RET", "2280"}},
     QStringLiteral("2.280,00"),
     {{136, 9, "000000001"}, {145, 16, " 000000001200000"}, {161, 15, "000000000228000"}},
     "NifPerceptor"},
    {"190", 32, 10163,
     {{"R_NIF_DEC", ""}, {"R_NOMBRE", "GARCIA LOPEZ, ANA"}, {"R_CLAVE", "G"}, {"R_SUBCLAVE", "01"},
      {"R_PROVIN", "50"}, {"R_PER_DIN", "5000"}, {"R_RET_PRAC", "750"}},
     QStringLiteral("750,00"),
     {{136, 9, "000000001"}, {145, 16, " 000000000500000"}, {161, 15, "000000000075000"}},
     "Nif"},
    {"193", 33, 10164,
     {{"R_NIF_DEC", ""}, {"R_NOMBRE", "GARCIA LOPEZ, ANA"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", "01"},
      {"R_MODALID", "1"}, {"R_PROVIN", "50"}, {"R_IMP_PER", "1000"}, {"R_IMP_BASE", "1000"}, {"R_TPC_RET", "19"},
      {"R_IMP_RET", "190"}},
     QStringLiteral("190,00"),
     {{136, 9, "000000001"}, {145, 15, "000000000100000"}, {160, 15, "000000000019000"}},
     "NifPerceptor"},
    // A member of the entity with income of key A01; the entity's type, activity and turnover.
    {"184", 34, 10168,
     {{"R_NIF", ""}, {"R_NOMBRE", "GARCIA LOPEZ, ANA"}, {"R_CLVSCA", "A01"}, {"R_IMPORTE", "1000"},
      {"R_CODPROV", "50"}, {"R_TIPOPART", "1"}, {"R_PORPART", "50"}},
     QStringLiteral("1.000,00"),
     {{136, 9, "000000001"}, {145, 1, "1"}, {146, 1, "1"}, {157, 15, "000000005000000"}},
     "NifMiembro", 1,
     {{"D_TIPO", "1"}, {"D_ACTIV", "1"}, {"D_IMPONET", "50000"}}},
};

TEST_F(RoadToFileInformativeTest, TheReturnTypedInItsWindowIsFiledAndPrintedFromItsGroup)
{
    for (const tInformativa& cas : cInformatives) {
        SCOPED_TRACE(cas.Model);
        Caixes caixes({mr::Ok, mr::Ok, mr::Ok, mr::Ok});
        caixes.Captura = QStringLiteral("Taxora7_Informativa_Mensaje");
        caixes.TornaActivacio = true;
        TTXMantenimentDeclaracioAbsReixa* finestra = EscriuInformativa(cas, cas.Empresa, cNifPerceptor);
        ASSERT_NE(finestra, nullptr);
        const QString taula = QStringLiteral("TX") + QLatin1String(cas.Model);
        EXPECT_FALSE(Valor(QStringLiteral("SELECT D_FECHA FROM %1 WHERE D_EMPRESA=:E").arg(taula), cas.Empresa).isNull());

        // Emptied, F4 opens the model's group.
        Clica(finestra->BotoINT);
        EXPECT_EQ(finestra->Estat(), etBuit);
        Clica(finestra->BotoF4);
        TM72LLISTF* llistats = TriaFilaLlistats(QStringLiteral("tTXT") + QLatin1String(cas.Model));
        ASSERT_NE(llistats, nullptr);
        const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\AEAT\\%1%2.TXT")
                                                     .arg(QLatin1String(cas.Model))
                                                     .arg(cas.Empresa, 4, 10, QLatin1Char('0')));
        QFile::remove(fitxer);
        RespostaLlistat(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cas.Empresa));
        CapturaFinestra(llistats, QStringLiteral("Taxora7_Informativa_Grupo") + QLatin1String(cas.Model));
        GravaLlistat(llistats);
        QFile escrit(fitxer);
        ASSERT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString();
        const QByteArray declarant = escrit.readLine();
        ASSERT_GE(declarant.size(), 500);
        EXPECT_EQ(declarant.left(17), QByteArray("1") + cas.Model + "2018" + cTallers.Nif.toLatin1());
        for (const tPosicio& p : cas.Totals)
            EXPECT_EQ(QString::fromLatin1(declarant.mid(p.Inici - 1, p.Longitud)), p.Valor) << p.Inici;

        // The draft row to the preview, exported.
        QTemporaryDir carpeta;
        bool mostrada = false;
        tExportacio exportacio;
        ASSERT_EQ(TriaFilaLlistats(QStringLiteral("tTXB%1F").arg(QLatin1String(cas.Model))), llistats);
        RespostaLlistat(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cas.Empresa));
        PreviewIExportaLlistat(llistats, carpeta.path(), QStringLiteral("Taxora7_Informativa_Borrador") + QLatin1String(cas.Model),
                               exportacio, mostrada);
        ASSERT_TRUE(mostrada);
        EsperaExportacioCorrecta(exportacio, cas.Total);
    }
}

// Each model's certificate printed for its one payee, chosen by the payee's NIF: the PDF carries
// the payee and the amount withheld.
TEST_F(RoadToFileInformativeTest, ThePayeesCertificateOfEachModelPrintsItsNifAndAmount)
{
    const QString nifs[] = {QStringLiteral("11111111H"), QStringLiteral("22222222J"), QStringLiteral("33333333P"),
                            QStringLiteral("44444444A")};
    static_assert(std::size(nifs) == std::size(cInformatives));
    int i = 0;
    for (const tInformativa& cas : cInformatives) {
        SCOPED_TRACE(cas.Model);
        Caixes caixes({mr::Ok, mr::Ok, mr::Ok, mr::Ok});
        caixes.TornaActivacio = true;
        const QString nif = nifs[i];
        TTXMantenimentDeclaracioAbsReixa* finestra = EscriuInformativa(cas, 41 + i++, nif);
        ASSERT_NE(finestra, nullptr);
        Clica(finestra->BotoINT);
        Clica(finestra->BotoF4);
        TM72LLISTF* llistats = TriaFilaLlistats(QStringLiteral("tTXCR%1F").arg(QLatin1String(cas.Model)));
        ASSERT_NE(llistats, nullptr);
        // The row reads "<number> <caption>".
        const QString fila = TextFilaLlistats(llistats, QStringLiteral("tTXCR%1F").arg(QLatin1String(cas.Model)));
        EXPECT_TRUE(fila.endsWith(QStringLiteral(" Certificados de retenciones ") + QLatin1String(cas.Model)))
            << fila.toStdString();
        TriaOpcioLlistat(llistats, QStringLiteral("Seleccion"), 1);
        RespostaLlistat(llistats, QLatin1String(cas.PreguntaNif), nif);
        QTemporaryDir carpeta;
        bool mostrada = false;
        tExportacio exportacio;
        PreviewIExportaLlistat(llistats, carpeta.path(), QStringLiteral("Taxora7_Informativa_Certificado") + QLatin1String(cas.Model),
                               exportacio, mostrada);
        ASSERT_TRUE(mostrada) << caixes.Textos.join(u'\n').toStdString();
        EsperaExportacioCorrecta(exportacio, nif);
        EXPECT_TRUE(exportacio.Planes.join(u'\n').contains(cas.Total)) << exportacio.Planes.join(u'\n').toStdString();
    }
}

// A model 190 line typed with its base and withholding and read back from Procesos > Percepciones
// S/IRPF: its "Modalidad" column describes the perception ("Percepciones dinerarias" for
// modality 1), and its "Percepción" column, the income amount that model 193 alone keeps, stays
// blank and closed to typing in a 190.
TEST_F(RoadToFileInformativeTest, AModel190LineDescribesItsPerceptionAndLeavesThe193AmountBlank)
{
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok});
    caixes.TornaActivacio = true;
    const tInformativa* cas190 = nullptr;
    for (const tInformativa& cas : cInformatives)
        if (QLatin1String(cas.Model) == QLatin1String("190"))
            cas190 = &cas;
    ASSERT_NE(cas190, nullptr);
    constexpr int cEmpresa = 53;
    const QString nif = QStringLiteral("77777777B");
    TTXMantenimentDeclaracioAbsReixa* declaracio = EscriuInformativa(*cas190, cEmpresa, nif, false);
    ASSERT_NE(declaracio, nullptr);
    declaracio->close();
    QCoreApplication::processEvents();
    TTXPERCF* escrita = TeclejaPercepcio(QStringLiteral("190"), cEmpresa, nif,
                                         {{0, "150318"}, {1, "G"}, {2, "01"}, {4, "1"}, {8, "2500"}, {10, "375"}});
    ASSERT_NE(escrita, nullptr);
    escrita->PosaEstat(etBuit);
    escrita->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    TTXPERCF* finestra = ObrePercepcions(QStringLiteral("190"), cEmpresa, nif);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra) << caixes.Textos.join(u'\n').toStdString();
    const tM72StringGridModel& linies = finestra->Reixa->Dades();
    EXPECT_EQ(Money::fromString(linies.Cells(8, 0).trimmed()), Money(2500));
    EXPECT_EQ(Money::fromString(linies.Cells(10, 0).trimmed()), Money(375));
    EXPECT_EQ(linies.Cells(5, 0).trimmed(), QStringLiteral("Percepciones dinerarias"));
    // Nothing kept there, and its zero is not painted.
    EXPECT_TRUE(Money::fromString(linies.Cells(6, 0).trimmed()).isZero()) << linies.Cells(6, 0).toStdString();
    EXPECT_FALSE(finestra->Reixa->ObtePropietatsCelda(6, 0).PintarZero);
    EXPECT_FALSE(finestra->Reixa->ObtePropietatsCelda(6, 0).Editable);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TXPER WHERE P_EMPRESA=:E AND P_IMP_PER<>0"), cEmpresa).toInt(), 0);
    CapturaFinestra(finestra, QStringLiteral("Taxora7_Percepciones190_Linea"));
    finestra->PosaEstat(etBuit);
    finestra->close();
    QCoreApplication::processEvents();
}

// A payee's line shown in Procesos > Percepciones S/IRPF, its base changed in the grid, then the
// window left one way or another, Yes answering every question: TXPER holds the new base.
TEST_F(RoadToFileInformativeTest, EveryWayOfLeavingAChangedPerceptionsLineStoresItOrAsks)
{
    constexpr int cEmpresa = 56;
    const QString nif = QStringLiteral("44444444A");
    {
        Caixes caixes({mr::Ok, mr::Ok, mr::Ok});
        caixes.TornaActivacio = true;
        const tInformativa* cas190 = nullptr;
        for (const tInformativa& cas : cInformatives)
            if (QLatin1String(cas.Model) == QLatin1String("190"))
                cas190 = &cas;
        ASSERT_NE(cas190, nullptr);
        TTXMantenimentDeclaracioAbsReixa* declaracio = EscriuInformativa(*cas190, cEmpresa, nif, false);
        ASSERT_NE(declaracio, nullptr);
        declaracio->close();
        QCoreApplication::processEvents();
        TTXPERCF* escrita = TeclejaPercepcio(QStringLiteral("190"), cEmpresa, nif,
                                             {{0, "150318"}, {1, "G"}, {2, "01"}, {4, "1"}, {8, "2500"}, {10, "375"}});
        ASSERT_NE(escrita, nullptr);
        escrita->PosaEstat(etBuit);
        escrita->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const struct {
        const char* Nom;
        QList<int> Tecles;  // after the cell; 0: the window closed; -1: another payee's NIF typed
    } sortides[] = {
        {"Intro Intro", {Qt::Key_Return, Qt::Key_Return}},
        {"Intro End Return", {Qt::Key_Return, Qt::Key_End, Qt::Key_Return}},
        {"End Return", {Qt::Key_End, Qt::Key_Return}},
        {"End Intro Intro", {Qt::Key_End, Qt::Key_Return, Qt::Key_Return}},
        {"Intro Escape", {Qt::Key_Return, Qt::Key_Escape}},
        {"closing", {0}},
        {"Down to another line", {Qt::Key_Down}},
        {"another payee", {-1}},
    };
    int n = 0;
    for (const auto& sortida : sortides) {
        SCOPED_TRACE(sortida.Nom);
        TTXPERCF* finestra = ObrePercepcions(QStringLiteral("190"), cEmpresa, nif);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        const Money base(3000 + ++n);
        finestra->Reixa->Dades().Posiciona(8, 0);
        finestra->Reixa->EntraACellActual();
        QCoreApplication::processEvents();
        tM72InplaceEdit* editor = finestra->Reixa->InplaceEdit();
        ASSERT_TRUE(editor && editor->isVisible());
        editor->selectAll();
        for (const QChar c : QString::number(3000 + n))
            QTest::keyClick(editor, c.toLatin1());
        Caixes respostes({mr::Yes, mr::Yes, mr::Yes});
        respostes.TornaActivacio = true;
        QPointer<TTXPERCF> oberta(finestra);
        for (int tecla : sortida.Tecles) {
            if (tecla == 0) {
                finestra->close();
                QCoreApplication::processEvents();
            } else if (tecla == -1 && !oberta.isNull()) {
                EscriuA(finestra->NIF, QStringLiteral("55555555K"));
                Prem(Qt::Key_Return);
            } else if (!oberta.isNull()) {
                Prem(Qt::Key(tecla));
            }
        }
        // Nothing typed is lost on the way: it stored the line, asked, or kept the window on the
        // changed line (the payee's other records wait until it is stored or given up).
        const auto baseDesada = [&] {
            return Money::fromVariant(Valor(
                QStringLiteral("SELECT P_BASE_RET FROM TXPER WHERE P_EMPRESA=:E AND P_NIF_PER='%1'").arg(nif), cEmpresa));
        };
        if (baseDesada() != base && respostes.Textos.isEmpty()) {
            ASSERT_FALSE(oberta.isNull()) << "closed without storing or asking";
            EXPECT_EQ(oberta->Estat(), etModificant);
            EXPECT_EQ(oberta->NIF->text().trimmed(), nif);
            const auto mostra = [&](QString parText) { return parText.remove(u'.').trimmed().startsWith(QString::number(3000 + n)); };
            tM72InplaceEdit* obert = oberta->Reixa->InplaceEdit();
            const QString cella = oberta->Reixa->Dades().Cells(8, 0);
            EXPECT_TRUE(mostra(cella) || (obert && obert->isVisible() && mostra(obert->text()))) << cella.toStdString();
        }
        if (!oberta.isNull() && oberta->isVisible()) {
            oberta->close();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(baseDesada(), base) << respostes.Textos.join(u'|').toStdString();
    }
}

// Two companies each with a model 190 payee of key G 01 and a perceptions line typed in
// Procesos > Percepciones S/IRPF; Informes > Percepciones S/IRPF for model 190 and the first
// company lists its line and not the other company's.
TEST_F(RoadToFileInformativeTest, ThePerceptionsListShowsTheLinesOfTheCompanyAsked)
{
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok, mr::Ok, mr::Ok, mr::Ok});
    caixes.Captura = QStringLiteral("Taxora7_Informativa_Percepciones_Mensaje");
    caixes.TornaActivacio = true;
    const tInformativa* cas190 = nullptr;
    for (const tInformativa& cas : cInformatives)
        if (QLatin1String(cas.Model) == QLatin1String("190"))
            cas190 = &cas;
    ASSERT_NE(cas190, nullptr);
    const std::tuple<int, QString, QString> linies[] = {{51, QStringLiteral("55555555K"), QStringLiteral("1234")},
                                                        {52, QStringLiteral("66666666Q"), QStringLiteral("4321")}};
    for (const auto& [empresa, nif, base] : linies) {
        SCOPED_TRACE(empresa);
        // Lines are typed while the return is open: it is not dated.
        TTXMantenimentDeclaracioAbsReixa* declaracio = EscriuInformativa(*cas190, empresa, nif, false);
        ASSERT_NE(declaracio, nullptr);
        declaracio->close();
        QCoreApplication::processEvents();
        TTXPERCF* finestra = TeclejaPercepcio(QStringLiteral("190"), empresa, nif,
                                              {{0, "150318"}, {1, "G"}, {2, "01"}, {4, "1"}, {8, base}, {10, "150"}});
        ASSERT_NE(finestra, nullptr);
        CapturaFinestra(finestra, QStringLiteral("Taxora7_Informativa_Percepciones"));
        EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT P_BASE_RET FROM TXPER WHERE P_EMPRESA=:E"), empresa)),
                  Money(base.toInt()))
            << caixes.Textos.join(u'\n').toStdString();
        finestra->close();
        QCoreApplication::processEvents();
    }

    QAction* informe = principal->AccioMenu(10166);
    ASSERT_TRUE(informe && informe->isEnabled());
    informe->trigger();
    QCoreApplication::processEvents();
    TM72LLISTF* llistats = TriaFilaLlistats(QStringLiteral("tTXPERIF"));
    ASSERT_NE(llistats, nullptr);
    RespostaLlistat(llistats, QStringLiteral("Modelo"), QStringLiteral("190"));
    RespostaLlistat(llistats, QStringLiteral("NumeroEmpresa190"), QString::number(std::get<0>(linies[0])));
    CapturaFinestra(llistats, QStringLiteral("Taxora7_Informativa_ListadoPercepciones"));
    QTemporaryDir carpeta;
    bool mostrada = false;
    tExportacio exportacio;
    PreviewIExportaLlistat(llistats, carpeta.path(), QStringLiteral("Taxora7_Informativa_Percepciones_Listado"), exportacio,
                           mostrada);
    ASSERT_TRUE(mostrada) << caixes.Textos.join(u'\n').toStdString();
    EsperaExportacioCorrecta(exportacio, std::get<1>(linies[0]));
    const QString text = exportacio.Planes.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(std::get<1>(linies[1])) || text.contains(QStringLiteral("4.321,00"))) << text.toStdString();
}

// One row of "Resúmenes Anuales": its answers ("%E" is the company's number) and what its PDF
// names.
struct tResum {
    const char* Classe;
    tCamps Respostes;
    QStringList Textos;
};

const tResum cResums[] = {
    // By company: every return of the range.
    {"TTXRAEMF", {{"Primer_Numero_Empresa", "%E"}, {"Ultimo_Numero_Empresa", "%E"}}, {"111", "303", "640,00", "210,00"}},
    // By period: the returns of the first quarter of every company.
    {"TTXRAPEF", {{"Periodo_Trimestral_Mensual_Anual", "1T"}}, {"111", "303", "640,00", "210,00"}},
    // The company's situation: the returns it files in the quarter.
    {"tTXRSNEF", {{"Periodo", "1T"}, {"NumeroEmpresa", "%E"}}, {"111", "303"}},
    // The taxes of the quarter: the presented returns and their results.
    {"tTXRSIPF", {{"Periodo", "1T"}, {"NumeroEmpresa", "%E"}}, {"111", "303", "640,00", "210,00"}},
};

// A company with a 111 and a 303 of the first quarter typed in their windows and presented,
// then each row of Informes > Resúmenes Anuales: the PDF names the company and its returns.
TEST_F(RoadToFileInformativeTest, EachAnnualSummaryOfACompanyNamesItsReturns)
{
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok, mr::Ok, mr::Ok, mr::Ok, mr::Ok, mr::Ok});
    caixes.TornaActivacio = true;
    const int empresa = 61;
    ASSERT_NO_FATAL_FAILURE(EmpresaAmbFormularis(
        empresa, {{QStringLiteral("111"), cColumnaTrimestral}, {QStringLiteral("303"), cColumnaTrimestral}}));
    TTXMantenimentDeclaracioAbs* d111 = ObreDeclaracio(QStringLiteral("111"), empresa, peTrimestre1);
    ASSERT_NE(d111, nullptr);
    Desa(d111, {{"D_001", "2"}, {"D_002", "4000"}, {"D_003", "640"}, {"D_FECHA", "15/04/2018"}});
    d111->close();
    TTXMantenimentDeclaracioAbs* d303 = ObreDeclaracio(QStringLiteral("303"), empresa, peTrimestre1);
    ASSERT_NE(d303, nullptr);
    Desa(d303, {{"D_007", "1000"}, {"D_FECHA", "15/04/2018"}});
    d303->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Money::fromVariant(Valor(QStringLiteral("SELECT D_071 FROM TX303 WHERE D_EMPRESA=:E"), empresa)), Money(210));
    EXPECT_FALSE(Valor(QStringLiteral("SELECT D_FECHA FROM TX111 WHERE D_EMPRESA=:E"), empresa).isNull());

    // The situation letter lists the returns whose filing window holds the working date: the
    // first quarter's runs to 20 April.
    const QDate abans = GLOB()->DonaDataUsuari().date();
    ASSERT_NO_FATAL_FAILURE(CanviaDataTreball(QStringLiteral("100418")));
    EXPECT_EQ(GLOB()->DonaDataUsuari().date(), QDate(2018, 4, 10));

    QAction* resums = principal->AccioMenu(10176);
    ASSERT_TRUE(resums && resums->isEnabled());
    for (const tResum& cas : cResums) {
        SCOPED_TRACE(cas.Classe);
        if (!FinestraLlistats()) {
            resums->trigger();
            QCoreApplication::processEvents();
        }
        TM72LLISTF* llistats = TriaFilaLlistats(QLatin1String(cas.Classe));
        ASSERT_NE(llistats, nullptr);
        CapturaFinestra(llistats, QStringLiteral("Taxora7_Informativa_Resumenes_") + QLatin1String(cas.Classe));
        for (const auto& [opcio, valor] : cas.Respostes)
            RespostaLlistat(llistats, opcio, QString(valor).replace(QStringLiteral("%E"), QString::number(empresa)));
        QTemporaryDir carpeta;
        bool mostrada = false;
        tExportacio exportacio;
        caixes.Textos.clear();
        PreviewIExportaLlistat(llistats, carpeta.path(), QStringLiteral("Taxora7_Informativa_Resumen_") + QLatin1String(cas.Classe),
                               exportacio, mostrada);
        ASSERT_TRUE(mostrada) << caixes.Textos.join(u'\n').toStdString();
        EsperaExportacioCorrecta(exportacio, cTallers.Nom.left(20));
        const QString text = exportacio.Planes.join(u'\n');
        for (const QString& esperat : cas.Textos)
            EXPECT_TRUE(text.contains(esperat)) << esperat.toStdString() << " not in: " << text.toStdString();
    }
    if (TM72LLISTF* llistats = FinestraLlistats())
        delete llistats;
    CanviaDataTreball(abans.toString(QStringLiteral("ddMMyy")));
}

}  // namespace

// The reference lists (provinces, municipalities) that the installation ships beside the program.
int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
