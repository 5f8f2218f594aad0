// The outgoing mail through Taxora7's own start-up in this process (offscreen, 1024x768), on
// embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: ANA,
// chosen from "Seleccionar Usuario", has two pending messages and BEA one; once the company
// opens the due one reaches the tests' SMTP server over STARTTLS with ANA's own stored password
// (the row keeps none), its lone RTF attachment as PDF, and reads "S"; the later one arms the
// mail timer; BEA's stays. Closing while a message is being sent asks text 1048, and on Yes
// waits for the message to finish.

#include "ProgramTestSupport.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.Defs.Tipus.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.IDUSF.h"
#include "MessagePackage.h"
#include "PasswordHash.h"
#include "ServidorCorreuProva.h"
#include "Spooler.h"
#include "TaxMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace programtest;

namespace {

constexpr qint64 cDeguda = 9101;
constexpr qint64 cPosterior = 9102;
constexpr qint64 cAltreUsuari = 9103;
constexpr qint64 cTancament = 9104;

tM72Opcions Params(std::initializer_list<std::pair<const char*, QVariant>> parValors)
{
    tM72Opcions opcions;
    for (const auto& [nom, valor] : parValors)
        opcions.fPosaValorOpcio(QString::fromLatin1(nom), valor);
    return opcions;
}

class SpoolerProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { servidor = new ServidorCorreuProva(ServidorCorreuProva::Smtp, {}); }
    static void TearDownTestSuite()
    {
        delete servidor;
        servidor = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(Programa(), nullptr) << "the start-up did not complete";
        Context().ObraBDCorrespondencia();
        Correu().ExecSQL(QStringLiteral("DELETE FROM SPOOLER WHERE S_ID BETWEEN 9101 AND 9110"));
        ASSERT_NO_FATAL_FAILURE(EntraAna());
    }
    void TearDown() override { servidor->Reten = false; }

    tM72DadesDeThread& Context() { return *Glob().ThreadPrincipal; }
    DbConnection& Correu() { return Context().ConnexioCorrespondencia(); }

    // ANA with her outgoing account on the tests' server (password stored in its scrambled
    // form) and a log-in password of her own, chosen by the supervisor from "Seleccionar Usuario".
    void EntraAna()
    {
        if (Glob().LUsuari() == QLatin1String("ANA"))
            return;
        DbConnection& comu = Context().ConnexioComu();
        comu.ExecSQL(QStringLiteral("DELETE FROM USUARIOS WHERE U_CODIGO='ANA'"));
        comu.ExecSQL(QStringLiteral("INSERT INTO USUARIOS (U_CODIGO, U_NOMBRE, U_E_MAIL, U_SMTP_S, U_SMTP_U, U_SMTP_C) "
                                    "VALUES ('ANA', 'Ana', 'ana@despacho.es', :S, 'ana', :C)"),
                     Params({{"S", servidor->Servidor()}, {"C", DesxifraClau(QStringLiteral("secreta"))}}));
        GravaClauUsuari(comu, QStringLiteral("ANA"), QStringLiteral("ana1"));
        RespostaModal<TM72FinestraBuscar> cerca([](TM72FinestraBuscar* parFinestra) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return parFinestra->DBGrid->Model().rowCount() > 1; }, 10000));
            parFinestra->EditsFiltre().at(0)->setFocus();
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ANA"));
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        RespostaModal<TM72IDUSF> identificacio([](TM72IDUSF* parDialeg) {
            parDialeg->EClave->setText(QStringLiteral("ana1"));
            parDialeg->BotoAceptar->click();
        });
        ASSERT_TRUE(Principal()->ExecutaComandaMenu(1015, nullptr));
        ASSERT_TRUE(cerca.Respost());
        ASSERT_EQ(Glob().LUsuari(), QStringLiteral("ANA"));
    }

    void Fila(qint64 parID, const QString& parUsuari, const QString& parDiaHora, const QByteArray& parPaquet)
    {
        Correu().ExecSQL(
            QStringLiteral("INSERT INTO SPOOLER (S_ID, S_ESTADO, S_DIAHORA, S_DIAHORAO, S_SERIE, S_REINT, S_CODUSU, S_E_MAIL, "
                           "S_SMTP_S, S_SMTP_U, S_SMTP_C, S_DTIPO, S_DADDR, S_ASUNTO, S_MENSAJE) VALUES (:I, 'A', :H, :H, 'N', 1, "
                           ":U, 'ana@despacho.es', :S, 'ana', '', 'E', 'cliente@acme.es', :A, :M)"),
            Params({{"I", parID},
                    {"H", parDiaHora},
                    {"U", parUsuari},
                    {"S", servidor->Servidor()},
                    {"A", QStringLiteral("Mensaje %1").arg(parID)},
                    {"M", parPaquet}}));
    }
    QString Estat(qint64 parID)
    {
        const std::optional<tM72FilaSpooler> fila = LlegeixFilaSpooler(Correu(), parID);
        return fila ? fila->S_ESTADO : QStringLiteral("(none)");
    }

    static ServidorCorreuProva* servidor;
};

ServidorCorreuProva* SpoolerProgramTest::servidor = nullptr;

QByteArray PaquetAmbRtf(QTemporaryDir& parCarpeta)
{
    const QString carta = parCarpeta.filePath(QStringLiteral("carta.rtf"));
    QFile f(carta);
    f.open(QIODevice::WriteOnly);
    f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Carta adjunta\\par}");
    f.close();
    tM72ArrayOfAdjunts adjunts{tM72Adjunt{QStringLiteral("Carta"), true, {{carta, false, QStringLiteral("carta.rtf")}}, false}};
    return EscriuPaquetMissatge("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Importe 10 \\'80\\par}", adjunts);
}

}  // namespace

TEST_F(SpoolerProgramTest, TheDueMessageIsSentTheLaterArmsTheTimerAndOthersStay)
{
    TTXMainF* principal = Principal();
    // The office's clock: an hour before the later message's time.
    principal->Rellotge = [] { return QDateTime(QDate(2026, 12, 18), QTime(15, 0)); };
    QTemporaryDir carpeta;
    const QByteArray paquet = PaquetAmbRtf(carpeta);
    const int abans = servidor->Missatges().size();
    Fila(cDeguda, QStringLiteral("ANA"), QString(), paquet);
    Fila(cPosterior, QStringLiteral("ANA"), QStringLiteral("20261218160000"), paquet);
    Fila(cAltreUsuari, QStringLiteral("BEA"), QString(), paquet);

    // The company opens (1147).
    if (Glob().EmpresaOberta())
        Glob().TancaEmpresa(true);
    ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Estat(cDeguda) == QLatin1String("S"); }, 20000)) << Estat(cDeguda).toStdString();

    const std::optional<tM72FilaSpooler> enviada = LlegeixFilaSpooler(Correu(), cDeguda);
    ASSERT_TRUE(enviada);
    EXPECT_EQ(enviada->S_DIAHORA.size(), 14);
    EXPECT_EQ(enviada->S_DIAHORAO, QString::number(99999999999999LL - enviada->S_DIAHORA.toLongLong()));
    EXPECT_TRUE(enviada->S_SMTP_C.isEmpty());
    EXPECT_EQ(Estat(cPosterior), QStringLiteral("A"));
    EXPECT_EQ(Estat(cAltreUsuari), QStringLiteral("A"));
    EXPECT_EQ(principal->IntervalTimerCorrespondencia(), 3600 * 1000);

    const QList<QByteArray> missatges = servidor->Missatges();
    ASSERT_EQ(missatges.size(), abans + 1);
    const QByteArray& missatge = missatges.last();
    EXPECT_TRUE(missatge.contains("Subject: Mensaje 9101"));
    EXPECT_TRUE(missatge.contains("multipart/mixed"));
    // The lone RTF attachment as PDF.
    EXPECT_TRUE(missatge.contains("application/pdf")) << missatge.left(2000).constData();
    // A plain name goes as a token or quoted, as the MIME writer chooses.
    EXPECT_TRUE(QString::fromLatin1(missatge).contains(
        QRegularExpression(QStringLiteral("Content-Disposition: attachment; filename=(\"carta\\.pdf\"|carta\\.pdf)\r\n"))))
        << missatge.left(2000).constData();
    EXPECT_TRUE(missatge.contains("JVBER"));  // "%PDF" in base64
    // ANA's own password over TLS, none in the clear.
    EXPECT_EQ(servidor->Credencials, QByteArray("\0ana\0secreta", 12));
    EXPECT_EQ(servidor->ClausEnClar.load(), 0);
    EXPECT_GE(servidor->SessionsTls.load(), 1);
}

TEST_F(SpoolerProgramTest, ClosingWhileSendingAsksAndWaitsForTheMessage)
{
    TTXMainF* principal = Principal();
    principal->Rellotge = [] { return QDateTime::currentDateTime(); };
    if (!Glob().EmpresaOberta())
        ASSERT_NO_FATAL_FAILURE(ObreEmpresaIPrincipal(QStringLiteral("0003")));
    if (!principal->isVisible()) {
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }
    QTemporaryDir carpeta;
    servidor->Reten = true;
    const int dades = servidor->DadesComencades;
    Fila(cTancament, QStringLiteral("ANA"), QString(), PaquetAmbRtf(carpeta));
    // The mail timer's check queues it.
    principal->AvisCorrepondenciaPendent(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor->DadesComencades > dades; }, 20000));
    EXPECT_EQ(Estat(cTancament), QStringLiteral("@"));

    // No: the program stays.
    {
        Caixes caixes({mr::No});
        caixes.Captura = QStringLiteral("Spooler_Cierre");
        EXPECT_FALSE(principal->close());
        ASSERT_EQ(caixes.Textos.size(), 1);
        EXPECT_EQ(caixes.Textos[0], TextDe(QStringLiteral("TXLANG01"), 1048));
        EXPECT_TRUE(principal->isVisible());
    }
    // Yes: the window waits for the message in hand, then closes.
    QElapsedTimer reloj;
    {
        Caixes caixes({mr::Yes});
        QTimer::singleShot(300, [] { servidor->Reten = false; });
        reloj.start();
        EXPECT_TRUE(principal->close());
        EXPECT_EQ(caixes.Textos.size(), 1);
    }
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_GE(reloj.elapsed(), 250);
    EXPECT_EQ(Estat(cTancament), QStringLiteral("S"));
    EXPECT_EQ(principal->CorrespondenciaProcessadorSpooler->MissatgeEnCurs(), -1);
}

int main(int argc, char** argv)
{
    return ExecutaProves(argc, argv);
}
