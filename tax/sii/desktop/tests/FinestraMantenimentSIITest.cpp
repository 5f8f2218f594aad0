// The SII records window offscreen on both engines: the books coloured by state, the agency's
// error under the grid, the fields a record's state lets change, adding and deleting records, the
// delete dialog, the keys inside a record's detail, and the opening check.

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "ButtonKinds.h"
#include "DBGrid.h"
#include "GridSearch.h"
#include "MessageBox.h"
#include "ProgramaTXDeProva.h"
#include "M72.TrarF.h"
#include "SII.Manteniment.DialegEsborrar.h"
#include "SII.Manteniment.Llibres.h"
#include "StringGrid.h"
#include "TypedEdit.h"
#include "SII.Manteniment.FacturesAR.h"
#include "SII.Dialegs.h"
#include "SII.Manteniment.Finestra.h"
#include "TypedEdit.h"
#include "SiiTestSupport.h"
#include "WindowOpening.h"

#include <QApplication>
#include "ChoiceFields.h"
#include "QuestionControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTest>

const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

class FinestraMantenimentSIITest : public SiiBDTest {
protected:
    void SetUp() override
    {
        SiiBDTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
    }
    void TearDown() override
    {
        if (SIIMantenimentMF)
            delete SIIMantenimentMF.data();
        QApplication::processEvents();
        SiiBDTest::TearDown();
    }
    QString Captura(const char* parNom) const { return QLatin1String(parNom) + (MySql() ? "_mysql" : ""); }

    void Empresa(int parEmpresa)
    {
        CreaEmpresaSII(parEmpresa);
        Connexio().ExecSQL("UPDATE TXEMP SET E_SII='S' WHERE E_NUMERO=:E", DbParams({{"E", parEmpresa}}));
        Insereix("TXSII", DbParams({{"D_EMPRESA", parEmpresa}, {"D_USUARIO", "PROVES"},
                                    {"D_FECHP_A", QDate(2018, 3, 2)}, {"D_OBSERVAC", "Envíos mensuales"}}));
    }
    qint64 RegistreA(int parEmpresa, qint64 parID, const char* parEstat, const char* parError = "",
                     const char* parContraste = "P")
    {
        Insereix("TXSIIA", DbParams({{"R_ID", parID}, {"R_EMPRESA", parEmpresa}, {"R_ESTADO", parEstat},
                                     {"R_ERROR", parError}, {"R_CONTRASTE", parContraste}, {"R_EF_NIF", "B12345674"},
                                     {"R_NUM_FAC", QStringLiteral("F-%1").arg(parID)}, {"R_FECH_FAC", QDate(2018, 3, 1)},
                                     {"R_DESCRIP", "VENTA"}, {"R_TOTAL", Imp("121")}, {"R_CON_NOM", "CLIENTE SA"},
                                     {"R_CON_NIF", "12345678Z"}, {"R_PER_IVA", "03"}}));
        return parID;
    }
    TSIIMantenimentMF* Obre(int parEmpresa)
    {
        ObreFinestraSII();
        EXPECT_FALSE(SIIMantenimentMF.isNull());
        if (!SIIMantenimentMF)
            return nullptr;
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        SIIMantenimentMF->resize(qMin(pantalla.width(), 1020), qMin(pantalla.height(), 1000) - 40);
        SIIMantenimentMF->show();
        QApplication::setActiveWindow(SIIMantenimentMF);
        QApplication::processEvents();
        EXPECT_TRUE(SIIMantenimentMF->CarregaEmpresa(parEmpresa));
        QApplication::processEvents();
        return SIIMantenimentMF;
    }
    // Moves the grid of the active book onto the record.
    static void VesA(TSIIMantenimentMF* parFinestra, qint64 parID)
    {
        tM72DBGrid* reixa = parFinestra->Reixa(parFinestra->LlibreActiu());
        ASSERT_TRUE(reixa->Localitza(0, parID));
        parFinestra->CarregaDetall();
        QApplication::processEvents();
    }
    static bool Actiu(TSIIMantenimentMF* parFinestra, const char* parCamp)
    {
        QWidget* control = parFinestra->Control(parFinestra->LlibreActiu(), QLatin1String(parCamp));
        return control && control->isEnabled();
    }
    // Answers the next message box with the button and keeps its text.
    void RespondMissatge(const char* parBoto, QString* parText = nullptr)
    {
        ResponModal("TM72DLGF", [parBoto, parText](QWidget* parModal) {
            auto* caixa = static_cast<TM72DLGF*>(parModal);
            if (parText)
                *parText = caixa->Texto->toPlainText();
            caixa->findChild<QWidget*>(QLatin1String(parBoto))->metaObject()->invokeMethod(
                caixa->findChild<QWidget*>(QLatin1String(parBoto)), "click");
        });
    }
};

TEST_P(FinestraMantenimentSIITest, BooksShowRowsColouredByStateAndTheAgencysError)
{
    Empresa(731);
    RegistreA(731, 731001, "P");
    RegistreA(731, 731002, "C", "", "4");
    RegistreA(731, 731003, "E", "4104");
    const qint64 rebutjat = RegistreA(731, 731004, "I", "*R_EF_NIF");
    RegistreA(731, 731005, "X");
    RegistreA(731, 731006, "B");
    Insereix("TXSIIB", DbParams({{"R_ID", 731101}, {"R_EMPRESA", 731}, {"R_ESTADO", "C"}, {"R_EF_NIF", "A11111111"},
                                 {"R_NUM_FAC", "R-1"}, {"R_FECH_FAC", QDate(2018, 2, 1)}, {"R_FECH_CON", QDate(2018, 2, 3)},
                                 {"R_TOTAL", Imp("50")}, {"R_CON_NOM", "PROVEEDOR SL"}}));
    Insereix("TXSIID", DbParams({{"R_ID", 731201}, {"R_EMPRESA", 731}, {"R_CON_NOM", "PARTICULAR"},
                                 {"R_CON_NIF", "12345678Z"}, {"R_IMP_MET", Imp("7000")}}));
    TSIIMantenimentMF* f = Obre(731);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->NomEmpresa->text(), QStringLiteral("PROVES"));
    EXPECT_EQ(f->DatesEnviament.value(u'A')->text(), QStringLiteral("02/03/18"));
    EXPECT_TRUE(f->DatesEnviament.value(u'B')->text().isEmpty());
    EXPECT_FALSE(f->DatesEnviament.contains(u'I'));
    CapturaFinestra(f, Captura("SII_Principal"));
    // The observations are kept in the header with FIN.
    f->Observacions->setPlainText("Revisar cobros");
    EXPECT_TRUE(f->BotoFIN->isEnabled());
    ASSERT_TRUE(f->Accepta());
    EXPECT_EQ(Valor("SELECT D_OBSERVAC FROM TXSII WHERE D_EMPRESA=731").toString(), QStringLiteral("Revisar cobros"));

    f->MostraPagina(1);
    QApplication::processEvents();
    tM72DBGrid* reixa = f->Reixa(u'A');
    ASSERT_TRUE(reixa->Active());
    ASSERT_EQ(reixa->Model().rowCount(), 6);
    QMap<qint64, QRgb> colors;
    for (int fila = 0; fila < 6; ++fila)
        colors[reixa->ObteValorDBFilaActiva(0, fila).toLongLong()] = f->ColorFila(u'A', fila).rgb() & 0xFFFFFF;
    EXPECT_EQ(colors.value(731001), 0xFFFFFFu);
    EXPECT_EQ(colors.value(731002), 0xFFD5D5u);  // contrast "4" wins over "C"
    EXPECT_EQ(colors.value(731003), 0xFFE4CAu);
    EXPECT_EQ(colors.value(731004), 0xFFD5D5u);
    EXPECT_EQ(colors.value(731005), 0xD5FFD5u);
    EXPECT_EQ(colors.value(731006), 0xFFFFFFu);
    EXPECT_TRUE(f->NumeroNom(u'A')->text().startsWith(QStringLiteral("731 - PROVES")));

    VesA(f, 731003);
    EXPECT_EQ(f->DescripError(u'A')->text(), QStringLiteral("Error Nº=4104"));
    VesA(f, rebutjat);
    EXPECT_EQ(f->DescripError(u'A')->text(), QStringLiteral("Valor o tipo incorrecto del campo:  \"NIF Emisor\""));
    EXPECT_TRUE(f->Control(u'A', "R_EF_NIF")->styleSheet().contains("FFD5D5"));
    EXPECT_EQ(static_cast<QLineEdit*>(f->Control(u'A', "R_NUM_FAC"))->text(), QStringLiteral("F-731004"));
    CapturaFinestra(f, Captura("SII_LibroA"));

    f->MostraPagina(2);
    QApplication::processEvents();
    EXPECT_EQ(f->Reixa(u'B')->Model().rowCount(), 1);
    EXPECT_EQ(static_cast<QLineEdit*>(f->Control(u'B', "R_FECH_CON"))->text(), QStringLiteral("03/02/2018"));
    CapturaFinestra(f, Captura("SII_LibroB"));
    f->MostraPagina(4);
    QApplication::processEvents();
    EXPECT_EQ(static_cast<QLineEdit*>(f->Control(u'D', "R_CON_NOM"))->text(), QStringLiteral("PARTICULAR"));
    CapturaFinestra(f, Captura("SII_LibroD"));
}

TEST_P(FinestraMantenimentSIITest, TheRecordsStateDecidesWhatMayChange)
{
    Empresa(732);
    const qint64 acceptat = RegistreA(732, 732001, "C");
    const qint64 ambErrors = RegistreA(732, 732002, "E");
    const qint64 rebutjat = RegistreA(732, 732003, "I");
    TSIIMantenimentMF* f = Obre(732);
    ASSERT_TRUE(f);
    f->MostraPagina(1);
    QApplication::processEvents();
    VesA(f, acceptat);
    f->RefrescaBotonsSegonsPosicio();
    for (const char* camp : {"R_EF_NIF", "R_NUM_FAC", "R_TOTAL", "R_DESCRIP", "R_CON_NOM"})
        EXPECT_FALSE(Actiu(f, camp)) << camp;
    ASSERT_FALSE(f->Boto2LinE->isHidden());
    f->Boto2LinE->click();
    EXPECT_FALSE(Actiu(f, "R_NUM_FAC"));
    EXPECT_FALSE(Actiu(f, "R_FECH_FAC"));
    EXPECT_TRUE(Actiu(f, "R_TOTAL"));
    EXPECT_TRUE(Actiu(f, "R_DESCRIP"));
    // Saving the modified sent record makes it pending again, as a modification.
    static_cast<QLineEdit*>(f->Control(u'A', "R_DESCRIP"))->setText("VENTA CORREGIDA");
    ASSERT_TRUE(f->Accepta());
    EXPECT_EQ(Estat("TXSIIA", acceptat), QStringLiteral("P"));
    EXPECT_EQ(Estat("TXSIIA", acceptat, "R_MODIF"), QStringLiteral("S"));
    EXPECT_EQ(Estat("TXSIIA", acceptat, "R_DESCRIP"), QStringLiteral("VENTA CORREGIDA"));
    VesA(f, ambErrors);
    EXPECT_FALSE(Actiu(f, "R_EF_NIF"));
    EXPECT_TRUE(Actiu(f, "R_TOTAL"));
    VesA(f, rebutjat);
    EXPECT_TRUE(Actiu(f, "R_EF_NIF"));
    EXPECT_TRUE(Actiu(f, "R_NUM_FAC"));
    f->RefrescaBotonsSegonsPosicio();
    EXPECT_TRUE(f->Boto2LinE->isHidden());
    // Typing the counterpart's NIF closes its foreign identification.
    EXPECT_TRUE(Actiu(f, "R_CON_NIF"));
    EXPECT_FALSE(Actiu(f, "R_CON_PA"));
    // A new invoice of the first semester takes key "16" and its description from its date.
    f->Afegeix();
    auto* data = static_cast<QLineEdit*>(f->Control(u'A', "R_FECH_FAC"));
    data->setText("15/06/2017");
    emit data->editingFinished();
    EXPECT_EQ(static_cast<QComboBox*>(f->Control(u'A', "R_CLV_REG"))->currentData().toString(), QStringLiteral("16"));
    EXPECT_EQ(static_cast<QLineEdit*>(f->Control(u'A', "R_DESCRIP"))->text(), QStringLiteral("Registro del primer semestre"));
    EXPECT_EQ(qobject_cast<tM72Preg*>(f->Control(u'A', "R_PER_IVA"))->Text().toInt(), 6);
    // Version 1.1: an invoice of type F1 must have a counterpart; an F2 may go without.
    auto* tipus = static_cast<QComboBox*>(f->Control(u'A', "R_TIP_FAC"));
    auto* con = qobject_cast<tM72CheckBox*>(f->Control(u'A', "R_CON"));
    ASSERT_NE(con, nullptr);
    tipus->setCurrentIndex(tipus->findData("F2"));
    EXPECT_TRUE(con->isEnabled());
    con->PosaChecked(false);
    EXPECT_FALSE(Actiu(f, "R_CON_NOM"));
    tipus->setCurrentIndex(tipus->findData("F1"));
    EXPECT_FALSE(con->isEnabled());
    EXPECT_TRUE(con->Checked());
    EXPECT_TRUE(Actiu(f, "R_CON_NOM"));
    // The exempt grid refuses "E7" typed into its cell, with the question control's message; a
    // base without a cause stops the accept.
    TSII_FrameFactura* marc = f->MarcsEmesa().at(1);
    {
        QTableWidget* exemptes = marc->ReixaFacturaSujetaExenta;
        const QModelIndex cella = exemptes->model()->index(0, 0);
        std::unique_ptr<QWidget> editor(
            exemptes->itemDelegate()->createEditor(exemptes->viewport(), QStyleOptionViewItem(), cella));
        auto* edit = qobject_cast<QLineEdit*>(editor.get());
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("e7"));
        QString refus;
        ResponModal("TM72DLGF", [&refus](QWidget* parModal) {
            auto* caixa = static_cast<TM72DLGF*>(parModal);
            refus = caixa->Texto->toPlainText();
            caixa->Aceptar->click();
        });
        exemptes->itemDelegate()->setModelData(edit, exemptes->model(), cella);
        EXPECT_EQ(refus, TexteSII(60193));
        EXPECT_TRUE(exemptes->model()->data(cella).toString().isEmpty());
    }
    marc->ReixaFacturaSujetaExenta->setItem(0, 0, new QTableWidgetItem("e1"));
    EXPECT_EQ(marc->ReixaFacturaSujetaExenta->item(0, 0)->text(), QStringLiteral("E1"));
    // A second exempt row, as Enter past the first one's last cell adds it.
    marc->ReixaFacturaSujetaExenta->insertRow(1);
    marc->ReixaFacturaSujetaExenta->setItem(1, 1, new QTableWidgetItem("50"));
    for (const auto& [camp, valor] : {std::pair{"R_EF_NIF", "B12345674"}, {"R_NUM_FAC", "A-17"}, {"R_CON_NOM", "CLIENTE"},
                                      {"R_CON_NIF", "12345678Z"}})
        static_cast<QLineEdit*>(f->Control(u'A', camp))->setText(valor);
    QStringList missatges;
    // The three frames not "S1" in the first semester, and the exempt base without a cause.
    for (int i = 0; i < 4; ++i)
        ResponModal("TM72DLGF", [&missatges](QWidget* parModal) {
            auto* caixa = static_cast<TM72DLGF*>(parModal);
            missatges << caixa->Texto->toPlainText();
            caixa->Aceptar->click();
        });
    EXPECT_FALSE(f->Accepta());
    EXPECT_EQ(missatges.size(), 4);
    EXPECT_TRUE(missatges.contains(TexteSII(60191))) << missatges.join(" | ").toUtf8().constData();
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_NUM_FAC='A-17'"), 0);
}

TEST_P(FinestraMantenimentSIITest, AddingAndDeletingRecords)
{
    Empresa(733);
    Insereix("TXSIID", DbParams({{"R_ID", 733201}, {"R_EMPRESA", 733}, {"R_CON_NOM", "UNO"}, {"R_CON_NIF", "12345678Z"}}));
    Insereix("TXSIID", DbParams({{"R_ID", 733202}, {"R_EMPRESA", 733}, {"R_CON_NOM", "DOS"}, {"R_CON_NIF", "12345678Z"}}));
    TSIIMantenimentMF* f = Obre(733);
    ASSERT_TRUE(f);
    // Ctrl+Delete on book D deletes the current record, after its question.
    f->MostraPagina(4);
    QApplication::processEvents();
    ASSERT_EQ(f->Reixa(u'D')->Model().rowCount(), 2);
    QString pregunta;
    RespondMissatge("Si", &pregunta);
    f->Esborra(true);
    EXPECT_EQ(pregunta, TexteSII(60041));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIID WHERE R_EMPRESA=733"), 1);

    // A new collection: a missing field keeps it open, then it is saved as pending.
    f->MostraPagina(3);
    QApplication::processEvents();
    f->Afegeix();
    EXPECT_TRUE(f->Afegint());
    EXPECT_EQ(static_cast<QLineEdit*>(f->Control(u'C', "R_EF_NIF"))->text(), QString());
    static_cast<QLineEdit*>(f->Control(u'C', "R_EF_NIF"))->setText("B12345674");
    static_cast<QLineEdit*>(f->Control(u'C', "R_NUM_FAC"))->setText("C-1");
    QString falta;
    RespondMissatge("Aceptar", &falta);
    EXPECT_FALSE(f->Accepta());
    EXPECT_TRUE(falta.contains(QStringLiteral("Importe Cobro"))) << falta.toUtf8().constData();
    static_cast<QLineEdit*>(f->Control(u'C', "R_COB_IMP"))->setText("150,25");
    ASSERT_TRUE(f->Accepta());
    EXPECT_FALSE(f->Afegint());
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIC WHERE R_EMPRESA=733 AND R_ESTADO='P' AND R_NUM_FAC='C-1'"), 1);
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_COB_IMP FROM TXSIIC WHERE R_EMPRESA=733")), Money::fromString(u"150.25"));

    // Ctrl+Delete on book A opens the delete dialog over a range of invoice dates: without Ctrl at
    // the run only the pending records without error and those accepted with errors go.
    f->MostraPagina(1);
    QApplication::processEvents();
    RegistreA(733, 733001, "P");
    RegistreA(733, 733002, "C");
    RegistreA(733, 733003, "E", "4104");
    RegistreA(733, 733004, "P", "1104");
    RegistreA(733, 733005, "P");
    Connexio().ExecSQL("UPDATE TXSIIA SET R_FECH_FAC=:D WHERE R_ID=733005", DbParams({{"D", QDate(2018, 3, 2)}}));
    f->Reixa(u'A')->Refresh();
    bool ctrl = false;
    tSIIMantenimentDialegEsborrar::CtrlPremut() = [&] { return ctrl; };
    QString definicio, titol;
    const auto respon = [&](const char* parCaptura) {
        ResponModal("TM72TRARF", [&, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM72TRARF*>(parModal);
            definicio = QLatin1String(dialeg->DefinicioFinestraTractamentActual->metaObject()->className());
            for (const QLabel* label : dialeg->findChildren<QLabel*>())
                if (label->text().startsWith(TexteSII(62450)))
                    titol = label->text();
            for (const char* nom : {"FechaInicial", "FechaFinal"}) {
                auto* edit = qobject_cast<tM72Edit*>(dialeg->Panell->Control(QLatin1String(nom)));
                ASSERT_TRUE(edit) << nom;
                edit->PosaTextSenseFormat(QStringLiteral("01/03/18"));
            }
            dialeg->BotoINT->setFocus();
            QApplication::processEvents();
            CapturaFinestra(dialeg, Captura(parCaptura));
            dialeg->BotoINT->click();
        });
    };
    respon("SII_DialegEsborrar");
    f->Reixa(u'A')->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(f->BotoSUP, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(definicio, QStringLiteral("tSIIMantenimentDialegEsborrar"));
    EXPECT_EQ(titol, TexteSII(62450) + u' ' + TexteSII(LlibreSII(u'A')->Titol));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=733 AND R_ID IN (733001, 733003)"), 0);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=733"), 3);
    EXPECT_EQ(f->Reixa(u'A')->Model().rowCount(), 3);
    // Ctrl held at the run: every state of the range; the day after stays.
    ctrl = true;
    respon("SII_DialegEsborrarCtrl");
    f->Esborra(true);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=733"), 1);
    EXPECT_EQ(Estat("TXSIIA", 733005), QStringLiteral("P"));
    tSIIMantenimentDialegEsborrar::CtrlPremut() = nullptr;
}

// Import, send, query and export open the SII dialogs on the company and page shown; after a send
// the grid stands on the first refused record, after a query on the first invoice the agency lacks.
TEST_P(FinestraMantenimentSIITest, TheCommandsOpenTheSIIDialogsAndShowWhatTheyChanged)
{
    Empresa(737);
    RegistreA(737, 737001, "C");
    RegistreA(737, 737002, "P");
    RegistreA(737, 737003, "P", "", "3");
    const tSIIDialegs abans = DialegsSII();
    QStringList crides;
    DialegsSII().Importacio = [&](int parEmpresa, const QString& parPagina) {
        crides << QStringLiteral("importa %1 %2").arg(parEmpresa).arg(parPagina);
        return int(mr::Ok);
    };
    DialegsSII().Envio = [&](int parEmpresa, const QString& parPagina, bool parConsulta) {
        crides << QStringLiteral("%1 %2 %3").arg(parConsulta ? "consulta" : "envia").arg(parEmpresa).arg(parPagina);
        // The agency's answer: the third refused, the second accepted with errors, the first unknown.
        Connexio().ExecSQL("UPDATE TXSIIA SET R_ESTADO='I' WHERE R_ID=737003");
        Connexio().ExecSQL("UPDATE TXSIIA SET R_ESTADO='E' WHERE R_ID=737002");
        Connexio().ExecSQL("UPDATE TXSIIA SET R_CONTRASTE='4' WHERE R_ID=737002");
        return int(mr::Ok);
    };
    DialegsSII().Exportacio = [&](int parEmpresa, bool parEmeses) {
        crides << QStringLiteral("exporta %1 %2").arg(parEmpresa).arg(parEmeses ? "A" : "B");
        return int(mr::Ok);
    };
    TSIIMantenimentMF* f = Obre(737);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Boto2LinA->isEnabled());
    EXPECT_TRUE(f->Boto2LinD->isEnabled());
    EXPECT_FALSE(f->BotoF4->isEnabled()) << "the main page exports nothing";
    f->Importa();
    f->MostraPagina(1);
    QApplication::processEvents();
    tM72DBGrid* reixa = f->Reixa(u'A');
    EXPECT_TRUE(f->BotoF2->isEnabled());
    EXPECT_TRUE(f->BotoF4->isEnabled());
    f->Envia(false);
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(0).toLongLong(), 737003);
    EXPECT_EQ(f->Reixa(u'A')->ObteValorDBFilaActiva(1).toString().trimmed(), QStringLiteral("I"));
    f->Envia(true);
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(0).toLongLong(), 737002);
    f->Exporta();
    EXPECT_EQ(crides, (QStringList{"importa 737 0", "envia 737 A", "consulta 737 A", "exporta 737 A"}));
    DialegsSII() = abans;
}

TEST_P(FinestraMantenimentSIITest, GroupedInvoicesAreEditedInTheirDialogAndSavedWithTheRecord)
{
    Empresa(735);
    const qint64 id = RegistreA(735, 735001, "I");
    TSIIMantenimentMF* f = Obre(735);
    ASSERT_TRUE(f);
    f->MostraPagina(1);
    QApplication::processEvents();
    VesA(f, id);
    QPushButton* agrupades = f->BotoRelacio(u'A', tSIITipusRelacio::AgrupadesEmeses);
    ASSERT_TRUE(agrupades);
    EXPECT_TRUE(agrupades->text().endsWith(QStringLiteral(" : 0")));
    // A repeated row is refused and the dialog stays open; then two rows are kept.
    QString repetida;
    ResponModal("TSIIFacturesAR", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TSIIFacturesAR*>(parModal);
        dialeg->Reixa->AmagaEditor(false);
        dialeg->Reixa->PosaRowCount(3);
        for (int f = 0; f < 3; ++f) {
            dialeg->Reixa->PosaCells(0, f, f == 1 ? "02/02/18" : "01/02/18");
            dialeg->Reixa->PosaCells(1, f, f == 1 ? "F-2" : "F-1");
        }
        RespondMissatge("Aceptar", &repetida);
        EXPECT_FALSE(dialeg->Desa());
        dialeg->Reixa->PosaCells(0, 2, QString());
        dialeg->Reixa->PosaCells(1, 2, QString());
        CapturaFinestra(dialeg, Captura("SII_FacturasAgrupadas"));
        ASSERT_TRUE(dialeg->Desa());
        dialeg->BotoINT->click();
    });
    agrupades->click();
    EXPECT_EQ(repetida, TexteSII(62412));
    EXPECT_TRUE(agrupades->text().endsWith(QStringLiteral(" : 2")));
    ASSERT_TRUE(f->Accepta());
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIAB WHERE R_ID=735001 AND R_TIPO='A'"), 2);
    EXPECT_EQ(Estat("TXSIIA", id), QStringLiteral("P"));
}

TEST_P(FinestraMantenimentSIITest, ReceivedInvoiceLinesOfferTheirDeductibleSum)
{
    Empresa(736);
    Insereix("TXSIIB", DbParams({{"R_ID", 736101}, {"R_EMPRESA", 736}, {"R_ESTADO", "I"}, {"R_EF_NIF", "A11111111"},
                                 {"R_NUM_FAC", "R-1"}, {"R_FECH_FAC", QDate(2018, 2, 1)}, {"R_FECH_CON", QDate(2018, 2, 3)},
                                 {"R_TIP_FAC", "F2"}, {"R_DESCRIP", "COMPRA"}, {"R_PER_IVA", "02"}}));
    TSIIMantenimentMF* f = Obre(736);
    ASSERT_TRUE(f);
    f->MostraPagina(2);
    QApplication::processEvents();
    VesA(f, 736101);
    QTableWidget* linies = f->MarcsRebuda().at(0)->ReixaFactura;
    linies->setItem(0, 0, new QTableWidgetItem("21"));
    linies->setItem(0, 1, new QTableWidgetItem("100"));
    linies->setItem(0, 2, new QTableWidgetItem("21"));
    linies->setItem(0, 6, new QTableWidgetItem("1,5"));
    QString pregunta;
    RespondMissatge("Si", &pregunta);
    ASSERT_TRUE(f->Accepta());
    EXPECT_EQ(pregunta, TexteSII(60184));
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_CUOTA_DED FROM TXSIIB WHERE R_ID=736101")), Money::fromString(u"22.5"));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIBA WHERE R_ID=736101 AND R_TIPO='F'"), 1);
    EXPECT_EQ(Estat("TXSIIB", 736101), QStringLiteral("P"));
}

TEST_P(FinestraMantenimentSIITest, OpeningCheckAsksBeforeEmptyingEveryCompanysBooks)
{
    Empresa(734);
    for (char llibre = 'A'; llibre <= 'H'; ++llibre)
        Connexio().ExecSQL(QStringLiteral("UPDATE TXSII SET D_FECHP_%1=NULL WHERE D_FECHP_%1<:D").arg(llibre),
                           DbParams({{"D", QDate(2017, 7, 1)}}));
    RegistreA(734, 734001, "C");
    Connexio().ExecSQL("UPDATE TXSII SET D_FECHP_E=:D WHERE D_EMPRESA=734", DbParams({{"D", QDate(2017, 6, 30)}}));
    QString pregunta;
    RespondMissatge("Cancelar", &pregunta);
    EXPECT_FALSE(TSIIMantenimentMF::VerificaSIIPeriodeTest());
    EXPECT_EQ(pregunta, TexteSII(60185));
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA WHERE R_EMPRESA=734"), 1);
    RespondMissatge("Aceptar");
    EXPECT_TRUE(TSIIMantenimentMF::VerificaSIIPeriodeTest());
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIA"), 0);
    EXPECT_TRUE(Valor("SELECT D_FECHP_E FROM TXSII WHERE D_EMPRESA=734").isNull());
}

// The companies with a header, one after another from the buttons; the company field's search.
TEST_P(FinestraMantenimentSIITest, PagingThroughTheCompaniesWithAHeader)
{
    // The last company numbers, so that no other case's header comes after them.
    for (int empresa : {9991, 9992, 9993})
        Empresa(empresa);
    const tSIIDialegs abans = DialegsSII();
    DialegsSII().Importacio = [](int, const QString&) { return int(mr::Cancel); };
    ObreFinestraSII();
    TSIIMantenimentMF* f = SIIMantenimentMF;
    ASSERT_TRUE(f);
    f->resize(1000, 700);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    // No company: the first and the last from the company field, its search under F3, no import.
    EXPECT_EQ(f->Estat(), etBuit);
    EXPECT_EQ(f->Posicio(), poMRCodi);
    EXPECT_TRUE(f->Empresa->isEnabled());
    EXPECT_TRUE(f->BotoINI->isEnabled());
    EXPECT_TRUE(f->BotoFIN->isEnabled());
    EXPECT_TRUE(f->BotoF3->isEnabled());
    EXPECT_EQ(f->BotoF3->F3BuscarATaula, 10076);
    EXPECT_FALSE(f->Boto2LinA->isEnabled());
    EXPECT_FALSE(f->Boto2LinD->isEnabled());
    EXPECT_FALSE(f->BotoINT->isEnabled());
    for (int i = 1; i < f->PageControl->count(); ++i)
        EXPECT_FALSE(f->PageControl->isTabEnabled(i)) << i;

    f->BotoFIN->click();
    EXPECT_EQ(f->NumEmpresa(), 9993);
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(f->Posicio(), poMRBotons);
    EXPECT_FALSE(f->Empresa->isEnabled());
    EXPECT_TRUE(f->Boto2LinA->isEnabled());
    EXPECT_TRUE(f->BotoANTERIOR->isEnabled());
    EXPECT_FALSE(f->BotoSEGUENT->isEnabled()) << "the last company";
    f->BotoANTERIOR->click();
    EXPECT_EQ(f->NumEmpresa(), 9992);
    f->BotoANTERIOR->click();
    EXPECT_EQ(f->NumEmpresa(), 9991);
    EXPECT_TRUE(f->BotoSEGUENT->isEnabled());
    f->BotoSEGUENT->click();
    EXPECT_EQ(f->NumEmpresa(), 9992);
    f->BotoSEGUENT->click();
    EXPECT_EQ(f->NumEmpresa(), 9993);
    EXPECT_TRUE(f->BotoSEGUENT->isEnabled());
    // Past the last: the company stays, the next button goes off.
    f->BotoSEGUENT->click();
    EXPECT_EQ(f->NumEmpresa(), 9993);
    EXPECT_TRUE(f->TaulaDeclaracioEOF);
    EXPECT_FALSE(f->BotoSEGUENT->isEnabled());
    EXPECT_TRUE(f->BotoANTERIOR->isEnabled());

    // INT with a company shown clears the window; INI from the empty field reaches the first.
    f->BotoINT->click();
    EXPECT_EQ(f->Estat(), etBuit);
    EXPECT_EQ(f->NumEmpresa(), 0);
    EXPECT_EQ(f->Posicio(), poMRCodi);
    f->BotoINI->click();
    EXPECT_EQ(f->NumEmpresa(), Compta("SELECT MIN(D_EMPRESA) FROM TXSII"));
    EXPECT_TRUE(f->TaulaDeclaracioBOF);
    EXPECT_FALSE(f->BotoANTERIOR->isEnabled());

    // A number without a header loads nothing and leaves the company search offered.
    f->BotoINT->click();
    f->Empresa->setText("9990");
    f->Empresa->setFocus();
    QTest::keyClick(f->Empresa, Qt::Key_Return);
    EXPECT_EQ(f->NumEmpresa(), 0);
    EXPECT_EQ(f->Estat(), etBuit);
    EXPECT_TRUE(f->BotoF3->isEnabled());
    EXPECT_EQ(f->BotoF3->F3BuscarATaula, 10076);
    // A number with one, from the same key.
    f->Empresa->setText("9992");
    QTest::keyClick(f->Empresa, Qt::Key_Return);
    EXPECT_EQ(f->NumEmpresa(), 9992);
    EXPECT_EQ(QApplication::focusWidget(), f->BotoINT);
    DialegsSII() = abans;
}

// A book's grid against its record being edited; the keys that move between pages and into the record.
TEST_P(FinestraMantenimentSIITest, BookButtonsFollowTheGridOrTheRecordAndTheKeys)
{
    Empresa(738);
    RegistreA(738, 738001, "P");
    RegistreA(738, 738002, "I", "*R_NUM_FAC");
    TSIIMantenimentMF* f = Obre(738);
    ASSERT_TRUE(f);
    QString observacions;
    for (int i = 0; i < 200; ++i)
        observacions += QStringLiteral("Linea %1\n").arg(i);
    f->Observacions->setPlainText(observacions);
    ASSERT_TRUE(f->Accepta());
    ASSERT_EQ(QApplication::focusWidget(), f->BotoINT);
    // Shift+Down on the main page scrolls the observations; Backspace goes into them.
    QScrollBar* barra = f->Observacions->verticalScrollBar();
    const int abans = barra->value();
    QTest::keyClick(f->BotoINT, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_GT(barra->value(), abans);
    QTest::keyClick(f->BotoINT, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), f->Observacions);
    EXPECT_EQ(f->Posicio(), poMRCodi2);
    EXPECT_EQ(f->Observacions->textCursor().selectedText().size(), f->Observacions->toPlainText().size());
    EXPECT_TRUE(f->BotoFIN->isEnabled());
    EXPECT_FALSE(f->Boto2LinA->isEnabled()) << "no import while editing";
    // Entering INT keeps the observations; Page Down then goes to book A.
    f->BotoINT->setFocus();
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(f->Posicio(), poMRBotons);
    QTest::keyClick(f->BotoINT, Qt::Key_PageDown);
    ASSERT_EQ(f->LlibreActiu(), QChar(u'A'));
    EXPECT_TRUE(f->BotoF4->isEnabled() == bool(DialegsSII().Exportacio));

    // The grid position: add, detail, delete, enter the record, the grid's search under F3.
    tM72DBGrid* reixa = f->Reixa(u'A');
    reixa->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->Posicio(), poMRReixaCol1);
    EXPECT_TRUE(f->Boto2LinB->isEnabled());
    EXPECT_TRUE(f->Boto2LinC->isEnabled());
    EXPECT_TRUE(f->BotoSUP->isEnabled());
    EXPECT_TRUE(f->BotoINI->isEnabled());
    EXPECT_FALSE(f->BotoFIN->isEnabled());
    EXPECT_TRUE(f->BotoINT->isEnabled());
    EXPECT_TRUE(f->BotoF3->isEnabled());
    EXPECT_EQ(f->BotoF3->F3BuscarATaula, 0);
    EXPECT_EQ(f->BotoF3->property(tM72Idioma::PropietatTag).toInt(), 5005);
    EXPECT_FALSE(f->BotoANTERIOR->isEnabled());
    EXPECT_FALSE(f->BotoSEGUENT->isEnabled());
    ASSERT_TRUE(reixa->Localitza(0, 738002));
    f->CarregaDetall();
    CapturaFinestra(f, Captura("SII_LibroA_Reixa"));
    // Enter on book A's grid enters the record, at the field its error names.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->Control(u'A', "R_NUM_FAC"));
    EXPECT_EQ(f->Posicio(), poMRCodi2);
    EXPECT_EQ(f->Estat(), etModificant);
    EXPECT_FALSE(f->Boto2LinB->isEnabled());
    EXPECT_FALSE(f->BotoSUP->isEnabled());
    EXPECT_TRUE(f->BotoINI->isEnabled());
    EXPECT_TRUE(f->BotoFIN->isEnabled());
    EXPECT_FALSE(f->BotoINT->isEnabled());
    EXPECT_FALSE(f->BotoF3->isEnabled());
    for (int i = 0; i < f->PageControl->count(); ++i)
        EXPECT_EQ(f->PageControl->isTabEnabled(i), i == 1) << i;
    // The VAT period's list of months.
    f->Control(u'A', "R_PER_IVA")->setFocus();
    EXPECT_TRUE(f->BotoF3->isEnabled());
    EXPECT_EQ(f->BotoF3->F3BuscarATaula, 10097);
    // The exempt line's cause: the exemption causes.
    QTableWidget* exempta = f->MarcsEmesa().at(0)->ReixaFacturaSujetaExenta;
    exempta->setFocus();
    exempta->setCurrentCell(0, 0);
    EXPECT_EQ(f->BotoF3->F3BuscarATaula, 10324);
    // F3 there opens the cell in the edit the list's choice goes into.
    f->BotoF3->click();
    EXPECT_TRUE(qobject_cast<tM72Edit*>(QApplication::focusWidget()));
    EXPECT_TRUE(exempta->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(f->BotoF3->F3BuscarATaula, 10324);
    exempta->setFocus();
    exempta->setCurrentCell(0, 1);
    EXPECT_FALSE(f->BotoF3->isEnabled());
    // Inside the record Page Down stays with the focused control.
    f->Control(u'A', "R_NUM_FAC")->setFocus();
    QTest::keyClick(f->Control(u'A', "R_NUM_FAC"), Qt::Key_PageDown);
    EXPECT_EQ(f->LlibreActiu(), QChar(u'A'));
    // Leaving the record drops the changes and goes back to the buttons.
    f->BotoINI->click();
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(f->Posicio(), poMRBotons);
    EXPECT_EQ(QApplication::focusWidget(), f->BotoINT);
    EXPECT_TRUE(f->PageControl->isTabEnabled(2));
}

// Enter and Backspace walk a record's fields, Enter in the last one accepts it, Backspace on INT
// goes back into the record and "+" opens an invoice's list.
TEST_P(FinestraMantenimentSIITest, KeysWalkTheRecordsFields)
{
    Empresa(741);
    const qint64 id = RegistreA(741, 741001, "I");
    TSIIMantenimentMF* f = Obre(741);
    ASSERT_TRUE(f);
    f->MostraPagina(1);
    QApplication::processEvents();
    tM72DBGrid* reixa = f->Reixa(u'A');
    reixa->setFocus();
    QApplication::processEvents();
    VesA(f, id);
    const auto focus = [] { return QApplication::focusWidget(); };
    const auto edit = [f](const char* parCamp) { return static_cast<QLineEdit*>(f->Control(u'A', parCamp)); };
    // The focus left INT on the book's page: Enter goes from field to field.
    QTest::keyClick(focus(), Qt::Key_Return);
    ASSERT_EQ(focus(), edit("R_EF_NIF"));
    EXPECT_EQ(f->PolsatModifGrup(), TSIIMantenimentMF::tEstatModifGrup::ModificantTot);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), edit("R_NUM_FAC"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), edit("R_NUM_FACF"));
    EXPECT_EQ(f->Posicio(), poMRCodi2);
    EXPECT_EQ(f->Estat(), etModificant);
    // Backspace at the start of a field goes back; inside a text it deletes a character.
    QTest::keyClick(focus(), Qt::Key_Backspace);
    ASSERT_EQ(focus(), edit("R_NUM_FAC"));
    edit("R_NUM_FAC")->setCursorPosition(3);
    QTest::keyClick(focus(), Qt::Key_Backspace);
    EXPECT_EQ(focus(), edit("R_NUM_FAC"));
    EXPECT_EQ(edit("R_NUM_FAC")->text(), QStringLiteral("F-41001"));
    edit("R_NUM_FAC")->setCursorPosition(0);
    QTest::keyClick(focus(), Qt::Key_Backspace);
    EXPECT_EQ(focus(), edit("R_EF_NIF"));
    EXPECT_EQ(edit("R_NUM_FAC")->text(), QStringLiteral("F-41001"));
    // The book's first field goes nowhere and keeps its text.
    edit("R_EF_NIF")->setCursorPosition(0);
    QTest::keyClick(focus(), Qt::Key_Backspace);
    EXPECT_EQ(focus(), edit("R_EF_NIF"));
    EXPECT_EQ(edit("R_EF_NIF")->text(), QStringLiteral("B12345674"));
    // The not-exempt type of a frame hands on to its exempt lines.
    TSII_FrameFactura* desglos = f->MarcsEmesa().at(0);
    desglos->NoExentaTipo->setFocus();
    QTest::keyClick(focus(), Qt::Key_Return);
    // Its cell opens as the grid is entered.
    EXPECT_TRUE(desglos->ReixaFacturaSujetaExenta->isAncestorOf(focus()));
    EXPECT_EQ(desglos->ReixaFacturaSujetaExenta->currentColumn(), 0);
    // Without that walk Enter goes back to the buttons, the record unsaved.
    f->PosaPolsatModifGrup(TSIIMantenimentMF::tEstatModifGrup::Desactivat);
    edit("R_DESCRIP")->setFocus();
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), f->BotoINT);
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(f->Posicio(), poMRBotons);
    EXPECT_EQ(Estat("TXSIIA", id, "R_NUM_FAC"), QStringLiteral("F-741001"));

    // Backspace on INT reaches the record's last control, the property data's button.
    QPushButton* immobles = f->BotoRelacio(u'A', tSIITipusRelacio::DatosInmuebleEmeses);
    QTest::keyClick(f->BotoINT, Qt::Key_Backspace);
    ASSERT_EQ(focus(), immobles);
    EXPECT_EQ(f->Posicio(), poMRCodi2);
    EXPECT_EQ(f->Estat(), etModificant);
    // "+" there opens its list.
    int relacio = -1;
    ResponModal("TSIIFacturesAR", [&relacio](QWidget* parModal) {
        auto* dialeg = static_cast<TSIIFacturesAR*>(parModal);
        relacio = dialeg->Opcions.fBuscaValorOpcio(QStringLiteral("TipusRelacio")).toInt();
        dialeg->reject();
    });
    QTest::keyClick(focus(), Qt::Key_Plus);
    EXPECT_EQ(relacio, int(tSIITipusRelacio::DatosInmuebleEmeses));
    // Enter in the last control accepts the record with what was typed.
    QApplication::setActiveWindow(f);
    ASSERT_EQ(focus(), immobles);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), f->BotoINT);
    EXPECT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(Estat("TXSIIA", id), QStringLiteral("P"));
    EXPECT_EQ(Estat("TXSIIA", id, "R_NUM_FAC"), QStringLiteral("F-41001"));
}

// A new record accepted from its last field: adding goes on with the next one, empty.
TEST_P(FinestraMantenimentSIITest, EnterInTheLastFieldOfANewRecordStartsTheNext)
{
    Empresa(742);
    TSIIMantenimentMF* f = Obre(742);
    ASSERT_TRUE(f);
    f->MostraPagina(3);
    QApplication::processEvents();
    f->Afegeix();
    const auto edit = [f](const char* parCamp) { return static_cast<QLineEdit*>(f->Control(u'C', parCamp)); };
    ASSERT_EQ(QApplication::focusWidget(), edit("R_EF_NIF"));
    edit("R_EF_NIF")->setText("B12345674");
    edit("R_NUM_FAC")->setText("C-9");
    edit("R_COB_IMP")->setText("80");
    edit("R_COB_CM")->setFocus();
    QTest::keyClick(edit("R_COB_CM"), Qt::Key_Return);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIC WHERE R_EMPRESA=742 AND R_NUM_FAC='C-9'"), 1);
    EXPECT_TRUE(f->Afegint());
    EXPECT_EQ(QApplication::focusWidget(), edit("R_EF_NIF"));
    EXPECT_TRUE(edit("R_NUM_FAC")->text().isEmpty());
    // The empty record is not saved: its first missing field takes the focus.
    QString falta;
    RespondMissatge("Aceptar", &falta);
    edit("R_COB_CM")->setFocus();
    QTest::keyClick(edit("R_COB_CM"), Qt::Key_Return);
    EXPECT_FALSE(falta.isEmpty());
    EXPECT_TRUE(f->Afegint());
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXSIIC WHERE R_EMPRESA=742"), 1);
}

// F3 in a book's grid searches it; the rows found stay the company's, and F3 again shows them all.
TEST_P(FinestraMantenimentSIITest, TheGridsSearchKeepsToTheCompany)
{
    Empresa(739);
    Empresa(740);
    RegistreA(739, 739001, "P");
    RegistreA(739, 739002, "C");
    RegistreA(740, 740001, "P");
    Connexio().ExecSQL("UPDATE TXSIIA SET R_NUM_FAC='F-IGUAL' WHERE R_ID IN (739002, 740001)");
    TSIIMantenimentMF* f = Obre(739);
    ASSERT_TRUE(f);
    f->MostraPagina(1);
    QApplication::processEvents();
    tM72DBGrid* reixa = f->Reixa(u'A');
    reixa->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f->Posicio(), poMRReixaCol1);
    ASSERT_EQ(reixa->Model().rowCount(), 2);
    ResponModal("TM72BuscaDinsDBGrid", [](QWidget* parModal) {
        auto* busca = static_cast<TM72BuscaDinsDBGrid*>(parModal);
        busca->ComboCampo->setCurrentIndex(int(busca->ComboCampo->ItemsFitxer.indexOf(QStringLiteral("R_NUM_FAC"))));
        busca->EValor->setText(QStringLiteral("F-IGUAL"));
        busca->BotoINT->click();
    });
    f->BotoF3->click();
    ASSERT_EQ(reixa->Model().rowCount(), 1);
    EXPECT_EQ(reixa->ObteValorDBFilaActiva(0).toLongLong(), 739002);
    EXPECT_EQ(f->BotoF3->property(tM72Idioma::PropietatTag).toInt(), 5006);
    f->BotoF3->click();
    EXPECT_EQ(reixa->Model().rowCount(), 2);
    EXPECT_EQ(f->BotoF3->property(tM72Idioma::PropietatTag).toInt(), 5005);
}

INSTANTIATE_TEST_SUITE_P(Engines, FinestraMantenimentSIITest, ::testing::Values(te_FireBird, te_MySql), NomEngine);
