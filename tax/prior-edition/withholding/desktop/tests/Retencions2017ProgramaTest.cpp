// The 2017 windows of models 111, 115, 123 and 190 through TAXORA72017's own start-up (the 2017
// edition registered as the program has it), offscreen at 1024x768, on embedded Firebird or, with
// TAXORA7_PROVA_MOTOR=mysql, on the private MariaDB server: each opened from its menu item on the
// start-up's company of 2017; a later return inserted from declaration 0 deducting its result; the
// one payroll origin in the import dialog, run through the converter's launcher with the password on
// its standard input; model 190's payee rows guarded by the perceptions on declaration 1, no lookup
// on key and subkey, and a read-level user who may neither import nor delete. Each test keeps to
// client companies of its own.

#include "PassosDeclaracio2017.h"

#include "Buttons.h"
#include "ChoiceFields.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "DeclarationGrid.h"
#include "M72.BD.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "M72.Operacions.ConvertidorGeneracioAnterior.h"
#include "M72.TrarF.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "Money.h"
#include "PassiveControls.h"
#include "ProgramTestSupport.h"
#include "TX.Declaracio190.Detall.h"
#include "TX.Declaracio190.h"
#include "TX.Declaracio190.Finestra2017.h"
#include "TX.FinestresRetencions2017.h"
#include "TaxMainWindow.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace programtest;
using namespace edicio2017test;

namespace {

// Shared steps of the tests below: Empresa resets a company, Casella and Files read the database
// back, and ImportaAmb drives the import dialog. Reading the tables directly shows what was
// stored, not just what the window displays.
class Retencions2017ProgramaTest : public PassosDeclaracio2017 {
protected:
    // Leaves the company with no returns, payees or perceptions and with one model active, so a
    // test can be repeated on a database that already holds its rows.
    void Empresa(int parNumero, const QString& parModel)
    {
        for (const char* taula : {"TXPER", "TX190A", "TX190", "TX111", "TX115", "TX123"}) {
            // The company column has a different prefix by table: P_ for perceptions, R_ for
            // payees, D_ for the returns.
            const QString camp = QLatin1String(taula) == QLatin1String("TXPER")    ? QStringLiteral("P_EMPRESA")
                                 : QLatin1String(taula) == QLatin1String("TX190A") ? QStringLiteral("R_EMPRESA")
                                                                                   : QStringLiteral("D_EMPRESA");
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2=:E").arg(QLatin1String(taula), camp),
                               DbParams({{"E", parNumero}}));
        }
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO=:E"), DbParams({{"E", parNumero}}));
        // Model 190 is filed once a year, the others each quarter.
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_%1,E_%1_PER) "
                                          "VALUES (:E,:N,'B20202020','S',:P)")
                               .arg(parModel),
                           DbParams({{"E", parNumero}, {"N", QStringLiteral("TALLERES DEL NORTE %1 SL").arg(parNumero)},
                                     {"P", parModel == QLatin1String("190") ? "A" : "T"}}));
    }
    // A missing row or a null box gives -999999, so a check for zero passes only when the row
    // exists and really holds 0.
    Money Casella(const QString& parModel, int parEmpresa, const QString& parPeriode, int parNumDec, const QString& parCamp)
    {
        auto q = Connexio().Open("SELECT " + parCamp + " FROM TX" + parModel
                                     + " WHERE D_EMPRESA=:E AND D_PERIODO=:P AND D_NUM_DEC=:N",
                                 DbParams({{"E", parEmpresa}, {"P", parPeriode}, {"N", parNumDec}}));
        return q->Next() && !q->Value(0).isNull() ? Money::fromVariant(q->Value(0)) : Money(-999999);
    }
    // First column of the first row as a number; -1 means the query gave no row, which differs
    // from a count of 0.
    int Files(const QString& parSQL)
    {
        auto q = Connexio().Open(parSQL);
        return q->Next() ? q->Value(0).toInt() : -1;
    }
    // Builds the amount from text, so no binary floating-point value comes between the test and
    // the database.
    static QVariant M(const char* parImport) { return Money::fromString(QString::fromLatin1(parImport)).toVariant(); }

    // The import dialog as it shows: its items' answers and texts and the pre-selected answer,
    // grabbed, then answered with parOrigen (none: cancelled).
    struct tDialegImportacio {
        QStringList Respostes, Textos;
        QString Preseleccionat;
        bool Mostrat = false;
    };
    tDialegImportacio ImportaAmb(QWidget* parBoto, const QString& parOrigen, const QString& parCaptura)
    {
        tDialegImportacio d;
        // The answer is set up before the click, because the dialog is modal and the click does
        // not return until it closes. By then d has been filled in.
        ResponModal("TM72TRARF", [&](QWidget* parFinestra) {
            d.Mostrat = true;
            auto* origen = parFinestra->findChild<tM72RadioGroup*>(QStringLiteral("Origen"));
            if (origen) {
                d.Respostes = origen->ItemsFitxer;
                d.Preseleccionat = origen->ValorCampAFitxer();
                // The '&' that marks a button's shortcut letter is removed, so the texts can be
                // compared with those of the language table.
                for (QRadioButton* r : origen->findChildren<QRadioButton*>())
                    d.Textos << r->text().remove(u'&');
                // The pre-selected answer was read above, before this line changes it.
                if (!parOrigen.isEmpty())
                    origen->CarregaValorCamp(parOrigen);
            }
            CapturaFinestra(parFinestra, parCaptura);
            auto* proces = static_cast<TM72TRARF*>(parFinestra);
            // BotoESC leaves without importing, so a test can look at the offered origins and
            // change no data.
            if (parOrigen.isEmpty())
                proces->BotoESC->click();
            else
                proces->BotoINT->click();
        });
        Clica(parBoto);
        return d;
    }
};

// 111: declaration 1 inserted from declaration 0 deducts its result ([29] = [30], then [30] = [28]
// - [29]); the import offers one payroll origin, text 25804, and runs the converter once, the
// password on its standard input and never among its arguments.
TEST_F(Retencions2017ProgramaTest, Model111DeductsDeclarationZeroAndImportsPayrollThroughTheConverter)
{
    // Declaration 0 for the second quarter has 450.00 withheld, nothing to deduct and a result of
    // 450.00.
    Empresa(401, QStringLiteral("111"));
    Fila("TX111", {{"D_EMPRESA", 401}, {"D_PERIODO", "2T"}, {"D_NUM_DEC", 0}, {"D_001", 2}, {"D_002", M("3000.00")},
                   {"D_003", M("450.00")}, {"D_028", M("450.00")}, {"D_029", M("0.00")}, {"D_030", M("450.00")}});
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio111MF>(QStringLiteral("111"), 401, peTrimestre2);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    // On declaration 0 there is no earlier result to deduct, so box 29 cannot be edited; after the
    // insertion below it can.
    EXPECT_FALSE(finestra->DControlActiu(finestra->D_029));
    CapturaFinestra(principal, QStringLiteral("111_2017_1_declaracion_0"));

    Clica(finestra->BotoINS);
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_EQ(finestra->LComple->text(), "C");
    // The stored copy takes the source's result: [29] = 450, and [30] = 450 - 450 = 0.
    EXPECT_EQ(Casella("111", 401, "2T", 1, "D_029"), Money(450));
    EXPECT_EQ(Casella("111", 401, "2T", 1, "D_030"), Money());
    EXPECT_TRUE(finestra->DControlActiu(finestra->D_029));
    CapturaFinestra(principal, QStringLiteral("111_2017_2_complementaria"));

    // A converter that records what it was given.
    const QString convertidor = RutaConvertidor(QStringLiteral("TX"));
    QDir().mkpath(QFileInfo(convertidor).path());
    QFile::remove(convertidor);
    {
        QFile script(convertidor);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // It stays until the test has looked at the operation-in-progress window (ten seconds at most).
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
                     "head -n 1 > \"$0.stdin\"\n"
                     "n=0; while [ ! -e \"$0.go\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n");
        script.close();
        // Without the execute permission the script could not be started as a program.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // Files left by an earlier run would mislead the test: an old ".args" would look like a
    // converter already started, and an old ".go" would let the script end before the window was
    // looked at.
    QFile::remove(convertidor + ".args");
    QFile::remove(convertidor + ".go");
    // The converter runs under the operation-in-progress window: caption 35024, text 111, no cancel.
    QString titol, text;
    // Starts as true so that the check for false also fails if the timer never saw the window.
    bool cancelable = true;
    QTimer espera;
    // The import holds the test inside the click, so the progress window can only be examined from
    // a timer. It waits for the ".args" file, which proves that the script is running.
    QObject::connect(&espera, &QTimer::timeout, [&] {
        TM72OENPRF* operacio = OperacioEnProcesActual();
        if (!operacio || !operacio->isVisible() || !QFile::exists(convertidor + ".args"))
            return;
        // Stopped first, so that the window is read and captured just once.
        espera.stop();
        titol = operacio->windowTitle();
        text = operacio->Texto->text();
        cancelable = operacio->Cancelar->isVisible();
        CapturaFinestra(operacio, QStringLiteral("111_2017_3c_convertidor_en_proceso"));
        // Creating the ".go" file ends the script's wait loop, and the import can then finish.
        QFile(convertidor + ".go").open(QIODevice::WriteOnly);
    });
    espera.start(20);
    // Collects the message boxes of the run; it must end up empty, as a successful conversion
    // shows none.
    Caixes caixes;
    const tDialegImportacio dialeg =
        ImportaAmb(finestra->Boto2LinA, QStringLiteral("SALARO7"), QStringLiteral("111_2017_3_importar_nominas"));
    ASSERT_TRUE(dialeg.Mostrat);
    EXPECT_EQ(dialeg.Respostes.count(QStringLiteral("SALARO7")), 1) << dialeg.Respostes.join(u' ').toStdString();
    EXPECT_FALSE(dialeg.Respostes.contains(QStringLiteral("SALARO7M61")));
    // On declaration 1 the original return is among the origins, and it comes before payroll in
    // the preference.
    EXPECT_EQ(dialeg.Preseleccionat, "ORIGINAL");
    EXPECT_TRUE(dialeg.Textos.contains(TextDe(QStringLiteral("TXLANG01"), 25804))) << dialeg.Textos.join(u'|').toStdString();
    EXPECT_TRUE(caixes.Textos.isEmpty()) << caixes.Textos.join(u'\n').toStdString();
    EXPECT_EQ(titol, TextDe(QStringLiteral("TXLANG01"), 35024));
    EXPECT_EQ(text, TextDe(QStringLiteral("TXLANG01"), 111));
    EXPECT_FALSE(cancelable);

    QFile arguments(convertidor + ".args");
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly)) << "the converter was not started";
    const QStringList rebuts = QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The model, year, company and quarter must be those of the open window: 111, 2017, 401 and
    // 2T.
    for (const char* esperat : {"-o111", "-j1", "-a2017", "-n401", "-m2T", "-c"})
        EXPECT_TRUE(rebuts.contains(QLatin1String(esperat))) << esperat << ": " << rebuts.join(u' ').toStdString();
    // The expected password is the third field of IPServidor, whose fields are separated by
    // character 1, once deciphered.
    const QString clau = DesxifraClau(Glob().ThreadPrincipal->IPServidor.split(QChar(1)).value(2));
    QFile entrada(convertidor + ".stdin");
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(entrada.readAll()).trimmed(), clau);
    // An empty password is skipped, because every string contains the empty one and the check
    // would fail for no reason.
    if (!clau.isEmpty())
        for (const QString& argument : rebuts)
            EXPECT_FALSE(argument.contains(clau)) << argument.toStdString();

    // Without the converter the user is told and the import is no success: nothing is read again.
    QFile::remove(convertidor);
    // The missing converter brings up a message box, which is answered with OK; otherwise the
    // modal box would hold the test.
    Caixes senseConvertidor({mr::Ok});
    senseConvertidor.Captura = QStringLiteral("111_2017_4_sin_convertidor");
    ImportaAmb(finestra->Boto2LinA, QStringLiteral("SALARO7"), QStringLiteral("111_2017_3b_importar_nominas"));
    // Exactly one box is required before its text is read, and that text must name the converter's
    // path in the platform's own form.
    ASSERT_EQ(senseConvertidor.Textos.size(), 1);
    EXPECT_TRUE(senseConvertidor.Textos.first().contains(QDir::toNativeSeparators(convertidor)))
        << senseConvertidor.Textos.first().toStdString();
}

// 115: a negative result of declaration 0 gives declaration 1 nothing to deduct; 123 deducts [08].
TEST_F(Retencions2017ProgramaTest, Models115And123DeductTheResultOfDeclarationZero)
{
    Empresa(402, QStringLiteral("115"));
    // The source's result is 19 - 29 = -10.
    Fila("TX115", {{"D_EMPRESA", 402}, {"D_PERIODO", "3T"}, {"D_NUM_DEC", 0}, {"D_001", 1}, {"D_002", M("100.00")},
                   {"D_003", M("19.00")}, {"D_004", M("29.00")}, {"D_005", M("-10.00")}});
    auto* f115 = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio115MF>(QStringLiteral("115"), 402, peTrimestre3);
    ASSERT_NE(f115, nullptr);
    Clica(f115->BotoINS);
    ASSERT_TRUE(f115->EsComplementaria());
    // The -10 is taken as 0, so [05] of the copy is 19 - 0 = 19. Deducting the negative figure
    // would have given 29.
    EXPECT_EQ(Casella("115", 402, "3T", 1, "D_004"), Money());
    EXPECT_EQ(Casella("115", 402, "3T", 1, "D_005"), Money(19));
    CapturaFinestra(principal, QStringLiteral("115_2017_complementaria"));
    f115->close();
    // Lets the closing finish before the next model's window is opened.
    QCoreApplication::processEvents();

    Empresa(403, QStringLiteral("123"));
    Fila("TX123", {{"D_EMPRESA", 403}, {"D_PERIODO", "1T"}, {"D_NUM_DEC", 0}, {"D_001", 3}, {"D_002", M("500.00")},
                   {"D_003", M("95.00")}, {"D_006", M("95.00")}, {"D_008", M("95.00")}});
    auto* f123 = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio123MF>(QStringLiteral("123"), 403, peTrimestre1);
    ASSERT_NE(f123, nullptr);
    Clica(f123->BotoINS);
    ASSERT_TRUE(f123->EsComplementaria());
    // Here the result is positive and passes whole: [07] = 95, and [08] = 95 - 95 = 0.
    EXPECT_EQ(Casella("123", 403, "1T", 1, "D_007"), Money(95));
    EXPECT_EQ(Casella("123", 403, "1T", 1, "D_008"), Money());
    CapturaFinestra(principal, QStringLiteral("123_2017_complementaria"));
}

// 190: marker "S" with 25725 and 25727; on declaration 1 a payee with perceptions is not deleted
// (26010), nor all of them (26009); the key has no lookup; the import of a payee page offers the
// perceptions of that payee alone.
TEST_F(Retencions2017ProgramaTest, Model190GuardsItsPayeesOnDeclarationOne)
{
    Empresa(404, QStringLiteral("190"));
    Fila("TX190", {{"D_EMPRESA", 404}, {"D_PERIODO", "AN"}, {"D_NUM_DEC", 0}, {"D_001", 1}, {"D_002", M("1200.00")},
                   {"D_003", M("180.00")}});
    Fila("TX190A", {{"R_EMPRESA", 404}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", "12345678Z"},
                    {"R_NOMBRE", "GARCIA LOPEZ ANA"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1}, {"R_EJER_DEV", 2017},
                    {"R_PER_DIN", M("1200.00")}, {"R_RET_PRAC", M("180.00")}});
    // The perception has the same NIF, key, subkey and accrual year as the payee row, so it guards
    // that row. Its amount, 1300 against the row's 1200, lets the import below be recognised.
    Fila("TXPER", {{"P_EMPRESA", 404}, {"P_MODELO", 190}, {"P_NIF_PER", "12345678Z"}, {"P_LINEA", 1}, {"P_CLAVE", "A"},
                   {"P_SUBCLAVE", 1}, {"P_EJER_DEV", 2017}, {"P_MODALID", 1}, {"P_FECHA", QDate(2017, 6, 30)},
                   {"P_BASE_RET", M("1300.00")}, {"P_IMP_RET", M("195.00")}});
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio190MF>(QStringLiteral("190"), 404, peAnual);
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->Estat(), etMostra);
    EXPECT_TRUE(finestra->BotoINS->isEnabled());
    EXPECT_EQ(Tag(finestra->BotoINS), 25725);
    CapturaFinestra(principal, QStringLiteral("190_2017_1_resumen"));

    Clica(finestra->BotoINS);
    ASSERT_TRUE(finestra->EsComplementaria());
    EXPECT_EQ(finestra->LComple->text(), "S");
    EXPECT_EQ(Tag(finestra->BotoSUP), 25727);
    // Inserting the later return also copied the payee row into declaration 1.
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=404 AND R_NUM_DEC=1"), 1);
    CapturaFinestra(principal, QStringLiteral("190_2017_2_sustitutiva"));

    finestra->PageControl->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Page 0 is the summary; the first payee page has letter 0.
    ASSERT_EQ(finestra->LletraActiva(), 0);
    tTXReixaDeclaracio* reixa = finestra->ReixaActiva();
    ASSERT_TRUE(reixa && reixa->TeDades());
    // The 23 characters are "404 ", "AN", "1", "12345678Z", "A", "1 " and "2017"; the blanks after
    // 404 and after subkey 1 are the padding.
    EXPECT_EQ(finestra->ClauPerceptorActual(), "404 AN112345678ZA1 2017");
    // The lookup button depends on the focused field, so the focus change is processed and the
    // buttons are refreshed before the check. The subkey below gets the same steps.
    finestra->DetallDeclaracio190->Clau->setFocus();
    QCoreApplication::processEvents();
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->BotoF3->isEnabled());
    finestra->DetallDeclaracio190->Subclau->setFocus();
    QCoreApplication::processEvents();
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->BotoF3->isEnabled());
    CapturaFinestra(principal, QStringLiteral("190_2017_3_perceptores"));
    ASSERT_NO_FATAL_FAILURE(ClicaIConfirma(finestra->BotoSUP, 26010, QStringLiteral("190_2017_borrar_perceptor")));
    // Stands for the Ctrl key held during the click, which asks for the deletion of every payee
    // row instead of the one shown; the refusal is therefore 26009 and not 26010.
    finestra->PulsatCtrlAOperacio = true;
    ASSERT_NO_FATAL_FAILURE(ClicaIConfirma(finestra->BotoSUP, 26009));
    // Both refusals left the payee row in place.
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=404 AND R_NUM_DEC=1"), 1);

    // The payee page offers the perceptions only, and imports the shown payee's into declaration 1.
    Caixes caixes;
    const tDialegImportacio dialeg = ImportaAmb(finestra->Boto2LinA, QStringLiteral("PERCEPCIONES"),
                                                QStringLiteral("190_2017_4_importar_percepciones"));
    ASSERT_TRUE(dialeg.Mostrat);
    // The payee page gives a key with the import, and the summary origins such as payroll are not
    // offered for it.
    EXPECT_EQ(dialeg.Respostes, QStringList({"PERCEPCIONES"}));
    auto q = Connexio().Open("SELECT R_PER_DIN FROM TX190A WHERE R_EMPRESA=404 AND R_NUM_DEC=1");
    ASSERT_TRUE(q->Next());
    // The perception's 1300 replaced the copied 1200 in declaration 1, while declaration 0 keeps
    // its 1200 below.
    EXPECT_EQ(Money::fromVariant(q->Value(0)), Money(1300));
    q.reset();
    EXPECT_EQ(Casella("190", 404, "AN", 0, "D_002"), Money(1200));

    // From the summary page the later return goes after the landed confirmation.
    finestra->PageControl->setCurrentIndex(0);
    QCoreApplication::processEvents();
    {
        Caixes confirmacio({mr::Ok});
        confirmacio.Captura = QStringLiteral("190_2017_borrar_sustitutiva");
        Clica(finestra->BotoSUP);
        ASSERT_EQ(confirmacio.Textos.size(), 1);
        EXPECT_EQ(confirmacio.Textos.first(), TextDe(QStringLiteral("TXLANG01"), 46442));
    }
    // Declaration 1 goes together with its payee rows, declaration 0 keeps its own, and the window
    // is back on declaration 0.
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX190 WHERE D_EMPRESA=404 AND D_NUM_DEC=1"), 0);
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=404 AND R_NUM_DEC=1"), 0);
    EXPECT_EQ(Files("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=404 AND R_NUM_DEC=0"), 1);
    EXPECT_FALSE(finestra->EsComplementaria());
}

// On the summary page the payroll origin is offered once, text 25804, before the perceptions.
TEST_F(Retencions2017ProgramaTest, Model190OffersOnePayrollOrigin)
{
    Empresa(405, QStringLiteral("190"));
    Fila("TX190", {{"D_EMPRESA", 405}, {"D_PERIODO", "AN"}, {"D_NUM_DEC", 0}});
    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio190MF>(QStringLiteral("190"), 405, peAnual);
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->Boto2LinA->isEnabled());
    const tDialegImportacio dialeg =
        ImportaAmb(finestra->Boto2LinA, QString(), QStringLiteral("190_2017_5_importar_resumen"));
    ASSERT_TRUE(dialeg.Mostrat);
    EXPECT_EQ(dialeg.Respostes.count(QStringLiteral("SALARO7")), 1) << dialeg.Respostes.join(u' ').toStdString();
    EXPECT_FALSE(dialeg.Respostes.contains(QStringLiteral("SALARO7M61")));
    // Declaration 0 has no original return to import from, so payroll is chosen ahead of the
    // perceptions.
    EXPECT_EQ(dialeg.Preseleccionat, "SALARO7");
    EXPECT_TRUE(dialeg.Textos.contains(TextDe(QStringLiteral("TXLANG01"), 25804))) << dialeg.Textos.join(u'|').toStdString();
}

// A user whose level only reads model 190 may neither import nor delete a payee.
TEST_F(Retencions2017ProgramaTest, AReadLevelUserMayNeitherImportNorDeleteOnModel190)
{
    Empresa(406, QStringLiteral("190"));
    Fila("TX190", {{"D_EMPRESA", 406}, {"D_PERIODO", "AN"}, {"D_NUM_DEC", 0}});
    Fila("TX190A", {{"R_EMPRESA", 406}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", "12345678Z"},
                    {"R_NOMBRE", "GARCIA LOPEZ ANA"}, {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1}, {"R_EJER_DEV", 2017}});
    // The rows are written before the change of user, and the window is opened afterwards so that
    // it takes the reader's level.
    ASSERT_NO_FATAL_FAILURE(EntraComLector2017(QStringLiteral("L190"), QStringLiteral("Lectura 190 2017"), cOperacioFinestra190));

    auto* finestra = ObreDeclaracio<ed2017::TTXMantenimentDeclaracio190MF>(QStringLiteral("190"), 406, peAnual);
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->Boto2LinA->isEnabled());
    EXPECT_FALSE(finestra->BotoINS->isEnabled());
    finestra->PageControl->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // Checked again on the payee page, where the button states are set by a separate rule that
    // also switches off deletion.
    EXPECT_FALSE(finestra->Boto2LinA->isEnabled());
    EXPECT_FALSE(finestra->BotoSUP->isEnabled());
    CapturaFinestra(principal, QStringLiteral("190_2017_6_solo_lectura"));
    // The reader's window is closed before the supervisor comes back, so that no window opened at
    // the lower level stays for later tests.
    finestra->close();
    QCoreApplication::processEvents();

    TornaSupervisor();
}

}  // namespace

int main(int argc, char** argv)
{
    return ExecutaProves2017(argc, argv);
}
