// The maintenance button bar at the foot of a file-maintenance window opened as the old shell's
// menus open it (MostraFinestraMDI with an operation number) over a clients table written by
// python3-dbf with an added field and pictures: its size before it shows, the blank start that
// waits for the shell, the moves with their warning, the search by typed values and through the
// search window, the deletion that goes on only off the end, the copy by reference with its
// picture and documents, the close query, the record picture and the predefined values.

#include "ClientsCompanyFixture.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "CompanyOpening.h"
#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61BOTO.h"
#include "M61BUSCA.h"
#include "M61CTTAU.h"
#include "M61PagCt.h"
#include "M61DEDIT.h"
#include "M61DataSource.h"
#include "M61MANT2.h"
#include "M61MANTB.h"
#include "M61MANTR.h"
#include "M61TAULA.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "OperationAccess.h"
#include "TM61FDLG.h"
#include "WindowOpening.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

namespace {

constexpr int kOperacioClientsBarra = 10060;
int AvisosBarra = 0;

void ComptaAvisBarra(int)
{
    ++AvisosBarra;
}

// The clients window with record pictures on.
class TClientesBarraF : public TClientsProvaF {
public:
    TClientesBarraF()
    {
        LabelCodi->setText(QStringLiteral("&Código"));
        LabelDescrip->setText(QStringLiteral("&Nombre"));
        M61MantBotons->ImatgesActives = true;
        // A caller's bounds before the bar has been shown.
        M61MantBotons->SetBounds(0, M61MantBotons->y(), 700, 50);
        GeometriaAbans = M61MantBotons->geometry();
        FormCreateMANTR();
        OcupatAbans = M61MantBotons->Ocupat;
    }
    QRect GeometriaAbans;
    bool OcupatAbans = false;
};

QPointer<TClientesBarraF> FinestraBarra;

class ButtonBarWindow : public ClientsCompanyFixture {
protected:
    // Company 01 (pictures on) and its clients C_CODIGO, C_NOMBRE, C_IMAGEN and the added NOTAS.
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        avisAnterior_ = PosaGanxoAvisSonor(ComptaAvisBarra);
        AvisosBarra = 0;
        ASSERT_NO_FATAL_FAILURE(EscriuEmpresaClients(true));
        M61DefFitx& clients = PosaTaulesEmpresaClients();
        clients.Camps->Afegeix(QStringLiteral("C_IMAGEN"), 6, 0, 0, 2);
        clients.CampsTitolats = 3;
        EscriuClients();
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaClients());
        PosaNivellOperacio(kOperacioClientsBarra - 10000, 3);
        QDir().mkpath(LocalEmpresa(QStringLiteral("IMG")));
        MostraFinestraPrincipalClients();
    }

    void TearDown() override
    {
        delete FinestraBarra.data();
        finestraPrincipal_.reset();
        PosaGanxoAvisSonor(avisAnterior_);
        StartedFramework::TearDown();
    }

    static void EscriuClients()
    {
        const QString programa = QStringLiteral(
            "import dbf, sys, os\n"
            "path = sys.argv[1]\n"
            "for ext in ('.DBF', '.FPT', '.DBT'):\n"
            "    p = os.path.splitext(path)[0] + ext\n"
            "    os.path.exists(p) and os.remove(p)\n"
            "t = dbf.Table(path, 'C_CODIGO C(6); C_NOMBRE C(30); C_IMAGEN C(6); NOTAS C(20)', dbf_type='db3',"
            " codepage='cp1252')\n"
            "t.open(dbf.READ_WRITE)\n"
            "t.append(('000001', 'Abogados Peña', '000001', 'uno'))\n"
            "t.append(('000002', 'Gestoría ÁBC Norte', '', 'dos'))\n"
            "t.append(('000003', 'abcd Asesores', '', 'tres'))\n"
            "t.close()\n");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), programa, LocalEmpresa(QStringLiteral("TXCLI01.DBF"))}),
                  0);
        M61DefFitx definicio;
        definicio.Claus = QStringLiteral("C_CODIGO") + QChar(0) + QStringLiteral("UPPER(C_NOMBRE)");
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCLI01"), true, definicio, QStringLiteral("C:\\VELTR\\"), false));
    }

    TClientesBarraF* Obre()
    {
        TClientesBarraF* finestra = nullptr;
        MostraFinestraMDI(finestra, kOperacioClientsBarra);
        FinestraBarra = finestra;
        QApplication::processEvents();
        return finestra;
    }
    // The live records of the clients table, as another reader of the file counts them.
    static int Registres()
    {
        TM61Taula taula;
        taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula.Obre();
        int n = 0;
        for (taula.First(); !taula.Eof(); taula.Next())
            ++n;
        taula.Close();
        return n;
    }
    static QString Codi(TClientesBarraF* parFinestra)
    {
        return parFinestra->Clients.FieldByName(QStringLiteral("C_CODIGO")).AsString();
    }
    // The next message dialog answered Yes (or OK / No); its text returned.
    static void RespostaMissatge(QString* parText, int parResposta = m61r::Ok, const QString& parCaptura = {})
    {
        ResponModal("TM61FDLG", [parText, parResposta, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *parText = dialeg->Texto->toPlainText();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            QAbstractButton* boto = parResposta == m61r::Si ? static_cast<QAbstractButton*>(dialeg->Yes)
                                    : parResposta == m61r::No ? static_cast<QAbstractButton*>(dialeg->No)
                                                              : static_cast<QAbstractButton*>(dialeg->Ok);
            boto->click();
        });
    }
    static void EscriuImatge(const QString& parNom, const QSize& parMida, Qt::GlobalColor parColor)
    {
        QImage imatge(parMida, QImage::Format_RGB32);
        imatge.fill(parColor);
        ASSERT_TRUE(imatge.save(LocalEmpresa(QStringLiteral("IMG\\") + parNom), "JPG"));
    }
    // An attached document of the pictures folder.
    static void EscriuDocument(const QString& parNom)
    {
        QFile document(LocalEmpresa(QStringLiteral("IMG\\") + parNom));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        ASSERT_EQ(document.write("%PDF-1.4"), 8);
    }

    tM72GanxoAvisSonor avisAnterior_ = nullptr;
};

TEST_F(ButtonBarWindow, FitsBeforeShowingStartsBlankAndWarnsAtTheFirstRecord)
{
    TClientesBarraF* finestra = Obre();
    ASSERT_NE(finestra, nullptr);
    TM61MantBotons& barra = *finestra->M61MantBotons;
    // Resized before it showed: left 4, 1002 x 34 whatever bounds were asked.
    EXPECT_EQ(finestra->GeometriaAbans.x(), 4);
    EXPECT_EQ(finestra->GeometriaAbans.size(), QSize(1002, 34));
    // Opened blank, and cleared by the shell once shown; while busy it enables nothing.
    EXPECT_TRUE(finestra->OcupatAbans);
    EXPECT_FALSE(barra.Ocupat);
    barra.Ocupat = true;
    finestra->CODI->setEnabled(false);
    barra.ActualitzaBotons();
    EXPECT_FALSE(finestra->CODI->isEnabled());
    barra.Ocupat = false;
    barra.ActualitzaBotons();
    EXPECT_EQ(finestra->Clients.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(finestra->CODI->isEnabled());
    EXPECT_EQ(Registres(), 3);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("barra_mantenimiento_blanco"));

    barra.BotoPrimerClick();
    EXPECT_EQ(Codi(finestra), QStringLiteral("000001"));
    EXPECT_FALSE(barra.BtnAnterior->isEnabled());
    EXPECT_TRUE(barra.BtnSiguiente->isEnabled());
    EXPECT_TRUE(barra.BtnBorra->isEnabled());
    EXPECT_EQ(TM61MantBotons::HintBoto(barra.BtnAceptar), 95);
    EXPECT_EQ(AvisosBarra, 0);
    barra.BtnSiguiente->click();
    EXPECT_EQ(Codi(finestra), QStringLiteral("000002"));
    ASSERT_TRUE(barra.BtnAnterior->isEnabled());
    barra.BtnAnterior->click();
    EXPECT_EQ(Codi(finestra), QStringLiteral("000001"));
    if (barra.BtnAnterior->isEnabled())
        barra.BtnAnterior->click();  // at the first record with Previous still lit
    EXPECT_EQ(Codi(finestra), QStringLiteral("000001"));
    EXPECT_EQ(AvisosBarra, 1);
    EXPECT_FALSE(barra.BtnAnterior->isEnabled());
    // Nothing was stored on the way: the blank record of the start never became a row.
    EXPECT_EQ(Registres(), 3);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("barra_mantenimiento_registro"));
}

TEST_F(ButtonBarWindow, SearchesByTypedValuesAndByTheDescriptionAlone)
{
    TClientesBarraF* finestra = Obre();
    TM61MantBotons& barra = *finestra->M61MantBotons;
    // A pattern typed in the description searches by values.
    finestra->DESCRIP->setText(QStringLiteral("*abc"));
    barra.BotoF3->click();
    EXPECT_TRUE(barra.ModeCerca);
    EXPECT_EQ(Codi(finestra), QStringLiteral("000002"));
    EXPECT_TRUE(finestra->ImatgeOperacio->isVisibleTo(finestra));
    EXPECT_EQ(finestra->ImatgeOperacio->property("Tag").toInt(), 298);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("barra_busqueda_valores"));
    barra.BtnSiguiente->click();
    EXPECT_EQ(Codi(finestra), QStringLiteral("000003"));
    QString text;
    RespostaMissatge(&text, m61r::Ok, QStringLiteral("barra_busqueda_sin_mas"));
    barra.BtnSiguiente->click();
    EXPECT_EQ(text, TexteSenseHintM61(188));
    EXPECT_EQ(Codi(finestra), QStringLiteral("000003"));
    EXPECT_FALSE(barra.BtnSiguiente->isEnabled());
    // F3 again ends the search.
    barra.BotoF3->click();
    EXPECT_FALSE(barra.ModeCerca);
    EXPECT_FALSE(finestra->ImatgeOperacio->isVisibleTo(finestra));

    // From the blank window, a description without wildcards opens the search window on tag 1.
    barra.AcceptaRegistre();
    ASSERT_EQ(finestra->Clients.State(), TDataSetState::dsInsert);
    barra.ActivaBotons(bEsCodi);  // as the code edit does when it takes the focus again
    finestra->DESCRIP->setText(QStringLiteral("Abog"));
    bool obert = false;
    ResponModal("TBuscar", [&obert](QWidget* parModal) {
        auto* cerca = qobject_cast<TBuscar*>(parModal);
        ASSERT_NE(cerca, nullptr);
        obert = true;
        EXPECT_TRUE(cerca->BuscarPerDescripcio);
        EXPECT_EQ(cerca->ColumnaInicial, 1);
        EXPECT_EQ(cerca->TextInicial, QStringLiteral("Abog"));
        CapturaFinestra(cerca, QStringLiteral("barra_busqueda_descripcion"));
        cerca->Aceptar->click();
    });
    barra.BotoF3->click();
    EXPECT_TRUE(obert);
    EXPECT_EQ(Codi(finestra), QStringLiteral("000001"));
    EXPECT_EQ(finestra->Clients.State(), TDataSetState::dsBrowse);
}

TEST_F(ButtonBarWindow, ADeletionShowsTheNextRecordOnlyOffTheEnd)
{
    TClientesBarraF* finestra = Obre();
    TM61MantBotons& barra = *finestra->M61MantBotons;
    barra.BotoPrimerClick();
    barra.BtnBorra->click();
    EXPECT_EQ(Registres(), 2);
    EXPECT_EQ(Codi(finestra), QStringLiteral("000002"));
    EXPECT_EQ(barra.EsborratsSeguits, 1);
    // The last code after a deletion: the window goes blank and the counter starts again.
    barra.BotoUltimClick();
    ASSERT_EQ(Codi(finestra), QStringLiteral("000003"));
    barra.BtnBorra->click();
    EXPECT_EQ(Registres(), 1);
    EXPECT_EQ(finestra->Clients.State(), TDataSetState::dsInsert);
    EXPECT_EQ(barra.EsborratsSeguits, 0);
    EXPECT_TRUE(finestra->CODI->text().isEmpty());
}

TEST_F(ButtonBarWindow, ACopyTakesThePictureAndDocumentsAndAnUnchangedOneIsDeletedOnClosing)
{
    EscriuImatge(QStringLiteral("TXCLI$Z001$$000001.JPG"), QSize(40, 30), Qt::blue);
    EscriuDocument(QStringLiteral("TXCLI000001$$Contrato.PDF"));
    TClientesBarraF* finestra = Obre();
    TM61MantBotons& barra = *finestra->M61MantBotons;
    barra.BotoPrimerClick();
    barra.BotoINS->click();
    EXPECT_TRUE(barra.AltaPendent);
    EXPECT_TRUE(finestra->ImatgeOperacio->isVisibleTo(finestra));
    EXPECT_EQ(finestra->ImatgeOperacio->property("Tag").toInt(), 297);
    // The code edit, for a new code: the record by reference, then the bar leaves its special state.
    ASSERT_TRUE(barra.CreaPerReferencia(QStringLiteral("000009")));
    barra.SurtEstatEspecial();
    EXPECT_TRUE(barra.EnEdicio);
    EXPECT_EQ(Codi(finestra), QStringLiteral("000009"));
    EXPECT_EQ(finestra->Clients.FieldByName(QStringLiteral("C_NOMBRE")).AsString(), QStringLiteral("Abogados Peña"));
    EXPECT_EQ(finestra->Clients.FieldByName(QStringLiteral("NOTAS")).AsString(), QStringLiteral("uno"));
    EXPECT_EQ(finestra->Clients.FieldByName(QStringLiteral("C_IMAGEN")).AsString(), QStringLiteral("000009"));
    EXPECT_TRUE(QFile::exists(LocalEmpresa(QStringLiteral("IMG\\TXCLI000009$$Contrato.PDF"))));
    EXPECT_EQ(Registres(), 4);
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("barra_alta_referencia"));

    // Closing with the created record unchanged asks 174; No deletes it again.
    QString text;
    RespostaMissatge(&text, m61r::No);
    EXPECT_TRUE(barra.PotTancarFinestra());
    EXPECT_EQ(text, TexteSenseHintM61(174));
    EXPECT_EQ(Registres(), 3);
    EXPECT_FALSE(barra.EnEdicio);
    // A window whose Tag is negative refuses to close.
    finestra->setProperty("Tag", -5);
    EXPECT_FALSE(PotTancarFinestra(finestra));
    finestra->setProperty("Tag", 5);
    EXPECT_TRUE(PotTancarFinestra(finestra));
}

TEST_F(ButtonBarWindow, TheCompanysPictureHidesTheCommonOneAndFitsThePanel)
{
    EscriuImatge(QStringLiteral("TXCLI000001.JPG"), QSize(60, 60), Qt::red);
    EscriuImatge(QStringLiteral("TXCLI$Z001$$000001.JPG"), QSize(1000, 500), Qt::darkGreen);
    EscriuDocument(QStringLiteral("TXCLI$Z001$$000001$$Poder.PDF"));
    TClientesBarraF* finestra = Obre();
    TM61MantBotons& barra = *finestra->M61MantBotons;
    barra.BotoPrimerClick();
    QApplication::processEvents();
    EXPECT_TRUE(finestra->PanellImatge->isVisibleTo(finestra));
    EXPECT_EQ(barra.ImatgeActual, QStringLiteral("C:\\VELTR\\IMG\\TXCLI$Z001$$000001"));
    EXPECT_EQ(finestra->PanellImatge->size(), QSize(168, 126));
    EXPECT_EQ(finestra->Imatge->geometry(), QRect(0, 42, 168, 84));
    EXPECT_TRUE(barra.BotoImatgeAnnexos->isVisible());
    // The record has a document: the three dots under the button's big letter.
    EXPECT_TRUE(barra.BotoImatgeAnnexos->TresPuntsSotaCaptionLlGran());
    CapturaFinestra(finestraPrincipal_.get(), QStringLiteral("barra_imagen_registro"));
    // A click on the picture shows it enlarged over the screen, centred, until a click.
    QRect ampliada;
    bool mostrada = false;
    ResponModal("TM61MANT2F", [&](QWidget* parModal) {
        auto* finestraAmpliada = qobject_cast<TM61MANT2F*>(parModal);
        ASSERT_NE(finestraAmpliada, nullptr);
        mostrada = true;
        ampliada = finestraAmpliada->Imatge->geometry();
        CapturaFinestra(finestraAmpliada, QStringLiteral("barra_imagen_ampliada"));
        QTest::mouseClick(finestraAmpliada->Imatge, Qt::LeftButton);
    });
    QTest::mouseClick(finestra->Imatge, Qt::LeftButton);
    EXPECT_TRUE(mostrada);
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(ampliada, AjustaImatgePantallaM61(pantalla.width(), pantalla.height(), 1000, 500));
    EXPECT_EQ(ampliada.width(), pantalla.width());
    // A record without a picture hides the panel.
    barra.BtnSiguiente->click();
    QApplication::processEvents();
    EXPECT_FALSE(finestra->PanellImatge->isVisibleTo(finestra));
    EXPECT_TRUE(barra.ImatgeActual.isEmpty());
    EXPECT_FALSE(barra.BotoImatgeAnnexos->TresPuntsSotaCaptionLlGran());
}

TEST_F(ButtonBarWindow, ConfigurationStoresThePredefinedValuesAndCtrlDeletesThem)
{
    M61GLOB->UsuariSupervisor = true;
    TClientesBarraF* finestra = Obre();
    TM61MantBotons& barra = *finestra->M61MantBotons;
    barra.CampsExtraActius = true;
    QString codiPredefinit;
    barra.OnValorsPredefinits = [&codiPredefinit](const QString& parCodi) { codiPredefinit = parCodi; };
    barra.BotoPrimerClick();
    ASSERT_TRUE(barra.BotoConfig->isEnabled());
    EXPECT_EQ(TM61MantBotons::HintBoto(barra.BotoConfig), 279);
    QString text;
    RespostaMissatge(&text, m61r::Si);
    barra.BotoConfig->click();
    EXPECT_EQ(text, TexteSenseHintM61(288));
    EXPECT_EQ(codiPredefinit, QStringLiteral("000001"));
    QDomDocument document;
    ASSERT_TRUE(CarregaDocumentXML(QStringLiteral("VPREDEF_TXCLI"), document));
    EXPECT_TRUE(EsDocumentConfiguracio(document, QStringLiteral("VPREDEF_TXCLI")));

    // Ctrl held on the button offers to delete them, even from the blank window.
    barra.AcceptaRegistre();
    barra.ActivaBotons(bEsCodi);  // as the code edit does when it takes the focus
    ASSERT_TRUE(barra.BotoConfig->isEnabled());
    RespostaMissatge(&text, m61r::Si);
    QTest::mouseClick(barra.BotoConfig, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(text, TexteSenseHintM61(289));
    EXPECT_FALSE(CarregaDocumentXML(QStringLiteral("VPREDEF_TXCLI"), document));
}

}  // namespace
