// The extra-field configuration of an old table: the checks of the grid's cells and rows, the
// end of editing, and OK rebuilding the DBF with its memo file (read back by python3-dbf) and
// bringing the stored layout in line, or keeping table and layout when the rebuild fails.

#include "ExtraFieldFixture.h"
#include "ProcesPython.h"

#include "M61MANTC.Regles.h"
#include "W22CExtra.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Builds a row as the grid holds it after its cells were typed. Description and order fields are
// not filled, so a check that needs more has to set it itself.
TM61FilaCampExtra Fila(const char* parNom, const char* parTipus, const char* parLongitud, const char* parDecimals)
{
    TM61FilaCampExtra fila;
    fila.Nom = QString::fromLatin1(parNom);
    fila.Tipus = QString::fromLatin1(parTipus);
    // The typed letter and the internal one differ for dates: Fila("ALTA", "F", "8", "") keeps F
    // in Tipus and gets D in TipusIntern. Every other letter, the empty one included, goes over
    // unchanged.
    fila.TipusIntern = fila.Tipus == QLatin1String("F") ? QStringLiteral("D") : fila.Tipus;
    fila.Longitud = QString::fromLatin1(parLongitud);
    fila.Decimals = QString::fromLatin1(parDecimals);
    return fila;
}

// One typed cell and the answer expected for it. In the cases below column 0 is the name, 1 the
// type, 3 the length and 4 the decimals. Resultat is 0 when the cell is accepted, the number of
// the refusal text when it is not, and -1 for a blank type.
struct TCasCelda {
    int Columna;
    const char* Text;
    const char* Tipus;  // the row's type before the cell
    int Resultat;
};

class CellCheck : public ::testing::TestWithParam<TCasCelda> {
protected:
    void SetUp() override { OldDataFixture::CarregaTextsConvertidor(1); }
    OldDataFixture fixture_;
};

TEST_P(CellCheck, ATypedCellIsAcceptedOrRefusedWithItsText)
{
    // The length is 10 in every case, which is what the decimals are measured against: 10 - 2 = 8,
    // so 8 decimals pass and 9 are refused with 329.
    TM61FilaCampExtra fila = Fila("CAMPO", GetParam().Tipus, "10", "");
    QString text = QString::fromLatin1(GetParam().Text);
    EXPECT_EQ(ValidaCeldaCampExtra(GetParam().Columna, text, fila, true), GetParam().Resultat);
}

// The lengths stand on both sides of each limit: a text field takes up to 60 and a number up to
// 15, and a number of length 0 is refused with the same 322. A name may have lower case, digits,
// an underscore and a trailing space, but no hyphen.
INSTANTIATE_TEST_SUITE_P(Cells, CellCheck,
                         ::testing::Values(TCasCelda{0, "a-b", "A", 321}, TCasCelda{0, "cod_2 ", "A", 0},
                                           TCasCelda{1, " ", "A", -1}, TCasCelda{1, "x", "A", 328},
                                           TCasCelda{3, "60", "A", 0}, TCasCelda{3, "61", "A", 322},
                                           TCasCelda{3, "15", "N", 0}, TCasCelda{3, "16", "N", 322},
                                           TCasCelda{3, "0", "N", 322}, TCasCelda{4, "8", "N", 0},
                                           TCasCelda{4, "9", "N", 329}, TCasCelda{4, "0", "N", 0}));

TEST(CellCheckTypes, TheTypeLetterFillsItsRow)
{
    OldDataFixture fixture;
    OldDataFixture::CarregaTextsConvertidor(1);
    // The row starts as a number with length 12 and 2 decimals, values a date cannot have, so the
    // test shows that the type cell overwrites the length and clears the decimals. An accepted
    // cell therefore changes the row it is given, not only its own text.
    TM61FilaCampExtra fila = Fila("FECHA", "N", "12", "2");
    QString text = QStringLiteral("f");
    ASSERT_EQ(ValidaCeldaCampExtra(1, text, fila, true), 0);
    EXPECT_EQ(fila.TipusIntern, QStringLiteral("D"));
    EXPECT_EQ(fila.Longitud, QStringLiteral("8"));
    EXPECT_TRUE(fila.Decimals.isEmpty());
    EXPECT_EQ(fila.Descripcio, M61GLOB->Texte(316));
    text = QStringLiteral("M");
    EXPECT_EQ(ValidaCeldaCampExtra(1, text, fila, false), 334);  // no memos in this table
}

TEST(RowCheck, DecimalsLeaveTwoPositionsOfTheLength)
{
    OldDataFixture fixture;
    // The row check reports twice: its result is 0 or a text number, and this variable receives
    // the column at fault. It starts at -1, which is no column, so a value left unset would show.
    int columna = -1;
    // The limit itself: 10 - 8 leaves exactly two positions.
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("IMPORTE", "N", "10", "8"), columna), 0);
    // Shortened after the decimals were typed: the row check refuses what the cell check would.
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("IMPORTE", "N", "6", "8"), columna), 319);
    EXPECT_EQ(columna, 4);
    // The order of the next refusals matters: a missing name comes first (320), then a missing
    // type (323), then a missing length (322). The row "X" without type and length gets 323, not
    // 322.
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("", "A", "5", ""), columna), 320);
    EXPECT_EQ(columna, 0);
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("X", "", "", ""), columna), 323);
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("X", "A", "", ""), columna), 322);
    // A memo needs no length, and a wholly empty row is no error. The second rule lets the blank
    // row at the end of the grid go through OK.
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("NOTAS", "M", "", ""), columna), 0);
    EXPECT_EQ(ValidaLiniaCampExtra(Fila("", "", "", ""), columna), 0);
}

class ExtraFieldConfiguration : public ExtraFieldFixture {
protected:
    // The clients table of this test: C_CODIGO, then OTRO C(5), NOTAS (memo), with two records.
    void ClientsAmbDades()
    {
        // Replaces the fields that SetUp gave the clients table; both the dictionary and the DBF
        // are made anew, so the records must be added after this call.
        Clients({{"OTRO", 0, 1, 5}, {"NOTAS", 16, 16, 10}});
        // Clients leaves the key of the slot untouched, and the index check after a rebuild works
        // on this slot.
        M61GLOB->Fitxers[kTaulaClients].Claus = QStringLiteral("C_CODIGO");
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula.Obre();
        // The two records differ in every field, and the memos in length too, so values or memo
        // blocks that end up in the wrong record are noticed.
        for (const auto& [codi, otro, notas] : {std::tuple{"000001", "uno", "Nota larga del primero"},
                                                std::tuple{"000002", "dos", "Segunda nota"}}) {
            taula.Insert();
            taula.FieldByName(QStringLiteral("C_CODIGO")).SetAsString(QString::fromLatin1(codi));
            taula.FieldByName(QStringLiteral("OTRO")).SetAsString(QString::fromLatin1(otro));
            taula.FieldByName(QStringLiteral("NOTAS")).SetAsString(QString::fromLatin1(notas));
            taula.Post();
        }
        taula.Close();
        // The program's template of the table: its standard field.
        TM61Taula plantilla;
        plantilla.SetSubdir(OldDataFixture::Carpeta());
        // NN stands where the data table has 01. The rebuild needs this file: without it
        // AcceptaCampsExtra returns 0, as the test of the failed rebuild shows.
        plantilla.SetTableName(QStringLiteral("TXCLINN.DBF"));
        plantilla.CreaTaula({{QStringLiteral("C_CODIGO"), 1, 6, 0}});
        plantilla.Close();
        // One element for each added field, so a test can tell which of the two a change took out
        // of the layout.
        GravaText(QStringLiteral("C_EXTRA_TXCLI"),
                  QStringLiteral("<C_EXTRA_TXCLI><VERSION>000001</VERSION><hoja><nombre>H</nombre>"
                                 "<editor><campo>OTRO</campo></editor><memo><campo>NOTAS</campo></memo>"
                                 "</hoja></C_EXTRA_TXCLI>"));
    }

    // Reads a table with a reader that shares no code with the tested one and returns its JSON. If
    // the script fails or prints something else, the object is empty and the comparisons of the
    // callers fail. The reader gives field names in lower case, hence "c_codigo" in the
    // expectations.
    QJsonObject LecturaDBF(const QString& parNom) const
    {
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(OLDFRAMEWORK_FIXTURES "/read_table.py"), fixture_.Local(parNom)});
        python.waitForFinished();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }
    // The whole file, to compare before and after. A file that cannot be opened gives an empty
    // array, so a lost file also differs from the content taken earlier.
    QByteArray Bytes(const QString& parNom) const
    {
        QFile fitxer(fixture_.Local(parNom));
        return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
    }
};

TEST_F(ExtraFieldConfiguration, TheEndOfEditingRefusesAFourthMemoAndRepeatedNames)
{
    Clients({});
    M61DefFitx& slot = M61GLOB->Fitxers[kTaulaClients];
    // Sets up a dictionary with two memos among the table's own fields, which Clients cannot do:
    // there C_CODIGO is the single standard field. CampsTitolats has to match, as the added fields
    // are counted from that position on.
    slot.Camps = std::make_unique<TCampoDefs>();
    slot.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
    slot.Camps->Afegeix(QStringLiteral("C_NOTA1"), 10, 0, 16, 2);
    slot.Camps->Afegeix(QStringLiteral("C_NOTA2"), 10, 0, 16, 2);
    slot.CampsTitolats = 3;
    int fila = -1;
    QList<TM61FilaCampExtra> files{Fila("M1", "M", "", ""), Fila("M2", "M", "", ""), Fila("M3", "M", "", "")};
    // Three memo rows pass beside the two memos of the dictionary. The fourth is refused, and fila
    // receives its index, counted from 0.
    EXPECT_EQ(ValidaFinalEdicioCampsExtra(kTaulaClients, files, fila), 0);
    files.append(Fila("M4", "M", "", ""));
    EXPECT_EQ(ValidaFinalEdicioCampsExtra(kTaulaClients, files, fila), 326);
    EXPECT_EQ(fila, 3);
    // Names are compared without regard to case, and a different type does not make them
    // different.
    files = {Fila("OTRO", "A", "5", ""), Fila("otro", "N", "5", "")};
    EXPECT_EQ(ValidaFinalEdicioCampsExtra(kTaulaClients, files, fila), 327);
    // The name is unique among the rows but is already taken by C_NOTA1, a field of the table
    // itself.
    files = {Fila("c_nota1", "A", "5", "")};
    EXPECT_EQ(ValidaFinalEdicioCampsExtra(kTaulaClients, files, fila), 327);
}

TEST_F(ExtraFieldConfiguration, ARenameCopiesByPositionWithTheMemos)
{
    ClientsAmbDades();
    QList<TM61CampCarregat> carregats;
    // One call gives both the rows to edit and the fields as they were loaded. AcceptaCampsExtra
    // takes the two together, so after a rename the row at position 0 can still be matched with
    // the old OTRO.
    QList<TM61FilaCampExtra> files = FilesCampsExtra(kTaulaClients, carregats);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[1].TipusIntern, QStringLiteral("M"));
    // The dictionary has 10 as the length of the memo, but the row shows none.
    EXPECT_TRUE(files[1].Longitud.isEmpty());
    files[0].Nom = QStringLiteral("NUEVO");
    files.append(TM61FilaCampExtra());  // the empty row after the fields
    // Keeps the number of the question that was put. With one table it is 324; with a second table
    // the next test expects 325.
    int pregunta = 0;
    EXPECT_EQ(AcceptaCampsExtra(kTaulaClients, files, carregats, [&](int parText) {
                  pregunta = parText;
                  return true;
              }),
              1);
    EXPECT_EQ(pregunta, 324);
    const QJsonObject taula = LecturaDBF(QStringLiteral("TXCLI01.DBF"));
    EXPECT_EQ(taula[QStringLiteral("fields")].toArray(),
              (QJsonArray{QStringLiteral("c_codigo"), QStringLiteral("nuevo"), QStringLiteral("notas")}));
    const QJsonArray registres = taula[QStringLiteral("records")].toArray();
    ASSERT_EQ(registres.size(), 2);
    const QJsonObject primer = registres[0].toObject()[QStringLiteral("fields")].toObject();
    // A character field comes padded with blanks to its length of 5, so it is trimmed. The value
    // was typed under OTRO and is now read under NUEVO.
    EXPECT_EQ(primer[QStringLiteral("nuevo")].toString().trimmed(), QStringLiteral("uno"));
    EXPECT_EQ(primer[QStringLiteral("notas")].toString(), QStringLiteral("Nota larga del primero"));
    // The layout lost the field that went; the memo stays.
    QDomDocument document;
    // For the layout a rename is a loss: the editor names OTRO, which no longer exists, and it is
    // not pointed to NUEVO even though the data moved there.
    ASSERT_TRUE(CarregaDocumentXML(QStringLiteral("C_EXTRA_TXCLI"), document));
    EXPECT_TRUE(document.documentElement().firstChildElement(QStringLiteral("hoja")).firstChildElement(QStringLiteral("editor")).isNull());
    EXPECT_FALSE(document.documentElement().firstChildElement(QStringLiteral("hoja")).firstChildElement(QStringLiteral("memo")).isNull());
    // The new structure is indexed again.
    EXPECT_TRUE(ComprovaIndexTaula(M61GLOB->Fitxers[kTaulaClients], true));
}

TEST_F(ExtraFieldConfiguration, ASecondTableGetsTheSameFields)
{
    ClientsAmbDades();
    // The clients' lines (slot 22) carry the same added fields.
    M61DefFitx& linies = M61GLOB->Fitxers[kTaulaClients + 1];
    // Clients fills only slot 21, so this slot is set by hand. Its dictionary has just the
    // standard field; the added ones are in the copied DBF.
    linies.Nom = QStringLiteral("TXCLL");
    linies.Claus = QStringLiteral("C_CODIGO");
    linies.Camps = std::make_unique<TCampoDefs>();
    linies.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
    linies.CampsTitolats = 1;
    QFile::copy(fixture_.Local(QStringLiteral("TXCLI01.DBF")), fixture_.Local(QStringLiteral("TXCLL01.DBF")));
    // A DBF with a memo field needs the memo file of the same base name beside it, so the pair is
    // copied together.
    QFile::copy(fixture_.Local(QStringLiteral("TXCLI01.FPT")), fixture_.Local(QStringLiteral("TXCLL01.FPT")));
    QFile::copy(fixture_.Local(QStringLiteral("TXCLINN.DBF")), fixture_.Local(QStringLiteral("TXCLLNN.DBF")));
    QList<TM61CampCarregat> carregats;
    QList<TM61FilaCampExtra> files = FilesCampsExtra(kTaulaClients, carregats);
    files.append(Fila("ALTA", "F", "8", ""));
    // Yes is given to 325 alone. Were the question for a single table put instead, it would get a
    // no.
    EXPECT_EQ(AcceptaCampsExtra(kTaulaClients, files, carregats, [](int parText) { return parText == 325; }, kTaulaClients + 1), 1);
    for (const char* taula : {"TXCLI01.DBF", "TXCLL01.DBF"})
        EXPECT_EQ(LecturaDBF(QLatin1String(taula))[QStringLiteral("fields")].toArray(),
                  (QJsonArray{QStringLiteral("c_codigo"), QStringLiteral("otro"), QStringLiteral("notas"), QStringLiteral("alta")}))
            << taula;
}

TEST_F(ExtraFieldConfiguration, DeletingEveryRowLeavesNoAddedFieldAndNoLayout)
{
    ClientsAmbDades();
    QList<TM61CampCarregat> carregats;
    QList<TM61FilaCampExtra> files = FilesCampsExtra(kTaulaClients, carregats);
    // The rows are emptied and not removed: the list keeps its two entries, and a blank row in the
    // place of a loaded field means that the field is deleted.
    for (TM61FilaCampExtra& fila : files)
        fila = TM61FilaCampExtra();
    EXPECT_EQ(AcceptaCampsExtra(kTaulaClients, files, carregats, {}), 6);
    const QJsonObject taula = LecturaDBF(QStringLiteral("TXCLI01.DBF"));
    EXPECT_EQ(taula[QStringLiteral("fields")].toArray(), QJsonArray{QStringLiteral("c_codigo")});
    // Only the columns go; both records stay with their C_CODIGO.
    EXPECT_EQ(taula[QStringLiteral("records")].toArray().size(), 2);
    EXPECT_FALSE(QFile::exists(fixture_.Local(QStringLiteral("TXCLI01.FPT"))));  // no memo left: no memo file
    QDomDocument document;
    // Both elements of the sheet belonged to deleted fields. With nothing left to show, the stored
    // document itself is gone, so loading it answers false.
    EXPECT_FALSE(CarregaDocumentXML(QStringLiteral("C_EXTRA_TXCLI"), document));
}

TEST_F(ExtraFieldConfiguration, AFailedRebuildKeepsTableAndLayoutAndNamesTheTable)
{
    ClientsAmbDades();
    QFile::remove(fixture_.Local(QStringLiteral("TXCLINN.DBF")));  // the template is missing
    // Taken after the data and the layout were written and before OK, so any byte changed by the
    // failed attempt shows.
    const QByteArray dbf = Bytes(QStringLiteral("TXCLI01.DBF")), fpt = Bytes(QStringLiteral("TXCLI01.FPT"));
    const QByteArray disposicio = BytesGuardats(QStringLiteral("C_EXTRA_TXCLI"));
    QString missatge;
    OnMostraMissatge = [&](const QString& parText, int, int, int, const QString&) {
        missatge = parText;
        return 1;
    };
    QList<TM61CampCarregat> carregats;
    QList<TM61FilaCampExtra> files = FilesCampsExtra(kTaulaClients, carregats);
    // A length changed from 5 to 8 gives OK something to rebuild.
    files[0].Longitud = QStringLiteral("8");
    // The question is answered with yes, so the 0 comes from the failed rebuild and not from a
    // user who declined.
    EXPECT_EQ(AcceptaCampsExtra(kTaulaClients, files, carregats, [](int) { return true; }), 0);
    EXPECT_TRUE(missatge.contains(QStringLiteral("TXCLI"))) << missatge.toStdString();
    EXPECT_EQ(Bytes(QStringLiteral("TXCLI01.DBF")), dbf);
    EXPECT_EQ(Bytes(QStringLiteral("TXCLI01.FPT")), fpt);
    EXPECT_EQ(BytesGuardats(QStringLiteral("C_EXTRA_TXCLI")), disposicio);
}

TEST_F(ExtraFieldConfiguration, BothFilesOfATableAreReplacedOrNeither)
{
    ClientsAmbDades();
    const QByteArray dbf = Bytes(QStringLiteral("TXCLI01.DBF")), fpt = Bytes(QStringLiteral("TXCLI01.FPT"));
    // A new table whose data file is missing: nothing of the old one changes.
    EXPECT_THROW(SubstitueixFitxersTaula(OldDataFixture::Carpeta() + QStringLiteral("NOHAY"),
                                         OldDataFixture::Carpeta() + QStringLiteral("TXCLI01"), true),
                 EM72Error);
    EXPECT_EQ(Bytes(QStringLiteral("TXCLI01.DBF")), dbf);
    EXPECT_EQ(Bytes(QStringLiteral("TXCLI01.FPT")), fpt);
}

}  // namespace
