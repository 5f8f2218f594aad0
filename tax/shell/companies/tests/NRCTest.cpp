// NRC files: the request's records built from presented returns, compared byte for byte with
// records written by hand, and a hand-made answer file stored into the returns; Firebird and
// MariaDB.

#include "EmpresaTXFixture.h"
#include "TX.Processos.NRC.h"
#include "TX.Processos.NRC_B.h"

#include "DialogControlState.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Missatges.h"
#include "M72.Defs.TaulaTemporal.h"
#include "WinPaths.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

// The records carry this IBAN in two pieces: the 20 digits of the account, whose first four are
// bank 2100, and "ES79" on its own further on.
const QString cIBAN = QStringLiteral("ES7921000813610123456789");

// Sets up four companies, each with a 303 return for the second quarter, that differ in one
// condition: presented or not, and at bank 2100 or at another. The static builders write the
// expected records position by position, apart from the code under test, so a shift of one
// character in either shows up as a difference. Request tests compare against them, and answer
// tests feed them in and read TX303 back.
class NRCTest : public EmpresaTXTest {
protected:
    void SetUp() override
    {
        EmpresaTXTest::SetUp();
        // A fatal failure or skip in the base class returns only from its own SetUp, so it has to
        // be asked for here before the connection is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        Neteja();
        // The presenter's tax number and account go into the header of the request. The settings
        // are refreshed right after, so that the context does not work with the values it read
        // before this update.
        Connexio().ExecSQL(QStringLiteral("UPDATE TXINI SET I_NIF_PRES='B99999999', I_IBAN_BCO='%1'").arg(cIBAN));
        context->RefrescaValorsTaulaINI();
        exercici = context->ValorINI(QStringLiteral("I_EJERCIC")).toInt();
        QString tipus;
        // The result of a model can be one box or a sum of boxes written with "+", which is why
        // Declaracio splits this text.
        DonaCasellaResultatModel(QStringLiteral("303"), tipus, casella);
        ASSERT_FALSE(casella.isEmpty());
        // Companies at bank 2100: 30 asks for an NRC, 31 has not presented, 32 asks and gets an error.
        Empresa(30, QStringLiteral("PEÑA Y ASOCIADOS SL"), QStringLiteral("E30000030"), cIBAN);
        Empresa(31, QStringLiteral("SIN PRESENTAR SA"), QStringLiteral("A11111111"), cIBAN);
        Empresa(32, QStringLiteral("CON ERROR SL"), QStringLiteral("B22222222"), cIBAN);
        // Presented and asking like company 30, but at another bank: it proves that the request
        // filters by the bank of the company's account.
        Empresa(33, QStringLiteral("OTRO BANCO SL"), QStringLiteral("B33333333"), QStringLiteral("ES9000491500051234567892"));
        Declaracio(30, QStringLiteral("'2018-07-20'"), QStringLiteral("S"));
        Declaracio(31, QStringLiteral("NULL"), QStringLiteral("S"));
        Declaracio(32, QStringLiteral("'2018-07-20'"), QStringLiteral("S"));
        Declaracio(33, QStringLiteral("'2018-07-20'"), QStringLiteral("S"));
    }
    void TearDown() override
    {
        // The context can be null when the base SetUp failed or skipped, and then there is nothing
        // to clean.
        if (context)
            Neteja();
    }
    void Neteja()
    {
        // This covers TX303 and companies 30 to 33 alone. A test that creates returns of another
        // model has to delete them itself.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX303 WHERE D_EMPRESA BETWEEN 30 AND 33"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TXEMP WHERE E_NUMERO BETWEEN 30 AND 33"));
    }
    void Empresa(int parNumero, const QString& parNom, const QString& parNIF, const QString& parIBAN)
    {
        tM72Opcions camps;
        camps.fPosaValorOpcio(QStringLiteral("E_NOMBRE"), parNom);
        camps.fPosaValorOpcio(QStringLiteral("E_NIF"), parNIF);
        camps.fPosaValorOpcio(QStringLiteral("E_IBAN_BCO"), parIBAN);
        camps.fPosaValorOpcio(QStringLiteral("E_LETRAS"), QStringLiteral("AB"));
        camps.fPosaValorOpcio(QStringLiteral("E_303"), QStringLiteral("S"));
        camps.fPosaValorOpcio(QStringLiteral("E_303_PER"), QStringLiteral("T"));
        CreaEmpresa(parNumero, camps);
    }
    // The 303 of "2T" with a result of 1,234.56.
    void Declaracio(int parEmpresa, const QString& parData, const QString& parSolicita)
    {
        tTXArraySQL sql;
        // The return is created by the program's own statements; giving the second quarter as both
        // first and last period limits them to that one.
        DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("303"), peTrimestre2, peTrimestre2, sql, context);
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), parEmpresa);
        ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
        // When the result is a sum, the whole amount goes into its first box, so the total is
        // 1,234.56 as long as creation leaves the others at zero.
        const QStringList caselles = casella.split(u'+');
        // The date goes into the statement as it comes, so callers pass either a quoted date or
        // the word NULL, which stands for a return not presented.
        Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET %1=1234.56, D_FECHA=%2, D_SOL_NRC='%3' WHERE D_EMPRESA=%4")
                               .arg(caselles.first().trimmed(), parData, parSolicita)
                               .arg(parEmpresa));
    }
    // An answer record "05" for a company of bank 2100.
    static QString Resposta(const QString& parModel, const QString& parPeriode, const QString& parNIF, const QString& parNRC,
                            const QString& parError)
    {
        // Counting from zero: model at 7, year at 10, period at 14, tax number at 18, and the
        // account at 99 after 72 blanks. The sequence number is 00001 in every record built here.
        QString r = QStringLiteral("0500001") + parModel + QStringLiteral("2018") + parPeriode + QStringLiteral("EI")
                    + parNIF.leftJustified(9) + QString(72, u' ') + QStringLiteral("21000813610123456789");
        // The NRC takes 22 characters from 140 and the error 5 from 162, padded with blanks on the
        // left; the country and check digits follow at 189, which makes 193 characters.
        r = r.leftJustified(140) + parNRC.leftJustified(22) + parError.rightJustified(5);
        return r.leftJustified(189) + QStringLiteral("ES79");
    }
    // The request's header and the detail of company 30, written from the record tables.
    static QString CapcaleraEsperada(const QString& parArxiu, const QDate& parData)
    {
        const QString data = parData.toString(QStringLiteral("yyyyMMdd"));
        // The third character, "1", marks a request, where an answer has "2". The presenter and
        // suffix start at 3, the file name at 54 and the bank at 74, followed by the date, which
        // appears twice.
        return (QStringLiteral("021") + QStringLiteral("B99999999-001").leftJustified(30) + u'1'
                + QStringLiteral("21000813610123456789") + parArxiu.leftJustified(20) + QStringLiteral("2100") + data
                + QStringLiteral("EI") + data + QStringLiteral("DR02") + QString(11, u' ') + QStringLiteral("ES79"))
            .leftJustified(256);
    }
    QString DetallEsperat(int parNumero) const
    {
        // The name fills 27 to 64 and the letters 65 to 68. The 17 digits after them end at 85, so
        // the last twelve, from 74, are the amount in cents: 1,234.56 gives 000000123456. The
        // account is at 99 and "ES79" at 189. parNumero is the place among the details, not the
        // company.
        return (QStringLiteral("05") + QString::number(parNumero).rightJustified(5, u'0') + QStringLiteral("303")
                + QString::number(exercici).rightJustified(4) + QStringLiteral("2TEI") + QStringLiteral("E30000030")
                + QStringLiteral("PEÑA Y ASOCIADOS SL").leftJustified(38) + QStringLiteral("AB  00000000000123456")
                + QString(13, u'0') + QStringLiteral("21000813610123456789") + QString(70, u' ') + QStringLiteral("ES79"))
            .leftJustified(256);
    }
    // An answer file's header for the presenter, bank 2100 and suffix 001.
    static QString CapcaleraResposta()
    {
        // Presenter, suffix and bank stand where the request has them; the rest is blank. These
        // are the fields the reception checks before it stores anything.
        return ((QStringLiteral("002") + QStringLiteral("B99999999-001").leftJustified(30)).leftJustified(74)
                + QStringLiteral("2100"))
            .leftJustified(256);
    }
    QString Camp(int parEmpresa, const char* parCamp)
    {
        // Blank, padded and null columns all read as an empty text, so a cleared request mark
        // compares equal to QString() on both engines.
        return Valor(QStringLiteral("SELECT %1 FROM TX303 WHERE D_EMPRESA=%2").arg(QLatin1String(parCamp)).arg(parEmpresa))
            .toString()
            .trimmed();
    }

    int exercici = 0;
    QString casella;
};

TEST_P(NRCTest, TheRequestListsThePresentedReturnsThatAskForOne)
{
    tTXSolicitudNRC solicitud;
    solicitud.Context = context;
    solicitud.Periode = QStringLiteral("2T");
    solicitud.Banc = QStringLiteral("2100");
    solicitud.Sufix = QStringLiteral("001");
    solicitud.Data = QDate(2018, 7, 23);
    // The name is made of the bank, the day and the month, without the year: 2100, 23 and 07 give
    // 21002307.TXT.
    solicitud.Arxiu = NomArxiuNRC(QStringLiteral("2100"), solicitud.Data);
    EXPECT_EQ(solicitud.Arxiu, QStringLiteral("21002307.TXT"));
    // Registres also sets Detalls, so the count is valid only after this call.
    const QStringList registres = solicitud.Registres();
    // Companies 30 and 32 qualify; 31 has no presentation date and 33 is at another bank. With
    // header and trailer that makes four records.
    ASSERT_EQ(solicitud.Detalls, 2);
    ASSERT_EQ(registres.size(), 4);
    EXPECT_EQ(registres.at(0), CapcaleraEsperada(QStringLiteral("21002307.TXT"), QDate(2018, 7, 23)));
    EXPECT_EQ(registres.at(1), DetallEsperat(1));
    EXPECT_EQ(registres.at(1).mid(74, 12), QStringLiteral("000000123456"));
    EXPECT_TRUE(registres.at(2).startsWith(QStringLiteral("0500002303")));
    // The trailer counts all four records, itself and the header included, then the two details,
    // then the total in cents: 2 x 123456 = 246912.
    EXPECT_EQ(registres.at(3), (QStringLiteral("08") + QStringLiteral("00004") + QStringLiteral("00002")
                                + QStringLiteral("000000246912")).leftJustified(256));
    // 258 bytes a record in Windows-1252.
    const QByteArray bytes = tTXSolicitudNRC::Bytes(registres);
    // Each record is 256 characters plus CR and LF. That holds only with one byte per character;
    // in UTF-8 the "Ñ" would take two and move everything after it.
    ASSERT_EQ(bytes.size(), 4 * 258);
    EXPECT_EQ(bytes.mid(256, 2), QByteArray("\r\n"));
    // The second record starts at 258, its name at 27, and "Ñ" is the third letter of "PEÑA"; its
    // Windows-1252 code is D1.
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(258 + 27 + 2)), 0xD1);

    // Another bank, or nothing presented: no record at all.
    solicitud.Banc = QStringLiteral("0182");
    // With no details the header and trailer are left out as well, and Detalls goes back from 2 to
    // 0 instead of keeping the earlier count.
    EXPECT_TRUE(solicitud.Registres().isEmpty());
    EXPECT_EQ(solicitud.Detalls, 0);
}

// The record and period rules are plain functions, so these tests need neither a database nor an
// engine parameter. Positions in the comments count from one, and mid counts from zero: positions
// 11-14 are mid(10, 4).
TEST(NRCRules, DetailsOfTheYearAndItsAmounts)
{
    struct Cas {
        const char* Periode;
        qint64 Centims;
        const char* Exercici;    // positions 11-14
        const char* PeriodeFitxer;
        const char* Import;      // positions 75-86
    };
    // An annual return is written as "0A" under the year before the one passed, so "AN" with 2018
    // gives 2017. Quarters and months keep both their code and the year.
    const Cas casos[] = {
        {"AN", 123456, "2017", "0A", "000000123456"},
        {"1T", 5, "2018", "1T", "000000000005"},
        {"01", 100000000, "2018", "01", "000100000000"},
    };
    for (const Cas& cas : casos) {
        // The amount is built from units of a hundredth of a cent, hence the factor: 5 cents are
        // 500 units and are written as 000000000005.
        const QString r = DetallSolicitudNRC(7, QStringLiteral("111"), 2018, QLatin1String(cas.Periode), QStringLiteral("b1234567ñ"),
                                             QStringLiteral("X"), QString(), Money::fromUnits(cas.Centims * 100), QStringLiteral("ES00"));
        ASSERT_EQ(r.size(), 256);
        EXPECT_EQ(r.mid(2, 5), QStringLiteral("00007"));
        EXPECT_EQ(r.mid(10, 4), QLatin1String(cas.Exercici)) << cas.Periode;
        EXPECT_EQ(r.mid(14, 2), QLatin1String(cas.PeriodeFitxer)) << cas.Periode;
        EXPECT_EQ(r.mid(74, 12), QLatin1String(cas.Import)) << cas.Periode;
        // A short account stays as it is, left-padded; no Spanish prefix.
        EXPECT_EQ(r.mid(99, 20), QStringLiteral("ES00").rightJustified(20));
        EXPECT_EQ(r.mid(189, 4), QStringLiteral("    "));
    }
    // In an IBAN the bank comes after the country and check digits; an account of 20 digits
    // without them starts with the bank.
    EXPECT_EQ(BancDeCompteNRC(cIBAN), QStringLiteral("2100"));
    EXPECT_EQ(BancDeCompteNRC(QStringLiteral("21000813610123456789")), QStringLiteral("2100"));
}

// The dialogs take the period question's codes and model 202's instalments, nothing else.
TEST(NRCRules, ThePeriodsTheDialogsTake)
{
    // Surrounding blanks are ignored and a month may have a single digit.
    for (const char* periode : {"1T", " 4T ", "AN", "1", "12", "1P", "2P", "3P"})
        EXPECT_TRUE(EsPeriodeNRC(QLatin1String(periode))) << periode;
    // Refused are a fifth quarter, a fourth or zero instalment, month 13, and "0A", which is the
    // code for an annual period inside the file, while the dialog takes "AN".
    for (const char* periode : {"", "5T", "4P", "0P", "13", "0A", "1X"})
        EXPECT_FALSE(EsPeriodeNRC(QLatin1String(periode))) << periode;
}

TEST_P(NRCTest, TheAnswerStoresEachNrcOrItsErrorInItsReturn)
{
    // One answer per situation: company 30 gets its NRC, 31 gets one without having presented, and
    // 32 gets error 7. The last record has "EMP" as its model, which after the "TX" prefix of the
    // return tables would spell TXEMP, the companies' table.
    QStringList registres{CapcaleraResposta(),
                          Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("E30000030"),
                                   QStringLiteral("NRC0123456789012345678"), QString()),
                          Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("A11111111"),
                                   QStringLiteral("NRC9999999999999999999"), QStringLiteral("0")),
                          Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("B22222222"), QString(),
                                   QStringLiteral("7")),
                          // Positions 8-10 never name another table.
                          Resposta(QStringLiteral("EMP"), QStringLiteral("2T"), QStringLiteral("E30000030"),
                                   QStringLiteral("X"), QString())};
    tTXRecepcioNRC recepcio;
    recepcio.Context = context;
    recepcio.Periode = QStringLiteral("2T");
    recepcio.Banc = QStringLiteral("2100");
    // The header has "001" and this is "1": the suffix is compared once padded.
    recepcio.Sufix = QStringLiteral("1");

    // A request file (third character "1") is no answer: nothing stored.
    QStringList peticio = registres;
    peticio[0][2] = u'1';
    // Code 2 stands for a file that is not an answer; the check comes before any record is stored,
    // as company 30 still has no NRC.
    EXPECT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(peticio)), 2);
    EXPECT_EQ(Camp(30, "D_NRC"), QString());
    struct Cas {
        int Caracter;
        QChar Valor;
        int Codi;
    };
    // Each case spoils one header character in a fresh copy, so a single check can fail: 5 lies in
    // the presenter's tax number (code 3), 76 in the bank (code 4) and 13 is the first digit of
    // the suffix (code 5).
    for (const Cas& cas : {Cas{5, u'X', 3}, Cas{76, u'9', 4}, Cas{13, u'9', 5}}) {
        QStringList altre = registres;
        altre[0][cas.Caracter] = cas.Valor;
        EXPECT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(altre)), cas.Codi) << cas.Caracter;
    }

    ASSERT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(registres)), 0) << recepcio.MissatgeError.toStdString();
    // The header is not counted. Of the four records only those of companies 30 and 32 change a
    // return.
    EXPECT_EQ(recepcio.Registres, 4);
    EXPECT_EQ(recepcio.Actualitzades, 2);
    EXPECT_EQ(Camp(30, "D_NRC"), QStringLiteral("NRC0123456789012345678"));
    EXPECT_EQ(Camp(30, "D_SOL_NRC"), QString());
    // An error takes the place of the NRC and clears the request mark as well, so the return no
    // longer counts as waiting for an answer.
    EXPECT_EQ(Camp(32, "D_NRC"), QStringLiteral("*** ERROR 7 ***"));
    EXPECT_EQ(Camp(32, "D_SOL_NRC"), QString());
    // Not presented: untouched.
    EXPECT_EQ(Camp(31, "D_NRC"), QString());
    EXPECT_EQ(Camp(31, "D_SOL_NRC"), QStringLiteral("S"));
    // Answered once: a second reading changes nothing.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_NRC='GUARDADO' WHERE D_EMPRESA=30"));
    // The first reading removed the request marks of 30 and 32, so the same file finds no return
    // waiting. The text written by hand just before would disappear if the record were stored
    // again.
    ASSERT_EQ(recepcio.Executa(tTXSolicitudNRC::Bytes(registres)), 0);
    EXPECT_EQ(recepcio.Actualitzades, 0);
    EXPECT_EQ(Camp(30, "D_NRC"), QStringLiteral("GUARDADO"));
}

// ---- The process dialogs

struct AvisNRC {
    // The text as the dialog passes it on; with the hook set in NRCProcesTest it is made of
    // message numbers plus any path.
    QString Text;
    tM72TipusMissatge Tipus;
    int Titol;
};

// Runs the dialogs without a screen. SetUp replaces the message texts, the notices and the list
// viewer with recorders, forgets the remembered settings and empties the working folder; a test
// then fills in Respostes, calls Executa and checks the returned parameters, the recorded notices
// or list, the file and the returns.
class NRCProcesTest : public NRCTest {
protected:
    void SetUp() override
    {
        NRCTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Each message becomes its own number, so the tests do not depend on wording or language.
        OnTextMissatge = [](int parText) { return QString::number(parText); };
        // ServeisNRC and OnTextMissatge are shared by the whole process, and these functions
        // capture the fixture; TearDown has to put both back before the fixture is destroyed.
        ServeisNRC().Avisa = [this](const QString& parText, tM72TipusMissatge parTipus, int parTitol) {
            avisos.push_back({parText, parTipus, parTitol});
        };
        ServeisNRC().MostraLlista = [this](const tM72LISRDef& parDefinicio, int parOperacio, const tM72Opcions& parOpcions) {
            llista = parDefinicio.NomClasse() + u' ' + QString::number(parOperacio) + u' '
                     + parOpcions.fBuscaValorOpcio(QStringLiteral("{PreviewDirecto}")).toString() + u' '
                     + parOpcions.fBuscaValorOpcio(QStringLiteral("CaptionVentana")).toString();
            // The list's table arrives as an address stored in an option; a missing option
            // converts to zero, hence the null check below.
            auto* taula = reinterpret_cast<tM72TaulaMemoria*>(
                parOpcions.fBuscaValorOpcio(QStringLiteral("TaulaTXVIR")).value<quintptr>());
            files.clear();
            if (!taula)
                return;
            // The width of the first column is where long records are cut. The rows are copied as
            // text because the tests look at them after the dialog has returned.
            amplada = taula->Field(0).Longitud;
            for (taula->First(); !taula->Eof(); taula->Next())
                files << taula->FieldValue(0).toString();
        };
        // Without this, a suffix or folder remembered by an earlier test would replace the
        // defaults that first use is expected to give.
        EsborraDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("TXNRC2100"), QString(), context);
        EsborraDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("IDDLG_TXNRSLF"), QString(), context);
        // The dialogs work with the Windows path, and the tests look at the local folder it maps
        // to. It is removed with all its contents so that a file found later was made by the
        // current test.
        carpeta = winpaths::toLocal(QStringLiteral("C:\\AEAT\\NRC\\"));
        QDir(carpeta).removeRecursively();
        // File name and header depend on the working date, so the expected name is worked out with
        // it and not written as a constant.
        data = DataTreballNRC(context);
        arxiu = NomArxiuNRC(QStringLiteral("2100"), data);
    }
    void TearDown() override
    {
        OnTextMissatge = nullptr;
        ServeisNRC() = tTXServeisNRC();
        NRCTest::TearDown();
    }
    static tM72Opcions Respostes(const QString& parPeriode, const QString& parBanc, const QString& parSufix,
                                 const QString& parArxiu, bool parLlista = false)
    {
        tM72Opcions o;
        o.fPosaValorOpcio(QStringLiteral("Tipus"), QStringLiteral("0"));
        o.fPosaValorOpcio(QStringLiteral("Periode"), parPeriode);
        o.fPosaValorOpcio(QStringLiteral("Banc"), parBanc);
        o.fPosaValorOpcio(QStringLiteral("Sufix"), parSufix);
        o.fPosaValorOpcio(QStringLiteral("Arxiu"), parArxiu);
        // The folder comes as the path of a node in the dialog's tree; the part before the drive
        // is not in the path the dialog remembers or shows in messages.
        o.fPosaValorOpcio(QStringLiteral("Carpeta"), QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\NRC\\"));
        // "S" asks for the list instead of the file, as pressing F4 in the dialog does.
        o.fPosaValorOpcio(QStringLiteral("{PulsadoF4EnTratamiento}"), parLlista ? QStringLiteral("S") : QStringLiteral("N"));
        return o;
    }
    tM72ParemetresProces Executa(tTXDialegNRC& parDialeg, const tM72Opcions& parRespostes)
    {
        tM72ParemetresProces p;
        p.Thread = context;
        p.Opcions = parRespostes;
        // The process reports through its parameters (result, control to focus, message), so the
        // whole structure is returned to the test.
        parDialeg.ExecutaProces(p);
        return p;
    }
    QByteArray Fitxer(const QString& parNom) const
    {
        QFile f(QDir(carpeta).filePath(parNom));
        // A missing file gives a text of its own, since an empty array has to mean a file that
        // exists and is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
    }
    void EscriuFitxer(const QString& parNom, const QByteArray& parBytes) const
    {
        QDir().mkpath(carpeta);
        QFile f(QDir(carpeta).filePath(parNom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(parBytes);
    }
    // The suffix and file name the dialog proposes for a bank typed in.
    std::pair<QString, QString> CanviaBanc(tTXDialegNRC& parDialeg, const QString& parBanc)
    {
        tM72EstatControl control;
        control.Nom = QStringLiteral("Banc");
        control.Text = parBanc;
        tM72Opcions resposta;
        QString missatge;
        // Imitates typing a bank: the dialog answers with the options to change, and the suffix
        // and file name are taken from there.
        EXPECT_TRUE(parDialeg.ValidaCanviControl(control, context, tM72Opcions(), resposta, missatge));
        return {resposta.fBuscaValorOpcio(QStringLiteral("Sufix")).toString(),
                resposta.fBuscaValorOpcio(QStringLiteral("Arxiu")).toString()};
    }

    std::vector<AvisNRC> avisos;
    QString llista;
    QStringList files;
    int amplada = 0;
    QString carpeta;
    QDate data;
    QString arxiu;
};

TEST_P(NRCProcesTest, TheRequestDialogWritesTheBanksFileAndRemembersItsSuffix)
{
    // Only company 30 asks for an NRC here.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX303 SET D_SOL_NRC='' WHERE D_EMPRESA=32"));
    TTXNRSLF dialeg;
    const tM72LisrDefArrayObjecteFormulari objectes = dialeg.DefineixPreguntes(context);
    QStringList noms;
    for (const tM72DialegDefObjecteFormulari& o : objectes)
        noms << o.Name;
    // The first question has no name; it is the heading, checked through its tag and colour.
    EXPECT_EQ(noms, (QStringList{"", "Tipus", "Periode", "Banc", "Sufix", "Arxiu", "Carpeta", "{MostrarF4enTratamiento}"}));
    EXPECT_EQ(objectes[0].Tag, 34100);
    EXPECT_EQ(objectes[0].Color, 0x00EA7500u);
    EXPECT_EQ(objectes[6].ValorPredefinit.toString(), QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\NRC\\"));

    // The first time a bank takes "001"; the file is the bank, day and month.
    EXPECT_EQ(CanviaBanc(dialeg, QStringLiteral("2100")),
              std::pair(QStringLiteral("001"), QStringLiteral("2100") + data.toString(QStringLiteral("ddMM")) + ".TXT"));

    // Blank period or bank: back to that question with its message, nothing written.
    struct Cas {
        const char* Periode;
        const char* Banc;
        const char* Focus;
        int Text;
    };
    // With both blank the period is reported first, so the user is sent back to one question at a
    // time.
    for (const Cas& cas : {Cas{"", "2100", "Periode", 34110}, Cas{"2T", "", "Banc", 34111}, Cas{"", "", "Periode", 34110}}) {
        const tM72ParemetresProces p =
            Executa(dialeg, Respostes(QLatin1String(cas.Periode), QLatin1String(cas.Banc), QStringLiteral("1"), arxiu));
        EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
        EXPECT_EQ(p.ControlAEnfocar, QLatin1String(cas.Focus));
        EXPECT_EQ(p.DialegDescripcio.toInt(), cas.Text);
        EXPECT_EQ(p.DialegTitol.toInt(), 100);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(carpeta).filePath(arxiu)));

    // An older file of that name is replaced by the header, the one detail and the trailer.
    EscriuFitxer(arxiu, QByteArray(1000, 'X'));
    // The file replaced had 1000 bytes and the new one has 3 x 258 = 774, so leftovers at the end
    // would show. The period is typed in lower case and reaches the record as "2T".
    const tM72ParemetresProces p = Executa(dialeg, Respostes(QStringLiteral("2t"), QStringLiteral("2100"), QStringLiteral("1"), arxiu));
    // Success also returns to the questions, with the same result as a blank answer; what tells
    // them apart is the focus on the button and the absence of messages.
    EXPECT_EQ(p.Resultat, rp_ContinuaPreguntes);
    EXPECT_EQ(p.ControlAEnfocar, QStringLiteral("BotoINT"));
    EXPECT_TRUE(avisos.empty()) << (avisos.empty() ? "" : avisos.front().Text.toStdString());
    const QString peu = (QStringLiteral("08") + QStringLiteral("00003") + QStringLiteral("00001") + QStringLiteral("000000123456"))
                            .leftJustified(256);
    QByteArray esperat;
    // Latin-1 and Windows-1252 have the same code for "Ñ", so toLatin1 gives the expected bytes
    // here.
    for (const QString& r : {CapcaleraEsperada(arxiu, data), DetallEsperat(1), peu})
        esperat += r.toLatin1() + "\r\n";
    EXPECT_EQ(Fitxer(arxiu), esperat);

    // The folder is remembered for the company as the dialog's tree reads it back.
    QDomDocument recordat;
    // The folder is stored under the user's name, without the leading part of the tree path.
    ASSERT_TRUE(CarregaDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("IDDLG_TXNRSLF"), context->LUsuari(), context,
                                            recordat));
    EXPECT_EQ(recordat.documentElement().firstChildElement("controles").firstChildElement("treecarpetas")
                  .firstChildElement("ruta").text(),
              QStringLiteral("C:\\AEAT\\NRC\\"));

    // The suffix typed is remembered for the bank, padded.
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("42"), arxiu));
    EXPECT_EQ(CanviaBanc(dialeg, QStringLiteral("2100")).first, QStringLiteral("042"));
    EXPECT_EQ(LlegeixOrdenantNRC(QStringLiteral("2100"), context), QStringLiteral("042"));
    // The suffix belongs to one bank: remembering 042 for 2100 leaves another bank with the
    // initial 001.
    EXPECT_EQ(LlegeixOrdenantNRC(QStringLiteral("0182"), context), QStringLiteral("001"));
}

TEST_P(NRCProcesTest, WithNothingToAskTheFileStaysEmptyAndTheListIsNotShown)
{
    TTXNRSLF dialeg;
    // No company has its account at bank 0182. Writing still creates the file, empty, with a
    // warning, while the list mode of the next run shows a different warning and creates neither
    // list nor file.
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("0182"), QStringLiteral("1"), QStringLiteral("VACIO.TXT")));
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("0182"), QStringLiteral("1"), QStringLiteral("LISTA.TXT"), true));
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].Text, QStringLiteral("34113"));
    EXPECT_EQ(avisos[0].Tipus, mtWarning);
    EXPECT_EQ(avisos[0].Titol, 34100);
    EXPECT_EQ(Fitxer(QStringLiteral("VACIO.TXT")), QByteArray());
    EXPECT_EQ(avisos[1].Text, QStringLiteral("34112"));
    EXPECT_TRUE(llista.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(carpeta).filePath(QStringLiteral("LISTA.TXT"))));

    // A folder that cannot hold the file: the error names folder and file.
    EscriuFitxer(QStringLiteral("OCUPADO"), "x");
    tM72Opcions respostes = Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), QStringLiteral("A.TXT"));
    // OCUPADO was just written as a file, so it cannot serve as a folder. Bank 2100 does have
    // records, so the failure comes from writing and not from an empty request.
    respostes.fPosaValorOpcio(QStringLiteral("Carpeta"), QStringLiteral("C:\\AEAT\\NRC\\OCUPADO\\"));
    avisos.clear();
    Executa(dialeg, respostes);
    ASSERT_EQ(avisos.size(), 1u);
    // The message shows the Windows path the user knows, not the local one the file would really
    // have.
    EXPECT_EQ(avisos[0].Text, QStringLiteral("34120 C:\\AEAT\\NRC\\OCUPADO\\A.TXT"));
    EXPECT_EQ(avisos[0].Tipus, mtError);
}

TEST_P(NRCProcesTest, ListModeShowsTheRecordsAndWritesNoFile)
{
    TTXNRSLF dialeg;
    const tM72ParemetresProces p =
        Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), arxiu, true));
    EXPECT_EQ(p.ControlAEnfocar, QStringLiteral("BotoINT"));
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(llista, QStringLiteral("TTXNRSLF_Llistat 10141 S 34100"));
    EXPECT_EQ(amplada, 140);
    // A detail runs to 193 characters: its end goes in a second row after "...".
    const QString detall = DetallEsperat(1).trimmed();
    // Header and trailer fit in one row each, and each of the two details takes two: 140
    // characters, then "..." and the remaining 53.
    ASSERT_EQ(files.size(), 6);
    EXPECT_EQ(files[0], CapcaleraEsperada(arxiu, data).trimmed());
    EXPECT_EQ(files[1], detall.left(140));
    EXPECT_EQ(files[2], QStringLiteral("...") + detall.mid(140));
    EXPECT_TRUE(files[3].startsWith(QStringLiteral("0500002303")));
    EXPECT_EQ(files[5], QStringLiteral("0800004000020000002469") + QStringLiteral("12"));
    EXPECT_FALSE(QFileInfo::exists(QDir(carpeta).filePath(arxiu)));
    // Listing is a look at the request: the return still asks for its NRC.
    EXPECT_EQ(Camp(30, "D_SOL_NRC"), QStringLiteral("S"));
}

TEST_P(NRCProcesTest, TheReceptionStoresTheAnswerFileAndItsListTouchesNothing)
{
    TTXNRRCF dialeg;
    EXPECT_EQ(dialeg.DefineixPreguntes(context).at(0).Tag, 34200);
    // RESP.TXT is this complete answer, PETICION.TXT the same with the mark of a request, and
    // SOLO.TXT the header without records.
    const QStringList registres{CapcaleraResposta(),
                                Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("E30000030"),
                                         QStringLiteral("NRC0123456789012345678"), QString()),
                                Resposta(QStringLiteral("303"), QStringLiteral("2T"), QStringLiteral("B22222222"), QString(),
                                         QStringLiteral("7"))};
    EscriuFitxer(QStringLiteral("RESP.TXT"), tTXSolicitudNRC::Bytes(registres));
    QStringList peticio = registres;
    peticio[0][2] = u'1';
    EscriuFitxer(QStringLiteral("PETICION.TXT"), tTXSolicitudNRC::Bytes(peticio));
    EscriuFitxer(QStringLiteral("SOLO.TXT"), tTXSolicitudNRC::Bytes({CapcaleraResposta()}));

    // List mode: the header and each record, nothing stored.
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), QStringLiteral("RESP.TXT"), true));
    EXPECT_EQ(llista, QStringLiteral("TTXNRRCF_Llistat 10142 S 34200"));
    EXPECT_EQ(amplada, 185);
    // The reception's list is wider: a record of 193 characters is cut at 185 and its last 8
    // follow "...". One header row and two rows for each of two records make five.
    ASSERT_EQ(files.size(), 5);
    EXPECT_EQ(files[0], CapcaleraResposta().trimmed());
    EXPECT_EQ(files[1], registres[1].trimmed().left(185));
    EXPECT_EQ(files[2], QStringLiteral("...") + registres[1].trimmed().mid(185));
    EXPECT_EQ(Camp(30, "D_SOL_NRC"), QStringLiteral("S"));

    // A request file is no answer: its code, nothing stored.
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), QStringLiteral("PETICION.TXT")));
    // A missing file; a header alone.
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), QStringLiteral("NOHAY.TXT")));
    Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), QStringLiteral("SOLO.TXT")));
    // One notice per run, in the order they were started; the list run before them gave none.
    ASSERT_EQ(avisos.size(), 3u);
    // The general message is followed by the one that explains the code returned for a request
    // file.
    EXPECT_EQ(avisos[0].Text, QStringLiteral("34230 34232"));
    EXPECT_EQ(avisos[0].Tipus, mtWarning);
    EXPECT_EQ(avisos[0].Titol, 34200);
    EXPECT_EQ(avisos[1].Text, QStringLiteral("34220 C:\\AEAT\\NRC\\NOHAY.TXT"));
    EXPECT_EQ(avisos[1].Tipus, mtError);
    EXPECT_EQ(avisos[2].Text, QStringLiteral("34213"));
    EXPECT_EQ(Camp(30, "D_NRC"), QString());

    avisos.clear();
    const tM72ParemetresProces p =
        Executa(dialeg, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), QStringLiteral("RESP.TXT")));
    EXPECT_TRUE(avisos.empty()) << (avisos.empty() ? "" : avisos.front().Text.toStdString());
    EXPECT_EQ(p.ControlAEnfocar, QStringLiteral("BotoINT"));
    // Both the NRC and the error count as updated returns.
    EXPECT_EQ(dialeg.Actualitzades, 2);
    EXPECT_EQ(Camp(30, "D_NRC"), QStringLiteral("NRC0123456789012345678"));
    EXPECT_EQ(Camp(32, "D_NRC"), QStringLiteral("*** ERROR 7 ***"));
    EXPECT_EQ(Camp(32, "D_SOL_NRC"), QString());
}

// Model 202's instalments are asked and answered under the code they were created with.
TEST_P(NRCProcesTest, Model202IsAskedAndAnsweredUnderItsInstalmentCode)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE TXEMP SET E_202='S', E_202_PER='T' WHERE E_NUMERO=30"));
    tTXArraySQL sql;
    // peP1 is the first instalment, whose code is "1P"; the company was marked for model 202 just
    // before, ahead of the creation.
    DonaSQLCreaDeclaracionsPeriodes(QStringLiteral("202"), peP1, peP1, sql, context);
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("EMPRESA"), 30);
    ASSERT_TRUE(ExecutaSQLAmbOpcions(sql, opcions, &Connexio()));
    Connexio().ExecSQL(QStringLiteral("UPDATE TX202 SET D_FECHA='2018-04-20', D_SOL_NRC='S' WHERE D_EMPRESA=30"));
    TTXNRSLF solicitud;
    // List mode is enough to see the records, and leaves no file.
    Executa(solicitud, Respostes(QStringLiteral("1P"), QStringLiteral("2100"), QStringLiteral("1"), arxiu, true));
    // Deleted before the first assertion that could end the test, because Neteja does not touch
    // TX202.
    Connexio().ExecSQL(QStringLiteral("DELETE FROM TX202 WHERE D_EMPRESA=30"));
    // The header, the single detail in two rows, and the trailer.
    ASSERT_EQ(files.size(), 4) << files.join(u'\n').toStdString();
    // Model and period are joined for the comparison: "202" from 7 and "1P" from 14 give "2021P".
    EXPECT_EQ(files[1].mid(7, 3) + files[1].mid(14, 2), QStringLiteral("2021P"));
    EXPECT_EQ(files[1].mid(18, 9), QStringLiteral("E30000030"));
    // The quarter serves every model but 202.
    Executa(solicitud, Respostes(QStringLiteral("2T"), QStringLiteral("2100"), QStringLiteral("1"), arxiu, true));
    for (const QString& linia : files)
        EXPECT_FALSE(linia.startsWith(u'0') && linia.mid(7, 3) == QLatin1String("202")) << linia.toStdString();
}

// The remembered suffix: "001" unless a readable document holds one, padded to three digits.
TEST_P(NRCProcesTest, TheRememberedSuffixIsReadOnlyFromADocumentItCanTrust)
{
    struct Cas {
        const char* Versio;
        const char* Ordenant;
        const char* Esperat;
    };
    // The document counts when its version is 40 or lower: "40.A" and "39.Z" are read, "41.A" and
    // a blank version are not. A blank suffix in a readable document gives "001" too, and "7" is
    // padded to "007".
    for (const Cas& cas : {Cas{"40.A", "7", "007"}, Cas{"40.A", "123", "123"}, Cas{"39.Z", "42", "042"},
                           Cas{"41.A", "42", "001"}, Cas{"", "42", "001"}, Cas{"40.A", " ", "001"}}) {
        QDomDocument document;
        InicialitzaDocumentXML(document);
        QDomElement arrel = document.createElement(QStringLiteral("dlgcfg"));
        document.appendChild(arrel);
        for (const auto& [nom, valor] : {std::pair{"version", cas.Versio}, std::pair{"ORDENANTE", cas.Ordenant}}) {
            QDomElement element = document.createElement(QLatin1String(nom));
            element.appendChild(document.createTextNode(QLatin1String(valor)));
            arrel.appendChild(element);
        }
        // Each round overwrites the document of the same bank, so the cases do not add up.
        GravaDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("TXNRC2100"), QString(), context, document);
        EXPECT_EQ(LlegeixOrdenantNRC(QStringLiteral("2100"), context), QLatin1String(cas.Esperat))
            << cas.Versio << " " << cas.Ordenant;
    }
    // The bank as typed or padded names the same document.
    EXPECT_EQ(LlegeixOrdenantNRC(QStringLiteral("0182"), context), QStringLiteral("001"));
    // Written as "182" and read as "0182": the bank is padded to four digits before it names the
    // document, and the suffix to three.
    GravaOrdenantNRC(QStringLiteral("182"), QStringLiteral("5"), context);
    EXPECT_EQ(LlegeixOrdenantNRC(QStringLiteral("0182"), context), QStringLiteral("005"));
    // SetUp clears the document of bank 2100 and not this one; left behind, it would break the
    // tests that expect "001" for bank 0182.
    EsborraDocumentConfiguracio(tM72tc_Si_Empresa, QStringLiteral("TXNRC0182"), QString(), context);
}

// Tests belong to the fixture they name, so the derived fixture needs its own instantiation and
// does not run those of NRCTest again.
INSTANTIATE_TEST_SUITE_P(Engines, NRCProcesTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

INSTANTIATE_TEST_SUITE_P(Engines, NRCTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
