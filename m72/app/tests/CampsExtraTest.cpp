#include "../../database/tests/ContextFixture.h"
#include "M72.CampsExtra.Tipus0.h"
#include "M72.Defs.Configuracions.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <QDomDocument>

static void PrintTo(const tM72cExtraEstructuraCamp& parCamp, std::ostream* parStream)
{
    *parStream << '{' << parCamp.NomCamp.toStdString() << ' ' << QString(parCamp.Tipus).toStdString() << ' '
               << parCamp.Longitud << ',' << parCamp.Decimals << " '" << parCamp.Predefinit.toStdString() << "'}";
}

namespace {

const QString cValor = QString(QChar(1));
const QString cFi = QString(QChar(2));

QDomDocument Document(const QString& parXml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(parXml)) << parXml.toStdString();
    return document;
}

QString Bytes(const tM72cExtraControls& parControls)
{
    QDomDocument document;
    parControls.GravaADocXML(document);
    return QString::fromLatin1(DocumentXMLABytes(document));
}

// One line per control: its kind and what it holds, as a window would read it.
QStringList Descripcio(const tM72cExtraControlScrollbox& parPestanya)
{
    QStringList linies;
    for (int i = 0; i < parPestanya.ControlCount(); ++i) {
        const tM72cExtraControl& control = parPestanya.Control(i);
        const QString posicio = QStringLiteral("%1,%2").arg(control.x).arg(control.y);
        if (auto* e = dynamic_cast<const tM72cExtraControlStaticText*>(&control))
            linies << QStringLiteral("etiqueta ") + posicio + u' ' + e->Texte;
        else if (auto* e = dynamic_cast<const tM72cExtraControlEdit*>(&control))
            linies << QStringLiteral("editor ") + posicio + u' ' + e->Camp + u' '
                          + QString(e->Valors).replace(cValor, "=").replace(cFi, "|");
        else if (auto* e = dynamic_cast<const tM72cExtraControlMemo*>(&control))
            linies << QStringLiteral("memo %1 %2 %3x%4").arg(posicio, e->Camp).arg(e->Amplada).arg(e->Alcada);
        else if (auto* e = dynamic_cast<const tM72cExtraControlMarc*>(&control))
            linies << QStringLiteral("marco %1 %2x%3 %4").arg(posicio).arg(e->Amplada).arg(e->Alcada).arg(e->Texte);
    }
    return linies;
}

// Default sheet captions come from the program's Catalan texts, so a stored Spanish default
// caption visibly turns into the user's language.
class CampsExtraTextos {
protected:
    CampsExtraTextos()
    {
        EXPECT_TRUE(idioma.ObraLlibreria("TX", false, 2, QStringLiteral(TAXORA_TEXTS_DIR)));
        OnTextIdiomaCampsExtra = [this](int parNum) { return idioma.LlegeixSenseHint(parNum); };
    }
    ~CampsExtraTextos() { OnTextIdiomaCampsExtra = nullptr; }

    tM72Idioma idioma;
};

class CampsExtraXml : public CampsExtraTextos, public ::testing::Test {};

// What the writer produces, byte for byte.
const char* const cDocumentComplet = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<c_extra>
        <VERSION>000001</VERSION>
        <nombre_tabla>TXMOV</nombre_tabla>
        <ancho>640</ancho>
        <estructuraBD>
                <defcampo>
                        <nombre>EXTNOTA</nombre>
                        <tipo>A</tipo>
                        <longitud>20</longitud>
                        <predefinido>'Sin nota'</predefinido>
                </defcampo>
                <defcampo>
                        <nombre>EXTIMP</nombre>
                        <tipo>N</tipo>
                        <longitud>12</longitud>
                        <decimales>2</decimales>
                        <predefinido></predefinido>
                </defcampo>
                <defcampo>
                        <nombre>EXTFECHA</nombre>
                        <tipo>F</tipo>
                        <longitud>8</longitud>
                        <predefinido>Hoy</predefinido>
                </defcampo>
                <defcampo>
                        <nombre>EXTMEMO</nombre>
                        <tipo>M</tipo>
                        <longitud>10</longitud>
                        <predefinido>SELECT M_CONCEPTO FROM TXMOV WHERE M_ID = 1</predefinido>
                </defcampo>
        </estructuraBD>
        <hoja>
                <nombre>Datos propios</nombre>
                <etiqueta>
                        <x>8</x>
                        <y>10</y>
                        <texto>Nota</texto>
                </etiqueta>
                <etiqueta>
                        <x>8</x>
                        <y>40</y>
                        <texto>Importe</texto>
                </etiqueta>
                <editor>
                        <x>90</x>
                        <y>10</y>
                        <campo>EXTNOTA</campo>
                        <Valores>
                                <item>
                                        <valor>A</valor>
                                        <texto>Alta</texto>
                                </item>
                                <item>
                                        <valor>B</valor>
                                        <texto>Baja &amp; otros</texto>
                                </item>
                        </Valores>
                </editor>
                <editor>
                        <x>90</x>
                        <y>40</y>
                        <campo>EXTIMP</campo>
                </editor>
                <memo>
                        <x>8</x>
                        <y>70</y>
                        <ancho>300</ancho>
                        <alto>0</alto>
                        <campo>EXTMEMO</campo>
                </memo>
                <marco>
                        <x>4</x>
                        <y>4</y>
                        <ancho>400</ancho>
                        <alto>60</alto>
                        <texto>Clasificación</texto>
                </marco>
        </hoja>
        <hoja>
                <nombre>Camps Extra</nombre>
                <etiqueta>
                        <x>1</x>
                        <y>2</y>
                        <texto>Segunda</texto>
                </etiqueta>
        </hoja>
        <hoja>
                <nombre>Camps Extra</nombre>
        </hoja>
</c_extra>
)";

TEST_F(CampsExtraXml, WrittenDocumentReadsBackToTheSameObject)
{
    // Built in memory: the empty sheet with a caption of its own comes second.
    tM72cExtraControls controls("TXMOV", 3, 500, 0);
    controls.Amplada = 640;
    controls.EstructuraBD = {{"EXTNOTA", u'A', 20, 0, "'Sin nota'"},
                             {"EXTIMP", u'N', 12, 2, ""},
                             {"EXTFECHA", u'F', 8, 0, "Hoy"},
                             {"EXTMEMO", u'M', 10, 0, "SELECT M_CONCEPTO FROM TXMOV WHERE M_ID = 1"}};
    tM72cExtraControlScrollbox& primera = controls.Pestanya(0);
    primera.Texte = QString::fromUtf8("Datos propios");
    auto& marc = primera.AfegeixControl<tM72cExtraControlMarc>();
    marc.x = 4, marc.y = 4, marc.Amplada = 400, marc.Alcada = 60, marc.Texte = QString::fromUtf8("Clasificación");
    auto& nota = primera.AfegeixControl<tM72cExtraControlEdit>();
    nota.x = 90, nota.y = 10, nota.Camp = "EXTNOTA", nota.Valors = "A" + cValor + "Alta" + cFi + "B" + cValor + "Baja & otros" + cFi;
    auto& etiqueta = primera.AfegeixControl<tM72cExtraControlStaticText>();
    etiqueta.x = 8, etiqueta.y = 10, etiqueta.Texte = "Nota";
    auto& memo = primera.AfegeixControl<tM72cExtraControlMemo>();
    memo.x = 8, memo.y = 70, memo.Amplada = 300, memo.Camp = "EXTMEMO";
    auto& import = primera.AfegeixControl<tM72cExtraControlEdit>();
    import.x = 90, import.y = 40, import.Camp = "EXTIMP";
    auto& etiquetaImport = primera.AfegeixControl<tM72cExtraControlStaticText>();
    etiquetaImport.x = 8, etiquetaImport.y = 40, etiquetaImport.Texte = "Importe";
    controls.Pestanya(1).Texte = QString::fromUtf8("Vacía");
    auto& segona = controls.Pestanya(2).AfegeixControl<tM72cExtraControlStaticText>();
    segona.x = 1, segona.y = 2, segona.Texte = "Segunda";

    const QString escrit = Bytes(controls);
    EXPECT_EQ(escrit, QString::fromUtf8(cDocumentComplet));

    const QDomDocument document = Document(escrit);
    tM72cExtraControls llegit("TXMOV", 3, 500, 0, &document);
    EXPECT_EQ(llegit.EstructuraBD, controls.EstructuraBD);
    EXPECT_EQ(llegit.Amplada, 640);
    ASSERT_EQ(llegit.PestanyaCount(), 3);
    EXPECT_EQ(llegit.Pestanya(0).Texte, QString::fromUtf8("Datos propios"));
    EXPECT_EQ(Descripcio(llegit.Pestanya(0)),
              (QStringList{"etiqueta 8,10 Nota", "etiqueta 8,40 Importe", "editor 90,10 EXTNOTA A=Alta|B=Baja & otros|",
                           "editor 90,40 EXTIMP ", "memo 8,70 EXTMEMO 300x0",
                           QString::fromUtf8("marco 4,4 400x60 Clasificación")}));
    EXPECT_EQ(Descripcio(llegit.Pestanya(1)), QStringList{"etiqueta 1,2 Segunda"});
    EXPECT_EQ(llegit.Pestanya(2).ControlCount(), 0);
    for (int i : {1, 2})
        EXPECT_EQ(llegit.Pestanya(i).Texte, QStringLiteral("Camps Extra"));
    EXPECT_EQ(Bytes(llegit), escrit);
}

QString DocumentAmbEstructura(const QString& parDefinicions)
{
    return "<c_extra><VERSION>000001</VERSION><estructuraBD>" + parDefinicions + "</estructuraBD></c_extra>";
}

TEST(CampsExtraEstructura, EntriesAreReadTolerantly)
{
    struct Cas {
        const char* definicio;
        tM72cExtraEstructuraCamp esperat;
    };
    const Cas casos[] = {
        {"<nombre>E1</nombre><tipo>N</tipo><longitud>9</longitud><decimales>3</decimales><predefinido>1+1</predefinido>",
         {"E1", u'N', 9, 3, "1+1"}},
        {"<nombre>E2</nombre><tipo>n</tipo><longitud>9</longitud><decimales>3</decimales>", {"E2", u'A', 9, 0, ""}},
        {"<nombre>E3</nombre><tipo>X</tipo><longitud>4</longitud>", {"E3", u'A', 4, 0, ""}},
        {"<nombre>E4</nombre><tipo/><longitud>4</longitud>", {"E4", u'A', 4, 0, ""}},
        {"<nombre>E5</nombre><tipo>Fecha</tipo><longitud>diez</longitud>", {"E5", u'F', 5, 0, ""}},
        {"<nombre>E6</nombre><tipo>N</tipo><longitud>7</longitud><decimales>x</decimales>", {"E6", u'N', 7, 0, ""}},
        {"<nombre>E7</nombre><tipo>M</tipo><longitud>1</longitud>", {"E7", u'M', 1, 0, ""}},
    };
    for (const Cas& cas : casos) {
        tM72cExtraEstructura estructura;
        tM72cExtraControls::CarregaEstructuraDeDocXML(
            Document(DocumentAmbEstructura(QStringLiteral("<defcampo>%1</defcampo>").arg(cas.definicio))), estructura);
        ASSERT_EQ(estructura.size(), 1) << cas.definicio;
        EXPECT_EQ(estructura[0], cas.esperat) << cas.definicio;
    }

    // Entries lacking a name, type or length are skipped; after the first "defcampo" every
    // sibling counts whatever its name.
    tM72cExtraEstructura estructura;
    tM72cExtraControls::CarregaEstructuraDeDocXML(
        Document(DocumentAmbEstructura("<altre><nombre>X0</nombre><tipo>A</tipo><longitud>1</longitud></altre>"
                                       "<defcampo><tipo>A</tipo><longitud>1</longitud></defcampo>"
                                       "<defcampo><nombre>X1</nombre><longitud>1</longitud></defcampo>"
                                       "<defcampo><nombre>X2</nombre><tipo>A</tipo></defcampo>"
                                       "<defcampo><nombre>X3</nombre><tipo>A</tipo><longitud>2</longitud></defcampo>"
                                       "<altre><nombre>X4</nombre><tipo>A</tipo><longitud>3</longitud></altre>")),
        estructura);
    EXPECT_EQ(estructura, (tM72cExtraEstructura{{"X3", u'A', 2, 0, ""}, {"X4", u'A', 3, 0, ""}}));

    // Decimals of a text column are neither kept nor written.
    tM72cExtraControls controls("T", 0, 0, 0);
    controls.EstructuraBD = {{"E2", u'A', 9, 3, ""}};
    EXPECT_FALSE(Bytes(controls).contains("decimales"));
}

TEST(CampsExtraEstructura, TypeLettersAndFieldTypes)
{
    const std::pair<QChar, tM72TipusDada> lletres[] = {
        {u'A', tCaracter}, {u'F', tData}, {u'M', tMemorandum}, {u'N', tNumeric}, {u'X', tNumeric}, {u'a', tNumeric}};
    for (const auto& [lletra, tipus] : lletres)
        EXPECT_EQ(tM72cExtraControls::TipusAtM72TipusDada(lletra), tipus) << QString(lletra).toStdString();
    const std::pair<tM72TipusDada, QChar> tipus[] = {{tCaracter, u'A'}, {tData, u'F'},     {tMemorandum, u'M'},
                                                     {tNumeric, u'N'},  {tMoneda, u'N'},   {tDataHora, u'N'},
                                                     {tHora, u'N'},     {tBoolea, u'N'},   {tSubcompte, u'N'}};
    for (const auto& [tipusDada, lletra] : tipus)
        EXPECT_EQ(tM72cExtraControls::tM72TipusDadaATipus(tipusDada), lletra) << int(tipusDada);
}

QString DocumentAmbFulles(int parNombre)
{
    QString fulles;
    for (int i = 1; i <= parNombre; ++i)
        fulles += QStringLiteral("<hoja><nombre>Hoja %1</nombre><etiqueta><texto>E%1</texto></etiqueta></hoja>").arg(i);
    return "<c_extra><VERSION>000001</VERSION>" + fulles + "</c_extra>";
}

TEST_F(CampsExtraXml, SheetsFollowTheRequestedCount)
{
    struct Cas {
        int desades;
        int demanades;
        QStringList textos;
        QList<int> controls;
    };
    const Cas casos[] = {
        {4, 3, {"Hoja 1", "Hoja 2", "Hoja 3"}, {1, 1, 1}},
        {1, 3, {"Hoja 1", "Camps Extra", "Camps Extra"}, {1, 0, 0}},
        {2, 0, {}, {}},
    };
    for (const Cas& cas : casos) {
        const QDomDocument document = Document(DocumentAmbFulles(cas.desades));
        tM72cExtraControls controls("T", cas.demanades, 0, 0, &document);
        QStringList textos;
        QList<int> nombres;
        for (int i = 0; i < controls.PestanyaCount(); ++i) {
            textos << controls.Pestanya(i).Texte;
            nombres << controls.Pestanya(i).ControlCount();
        }
        EXPECT_EQ(textos, cas.textos) << cas.desades << " -> " << cas.demanades;
        EXPECT_EQ(nombres, cas.controls) << cas.desades << " -> " << cas.demanades;
    }

    // Either language's default caption shows in the current one; a caption of the user's stays.
    const QDomDocument document =
        Document("<c_extra><VERSION>000001</VERSION><hoja><nombre>Campos Extra</nombre></hoja>"
                 "<hoja><nombre>Camps Extra</nombre></hoja><hoja><nombre>Campos extra</nombre></hoja><hoja/></c_extra>");
    idioma.ObraLlibreria("TX", false, 1, QStringLiteral(TAXORA_TEXTS_DIR));
    tM72cExtraControls controls("T", 4, 0, 0, &document);
    ASSERT_EQ(controls.PestanyaCount(), 4);
    EXPECT_EQ(controls.Pestanya(0).Texte, "Campos Extra");
    EXPECT_EQ(controls.Pestanya(1).Texte, "Campos Extra");
    EXPECT_EQ(controls.Pestanya(2).Texte, "Campos extra");
    EXPECT_EQ(controls.Pestanya(3).Texte, "Campos Extra");
}

TEST_F(CampsExtraXml, AllowedValuesBecomeItemsAndBack)
{
    const QDomDocument document = Document(
        "<c_extra><VERSION>000001</VERSION><hoja><nombre>H</nombre><editor><campo>E</campo><Valores>"
        "<item><valor>1</valor><texto>Uno</texto></item>"
        "<item><valor/><texto>Ninguno</texto></item>"
        "<item><valor/><texto/></item>"
        "<item><texto>Sin valor</texto></item>"
        "<item><valor>9</valor></item>"
        "</Valores></editor></hoja></c_extra>");
    tM72cExtraControls controls("T", 1, 0, 0, &document);
    const auto& editor = dynamic_cast<const tM72cExtraControlEdit&>(controls.Pestanya(0).Control(0));
    EXPECT_EQ(editor.Valors, "1" + cValor + "Uno" + cFi + " " + cValor + "Ninguno" + cFi + cValor + "Sin valor" + cFi
                                 + "9" + cValor + cFi);

    // Two complete entries and one that lacks its end: the third is not written.
    auto& nou = controls.Pestanya(0).AfegeixControl<tM72cExtraControlEdit>();
    nou.Camp = "F";
    nou.Valors = "S" + cValor + QString::fromUtf8("Sí") + cFi + "N" + cValor + "No" + cFi + "X" + cValor + "Otro";
    const QDomDocument escrit = Document(Bytes(controls));
    tM72cExtraControls llegit("T", 1, 0, 0, &escrit);
    ASSERT_EQ(llegit.Pestanya(0).ControlCount(), 2);
    EXPECT_EQ(dynamic_cast<const tM72cExtraControlEdit&>(llegit.Pestanya(0).Control(1)).Valors,
              "S" + cValor + QString::fromUtf8("Sí") + cFi + "N" + cValor + "No" + cFi);
    // An entry without a value comes back with the one blank that stands for it.
    EXPECT_EQ(dynamic_cast<const tM72cExtraControlEdit&>(llegit.Pestanya(0).Control(0)).Valors,
              "1" + cValor + "Uno" + cFi + " " + cValor + "Ninguno" + cFi + " " + cValor + "Sin valor" + cFi + "9"
                  + cValor + cFi);
}

TEST_F(CampsExtraXml, HandMadeDocumentsAreReadAsTheWriterWouldHaveThem)
{
    const QDomDocument document = Document(
        "<c_extra><VERSION>000001</VERSION><ancho>640</ancho><alto>abc</alto><hoja><nombre>H</nombre>"
        "<etiqueta><x>1</x><y>1</y><texto>Primera</texto></etiqueta>"
        "<editor><x>5</x><y>6</y><campo>E1</campo><EtiX>7</EtiX><EtiY>8</EtiY></editor>"
        "<editor><x>a</x><campo>E2</campo><EtiTexto>Etiqueta de E2</EtiTexto><EtiX>3</EtiX></editor>"
        "<etiqueta><texto>Tras un editor</texto></etiqueta>"
        "<memo><x>1</x><y>2</y><w>30</w><h>40</h><campo>M1</campo></memo>"
        "<memo><ancho>11</ancho><w>30</w><campo>M2</campo></memo>"
        "<marco><x>0</x><y>0</y><w>100</w><alto>50</alto><texto>Marco</texto></marco>"
        "</hoja></c_extra>");
    tM72cExtraControls controls("T", 1, 500, 300, &document);
    EXPECT_EQ(controls.Amplada, 640);
    EXPECT_EQ(controls.Alcada, 300);
    EXPECT_EQ(Descripcio(controls.Pestanya(0)),
              (QStringList{"etiqueta 1,1 Primera", "editor 5,6 E1 ", "editor 0,0 E2 ", "etiqueta 3,0 Etiqueta de E2",
                           "memo 1,2 M1 30x40", "memo 0,0 M2 11x0", "marco 0,0 100x50 Marco"}));
    EXPECT_TRUE(controls.TeMemoEnllacat("M2"));
    EXPECT_FALSE(controls.TeMemoEnllacat("m2"));
    EXPECT_FALSE(controls.TeMemoEnllacat("E1"));

    // A caller that asks for no size keeps none.
    tM72cExtraControls senseMida("T", 1, 0, 0, &document);
    EXPECT_EQ(senseMida.Amplada, 0);
}

TEST_F(CampsExtraXml, OtherRootsAndVersionsAreNotLoaded)
{
    const QDomDocument bo = Document(DocumentAmbFulles(2));
    tM72cExtraControls controls("T", 2, 0, 0, &bo);
    ASSERT_EQ(controls.Pestanya(0).ControlCount(), 1);

    // Another root changes nothing at all.
    EXPECT_FALSE(controls.CarregaDeDocXML(Document("<otro><VERSION>000001</VERSION><hoja/></otro>")));
    EXPECT_EQ(controls.Pestanya(0).ControlCount(), 1);

    // Another version keeps the object too, and a new object has its requested empty sheets.
    const QDomDocument altraVersio =
        Document("<c_extra><VERSION>000002</VERSION><estructuraBD><defcampo><nombre>E</nombre><tipo>A</tipo>"
                 "<longitud>1</longitud></defcampo></estructuraBD><hoja><nombre>H</nombre></hoja></c_extra>");
    EXPECT_FALSE(controls.CarregaDeDocXML(altraVersio));
    EXPECT_EQ(controls.Pestanya(0).Texte, "Hoja 1");
    tM72cExtraControls nou("T", 3, 0, 0, &altraVersio);
    EXPECT_TRUE(nou.EstructuraBD.isEmpty());
    ASSERT_EQ(nou.PestanyaCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nou.Pestanya(i).Texte, "Camps Extra");
        EXPECT_EQ(nou.Pestanya(i).ControlCount(), 0);
    }
}

// ---- The extra columns of a real table

tM72BDEstructuraTaulaCampExtraCanvi CampNou(const QString& parNom, tM72TipusDada parTipus, int parLongitud,
                                            int parDecimals = 0)
{
    tM72BDEstructuraTaulaCampExtraCanvi camp;
    camp.NomCamp = parNom;
    camp.Tipus = parTipus;
    camp.Constraints = tcAdmetNull;
    camp.Longitud = quint16(parLongitud);
    camp.Decimals = quint8(parDecimals);
    return camp;
}

class CampsExtraDb : public CampsExtraTextos, public ContextEmpresaFixtureP {
protected:
    QString NomsExtra(const tM72cExtraEstructura& parEstructura)
    {
        QStringList noms;
        for (const auto& camp : parEstructura)
            noms << camp.NomCamp;
        return noms.join(u',');
    }

    const tM72DefinicioCamps& CampsTXMOV() { return *context->Taules.at(context->QuinaTaulaEs("TXMOV")).DefCamps; }
};

TEST_P(CampsExtraDb, ColumnsAddedAndDroppedShowInTheStructure)
{
    tM72CanviEstructuraCampsExtraTaula alta;
    alta.NomTaula = "TXMOV";
    alta.Camps = {CampNou("EXTNOTA", tCaracter, 20), CampNou("EXTIMP", tNumeric, 12, 2),
                  CampNou("EXTFECHA", tData, 8), CampNou("EXTMEMO", tMemorandum, 10)};
    alta.ExecutaCanvi();
    DbConnection& empresa = context->ConnexioEmpresa();
    empresa.ExecSQL("INSERT INTO TXMOV (M_ID, M_CONCEPTO, EXTNOTA, EXTIMP, EXTFECHA, EXTMEMO) "
                    "VALUES (1, 'Compra', 'Urgente', 12.5, :FECHA, 'Texto largo')",
                    DbParams({{"FECHA", QDate(2018, 3, 5)}}));
    EXPECT_EQ(Valor(empresa, "SELECT EXTNOTA FROM TXMOV WHERE M_ID = 1"), QVariant("Urgente"));
    EXPECT_EQ(Valor(empresa, "SELECT EXTFECHA FROM TXMOV WHERE M_ID = 1"), QVariant(QDate(2018, 3, 5)));

    // Without a document the structure is the table's real extra columns.
    tM72cExtraControls deBD("TXMOV", 3, 0, 0);
    ASSERT_EQ(deBD.EstructuraBD.size(), 4);
    EXPECT_EQ(deBD.EstructuraBD[0], (tM72cExtraEstructuraCamp{"EXTNOTA", u'A', 20, 0, ""}));
    EXPECT_EQ(deBD.EstructuraBD[1], (tM72cExtraEstructuraCamp{"EXTIMP", u'N', 12, 2, ""}));
    EXPECT_EQ(deBD.EstructuraBD[2].NomCamp, "EXTFECHA");
    EXPECT_EQ(deBD.EstructuraBD[2].Tipus, u'F');
    EXPECT_EQ(deBD.EstructuraBD[3].NomCamp, "EXTMEMO");
    EXPECT_EQ(deBD.EstructuraBD[3].Tipus, u'M');
    ASSERT_EQ(deBD.PestanyaCount(), 3);
    EXPECT_EQ(deBD.Pestanya(2).Texte, "Camps Extra");

    // Stored as the table's settings document and read back.
    deBD.EstructuraBD[0].Predefinit = "'Normal'";
    deBD.Pestanya(0).AfegeixControl<tM72cExtraControlEdit>().Camp = "EXTNOTA";
    QDomDocument document;
    deBD.GravaADocXML(document);
    GravaDocumentConfiguracio(tM72tc_Si_Empresa, DonaIdentDocumentCampsExtra("TXMOV"), QString(), nullptr, document);
    QDomDocument llegit;
    ASSERT_TRUE(
        CarregaDocumentConfiguracio(tM72tc_Si_Empresa, "CEXTRA_TXMOV", QString(), nullptr, llegit));
    tM72cExtraControls deDocument("TXMOV", 3, 0, 0, &llegit);
    EXPECT_EQ(deDocument.EstructuraBD, deBD.EstructuraBD);
    EXPECT_EQ(Descripcio(deDocument.Pestanya(0)), QStringList{"editor 0,0 EXTNOTA "});

    // A dropped column leaves the table and the structure read from it.
    tM72CanviEstructuraCampsExtraTaula baixa;
    baixa.NomTaula = "TXMOV";
    tM72BDEstructuraTaulaCampExtraCanvi fecha;
    fecha.Antic_NomCamp = "EXTFECHA";
    baixa.Camps = {fecha};
    baixa.ExecutaCanvi();
    EXPECT_THROW(Valor(empresa, "SELECT EXTFECHA FROM TXMOV"), DbEngineError);
    EXPECT_EQ(NomsExtra(tM72cExtraControls("TXMOV", 1, 0, 0).EstructuraBD), "EXTNOTA,EXTIMP,EXTMEMO");

    // The structure's lengths reach the definition, which is marked verified.
    deDocument.EstructuraBD[0].Longitud = 35;
    EXPECT_FALSE(CampsTXMOV().VerificadaEstructuraCampsExtra);
    deDocument.ModificaCampsAConnexioEmpresaActual();
    EXPECT_TRUE(CampsTXMOV().VerificadaEstructuraCampsExtra);
    EXPECT_EQ(CampsTXMOV().Find("EXTNOTA")->Longitud, 35);
    EXPECT_EQ(CampsTXMOV().Find("EXTIMP")->Decimals, 2);

    // A table the context does not know has no columns to offer.
    EXPECT_TRUE(tM72cExtraControls("NOEXISTE", 1, 0, 0).EstructuraBD.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(CampsExtra, CampsExtraDb, TAXORA_ENGINES);

}  // namespace
