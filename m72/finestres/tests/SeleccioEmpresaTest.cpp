/*
 * Drives the logic of the company selection window with a grid model, options and callbacks in
 * place of a screen. Finestra() loads years and companies, CompletaTot() repeats the filler until
 * names and states are in, and Accepta() or EsborraEmpresa() then acts on a number. Results are
 * read from the return value, the collected messages, the grid, the options and glob. Windows made
 * in one test share grid and options, so the newest one decides what these hold.
 */
#include "../../app/tests/GlobProva.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.Operacions.SeleccioEmpresa.Logica.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

namespace {

// The main window: records the framework messages it is sent or posted.
class PrincipalProva : public QObject {
public:
    QList<std::tuple<int, qintptr, qintptr>> Rebuts;
    bool event(QEvent* parEvent) override
    {
        if (parEvent->type() != tM72Missatge::Tipus())
            return QObject::event(parEvent);
        const auto* missatge = static_cast<tM72Missatge*>(parEvent);
        Rebuts.append({missatge->Numero(), missatge->WParam(), missatge->LParam()});
        return true;
    }
};

const QString kGrup = QString::fromUtf8("Sólo Lectura");

// Three companies of 2018 on embedded Firebird, the second one's database file broken.
class SeleccioEmpresaTest : public FirebirdTest {
protected:
    void SetUp() override
    {
        glob = CreaGlobProva();
        glob->PosaFormulariPrincipal(&principal);
        glob->PosaNomUsuari(QStringLiteral("Ana"));
        context = glob->ThreadPrincipal.get();
        context->Engine = te_FireBird;
        context->IPServidor = EmbeddedServer();
        ASSERT_TRUE(context->ObraBDComu());
        context->ConnexioComu().ExecSQL(
            QStringLiteral("INSERT INTO USUARIOS (U_CODIGO,U_NOMBRE,U_SUPER) VALUES ('ANA','Ana','N')"));
        glob->PosaLUsuari(QStringLiteral("ANA"));
        // The working date makes 2018 the year a window starts on when no option names another.
        glob->PosaDataUsuari(QDateTime(QDate(2018, 6, 15), QTime(0, 0)));
        for (const char* numero : {"1", "2", "3"})
            glob->CreaEmpresa(QStringLiteral("2018"), QString::fromLatin1(numero), kGrup);
        glob->TancaEmpresa(false);
        TrencaEmpresa(QStringLiteral("0002"));
    }

    // Releases glob before the fixture's members are destroyed; context points into it and must
    // not be used after this.
    void TearDown() override { glob.reset(); }

    // Overwrites the company's database file with bytes that are no database.
    void TrencaEmpresa(const QString& parNumero)
    {
        QDirIterator fitxers(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (fitxers.hasNext()) {
            const QString ruta = fitxers.next();
            const QString nom = QFileInfo(ruta).fileName().toUpper();
            // Looks for year and number in the upper-cased name, for example 2018 and 0002, and
            // leaves text files alone whatever the case of their extension.
            if (nom.contains(u"2018") && nom.contains(parNumero) && !nom.endsWith(u".TXT")) {
                QFile fitxer(ruta);
                ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate));
                fitxer.write(QByteArray(8192, 'x'));
                trencat = ruta;
            }
        }
        // Without a match the company would still be whole; a fatal failure here, during SetUp,
        // keeps the test body from running.
        ASSERT_FALSE(trencat.isEmpty());
    }

    // The options go into the fixture's member because the window writes its answer there, where
    // the search tests read it. A second call replaces them and refills the grid under any earlier
    // window.
    std::unique_ptr<tM72SeleccioEmpresa> Finestra(bool parCreacio, tM72Opcions parOpcions = {})
    {
        opcions = parOpcions;
        auto finestra = std::make_unique<tM72SeleccioEmpresa>(opcions, parCreacio, reixa);
        // Each text is its own number and two placeholders, so a result like 558 [0003] [2018]
        // shows which text was used and with which arguments.
        finestra->Text = [](int parNumero) { return QString::number(parNumero) + QStringLiteral(" [%1] [%2]"); };
        finestra->OnMissatge = [this](int parNumero, const QString& parText) {
            missatges.append(parNumero);
            textos.append(parText);
        };
        // The years come first, since they settle the year whose companies go into the grid.
        finestra->OmpleExercicis();
        finestra->OmpleReixaEmpreses();
        return finestra;
    }
    void CompletaTot(tM72SeleccioEmpresa& parFinestra)
    {
        // CompletaInfoEmpreses returns true when it has nothing left to do. The limit of 50 turns
        // a filler that does not finish into a failed assertion instead of an endless loop.
        for (int pas = 0; pas < 50 && !parFinestra.CompletaInfoEmpreses(); ++pas) {
        }
        ASSERT_FALSE(parFinestra.FillerInstallat());
    }
    QStringList Columna(int parCol)
    {
        QStringList valors;
        for (int r = 0; r < reixa.RowCount(); ++r)
            valors.append(reixa.Cells(parCol, r));
        return valors;
    }
    QByteArray Zevu()
    {
        QFile fitxer(root.file(QStringLiteral("TXZEVU.TXT")));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }

    // Declared before glob, which is given its address, so it is destroyed after it.
    PrincipalProva principal;
    std::unique_ptr<tM72GLOB> glob;
    tM72DadesDeThread* context = nullptr;
    tM72Opcions opcions;
    tM72StringGridModel reixa;
    QList<int> missatges;
    QStringList textos;
    QString trencat;
};

tM72Opcions Opcions(std::initializer_list<std::pair<const char*, const char*>> parValors)
{
    tM72Opcions opcions;
    for (const auto& [clau, valor] : parValors)
        opcions.fPosaValorOpcio(QString::fromLatin1(clau), QString::fromLatin1(valor));
    return opcions;
}

TEST_F(SeleccioEmpresaTest, ListsTheExerciseAndMarksOnlyTheBrokenCompany)
{
    auto finestra = Finestra(false);
    EXPECT_EQ(finestra->Exercicis(), QStringList({"2018"}));
    EXPECT_EQ(finestra->Exercici(), "2018");
    EXPECT_EQ(Columna(0), QStringList({"0001", "0002", "0003"}));
    EXPECT_TRUE(finestra->FillerInstallat());
    EXPECT_TRUE(finestra->BotoINTActiu());
    EXPECT_FALSE(finestra->BotoSUPActiu());
    CompletaTot(*finestra);
    // Column 0 is the number, 1 the name and 2 the state.
    EXPECT_EQ(Columna(2), QStringList({"OK", "ER", "OK"}));
    EXPECT_FALSE(reixa.Cells(1, 0).isEmpty());

    // Unlisted number, broken company, then a good one opened.
    EXPECT_EQ(finestra->Accepta(QStringLiteral("560")), tM72SeleccioEmpresa::tr_Continua);
    EXPECT_EQ(finestra->Accepta(QStringLiteral("2")), tM72SeleccioEmpresa::tr_Continua);
    // The 560 here is the message for an unlisted number and has no link with the number typed;
    // 561 is the one for a damaged company.
    EXPECT_EQ(missatges, QList<int>({560, 561}));
    EXPECT_EQ(textos.at(1), "561 [0002] [%2]");
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_EQ(finestra->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Acceptat);
    EXPECT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), "0003");
}

TEST_F(SeleccioEmpresaTest, ACallThatFailsMarksOnlyTheCompanyItStartedWith)
{
    auto finestra = Finestra(false);
    // With no sort columns the new row stays at index 0, where its number is written next.
    reixa.PosaColumnesOrdenades(QString());
    reixa.InsertaFila(0);
    reixa.PosaCells(0, 0, "abcd");  // no database name can be built from it: the engine call raises
    // Sorting by name while names are being written moves rows between one step and the next, so a
    // remembered row index could put ER on a neighbour.
    reixa.PosaColumnesOrdenades(QStringLiteral("1"));
    CompletaTot(*finestra);
    EXPECT_EQ(reixa.ColumnesOrdenades(), "1,2");  // by name, then state
    reixa.PosaColumnesOrdenades(QStringLiteral("0"));
    EXPECT_EQ(Columna(0), QStringList({"0001", "0002", "0003", "abcd"}));
    EXPECT_EQ(Columna(2), QStringList({"OK", "ER", "OK", "ER"}));
}

TEST_F(SeleccioEmpresaTest, AnAnswerWithNothingMarksEveryRow)
{
    auto finestra = Finestra(false);
    // Another program's companies: the list of that module is empty, so fill the rows by hand.
    reixa.PosaRowCount(1);
    reixa.PosaCells(0, 0, "0009");
    // No company 0009 exists, so nothing comes back for it. This call marks the row and returns
    // false; the next one finds no row to fill and returns true.
    EXPECT_FALSE(finestra->CompletaInfoEmpreses());
    EXPECT_EQ(Columna(2), QStringList({"ER"}));
    EXPECT_TRUE(finestra->CompletaInfoEmpreses());
}

TEST_F(SeleccioEmpresaTest, ExerciseTypedShortTakesTheWorkingYearsDigits)
{
    auto finestra = Finestra(false);
    // Missing digits on the left come from the working year 2018: 8 gives 2018 and 17 gives 2017.
    // An empty text goes back to the working year.
    finestra->SurtExercici(QStringLiteral("8"));
    EXPECT_EQ(finestra->Exercici(), "2018");
    finestra->SurtExercici(QStringLiteral("17"));
    EXPECT_EQ(finestra->Exercici(), "2017");
    EXPECT_EQ(reixa.RowCount(), 0);
    EXPECT_FALSE(finestra->BotoINTActiu());
    finestra->SurtExercici(QString());
    EXPECT_EQ(finestra->Exercici(), "2018");
    EXPECT_EQ(reixa.RowCount(), 3);
}

TEST_F(SeleccioEmpresaTest, CreateModeChecksAndCreates)
{
    // 2019 has no companies yet, but create mode offers the working year all the same.
    glob->PosaDataUsuari(QDateTime(QDate(2019, 2, 1), QTime(0, 0)));
    auto finestra = Finestra(true);
    EXPECT_TRUE(finestra->Exercicis().contains("2019"));
    EXPECT_EQ(finestra->Exercici(), "2019");
    EXPECT_EQ(reixa.RowCount(), 0);
    EXPECT_TRUE(finestra->BotoINTActiu());

    EXPECT_EQ(finestra->Accepta(QStringLiteral("  ")), tM72SeleccioEmpresa::tr_Continua);
    finestra->CanviaExercici(QStringLiteral("2018"));
    EXPECT_EQ(finestra->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Continua);
    finestra->CanviaExercici(QStringLiteral("2015"));
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(finestra->Accepta(QStringLiteral("5")), tM72SeleccioEmpresa::tr_Continua);
    // In order: blank number, number already used in 2018, and the refused year 2015.
    EXPECT_EQ(missatges, QList<int>({562, 563, 575}));
    EXPECT_TRUE(glob->EmpresaOberta());  // a refused year closes nothing

    // A year before the edition's goes to the main window, the open company still open.
    finestra->CanviaExercici(QStringLiteral("2017"));
    EXPECT_EQ(finestra->Accepta(QStringLiteral("5")), tM72SeleccioEmpresa::tr_Cancellat);
    // The message is posted and no event loop runs here, so the queue has to be delivered by hand
    // before Rebuts is read. Year and number travel as WParam and LParam.
    QCoreApplication::sendPostedEvents(&principal);
    EXPECT_TRUE(principal.Rebuts.contains(std::make_tuple(M72MSG_ObreEdicioExercici, qintptr(2017), qintptr(5))));
    EXPECT_TRUE(glob->EmpresaOberta());

    finestra->CanviaExercici(QStringLiteral("2019"));
    EXPECT_EQ(finestra->Accepta(QStringLiteral("4")), tM72SeleccioEmpresa::tr_Acceptat);
    EXPECT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->Exercici(), "2019");
    EXPECT_EQ(context->NumEmpresa(), "0004");
}

TEST_F(SeleccioEmpresaTest, DeleteAsksClosesTheOpenCompanyAndWritesTheLog)
{
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("3"), false, false);
    ASSERT_TRUE(glob->EmpresaOberta());
    auto finestra = Finestra(true, Opcions({{"any", "2018"}}));
    finestra->CanviaExercici(QStringLiteral("2018"));
    CompletaTot(*finestra);
    // The name is read now because its row is gone after the deletion, and the log entry is
    // compared with it.
    const QString nom = reixa.Cells(1, finestra->BuscaFilaEmpresa(3));
    QStringList preguntes;
    bool resposta = false;
    // The answer is captured by reference, so changing resposta later changes the reply without a
    // new callback.
    finestra->OnPregunta = [&](const QString& parPregunta) {
        preguntes.append(parPregunta);
        return resposta;
    };
    QString numero = QStringLiteral("3");
    EXPECT_FALSE(finestra->EsborraEmpresa(numero));
    EXPECT_EQ(preguntes, QStringList({"558 [0003] [2018]"}));
    EXPECT_EQ(reixa.RowCount(), 3);
    EXPECT_TRUE(glob->EmpresaOberta());

    resposta = true;
    EXPECT_TRUE(finestra->EsborraEmpresa(numero));
    EXPECT_FALSE(glob->EmpresaOberta());
    // The number is passed by reference and emptied once the company is deleted.
    EXPECT_EQ(numero, QString());
    EXPECT_EQ(Columna(0), QStringList({"0001", "0002"}));
    const QByteArray zevu = Zevu();
    EXPECT_TRUE(zevu.contains("###BORRADO EMPRESA: ")) << zevu.toStdString();
    // The log is searched as Latin-1 bytes with CRLF line ends, so the name is converted first.
    EXPECT_TRUE(zevu.contains(("Empresa: 0003 " + nom + "\r\nEjercicio: 2018\r\n").toLatin1())) << zevu.toStdString();
    DbConnection connexio;
    // A connection that stays closed shows that the database itself is gone, not just its row in
    // the grid.
    context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("3"), connexio);
    EXPECT_FALSE(connexio.Connected());
}

TEST_F(SeleccioEmpresaTest, SearchModeReturnsTheChoiceAndOpensNothing)
{
    auto finestra = Finestra(false, Opcions({{"nomesbuscar", "S"}, {"mostrarNNNN", "S"}, {"any", "18"}}));
    const int pseudo = int(Columna(0).indexOf("NNNN"));
    ASSERT_GE(pseudo, 0);
    EXPECT_EQ(reixa.Cells(2, pseudo), "OK");
    EXPECT_EQ(reixa.Cells(1, pseudo), "567 [%1] [%2]");
    EXPECT_EQ(finestra->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Acceptat);
    EXPECT_EQ(opcions.fBuscaValorOpcio("numempresa").toString(), "0003");
    EXPECT_EQ(opcions.fBuscaValorOpcio("any").toString(), "2018");
    EXPECT_FALSE(glob->EmpresaOberta());
    // With nothing typed, the grid's current row is the choice.
    reixa.Posiciona(0, pseudo);
    EXPECT_EQ(finestra->Accepta(QString()), tM72SeleccioEmpresa::tr_Acceptat);
    EXPECT_EQ(opcions.fBuscaValorOpcio("numempresa").toString(), "NNNN");
}

TEST_F(SeleccioEmpresaTest, TheActiveCompanyIsLeftOutOnlyForTheOwnProgram)
{
    glob->ObraEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, false);
    // Both options are needed: without programa2, as in the next window, 0001 stays listed
    // although it is open.
    auto propi = Finestra(false, Opcions({{"ocultaractiva", "S"}, {"programa2", "TX"}}));
    EXPECT_EQ(Columna(0), QStringList({"0002", "0003"}));
    auto sensePrograma = Finestra(false, Opcions({{"ocultaractiva", "S"}}));
    EXPECT_EQ(Columna(0), QStringList({"0001", "0002", "0003"}));
    EXPECT_TRUE(sensePrograma->ExercicisActius());
    auto bloquejat = Finestra(false, Opcions({{"permetcanviarAny", "N"}}));
    EXPECT_FALSE(bloquejat->ExercicisActius());
}

// A company whose creation did not finish (its INI row missing, as a creation killed before its
// last step leaves it) is named in the list and refused when chosen; in create mode it is
// offered to be made again, and after a Yes its database goes and the company is made.
TEST_F(SeleccioEmpresaTest, AnUnfinishedCompanyIsNamedRefusedAndCreatedAgain)
{
    {
        DbConnection connexio;
        context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("3"), connexio);
        ASSERT_TRUE(connexio.Connected());
        // The database still opens but has no INI row, and that is what gives the state IN instead
        // of the ER of a damaged file.
        connexio.ExecSQL(QStringLiteral("DELETE FROM TXINI"));
    }
    auto finestra = Finestra(false);
    CompletaTot(*finestra);
    EXPECT_EQ(Columna(2), QStringList({"OK", "ER", "IN"}));
    EXPECT_EQ(reixa.Cells(1, 2), "592 [%1] [%2]");
    EXPECT_EQ(finestra->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Continua);
    EXPECT_EQ(missatges, QList<int>({590}));
    EXPECT_EQ(textos.value(0), "590 [0003] [2018]");
    EXPECT_FALSE(glob->EmpresaOberta());

    // Search mode, before the names are filled in: the state is read when the number is typed,
    // and the unfinished company is not answered.
    missatges.clear();
    auto cerca = Finestra(false, Opcions({{"nomesbuscar", "S"}, {"any", "2018"}}));
    // Shows that the filler has not reached 0003, so the refusal below rests on a read made by
    // Accepta itself.
    ASSERT_TRUE(reixa.Cells(2, 2).isEmpty());
    EXPECT_EQ(cerca->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Continua);
    EXPECT_EQ(missatges, QList<int>({590}));
    // A refused choice must leave no number in the options, since that is where the answer is
    // taken from.
    EXPECT_TRUE(opcions.fBuscaValorOpcio("numempresa").toString().isEmpty());
    EXPECT_EQ(cerca->Accepta(QStringLiteral("1")), tM72SeleccioEmpresa::tr_Acceptat);
    EXPECT_EQ(opcions.fBuscaValorOpcio("numempresa").toString(), "0001");

    // Create mode, before the names are filled in: the state is read when the number is typed.
    missatges.clear();
    auto creacio = Finestra(true, Opcions({{"any", "2018"}}));
    ASSERT_EQ(creacio->Exercici(), "2018");
    QStringList preguntes;
    bool resposta = false;
    creacio->OnPregunta = [&](const QString& parPregunta) {
        preguntes.append(parPregunta);
        return resposta;
    };
    EXPECT_EQ(creacio->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Continua);
    EXPECT_EQ(preguntes, QStringList({"591 [0003] [2018]"}));
    EXPECT_TRUE(missatges.isEmpty());
    // A whole company, or one that cannot be read, is never offered.
    EXPECT_EQ(creacio->Accepta(QStringLiteral("1")), tM72SeleccioEmpresa::tr_Continua);
    EXPECT_EQ(creacio->Accepta(QStringLiteral("2")), tM72SeleccioEmpresa::tr_Continua);
    // Both get the ordinary message for a number in use; for 0002 this avoids offering to replace
    // a database that merely could not be read.
    EXPECT_EQ(missatges, QList<int>({563, 563}));
    EXPECT_EQ(preguntes.size(), 1);

    resposta = true;
    EXPECT_EQ(creacio->Accepta(QStringLiteral("3")), tM72SeleccioEmpresa::tr_Acceptat);
    ASSERT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa(), "0003");
    EXPECT_EQ(context->ValorINI(QStringLiteral("I_EMPRESA")).toString(), "ACME, S.L.");
    // No name follows 0003 in the log entry, because an unfinished company has none to give.
    EXPECT_TRUE(Zevu().contains("Empresa: 0003 \r\nEjercicio: 2018\r\n")) << Zevu().toStdString();
    glob->TancaEmpresa(false);
    auto llista = Finestra(false);
    CompletaTot(*llista);
    EXPECT_EQ(Columna(2), QStringList({"OK", "ER", "OK"}));
}

// A connection lost while the names are filled in marks no company as damaged: the filler
// stops, says why, and the states stay unknown. Any other failure marks only its company.
TEST_F(SeleccioEmpresaTest, ALostConnectionMarksNoCompanyAsDamaged)
{
    auto finestra = Finestra(false);
    // The return type has to be written out: the body just throws, so void would be deduced and
    // would not match a callback that returns a list.
    finestra->DonaInfoEmpreses = [](const QStringList&, const QString&) -> QStringList {
        throw DbEngineError(ekServerGone, 335544741, QStringLiteral("connection lost to database"));
    };
    // True means here that the filler has stopped, not that the rows were completed.
    EXPECT_TRUE(finestra->CompletaInfoEmpreses());
    EXPECT_FALSE(finestra->FillerInstallat());
    EXPECT_EQ(Columna(2), QStringList({"", "", ""}));
    EXPECT_EQ(missatges, QList<int>({593}));

    finestra->DonaInfoEmpreses = [](const QStringList&, const QString&) -> QStringList {
        throw DbEngineError(ekOther, 335544323, QStringLiteral("file is not a valid database"));
    };
    // The blank rows are tried again on a new call. This error kind counts against the company at
    // hand, so the first row gets ER and false says that others remain.
    EXPECT_FALSE(finestra->CompletaInfoEmpreses());
    EXPECT_EQ(Columna(2), QStringList({"ER", "", ""}));
}

}  // namespace
