// The sending run of the correspondence window through Taxora7's own start-up (offscreen), on
// embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: the
// "Correspondencia" item, the "Envíos" tab, serial sending switched on with its button, the
// conditions and the message typed, then the end button twice. Three client companies get one
// pending serial message each in SPOOLER, merged with their own name, and a fourth whose e-mail
// an adviser marked with "-" gets none; the form empties and the state page shows. Conditions the
// database refuses say 974 and leave the focus on them; conditions no company meets say 979. A
// company backup handed to the form goes out under its fixed subject and leaves its entry in the
// operations log.

#include "AdviserSteps.h"
#include "CorrespondenceSteps.h"
#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Controls.EditAdjunts.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Zevu.h"
#include "M72.GLOB.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Preview.h"
#include "M72.Operacions.Correspondencia.Envios.h"
#include "M72.Operacions.Correspondencia.Estat.h"
#include "M72.Operacions.Correspondencia.h"
#include "MessagePackage.h"
#include "PassiveControls.h"
#include "RichTextEditor.h"
#include "Spooler.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace programtest;

namespace {

constexpr int cPrimerClient = 9001;
constexpr int cDarrerClient = 9005;  // one past the last

class SerialMailingProgramTest : public PassesCorrespondencia {
protected:
    void SetUp() override
    {
        PassesCorrespondencia::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Buida();
        // The fourth has its e-mail marked with "-": no e-mail for the mailings.
        Clients({{9001, QStringLiteral("CLIENTE UNO SL"), QStringLiteral("uno@acme-prueba.es"), QStringLiteral("Calle Mayor 1")},
                 {9002, QStringLiteral("CLIENTE DOS SL"), QStringLiteral("dos@acme-prueba.es"), QStringLiteral("Calle Mayor 2")},
                 {9003, QStringLiteral("CLIENTE TRES SL"), QStringLiteral("tres@acme-prueba.es"), QStringLiteral("Calle Mayor 3")},
                 {9004, QStringLiteral("CLIENTE CUATRO SL"), QStringLiteral("-cuatro@acme-prueba.es"),
                  QStringLiteral("Calle Mayor 4")}});
        ASSERT_NO_FATAL_FAILURE(CompteSortidaSenseServidor());
    }
    void TearDown() override
    {
        PassesCorrespondencia::TearDown();
        Buida();
    }

    void Buida()
    {
        for (const tFilaEnviada& enviada : FilesDeProva())
            Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID=:I"), DbParams({{"I", enviada.Fila.S_ID}}));
        TreuClientsProva(cPrimerClient, cDarrerClient);
    }


    static TM72Correspondencia& Finestra() { return *TM72Correspondencia::Instancia(); }

    // Serial sending switched on with its button; the conditions, subject and message typed.
    void ComposaSerie(TM72CorrespondenciaEnvios* parPagina, const QString& parCondicions)
    {
        if (!Finestra().EnvioEnSerie())
            Clica(Finestra().Boto2LinD);
        ASSERT_TRUE(Finestra().EnvioEnSerie());
        ASSERT_EQ(parPagina->IndexTipusDestinatari(), 0);
        EscriuA(parPagina->ECondicions(), parCondicions);
        EscriuA(parPagina->EAsunto(), QStringLiteral("Modelo 303 del primer trimestre"));
        ASSERT_TRUE(parPagina->EditorMissatge().CarregaRTF(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Estimado cliente " + CampFusio("0040E_NOMBRE")
            + ":\\par le recordamos el plazo del modelo 303.\\par}"));
    }

    // The end button twice: to the accept button, then the sending. The message boxes shown on
    // the way are answered and their texts given back.
    QStringList PremFiDosCops(const QString& parCaptura = QString())
    {
        Caixes caixes;
        caixes.Captura = parCaptura;
        caixes.TornaActivacio = true;
        Clica(Finestra().BotoFIN);
        EXPECT_TRUE(Finestra().BotoINT->hasFocus()) << "the first press moves to the accept button; boxes: "
                                                    << caixes.Textos.join(u'|').toStdString();
        Clica(Finestra().BotoFIN);
        QCoreApplication::processEvents();
        return caixes.Textos;
    }

    struct tFilaEnviada {
        tM72FilaSpooler Fila;
        QByteArray Rtf;
        int Adjunts = 0;
    };
    // The rows of this binary's messages, by address.
    static QList<tFilaEnviada> FilesDeProva()
    {
        QList<tFilaEnviada> files;
        for (const tM72FilaSpooler& fila : FilesSpooler(QStringLiteral("@acme-prueba.es"))) {
            tFilaEnviada enviada;
            enviada.Fila = fila;
            tM72LlistaAdjunts adjunts;
            DesempaquetaMissatge(enviada.Fila.S_MENSAJE, &adjunts, enviada.Rtf);
            enviada.Adjunts = adjunts.Count();
            files << enviada;
        }
        std::sort(files.begin(), files.end(),
                  [](const tFilaEnviada& a, const tFilaEnviada& b) { return a.Fila.S_DADDR < b.Fila.S_DADDR; });
        return files;
    }
};

TEST_F(SerialMailingProgramTest, ASerialMailingGivesEachCompanyWithAnEMailItsOwnMessage)
{
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9001 AND 9004")));
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_EnvioSerie"));
    const QDateTime abans = QDateTime::currentDateTime();
    EXPECT_EQ(PremFiDosCops(), QStringList());

    const QList<tFilaEnviada> files = FilesDeProva();
    ASSERT_EQ(files.size(), 3);
    const QStringList adreces{"dos@acme-prueba.es", "tres@acme-prueba.es", "uno@acme-prueba.es"};
    const QStringList noms{"CLIENTE DOS SL", "CLIENTE TRES SL", "CLIENTE UNO SL"};
    for (int i = 0; i < files.size(); ++i) {
        const tM72FilaSpooler& fila = files.at(i).Fila;
        EXPECT_EQ(fila.S_DADDR, adreces.at(i));
        EXPECT_EQ(fila.S_ESTADO, QStringLiteral("A"));
        EXPECT_EQ(fila.S_SERIE, QStringLiteral("S"));
        EXPECT_EQ(fila.S_DTIPO, QStringLiteral("E"));
        EXPECT_EQ(fila.S_CODUSU, Glob().LUsuari());
        EXPECT_EQ(fila.S_ASUNTO, QStringLiteral("Modelo 303 del primer trimestre"));
        // The form's delay of 2 minutes.
        const QDateTime hora = QDateTime::fromString(fila.S_DIAHORA, QStringLiteral("yyyyMMddhhmmss"));
        EXPECT_GE(abans.secsTo(hora), 110) << fila.S_DIAHORA.toStdString();
        EXPECT_LE(abans.secsTo(hora), 180) << fila.S_DIAHORA.toStdString();
        EXPECT_TRUE(files.at(i).Rtf.contains(noms.at(i).toLatin1())) << files.at(i).Rtf.left(800).constData();
        for (const QString& altre : noms)
            if (altre != noms.at(i))
                EXPECT_FALSE(files.at(i).Rtf.contains(altre.toLatin1()));
    }
    // The form is emptied and the state page shows the mailing.
    EXPECT_EQ(Finestra().PaginaActiva(), TM72Correspondencia::pgEstat);
    EXPECT_TRUE(Finestra().EnvioEnSerie());
    tM72DBGrid* reixa = Finestra().PaginaEstat()->ReixaEstado;
    reixa->Model().CompletaCompte();
    QList<qint64> mostrats;
    for (int fila = 0; fila < reixa->Model().RowCount(); ++fila)
        mostrats << reixa->Model().Valor(fila, TM72CorrespondenciaEstat::colS_ID).toLongLong();
    for (const tFilaEnviada& enviada : files)
        EXPECT_TRUE(mostrats.contains(enviada.Fila.S_ID)) << enviada.Fila.S_ID;
    EXPECT_TRUE(pagina->EAsunto()->text().isEmpty());
    EXPECT_TRUE(pagina->Condicions().isEmpty());
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_EnvioSerie_Estado"));
}

TEST_F(SerialMailingProgramTest, ThePreviewCountsTheCompaniesEachMediumReaches)
{
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9001 AND 9004")));
    struct tCas {
        const char* Nom;
        tM72CorrespondenciaTipusEnviament Medi;
        int Seleccio;  // 0 "Todos", 1 "Sin E-mail"
        int Destinataris;
    };
    // The fourth company's e-mail begins with "-": no e-mail, a letter "Sin E-mail"; every one
    // has an address.
    for (const tCas& cas : {tCas{"e-mail", teEMail, 0, 3}, tCas{"letters to all", teCarta, 0, 4},
                            tCas{"letters without e-mail", teCarta, 1, 1}}) {
        if (Finestra().CorrespondenciaTipusEnviament() != cas.Medi)
            Clica(Finestra().Boto2LinA);
        ASSERT_EQ(Finestra().CorrespondenciaTipusEnviament(), cas.Medi) << cas.Nom;
        if (cas.Medi == teCarta) {
            Clica(pagina->SeleccionDestinatarios()->GetButtons(cas.Seleccio));
            ASSERT_EQ(pagina->SeleccioSenseEMail(), cas.Seleccio == 1) << cas.Nom;
        }
        QString descripcio;
        RespostaModal<TLLPreviewF> preview([&](TLLPreviewF* parPreview) {
            if (cas.Seleccio == 1)
                CapturaFinestra(parPreview, QStringLiteral("Taxora7_Correspondencia_VistaPreviaCartasSinEMail"));
            if (tLLDocument* document = parPreview->Document())
                descripcio = document->Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString();
            parPreview->Cancelar->click();
        });
        Clica(Finestra().BotoINT);
        QCoreApplication::processEvents();
        ASSERT_TRUE(preview.Respost()) << cas.Nom << ": the accept button shows the preview";
        EXPECT_EQ(descripcio.toStdString(),
                  (TextDe(QStringLiteral("TXLANG01"), 988) + QStringLiteral(" %1").arg(cas.Destinataris)).toStdString())
            << cas.Nom;
    }
    // A preview stores nothing and leaves the form as it was.
    EXPECT_TRUE(FilesDeProva().isEmpty());
    EXPECT_EQ(pagina->Condicions(), QStringLiteral("E_NUMERO BETWEEN 9001 AND 9004"));
}

TEST_F(SerialMailingProgramTest, SendingFromTheEMailPreviewSendsTheMailing)
{
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9001 AND 9004")));
    // The preview's send button (its print button on an e-mail message).
    RespostaModal<TLLPreviewF> preview([](TLLPreviewF* parPreview) { parPreview->Imprimir->click(); });
    Caixes caixes;
    caixes.TornaActivacio = true;
    Clica(Finestra().BotoINT);
    QCoreApplication::processEvents();
    ASSERT_TRUE(preview.Respost());
    EXPECT_EQ(caixes.Textos, QStringList());
    const QList<tFilaEnviada> files = FilesDeProva();
    ASSERT_EQ(files.size(), 3);
    for (const tFilaEnviada& enviada : files)
        EXPECT_EQ(enviada.Fila.S_SERIE, QStringLiteral("S"));
    EXPECT_EQ(Finestra().PaginaActiva(), TM72Correspondencia::pgEstat);
}

TEST_F(SerialMailingProgramTest, RefusedConditionsSay974AndUnmetOnesSay979)
{
    TM72CorrespondenciaEnvios* pagina = ObreEnvios();
    ASSERT_NE(pagina, nullptr);
    ASSERT_NO_FATAL_FAILURE(ComposaSerie(pagina, QStringLiteral("E_NUMERO BETWEEN 9001 AND")));
    EXPECT_EQ(PremFiDosCops(QStringLiteral("Taxora7_Correspondencia_Condiciones974")),
              QStringList{TextDe(QStringLiteral("TXLANG01"), 974)});
    // The desktop gives the activation back to the program once the box goes.
    TornaActivacio();
    EXPECT_TRUE(pagina->ECondicions()->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none") << " "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    EXPECT_TRUE(FilesDeProva().isEmpty());
    EXPECT_EQ(Finestra().PaginaActiva(), TM72Correspondencia::pgEnvios);

    // Conditions that no company meets: nothing built, the form as it was.
    pagina->ECondicions()->selectAll();
    EscriuA(pagina->ECondicions(), QStringLiteral("E_NUMERO=9004"));
    EXPECT_EQ(PremFiDosCops(), QStringList{TextDe(QStringLiteral("TXLANG01"), 979)});
    EXPECT_TRUE(FilesDeProva().isEmpty());
    EXPECT_EQ(pagina->EAsunto()->text(), QStringLiteral("Modelo 303 del primer trimestre"));
}

TEST_F(SerialMailingProgramTest, ACompanyBackupGoesOutUnderItsSubjectAndIsLogged)
{
    QTemporaryDir carpeta;
    const QString arxiu = carpeta.filePath(QStringLiteral("TX_2018_0001_20181231_120000.ZQ9"));
    ASSERT_NO_FATAL_FAILURE(EscriuFitxer(arxiu, "PK copia"));
    // The company's name, as its initial data give it.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA='ACME SL'"));
    ASSERT_NO_FATAL_FAILURE(ReobreEmpresa());
    const QString zevu = DonaRutaZevu(QString());
    QFile::remove(zevu);
    // As the backup window hands it: the subject it shows is not the one the archive goes under.
    TM72Correspondencia::Envia(-1, -1, QStringLiteral("copias@acme-prueba.es"), QStringLiteral("Copia de seguridad"),
                               QString(),
                               {tM72Adjunt{QStringLiteral("Copia"), false, {{arxiu, false, QFileInfo(arxiu).fileName()}}, false}},
                               teaCopiaSeguretat);
    ASSERT_NE(TM72Correspondencia::Instancia(), nullptr);
    TM72CorrespondenciaEnvios* pagina = Finestra().PaginaEnvios();
    ASSERT_TRUE(pagina->EditorMissatge().CarregaRTF("{\\rtf1\\ansi Copia de seguridad\\par}"));
    CapturaFinestra(&Finestra(), QStringLiteral("Taxora7_Correspondencia_EnvioCopia"));
    EXPECT_EQ(PremFiDosCops(), QStringList());

    const QList<tFilaEnviada> files = FilesDeProva();
    ASSERT_EQ(files.size(), 1);
    const tM72DadesDeThread& context = *Glob().ThreadPrincipal;
    ASSERT_EQ(context.NomEmpresa(), QStringLiteral("ACME SL"));
    // The number as a number, the name, the year; not the subject the form showed.
    EXPECT_EQ(files.first().Fila.S_ASUNTO.toStdString(),
              QStringLiteral("@@@40@TAXORA7 %1 ACME SL (2018)").arg(context.NumEmpresa().toInt()).toStdString());
    EXPECT_EQ(files.first().Fila.S_SERIE, QStringLiteral("N"));
    EXPECT_EQ(files.first().Adjunts, 1);
    QFile log(zevu);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << zevu.toStdString();
    const QString entrada = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(entrada.contains(QStringLiteral("###COPIA SEGURIDAD DATOS: "))) << entrada.toStdString();
    EXPECT_TRUE(entrada.contains(QStringLiteral("Empresa: ") + context.NumEmpresa()
                                 + QStringLiteral(" ACME SL\r\nEjercicio: 2018\r\nRuta Destino: E-MAIL\r\n"
                                                  "E-mail Destino: copias@acme-prueba.es\r\n")))
        << entrada.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
