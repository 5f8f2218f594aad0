// The NRC request and reception windows offscreen on the shared tax company, on
// both engines: the bank typed fills the suffix and the file name, the accept
// button writes the request file and stays for another run, F4 lists the
// records, and the reception stores the answer file chosen in its folder.

#include "CapturaFinestres.h"
#include "EmpresaTXFixture.h"
#include "M72.BD.SQL.h"
#include "M72.TrarF.h"
#include "ProgramaTXDeProva.h"
#include "QuestionControl.h"
#include "TX.Processos.NRC.h"
#include "TX.Processos.NRCF.h"
#include "TX.Processos.NRC_B.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Registered while statics are initialised, so the environment is set up before the first test;
// GoogleTest owns the object and the pointer merely gives the call a place to run.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);
// The four digits after ES79 are 2100, the bank code the tests type in the windows.
const QString cIBAN = QStringLiteral("ES7921000813610123456789");

// Each test starts with company 40 holding one 303 return, the second quarter's, marked for an NRC
// request, and with the NRC services replaced by recorders that fill avisos and llistes.
class NRCDialegsTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // looked at again here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Company number 40 is fixed, so rows left by an interrupted run would clash with the ones
        // created below.
        Neteja();
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_NIF_PRES='B99999999', I_IBAN_BCO='%1'").arg(cIBAN));
        // The UPDATE above goes straight to the table, so the context has to take the new TXINI
        // values before a window reads them.
        context->RefrescaValorsTaulaINI();
        tM72Opcions camps;
        camps.fPosaValorOpcio(QStringLiteral("E_NOMBRE"), QStringLiteral("PEÑA Y ASOCIADOS SL"));
        camps.fPosaValorOpcio(QStringLiteral("E_NIF"), QStringLiteral("E30000030"));
        camps.fPosaValorOpcio(QStringLiteral("E_IBAN_BCO"), cIBAN);
        camps.fPosaValorOpcio(QStringLiteral("E_303"), QStringLiteral("S"));
        camps.fPosaValorOpcio(QStringLiteral("E_303_PER"), QStringLiteral("T"));
        CreaEmpresa(40, camps);
        tTXArraySQL sql;
        DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("303"), peTrimestre2, peTrimestre2, sql, context);
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), 40);
        ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
        QString tipus, casella;
        DonaCasellaResultatModel(QStringLiteral("303"), tipus, casella);
        // The result box can be a sum; its first term alone takes the amount, so for "A+B" column
        // A gets 1234.56 and the total is the same.
        Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET %1=1234.56, D_FECHA='2018-07-20', "
                                          "D_SOL_NRC='S' WHERE D_EMPRESA=40")
                               .arg(casella.split(u'+').first().trimmed()));
        // Removes what an earlier run may have stored for bank 2100, since the request test
        // expects the suffix to be 1.
        EsborraDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("TXNRC2100"), QString(), context);
        carpeta = winpaths::toLocal(QStringLiteral("C:\\AEAT\\NRC\\"));
        // With the folder gone, a request file found after a run can only come from that run; the
        // reception test has to create the folder again.
        QDir(carpeta).removeRecursively();
        arxiu = NomArxiuNRC(QStringLiteral("2100"), DataTreballNRC(context));
        // Set before any window opens, so InstallaServeisNRC finds both slots taken and leaves
        // them. Both lambdas hold this fixture's pointer and must not outlive it.
        ServeisNRC().Avisa = [this](const QString& parText, tM72TipusMissatge, int) { avisos << parText; };
        ServeisNRC().MostraLlista
            = [this](const tM72LISRDef& parDefinicio, int, const tM72Opcions&) { llistes << parDefinicio.NomClasse(); };
    }
    void TearDown() override
    {
        // An empty record drops the lambdas that point to this fixture before it is destroyed.
        ServeisNRC() = tTXServeisNRC();
        // TearDown also runs after a skipped or failed SetUp, when there may be no context to work
        // with.
        if (context)
            Neteja();
        EmpresaTXTest::TearDown();
    }
    // Returns go before the company they belong to, because a foreign key can refuse the deletion
    // of a company that still has some.
    void Neteja()
    {
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=40"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX202 WHERE D_EMPRESA=40"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=40"));
    }
    // Suffix of the capture files, taken from the environment so that runs with different screens
    // can keep their images apart; unset or empty gives "pantalla".
    static QString Pantalla()
    {
        const QString nom = qEnvironmentVariable("TAXORA_SCREENS");
        return nom.isEmpty() ? QStringLiteral("pantalla") : nom;
    }
    // A named control is either a question, whose inner editor is returned, or an edit itself.
    // Anything else gives null, which Escriu reports but direct uses of the result do not check.
    static tM72Edit* Edit(TM72TRARF* parFinestra, const char* parNom)
    {
        QWidget* control = parFinestra->Panell->Control(QLatin1String(parNom));
        if (auto* pregunta = qobject_cast<tM72Preg*>(control))
            return pregunta->Editor();
        return qobject_cast<tM72Edit*>(control);
    }
    // Types as a user would: the old text is selected so that the keys replace it, and Return
    // makes the field accept the value. The assertion leaves this helper only, not the test that
    // called it.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        ASSERT_NE(parEdit, nullptr);
        parEdit->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
        QTest::keyClick(parEdit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Reads the 303 row of company 40, of which SetUp creates just one. Trimming removes column
    // padding, and a null reads as an empty string.
    QString Camp(const char* parCamp)
    {
        return Valor(QStringLiteral("SELECT %1 FROM TX303 WHERE D_EMPRESA=40").arg(QLatin1String(parCamp)))
            .toString()
            .trimmed();
    }

    QString carpeta;
    QString arxiu;
    QStringList avisos;
    QStringList llistes;
};

TEST_P(NRCDialegsTest, TheRequestWindowTakesTheBanksSuffixAndFileAndWritesTheFile)
{
    // The flags start at the opposite of what is expected, so a callback that never ran fails the
    // test.
    QString sufix, nomArxiu, focus;
    bool arxiuActiu = true, f4Visible = false, obertaDespres = false;
    // The answer is prepared before the window opens, because the modal call below does not return
    // until the callback closes the window with BotoESC.
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        Escriu(Edit(f, "Periode"), QStringLiteral("2T"));
        // Accepting the bank fills the suffix and the file name, so both are read after this line.
        Escriu(Edit(f, "Banc"), QStringLiteral("2100"));
        sufix = Edit(f, "Sufix")->TextSenseFormat().trimmed();
        nomArxiu = Edit(f, "Arxiu")->text().trimmed();
        arxiuActiu = Edit(f, "Arxiu")->isEnabled();
        // The function buttons depend on the focused control, so the focus moves first and their
        // state is refreshed before F4 is looked at.
        f->BotoINT->setFocus();
        QApplication::processEvents();
        f->RefrescaBotonsSegonsPosicio();
        f4Visible = !f->BotoF4->isHidden() && f->BotoF4->isEnabled();
        CapturaFinestra(f, QStringLiteral("SolicitudNRC_") + Pantalla());
        f->BotoINT->click();
        QApplication::processEvents();
        // Focus and visibility are taken after the run and before ESC, which shows that accepting
        // did not close the window.
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        obertaDespres = f->isVisible();
        f->BotoF4->click();
        QApplication::processEvents();
        f->BotoESC->click();
    });
    ObreSolicitudNRC();
    EXPECT_EQ(sufix.toInt(), 1);
    EXPECT_EQ(nomArxiu, arxiu);
    EXPECT_FALSE(arxiuActiu);
    EXPECT_TRUE(f4Visible);
    EXPECT_TRUE(obertaDespres);
    EXPECT_EQ(focus, QStringLiteral("BotoINT"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    EXPECT_EQ(llistes, QStringList{QStringLiteral("TTXNRSLF_Llistat")});
    QFile fitxer(QDir(carpeta).filePath(arxiu));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    // Three records of 258 bytes, 774 in all, so record n (from 0) starts at n * 258.
    ASSERT_EQ(bytes.size(), 3 * 258);
    // The presenter's tax number from TXINI is followed by the suffix, 1 written as 001.
    EXPECT_EQ(bytes.left(17), QByteArray("021B99999999-001 "));
    // The amount is in cents, padded to 12 digits: 1234.56 gives 000000123456.
    EXPECT_EQ(bytes.mid(258 + 74, 12), QByteArray("000000123456"));
    EXPECT_EQ(bytes.mid(2 * 258, 12), QByteArray("080000300001"));
}

// Model 202's instalments are typed as they are; a code that is no period keeps the focus.
TEST_P(NRCDialegsTest, TheRequestWindowTakesAnInstalmentOfModel202)
{
    // The fixture's company files only 303, so 202 is switched on before its first instalment is
    // created.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_202='S', E_202_PER='T' WHERE E_NUMERO=40"));
    tTXArraySQL sql;
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("202"), peP1, peP1, sql, context);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), 40);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
    Connexio().ExecSQL(QStringLiteral("UPDATE TX202 SET D_FECHA='2018-04-20', D_SOL_NRC='S' WHERE D_EMPRESA=40"));
    bool refusat = false;
    QString acceptat;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        // "5T" is no period, so Return must leave the focus in the field; "1p" is then accepted
        // and turned into capitals.
        Escriu(Edit(f, "Periode"), QStringLiteral("5T"));
        refusat = QApplication::focusWidget() == Edit(f, "Periode");
        Escriu(Edit(f, "Periode"), QStringLiteral("1p"));
        acceptat = Edit(f, "Periode")->TextSenseFormat().trimmed();
        Escriu(Edit(f, "Banc"), QStringLiteral("2100"));
        f->BotoINT->setFocus();
        QApplication::processEvents();
        CapturaFinestra(f, QStringLiteral("SolicitudNRC202_") + Pantalla());
        f->BotoINT->click();
        QApplication::processEvents();
        f->BotoESC->click();
    });
    ObreSolicitudNRC();
    EXPECT_TRUE(refusat);
    EXPECT_EQ(acceptat, QStringLiteral("1P"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    QFile fitxer(QDir(carpeta).filePath(arxiu));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray bytes = fitxer.readAll();
    // Only 202 is asked under an instalment: header, its detail, trailer.
    ASSERT_EQ(bytes.size(), 3 * 258);
    // Joins three pieces of the detail: "05" at offset 0, the model "202" at 7 and the period "1P"
    // at 14. The 303 return, though also marked for request, is not of this period and stays out.
    EXPECT_EQ(bytes.mid(258, 2) + bytes.mid(258 + 7, 3) + bytes.mid(258 + 14, 2), QByteArray("052021P"));
    // The company's own tax number starts at offset 18, whereas the header carries the
    // presenter's.
    EXPECT_EQ(bytes.mid(258 + 18, 9), QByteArray("E30000030"));
}

TEST_P(NRCDialegsTest, TheReceptionWindowSearchesItsFileAndStoresTheAnswer)
{
    // The identifier fills 30 places after "002", and padding to 74 puts the bank code at offset
    // 74.
    const QString capcalera
        = ((QStringLiteral("002") + QStringLiteral("B99999999-001").leftJustified(30)).leftJustified(74)
            + QStringLiteral("2100"));
    // Uses the offsets of the request's detail: model at 7, year at 10, period at 14, tax number
    // at 18. The 72 blanks bring the account's twenty digits to offset 99.
    QString detall = QStringLiteral("0500001303") + QStringLiteral("2018") + QStringLiteral("2TEI")
        + QStringLiteral("E30000030") + QString(72, u' ') + QStringLiteral("21000813610123456789");
    // The NRC, 22 characters long, lands at offset 140 and the IBAN's first four characters at
    // 189, apart from the rest of the account.
    detall = (detall.leftJustified(140) + QStringLiteral("NRC0123456789012345678")).leftJustified(189)
        + QStringLiteral("ES79");
    QDir().mkpath(carpeta);
    QFile resposta(QDir(carpeta).filePath(QStringLiteral("RESPUESTA.TXT")));
    ASSERT_TRUE(resposta.open(QIODevice::WriteOnly));
    resposta.write(tTXSolicitudNRC::Bytes({capcalera, detall}));
    // Closing flushes the buffered bytes, so the window reads a complete file.
    resposta.close();

    bool f3 = false, arxiuActiu = false;
    ResponModal("TM72TRARF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72TRARF*>(parModal);
        Escriu(Edit(f, "Periode"), QStringLiteral("2T"));
        Escriu(Edit(f, "Banc"), QStringLiteral("2100"));
        tM72Edit* nom = Edit(f, "Arxiu");
        arxiuActiu = nom->isEnabled();
        // F3 is checked with the focus in the file name, the field it searches for.
        nom->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        f->RefrescaBotonsSegonsPosicio();
        f3 = f->BotoF3->isEnabled();
        nom->selectAll();
        // No Return is sent here; the move of the focus to the accept button is what leaves the
        // field.
        QTest::keyClicks(nom, QStringLiteral("RESPUESTA.TXT"));
        CapturaFinestra(f, QStringLiteral("RecepcionNRC_") + Pantalla());
        f->BotoINT->setFocus();
        QApplication::processEvents();
        f->BotoINT->click();
        QApplication::processEvents();
        f->BotoESC->click();
    });
    ObreRecepcioNRC();
    EXPECT_TRUE(arxiuActiu);
    EXPECT_TRUE(f3);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    // The answer is matched to the return by its model, year, period and tax number; storing the
    // NRC also clears the request mark that SetUp had set to S.
    EXPECT_EQ(Camp("D_NRC"), QStringLiteral("NRC0123456789012345678"));
    EXPECT_EQ(Camp("D_SOL_NRC"), QString());
}

// Runs each TEST_P above once per engine, with NomEngine giving the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Motors, NRCDialegsTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
