// The 2017 VAT-book returns and the 2017 files through TAXORA72017's own start-up, offscreen at
// 1024x768, on embedded Firebird or, with TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB
// server: the windows of 340, 347 and 349 from their menu items with the later return inserted
// and deleted and imported into; the batch files of 111, 202, 180, 184, 190, 193, 347 and 349 from
// their filing classes as the reports window runs them; and 347 from its group's filing row. Each
// test keeps to client companies of its own.

#include "PassosDeclaracio2017.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DbConnection.h"
#include "FilingKinds.h"
#include "M72.BD.h"
#include "M72.FinestresDef.Llista.h"
#include "M72.Finestres.Llistats.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "Money.h"
#include "PassiveControls.h"
#include "ProgramTestSupport.h"
#include "TX.Informes.Declaracions.h"
#include "TX.Processos.LlibresIVAFinestres2017.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"
#include "WinPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

class LlibresIVAPrograma2017Test : public PassosDeclaracio2017 {
protected:
    // Leaves the company with no declarations and a fresh TXEMP row, so a test can run again on a
    // database that kept the rows of an earlier run. It must come before any Declaracio for the
    // same company, whose rows it would delete.
    void Empresa(int parNumero)
    {
        // The declarations' tables name the company D_EMPRESA and the detail tables below
        // R_EMPRESA, hence two loops. Table names can't be bound as parameters, so they are put
        // into the text; the company is bound.
        for (const char* taula : {"TX111", "TX180", "TX184", "TX190", "TX193", "TX202", "TX340", "TX347", "TX349"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=:E").arg(QLatin1String(taula)),
                               DbParams({{"E", parNumero}}));
        for (const char* taula : {"TX180A", "TX184A", "TX184B", "TX190A", "TX193A", "TX340A", "TX347A", "TX347B",
                                  "TX349A", "TX349B"})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE R_EMPRESA=:E").arg(QLatin1String(taula)),
                               DbParams({{"E", parNumero}}));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", parNumero}}));
        // The periods 'M', 'A' and 'T' for 340, 347 and 349 agree with the "01", "AN" and "1T"
        // that the window tests open.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_TELEFONO,E_REPNOMBR,E_340,E_340_PER,"
                                          "E_347,E_347_PER,E_349,E_349_PER) VALUES (:E,:N,'B12345674','931234567',"
                                          "'Soler, Anna','S','M','S','A','S','T')"),
                           DbParams({{"E", parNumero}, {"N", QStringLiteral("COMERCIAL PRATS %1 SL").arg(parNumero)}}));
    }
    // A declaration of the model, with the earlier return's identifier, presented unless told.
    void Declaracio(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec,
                    const QString& parReferencia, bool parPresentada = true)
    {
        // A null D_FECHA is what leaves the declaration not presented. The window tests ask for
        // that, while the file tests keep the default date.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX%1 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_REF_COMP) "
                                          "VALUES (:E,:P,:N,:F,:R)")
                               .arg(parModel),
                           DbParams({{"E", parEmpresa}, {"P", parPeriode}, {"N", parNumDec}, {"F", parPresentada ? QVariant(QDate(2018, 1, 20)) : QVariant()},
                                     {"R", parReferencia}}));
    }
    // Reads the numbers from the database, not from the window, so the tests see what was really
    // stored. They come back as text in ascending order, such as "0", "1".
    QStringList Numeros(const QString& parModel, int parEmpresa)
    {
        QStringList numeros;
        auto q = Connexio().Open(QStringLiteral("SELECT D_NUM_DEC FROM TX%1 WHERE D_EMPRESA=:E ORDER BY D_NUM_DEC").arg(parModel),
                                 DbParams({{"E", parEmpresa}}));
        while (q->Next())
            numeros << q->Value(0).toString();
        return numeros;
    }

    // Declaration 0 shown, declaration 1 inserted with the insert button and deleted after the
    // grid returns' confirmation, each state grabbed.
    template <class tFinestra>
    void InsereixIEsborra(const QString& parModel, int parEmpresa, const QString& parPeriode, tPeriode parPeriodeMenu)
    {
        // The order matters: the company is cleaned first, then declaration 0 is stored, and only
        // then is the window opened, so that it finds an existing return and starts in etMostra.
        Empresa(parEmpresa);
        Declaracio(parModel, parEmpresa, parPeriode, 0, QString(), false);
        auto* finestra = ObreDeclaracio<tFinestra>(parModel, parEmpresa, parPeriodeMenu);
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(finestra->Estat(), etMostra);
        EXPECT_TRUE(finestra->BotoINS->isEnabled());
        EXPECT_EQ(Tag(finestra->BotoINS), 25725);
        // The import is offered into either declaration.
        EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
        CapturaFinestra(principal, parModel + QStringLiteral("_2017_1_declaracion_0"));

        Clica(finestra->BotoINS);
        // Declaration 1 is already in the table right after the click, with no separate save.
        EXPECT_EQ(Numeros(parModel, parEmpresa), QStringList({"0", "1"}));
        EXPECT_TRUE(finestra->LComple->isVisible());
        EXPECT_EQ(finestra->LComple->text(), "S");
        // With declaration 1 present the insert button goes off, which is what keeps a period to
        // one later return; it comes back once that return is deleted.
        EXPECT_FALSE(finestra->BotoINS->isEnabled());
        EXPECT_TRUE(finestra->BotoSUP->isEnabled());
        EXPECT_EQ(Tag(finestra->BotoSUP), 25727);
        EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
        CapturaFinestra(principal, parModel + QStringLiteral("_2017_2_sustitutiva"));
        // A fatal failure inside the helper only leaves the helper. The wrapper ends this method
        // too, instead of going on with a confirmation that was never answered.
        ASSERT_NO_FATAL_FAILURE(ClicaIConfirma(finestra->BotoSUP, 46442, parModel + QStringLiteral("_2017_confirmar_borrado")));
        EXPECT_EQ(Numeros(parModel, parEmpresa), QStringList({"0"}));
        EXPECT_TRUE(finestra->BotoINS->isEnabled());
        finestra->close();
        // Handles the events still pending after the close before the next model's window is
        // opened in the same test.
        QCoreApplication::processEvents();
    }
};

TEST_F(LlibresIVAPrograma2017Test, TheGridWindowsTakeOneLaterReturnMarkedS)
{
    // The window class is named explicitly, so each call expects the 2017 window and not the
    // current one it derives from. Each model has its own company, so no run sees another's rows.
    InsereixIEsborra<ed2017::TTXMantenimentDeclaracio347MF>(QStringLiteral("347"), 6301, QStringLiteral("AN"), peAnual);
    InsereixIEsborra<ed2017::TTXMantenimentDeclaracio349MF>(QStringLiteral("349"), 6302, QStringLiteral("1T"),
                                                            peTrimestre1);
    InsereixIEsborra<ed2017::TTXMantenimentDeclaracio340MF>(QStringLiteral("340"), 6303, QStringLiteral("01"), peMes01);
}

// The import of declaration 1 from its own period's first return ("ORIGINAL", the origin the
// dialog proposes for a later return) fills declaration 1 and leaves declaration 0 as it was.
TEST_F(LlibresIVAPrograma2017Test, TheLaterReturnImportsTheFirstReturnIntoNumberOne)
{
    Empresa(6305);
    Declaracio("347", 6305, "AN", 0, QString(), false);
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio347MF>(QStringLiteral("347"), 6305, peAnual);
    ASSERT_NE(finestra, nullptr);
    Clica(finestra->BotoINS);
    // The window must stand on declaration 1 here, because the import goes into the declaration
    // shown.
    ASSERT_TRUE(finestra->EsComplementaria());
    // Declaration 0 is changed only after declaration 1 was inserted. The 9 and the detail row
    // below can therefore reach number 1 only through the import, not through the insertion.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX347 SET D_001=9,D_USUARIO='OTRO' WHERE D_EMPRESA=6305 AND D_NUM_DEC=0"));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TX347A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_NOMBRE,R_CLAVE) "
                                      "VALUES (6305,'AN',0,'B99999999','PROVEEDOR SA','A')"));
    QString preseleccionat;
    bool mostrat = false;
    // The answer is set up before the click, since the dialog is modal and the click doesn't
    // return until it closes. The lambda writes to the locals above, which outlive that click.
    ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
        mostrat = true;
        // If the group isn't found, preseleccionat stays empty and the comparison with "ORIGINAL"
        // reports it.
        if (auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen")))
            preseleccionat = origen->ValorCampAFitxer();
        CapturaFinestra(parFinestra, QStringLiteral("347_2017_importar_original"));
        static_cast<TM72TRARF*>(parFinestra)->BotoINT->click();
    });
    // The replies for the message boxes are also prepared before the click that raises them; the
    // texts collected in caixes explain a failed import below.
    Caixes caixes({mr::Yes, mr::Ok, mr::Ok});
    Clica(finestra->Boto2LinA);
    ASSERT_TRUE(mostrat);
    EXPECT_EQ(preseleccionat, "ORIGINAL");
    // Gives the first column of the first row, or a null QVariant when there is none. A missing
    // declaration 1 thus reads as 0 and fails against the expected 9.
    const auto valor = [&](const QString& parSQL) {
        auto q = Connexio().Open(parSQL);
        return q->Next() ? q->Value(0) : QVariant();
    };
    EXPECT_EQ(valor("SELECT D_001 FROM TX347 WHERE D_EMPRESA=6305 AND D_NUM_DEC=1").toInt(), 9)
        << caixes.Textos.join(u'\n').toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TX347A WHERE R_EMPRESA=6305 AND R_NUM_DEC=1").toInt(), 1);
    // The origin's row must still be there: the rows are copied, not moved from number 0 to number
    // 1.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TX347A WHERE R_EMPRESA=6305 AND R_NUM_DEC=0").toInt(), 1);
    EXPECT_EQ(valor("SELECT D_USUARIO FROM TX347 WHERE D_EMPRESA=6305 AND D_NUM_DEC=0").toString().trimmed(), "OTRO");
    EXPECT_EQ(Numeros(QStringLiteral("347"), 6305), QStringList({"0", "1"}));
    CapturaFinestra(principal, QStringLiteral("347_2017_3_importada"));
    finestra->close();
    QCoreApplication::processEvents();
}

// The files of the first and the later return from the filing classes the 2017 start-up installs.
TEST_F(LlibresIVAPrograma2017Test, TheFilingClassesWriteThe2017Files)
{
    Empresa(6304);
    for (const char* model : {"347", "349"}) {
        // 347 is filed for the year and 349 by quarter, so each needs a period of its own kind.
        const QString periode = QByteArray(model) == "347" ? QStringLiteral("AN") : QStringLiteral("2T");
        Declaracio(QLatin1String(model), 6304, periode, 0, QStringLiteral("123"));
        Declaracio(QLatin1String(model), 6304, periode, 1, QString());
        // The 15 characters from position 121 are two places for the marks and 13 for the earlier
        // return's identifier. "N" takes declaration 0, whose "123" is filled with zeros on the
        // left; "C" takes declaration 1, with "S" in the second place and zeros because its
        // identifier is empty.
        EXPECT_EQ(Lot(QLatin1String(model), periode, 6304, "N").mid(120, 15), "  0000000000123") << model;
        EXPECT_EQ(Lot(QLatin1String(model), periode, 6304, "C").mid(120, 15), " S0000000000000") << model;
    }
    // 180 and 193 name the earlier return for either declaration; 184 for declaration 1 only, on the right.
    for (const char* model : {"180", "184", "193"}) {
        Declaracio(QLatin1String(model), 6304, QStringLiteral("AN"), 0, QStringLiteral("123"));
        Declaracio(QLatin1String(model), 6304, QStringLiteral("AN"), 1, QStringLiteral("123"));
        // For 184, declaration 0 gives only zeros although "123" is stored, and declaration 1
        // gives "1230000000000", filled on the right. 180 and 193 give "0000000000123" for both,
        // so only the "S" tells their two files apart.
        const bool es184 = QByteArray(model) == "184";
        EXPECT_EQ(Lot(QLatin1String(model), QStringLiteral("AN"), 6304, "N").mid(120, 15),
                  es184 ? QByteArray("  0000000000000") : QByteArray("  0000000000123"))
            << model;
        EXPECT_EQ(Lot(QLatin1String(model), QStringLiteral("AN"), 6304, "C").mid(120, 15),
                  es184 ? QByteArray(" S1230000000000") : QByteArray(" S0000000000123"))
            << model;
    }
    Declaracio("190", 6304, "AN", 0, QString());
    // The spaces around the identifier must not reach the file: " 123 " comes out as
    // "0000000000123".
    Declaracio("190", 6304, "AN", 1, QStringLiteral(" 123 "));
    EXPECT_EQ(Lot(QStringLiteral("190"), QStringLiteral("AN"), 6304, "C").mid(120, 15), " S0000000000123");
    // 111: the mark at 538 of its page, after the 328-byte opening block.
    Declaracio("111", 6304, "1T", 0, QString());
    Declaracio("111", 6304, "1T", 1, QStringLiteral("1110000000001"));
    // A batch by direct debit takes the returns paid so.
    const QString domiciliada = QStringLiteral("UPDATE TX%1 SET D_PAG='C',D_IBAN='ES9121000418450200051332' WHERE D_EMPRESA=6304");
    // The update names no declaration number, so it covers both 0 and 1. It has to run before
    // either batch, or the batch would not take them.
    Connexio().ExecSQL(domiciliada.arg(QStringLiteral("111")));
    // Offsets count from 0, so position 538 of the page is 537 after the opening block. The 14
    // characters are the mark and a 13-digit identifier: all blank for the first return, "X" and
    // the number for the later one.
    EXPECT_EQ(Lot(QStringLiteral("111"), QStringLiteral("1T"), 6304, "N").mid(328 + 537, 14), QByteArray(14, ' '));
    EXPECT_EQ(Lot(QStringLiteral("111"), QStringLiteral("1T"), 6304, "C").mid(328 + 537, 14), "X1110000000001");
    // 202: page 1 of 700 characters, blanks from 513 to 688.
    Declaracio("202", 6304, "1P", 0, QString());
    Connexio().ExecSQL(domiciliada.arg(QStringLiteral("202")));
    const QByteArray linia202 = Lot(QStringLiteral("202"), QStringLiteral("1P"), 6304, "N");
    // The 188 characters from position 513 run to the end of the page: 176 blanks up to 688 and
    // the 12 of the closing tag, which makes 700.
    EXPECT_EQ(linia202.mid(328 + 512, 188), QByteArray(176, ' ') + "</T20201000>");
    // Asks the class registered under the name for its form identifier, which shows that the 2017
    // one answers.
    EXPECT_EQ(DonaClasseTelematic(QStringLiteral("tTXTE347"))->DonaIdentificadorFormulari(QString()), "d347_2017");
}

// The files from the filing rows of the model's group, as an adviser reaches them: the 347
// window emptied, F4, the row of the single-company file with the company and the later or first
// returns chosen, FIN.
class FilaTelematic2017Test : public PassesAssessor2017 {
protected:
    // Removes a reports window still open, also when a failed assertion ended the test early,
    // before the base class takes down the rest.
    void TearDown() override
    {
        if (TM72LLISTF* llistats = FinestraLlistats())
            delete llistats;
        PassesAssessor::TearDown();
    }
};

TEST_F(FilaTelematic2017Test, Model347FiledFromItsGroupsRowMarksTheLaterReturnS)
{
    constexpr int cEmpresa = 6306;
    // The declarations' table and its detail table name the company's column differently, so the
    // column is chosen along with the table.
    for (const char* taula : {"TX347", "TX347A"})
        Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2=:E")
                               .arg(QLatin1String(taula), QByteArray(taula) == "TX347" ? "D_EMPRESA" : "R_EMPRESA"),
                           DbParams({{"E", cEmpresa}}));
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", cEmpresa}}));
    Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_TELEFONO,E_347,E_347_PER,E_NIF_REP,"
                                      "E_REPNOMBR,E_DOM_FIS,E_LOC_FIS) VALUES (:E,'DISTRIBUCIONES PRATS SL','B12345674',"
                                      "'931234567','S','A','12345678Z','Soler, Anna','C. Major, 1','08001 BARCELONA')"),
                       DbParams({{"E", cEmpresa}}));
    // The two returns carry different identifiers, one short and one of the full 13 digits, so the
    // files show both which declaration was read and how a short identifier is filled.
    for (int numDec : {0, 1})
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX347 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_FECHA,D_REF_COMP) "
                                          "VALUES (:E,'AN',:N,:F,:R)"),
                           DbParams({{"E", cEmpresa}, {"N", numDec}, {"F", QDate(2018, 2, 20)},
                                     {"R", numDec == 0 ? QStringLiteral("123") : QStringLiteral("3470000000456")}}));
    // The dialog's folder row offers the batches' folder C:\Aeat once a batch has made it: none here.
    QDir(winpaths::toLocal(QStringLiteral("C:\\Aeat"))).removeRecursively();
    Caixes caixes({mr::Ok, mr::Ok, mr::Ok, mr::Ok});
    caixes.TornaActivacio = true;
    TTXMantenimentDeclaracioAbs* finestra = ObreDeclaracio(QStringLiteral("347"), cEmpresa, peAnual);
    // The cast succeeds only for the 2017 window, which has its own Q_OBJECT. A current 347
    // window, its base class, would give null and stop the test here.
    ASSERT_NE(qobject_cast<ed2017::TTXMantenimentDeclaracio347MF*>(finestra), nullptr);
    // The window has to be emptied first; F4 is pressed from etBuit to reach the reports of the
    // model's group.
    Clica(finestra->BotoINT);
    EXPECT_EQ(finestra->Estat(), etBuit);
    Clica(finestra->BotoF4);
    // The file's name is the model followed by the company: 347 and 6306.
    const QString fitxer = winpaths::toLocal(QStringLiteral("C:\\AEAT\\3476306.TXT"));
    // Option 1 files the later return and option 0 the first one. Both write to the same path, one
    // after the other.
    for (const auto& [opcio, marques] : {std::pair{1, QByteArray(" S3470000000456")}, std::pair{0, QByteArray("  0000000000123")}}) {
        TM72LLISTF* llistats = TriaFilaLlistats(QStringLiteral("tTXT347"));
        ASSERT_NE(llistats, nullptr);
        // Without this, the second pass could read the file of the first, and a run that wrote
        // nothing would still find one.
        QFile::remove(fitxer);
        RespostaLlistat(llistats, QStringLiteral("NumeroEmpresa"), QString::number(cEmpresa));
        TriaOpcioLlistat(llistats, QStringLiteral("Declaraciones"), opcio);
        CapturaFinestra(llistats, QStringLiteral("347_2017_fila_telematica_") + (opcio == 1 ? "C" : "N"));
        GravaLlistat(llistats);
        QFile escrit(fitxer);
        ASSERT_TRUE(escrit.open(QIODevice::ReadOnly)) << fitxer.toStdString() << " " << caixes.Textos.join(u'\n').toStdString();
        const QByteArray declarant = escrit.readLine();
        // readLine keeps the line end, and the file is opened without text translation, so the 502
        // are the record's 500 characters with CR and LF.
        ASSERT_EQ(declarant.size(), 502);
        // "13472017" is the record type 1, the model 347 and the year 2017.
        EXPECT_EQ(declarant.left(8), "13472017");
        // The same 15 positions as in the batch files: the later return gives " S3470000000456"
        // and the first "  0000000000123", so the row and the batch agree on the marks.
        EXPECT_EQ(declarant.mid(120, 15), marques) << opcio;
    }
}

}  // namespace

// The tests have a main of their own instead of gtest's stock one; the result of the 2017 runner
// becomes the process's exit status.
int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
