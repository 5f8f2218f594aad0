// The old RTF mail merge's fields over tables written by python3-dbf: the three forms of a
// field's name, where a value comes from (record, company, related and secondary tables,
// explicit values), the two passes with the question answers they keep, the filter, and the
// small rules of a run (channels, progress texts, export names, merged attachments).

#include "CorrespondenceFixture.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61MERGE.Regles.h"
#include "M61VGLOB.h"
#include "Rtf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// Runs the merge over real tables that a Python script writes anew for each test, and compares the
// values and texts it produces. SetUp opens the record, secondary and company tables and points
// the merge at the records; a test then moves to a row, sets the merge's options and asks for a
// value or runs a pass. The first pass collects questions and the final pass writes the values
// into the text. Program, module, questions and answers are globals shared by all merges, so SetUp
// sets them and TearDown puts several back. The last tests check plain rules and need no tables.
class RtfMergeFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("make_merge.py")),
                      fixture_.Local(QString())});
        // Without the tables nothing below can work, so a script that fails or takes over a minute
        // stops the test here and shows what it wrote to its error output. A fatal failure in
        // SetUp also keeps the test body from running.
        ASSERT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0)
            << python.readAllStandardError().toStdString();
        M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
        M61GLOB->CodiModul = QStringLiteral("TX");
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        M61GLOB->CarpetaEmpresa = OldDataFixture::Carpeta();
        Obre(empreses_, QStringLiteral("TXEMP01.DBF"));
        Obre(secundaria_, QStringLiteral("TXSEC01.DBF"));
        // The table was opened in the ordinary way, so it is closed and opened again with
        // Exclusive set before the tag is added. The folder and name given by the first opening
        // are kept.
        secundaria_.Close();
        secundaria_.Exclusive = true;
        secundaria_.Obre();
        secundaria_.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("S_CODIGO"), QString(), false, false);
        secundaria_.CreaIndex(DonaNomIndex(secundaria_.DonaNomComplet()));
        // Seeks in this table go by TAG1, so the tag is selected once the index that holds it
        // exists.
        secundaria_.SetIndexName(QStringLiteral("TAG1"));
        TM61Taula& empresa = M61GLOB->TaulaEmpresa();
        empresa.SetSubdir(OldDataFixture::Carpeta());
        empresa.SetTableName(QStringLiteral("TXINI01.DBF"));
        empresa.Obre();
        empresa.First();
        fusio_.TaulaRegistres = &empreses_;
        // The lists are global, and questions left by an earlier test would mix with those of this
        // one.
        PreguntesFusio.clear();
        RespostesFusio.clear();
    }
    void TearDown() override
    {
        // The company table belongs to the global object and outlives the test, so it has to be
        // closed here; the tables of the class end with the class.
        M61GLOB->TaulaEmpresa().Close();
        M61GLOB->CodiModul = QStringLiteral("TX");
        M61GLOB->NomPrograma.clear();
        DesDePrevisualitzacio = false;
        PreguntesUnicaVegada = false;
    }
    static void Obre(TM61Taula& parTaula, const QString& parNom)
    {
        parTaula.SetSubdir(OldDataFixture::Carpeta());
        parTaula.SetTableName(parNom);
        parTaula.Obre();
        parTaula.First();
    }
    // Rows count from 1, the one where First lands, so row 3 takes two steps. Only the record
    // table moves; secondary tables have to be placed separately.
    void VesAFila(int parFila)
    {
        empreses_.First();
        for (int i = 1; i < parFila; ++i)
            empreses_.Next();
    }
    // A text whose merge fields are the names given, each shown as its name, between blanks.
    static rtf::RichText Text(const QStringList& parCamps)
    {
        rtf::RichText text;
        QTextCursor cursor(text.Body.get());
        for (const QString& camp : parCamps) {
            QTextCharFormat format;
            // The field's name travels as a property of the characters, not as text, which is why
            // a pass can still recognise it whatever text is shown.
            format.setProperty(rtf::MergeFieldProperty, camp);
            cursor.insertText(camp, format);
            // The bar gets a plain format, which ends the field before it and keeps two
            // neighbouring fields apart.
            cursor.insertText(QStringLiteral("|"), QTextCharFormat());
        }
        return text;
    }
    static QStringList Valors(const rtf::RichText& parText)
    {
        // The text ends in a bar, and skipping empty parts drops the piece after it. A value that
        // came out truly empty would also vanish from the list, whereas one written as a single
        // blank stays.
        return parText.Body->toPlainText().split(u'|', Qt::SkipEmptyParts);
    }

    // The order of these members matters. They are destroyed in reverse, so the merge goes before
    // the tables it points to, and the fixture with the folder goes last.
    OldDataFixture fixture_;
    TM61Taula empreses_;
    TM61Taula secundaria_;
    tRTFMergeDades fusio_;
};

TEST_F(RtfMergeFields, TheThreeFormsOfAFieldName)
{
    // The first four digits are the width, 30 here, and the table name before the dot is dropped
    // from the identifier.
    const TCampMerge prefix = AnalitzaCampMerge(QStringLiteral("0030CLIENTES.C_NOMBRE"));
    EXPECT_EQ(prefix.Tipus, TTipusCampMerge::Normal);
    EXPECT_EQ(prefix.Amplada, 30);
    EXPECT_EQ(prefix.Identificador, QStringLiteral("C_NOMBRE"));

    // Two question marks before the name mean one answer for the whole run, and one mark means an
    // answer for each record. The closing mark isn't part of the name.
    const TCampMerge unica = AnalitzaCampMerge(QStringLiteral("0012??FECHA?"));
    EXPECT_EQ(unica.Tipus, TTipusCampMerge::Pregunta);
    EXPECT_TRUE(unica.PreguntaUnica);
    EXPECT_EQ(unica.Identificador, QStringLiteral("FECHA"));
    const TCampMerge cada = AnalitzaCampMerge(QStringLiteral("0012?FECHA?"));
    EXPECT_EQ(cada.Tipus, TTipusCampMerge::Pregunta);
    EXPECT_FALSE(cada.PreguntaUnica);
    EXPECT_EQ(cada.Identificador, QStringLiteral("FECHA"));

    // In a link the field's name stands between "#" signs inside the address, and the words
    // between the tags are what the reader sees.
    const TCampMerge enllac = AnalitzaCampMerge(QStringLiteral("<a href=https://gestion.es/ficha?n=#E_NUMERO#&v=1>Ficha</a>"));
    EXPECT_EQ(enllac.Tipus, TTipusCampMerge::Enllac);
    EXPECT_EQ(enllac.Identificador, QStringLiteral("E_NUMERO"));
    EXPECT_EQ(enllac.TextVisible, QStringLiteral("Ficha"));
    EXPECT_EQ(DestiEnllacMerge(enllac, QStringLiteral("12")), QStringLiteral("https://gestion.es/ficha?n=&v=112"));

    // The mark shown for a field fills its width exactly: NOMBRE, a blank and three more
    // characters make 10. A question ends in its question marks, and with width 4 the name is cut
    // to "NO" to leave room for two of them.
    EXPECT_EQ(MarcaCampMerge(QStringLiteral("0010?NOMBRE")), QStringLiteral("NOMBRE XX?"));
    EXPECT_EQ(MarcaCampMerge(QStringLiteral("0010NOMBRE")), QStringLiteral("NOMBRE XXX"));
    EXPECT_EQ(MarcaCampMerge(QStringLiteral("0004??NOMBRE")), QStringLiteral("NO??"));
}

TEST_F(RtfMergeFields, ValuesComeFromTheRecordTheCompanyAndTheSecondaryTables)
{
    // The table and its relation must share the same index, here 1. The relation has four parts
    // separated by zero characters: table code, tag, key field and the expression worked out on
    // the current record.
    fusio_.TaulesSecundaries[1] = &secundaria_;
    fusio_.RelacionsTaules[1] = QStringLiteral("SEC") + QChar(0) + QStringLiteral("TAG1") + QChar(0)
                                + QStringLiteral("S_CODIGO") + QChar(0) + QStringLiteral("ABS(E_SALDO)");
    VesAFila(1);
    EXPECT_EQ(fusio_.DonaValorCamp(QStringLiteral("0030CLIENTES.E_NOMBRE")), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
    // The company's own field, which the record table lacks.
    EXPECT_EQ(fusio_.DonaValorCamp(QStringLiteral("0012I_NIF")), QStringLiteral("B12345678"));
    // A name found in none of the tables gives an empty value, not an error, and so does a width
    // with no name after it.
    EXPECT_EQ(fusio_.DonaValorCamp(QStringLiteral("0012NO_EXISTE")), QString());
    EXPECT_EQ(fusio_.DonaValorCamp(QStringLiteral("0000")), QString());
    // E_SALDO -12 seeks 12, 7 seeks 7, -3 seeks 3.
    const std::vector<std::pair<int, QString>> casos = {{1, QStringLiteral("DOCE")}, {2, QStringLiteral("SÉPTIMO")},
                                                        {4, QStringLiteral("TERCERO")}};
    for (const auto& [fila, esperat] : casos) {
        VesAFila(fila);
        // The move above affected only the record table. The secondary one has to be sought again
        // for each row before its field is read.
        fusio_.PosicionaTaulesSecundaries();
        EXPECT_EQ(fusio_.DonaValorCamp(QStringLiteral("0030S_DETALLE")), esperat) << fila;
    }
}

TEST_F(RtfMergeFields, ARelatedTableOfTheModule)
{
    // Related tables depend on the module, so the global is changed for this test; TearDown sets
    // it back to TX.
    M61GLOB->CodiModul = QStringLiteral("KV");
    TM61Taula clients;
    Obre(clients, QStringLiteral("KVCLI01.DBF"));
    {
        // The inner block ends the life of this exclusively opened table once its index is built,
        // before the merge below needs the same table.
        TM61Taula agents;
        agents.SetSubdir(OldDataFixture::Carpeta());
        agents.SetTableName(QStringLiteral("KVVEN01.DBF"));
        agents.Exclusive = true;
        agents.Obre();
        agents.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("V_NUMERO"), QString(), false, false);
        agents.CreaIndex(DonaNomIndex(agents.DonaNomComplet()));
    }
    // No secondary table is given to this merge. The agent's name is found through the number in
    // C_NUM_VEN, which is empty in the first row and filled in the second.
    tRTFMergeDades fusio;
    fusio.TaulaRegistres = &clients;
    EXPECT_EQ(fusio.DonaValorCamp(QStringLiteral("0030V_NOMBRE")), QString()) << "empty C_NUM_VEN";
    clients.Next();
    EXPECT_EQ(fusio.DonaValorCamp(QStringLiteral("0030V_NOMBRE")), QStringLiteral("MARIA GIL"));
    EXPECT_EQ(fusio.DonaValorCamp(QStringLiteral("0030C_NOMBRE")), QStringLiteral("CLIENTE CON AGENTE"));
}

TEST_F(RtfMergeFields, ExplicitValuesZerosAndEmptyFields)
{
    VesAFila(1);
    // An explicit value is the field's name, a character 2 and the value. It wins over the tables
    // and is cut at 30 characters, not at the width of 10 in the field's name: 40 sevens go in and
    // 30 come out.
    fusio_.ValorsFixos = {QStringLiteral("FECHPROG") + QChar(2) + QString(40, u'7')};
    EXPECT_EQ(fusio_.OmpleCampPrevi(QStringLiteral("0010FECHPROG"), QString()), QString(30, u'7'));
    EXPECT_EQ(fusio_.OmpleCamp(QStringLiteral("0010FECHPROG"), QString()), QString(30, u'7'));
    fusio_.ValorsFixos.clear();
    // Once the list is empty the same field gives the value in the tables again.
    EXPECT_EQ(fusio_.OmpleCamp(QStringLiteral("0010FECHPROG"), QString()), QStringLiteral("REGISTRO"));

    VesAFila(1);
    EXPECT_EQ(fusio_.OmpleCamp(QStringLiteral("0003E_UNIDAD"), QString()), QStringLiteral("0"));
    // A zero is printed as "0" unless this is set; then both passes give a single blank instead.
    fusio_.BlancSiZero = true;
    EXPECT_EQ(fusio_.OmpleCampPrevi(QStringLiteral("0003E_UNIDAD"), QString()), QStringLiteral(" "));
    EXPECT_EQ(fusio_.OmpleCamp(QStringLiteral("0003E_UNIDAD"), QString()), QStringLiteral(" "));
    VesAFila(3);
    // The second argument is the text now shown in the field. An empty value replaces it with a
    // blank, so the mark "E_PERSONA XXX" doesn't stay in the letter.
    EXPECT_EQ(fusio_.OmpleCamp(QStringLiteral("0020E_PERSONA"), QStringLiteral("E_PERSONA XXX")), QStringLiteral(" "));
    // For a field listed here an empty value leaves the shown text alone, so a default such as
    // "Sr. Director" survives.
    fusio_.CampsConservats = {QStringLiteral("E_PERSONA")};
    EXPECT_EQ(fusio_.OmpleCamp(QStringLiteral("0020E_PERSONA"), QStringLiteral("Sr. Director")),
              QStringLiteral("Sr. Director"));
}

TEST_F(RtfMergeFields, QuestionsAskedOnceKeepTheirAnswerForTheRun)
{
    const QStringList camps = {QStringLiteral("0012??FECHA?"), QStringLiteral("0020?NOTA?"), QStringLiteral("0030E_NOMBRE")};
    VesAFila(1);
    // The answers are started once for the run, but the questions are started again for every
    // record, as happens further down for the second one. Starting the answers again there would
    // lose the one given to FECHA.
    fusio_.IniciaRespostes();
    fusio_.IniciaPreguntes();
    rtf::RichText primer = Text(camps);
    fusio_.ExecutaPassadaPrevia(primer);
    // Only the two questions are collected, with their full names. E_NOMBRE is no question, but it
    // is why the text counts as having record fields.
    EXPECT_EQ(PreguntesFusio, QStringList({camps[0], camps[1]}));
    ASSERT_EQ(RespostesFusio.size(), 2);
    EXPECT_FALSE(fusio_.NomesPreguntesFixes);
    EXPECT_TRUE(fusio_.HiHaCampsRegistre);
    // The answers window's work.
    RespostesFusio[0] = QStringLiteral("-31/12/2026");
    // The first character of an answer is a marker and not part of it: the final pass writes
    // "urgente". Code that fills this list must always put the marker in front.
    RespostesFusio[1] = QStringLiteral("-urgente");
    // The text is built again so that the final pass starts from fields the first pass hasn't
    // touched.
    primer = Text(camps);
    // Answers are taken in order from this position, so it goes back to the first one before each
    // final pass that has questions.
    fusio_.IndexResposta = 0;
    fusio_.ExecutaPassadaFinal(primer);
    EXPECT_EQ(Valors(primer), QStringList({QStringLiteral("31/12/2026"), QStringLiteral("urgente"),
                                           QStringLiteral("ASESORÍA LÓPEZ, S.L.")}));

    // The next record: the once-asked answer is fixed, the other proposed again.
    VesAFila(2);
    fusio_.IniciaPreguntes();
    rtf::RichText segon = Text(camps);
    fusio_.ExecutaPassadaPrevia(segon);
    // The "*" marks the answer kept from the first record. The question asked each time has only
    // its "-" left, so its old answer is gone, and the final pass writes a blank for it.
    EXPECT_EQ(RespostesFusio, QStringList({QStringLiteral("*31/12/2026"), QStringLiteral("-")}));
    segon = Text(camps);
    fusio_.IndexResposta = 0;
    fusio_.ExecutaPassadaFinal(segon);
    EXPECT_EQ(Valors(segon), QStringList({QStringLiteral("31/12/2026"), QStringLiteral(" "),
                                          QStringLiteral("TALLERES PUIG, S.A.")}));

    // Only once-asked questions: the run may reuse the first merge.
    tRTFMergeDades unica;
    unica.TaulaRegistres = &empreses_;
    // A new merge object still shares the global lists, so the questions of the run above are
    // removed by hand.
    PreguntesFusio.clear();
    RespostesFusio.clear();
    rtf::RichText text = Text({QStringLiteral("0012??FECHA?")});
    // Starts as false to show that a text with nothing but questions doesn't turn it on.
    unica.HiHaCampsRegistre = false;
    unica.ExecutaPassadaPrevia(text);
    EXPECT_TRUE(unica.NomesPreguntesFixes);
    EXPECT_FALSE(unica.HiHaCampsRegistre);
}

TEST_F(RtfMergeFields, HyperlinkFieldsAndLiteralAnchorsBecomeLinks)
{
    VesAFila(2);
    QTextDocument document;
    // insertText puts the tags in as visible characters, not as HTML, so the conversion has to
    // find the anchors itself.
    QTextCursor(&document).insertText(QStringLiteral("Vea <a href=\"https://gestion.es/f?n=#E_NUMERO#\">su ficha</a> y "
                                                     "<a href=\"https://gestion.es/ayuda\">la ayuda</a> o "
                                                     "<a href=\"https://x.es/#NO_HAY#\">nada</a>."));
    // The function passed in says which fields exist. E_NUMERO does, so its anchor becomes a merge
    // field; NO_HAY doesn't, and only its visible word is left.
    ConverteixEnllacos(document, [this](const QString& parCamp) { return empreses_.DonaCampMotor(parCamp) != nullptr; });
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Vea su ficha y la ayuda o nada."));
    const QList<rtf::MergeFieldRef> camps = rtf::MergeFields(document);
    ASSERT_EQ(camps.size(), 1);
    rtf::RichText text;
    text.Body->setHtml(QString());
    // The "x" is there to follow the field. The new cursor below starts at the beginning of the
    // document, so the field is inserted before it, and the check at the end shows that the link
    // doesn't spread to it.
    QTextCursor(text.Body.get()).insertText(QStringLiteral("x"));
    QTextCursor cursor(text.Body.get());
    QTextCharFormat format;
    format.setProperty(rtf::MergeFieldProperty, camps[0].Name);
    cursor.insertText(QStringLiteral("su ficha"), format);
    fusio_.ExecutaPassadaFinal(text);
    QStringList destins;
    // The links are read from the formats of the text fragments, since the address isn't part of
    // the visible text.
    for (QTextBlock b = text.Body->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                destins << it.fragment().text() + u'>' + it.fragment().charFormat().anchorHref();
    EXPECT_EQ(destins, QStringList({QStringLiteral("su ficha>https://gestion.es/f?n=2")}));
}

TEST_F(RtfMergeFields, TheFilterPassesOverRecordsThatFailIt)
{
    fusio_.FormulaFiltre = QStringLiteral("TXEMP.E_IDIOMA = 2");
    fusio_.PerSeleccio = true;
    int registres = 0;
    fusio_.OnRegistre = [&registres](tRTFMergeDades&) { ++registres; };
    // The formula and the choice to use it must be set before the filter is prepared.
    fusio_.PreparaFiltre();
    VesAFila(1);
    // Record 1 fails the filter. The call returns false, reports the record through OnRegistre and
    // has already moved to record 2, so a caller must not move on again by itself. Record 2 passes
    // and the table stays on it.
    EXPECT_FALSE(fusio_.ValidaFiltre(true));
    EXPECT_EQ(registres, 1);
    EXPECT_EQ(empreses_.FieldByName(QStringLiteral("E_NUMERO")).AsInteger(), 2);
    EXPECT_TRUE(fusio_.ValidaFiltre(true));
    EXPECT_EQ(empreses_.FieldByName(QStringLiteral("E_NUMERO")).AsInteger(), 2);
    fusio_.TancaFiltre();
    EXPECT_EQ(fusio_.AvaluadorFiltre, nullptr);
}

TEST(RtfMergeRules, LocalitiesLoseTheirPostalCodeOnlyInThePropertyProgram)
{
    struct Cas {
        const char* Programa;
        const char* Taula;
        const char* Camp;
        const char* Valor;
        const char* Esperat;
    };
    // Only the first row loses its code. Each of the others changes one thing: four digits instead
    // of five, another field, a table of another module and another program.
    for (const Cas& c : std::initializer_list<Cas> {
             {"BORKA7", "VQDOC01.DBF", "P_LOC_ENV", "08001 BARCELONA", "BARCELONA"},
             {"BORKA7", "VQDOC01.DBF", "P_LOC_ENV", "0800 BARCELONA", "0800 BARCELONA"},
             {"BORKA7", "VQDOC01.DBF", "E_LOCALID", "08001 BARCELONA", "08001 BARCELONA"},
             {"BORKA7", "TXDOC01.DBF", "P_LOC_ENV", "08001 BARCELONA", "08001 BARCELONA"},
             {"TAXORA7", "VQDOC01.DBF", "P_LOC_ENV", "08001 BARCELONA", "08001 BARCELONA"},
         })
        EXPECT_EQ(AjustaValorLocalitat(QString::fromLatin1(c.Programa), QString::fromLatin1(c.Taula),
                                       QString::fromLatin1(c.Camp), QString::fromLatin1(c.Valor)),
                  QString::fromLatin1(c.Esperat))
            << c.Programa << " " << c.Taula << " " << c.Camp << " " << c.Valor;
}

TEST(RtfMergeRules, ChannelsAndPreferences)
{
    struct Cas {
        // The channel and the preference are bytes, which a stream would print as characters, so
        // the failure message turns them into int.
        quint8 Canal, Preferencia;
        const char *EMail, *Fax, *Domicili;
        bool Esperat;
    };
    // The channel is the medium and needs its own datum, where a leading "-" counts as none.
    // Preference 1 refuses a recipient who has an e-mail, as in the fax row with both. With
    // preference 2 a letter is refused when there is a fax, but goes through without any data at
    // all.
    for (const Cas& c : std::initializer_list<Cas> {
             {0, 0, "ana@lopez.es", "", "", true},
             {0, 0, "-ana@lopez.es", "", "", false},
             {0, 0, "", "93 412", "", false},
             {1, 0, "", "93 412", "", true},
             {1, 1, "ana@lopez.es", "93 412", "", false},
             {1, 0, "", "-93 412", "", false},
             {2, 2, "", "93 412", "C/ Mayor", false},
             {2, 2, "", "", "", true},
             {2, 2, "-", "-", "", true},
             {2, 0, "", "", "-", false},
             {2, 1, "ana@lopez.es", "", "C/ Mayor", false},
             {2, 0, "ana@lopez.es", "", "C/ Mayor", true},
         })
        EXPECT_EQ(CanalAdmetMerge(c.Canal, c.Preferencia, QString::fromLatin1(c.EMail), QString::fromLatin1(c.Fax),
                                  QString::fromLatin1(c.Domicili)),
                  c.Esperat)
            << int(c.Canal) << "/" << int(c.Preferencia) << " " << c.EMail << " " << c.Fax << " " << c.Domicili;

    EXPECT_EQ(DonaTexteProgresMerge(0, false, 0, false), 42007);
    EXPECT_EQ(DonaTexteProgresMerge(2, false, 0, false), 42007);
    EXPECT_EQ(DonaTexteProgresMerge(3, true, 0, false), 42008);
    // For code 6 the third argument decides: 0 gives 42009 and 1 gives 42008.
    EXPECT_EQ(DonaTexteProgresMerge(6, false, 0, false), 42009);
    EXPECT_EQ(DonaTexteProgresMerge(6, false, 1, false), 42008);
    EXPECT_EQ(DonaTexteProgresMerge(4, false, 0, false), 42008);
    // The same code 0 as in the first call, but with both flags set the text changes from 42007 to
    // 42008.
    EXPECT_EQ(DonaTexteProgresMerge(0, true, 0, true), 42008);
}

TEST(RtfMergeRules, ExportNamesAndMergedAttachments)
{
    // The kind comes from the extension, in capitals or not: 3 for web pages, 1 for RTF and also
    // for ".C01", 2 for plain text, and 4 for a name without an extension.
    EXPECT_EQ(TipusExportacioMerge(QStringLiteral("/tmp/CARTA.HTML")), 3);
    EXPECT_EQ(TipusExportacioMerge(QStringLiteral("/tmp/CARTA.htm")), 3);
    EXPECT_EQ(TipusExportacioMerge(QStringLiteral("C:\\TMP\\TXEML.C01")), 1);
    EXPECT_EQ(TipusExportacioMerge(QStringLiteral("carta.rtf")), 1);
    EXPECT_EQ(TipusExportacioMerge(QStringLiteral("carta.txt")), 2);
    EXPECT_EQ(TipusExportacioMerge(QStringLiteral("INFORME")), 4);
    // The PDF name always ends in capitals: the extension is added if there is none, and ".pdf" is
    // replaced. The other export names keep an extension they already have, so ".doc" isn't
    // changed to ".RTF".
    EXPECT_EQ(NomFitxerPDFMerge(QStringLiteral("/tmp/INFORME")), QStringLiteral("/tmp/INFORME.PDF"));
    EXPECT_EQ(NomFitxerPDFMerge(QStringLiteral("/tmp/INFORME.pdf")), QStringLiteral("/tmp/INFORME.PDF"));
    EXPECT_EQ(NomFitxerExportacioMerge(QStringLiteral("/tmp/CARTA"), QStringLiteral(".RTF")), QStringLiteral("/tmp/CARTA.RTF"));
    EXPECT_EQ(NomFitxerExportacioMerge(QStringLiteral("/tmp/CARTA.doc"), QStringLiteral(".RTF")),
              QStringLiteral("/tmp/CARTA.doc"));

    TAdjuntFusioMerge adjunt;
    // An attachment to be merged stands between two characters 7, and "* " at its start sets
    // AlServidor and isn't part of the path. A plain path without those characters is refused, as
    // the last call with this struct shows.
    ASSERT_TRUE(AnalitzaAdjuntFusioMerge(QChar(7) + QStringLiteral("* C:\\TEXTOS\\CARTA.RTF") + QChar(7), adjunt));
    EXPECT_TRUE(adjunt.AlServidor);
    EXPECT_EQ(adjunt.Fitxer, QStringLiteral("C:\\TEXTOS\\CARTA.RTF"));
    // The entry joins the real file and the name the recipient sees with a character 2. That name
    // is the last part of the Windows path with its extension changed to PDF.
    EXPECT_EQ(EntradaAdjuntPDFMerge(QStringLiteral("/tmp/M61123.PDF"), adjunt.Fitxer),
              QStringLiteral("/tmp/M61123.PDF") + QChar(2) + QStringLiteral("CARTA.PDF"));
    EXPECT_FALSE(AnalitzaAdjuntFusioMerge(QStringLiteral("C:\\TEXTOS\\CARTA.RTF"), adjunt));

    // The file's name without its extension comes first. The title is used only when there is no
    // file and the last argument allows it; otherwise the name is empty.
    EXPECT_EQ(NomBaseMissatgeMerge(QStringLiteral("CARTA.RTF"), QStringLiteral("Carta"), true), QStringLiteral("CARTA"));
    EXPECT_EQ(NomBaseMissatgeMerge(QString(), QStringLiteral("Carta"), true), QStringLiteral("Carta"));
    EXPECT_EQ(NomBaseMissatgeMerge(QString(), QStringLiteral("Carta"), false), QString());
}

}  // namespace
