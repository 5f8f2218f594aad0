// The grid return window offscreen on both engines, with a small payee model over TX180/TX180A
// whose header counts and sums its records: records added with Enter on the last editor, a
// duplicate refused, a record edited and saved, one deleted and then all with Ctrl, each read
// back by SQL; every message box answered from inside its own exec().

#include "CapturaFinestres.h"
#include "ControlTexts.h"
#include "DBGrid.h"
#include "DeclarationDetailFrame.h"
#include "DeclarationGridWindow.h"
#include "EmpresaTXFixture.h"
#include "M72.Defs.Regional.h"
#include "M72.Defs.Taula.h"
#include "PassiveControls.h"
#include "ProgramaTXDeProva.h"
#include "StoredValueCombo.h"
#include "TX.ProcessosImportacio.h"
#include "RespostesModals.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include <QTest>

namespace {

// Registered while the statics are built, before any test runs; gtest takes ownership of the
// object, and the variable exists for the sake of its initialiser.
const auto* const programaTX = ::testing::AddGlobalTestEnvironment(new ProgramaTXDeProva);

// A payee model: the header's [01] counts the records of tab A and [02] sums their bases.
class FinestraReixaProva : public TTXMantenimentDeclaracioAbsReixa {
public:
    // Builds in code a window with two header boxes and one grid tab. The helper Editor places the
    // detail editors in rows 0 to 5, in the order in which the tests type them.
    FinestraReixaProva(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
    {
        setObjectName(QStringLiteral("FinestraReixaProva"));
        Declaracio = QStringLiteral("180");
        // Declaracio has to be set before this, as the back end is built with it.
        PosaBackEnd(new tTXMantenimentDeclaracioAbsMF_B(nullptr, Declaracio));
        D_001 = CreaCasella(PanellCaselles, QStringLiteral("D_001"), tNumericPositiu, 372, 40, 80);
        D_002 = CreaCasella(PanellCaselles, QStringLiteral("D_002"), tMoneda, 372, 76, 150);
        // Answers the detail frame, which becomes the parent of the editors below. R_NIF_DEC comes
        // first because FilaDe searches column 0.
        auto* frame = AfegeixReixa(u'A', QStringLiteral("Perceptores"),
                                   {"R_NIF_DEC", "R_MODALID", "R_REF_CAT", "R_NOMBRE", "R_EJER_DEV", "R_IMP_BASE",
                                    "R_SITUACIO"});
        // Tag 1 marks the three fields of the record's key, NIF, modality and reference; they are
        // typed while adding and closed on a stored record.
        Nif = Editor(frame, "R_NIF_DEC", tCaracter, 1, 0);
        Modalitat = Editor(frame, "R_MODALID", tNumericPositiu, 1, 1);
        Referencia = Editor(frame, "R_REF_CAT", tCaracter, 1, 2);
        Nom = Editor(frame, "R_NOMBRE", tCaracter, 0, 3);
        Exercici = Editor(frame, "R_EJER_DEV", tNumericPositiu, 2, 4);
        Base = Editor(frame, "R_IMP_BASE", tMoneda, 0, 5);
        Situacio = new tM72ComboBox(frame);
        Situacio->setObjectName("R_SITUACIO");
        Situacio->CampTaula = QStringLiteral("R_SITUACIO");
        // A combo's positive tag is the language text of its items ("1$Con referencia|...").
        Situacio->setProperty("Tag", 2);
        Situacio->setGeometry(400, 6, 160, 22);
        ObreTaulesAmbDret();
    }

    // Recounts from the stored records, not from the grid, and tells the caller whether the header
    // had to change. It looks only at the records of the return held in parTaula.
    bool Recalcula(tM72Taula& parTaula) override
    {
        auto query = ThreadPrincipal()->GetConnexioEmpresa().Open(
            QStringLiteral("SELECT COUNT(*),SUM(R_IMP_BASE) FROM TX180A WHERE R_EMPRESA=:e AND R_PERIODO=:p AND "
                           "R_NUM_DEC=:n"),
            DbParams({{"e", parTaula.FieldByName(QStringLiteral("D_EMPRESA"))},
                      {"p", parTaula.FieldByName(QStringLiteral("D_PERIODO"))},
                      {"n", parTaula.FieldByName(QStringLiteral("D_NUM_DEC"))}}));
        // A count without grouping yields one row even when there are no records, so the row can
        // be read without testing the result.
        query->Next();
        const int registres = query->Value(0).toInt();
        // The sum of no records is NULL in SQL and is taken as zero.
        const Money suma = query->Value(1).isNull() ? Money() : Money::fromVariant(query->Value(1));
        const QVariant ara1 = parTaula.FieldByName(QStringLiteral("D_001"));
        const QVariant ara2 = parTaula.FieldByName(QStringLiteral("D_002"));
        // Nothing is written when both totals already agree. A null box counts as different, so a
        // new return gets an explicit 0 in both. Example: a header with 2 and 300.50 whose records
        // now add up to 250 is rewritten, though the count is still 2.
        if (!ara1.isNull() && ara1.toInt() == registres && !ara2.isNull() && Money::fromVariant(ara2) == suma)
            return false;
        parTaula.Edit();
        parTaula.SetFieldByName(QStringLiteral("D_001"), registres);
        parTaula.SetFieldByName(QStringLiteral("D_002"), suma.toVariant());
        parTaula.Post();
        return true;
    }

    tM72Edit* D_001;
    tM72Edit* D_002;
    tM72Edit* Nif;
    tM72Edit* Modalitat;
    tM72Edit* Referencia;
    tM72Edit* Nom;
    tM72Edit* Exercici;
    tM72Edit* Base;
    tM72ComboBox* Situacio;

private:
    // Puts a label and its editor on row parFila, 26 pixels apart: row 5 has its label at y 138
    // and its editor at 136. Text fields are 260 wide, the others 120.
    static tM72Edit* Editor(QWidget* parFrame, const char* parCamp, tM72TipusDada parTipus, int parTag, int parFila)
    {
        auto* label = new tM72Label(parFrame);
        label->setText(QLatin1String(parCamp));
        label->move(8, 8 + parFila * 26);
        auto* edit = new tM72Edit(parFrame);
        edit->setObjectName(QLatin1String(parCamp));
        edit->CampTaula = QLatin1String(parCamp);
        edit->PosaTipus(parTipus);
        edit->setProperty("Tag", parTag);
        edit->setGeometry(110, 6 + parFila * 26, parTipus == tCaracter ? 260 : 120, 22);
        return edit;
    }
};

// Adds to the company fixture what these tests share: typing as a user does, and reading records
// and header back by SQL, past the window, so that a check sees what was really stored.
class FinestraReixaTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaTraduccioControls();
        // With an annual period the window works on the return of period 'AN', the one the tests
        // insert and the SQL helpers read.
        OnDonaPeriodeFinestraPrincipal = [] { return peAnual; };
    }
    void TearDown() override
    {
        // The hook is global and would otherwise stay set for tests that do not expect it.
        OnDonaPeriodeFinestraPrincipal = nullptr;
        EmpresaTXTest::TearDown();
    }
    // Types key by key, so that the editor's own key handling runs. Selecting the whole text first
    // makes the new text replace the old.
    static void Escriu(tM72Edit* parEdit, const QString& parText)
    {
        parEdit->setFocus();
        // Lets whatever the focus change starts finish before the selection is made.
        QApplication::processEvents();
        parEdit->selectAll();
        QTest::keyClicks(parEdit, parText);
    }
    // Types one payee into the detail and presses Enter on its last editor.
    void Perceptor(FinestraReixaProva& parFinestra, const QString& parNif, const QString& parNom,
                   const QString& parBase)
    {
        Escriu(parFinestra.Nif, parNif);
        // Modality and reference are the same for each payee, so the NIF alone tells two keys
        // apart; repeating a NIF gives a duplicate.
        Escriu(parFinestra.Modalitat, "1");
        Escriu(parFinestra.Referencia, "1234567AB1234C0001XY");
        Escriu(parFinestra.Nom, parNom);
        Escriu(parFinestra.Base, parBase);
        // Enter on the base is what saves the record. The combo is not touched here: a caller that
        // needs a value in it sets it beforehand.
        QTest::keyClick(parFinestra.Base, Qt::Key_Return);
        QApplication::processEvents();
    }
    qint64 Registres(int parEmpresa)
    {
        return Compta("SELECT COUNT(*) FROM TX180A WHERE R_EMPRESA=:e AND R_PERIODO='AN' AND R_NUM_DEC=0",
                      DbParams({{"e", parEmpresa}}));
    }
    QString Nom(int parEmpresa, const QString& parNif)
    {
        return Valor("SELECT R_NOMBRE FROM TX180A WHERE R_EMPRESA=:e AND R_NIF_DEC=:n",
                     DbParams({{"e", parEmpresa}, {"n", parNif}}))
            .toString()
            .trimmed();
    }
    // A column name cannot be a bound parameter, so it is joined into the statement; the callers
    // pass literals.
    QVariant Capcalera(const char* parCamp, int parEmpresa)
    {
        return Valor(QStringLiteral("SELECT ") + QLatin1String(parCamp)
                         + QStringLiteral(" FROM TX180 WHERE D_EMPRESA=:e AND D_PERIODO='AN' AND D_NUM_DEC=0"),
                     DbParams({{"e", parEmpresa}}));
    }
    // Rows are looked up by NIF so that the tests need not assume an order in the grid; -1 when
    // there is none.
    static int FilaDe(FinestraReixaProva& parFinestra, const QString& parNif)
    {
        tM72DBGrid* reixa = parFinestra.Reixa[0];
        for (int fila = 0; fila < reixa->Model().RowCount(); ++fila)
            if (reixa->Model().Valor(fila, 0).toString().trimmed() == parNif)
                return fila;
        return -1;
    }
};

// The steps build on one another: two records added, a third refused, one edited, one deleted,
// then the rest. The expected counts and sums follow from what the earlier steps left.
TEST_P(FinestraReixaTest, RecordsAddedRefusedEditedAndDeletedOnTheGridTab)
{
    const int empresa = MySql() ? 832 : 831;
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "PERCEPTORES SL"}, {"E_180", "S"}, {"E_180_PER", "A"}}));
    Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)",
                       DbParams({{"e", empresa}}));
    // Declared before the window, so it is destroyed after it and can still answer a box raised
    // while the window goes.
    RespostesModals modals;
    // Keeps the captures of the two engines apart.
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    std::unique_ptr<FinestraReixaProva> finestra(CreaFinestra<FinestraReixaProva>(10180, {}));
    finestra->show();
    // Focus is checked several times below, and QApplication::focusWidget needs an active window.
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    // The items as the model's language text would give them.
    finestra->Situacio->clear();
    finestra->Situacio->addItems({QStringLiteral("Con referencia"), QStringLiteral("Sin referencia")});
    finestra->Situacio->ItemsFitxer = {QStringLiteral("1"), QStringLiteral("2")};

    Escriu(finestra->EditEmpresa, QString::number(empresa));
    // Enter on the company number loads its return; the window is then in the show state and the
    // grid tab opens.
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    ASSERT_TRUE(finestra->PageControl->isTabEnabled(1));
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(finestra->LletraActiva(), 0);
    EXPECT_FALSE(finestra->PanellDetall[0]->isVisible()) << "no record yet";
    EXPECT_EQ(finestra->NumeroNom[0]->Caption(), QString::number(empresa) + " - PERCEPTORES SL");
    EXPECT_TRUE(finestra->Boto2LinB->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());

    // Two payees with Enter on the last editor; the panel stays ready for a third.
    const QChar coma = FormatRegionalActual().SeparadorDecimal;
    finestra->Boto2LinB->click();
    ASSERT_TRUE(finestra->AfegintRegistreaReixa());
    EXPECT_TRUE(finestra->PanellDetall[0]->isVisible());
    EXPECT_TRUE(finestra->Nif->isEnabled()) << "a key editor while adding";
    EXPECT_FALSE(finestra->Exercici->isEnabled()) << "tag 2 is not editable while adding";
    EXPECT_EQ(QApplication::focusWidget(), finestra->Nif);
    EXPECT_EQ(finestra->Situacio->currentIndex(), -1) << "a new record starts with no item";
    EXPECT_TRUE(finestra->Situacio->isEnabled()) << "a combo box with a positive tag while adding";
    // The combo is set before typing, since Enter on the base saves at once.
    finestra->Situacio->setCurrentIndex(0);
    Perceptor(*finestra, "11111111H", "PRIMER", QStringLiteral("100") + coma + QStringLiteral("50"));
    EXPECT_TRUE(finestra->AfegintRegistreaReixa());
    // The first item, index 0, is stored as its file value 1.
    EXPECT_EQ(Valor("SELECT R_SITUACIO FROM TX180A WHERE R_EMPRESA=:e", DbParams({{"e", empresa}})).toInt(), 1);
    EXPECT_EQ(finestra->Nif->text(), "") << "ready for the next record";
    EXPECT_EQ(QApplication::focusWidget(), finestra->Nif);
    // Typed straight after the first payee, without pressing the add button again: saving a new
    // record starts the next one.
    Perceptor(*finestra, "22222222J", "SEGON", "200");
    EXPECT_EQ(Registres(empresa), 2);
    EXPECT_EQ(Nom(empresa, "11111111H"), "PRIMER");
    EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_BASE FROM TX180A WHERE R_EMPRESA=:e AND R_NIF_DEC='11111111H'",
                                       DbParams({{"e", empresa}}))),
              Money::fromString(u"100.50"));
    EXPECT_EQ(Capcalera("D_001", empresa).toInt(), 2) << "the header recalculated";
    // 100.50 and 200 make 300.50.
    EXPECT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), Money::fromString(u"300.50"));
    EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    CapturaFinestra(finestra.get(), "reixa_dos_registres" + sufix);

    // The same key again: refused with 26004, nothing written, the detail kept as typed.
    modals.Espera(&TM72DLGF::Aceptar, "reixa_26004" + sufix);
    Perceptor(*finestra, "22222222J", "REPETIT", "1");
    ASSERT_EQ(modals.Textos.size(), 1);
    EXPECT_EQ(modals.Textos.last(), TextPrograma(26004));
    EXPECT_EQ(Registres(empresa), 2);
    EXPECT_EQ(Nom(empresa, "22222222J"), "SEGON");
    EXPECT_EQ(finestra->Nom->text().trimmed(), "REPETIT");

    // Leaving the new record asks 26008; the detail shows the grid's row again.
    modals.Espera(&TM72DLGF::Si);
    // Leaves the refused record still in the detail, which is why a question comes first;
    // answering yes drops it.
    finestra->BotoINIClick();
    ASSERT_EQ(modals.Textos.size(), 2);
    EXPECT_EQ(modals.Textos.last(), TextPrograma(26008));
    // The offscreen platform gives the window back no activation when a box closes.
    QApplication::setActiveWindow(finestra.get());
    EXPECT_FALSE(finestra->AfegintRegistreaReixa());
    EXPECT_FALSE(finestra->Nif->isEnabled()) << "a key editor of a stored record";

    // Edited and saved.
    const int fila = FilaDe(*finestra, "11111111H");
    ASSERT_GE(fila, 0);
    finestra->Reixa[0]->PosaRow(fila);
    QApplication::processEvents();
    EXPECT_EQ(finestra->Nif->text().trimmed(), "11111111H");
    EXPECT_EQ(finestra->Nom->text().trimmed(), "PRIMER");
    EXPECT_EQ(finestra->Situacio->currentIndex(), 0) << "the first item, saved with the record";
    EXPECT_TRUE(finestra->Situacio->isEnabled());
    Escriu(finestra->Nom, "CANVIAT");
    Escriu(finestra->Base, "50");
    finestra->Situacio->setCurrentIndex(1);
    // Saves the edited record: with the base down from 100.50 to 50, the header's sum becomes 50 +
    // 200 = 250.
    finestra->BotoFINClick();
    EXPECT_EQ(Nom(empresa, "11111111H"), "CANVIAT");
    EXPECT_EQ(Valor("SELECT R_SITUACIO FROM TX180A WHERE R_EMPRESA=:e AND R_NIF_DEC='11111111H'",
                    DbParams({{"e", empresa}}))
                  .toInt(),
              2);
    EXPECT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), Money::fromString(u"250"));
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(QApplication::focusWidget(), finestra->BotoINT);
    CapturaFinestra(finestra.get(), "reixa_modificat" + sufix);

    // One deleted (26003), then all with Ctrl (26007): the detail closes.
    finestra->Reixa[0]->PosaRow(FilaDe(*finestra, "22222222J"));
    QApplication::processEvents();
    EXPECT_TRUE(finestra->BotoSUP->isEnabled());
    modals.Espera(&TM72DLGF::Si);
    finestra->BotoSUPClick();
    EXPECT_EQ(modals.Textos.last(), TextPrograma(26003));
    EXPECT_EQ(Registres(empresa), 1);
    EXPECT_EQ(Nom(empresa, "11111111H"), "CANVIAT");
    EXPECT_EQ(Capcalera("D_001", empresa).toInt(), 1);
    modals.Espera(&TM72DLGF::Si);
    // The click is called directly, with no key event behind it, so the flag is set by hand to
    // take the branch that deletes all.
    finestra->PulsatCtrlAOperacio = true;
    finestra->BotoSUPClick();
    EXPECT_EQ(modals.Textos.last(), TextPrograma(26007));
    EXPECT_EQ(Registres(empresa), 0);
    EXPECT_EQ(Capcalera("D_001", empresa).toInt(), 0);
    EXPECT_FALSE(finestra->PanellDetall[0]->isVisible());
    CapturaFinestra(finestra.get(), "reixa_buida" + sufix);

    // Both ends are checked: no queued answer was left unused and no box appeared that the test
    // had not announced.
    EXPECT_EQ(modals.Pendents(), 0);
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(" | ").toStdString();
    finestra->close();
}

// An informative model: its normal return with a later one is marked "C/S", the later one with
// its own kind; a company with a single return shows no mark.
TEST_P(FinestraReixaTest, InformativeReturnsMarkTheirLaterKind)
{
    // Two companies for each engine: 835 or 836 has a second return, while 845 or 846 has just the
    // normal one.
    const int empresa = MySql() ? 836 : 835;
    for (int e : {empresa, empresa + 10}) {
        CreaEmpresa(e, DbParams({{"E_NOMBRE", "INFORMATIVA SL"}, {"E_180", "S"}, {"E_180_PER", "A"}}));
        Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)",
                           DbParams({{"e", e}}));
    }
    // Return number 1 is the later one, and its D_COM_SUS value 'S' is the mark expected when it
    // is shown.
    Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_COM_SUS) VALUES (:e,'AN',1,'S')",
                       DbParams({{"e", empresa}}));
    RespostesModals modals;
    std::unique_ptr<FinestraReixaProva> finestra(CreaFinestra<FinestraReixaProva>(10180, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();

    Escriu(finestra->EditEmpresa, QString::number(empresa + 10));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->LComple->isVisible()) << "no later return";
    // Leaves the first company's return, so that another number can be typed in the same window.
    finestra->BotoINTClick();

    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    // Loading the company shows the normal return first, even though a later one exists.
    EXPECT_EQ(finestra->Logica()->NumeroActual(), 0);
    EXPECT_TRUE(finestra->LComple->isVisible());
    EXPECT_EQ(finestra->LComple->text(), "C/S");
    EXPECT_FALSE(finestra->EditRefComple->isVisible());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled()) << "the normal return is never deleted";
    CapturaFinestra(finestra.get(), QStringLiteral("reixa_cs") + (MySql() ? "_mysql" : ""));

    ASSERT_TRUE(finestra->BotoSEGUENT->isEnabled());
    // Moves on to return 1: the mark changes from "C/S" to its own kind, the reference box appears
    // and deletion becomes possible.
    finestra->BotoSEGUENT->click();
    ASSERT_EQ(finestra->Logica()->NumeroActual(), 1);
    EXPECT_EQ(finestra->LComple->text(), "S");
    EXPECT_TRUE(finestra->EditRefComple->isVisible());
    EXPECT_TRUE(finestra->BotoSUP->isEnabled()) << "the latest later return";
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(" | ").toStdString();
    finestra->close();
}

// The engine refuses an update of TX180 that meets parCondicio (over OLD and NEW), as it refuses
// any write it cannot make; taken off when the object goes.
class RefusaCapcalera {
public:
    // parCondicio is placed as it stands in the trigger's text, so it must be valid for both
    // engines. From here on each update of TX180 passes through it, also those of other companies
    // unless the condition names one.
    RefusaCapcalera(DbConnection& parConnexio, bool parMySql, const QString& parCondicio)
        : fConnexio(parConnexio), fMySql(parMySql)
    {
        // MySQL can signal an error from inside the trigger.
        if (fMySql) {
            fConnexio.ExecSQL(QStringLiteral("CREATE TRIGGER TX_PROVA_REFUSA BEFORE UPDATE ON TX180 FOR EACH ROW BEGIN "
                                             "IF %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Escritura "
                                             "rechazada'; END IF; END")
                                  .arg(parCondicio));
        } else {
            // Firebird raises a named exception, which has to exist before the trigger that
            // mentions it.
            fConnexio.ExecSQL(QStringLiteral("CREATE EXCEPTION TX_PROVA_REFUSA 'Escritura rechazada'"));
            fConnexio.ExecSQL(QStringLiteral("CREATE TRIGGER TX_PROVA_REFUSA FOR TX180 BEFORE UPDATE AS BEGIN IF (%1) "
                                             "THEN EXCEPTION TX_PROVA_REFUSA; END")
                                  .arg(parCondicio));
        }
    }
    ~RefusaCapcalera()
    {
        // An exception leaving a destructor would end the program, so a failed clean-up is
        // reported as a test failure instead.
        try {
            // The trigger goes first, because Firebird does not drop an exception that a trigger
            // still uses.
            fConnexio.ExecSQL(QStringLiteral("DROP TRIGGER TX_PROVA_REFUSA"));
            if (!fMySql)
                fConnexio.ExecSQL(QStringLiteral("DROP EXCEPTION TX_PROVA_REFUSA"));
        } catch (const EM72Error& error) {
            ADD_FAILURE() << error.Missatge().toStdString();
        }
    }

private:
    // A reference, so the connection has to outlive this object.
    DbConnection& fConnexio;
    bool fMySql;
};

// A record saved and the header's totals recomputed from it are one write: when the engine
// refuses the header's new totals, the record is not stored either (added, edited or deleted),
// and the return keeps records and totals that agree. A value typed in a header box and the
// recomputation it starts are one write too.
TEST_P(FinestraReixaTest, ARecordAndTheHeaderTotalsItChangesAreStoredTogether)
{
    // The blocks below each install one refusal, aimed at the exact total the next action would
    // write, and take it off at their end. Two records, of 100 and 200, are the state to which
    // each refusal must return.
    const int empresa = MySql() ? 864 : 863;
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "TOTALES SL"}, {"E_180", "S"}, {"E_180_PER", "A"}}));
    Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)",
                       DbParams({{"e", empresa}}));
    const QString sufix = MySql() ? QStringLiteral("_mysql") : QString();
    // Reads the sum from the records at the moment of the call, so the header is compared with
    // what is stored then and not with a fixed figure.
    const auto sumaRegistres = [&] {
        return Money::fromVariant(Valor("SELECT COALESCE(SUM(R_IMP_BASE),0) FROM TX180A WHERE R_EMPRESA=:e",
                                        DbParams({{"e", empresa}})));
    };
    RespostesModals modals;
    std::unique_ptr<FinestraReixaProva> finestra(CreaFinestra<FinestraReixaProva>(10180, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    finestra->Situacio->clear();
    finestra->Situacio->addItems({QStringLiteral("Con referencia"), QStringLiteral("Sin referencia")});
    finestra->Situacio->ItemsFitxer = {QStringLiteral("1"), QStringLiteral("2")};
    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    finestra->Boto2LinB->click();
    finestra->Situacio->setCurrentIndex(0);
    Perceptor(*finestra, "11111111H", "PRIMER", "100");
    Perceptor(*finestra, "22222222J", "SEGON", "200");
    ASSERT_EQ(Registres(empresa), 2);
    ASSERT_EQ(Capcalera("D_001", empresa).toInt(), 2);

    {
        // Two records are stored, so only the third one makes the count 3; other updates of this
        // header pass.
        const RefusaCapcalera refusa(Connexio(), MySql(),
                                     QStringLiteral("NEW.D_EMPRESA = %1 AND NEW.D_001 = 3").arg(empresa));
        // A third record: the header's count of 3 is refused, and the record goes with it.
        modals.Espera(&TM72DLGF::Aceptar, "reixa_totals_refusats" + sufix);
        Perceptor(*finestra, "33333333P", "TERCER", "300");
        ASSERT_EQ(modals.Textos.size(), 1);
        // The same message as for a duplicate key: 26004 covers any addition that could not be
        // stored.
        EXPECT_EQ(modals.Textos.last(), TextPrograma(26004));
        EXPECT_EQ(Registres(empresa), 2);
        EXPECT_EQ(Capcalera("D_001", empresa).toInt(), 2);
        EXPECT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), sumaRegistres());
        EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
        // The refused payee is still in the detail, and leaving it asks the question that makes
        // the second box of the test.
        modals.Espera(&TM72DLGF::Si);
        finestra->BotoINIClick();
        QApplication::setActiveWindow(finestra.get());
    }
    {
        // An edited base whose new sum the engine refuses: the record keeps its stored base.
        const RefusaCapcalera refusa(Connexio(), MySql(),
                                     QStringLiteral("NEW.D_EMPRESA = %1 AND NEW.D_002 = 250").arg(empresa));
        const int fila = FilaDe(*finestra, "11111111H");
        ASSERT_GE(fila, 0);
        finestra->Reixa[0]->PosaRow(fila);
        QApplication::processEvents();
        Escriu(finestra->Base, "50");
        modals.Espera(&TM72DLGF::Aceptar);
        finestra->BotoFINClick();
        // The refused addition, the question on leaving it and this refused edit.
        ASSERT_EQ(modals.Textos.size(), 3);
        EXPECT_EQ(modals.Textos.last(), TextPrograma(26005));
        EXPECT_EQ(Money::fromVariant(Valor("SELECT R_IMP_BASE FROM TX180A WHERE R_EMPRESA=:e AND R_NIF_DEC='11111111H'",
                                           DbParams({{"e", empresa}}))),
                  Money::fromString(u"100"));
        EXPECT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), sumaRegistres());
        // A deletion whose new count the engine refuses: both records stay.
        finestra->Reixa[0]->PosaRow(FilaDe(*finestra, "22222222J"));
        QApplication::processEvents();
    }
    {
        // Deleting one of the two records would leave a count of 1, the value refused here.
        const RefusaCapcalera refusa(Connexio(), MySql(),
                                     QStringLiteral("NEW.D_EMPRESA = %1 AND NEW.D_001 = 1").arg(empresa));
        // Two answers in the order the boxes come: yes to the deletion, then accept on the message
        // that it failed.
        modals.Espera(&TM72DLGF::Si);
        modals.Espera(&TM72DLGF::Aceptar);
        finestra->BotoSUPClick();
        EXPECT_EQ(Registres(empresa), 2);
        EXPECT_EQ(Capcalera("D_001", empresa).toInt(), 2);
        // The grid keeps both rows too, so the screen agrees with the table.
        EXPECT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    }

    // The header's own box: a sum typed over the computed one is put back by the recomputation;
    // when the engine refuses that, the typed value is not stored either.
    QApplication::setActiveWindow(finestra.get());
    finestra->PageControl->setCurrentIndex(0);
    QApplication::processEvents();
    // The starting point for the next refusal: the edit and the deletion were both undone, so the
    // header still holds 100 + 200.
    ASSERT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), Money::fromString(u"300"));
    {
        // Lets the typed value through and refuses what follows it. Going from 300 to 5 passes,
        // because OLD is 300; the recomputation from 5 back to 300 meets the condition and fails.
        // If the two were separate writes, the 5 would stay stored.
        const RefusaCapcalera refusa(Connexio(), MySql(),
                                     QStringLiteral("NEW.D_EMPRESA = %1 AND OLD.D_002 = 5 AND NEW.D_002 <> 5").arg(empresa));
        modals.Espera(&TM72DLGF::Aceptar, "casella_totals_refusats" + sufix);
        Escriu(finestra->D_002, "5");
        // Leaving the box is what stores its value and starts the recomputation.
        finestra->D_001->setFocus();
        // The box need not have come up by the time setFocus returns, so events are run until its
        // queued answer has been used.
        EXPECT_TRUE(QTest::qWaitFor([&] { return modals.Pendents() == 0; }));
        QApplication::processEvents();
        EXPECT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), Money::fromString(u"300"));
        EXPECT_EQ(Money::fromVariant(Capcalera("D_002", empresa)), sumaRegistres());
        // The box must show the restored sum as well. Its text may carry a decimal comma, which is
        // turned into the point that Money::fromString is given elsewhere in these tests.
        EXPECT_EQ(Money::fromString(finestra->D_002->TextSenseFormat().replace(u',', u'.')), Money::fromString(u"300"))
            << finestra->D_002->text().toStdString();
        CapturaFinestra(finestra.get(), "casella_totals_desfet" + sufix);
    }
    EXPECT_TRUE(modals.Inesperats.isEmpty()) << modals.Inesperats.join(" | ").toStdString();
    finestra->close();
}

// Also covers the tests of this fixture defined further down: gtest combines tests and engines
// once all of them are registered, whatever their order in the source.
INSTANTIATE_TEST_SUITE_P(Motors, FinestraReixaTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace

// The grid tab's import button follows what the model's importer offers for that tab.
class ImportadorPerPestanya : public tTXProcessosImportacio {
public:
    // Keeps a pointer to the test's string instead of a copy, so the test can change which tab
    // gets an offer without registering again. The string has to outlive the importer.
    explicit ImportadorPerPestanya(const QString* parPestanya)
        : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio180")), fPestanya(parPestanya)
    {
    }
    tTXConjuntTipusImportacionsDisponibles DonaTipusImportacionsDisponibles(tM72DadesDeThread&, int, tPeriode, bool,
                                                                          const QString& parNomPestanya) const override
    {
        // An exact comparison, upper and lower case included; the other arguments play no part in
        // the answer.
        if (parNomPestanya == *fPestanya)
            return {tTXImportacio_AcumulaPercepcions};
        return {};
    }

private:
    const QString* fPestanya;
};

TEST_P(FinestraReixaTest, TheImportButtonOfAGridTabFollowsTheImporterOfThatTab)
{
    const int empresa = MySql() ? 834 : 833;
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "IMPORTADORA SL"}, {"E_180", "S"}, {"E_180_PER", "A"}}));
    Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)",
                       DbParams({{"e", empresa}}));
    // Takes the importer off however the test ends, also when an ASSERT returns early. Left
    // registered, its maker would refer to a string that no longer exists.
    struct Desregistra {
        ~Desregistra() { RegistraImportadorModel(QStringLiteral("180"), nullptr); }
    } desregistra;
    QString nomPestanya;
    // The maker captures the string by reference, so an importer made at any point of the test
    // sees its current value.
    RegistraImportadorModel(QStringLiteral("180"),
                            [&nomPestanya] { return std::make_unique<ImportadorPerPestanya>(&nomPestanya); });
    // The first pass names a tab that does not exist, so nothing is offered. The second starts
    // empty and takes the real name from the window once it is open.
    for (const QString& pestanya : {QStringLiteral("-"), QString()}) {
        nomPestanya = pestanya;
        std::unique_ptr<FinestraReixaProva> finestra(CreaFinestra<FinestraReixaProva>(10180, {}));
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        QApplication::processEvents();
        Escriu(finestra->EditEmpresa, QString::number(empresa));
        QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
        ASSERT_EQ(finestra->Estat(), etMostra);
        finestra->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_EQ(finestra->LletraActiva(), 0);
        if (nomPestanya.isEmpty()) {
            // Offered for this very tab: the button is on.
            nomPestanya = finestra->PageControl->currentWidget()->objectName().toLower();
            // The button was decided when the tab was shown, before the name was known; leaving
            // the tab and coming back makes the window ask the importer again.
            finestra->PageControl->setCurrentIndex(0);
            QApplication::processEvents();
            finestra->PageControl->setCurrentIndex(1);
            QApplication::processEvents();
            EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
        } else {
            EXPECT_FALSE(finestra->Boto2LinA->isEnabled()) << "nothing offered for this tab";
        }
        finestra->close();
    }
}

// The detail button hides the tab's detail and shows it again on the grid's current row.
TEST_P(FinestraReixaTest, TheDetailButtonHidesAndShowsTheDetailOfTheCurrentRow)
{
    // Hides and shows the detail in a second window, which knows the two payees only from the
    // tables.
    const int empresa = MySql() ? 862 : 861;
    CreaEmpresa(empresa, DbParams({{"E_NOMBRE", "DETALLS SL"}, {"E_180", "S"}, {"E_180_PER", "A"}}));
    Connexio().ExecSQL("INSERT INTO TX180 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'AN',0)",
                       DbParams({{"e", empresa}}));
    {
        // Two payees typed in a first window.
        std::unique_ptr<FinestraReixaProva> alta(CreaFinestra<FinestraReixaProva>(10180, {}));
        alta->show();
        QApplication::setActiveWindow(alta.get());
        QApplication::processEvents();
        Escriu(alta->EditEmpresa, QString::number(empresa));
        QTest::keyClick(alta->EditEmpresa, Qt::Key_Return);
        ASSERT_EQ(alta->Estat(), etMostra);
        alta->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
        alta->Boto2LinB->click();
        alta->Situacio->setCurrentIndex(0);
        Perceptor(*alta, "11111111H", "PRIMER", "100");
        // Set again for the second payee, because a new record starts with no item chosen.
        alta->Situacio->setCurrentIndex(0);
        Perceptor(*alta, "22222222J", "SEGON", "200");
        ASSERT_EQ(Registres(empresa), 2);
        alta->close();
    }
    std::unique_ptr<FinestraReixaProva> finestra(CreaFinestra<FinestraReixaProva>(10180, {}));
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    QApplication::processEvents();
    Escriu(finestra->EditEmpresa, QString::number(empresa));
    QTest::keyClick(finestra->EditEmpresa, Qt::Key_Return);
    ASSERT_EQ(finestra->Estat(), etMostra);
    finestra->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(finestra->Reixa[0]->Model().RowCount(), 2);
    // With records stored, the detail is open as soon as the tab is shown, so the first click has
    // something to hide.
    ASSERT_TRUE(finestra->PanellDetall[0]->isVisible());
    ASSERT_TRUE(finestra->Boto2LinC->isEnabled());
    // Noted from the screen, so the test does not assume which of the two payees is current.
    const QString nif = finestra->Nif->text().trimmed();
    EXPECT_FALSE(nif.isEmpty());
    finestra->Boto2LinC->click();
    QApplication::processEvents();
    EXPECT_FALSE(finestra->PanellDetall[0]->isVisible());
    // Emptied while hidden: if the second click merely showed the panel again, the NIF would come
    // back blank.
    finestra->Nif->clear();
    finestra->Boto2LinC->click();
    QApplication::processEvents();
    EXPECT_TRUE(finestra->PanellDetall[0]->isVisible());
    EXPECT_EQ(finestra->Nif->text().trimmed(), nif) << "the detail reloaded from the current row";
    finestra->close();
}
