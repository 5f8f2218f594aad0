// The 2017 model 390 window through TAXORA72017's own start-up (the 2017 edition registered as the
// program has it), offscreen at 1024x768, on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql,
// on the private MariaDB server: opened from its menu item, the seven rate lines of its
// deductible pages with the proposed quotas and group totals, its check against the 303 returns,
// its file, and a read-level user. Each test keeps to client companies of its own.

#include "PassosDeclaracio2017.h"

#include "ChoiceFields.h"
#include "DbConnection.h"
#include "FilingKinds.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "Money.h"
#include "PassiveControls.h"
#include "ProgramTestSupport.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "TX.Processos.Declaracio390Finestra2017.h"
#include "TX.ProcessosImportacio.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

// Taking the amount as text keeps values such as 0.99 exact, with no floating-point literal in
// between.
Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// Steps shared by the tests: Empresa prepares the rows, Obre390 opens the window, VesAPagina and
// Deixa act on it as a user would. Casella reads the database and not the window, so its
// expectations prove that an amount was stored.
class Finestra390Programa2017Test : public PassosDeclaracio2017 {
protected:
    // A client company filing model 390 with its annual return (number 0) and nothing in it.
    void Empresa(int parNumero)
    {
        // Removes every period and return number of the company, so a later return left by an
        // earlier run can't mix with this one.
        for (const char* taula : {"TX303", "TX390"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=:E").arg(QLatin1String(taula)),
                               DbParams({{"E", parNumero}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", parNumero}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_303,E_390,E_390_PER) "
                                          "VALUES (:E,:N,'B20202020','S','S','A')"),
                           DbParams({{"E", parNumero}, {"N", QStringLiteral("ALMACENES DEL NORTE %1 SL").arg(parNumero)}}));
        // No box is given an amount here; the tests count on untouched boxes reading as zero.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:E,'AN',0)"),
                           DbParams({{"E", parNumero}}));
    }
    Money Casella(int parEmpresa, int parCasella)
    {
        auto q = Connexio().Open(QStringLiteral("SELECT %1 FROM TX390 WHERE D_EMPRESA=:E AND D_PERIODO='AN' AND "
                                                "D_NUM_DEC=0").arg(CampCasella390(parCasella)),
                                 DbParams({{"E", parEmpresa}}));
        // -1 stands for a missing row, which sets it apart from a box holding 0.
        return q->Next() ? Money::fromVariant(q->Value(0)) : Money(-1);
    }
    // A box typed and left with Intro.
    void Deixa(ed2017::tTXMantenimentDeclaracio390MF* parFinestra, int parCasella, const QString& parText)
    {
        // A failed ASSERT in this helper ends only the helper; the calling test goes on to its own
        // expectations.
        tM72Edit* caixa = parFinestra->Casella2017(CampCasella390(parCasella));
        ASSERT_NE(caixa, nullptr) << parCasella;
        ASSERT_TRUE(caixa->isEnabled()) << parCasella;
        EscriuA(caixa, parText);
        // The key has to leave the box, because the proposed quota and the group totals are worked
        // out on exit and not while typing.
        Prem(Qt::Key_Return);
    }
    // The model 390 window on the annual period.
    ed2017::tTXMantenimentDeclaracio390MF* Obre390(int parEmpresa)
    {
        return ObreDeclaracio<ed2017::tTXMantenimentDeclaracio390MF>(QStringLiteral("390"), parEmpresa, peAnual);
    }
    void VesAPagina(ed2017::tTXMantenimentDeclaracio390MF* parFinestra, const QString& parTitol)
    {
        // The caption must match exactly; when none does, the current page stays.
        for (int i = 0; i < parFinestra->PageControl->count(); ++i)
            if (parFinestra->PageControl->tabText(i) == parTitol)
                parFinestra->PageControl->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
};

// Follows one return through successive entries, so each expectation depends on the amounts left
// by the previous ones.
TEST_F(Finestra390Programa2017Test, TheDeductiblePagesCarrySevenRatesWithProposedQuotasAndGroupTotals)
{
    Empresa(201);
    auto* finestra = Obre390(201);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // The boxes must still exist, since the pointer is used directly: the window hides them and
    // doesn't delete them.
    for (const char* camp : {"D_660", "D_661", "D_662"})
        EXPECT_FALSE(finestra->Control(QLatin1String(camp))->isVisible()) << camp;

    VesAPagina(finestra, QStringLiteral("Pág.  3a"));
    // Base 1000 at 7 % proposes 70; the group's totals 48 and 49 then take the base and the quota.
    Deixa(finestra, 192, QStringLiteral("1000"));
    EXPECT_EQ(Casella(201, 193), M("70"));
    // The row and the screen are checked apart: the quota must also show in its box, formatted
    // with a decimal comma.
    EXPECT_EQ(finestra->Casella2017(QStringLiteral("D_193"))->TextSenseFormat().trimmed(), "70,00");
    EXPECT_EQ(Casella(201, 48), M("1000"));
    EXPECT_EQ(Casella(201, 49), M("70"));
    // A base of 0 proposes nothing.
    Deixa(finestra, 555, QStringLiteral("0"));
    EXPECT_EQ(Casella(201, 556), Money());
    // A quota that is not 0 stays; the group's totals take the new base.
    Deixa(finestra, 557, QStringLiteral("200"));
    EXPECT_EQ(Casella(201, 558), M("36"));
    // The quota of 70 stays although 500 at 7 % would be 35. Total 48 becomes 500 + 200 = 700.
    Deixa(finestra, 192, QStringLiteral("500"));
    EXPECT_EQ(Casella(201, 193), M("70"));
    EXPECT_EQ(Casella(201, 48), M("700"));
    // A quota box rebuilds only its own group.
    Deixa(finestra, 509, QStringLiteral("3"));
    EXPECT_EQ(Casella(201, 513), M("3"));
    EXPECT_EQ(Casella(201, 49), M("106"));
    EXPECT_EQ(Casella(201, 64), M("109"));
    CapturaFinestra(principal, QStringLiteral("390_2017_pag3a"));

    VesAPagina(finestra, QStringLiteral("Pág.  3e"));
    // 12.35 at 8 % is 0.988, stored as 0.99, which shows the rounding to cents.
    Deixa(finestra, 591, QStringLiteral("12.35"));
    EXPECT_EQ(Casella(201, 592), M("0.99"));
    EXPECT_EQ(Casella(201, 597), M("12.35"));
    EXPECT_EQ(Casella(201, 598), M("0.99"));
    CapturaFinestra(principal, QStringLiteral("390_2017_pag3e"));
    // These pages are only captured; the last two characters of the caption, such as "3b",
    // complete the name of the image.
    for (const char* pagina : {"Pág.  3b", "Pág.  3c", "Pág.  3d", "Pág.  4a", "Pág.  6a"}) {
        VesAPagina(finestra, QString::fromUtf8(pagina));
        CapturaFinestra(principal, QStringLiteral("390_2017_pag") + QString::fromUtf8(pagina).right(2));
    }
    finestra->close();
    QCoreApplication::processEvents();
}

// Company 202 has a return that agrees with its 303, and company 203 has no 303 at all, so both
// outcomes of the check are seen.
TEST_F(Finestra390Programa2017Test, VerificarChecksTheStored390AgainstThe303sOfTheYear)
{
    QStringList diferencies;
    // Takes the place of the list of differences and gathers each row of TXTEM as "box|error", so
    // the test can compare texts.
    MostraDiferencies390() = [&diferencies](tM72ConnexioTemporal& parConnexio) {
        auto q = parConnexio.Open("SELECT CASILLA,ERROR FROM TXTEM ORDER BY NUMERO");
        while (q->Next())
            diferencies << q->Value(0).toString().trimmed() + u'|' + q->Value(1).toString().trimmed();
    };
    Empresa(202);
    // The 303 split at 7 % reaches the check only through the group's totals.
    Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_028,D_029,D_028_7,D_029_7) VALUES "
                       "(202,'1T',0,100,7,100,7)");
    Connexio().ExecSQL("UPDATE TX390 SET D_048=100,D_049=7 WHERE D_EMPRESA=202");
    auto* finestra = Obre390(202);
    ASSERT_NE(finestra, nullptr);
    {
        // Answers the single message expected, the one shown when the comparison finds nothing;
        // its text is checked below.
        Caixes caixes({mr::Ok});
        QTest::mouseClick(finestra->Boto2LinB, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(caixes.Textos, QStringList{TextImportacio(33455)}) << diferencies.join(u'\n').toStdString();
    }
    EXPECT_TRUE(diferencies.isEmpty()) << diferencies.join(u'\n').toStdString();
    finestra->close();
    QCoreApplication::processEvents();

    // Without any 303 return the list says so.
    Empresa(203);
    finestra = Obre390(203);
    ASSERT_NE(finestra, nullptr);
    QTest::mouseClick(finestra->Boto2LinB, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The list was still empty after company 202, so this one entry comes from 203. Nothing stands
    // before the bar because the error concerns no particular box.
    EXPECT_EQ(diferencies, QStringList{QStringLiteral("|") + TextImportacio(33451)});
    finestra->close();
    QCoreApplication::processEvents();
    // The hook refers to the local list, so it is cleared before that list goes out of scope.
    MostraDiferencies390() = nullptr;
}

// The later return of the period: inserted from the first return, marked "S" as the 2017 form
// marks a substitutive 390, its own boxes computed, and deleted on the substitutive's question.
TEST_F(Finestra390Programa2017Test, TheLaterReturnIsInsertedMarkedSAndComputedOnItsOwn)
{
    Empresa(207);
    Connexio().ExecSQL("UPDATE TX390 SET D_192=10,D_048=10 WHERE D_EMPRESA=207");
    auto* finestra = Obre390(207);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->BotoINS->isEnabled());
    QTest::mouseClick(finestra->BotoINS, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_EQ(finestra->LComple->text(), "S");
    CapturaFinestra(principal, QStringLiteral("390_2017_sustitutiva_pag1"));
    VesAPagina(finestra, QStringLiteral("Pág.  3a"));
    Deixa(finestra, 192, QStringLiteral("20"));
    // Reads by return number, because the fixture's Casella looks only at number 0.
    const auto casella = [this](int parNumDec, int parCasella) {
        auto q = Connexio().Open(QStringLiteral("SELECT %1 FROM TX390 WHERE D_EMPRESA=207 AND D_NUM_DEC=%2")
                                     .arg(CampCasella390(parCasella))
                                     .arg(parNumDec));
        return q->Next() ? Money::fromVariant(q->Value(0)) : Money(-1);
    };
    // 20 at 7 % gives 1.4 in the later return. The first one keeps its base total of 10 and gets
    // no quota, so the computation wrote only to the return on screen.
    EXPECT_EQ(casella(1, 193), M("1.4"));
    EXPECT_EQ(casella(1, 48), M("20"));
    EXPECT_EQ(casella(0, 48), M("10"));
    EXPECT_EQ(casella(0, 193), Money());
    CapturaFinestra(principal, QStringLiteral("390_2017_sustitutiva"));
    // Its deletion, from the first page, asks for a substitutive return and leaves the first one alone.
    finestra->PageControl->setCurrentIndex(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(finestra->BotoSUP->isEnabled());
    // A fatal failure inside the helper wouldn't stop this test by itself; the macro makes it do
    // so.
    ASSERT_NO_FATAL_FAILURE(ClicaIConfirma(finestra->BotoSUP, 46442, QStringLiteral("390_2017_confirmar_borrado")));
    // -1 means the later return's row is gone, while the first one is still there with its 10.
    EXPECT_EQ(casella(1, 48), Money(-1));
    EXPECT_EQ(casella(0, 48), M("10"));
    EXPECT_FALSE(finestra->EsComplementaria());
    finestra->close();
    QCoreApplication::processEvents();
}

// The import button of the window, the origin of the year's 303 returns chosen in its dialog:
// the 7 % split reaches its boxes and the computation runs.
TEST_F(Finestra390Programa2017Test, TheImportButtonAccumulatesThe303sOfTheYear)
{
    Empresa(206);
    // Two quarters with different rates, 7 % in 1T and 18 % in 3T, so the import has to add up
    // returns and keep the rates apart.
    Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_028,D_029,D_028_7,D_029_7) VALUES "
                       "(206,'1T',0,100,7,100,7)");
    Connexio().ExecSQL("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_030,D_031,D_030_18,D_031_18) VALUES "
                       "(206,'3T',0,50,9,50,9)");
    auto* finestra = Obre390(206);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->Boto2LinA->isEnabled());
    QStringList origens;
    bool mostrat = false;
    // Set before the click, because the dialog is modal and the click doesn't return until it is
    // closed. mostrat later proves that the dialog did appear.
    ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
        mostrat = true;
        auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen"));
        if (origen) {
            // Copied out so that the expectation after the dialog can list the origins offered
            // when the wanted one is absent.
            origens = origen->ItemsFitxer;
            origen->PosaItemIndex(int(origen->ItemsFitxer.indexOf(QStringLiteral("ACUMULA303"))));
        }
        CapturaFinestra(parFinestra, QStringLiteral("390_2017_importar"));
        static_cast<TM72TRARF*>(parFinestra)->BotoINT->click();
    });
    // Answers for the message boxes the import raises, used in this order.
    Caixes caixes({mr::Yes, mr::Ok, mr::Ok});
    QTest::mouseClick(finestra->Boto2LinA, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(mostrat);
    EXPECT_TRUE(origens.contains(QStringLiteral("ACUMULA303"))) << origens.join(u' ').toStdString();
    EXPECT_EQ(Casella(206, 192), M("100")) << caixes.Textos.join(u'\n').toStdString();
    EXPECT_EQ(Casella(206, 193), M("7"));
    EXPECT_EQ(Casella(206, 565), M("50"));
    // 49 takes only the 7, as the 50 and its 9 went to another group; 64 adds both quotas, 7 + 9 =
    // 16.
    EXPECT_EQ(Casella(206, 49), M("7"));
    EXPECT_EQ(Casella(206, 64), M("16"));
    VesAPagina(finestra, QStringLiteral("Pág.  3a"));
    // The open window must show the imported amount too, without being opened again.
    EXPECT_EQ(finestra->Casella2017(QStringLiteral("D_192"))->TextSenseFormat().trimmed(), "100,00");
    CapturaFinestra(principal, QStringLiteral("390_2017_importada"));
    finestra->close();
    QCoreApplication::processEvents();
}

// The batch file of the first and the later return from the filing class the 2017 start-up
// installs, with the reports window's options ("N" first returns, "C" later ones).
TEST_F(Finestra390Programa2017Test, ItsFilesAreThe2017Design)
{
    Empresa(204);
    Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (204,'AN',1)");
    // With no return number in the condition this reaches both returns; the next statement then
    // changes only number 1. D_192 ends up as 1 in the first and 2 in the later one, which tells
    // the two files apart.
    Connexio().ExecSQL("UPDATE TX390 SET D_FECHA=:F,D_065=-1234.56,D_192=1 WHERE D_EMPRESA=204",
                       DbParams({{"F", QDate(2018, 1, 30)}}));
    Connexio().ExecSQL("UPDATE TX390 SET D_192=2,D_REF_COMP='3900000000001' WHERE D_EMPRESA=204 AND D_NUM_DEC=1");
    for (const char* declaracions : {"N", "C"}) {
        const QByteArray linia = Lot(QStringLiteral("390"), QStringLiteral("AN"), 204, declaracions);
        const bool complementaria = QByteArray(declaracions) == "C";
        const qsizetype pagina1 = linia.indexOf("<T39001000>  ");
        const qsizetype pagina3 = linia.indexOf("<T39003000> ");
        const qsizetype pagina4 = linia.indexOf("<T39004000> ");
        ASSERT_GE(pagina1, 0) << declaracions;
        // Fifteen characters: the later return has "10" and the 13 digits of its reference, the
        // first one "00" and 13 blanks.
        EXPECT_EQ(linia.mid(pagina1 + 133, 15), complementaria ? "103900000000001" : "00             ") << declaracions;
        // The distance between page marks fixes the length of each page, so a field too many or
        // too few shows here.
        EXPECT_EQ(pagina4 - pagina3, 1534);
        EXPECT_EQ(linia.indexOf("<T39005000>") - pagina4, 1432);
        // Seventeen digits in cents: 2 is written as 200 and 1 as 100, padded with zeros on the
        // left.
        EXPECT_EQ(linia.mid(pagina3 + 46, 17), complementaria ? "00000000000000200" : "00000000000000100");
        // A negative amount gives its first position to "N" and leaves 16 for the digits: -1234.56
        // becomes N and 123456 padded with zeros.
        EXPECT_EQ(linia.mid(pagina4 + 1253, 17), "N0000000000123456");
    }
}

TEST_F(Finestra390Programa2017Test, AReadLevelUserMayNeitherEditNorImport)
{
    Empresa(205);
    // The user must be changed before the window is opened, so that it opens with the reader's
    // rights.
    ASSERT_NO_FATAL_FAILURE(EntraComLector2017(QStringLiteral("L390"), QStringLiteral("Lectura 390 2017"), cOperacioFinestra390));

    auto* finestra = Obre390(205);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    VesAPagina(finestra, QStringLiteral("Pág.  3a"));
    EXPECT_FALSE(finestra->Casella2017(QStringLiteral("D_192"))->isEnabled());
    EXPECT_FALSE(finestra->Casella2017(QStringLiteral("D_190"))->isEnabled());
    EXPECT_FALSE(finestra->Boto2LinA->isEnabled());
    CapturaFinestra(principal, QStringLiteral("390_2017_solo_lectura"));
    finestra->close();
    QCoreApplication::processEvents();

    // Gives the supervisor's session back, so that tests run after this one can edit.
    TornaSupervisor();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
