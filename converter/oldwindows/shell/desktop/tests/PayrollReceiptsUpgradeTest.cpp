// The payroll program's users file rebuilt into the layout with the second receipt formats: the
// shell's start-up sections hand the rebuild the duplication of the receipt designs, so the
// document format library gains RERN01 and RECN01 (read back with python3-dbf) and keeps its own.

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "TableList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds the payroll program's files as they stood before the second receipt formats, runs the
// users file upgrade on them and checks what it leaves on disk. The three set-up helpers work on
// the shared M61GLOB and must run in order: the program identity decides the dictionary and
// folder, the users file is derived from that dictionary, and the format library must exist before
// ObreTaulesFormats opens it. The results are read twice, by python3-dbf as an independent reader
// and by the program's own classes for the binary design.
class PayrollReceiptsUpgrade : public OldProgramLogin {
protected:
    void TearDown() override
    {
        // ObreTaulesFormats leaves both tables open in the shared globals, so they are closed
        // before the base class clears up the files under them.
        M61GLOB->TaulaFormats().Close();
        M61GLOB->TaulaLlibreriaDissenys().Close();
        OldProgramLogin::TearDown();
    }

    // The payroll program's identity and users dictionary.
    static void ProgramaSALARO7()
    {
        TM61GLOB& glob = *M61GLOB;
        glob.NomPrograma = QStringLiteral("SALARO7");
        glob.PosaModul(QStringLiteral("PY"));
        M61DefFitx& usuaris = glob.Fitxers[0];
        // The dictionary is replaced by a fresh list and NombreCamps is taken from it afterwards,
        // so the count and the list stay in step.
        usuaris.Camps = std::make_unique<TCampoDefs>();
        DefineixCampsUsuaris(*usuaris.Camps);
        usuaris.NombreCamps = usuaris.Camps->Nombre();
    }

    // The users file of the previous layout: no second receipt formats; one user whose receipt
    // format is RECR01.
    static void FitxerUsuarisAntic()
    {
        QList<M61EstrucCamp> camps;
        const TCampoDefs& d = *M61GLOB->Fitxers[0].Camps;
        for (int i = 0; i < d.Nombre(); ++i) {
            // The old layout is the current dictionary less two fields, so a field added to the
            // dictionary later enters this file too without a change here.
            const TCampoDef& c = d.DonaCampIndex(i);
            if (c.Nom == u"U_FMTRERN" || c.Nom == u"U_FMTCHQN")
                continue;
            // Turns the dictionary's edit type into the table's field type: 0 becomes 1, 14
            // becomes 9, 16 stays 16 and the rest become 3. Decimals are 0 throughout.
            const quint8 tipus = c.EditTipus == 0 ? 1 : c.EditTipus == 14 ? 9 : c.EditTipus == 16 ? 16 : 3;
            camps.append({c.Nom, tipus, c.Longitud, 0});
        }
        TM61Taula taula;
        AssignaTaula(taula, 0);
        taula.CreaTaula(camps);
        taula.Append();
        taula.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(QStringLiteral("X"));
        taula.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(QStringLiteral("Supervisor"));
        // The stored format is the library's design name with an M in front: MRECR01 here stands
        // for the record RECR01. The upgrade is expected to fill the new field in the same form,
        // MRERN01.
        taula.FieldByName(QStringLiteral("U_FMTRECR")).SetAsString(QStringLiteral("MRECR01"));
        taula.FieldByName(QStringLiteral("U_FMTCHEQ")).SetAsString(QStringLiteral("MRECC01"));
        taula.Post();
        taula.Close();
    }

    // The document format library with two receipt designs over the transactions table (and the
    // designs' library the program opens with it, empty).
    static void LlibreriaFormats()
    {
        TM61Taula dissenys;
        dissenys.SetSubdir(M61GLOB->CarpetaArrel);
        dissenys.SetTableName(QStringLiteral("PYLRD.DBF"));
        dissenys.CreaTaula({{QStringLiteral("NOMBRE"), 1, 50, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
        dissenys.Close();
        TM61Taula llibreria;
        llibreria.SetSubdir(M61GLOB->CarpetaArrel);
        llibreria.SetTableName(QStringLiteral("PYLFD.DBF"));
        llibreria.CreaTaula({{QStringLiteral("NOMBRE"), 1, 50, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
        for (const char* nom : {"RECR01", "RECC01"}) {
            TInforme informe;
            informe.InicialitzaDisseny();
            informe.NomTaulaPrincipal = QStringLiteral("PYTRX");
            // The formula's name is how the test finds it again in the copied design, and its text
            // is what the duplication has to change.
            auto* formula = new TFormula(&informe);
            formula->Name = QStringLiteral("Retencio");
            formula->SetPare(informe.Plana(0));
            formula->Text = QStringLiteral("A_RETRAE*2");
            llibreria.Append();
            llibreria.FieldByName(QStringLiteral("NOMBRE")).SetAsString(QLatin1String(nom));
            // The design is stored as a zlib-compressed stream, so a reader must decompress the
            // memo before loading it, as the test does at its end.
            llibreria.FieldByName(QStringLiteral("INFORME")).SetAsBytes(ComprimeixZlib(informe.GuardaEnStream()));
            llibreria.Post();
        }
        llibreria.Close();
    }

    static QJsonObject LlegeixAmbDbf(const QString& parLocal)
    {
        // Runs the fixture script on the table with a limit of 60 seconds. The checks here don't
        // stop the test: output that isn't JSON gives an empty object, and the caller's comparison
        // then fails on an empty string.
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"),
                      QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")), parLocal});
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
        return QJsonDocument::fromJson(proces.readAllStandardOutput()).object();
    }
};

TEST_F(PayrollReceiptsUpgrade, TheRebuiltUsersFileBringsTheSecondReceiptDesigns)
{
    ProgramaSALARO7();
    FitxerUsuarisAntic();
    LlibreriaFormats();
    ObreTaulesFormats();
    ASSERT_TRUE(M61GLOB->TaulaFormats().Active());
    {
        // The block ends the life of this table before python opens the same file below.
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        ASSERT_TRUE(ActualitzaEstructuraUsuaris(usuaris, M61GLOB->Fitxers[0].Camps->Nombre()));
    }
    // The upgrade needed the library open; it is closed now so that python and the later reopening
    // see a finished file.
    M61GLOB->TaulaFormats().Close();
    const QJsonObject usuaris = LlegeixAmbDbf(CamiLocal(M61GLOB->CarpetaArrel + QStringLiteral("SALARO7.DBF")));
    const QJsonObject x = usuaris[QStringLiteral("records")].toArray().at(0).toObject()[QStringLiteral("fields")].toObject();
    EXPECT_EQ(x[QStringLiteral("u_fmtrern")].toString().trimmed(), QStringLiteral("MRERN01"));

    // python3-dbf reads the names (the designs are binary memos it does not decode).
    ProcesPython lector;
    lector.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral("-c"),
                  QStringLiteral("import dbf, json, sys\nt = dbf.Table(sys.argv[1])\nt.open(dbf.READ_ONLY)\n"
                                 "print(json.dumps([r['nombre'].strip() for r in t]))\nt.close()"),
                  CamiLocal(M61GLOB->CarpetaArrel + QStringLiteral("PYLFD.DBF"))});
    ASSERT_TRUE(lector.waitForFinished(60000));
    ASSERT_EQ(lector.exitCode(), 0) << lector.readAllStandardError().constData();
    QStringList noms;
    for (const QJsonValue& nom : QJsonDocument::fromJson(lector.readAllStandardOutput()).array())
        noms << nom.toString();
    // The order counts too: the two existing designs stay first and the copies follow in the order
    // of their originals.
    EXPECT_EQ(noms, (QStringList {QStringLiteral("RECR01"), QStringLiteral("RECC01"), QStringLiteral("RERN01"),
                                  QStringLiteral("RECN01")}));

    // The copy reads the salary table: its withholding formula is the test of RETCC.
    TM61Taula llibreria;
    llibreria.SetSubdir(M61GLOB->CarpetaArrel);
    llibreria.SetTableName(QStringLiteral("PYLFD.DBF"));
    llibreria.Obre();
    QByteArray disseny;
    // The loop runs to the end without a break; the list of names checked above has RERN01 once,
    // so there is a single match.
    for (llibreria.First(); !llibreria.Eof(); llibreria.Next())
        if (llibreria.FieldByName(QStringLiteral("NOMBRE")).AsString().trimmed() == u"RERN01")
            disseny = llibreria.FieldByName(QStringLiteral("INFORME")).AsBytes();
    llibreria.Close();
    ASSERT_FALSE(disseny.isEmpty());
    TInforme copia;
    copia.LlegeixDeStreamTolerant(DescomprimeixZlib(disseny));
    EXPECT_EQ(copia.NomTaulaPrincipal, QStringLiteral("PYSAL"));
    // The formula kept its name through the copy while its text went from A_RETRAE*2 to a
    // condition. A missing component or one of another class gives null and stops the test here.
    auto* formula = dynamic_cast<TFormula*>(copia.BuscaComponent(QStringLiteral("Retencio")));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->Text, QStringLiteral("RETCC <> 0"));
}

}  // namespace
