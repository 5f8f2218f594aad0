// What the transfer brings besides the tax tables, on both engines: the old companies table's
// extra fields (their columns, values and layout document), an extra field whose name the engine
// refuses, and the records' pictures and attached files into the company's attachments table and,
// once for every company, into the common table ANEXOS.
#include "TransferRunSteps.h"
#include "ProcesPython.h"

#include "M72.CampsExtra.Tipus0.h"

#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QList<M61EstrucCamp> kEmpresesAmbClau{{"E_NUMERO", 3, 3, 0}, {"E_NOMBRE", 1, 30, 0}, {"E_110", 1, 1, 0},
                                            {"E_CLAVE", 3, 3, 0}};

// The old companies table with E_CLAVE, the user's fields after it and the notes last, as the old
// program kept them (company 3, whose returns the old tables hold, with none of them filled).
void EmpresesAmbCampsExtra(const QString& parNumero, const QList<M61EstrucCamp>& parExtra, QList<QStringList> parFiles,
                           bool parAmbNotes = true)
{
    QList<M61EstrucCamp> camps = kEmpresesAmbClau + parExtra;
    if (parAmbNotes)
        camps << M61EstrucCamp{"OBSERVAC", 16, 10, 0};
    QStringList gamma{"3", "GAMMA SA", "N", "0"};
    while (gamma.size() < camps.size())
        gamma << QString();
    parFiles << gamma;
    TaulaAntiga("TXEMP", parNumero, camps, parFiles);
}

QByteArray DocumentConfiguracio(const Motor& parMotor, const QString& parEmpresa, const QString& parAny, const QString& parIdent)
{
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection connexio;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), parAny, parEmpresa, QStringLiteral("C"), connexio);
    if (!connexio.Connected())
        return "(no database)";
    const auto fila = connexio.Open(QStringLiteral("SELECT C_DATOS, C_USUARIO FROM TXCNF WHERE C_IDENT='") + parIdent
                                    + QStringLiteral("'"));
    QByteArray dades;
    int files = 0;
    while (fila->Next()) {
        ++files;
        dades = fila->Value(0).toByteArray();
        EXPECT_TRUE(fila->Value(1).toString().trimmed().isEmpty());
    }
    EXPECT_LE(files, 1) << parIdent.toStdString();
    return dades;
}

void ComprovaCampsExtraEmpreses(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}}, [] {
        EmpresesAmbCampsExtra("01", {{"X_COLOR", 1, 10, 0}, {"X_FECHA", 9, 8, 0}, {"X_NOTA", 16, 10, 0}},
                              {{"1", "ALFA SL", "S", "7", "VERDE", "2018-05-02", "larga nota"}}, false);
    });
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"01"}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT E_NUMERO, E_CLAVE, X_COLOR, X_FECHA, X_NOTA FROM TXEMP ORDER BY E_NUMERO"),
              (QStringList{"1 7 VERDE 2018-05-02 larga nota", "3 0  (null) "}));

    QDomDocument document;
    ASSERT_TRUE(document.setContent(DocumentConfiguracio(parMotor, "1", "2018", QStringLiteral("CEXTRA_TXEMP"))));
    tM72cExtraEstructura estructura;
    tM72cExtraControls::CarregaEstructuraDeDocXML(document, estructura);
    EXPECT_EQ(estructura, (tM72cExtraEstructura{{"X_COLOR", u'A', 10, 0, {}}, {"X_FECHA", u'F', 0, 0, {}}, {"X_NOTA", u'M', 0, 0, {}}}));
    // No layout in the old configuration: one default sheet with an editor per field and the memo.
    const QDomNodeList fulles = document.elementsByTagName(QStringLiteral("hoja"));
    ASSERT_EQ(fulles.size(), 1);
    const QDomElement fulla = fulles.at(0).toElement();
    EXPECT_EQ(fulla.firstChildElement(QStringLiteral("nombre")).text(), QStringLiteral("Campos Extra"));
    QStringList camps;
    for (const char* tipus : {"editor", "memo"})
        for (QDomElement element = fulla.firstChildElement(QLatin1String(tipus)); !element.isNull();
             element = element.nextSiblingElement(QLatin1String(tipus)))
            camps << QLatin1String(tipus) + u':' + element.firstChildElement(QStringLiteral("campo")).text();
    EXPECT_EQ(camps, (QStringList{"editor:X_COLOR", "editor:X_FECHA", "memo:X_NOTA"}))
        << camps.join(u',').toStdString();
}

// The old configuration table of company parNumero with one document (key TAG1 on C_IDENT).
void ConfiguracioAntiga(const QString& parNumero, const QString& parIdent, const QByteArray& parDocument)
{
    TaulaAntiga("TXCNF", parNumero, {{"C_IDENT", 1, 20, 0}, {"C_USUARIO", 1, 10, 0}, {"C_DATOS", 16, 10, 0}},
                {{parIdent, QString(), QString::fromLatin1(parDocument)}});
    EscriuTaulesAntigues();
    TM61Taula taula;
    taula.SetSubdir(kDadesTraspas);
    taula.SetTableName(QStringLiteral("TXCNF") + parNumero + QStringLiteral(".DBF"));
    taula.Exclusive = true;
    taula.Obre();
    taula.AfegeixTag(QStringLiteral("TAG1"), QStringLiteral("C_IDENT"), QString(), false, false);
    taula.CreaIndex(DonaNomIndex(taula.DonaNomComplet()));
    taula.Close();
}

// The tag directory of an index file whose entry widths pass the 64 bits of an entry: the engine
// opens the table without its tags. The index this process built is forgotten, as a new run of
// the converter knows none.
void DanyaIndexAntic(const QString& parIndex)
{
    QFile fitxer(CamiLocal(parIndex));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fitxer.seek(1024 + 20));
    ASSERT_EQ(fitxer.write(QByteArray("\x3c\x04", 2)), 2);
    fitxer.close();
    OblidaIndexEnMemoria(parIndex);
}

// The layout the user drew on the old maintenance window becomes the new document's sheet: its
// label, the field editors with their labels and values, the memo and the frame; also when the
// old configuration table's index is damaged (it is rebuilt before the layout is read).
void ComprovaDisposicioAntiga(const Motor& parMotor, bool parIndexDanyat = false)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}}, [] {
        EmpresesAmbCampsExtra("01", {{"X_COLOR", 1, 10, 0}, {"X_NOTA", 16, 10, 0}}, {{"1", "ALFA SL", "S", "7", "VERDE", "nota"}},
                              false);
        ConfiguracioAntiga("01", QStringLiteral("C_EXTRA_TXEMP"),
                           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                           "<C_EXTRA_TXEMP><VERSION>000001</VERSION><hoja><nombre>Datos propios</nombre>"
                           "<etiqueta><x>1</x><y>2</y><texto>Color y nota</texto></etiqueta>"
                           "<editor><x>10</x><y>20</y><campo>X_COLOR</campo><EtiX>3</EtiX><EtiY>21</EtiY>"
                           "<EtiTexto>Color</EtiTexto><Valores><item><valor>V</valor><texto>Verde</texto></item></Valores></editor>"
                           "<memo><x>10</x><y>50</y><w>200</w><h>60</h><campo>X_NOTA</campo></memo>"
                           "<marco><x>5</x><y>40</y><w>300</w><h>90</h><texto>Notas</texto></marco>"
                           "</hoja></C_EXTRA_TXEMP>");
    });
    if (parIndexDanyat)
        DanyaIndexAntic(kDadesTraspas + QStringLiteral("TXCNF01.CDX"));
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"01"}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(DocumentConfiguracio(parMotor, "1", "2018", QStringLiteral("CEXTRA_TXEMP"))));
    tM72cExtraControls disposicio(QStringLiteral("TXEMP"), 1, 0, 0, &document);
    ASSERT_EQ(disposicio.PestanyaCount(), 1);
    const tM72cExtraControlScrollbox& pestanya = disposicio.Pestanya(0);
    EXPECT_EQ(pestanya.Texte, QStringLiteral("Datos propios"));
    QStringList controls;
    for (int i = 0; i < pestanya.ControlCount(); ++i) {
        const tM72cExtraControl& control = pestanya.Control(i);
        QString descripcio = QStringLiteral("%1,%2 ").arg(control.x).arg(control.y);
        if (const auto* text = dynamic_cast<const tM72cExtraControlStaticText*>(&control))
            descripcio += QStringLiteral("text ") + text->Texte;
        else if (const auto* edit = dynamic_cast<const tM72cExtraControlEdit*>(&control))
            descripcio += QStringLiteral("edit ") + edit->Camp + u' ' + QString(edit->Valors).replace(QChar(1), u'=').remove(QChar(2));
        else if (const auto* memo = dynamic_cast<const tM72cExtraControlMemo*>(&control))
            descripcio += QStringLiteral("memo %1 %2x%3").arg(memo->Camp).arg(memo->Amplada).arg(memo->Alcada);
        else if (const auto* marc = dynamic_cast<const tM72cExtraControlMarc*>(&control))
            descripcio += QStringLiteral("frame %1 %2x%3").arg(marc->Texte).arg(marc->Amplada).arg(marc->Alcada);
        controls << descripcio;
    }
    controls.sort();
    EXPECT_EQ(controls, (QStringList{"1,2 text Color y nota", "10,20 edit X_COLOR V=Verde", "10,50 memo X_NOTA 200x60",
                                     "3,21 text Color", "5,40 frame Notas 300x90"}))
        << controls.join(u'|').toStdString();
}

// A companies table whose last standard field ends it has no extra fields: no document; with the
// notes alone, a document of their memo and no sheet.
void ComprovaSenseCampsExtra(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}, {"02", "BETA SA", "2018", "17.B"}}, [] {
        EmpresesAmbCampsExtra("01", {}, {{"1", "ALFA SL", "S", "7"}}, false);
        EmpresesAmbCampsExtra("02", {}, {{"1", "BETA SA", "S", "7", "nota"}});
    });
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_EQ(FilesNoves(parMotor, "1", "2018", "SELECT E_NUMERO, E_CLAVE FROM TXEMP ORDER BY E_NUMERO"),
              (QStringList{"1 7", "3 0"}));
    EXPECT_TRUE(DocumentConfiguracio(parMotor, "1", "2018", QStringLiteral("CEXTRA_TXEMP")).isEmpty());
    QDomDocument document;
    EXPECT_EQ(traspas.Transferides, QStringLiteral("01, 02")) << traspas.Missatges.join(u'|').toStdString();
    ASSERT_TRUE(document.setContent(DocumentConfiguracio(parMotor, "2", "2018", QStringLiteral("CEXTRA_TXEMP"))));
    tM72cExtraEstructura estructura;
    tM72cExtraControls::CarregaEstructuraDeDocXML(document, estructura);
    EXPECT_EQ(estructura, (tM72cExtraEstructura{{"OBSERVACIO", u'M', 0, 0, {}}}));
    EXPECT_EQ(document.elementsByTagName(QStringLiteral("hoja")).size(), 0);
    EXPECT_EQ(FilesNoves(parMotor, "2", "2018", "SELECT E_NUMERO, OBSERVACIO FROM TXEMP ORDER BY E_NUMERO"),
              (QStringList{"1 nota", "3 "}));
}

// An extra field named like an SQL word or beginning with a digit: the table is not created,
// the message names the field and the table, no database is left.
void ComprovaCampExtraNoValid(const Motor& parMotor)
{
    for (const char* nom : {"SELECT", "1X"}) {
        SCOPED_TRACE(nom);
        PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}}, [nom] {
            EmpresesAmbCampsExtra("01", {{QString::fromLatin1(nom), 1, 5, 0}}, {{"1", "ALFA SL", "S", "7", "x", ""}});
        });
        Traspas traspas;
        RespondreMissatgesTraspas(traspas);
        TriaEmpreses(traspas, {"01"}, QString());
        EXPECT_EQ(ExecutaTraspas(parMotor), trs_TraspasIncomplet);
        ASSERT_FALSE(traspas.Missatges.isEmpty());
        EXPECT_TRUE(traspas.Missatges.first().startsWith(QStringLiteral("El nombre del Campo Extra %1 del Fichero TXEMP no es válido.")
                                                             .arg(QLatin1String(nom))))
            << traspas.Missatges.first().toStdString();
        EXPECT_TRUE(ConfiguracioNova(parMotor.Engine, parMotor.Servidor, "1", "2018").isEmpty());
    }
}

void EscriuFitxerImatge(const QString& parNom, const QByteArray& parDades)
{
    EscriuFitxer(kDadesTraspas + QStringLiteral("IMG\\") + parNom, parDades);
}

void EscriuParellColors(const QString& parNom)
{
    QImage imatge(1, 2, QImage::Format_RGB32);
    imatge.setPixel(0, 0, qRgb(255, 0, 0));
    imatge.setPixel(0, 1, qRgb(0, 0, 255));
    ASSERT_TRUE(imatge.save(CamiLocal(kDadesTraspas + QStringLiteral("IMG\\") + parNom), "BMP"));
}

QList<QVariantList> FilesAnnexos(DbConnection& parConnexio, const QString& parTaula)
{
    QList<QVariantList> files;
    const auto consulta = parConnexio.Open(QStringLiteral("SELECT X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_ANEXO FROM ")
                                           + parTaula + QStringLiteral(" ORDER BY X_CODIGO, X_NOMBRE"));
    while (consulta->Next()) {
        QVariantList fila;
        for (int i = 0; i < 6; ++i)
            fila << consulta->Value(i);
        files << fila;
    }
    return files;
}

QString DescripcioAnnex(const QVariantList& parFila)
{
    QStringList parts;
    for (int i = 0; i < 5; ++i)
        parts << parFila.at(i).toString().trimmed();
    parts << (parFila.at(5).isNull() || parFila.at(5).toByteArray().isEmpty() ? QStringLiteral("-") : QStringLiteral("+"));
    return parts.join(u' ');
}

// Python's zlib inflates the stored bytes into the file's bytes.
bool InflaIgualQueFitxer(const QByteArray& parComprimit, const QByteArray& parOriginal)
{
    QTemporaryDir carpeta;
    QFile a(carpeta.filePath(QStringLiteral("a"))), b(carpeta.filePath(QStringLiteral("b")));
    if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly))
        return false;
    a.write(parComprimit);
    b.write(parOriginal);
    a.close();
    b.close();
    ProcesPython python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                             QStringLiteral("import sys,zlib; a,b=sys.argv[1:]; "
                                                            "print(zlib.decompress(open(a,'rb').read())==open(b,'rb').read())"),
                                             a.fileName(), b.fileName()});
    return python.waitForFinished(20000) && python.readAllStandardOutput().trimmed() == "True";
}

void ComprovaImatgesIAnnexos(const Motor& parMotor)
{
    const QByteArray logo("logo de la empresa, en bytes que comprime zlib zlib zlib");
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B", "S"}, {"02", "BETA SA", "2018", "17.B", "S"}}, [&logo] {
        QDir(CamiLocal(kDadesTraspas + QStringLiteral("IMG"))).removeRecursively();
        QDir().mkpath(CamiLocal(kDadesTraspas + QStringLiteral("IMG")));
        EscriuFitxerImatge(QStringLiteral("TXEMP$Z001$$12$$Logo.BMP"), logo);
        EscriuParellColors(QStringLiteral("TXEMP$Z001$$12$$.BMP"));
        EscriuFitxerImatge(QStringLiteral("TXEMP$Z001$$15$$A.JPG"), "jpg");
        EscriuFitxerImatge(QStringLiteral("TXEMP$Z001$$15$$A.PNG"), "png");
        EscriuFitxerImatge(QStringLiteral("TXEMP$Z001$$12345678901234$$Largo.TXT"), "fuera");
        EscriuFitxerImatge(QStringLiteral("TXEMP$Z002$$3$$Contrato.PDF"), "pdf de beta");
        EscriuFitxerImatge(QStringLiteral("TXEMP12$$Comun.TXT"), "de todas");
    });
    {
        const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
        DbConnection comuna;
        driver->Driver_ObraBDTextesiAnnexes(parMotor.Servidor, comuna);
        comuna.ExecSQL(QStringLiteral("DELETE FROM ANEXOS"));
    }
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_EQ(traspas.Transferides, QStringLiteral("01, 02"));

    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    DbConnection empresa;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"),
                                 QStringLiteral("C"), empresa);
    ASSERT_TRUE(empresa.Connected());
    const QList<QVariantList> annexos = FilesAnnexos(empresa, QStringLiteral("TXANX"));
    QStringList descripcions;
    for (const QVariantList& fila : annexos)
        descripcions << DescripcioAnnex(fila);
    EXPECT_EQ(descripcions, (QStringList{"TXEMP 12 $000000FF|$00FF0000 BMP C -", "TXEMP 12 Logo BMP  +", "TXEMP 15 A JPG  +"}));
    for (const QVariantList& fila : annexos)
        if (fila.at(2).toString().trimmed() == QLatin1String("Logo"))
            EXPECT_TRUE(InflaIgualQueFitxer(fila.at(5).toByteArray(), logo));
    DbConnection segona;
    driver->Driver_ObraBDEmpresa(parMotor.Servidor, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("2"),
                                 QStringLiteral("C"), segona);
    ASSERT_TRUE(segona.Connected());
    QStringList deBeta;
    for (const QVariantList& fila : FilesAnnexos(segona, QStringLiteral("TXANX")))
        deBeta << DescripcioAnnex(fila);
    EXPECT_EQ(deBeta, QStringList{"TXEMP 3 Contrato PDF  +"});
    // The common file once, for the first company; the marker keeps it from the second.
    DbConnection comuna;
    driver->Driver_ObraBDTextesiAnnexes(parMotor.Servidor, comuna);
    QStringList comuns;
    for (const QVariantList& fila : FilesAnnexos(comuna, QStringLiteral("ANEXOS")))
        comuns << DescripcioAnnex(fila);
    EXPECT_EQ(comuns, QStringList{"TXEMP 12 Comun TXT  +"});
    EXPECT_TRUE(QFile::exists(CamiLocal(kDadesTraspas + QStringLiteral("IMG\\TXEMP.M72"))));
}

// The first transfer of an installation marks the texts database's postcodes and texts as
// prepared in the old root; their rows stay (the old converter emptied them).
void ComprovaTaulesTextos(const Motor& parMotor)
{
    PreparaTraspas({{"01", "ALFA SL", "2018", "17.B"}});
    for (const char* marcador : {"C:\\VELTR\\CODPOST.M72", "C:\\VELTR\\TEXTOS.M72"})
        QFile::remove(CamiLocal(QLatin1String(marcador)));
    const std::unique_ptr<tM72BD_Driver> driver = CreaDriverEngine(parMotor.Engine);
    {
        DbConnection textos;
        driver->Driver_ObraBDTextesiAnnexes(parMotor.Servidor, textos);
        ASSERT_TRUE(textos.Connected());
        textos.ExecSQL(QStringLiteral("DELETE FROM CODPOST"));
        textos.ExecSQL(QStringLiteral("DELETE FROM TEXTOS"));
        textos.ExecSQL(QStringLiteral("INSERT INTO CODPOST (C_CODPOSTA, C_POBLACIO) VALUES ('08001', 'BARCELONA')"));
        textos.ExecSQL(QStringLiteral("INSERT INTO TEXTOS (X_CARPETA1, X_CARPETA2, X_CARPETA3, X_CARPETA4, X_CARPETA5, X_NOMBRE, "
                                      "X_ACCESO, X_USUARIO, X_FECHA) VALUES ('CARTAS', '', '', '', '', 'Bienvenida', 'T', 'A', "
                                      "'2018-01-02')"));
    }
    Traspas traspas;
    RespondreMissatgesTraspas(traspas);
    TriaEmpreses(traspas, {"01"}, QString());
    EXPECT_EQ(ExecutaTraspas(parMotor), 0);
    EXPECT_TRUE(NomesResumTraspas(traspas.Missatges, 1));
    for (const char* marcador : {"C:\\VELTR\\CODPOST.M72", "C:\\VELTR\\TEXTOS.M72"})
        EXPECT_TRUE(QFile::exists(CamiLocal(QLatin1String(marcador)))) << marcador;
    DbConnection textos;
    driver->Driver_ObraBDTextesiAnnexes(parMotor.Servidor, textos);
    for (const char* taula : {"CODPOST", "TEXTOS"}) {
        const auto fila = textos.Open(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(taula));
        ASSERT_TRUE(fila->Next());
        EXPECT_EQ(fila->Value(0).toInt(), 1) << taula;
    }
}

class TransferExtrasFirebird : public TransferRunFirebird {};
class TransferExtrasMariaDb : public TransferRunMariaDb {};

}  // namespace

TEST_F(TransferExtrasFirebird, ExtraFieldsOfTheCompaniesTable) { ComprovaCampsExtraEmpreses(motor_); }
TEST_F(TransferExtrasMariaDb, ExtraFieldsOfTheCompaniesTable) { ComprovaCampsExtraEmpreses(motor_); }
TEST_F(TransferExtrasFirebird, TheOldLayoutBecomesTheNewSheet) { ComprovaDisposicioAntiga(motor_); }
TEST_F(TransferExtrasMariaDb, TheOldLayoutBecomesTheNewSheet) { ComprovaDisposicioAntiga(motor_); }
TEST_F(TransferExtrasFirebird, TheOldLayoutArrivesThroughADamagedConfigurationIndex) { ComprovaDisposicioAntiga(motor_, true); }
TEST_F(TransferExtrasMariaDb, TheOldLayoutArrivesThroughADamagedConfigurationIndex) { ComprovaDisposicioAntiga(motor_, true); }
TEST_F(TransferExtrasFirebird, NoExtraFieldsNoLayout) { ComprovaSenseCampsExtra(motor_); }
TEST_F(TransferExtrasFirebird, AnExtraFieldNameTheEngineRefuses) { ComprovaCampExtraNoValid(motor_); }
TEST_F(TransferExtrasMariaDb, AnExtraFieldNameTheEngineRefuses) { ComprovaCampExtraNoValid(motor_); }
TEST_F(TransferExtrasFirebird, TheTextsDatabaseIsMarkedAndKeepsItsRows) { ComprovaTaulesTextos(motor_); }
TEST_F(TransferExtrasMariaDb, TheTextsDatabaseIsMarkedAndKeepsItsRows) { ComprovaTaulesTextos(motor_); }
TEST_F(TransferExtrasFirebird, RecordImagesAndCommonAnnexes) { ComprovaImatgesIAnnexos(motor_); }
TEST_F(TransferExtrasMariaDb, RecordImagesAndCommonAnnexes) { ComprovaImatgesIAnnexos(motor_); }
