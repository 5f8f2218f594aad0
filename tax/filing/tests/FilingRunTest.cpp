#include "M72.Defs.Entorn.h"
#include "FilingFixture.h"
#include "WriterTestFields.h"

#include "DbTransactionScope.h"
#include "FilingDataValidator.h"
#include "WinPaths.h"

#include <QDir>

namespace {

using FilingRunTest = FilingBDTest;

// A company whose filing data pass the check, so the run asks nothing.
QList<std::pair<QString, QVariant>> EmpresaCompleta(const QString& parNif, const QString& parNom)
{
    // The phone, the representative's NIF and name, and the fiscal address are all filled because
    // a gap brings up message 2940. Tests append further fields such as E_LETRAS to the returned
    // list, or pass an empty NIF to provoke that message.
    return {{"E_NIF", parNif},           {"E_NOMBRE", parNom},        {"E_TELEFONO", "931234567"},
            {"E_NIF_REP", "12345678Z"},  {"E_REPNOMBR", "ROCA, PERE"}, {"E_DOM_FIS", "MAJOR 1"},
            {"E_LOC_FIS", "08001 BARCELONA"}};
}

// A file that cannot be opened gives the text "(no file)" and not an empty array, so a comparison
// tells a missing file from an empty one.
QByteArray Llegeix(const QString& parRutaWindows)
{
    QFile fitxer(winpaths::toLocal(parRutaWindows));
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray("(no file)");
}

// Records the message boxes of the run and answers them.
struct Missatges {
    // Messages stay in the order shown and are not cleared between runs, so a test with several
    // runs compares the accumulated list or looks at the last entry.
    QList<tTXMissatgeValidacio> Vistos;
    // Read when a message is shown, not when the hooks are installed, so a test can change the
    // answer between two runs.
    int Resposta = mrTXOk;
    QStringList Oberts;
    // Both hooks capture this, so the object must stay alive and in the same place for as long as
    // a run can call them. Call it before the first run of the case.
    void Installa()
    {
        EntornTelematic().Pregunta = [this](const tTXMissatgeValidacio& m) {
            Vistos << m;
            return Resposta;
        };
        EntornTelematic().ObreDocument = [this](const QString& d) { Oberts << d; };
    }
    // Gives the message numbers in order with repeats kept, so an equality check also proves that
    // no further message appeared.
    QList<int> Numeros() const
    {
        QList<int> numeros;
        for (const auto& m : Vistos)
            numeros << m.NumTexte;
        return numeros;
    }
};

TEST_P(FilingRunTest, SingleFileKindWritesPresentedReturnsAndMarksThem)
{
    Missatges missatges;
    missatges.Installa();
    Empresa(40, EmpresaCompleta("B40404040", "CUARENTA SL"));
    Declaracio("115", 40, "1T", 0, {{"D_005", Imp("12.5")}, {"D_FECHA", QDate(2018, 4, 20)}});
    Declaracio("115", 40, "2T", 0, {{"D_005", Imp("12.5")}});  // not presented: never filed

    tTXOpcionsTelematic opcions;
    opcions.Periodo = "1T";
    opcions.NumeroEmpresa = "40";
    const auto escriptor = DonaClasseTelematic("tTXT115");
    // The name is the model followed by the company number padded to four digits: 115 and 40 give
    // 1150040.TXT.
    EXPECT_EQ(NomFitxerTelematic(*escriptor, opcions), "1150040.TXT");
    const tTXResultatTelematic resultat = ExecutaTelematic(*escriptor, opcions);
    EXPECT_EQ(resultat.Escrites, 1);
    EXPECT_TRUE(resultat.EmpresesNoEscrites.isEmpty());
    EXPECT_EQ(Llegeix("C:\\AEAT\\1150040.TXT"), Escriu("tTXT115", "1T", 40));
    // The run itself sets the mark to "S"; the return was inserted without one.
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX115 WHERE D_EMPRESA=40 AND D_PERIODO='1T'").toString(), "S");
    EXPECT_TRUE(missatges.Vistos.isEmpty());

    // The 2T return has no D_FECHA, so nothing qualifies and the run says so with 40059 without
    // writing anything.
    opcions.Periodo = "2T";
    EXPECT_EQ(ExecutaTelematic(*escriptor, opcions).Escrites, 0);
    EXPECT_EQ(missatges.Numeros(), QList<int>{40059});
    // The 1T return is dated 20/04/2018, one day before the date asked here. With a date in the
    // options the notice expected is 40058, not 40059.
    opcions.Fecha = "21/04/2018";
    opcions.Periodo = "1T";
    EXPECT_EQ(ExecutaTelematic(*escriptor, opcions).Escrites, 0);
    EXPECT_EQ(missatges.Numeros(), (QList<int>{40059, 40058}));
}

// The annual summaries go through the same run: the payee-less declaration of each is filed
// and marked presented, and a refused one is listed with its reason and marked nothing.
TEST_P(FilingRunTest, AnnualSummariesAreFiledAndARefusedOneIsListed)
{
    Missatges missatges;
    missatges.Installa();
    Empresa(189, EmpresaCompleta("B12345674", "RESUMENES SL"));
    // One company serves the four models, since each model has its own table, TX180 to TX193, and
    // its own file name.
    for (const char* model : {"180", "184", "190", "193"}) {
        Declaracio(model, 189, "AN", 0, {{"D_FECHA", QDate(2019, 1, 20)}});
        tTXOpcionsTelematic opcions;
        opcions.Periodo = "AN";
        opcions.NumeroEmpresa = "189";
        const tTXResultatTelematic resultat =
            ExecutaTelematic(*DonaClasseTelematic(QStringLiteral("tTXT") + model), opcions);
        EXPECT_EQ(resultat.Escrites, 1) << model;
        const QByteArray fitxer = Llegeix(QStringLiteral("C:\\AEAT\\") + QLatin1String(model) + "0189.TXT");
        EXPECT_EQ(fitxer, Escriu(QStringLiteral("tTXT") + model, "AN", 189)) << model;
        // A fixed size beside the comparison with Escriu catches a fault that would change both
        // sides alike, such as a writer that yields nothing.
        EXPECT_EQ(fitxer.size(), 502) << model;
        EXPECT_EQ(Valor(QStringLiteral("SELECT D_IND_PRE FROM TX%1 WHERE D_EMPRESA=189").arg(QLatin1String(model))).toString(),
                  "S")
            << model;
    }

    // A separate company keeps the refused 190 apart from the one filed in the loop, so the
    // queries by D_EMPRESA see one return each.
    Empresa(179, EmpresaCompleta("B12345674", "RECHAZADA SL"));
    Declaracio("190", 179, "AN", 0, {{"D_FECHA", QDate(2019, 1, 20)}});
    // The payee row carries the same company, period and number as the declaration above. Its NIF
    // has a wrong letter: 12345678 mod 23 is 14, which gives Z, not A. The lambda is called on the
    // spot to build the row as one argument.
    Insereix("TX190A", [] {
        tM72Opcions o;
        for (const auto& [c, v] : QList<std::pair<QString, QVariant>>{
                 {"R_EMPRESA", 179}, {"R_PERIODO", "AN"}, {"R_NUM_DEC", 0}, {"R_NIF_DEC", "12345678A"},
                 {"R_CLAVE", "A"}, {"R_SUBCLAVE", 1}, {"R_EJER_DEV", 2018}, {"R_PER_DIN", Imp("100")}})
            o.fPosaValorOpcio(c, v);
        return o;
    }());
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "AN";
    opcions.NumeroEmpresa = "179";
    const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXT190"), opcions);
    EXPECT_EQ(resultat.Escrites, 0);
    EXPECT_EQ(resultat.EmpresesNoEscrites, QStringList{"0179"});
    // ASSERT stops the case here if the list is empty, because the next line reads its first
    // element.
    ASSERT_EQ(resultat.Motius.size(), 1);
    EXPECT_TRUE(resultat.Motius.at(0).contains("R_NIF_DEC")) << resultat.Motius.at(0).toStdString();
    // An unmarked return may hold null or blanks, and either is accepted.
    EXPECT_TRUE(Valor("SELECT D_IND_PRE FROM TX190 WHERE D_EMPRESA=179").isNull()
                || Valor("SELECT D_IND_PRE FROM TX190 WHERE D_EMPRESA=179").toString().trimmed().isEmpty());
}

// Four returns of one company and period differ in number, date and reference, so the file and the
// mark show which one was chosen.
TEST_P(FilingRunTest, LaterReturnsWithoutDateFileTheLatestPresentedOneAndMarkItsOwnNumber)
{
    Missatges missatges;
    missatges.Installa();
    Empresa(41, EmpresaCompleta("B41414141", "CUARENTA Y UNO SL"));
    // Numbers 0, 1 and 2 are dated 10, 11 and 12 July, and number 3 has no date. Among the later
    // returns, 1 to 3, the highest dated one is therefore 2.
    for (int numero = 0; numero <= 3; ++numero)
        Declaracio("111", 41, "2T", numero,
                   {{"D_030", Imp("10")}, {"D_REF_COMP", QStringLiteral("11100000000%1").arg(numero)},
                    {"D_FECHA", numero < 3 ? QVariant(QDate(2018, 7, 10 + numero)) : QVariant()}});
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "2T";
    opcions.NumeroEmpresa = "41";
    opcions.Declaraciones = "C";
    const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXT111"), opcions);
    EXPECT_EQ(resultat.Escrites, 1);
    const QByteArray fitxer = Llegeix("C:\\AEAT\\1110041.TXT");
    // Fourteen bytes from offset 865: an X, the twelve digits of the reference built for number 2,
    // 111000000002, and one blank.
    EXPECT_EQ(fitxer.mid(328 + 537, 14), "X111000000002 ");
    // This gives the number of a marked return, and the count below proves that it is the only
    // one. A mark on number 0 or 1 would pass unseen without both checks.
    EXPECT_EQ(Valor("SELECT D_NUM_DEC FROM TX111 WHERE D_EMPRESA=41 AND D_IND_PRE='S'").toInt(), 2);
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX111 WHERE D_EMPRESA=41 AND D_IND_PRE='S'"), 1);
}

TEST_P(FilingRunTest, PrintingTheOfficialFormMarksNothingAndOrdinaryFilingSkipsPrintedCompanies)
{
    Missatges missatges;
    missatges.Installa();
    // The setting belongs to the process, not to the fixture, so it is taken away again at the end
    // of the case.
    PosaVariableEntorn("TAXORA_REDIRECCIO_AEAT", "https://redir.example.com");
    QStringList demanades;
    // Answers in place of the network and notes each address asked. The reply holds a prefix,
    // Q9REDIR$, and then an address whose {fichero} the run replaces with the file name, as the
    // check of Oberts shows.
    EntornTelematic().DescarregaAdreca = [&](const QString& adreca) -> std::optional<QByteArray> {
        demanades << adreca;
        return QByteArray("Q9REDIR$https://www1.agenciatributaria.gob.es/imprime?f={fichero}");
    };
    auto empresa = EmpresaCompleta("B42424242", "CUARENTA Y DOS SL");
    // The presentation mode is kept per model: E_111_PRE concerns the 111 alone.
    empresa << std::pair<QString, QVariant>("E_111_PRE", "P");
    Empresa(42, empresa);
    Declaracio("111", 42, "3T", 0, {{"D_030", Imp("10")}, {"D_PAG", "C"}, {"D_IBAN", cIban}, {"D_FECHA", QDate(2018, 10, 1)}});

    tTXOpcionsTelematic opcions;
    opcions.Periodo = "3T";
    opcions.NumeroEmpresa = "42";
    // Printing writes the file to the filing folder and counts it in Escrites, as filing does, but
    // D_IND_PRE must stay empty.
    const tTXResultatTelematic impres = ImprimeixFormulariOficial("111", opcions);
    EXPECT_EQ(impres.Escrites, 1);
    const QByteArray fitxer = Llegeix("C:\\AEAT\\1110042.TXT");
    EXPECT_EQ(fitxer.mid(328 + 12, 1), "I");  // a pre-declaration keeps "I"
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX111 WHERE D_EMPRESA=42").toString(), "");
    // Exactly one address is fetched for the single return. ASSERT guards the index on the next
    // line.
    ASSERT_EQ(demanades.size(), 1);
    EXPECT_TRUE(demanades[0].endsWith("id=i111_2017"));
    EXPECT_EQ(missatges.Oberts, QStringList{"https://www1.agenciatributaria.gob.es/imprime?f=1110042.TXT"});
    EXPECT_EQ(missatges.Numeros(), QList<int>{40101});

    // Ordinary filing leaves out the companies whose presentation mode is "P".
    EXPECT_EQ(ExecutaTelematic(*DonaClasseTelematic("tTXT111"), opcions).Escrites, 0);
    // Printing left the return unmarked and dated, so the mode "P" is what keeps it out here. The
    // list still holds the 40101 of the printing, hence last().
    EXPECT_EQ(missatges.Numeros().last(), 40059);
    TreuVariableEntorn("TAXORA_REDIRECCIO_AEAT");
}

TEST_P(FilingRunTest, DirectKindNeedsACompanyAndOpensTheSubmissionPage)
{
    Missatges missatges;
    missatges.Installa();
    PosaVariableEntorn("TAXORA_REDIRECCIO_AEAT", "https://redir.example.com");
    EntornTelematic().DescarregaAdreca = [](const QString&) -> std::optional<QByteArray> {
        return QByteArray("Q9REDIR$https://www1.agenciatributaria.gob.es/presenta?f={fichero}");
    };
    const auto directe = DonaClasseTelematic("tTXTE130");
    // NumeroEmpresa is left empty on purpose: the direct kind refuses to run for all companies and
    // answers with 40062.
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "1T";
    EXPECT_EQ(ExecutaTelematic(*directe, opcions).Escrites, 0);
    EXPECT_EQ(missatges.Numeros(), QList<int>{40062});

    Empresa(45, EmpresaCompleta("B45454545", "CUARENTA Y CINCO SL"));
    Declaracio("130", 45, "1T", 0, {{"D_019", Imp("99")}, {"D_FECHA", QDate(2018, 4, 2)}});
    opcions.NumeroEmpresa = "45";
    opcions.CarpetaDestino = "C:\\OTRA\\";  // the direct kind always writes to the filing folder
    const tTXResultatTelematic resultat = ExecutaTelematic(*directe, opcions);
    EXPECT_EQ(resultat.Escrites, 1);
    // The direct class tTXTE130 must give the same bytes as tTXT130, in C:\AEAT and not in the
    // C:\OTRA asked for.
    EXPECT_EQ(Llegeix("C:\\AEAT\\1300045.TXT"), Escriu("tTXT130", "1T", 45));
    // The first number is left from the refused run above; the second run adds only 40101.
    EXPECT_EQ(missatges.Numeros(), (QList<int>{40062, 40101}));
    EXPECT_EQ(missatges.Vistos.last().Texte, QString::fromUtf8("Se ha generado el archivo C:\\AEAT\\1300045.TXT."));
    EXPECT_EQ(missatges.Oberts, QStringList{"https://www1.agenciatributaria.gob.es/presenta?f=1300045.TXT"});
    TreuVariableEntorn("TAXORA_REDIRECCIO_AEAT");
}

TEST_P(FilingRunTest, IncompleteCompanyDataStopTheRunWhenTheUserCancels)
{
    Missatges missatges;
    missatges.Installa();
    missatges.Resposta = mrTXCancel;
    // Only the NIF and the name are given, so several gaps exist at once.
    Empresa(46, {{"E_NIF", "B46464646"}, {"E_NOMBRE", "SIN DATOS SL"}});
    Declaracio("123", 46, "1T", 0, {{"D_008", Imp("3")}, {"D_FECHA", QDate(2018, 4, 2)}});
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "1T";
    opcions.NumeroEmpresa = "46";
    const auto escriptor = DonaClasseTelematic("tTXT123");
    QFile::remove(winpaths::toLocal("C:\\AEAT\\1230046.TXT"));  // the other engine's case wrote it
    const tTXResultatTelematic cancellat = ExecutaTelematic(*escriptor, opcions);
    EXPECT_TRUE(cancellat.Cancellat);
    EXPECT_EQ(Llegeix("C:\\AEAT\\1230046.TXT"), "(no file)");
    // All the gaps of the company come together in one message 2940. ASSERT protects the reads of
    // Vistos[0] below.
    ASSERT_EQ(missatges.Numeros(), QList<int>{2940});
    EXPECT_TRUE(missatges.Vistos[0].Texte.contains(QString::fromUtf8("Empresa 46: Falta el NIF o el nombre del representante")));
    EXPECT_TRUE(missatges.Vistos[0].Texte.contains(QString::fromUtf8("Empresa 46: Falta el teléfono")));

    missatges.Resposta = mrTXOk;  // OK writes the file with the data as they are
    // The same return is still available after the cancelled run, so cancelling neither marked nor
    // consumed it.
    EXPECT_EQ(ExecutaTelematic(*escriptor, opcions).Escrites, 1);
}

// No file can carry a declarant without a NIF: its warning ends the run even when the user
// answers OK, and nothing is written.
TEST_P(FilingRunTest, ADeclarantWithoutNifStopsTheRunWhateverTheAnswer)
{
    Missatges missatges;
    missatges.Installa();
    missatges.Resposta = mrTXOk;
    // Everything but the NIF is complete, so the missing NIF is the only cause for the stop.
    auto datos = EmpresaCompleta("", "SIN NIF SL");
    Empresa(57, datos);
    Declaracio("123", 57, "1T", 0, {{"D_008", Imp("3")}, {"D_FECHA", QDate(2018, 4, 2)}});
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "1T";
    opcions.NumeroEmpresa = "57";
    QFile::remove(winpaths::toLocal("C:\\AEAT\\1230057.TXT"));  // the other engine's case
    const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXT123"), opcions);
    // Cancellat is true although the answer was OK, so the flag means that the run stopped at the
    // check, not that the user pressed Cancel.
    EXPECT_TRUE(resultat.Cancellat);
    EXPECT_EQ(resultat.Escrites, 0);
    EXPECT_EQ(Llegeix("C:\\AEAT\\1230057.TXT"), "(no file)");
    ASSERT_EQ(missatges.Numeros(), QList<int>{2940});
    // 2901 is the text of the single fault, listed with its company inside message 2940.
    EXPECT_TRUE(missatges.Vistos[0].Texte.contains(QStringLiteral("Empresa 57: ") + TexteValidacio(2901)))
        << missatges.Vistos[0].Texte.toStdString();
}

TEST_P(FilingRunTest, RefusedDeclarationIsListedWithItsReasonAndLeavesNoFile)
{
    Missatges missatges;
    missatges.Installa();
    Empresa(47, EmpresaCompleta("B47474747", "CUARENTA Y SIETE SL"));
    // D_004 of -1 is what makes the writer refuse the return. The company data are complete, so
    // the check before writing shows nothing.
    Declaracio("123", 47, "2T", 0, {{"D_004", Imp("-1")}, {"D_008", Imp("3")}, {"D_FECHA", QDate(2018, 7, 2)}});
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "2T";
    opcions.NumeroEmpresa = "47";
    QFile::remove(winpaths::toLocal("C:\\AEAT\\1230047.TXT"));
    const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXT123"), opcions);
    EXPECT_EQ(resultat.Escrites, 0);
    EXPECT_EQ(resultat.EmpresesNoEscrites, QStringList{"0047"});
    EXPECT_EQ(Llegeix("C:\\AEAT\\1230047.TXT"), "(no file)");
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX123 WHERE D_EMPRESA=47").toString(), "");
    ASSERT_EQ(missatges.Numeros(), QList<int>{40060});
    // The text has a first line with the padded numbers of the refused companies and then, after a
    // line break, one reason for the company.
    EXPECT_EQ(missatges.Vistos[0].Texte,
              QString::fromUtf8("No se han generado las declaraciones de las empresas 0047.\r\nEmpresa 0047: el campo D_004 "
                                "de la página 1 tiene un valor negativo en una casilla que no admite signo."));
    EXPECT_EQ(missatges.Vistos[0].Titol, QString::fromUtf8("Presentación telemática del modelo 123"));

    // A file of the same name from before stays as it was, in the single-file and direct kinds.
    const QByteArray anterior = "<T1230" "20182T0000>anterior\r\n";
    // Both kinds get the same old content under the very name that the run would use, so a run
    // that truncated the file before the refusal would be noticed.
    for (const char* classe : {"tTXT123", "tTXTE123"}) {
        {
            // The inner block closes the file, and so flushes it, before the run starts.
            QFile fitxer(winpaths::toLocal("C:\\AEAT\\1230047.TXT"));
            ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
            fitxer.write(anterior);
        }
        missatges.Oberts.clear();
        const tTXResultatTelematic refusada = ExecutaTelematic(*DonaClasseTelematic(classe), opcions);
        EXPECT_EQ(refusada.Escrites, 0) << classe;
        EXPECT_TRUE(refusada.Fitxers.isEmpty()) << classe;
        EXPECT_EQ(Llegeix("C:\\AEAT\\1230047.TXT"), anterior) << classe;
        EXPECT_TRUE(missatges.Oberts.isEmpty()) << classe;  // the old file is not submitted
        EXPECT_EQ(missatges.Numeros().last(), 40060) << classe;
    }
}

TEST_P(FilingRunTest, BatchByPaymentReferenceWritesPaymentAndControlFiles)
{
    Missatges missatges;
    missatges.Installa();
    // Lower case on purpose: the first line of the control file must show B6000000A. The update
    // goes straight to the table, so the context is refreshed before the run.
    Connexio().ExecSQL("UPDATE TXINI SET I_NIF_PRES='b6000000a'");
    context->RefrescaValorsTaulaINI();
    auto empresa = EmpresaCompleta("B43434343", "CUARENTA Y TRES SL");
    empresa << std::pair<QString, QVariant>("E_LETRAS", "ABCD") << std::pair<QString, QVariant>("E_ADM_FIS", "08001")
            << std::pair<QString, QVariant>("E_IBAN_BCO", "es12345678901234567890");
    Empresa(43, empresa);
    Empresa(44, EmpresaCompleta("B44444444", "CUARENTA Y CUATRO SL"));
    Declaracio("123", 43, "4T", 0,
               {{"D_008", Imp("80.25")}, {"D_PAG", "N"}, {"D_NRC", "1234567890123456789012"}, {"D_FECHA", QDate(2019, 1, 20)}});
    // This return has no D_NRC and its company no letters, tax office or account. It must drop out
    // of the batch without stopping the one of company 43.
    Declaracio("123", 44, "4T", 0, {{"D_008", Imp("5")}, {"D_PAG", "N"}, {"D_FECHA", QDate(2019, 1, 20)}});

    tTXOpcionsTelematic opcions;
    opcions.Periodo = "4T";
    opcions.Fecha = "20/01/2019";
    opcions.FormaPago = "N";
    const auto lots = DonaClasseTelematic("tTXLE123");
    // With no company in the options the name shows eeee where the four digits would go.
    EXPECT_EQ(NomFitxerTelematic(*lots, opcions), "123eeee.TXT");
    const tTXResultatTelematic resultat =
        ExecutaTelematic(*lots, opcions, [] { return QDateTime(QDate(2019, 1, 21), QTime(9, 5, 3)); });
    EXPECT_EQ(resultat.Escrites, 1);
    EXPECT_EQ(resultat.EmpresesNoEscrites, QStringList{"0044"});
    // The batch folder is named from the model, the date in the options, the clock's date and its
    // time. 20/01/2019 and 21/01/2019 at 9:05:03 give 123-200119-210119-905: the hour has no
    // leading zero and the seconds are left out. The clock is passed in so that this name is
    // fixed.
    EXPECT_EQ(Llegeix("C:\\Aeat\\Lotes\\Enviar\\123-200119-210119-905\\1230043.TXT"), Escriu("tTXT123", "4T", 43));
    // Payment line: model, year, period, "E", kind, NIF, letters, tax office, three times the
    // amount with a "0" and the bank account between, date, reference, 27 blanks.
    EXPECT_EQ(Llegeix("C:\\Aeat\\NRC.TXT"), QByteArray("12320184TEIB43434343ABCD08001000000008025000000008025"
                                                       "0ES123456789012345678000000008025201901201234567890123456789012")
                                                + QByteArray(27, ' ') + "\r\n");
    // The control file lists the presenter's NIF, the folder to send, the payment file and the
    // result folders. The batch name ends each folder but NOTRATABLES, which is shared.
    EXPECT_EQ(Llegeix("C:\\Aeat\\Lotes\\lotes123.TXT"),
              "B6000000A\r\n"
              "C:\\Aeat\\Lotes\\Enviar\\123-200119-210119-905\\\r\n"
              "C:\\Aeat\\NRC.TXT\r\n"
              "C:\\Aeat\\Lotes\\ACEPTADAS\\123-200119-210119-905\\\r\n"
              "C:\\Aeat\\Lotes\\RECHAZADAS\\123-200119-210119-905\\\r\n"
              "C:\\Aeat\\Lotes\\RESUMEN\\123-200119-210119-905\\\r\n"
              "C:\\Aeat\\Lotes\\ACEPTADOS\\123-200119-210119-905\\\r\n"
              "C:\\Aeat\\Lotes\\RECHAZADOS\\123-200119-210119-905\\\r\n"
              "C:\\Aeat\\Lotes\\NOTRATABLES\\\r\n"
              "C:\\Aeat\\Lotes\\LOG\\123-200119-210119-905\\\r\n");
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX123 WHERE D_EMPRESA=43 AND D_PERIODO='4T'").toString(), "S");
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX123 WHERE D_EMPRESA=44 AND D_PERIODO='4T'").toString(), "");
    EXPECT_EQ(missatges.Numeros(), QList<int>{40060});
    EXPECT_EQ(missatges.Oberts, QStringList{"https://www2.agenciatributaria.gob.es/static_files/common/internet/dep/"
                                            "aplicaciones/ov/porlotif.html?mod=123"});
}

// A return whose file cannot be written (a folder holds its name) is listed with the reason,
// left unmarked and out of the payment file; the other return of the batch is filed as usual.
TEST_P(FilingRunTest, AReturnWhoseFileCannotBeWrittenIsListedUnmarkedAndOutOfThePaymentFile)
{
    Missatges missatges;
    missatges.Installa();
    // The two returns are built alike, payment data included, so the blocked file name is the only
    // thing that sets company 75 apart.
    for (int empresa : {75, 76}) {
        auto dades = EmpresaCompleta(empresa == 75 ? "B75757575" : "B76767676", "EMPRESA SL");
        dades << std::pair<QString, QVariant>("E_LETRAS", "ABCD") << std::pair<QString, QVariant>("E_ADM_FIS", "08001")
              << std::pair<QString, QVariant>("E_IBAN_BCO", "es12345678901234567890");
        Empresa(empresa, dades);
        Declaracio("123", empresa, "4T", 0,
                   {{"D_008", Imp("10")}, {"D_PAG", "N"}, {"D_NRC", QStringLiteral("12345678901234567890%1").arg(empresa)},
                    {"D_FECHA", QDate(2019, 1, 19)}});
    }
    // The folder is worked out beforehand from the date in the options and the fixed clock below.
    // It must match the name that the run makes, or the blocked name would lie elsewhere and 75
    // would be filed.
    const QString lot = QStringLiteral("C:\\Aeat\\Lotes\\Enviar\\123-190119-210119-905\\");
    // Another batch case writes this same file, so it is removed lest its old content be read as
    // the result.
    QFile::remove(winpaths::toLocal(QStringLiteral("C:\\Aeat\\NRC.TXT")));
    // mkpath makes the batch folder and, inside it, a folder called 1230075.TXT, which no file can
    // replace.
    ASSERT_TRUE(QDir().mkpath(winpaths::toLocal(lot + "1230075.TXT")));

    tTXOpcionsTelematic opcions;
    opcions.Periodo = "4T";
    opcions.Fecha = "19/01/2019";
    opcions.FormaPago = "N";
    const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXL123"), opcions, [] {
        return QDateTime(QDate(2019, 1, 21), QTime(9, 5, 3));
    });
    EXPECT_EQ(resultat.Escrites, 1);
    EXPECT_EQ(resultat.EmpresesNoEscrites, QStringList{"0075"});
    ASSERT_EQ(resultat.Motius.size(), 1);
    EXPECT_TRUE(resultat.Motius.first().startsWith("Empresa 0075: No se ha podido sustituir el archivo"))
        << resultat.Motius.first().toStdString();
    EXPECT_EQ(Llegeix(lot + "1230076.TXT"), Escriu("tTXT123", "4T", 76));
    const QByteArray pagaments = Llegeix("C:\\Aeat\\NRC.TXT");
    // One payment line is 145 bytes: 116 of data, 27 blanks and the two of the line end. A second
    // line for company 75 would make it 290.
    EXPECT_EQ(pagaments.size(), 145);
    EXPECT_TRUE(pagaments.contains("B76767676")) << pagaments.toStdString();
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX123 WHERE D_EMPRESA=75 AND D_PERIODO='4T'").toString(), "");
    EXPECT_EQ(Valor("SELECT D_IND_PRE FROM TX123 WHERE D_EMPRESA=76 AND D_PERIODO='4T'").toString(), "S");
    EXPECT_EQ(missatges.Numeros(), QList<int>{40060});
    // The fixed clock gives the other engine's case the same folder, so the whole batch is cleared
    // away.
    QDir(winpaths::toLocal(lot)).removeRecursively();
}

TEST_P(FilingRunTest, BatchInOneFileByDirectDebit)
{
    Missatges missatges;
    missatges.Installa();
    Empresa(48, EmpresaCompleta("B48484848", "CUARENTA Y OCHO SL"));
    Empresa(49, EmpresaCompleta("B49494949", "CUARENTA Y NUEVE SL"));
    Declaracio("202", 48, "3P", 0, {{"D_003", Imp("1")}, {"D_PAG", "C"}, {"D_IBAN", cIban}, {"D_FECHA", QDate(2018, 12, 20)}});
    // An account of "0" is not accepted for a direct debit, so company 49 is refused while 48 is
    // still written.
    Declaracio("202", 49, "3P", 0, {{"D_003", Imp("2")}, {"D_PAG", "C"}, {"D_IBAN", "0"}, {"D_FECHA", QDate(2018, 12, 20)}});
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "3P";
    // With "M" the returns go into one file named by the model alone, 202.TXT, in the folder
    // given.
    opcions.FormatoGrabacion = "M";
    opcions.CarpetaDestino = "C:\\Aeat\\Lotes\\Uno\\";
    const auto lots = DonaClasseTelematic("tTXL202");
    EXPECT_EQ(NomFitxerTelematic(*lots, opcions), "202.TXT");
    const tTXResultatTelematic resultat = ExecutaTelematic(*lots, opcions);
    EXPECT_EQ(resultat.Escrites, 1);
    EXPECT_EQ(resultat.EmpresesNoEscrites, QStringList{"0049"});
    EXPECT_EQ(Llegeix("C:\\Aeat\\Lotes\\Uno\\202.TXT"), Escriu("tTXT202", "3P", 48));
    EXPECT_TRUE(missatges.Oberts.isEmpty());
}

// A batch of more companies than one read takes: the one file holds each return as its writer
// writes it alone, in company order, and each is marked presented; an undated return among
// them and a later return of a filed company are left as they were.
TEST_P(FilingRunTest, ABatchOfManyCompaniesHoldsEachReturnAsWrittenAloneAndMarksThemAll)
{
    Missatges missatges;
    missatges.Installa();
    // The companies run from 8101 to 8360, and the undated one is 8221, well inside the range and
    // not at either end.
    constexpr int cPrimera = 8101;
    constexpr int cEmpreses = 260;
    constexpr int cSenseData = cPrimera + 120;
    // One transaction covers all the inserts. It is committed before the run, which must find the
    // rows.
    DbTransactionScope dades(Connexio());
    for (int empresa = cPrimera; empresa < cPrimera + cEmpreses; ++empresa) {
        // The letter comes from the number mod 23, so every NIF passes the check: 30008101 mod 23
        // is 1, which gives R.
        const QString nif = QStringLiteral("%1").arg(30000000 + empresa) + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at((30000000 + empresa) % 23);
        Empresa(empresa, EmpresaCompleta(nif, QStringLiteral("GARCIA, PERSONA %1").arg(empresa)));
        // The amounts follow the company number, so no two returns are equal and a swapped or
        // repeated one changes the file.
        Declaracio("303", empresa, "08", 0,
                   {{"D_001", Imp("1000")}, {"D_002", Imp("21")}, {"D_003", Money(qint64(empresa) * 21).toVariant()},
                    {"D_071", Money(qint64(empresa) * 21).toVariant()}, {"D_PAG", "C"}, {"D_IBAN", cIban},
                    {"D_FECHA", empresa == cSenseData ? QVariant() : QVariant(QDate(2018, 9, 20))}});
    }
    // Number 1 of company 8102 is dated and could be filed, so only its number keeps it out of
    // this run.
    Declaracio("303", cPrimera + 1, "08", 1, {{"D_071", Imp("5")}, {"D_PAG", "C"}, {"D_IBAN", cIban}, {"D_FECHA", QDate(2018, 9, 21)}});
    dades.Commit();
    tTXOpcionsTelematic opcions;
    opcions.Periodo = "08";
    opcions.FormatoGrabacion = "M";
    opcions.CarpetaDestino = "C:\\Aeat\\Lotes\\Muchas\\";
    const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXL303"), opcions);
    QByteArray esperat;
    // Joined by rising company number, because the order of the returns in the file is part of
    // what is checked.
    for (int empresa = cPrimera; empresa < cPrimera + cEmpreses; ++empresa)
        if (empresa != cSenseData)
            esperat += Escriu("tTXT303", "08", empresa);
    EXPECT_EQ(resultat.Escrites, cEmpreses - 1);
    EXPECT_TRUE(resultat.EmpresesNoEscrites.isEmpty()) << resultat.EmpresesNoEscrites.join(u',').toStdString();
    // Compared inside EXPECT_TRUE so that a failure does not print both files, which hold 259
    // returns each.
    EXPECT_TRUE(Llegeix("C:\\Aeat\\Lotes\\Muchas\\303.TXT") == esperat);
    // The query has no company filter, so it relies on no other 303 for period 08 being marked in
    // the database.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TX303 WHERE D_PERIODO='08' AND D_NUM_DEC=0 AND D_IND_PRE='S'"), cEmpreses - 1);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM TX303 WHERE D_PERIODO='08' AND D_IND_PRE='S' AND "
                                    "(D_NUM_DEC=1 OR D_EMPRESA=%1)").arg(cSenseData)),
              0);
    // No message is expected, and any that came is reported with its text to explain the failure.
    for (const tTXMissatgeValidacio& m : missatges.Vistos)
        ADD_FAILURE() << m.Texte.toStdString();
}

// After its first companies a batch reads the columns their returns asked: returns further on
// that need others (the simplified regime's page and its complementary one, a refund to an
// account, a return without operations, a later return) are written as each alone.
TEST_P(FilingRunTest, ReturnsAfterTheFirstCompaniesThatAskOtherBoxesAreWrittenAsAlone)
{
    Missatges missatges;
    missatges.Installa();
    constexpr int cPrimera = 8501;
    constexpr int cEmpreses = 130;
    // The boxes that one company has in place of, or on top of, the common ones.
    struct Diferent {
        int Empresa;
        QList<std::pair<QString, QVariant>> Caselles;
    };
    // The first differing company is the 61st, so the batch begins with a long stretch of returns
    // that use the common boxes only. The last, at offset 129, is the final company of the batch,
    // 8630.
    const Diferent diferents[] = {
        {cPrimera + 60, {{"D_1COD", 1}, {"D_E1IAE", "659.1"}, {"D_1VI", Imp("1234.56")}, {"D_M1U01", Imp("3")}}},
        {cPrimera + 61, {{"D_1COD", 1}, {"D_3COD", 2}, {"D_3VI", Imp("20")}}},
        {cPrimera + 70, {{"D_071", Imp("-150")}, {"D_COBRO", "D"}, {"D_IBAN", "ES6000491500051234567892"}}},
        {cPrimera + 80, {{"D_001", Imp("0")}, {"D_003", Imp("0")}, {"D_071", Imp("0")}}},
        {cPrimera + 129, {{"D_1COD", 3}, {"D_1IC", 1.5}, {"D_1PIC", Imp("12.5")}}},
    };
    DbTransactionScope dades(Connexio());
    for (int empresa = cPrimera; empresa < cPrimera + cEmpreses; ++empresa) {
        const QString nif = QStringLiteral("%1").arg(30000000 + empresa) + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at((30000000 + empresa) % 23);
        Empresa(empresa, EmpresaCompleta(nif, QStringLiteral("GARCIA, PERSONA %1").arg(empresa)));
        QList<std::pair<QString, QVariant>> caselles = {
            {"D_001", Imp("1000")}, {"D_002", Imp("21")}, {"D_003", Money(qint64(empresa) * 21).toVariant()},
            {"D_071", Money(qint64(empresa) * 21).toVariant()}, {"D_PAG", "C"}, {"D_IBAN", cIban},
            {"D_FECHA", QDate(2018, 4, 20)}};
        for (const Diferent& d : diferents)
            if (d.Empresa == empresa)
                for (const auto& [camp, valor] : d.Caselles) {
                    // The common value is removed first, so a box appears once: company 8571 ends
                    // with D_071 at -150 and not with both amounts. The init capture is there
                    // because a structured binding cannot be captured by plain name before C++20.
                    caselles.removeIf([&camp = camp](const auto& c) { return c.first == camp; });
                    caselles.append({camp, valor});
                }
        Declaracio("303", empresa, "1T", 0, caselles);
    }
    // Only this company has a later return, and it uses D_1COD, which its own first return does
    // not.
    Declaracio("303", cPrimera + 90, "1T", 1,
               {{"D_1COD", 1}, {"D_REF_COMP", "3030000000001"}, {"D_071", Imp("5")}, {"D_PAG", "C"}, {"D_IBAN", cIban},
                {"D_FECHA", QDate(2018, 4, 21)}});
    dades.Commit();
    // "N" files the 130 first returns and "C" only the later one, from the same rows.
    for (const char* declaracions : {"N", "C"}) {
        SCOPED_TRACE(declaracions);
        tTXOpcionsTelematic opcions;
        opcions.Periodo = "1T";
        opcions.FormatoGrabacion = "M";
        opcions.Declaraciones = declaracions;
        // Without marks the first pass leaves the rows as they were for the second.
        opcions.MarcaPresentades = false;
        opcions.CarpetaDestino = "C:\\Aeat\\Lotes\\Diferents\\";
        const tTXResultatTelematic resultat = ExecutaTelematic(*DonaClasseTelematic("tTXL303"), opcions);
        const bool complementaries = QLatin1String(declaracions) == QLatin1String("C");
        QByteArray esperat;
        if (complementaries)
            esperat = Escriu("tTXT303", "1T", cPrimera + 90, true, 1);
        else
            for (int empresa = cPrimera; empresa < cPrimera + cEmpreses; ++empresa)
                esperat += Escriu("tTXT303", "1T", empresa);
        EXPECT_EQ(resultat.Escrites, complementaries ? 1 : cEmpreses);
        EXPECT_TRUE(resultat.EmpresesNoEscrites.isEmpty()) << resultat.EmpresesNoEscrites.join(u',').toStdString();
        const QByteArray escrit = Llegeix("C:\\Aeat\\Lotes\\Diferents\\303.TXT");
        // The sizes are compared apart because the next check tells only that the bytes differ,
        // not by how much.
        EXPECT_EQ(escrit.size(), esperat.size());
        EXPECT_TRUE(escrit == esperat);
    }
    for (const tTXMissatgeValidacio& m : missatges.Vistos)
        ADD_FAILURE() << m.Texte.toStdString();
}

// The two engines share the folders on disk, so what one case writes is still there when its twin
// runs.
INSTANTIATE_TEST_SUITE_P(Engines, FilingRunTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
