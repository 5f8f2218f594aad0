// The 2017 model 303 window through TAXORA72017's own start-up (the 2017 edition registered as the
// program has it), offscreen at 1024x768, on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql,
// on the private MariaDB server: opened from its menu item on the start-up's company of 2017, its
// three states of a period with one later return, the insert and delete buttons, the date that
// passes the monthly-refund flag on, and the filing of its returns from the reports window.
// Each test keeps to client companies of its own.

#include "PassosDeclaracio2017.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "DeclarationWindow.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "Money.h"
#include "PassiveControls.h"
#include "ProgramTestSupport.h"
#include "TX.Informes.Declaracions.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303Finestra2017.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "FilingKinds.h"
#include "M72.FinestresDef.Llista.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

// Gives the tests direct SQL access to the two tables involved, so they can prepare rows before a
// window opens and read back what it wrote. Expectations on stored values go through Numeros and
// Camp rather than the controls, which proves that the window really saved them.
class Finestra303Programa2017Test : public PassosDeclaracio2017 {
protected:
    // A client company filing model 303 with the given periodicity, and its model 340 fields.
    void Empresa(int parNumero, const QString& parPeriodicitat, const QString& parE340 = QStringLiteral("N"),
                 const QString& parE340Per = QString())
    {
        // The old returns and the company are deleted before the insert, so a database that kept
        // rows from an earlier run starts from the same state.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA=:E"), DbParams({{"E", parNumero}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", parNumero}}));
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_303,E_303_PER,E_340,E_340_PER) "
                                          "VALUES (:E,:N,'B20202020','S',:P,:S,:M)"),
                           DbParams({{"E", parNumero},
                                     {"N", QStringLiteral("BODEGAS DEL SUR %1 SL").arg(parNumero)},
                                     {"P", parPeriodicitat},
                                     {"S", parE340},
                                     {"M", parE340Per}}));
    }
    // The same amount goes into [71] and [69]. [70] is left out, so a value found there later was
    // not put there by this helper.
    void Declaracio(int parEmpresa, const QString& parPeriode, int parNumDec, const Money& parResultat)
    {
        Connexio().ExecSQL(
            QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_071,D_069,D_COBRO) VALUES (:E,:P,:N,:R,:R,'D')"),
            DbParams({{"E", parEmpresa}, {"P", parPeriode}, {"N", parNumDec}, {"R", parResultat.toVariant()}}));
    }
    // The numbers come back as text in ascending order, so a period with a later return compares
    // equal to {"0", "1"} and an empty period to an empty list.
    QStringList Numeros(int parEmpresa, const QString& parPeriode)
    {
        QStringList numeros;
        auto q = Connexio().Open(QStringLiteral("SELECT D_NUM_DEC FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO=:P "
                                                "ORDER BY D_NUM_DEC"),
                                 DbParams({{"E", parEmpresa}, {"P", parPeriode}}));
        while (q->Next())
            numeros << q->Value(0).toString();
        return numeros;
    }
    // A column name cannot be a bound parameter, so it is joined into the statement; the key
    // values are bound. A missing row gives an invalid QVariant, which can look like an empty or
    // zero field, so tests that expect zero check first that the row exists.
    QVariant Camp(int parEmpresa, const QString& parPeriode, int parNumDec, const QString& parCamp)
    {
        auto q = Connexio().Open(QStringLiteral("SELECT ") + parCamp
                                     + QStringLiteral(" FROM TX303 WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=:N"),
                                 DbParams({{"E", parEmpresa}, {"P", parPeriode}, {"N", parNumDec}}));
        return q->Next() ? q->Value(0) : QVariant();
    }

    ed2017::TTXMantenimentDeclaracio303MF* Obre303(int parEmpresa, tPeriode parPeriode)
    {
        return ObreDeclaracio<ed2017::TTXMantenimentDeclaracio303MF>(QStringLiteral("303"), parEmpresa, parPeriode);
    }
};

// Declaration 0 alone, then 1 inserted (filled from 0), then 0 shown beside 1, then 1 deleted
// from there: the marker, the reference and the two buttons in each state.
TEST_F(Finestra303Programa2017Test, APeriodGoesThroughItsThreeStatesWithTheInsertAndDeleteButtons)
{
    // Quarterly, with the helper's default of no model 340, so the company is not a monthly filer.
    Empresa(101, QStringLiteral("T"));
    Declaracio(101, QStringLiteral("2T"), 0, Money(150));
    auto* finestra = Obre303(101, peTrimestre2);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->LComple->isVisible());
    EXPECT_FALSE(finestra->EditRefComple->isVisible());
    EXPECT_FALSE(finestra->LDeclaracio->isVisible());
    // With declaration 0 alone, insertion is offered and deletion is not.
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_EQ(Tag(finestra->BotoINS), 25726);
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    CapturaFinestra(principal, QStringLiteral("303_2017_1_declaracion_0"));

    Clica(finestra->BotoINS);
    // The click has already written the new row when it returns: there is no separate save step
    // before the table is read.
    EXPECT_EQ(Numeros(101, QStringLiteral("2T")), QStringList({"0", "1"}));
    // The first return's [71] is 150 and the new one is declaration 1, so ADeduirCopia303 gives
    // 150.
    EXPECT_EQ(Money::fromVariant(Camp(101, QStringLiteral("2T"), 1, QStringLiteral("D_070"))), Money(150));
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->EsComplementaria());
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_EQ(finestra->LComple->text(), "C");
    EXPECT_TRUE(finestra->EditRefComple->isVisible());
    // The declaration counter stays hidden even with two returns, since 2017 allows a single later
    // one and the marker "C" is enough to tell them apart.
    EXPECT_FALSE(finestra->LDeclaracio->isVisible());
    EXPECT_FALSE(finestra->DeclaracioActual->isVisible());
    // The period now holds its one later return, so a second insertion must be refused.
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    EXPECT_EQ(Tag(finestra->BotoSUP), 25728);
    CapturaFinestra(principal, QStringLiteral("303_2017_2_complementaria"));

    // Back to declaration 0: the period has a later return, so only deletion is offered.
    Clica(finestra->BotoANTERIOR);
    // Fatal, because the expectations below describe declaration 0 and would mean nothing if the
    // window had stayed on the later return.
    ASSERT_FALSE(finestra->EsComplementaria());
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_FALSE(finestra->EditRefComple->isVisible());
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    CapturaFinestra(principal, QStringLiteral("303_2017_3_declaracion_0_con_complementaria"));

    // A fatal assertion inside the helper returns from the helper alone; this wrapper stops the
    // test as well. Deletion is started from declaration 0, yet the row that must go is
    // declaration 1.
    ASSERT_NO_FATAL_FAILURE(ClicaIConfirma(finestra->BotoSUP, 25752, QStringLiteral("303_2017_confirmar_borrado")));
    EXPECT_EQ(Numeros(101, QStringLiteral("2T")), QStringList({"0"}));
    // The window must be back in its first state, with insertion offered again.
    EXPECT_FALSE(finestra->EsComplementaria());
    EXPECT_FALSE(finestra->LComple->isVisible());
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
}

// A later return filled from a negative first one deducts nothing.
TEST_F(Finestra303Programa2017Test, ALaterReturnFromANegativeResultDeductsNothing)
{
    Empresa(102, QStringLiteral("T"));
    // The negative case of the copy: with [71] = -150, ADeduirCopia303 gives 0 for declaration 1
    // instead of carrying the amount over.
    Declaracio(102, QStringLiteral("3T"), 0, Money(-150));
    auto* finestra = Obre303(102, peTrimestre3);
    ASSERT_NE(finestra, nullptr);
    Clica(finestra->BotoINS);
    // Must hold before [70] is read: without the row, Camp would return an invalid value that
    // could pass for zero.
    ASSERT_EQ(Numeros(102, QStringLiteral("3T")), QStringList({"0", "1"}));
    EXPECT_EQ(Money::fromVariant(Camp(102, QStringLiteral("3T"), 1, QStringLiteral("D_070"))), Money());
    // The 2017 form has one flag for the exemption and the volume of operations.
    EXPECT_FALSE(finestra->Check(QStringLiteral("D_SII_VOL"))->isVisible());
    // The control still exists and is merely hidden, so Check finds it and its visibility can be
    // asked.
    EXPECT_FALSE(finestra->Check(QStringLiteral("D_EX_VO"))->isVisible());
    EXPECT_EQ(finestra->Check(QStringLiteral("D_EXO_390"))->Caption(),
              QStringLiteral("Exonerados 390. Existe volumen operaciones"));
}

// A date typed on April's return passes "S" to May's first return only for a company that files a
// monthly model 340.
TEST_F(Finestra303Programa2017Test, APresentationDatePassesTheMonthlyRefundFlagOfModel340)
{
    // Both companies have "M" as the periodicity of model 340, set in the loop, so E_340 is the
    // one difference between them: 103 must pass "S" on and 104 must pass "N".
    const struct {
        int empresa;
        const char* e340;
        const char* regDev;
    } casos[] = {{103, "S", "S"}, {104, "N", "N"}};
    for (const auto& c : casos) {
        Empresa(c.empresa, QStringLiteral("M"), QLatin1String(c.e340), QStringLiteral("M"));
        Declaracio(c.empresa, QStringLiteral("04"), 0, Money(10));
        // May's return has to exist beforehand, as it is the row whose D_REG_DEV is read at the
        // end.
        Declaracio(c.empresa, QStringLiteral("05"), 0, Money(0));
        auto* finestra = Obre303(c.empresa, peMes04);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        // Typing the date and pressing Return runs the edit's validation, which queues the
        // transfer to May.
        EscriuA(finestra->FechaPresentacion, QStringLiteral("200517"));
        Prem(Qt::Key_Return);
        // If Return leaves the window in its modifying state, the edit is finished with the
        // button, so that the date reaches the table.
        if (finestra->Estat() == etModificant)
            Clica(finestra->BotoFIN);
        // The transfer waits on a zero-delay timer. Events are processed here so that it has run
        // before May's row is read.
        QCoreApplication::processEvents();
        // Shows that the date itself was stored; the transfer does nothing while D_FECHA is null.
        EXPECT_TRUE(Camp(c.empresa, QStringLiteral("04"), 0, QStringLiteral("D_FECHA")).toDate().isValid()) << c.empresa;
        EXPECT_EQ(Camp(c.empresa, QStringLiteral("05"), 0, QStringLiteral("D_REG_DEV")).toString().trimmed(),
                  QLatin1String(c.regDev))
            << c.empresa;
        if (c.empresa == 103)
            CapturaFinestra(principal, QStringLiteral("303_2017_4_fecha_presentacion"));
        // The window is closed, and its pending events are run, before the next company opens its
        // own.
        finestra->close();
        QCoreApplication::processEvents();
    }
}

// The filing classes the start-up installed: the 2017 identifiers, dialogs without a presentation
// date for the direct submission and the printed form, and the batch of one file "303.TXT" whose
// later return is declaration 1, in the 2017 design.
TEST_F(Finestra303Programa2017Test, TheFilingOfItsReturnsIsThe2017Design)
{
    EXPECT_EQ(IdentificadorImpressioModel(QStringLiteral("303")), "i303_2017");
    EXPECT_EQ(DonaClasseTelematic(QStringLiteral("tTXTE303"))->DonaIdentificadorFormulari(QString()), "d303_2017");
    // The edition in an identifier goes by model: 349 keeps its 2016 form while 303 has one of
    // 2017.
    EXPECT_EQ(DonaClasseTelematic(QStringLiteral("tTXTE349"))->DonaIdentificadorFormulari(QString()), "d349_2016");
    // Lists the questions of a filing class as "name=default value", so a test can look for a
    // question or for its default with a plain text search. An unknown class gives an empty list,
    // which fails the expectations on size and content instead of calling a null class.
    const auto preguntes = [](const QString& parClasse) {
        QStringList noms;
        const tM72ClasseLlista classe = ClasseInforme(parClasse);
        if (!classe)
            return noms;
        for (const tM72DialegDefObjecteFormulari& o : classe()->DefineixPreguntes(Glob().ThreadPrincipal.get(), tM72Opcions()))
            noms << o.Name + u'=' + o.ValorPredefinit.toString();
        return noms;
    };
    for (const char* classe : {"tTXTE303", "tTXI303"}) {
        // The list is joined into the failure message, so a wrong count shows which questions were
        // found.
        const QStringList noms = preguntes(QLatin1String(classe));
        EXPECT_EQ(noms.size(), 5) << classe << ": " << noms.join(u' ').toStdString();
        EXPECT_FALSE(noms.join(u' ').contains(QStringLiteral("Fecha="))) << classe;
    }
    EXPECT_TRUE(preguntes(QStringLiteral("tTXL303")).contains(QStringLiteral("NombreArchivoDestino=303.TXT")));

    Empresa(105, QStringLiteral("T"));
    // Names the company and marks it as not filing model 390 before its returns are written to the
    // file.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_NOMBRE='Vinos del Sur, S.A.',E_390='N' WHERE E_NUMERO=105"));
    // Both returns share the period, with results of 100 and 120, so the batch has to pick the
    // right one for each kind.
    for (int numDec : {0, 1}) {
        Declaracio(105, QStringLiteral("1T"), numDec, Money(numDec == 0 ? 100 : 120));
        // Payment data and date are the same in both returns. The reference to an earlier return
        // is given to declaration 1 alone, which is what tells the two files apart below.
        Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_FECHA=:F,D_PAG='C',D_IBAN='ES9121000418450200051332',"
                                          "D_REF_COMP=:R WHERE D_EMPRESA=105 AND D_PERIODO='1T' AND D_NUM_DEC=:N"),
                           DbParams({{"F", QDate(2017, 4, 20)},
                                     {"R", numDec == 1 ? QStringLiteral("3030000000001") : QString()},
                                     {"N", numDec}}));
    }
    // "N" selects declaration 0 and "C" the later return. Each run must produce a file with a
    // single return.
    for (const char* declaracions : {"N", "C"}) {
        const QByteArray linia = Lot(QStringLiteral("303"), QStringLiteral("1T"), 105, declaracions, {mr::Yes, mr::Ok, mr::Ok});
        constexpr int pagina1 = 328;
        // The blocks add up to 4450 bytes: 328 of opening, then 1442, 1139 and 1523, and 18 of
        // closing. Fatal, because the offsets below are counted from these lengths.
        ASSERT_EQ(linia.size(), 328 + 1442 + 1139 + 1523 + 18) << declaracions;
        EXPECT_TRUE(linia.startsWith("<T303020171T0000>")) << declaracions;
        // Starts at byte 1163, that is 328 + 835, and covers 595 bytes: one "0" and 594 blanks,
        // the same in both files.
        EXPECT_EQ(linia.mid(pagina1 + 835, 595), "0" + QByteArray(594, ' ')) << declaracions;
        // The third block starts at byte 1770, after 328 + 1442, and the offsets into it below
        // count from its own start.
        const QByteArray pagina3 = linia.mid(pagina1 + 1442, 1139);
        EXPECT_TRUE(pagina3.startsWith("<T30303000>"));
        // Fourteen positions: an "X" followed by the thirteen digits of the reference for the
        // later return, and all blanks for declaration 0.
        EXPECT_EQ(pagina3.mid(292, 14), QByteArray(declaracions) == "C" ? "X3030000000001" : QByteArray(14, ' '))
            << declaracions;
        EXPECT_EQ(pagina3.mid(659, 5), "     ");
        // The next block starts at byte 2909, right after the third, and its first position after
        // the tag is blank.
        EXPECT_TRUE(linia.mid(pagina1 + 1442 + 1139).startsWith("<T30304000> "));
    }
}

// A user whose level only reads the window sees the later return but may neither insert nor delete.
TEST_F(Finestra303Programa2017Test, AReadLevelUserMayNeitherInsertNorDelete)
{
    // Company 106 has room for a later return and 107 already has one, so the first would normally
    // offer insertion and the second deletion. The rows are prepared before the reader logs in.
    Empresa(106, QStringLiteral("T"));
    Declaracio(106, QStringLiteral("2T"), 0, Money(10));
    Empresa(107, QStringLiteral("T"));
    Declaracio(107, QStringLiteral("2T"), 0, Money(10));
    Declaracio(107, QStringLiteral("2T"), 1, Money(12));
    ASSERT_NO_FATAL_FAILURE(EntraComLector2017(QStringLiteral("L303"), QStringLiteral("Lectura 303 2017"), cOperacioFinestra303));

    auto* finestra = Obre303(106, peTrimestre2);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    // Clicks the disabled button all the same: the table must still hold declaration 0 alone, so
    // the refusal does not rest on the look of the button.
    Clica(finestra->BotoINS);
    EXPECT_EQ(Numeros(106, QStringLiteral("2T")), QStringList({"0"}));
    finestra->close();
    QCoreApplication::processEvents();
    // Opens another window and reuses the variable, as the pointer to the closed one must not be
    // used again.
    finestra = Obre303(107, peTrimestre2);
    ASSERT_NE(finestra, nullptr);
    // The reader is refused the changes, not the information: the marker of the later return is
    // still shown.
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    CapturaFinestra(principal, QStringLiteral("303_2017_5_solo_lectura"));
    finestra->close();
    QCoreApplication::processEvents();

    // The tests share one process, so the reader's session must not carry over to the next one.
    TornaSupervisor();
}

// The one flag of the last period opens the annual summary by itself; a company that files model
// 390, or another period, has it closed.
TEST_F(Finestra303Programa2017Test, TheExemptionFlagAloneOpensTheAnnualSummary)
{
    // Two conditions enable the flag: a company that does not file model 390 and the last period
    // of the year. The test starts with both met.
    Empresa(108, QStringLiteral("T"));
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_390='N' WHERE E_NUMERO=108"));
    Declaracio(108, QStringLiteral("3T"), 0, Money(10));
    Declaracio(108, QStringLiteral("4T"), 0, Money(10));
    auto* finestra = Obre303(108, peTrimestre4);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    tM72CheckBox* exonerats = finestra->Check(QStringLiteral("D_EXO_390"));
    ASSERT_TRUE(exonerats->isEnabled());
    EXPECT_FALSE(exonerats->Checked());
    // Checked before and after the flag is set, so the change in the answer can be put down to the
    // flag alone.
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit(QStringLiteral("D_080"))));
    // Changes the control and not the table: DControlActiu reads the checkbox itself, so nothing
    // has to be saved first.
    exonerats->PosaChecked(true);
    EXPECT_TRUE(finestra->DControlActiu(finestra->Edit(QStringLiteral("D_080"))));
    // D_080 and D_099 are both in the window's list of summary boxes, near its two ends, and
    // follow the flag without a further condition.
    EXPECT_TRUE(finestra->DControlActiu(finestra->Edit(QStringLiteral("D_099"))));
    // [81] also needs the cash criterion.
    EXPECT_FALSE(finestra->DControlActiu(finestra->Edit(QStringLiteral("D_081"))));
    finestra->close();
    QCoreApplication::processEvents();

    // The company is changed while no window is open on it, and the return is opened again so that
    // the new value is read.
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_390='S' WHERE E_NUMERO=108"));
    finestra = Obre303(108, peTrimestre4);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->Check(QStringLiteral("D_EXO_390"))->isEnabled());
    finestra->close();
    QCoreApplication::processEvents();
    // The third quarter is not the last period, so the flag must be closed there.
    finestra = Obre303(108, peTrimestre3);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->Check(QStringLiteral("D_EXO_390"))->isEnabled());
}

}  // namespace

// The shared 2017 runner does the work, and its result becomes the exit status of the program.
int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
