// What the property dialog shows for a selection and what a typed or chosen value does to
// each selected object, on documents built as the designer holds them.

#include "ImageItem.h"
#include "Llistats.Motor.Banda.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Grup.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Regional.h"
#include "PropertyValues.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh document with one report and its first band, plus helpers that turn the
// dialog's rows into strings. A whole selection can then be compared with a list of short texts.
class PropertyValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests type and expect a decimal comma ("2,25", "3,5"), so the Spanish format has to
        // be in place before a value is read or written.
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        informe = new tLLInforme(&document);
        // This margin explains the left positions below: they are stored from the margin but shown
        // from the paper's edge, so a stored 2 is shown as 3.5.
        informe->Papel.MargenIzquierdoCm = 1.5;
        // A new report already has a band at index 0. The tests use it as their detail band and
        // add others with AfegeixBanda.
        detall = informe->Bandas()->fGetBanda(0);
        context.InformeMostrat = informe;
    }

    // The rows as "kind:name:text[:result]" for compact comparison.
    static QStringList files(const QList<QObject*>& parObjectes, tLLEditantMembrete parMode = tLLem_No)
    {
        QStringList resultat;
        // The last object of the selection is passed as the reference one. For an empty selection
        // value(-1) gives a null pointer instead of failing, so that case can go through here as
        // well.
        for (const tLLFilaPropietat& fila : FilesPropietats(parObjectes, parObjectes.value(parObjectes.size() - 1), parMode)) {
            // Indexed by the row's kind, so the names must stay in the order of that enumeration;
            // a new kind needs its name here.
            static const char* tipus[] = {"avis", "titol", "edit", "sql", "check", "combo", "imatge"};
            QString text = QString::fromLatin1(tipus[fila.Kind]) + u':' + fila.Nom + u':' + QString::number(fila.Text);
            // The result letter is added only where the row has one: "edit:LeftCm:4122" has three
            // parts, "sql:SQL:4150:S" has four.
            if (!fila.Resultat.isNull())
                text += u':' + QString(fila.Resultat);
            resultat << text;
        }
        return resultat;
    }
    // Keeps just the property names, the second part of each string. Titles and notices have none
    // ("titol::4118") and drop out.
    static QStringList noms(const QStringList& parFiles)
    {
        QStringList resultat;
        for (const QString& fila : parFiles)
            if (!fila.section(u':', 1, 1).isEmpty())
                resultat << fila.section(u':', 1, 1);
        return resultat;
    }

    tLLDocument document;
    tLLInforme* informe = nullptr;
    tLLBanda* detall = nullptr;
    // Passed to the calls that read or apply values; SetUp has to fill in the report first,
    // because the left positions depend on its margin.
    tLLContextValors context;
};

// Names are matched without regard to case, as "longitud", "DECIMALES" and "colorlinea" show. A
// refused write returns false and must not touch the object.
TEST_F(PropertyValuesTest, PublishedPropertiesAreReadAndWrittenByTheirStoredNamesDefaultsIncluded)
{
    auto* formula = new tLLFormula(detall);
    // Defaults are not written to a stored document, yet they are read.
    EXPECT_EQ(LlegeixPropietatPerNom(formula, QStringLiteral("longitud")), QVariant(25));
    EXPECT_EQ(LlegeixPropietatPerNom(formula, QStringLiteral("DECIMALES")), QVariant(-1));
    EXPECT_EQ(LlegeixPropietatPerNom(formula, QStringLiteral("MostrarSeparadorMiles")), QVariant(true));
    EXPECT_EQ(LlegeixPropietatPerNom(formula, QStringLiteral("Rotacion")), QVariant(0));
    // An unknown name gives an invalid QVariant, which a caller can tell apart from a property
    // whose value is empty.
    EXPECT_FALSE(LlegeixPropietatPerNom(formula, QStringLiteral("NoExiste")).isValid());

    // Enumerations are written and read as their numbers: 3 is tLLr270 and comes back as 3.
    EXPECT_TRUE(PosaValorPropietat(formula, QStringLiteral("rotacion"), 3));
    EXPECT_EQ(formula->Rotacion, tLLr270);
    EXPECT_EQ(LlegeixPropietatPerNom(formula, QStringLiteral("Rotacion")), QVariant(3));
    // A text is converted to the property's own type with the regional format, so "2,25" becomes
    // the double 2.25.
    EXPECT_TRUE(PosaValorPropietat(formula, QStringLiteral("TopCm"), QStringLiteral("2,25")));
    EXPECT_DOUBLE_EQ(formula->TopCm, 2.25);
    EXPECT_TRUE(PosaValorPropietat(formula, QStringLiteral("mostrarseparadormiles"), false));
    EXPECT_FALSE(formula->MostrarSeparadorMiles);
    EXPECT_TRUE(PosaValorPropietat(formula, QStringLiteral("Formula"), QStringLiteral("E_NOMBRE")));
    EXPECT_EQ(formula->Formula, QStringLiteral("E_NOMBRE"));

    // Values that do not convert and unknown names leave the object as it was.
    EXPECT_FALSE(PosaValorPropietat(formula, QStringLiteral("TopCm"), QStringLiteral("abc")));
    EXPECT_DOUBLE_EQ(formula->TopCm, 2.25);
    // A whole-number property refuses a fraction instead of rounding it: "2,5" leaves the 25 in
    // place.
    EXPECT_FALSE(PosaValorPropietat(formula, QStringLiteral("Longitud"), QStringLiteral("2,5")));
    EXPECT_EQ(formula->Longitud, 25);
    // 9 is a valid number but no value of this enumeration, so the write is refused and the
    // earlier rotation stays.
    EXPECT_FALSE(PosaValorPropietat(formula, QStringLiteral("Rotacion"), 9));
    EXPECT_EQ(formula->Rotacion, tLLr270);
    EXPECT_FALSE(PosaValorPropietat(formula, QStringLiteral("Inexistente"), 1));

    auto* linia = new tLLLinea(detall);
    EXPECT_TRUE(PosaValorPropietat(linia, QStringLiteral("ColorLinea"), 0x808080));
    EXPECT_EQ(linia->ColorLinea, 0x808080u);
    EXPECT_EQ(LlegeixPropietatPerNom(linia, QStringLiteral("colorlinea")), QVariant(0x808080));
}

// Two things decide the rows: what the selected objects have in common, and which of them is the
// reference. Since files() takes the last one as reference, the order inside each list matters.
TEST_F(PropertyValuesTest, TheRowsOfASelectionAreWhatEveryObjectOffers)
{
    auto* etiqueta = new tLLEtiqueta(detall);
    auto* imatge = new tLLImagen(detall);
    // A second band of the same kind as the first, for the selection of two detail bands further
    // down.
    auto* segon = informe->AfegeixBanda(tLLTB_Detalle);
    auto* pdf = new tLLPDF(&document);

    // Nothing selected: nothing shown.
    EXPECT_TRUE(files({}).isEmpty());

    // A label alone: no title, six texts, then the conditions, positions and appearance.
    const QStringList etiquetaSola = files({etiqueta});
    EXPECT_FALSE(noms(etiquetaSola).contains(QStringLiteral("Titulo")));
    EXPECT_FALSE(etiquetaSola.first().startsWith(QLatin1String("avis")));
    // The captions follow the text's number: Texto1 uses 4103 and Texto6 uses 4108.
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(etiquetaSola.contains(QStringLiteral("edit:Texto%1:%2").arg(i).arg(4102 + i))) << i;
    // B is the result letter for an object's condition; the condition of a whole part, such as a
    // report, asks for X.
    EXPECT_TRUE(etiquetaSola.contains(QStringLiteral("edit:FormulaCondicionImpresion:4119:B")));
    EXPECT_TRUE(etiquetaSola.contains(QStringLiteral("edit:LeftCm:4122")));

    // A label and an image: the notice, the object condition, positions and only Rotacion.
    const QStringList mixta = files({etiqueta, imatge});
    // Compared as a whole list, so a changed order or an added row fails too. The notice comes
    // first whenever the selection mixes kinds.
    EXPECT_EQ(mixta, (QStringList{"avis::4101", "titol::4118", "edit:FormulaCondicionImpresion:4119:B",
                                  "titol::4121", "edit:LeftCm:4122", "edit:TopCm:4123", "edit:WidthCm:4124",
                                  "edit:HeightCm:4125", "titol::4127", "combo:Rotacion:4131"}));

    // A report and a PDF part: the part condition only (no paper: the PDF is the reference).
    EXPECT_EQ(files({informe, pdf}), (QStringList{"avis::4101", "titol::4118",
                                                  "edit:FormulaCondicionImpresion:4119:X"}));
    // The report as reference brings its paper and SQL.
    const QStringList informePdf = files({pdf, informe});
    EXPECT_TRUE(informePdf.contains(QStringLiteral("sql:SQL:4150:S")));
    EXPECT_TRUE(informePdf.contains(QStringLiteral("combo:Papel.Tipo:4141")));

    // Two detail bands: SaltarPagDespuesImprimir, not the label options of a single band.
    const QStringList bandes = noms(files({detall, segon}));
    // An option of the band itself can be set on several bands at once; the label options need
    // exactly one band, as the next selection shows.
    EXPECT_TRUE(bandes.contains(QStringLiteral("SaltarPagDespuesImprimir")));
    EXPECT_FALSE(bandes.contains(QStringLiteral("NumeroEtiquetasLinea")));
    EXPECT_FALSE(bandes.contains(QStringLiteral("EtiquetasOrdenImpresionVertical")));
    const QStringList banda = noms(files({detall}));
    EXPECT_TRUE(banda.contains(QStringLiteral("NumeroEtiquetasLinea")));
    EXPECT_TRUE(banda.contains(QStringLiteral("EtiquetasOrdenImpresionVertical")));

    // An e-mail footer's text: its title and language only, the condition disabled on items.
    auto* fusio = new tLLFusionRTF(&document);
    // The text hangs from a merge part and the merge part from the document, the same nesting that
    // the language test below builds.
    auto* rtf = new tLLRTF(fusio);
    EXPECT_EQ(noms(files({rtf}, tLLem_PeuEmail)), (QStringList{"Titulo", "IdiomaMembrete"}));
    for (const tLLFilaPropietat& fila : FilesPropietats({etiqueta}, etiqueta, tLLem_PeuEmail))
        if (fila.Nom == QLatin1String("FormulaCondicionImpresion")) {
            // In this mode the row is still listed, but it is disabled and has lost its result
            // letter, which for an editable condition is B.
            EXPECT_TRUE(fila.Desactivat);
            EXPECT_TRUE(fila.Resultat.isNull());
        }
}

// Stored and shown values differ in places: left positions include the margin, line widths change
// unit, SQL gets line breaks, and one band's condition is kept elsewhere. Reading and writing must
// apply the same conversion in opposite directions.
TEST_F(PropertyValuesTest, ValuesAreShownAsThePageShowsThem)
{
    auto* etiqueta = new tLLEtiqueta(detall);
    // The label stores a single line, yet texto4 can be read: a line beyond the stored ones is an
    // empty text, not an error.
    etiqueta->Textos = QStringList{QStringLiteral("CLIENTES")};
    etiqueta->LeftCm = 2;
    auto* linia = new tLLLinea(detall);
    linia->GrosorLineaMm1000 = 500;
    EXPECT_EQ(LlegeixValorPropietat(etiqueta, QStringLiteral("texto1"), context), QVariant(QStringLiteral("CLIENTES")));
    EXPECT_EQ(LlegeixValorPropietat(etiqueta, QStringLiteral("texto4"), context), QVariant(QString()));
    // 2 stored plus the margin of 1.5.
    EXPECT_DOUBLE_EQ(LlegeixValorPropietat(etiqueta, QStringLiteral("leftcm"), context).toDouble(), 3.5);
    // 500 thousandths of a millimetre are 0.5 mm, shown as 0.05 cm.
    EXPECT_DOUBLE_EQ(LlegeixValorPropietat(linia, QStringLiteral("grosorlineamm1000"), context).toDouble(), 0.05);
    EXPECT_EQ(TexteDeValor(LlegeixValorPropietat(etiqueta, QStringLiteral("leftcm"), context)), QStringLiteral("3,5"));

    // Report SQL: the upper-case clauses each begin a line; lower case stays as written.
    informe->SQL = QStringLiteral("SELECT E_NUMERO, E_NOMBRE FROM TXEMP WHERE E_NUMERO > 0 ORDER BY E_NOMBRE");
    // Each break takes the place of the blank before the clause, so no line ends or begins with a
    // space.
    EXPECT_EQ(LlegeixValorPropietat(informe, QStringLiteral("sql"), context).toString(),
              QStringLiteral("SELECT E_NUMERO, E_NOMBRE\r\nFROM TXEMP\r\nWHERE E_NUMERO > 0\r\nORDER BY E_NOMBRE"));
    const QString minuscules = QStringLiteral("select e_numero from txemp where e_numero > 0 order by e_nombre");
    EXPECT_EQ(FormataSQLPerMostrar(minuscules), minuscules);

    // The letterhead band's condition lives on its report.
    auto* membrete = informe->AfegeixBanda(tLLTB_MembretePagina);
    informe->FormulaCondicionImpresionMembretes = QStringLiteral("E_NUMERO=1");
    // The band has a condition field of its own, but for this kind of band the property reads the
    // one on the report.
    EXPECT_EQ(LlegeixValorPropietat(membrete, QStringLiteral("formulacondicionimpresion"), context).toString(),
              QStringLiteral("E_NUMERO=1"));
    AplicaTexteAObjecte({membrete}, 0, QStringLiteral("formulacondicionimpresion"), QStringLiteral("FALSO"), QString(),
                        context);
    // Writing is redirected in the same way; the band's own field has to stay empty, otherwise
    // there would be two conditions for one band.
    EXPECT_EQ(informe->FormulaCondicionImpresionMembretes, QStringLiteral("FALSO"));
    EXPECT_TRUE(membrete->FormulaCondicionImpresion.isEmpty());
}

// The function is called once per object, with the whole selection and an index. An entry such as
// "+1" is added to what that object holds, so the distance between the objects is kept.
TEST_F(PropertyValuesTest, TypedTextsAreAppliedToEveryObjectFromItsOwnValue)
{
    auto* primera = new tLLFormula(detall);
    auto* segona = new tLLFormula(detall);
    primera->LeftCm = 0.5;  // 2 from the paper's edge
    segona->LeftCm = 3.5;   // 5 from the paper's edge
    const QList<QObject*> seleccio{primera, segona};
    // The value the dialog showed, 5, is taken from the last object. The first object must still
    // go from 2 to 3 and not to 6, so the sum cannot start from this value.
    const QVariant inicial = LlegeixValorPropietat(segona, QStringLiteral("leftcm"), context);
    for (int i = 0; i < seleccio.size(); ++i)
        AplicaTexteAObjecte(seleccio, i, QStringLiteral("leftcm"), QStringLiteral("+1"), inicial, context);
    EXPECT_DOUBLE_EQ(primera->LeftCm, 1.5);
    EXPECT_DOUBLE_EQ(segona->LeftCm, 4.5);
    EXPECT_DOUBLE_EQ(LlegeixValorPropietat(primera, QStringLiteral("leftcm"), context).toDouble(), 3);
    EXPECT_DOUBLE_EQ(LlegeixValorPropietat(segona, QStringLiteral("leftcm"), context).toDouble(), 6);

    // A "+" whose rest is no number, and a left position that is no number, store nothing.
    EXPECT_THROW(AplicaTexteAObjecte({primera}, 0, QStringLiteral("leftcm"), QStringLiteral("+abc"), inicial, context),
                 EConvertError);
    EXPECT_THROW(AplicaTexteAObjecte({primera}, 0, QStringLiteral("leftcm"), QStringLiteral("abc"), inicial, context),
                 EConvertError);
    // Both attempts threw before storing, so the 1.5 from the first step is still there.
    EXPECT_DOUBLE_EQ(primera->LeftCm, 1.5);
    // Any other value that does not convert is refused, and the caller is told.
    EXPECT_TRUE(AplicaTexteAObjecte({primera}, 0, QStringLiteral("topcm"), QStringLiteral("x"), 0.0, context).Refusat);
    // A left position throws on a bad text while the other values set Refusat, so a caller has to
    // deal with both. The flag belongs to the single call: a good text right after a refused one
    // is accepted.
    EXPECT_FALSE(AplicaTexteAObjecte({primera}, 0, QStringLiteral("topcm"), QStringLiteral("1,25"), 0.0, context).Refusat);
    EXPECT_DOUBLE_EQ(primera->TopCm, 1.25);

    // Line widths are typed in centimetres.
    auto* linia = new tLLLinea(detall);
    AplicaTexteAObjecte({linia}, 0, QStringLiteral("grosorlineamm1000"), QStringLiteral("0,05"), 0.03, context);
    // Typed centimetres are multiplied by 10000: 0,05 becomes 500, the reverse of the reading
    // tested above.
    EXPECT_EQ(linia->GrosorLineaMm1000, 500);

    // A label gets the lines it needs; the document its copies (empty is none).
    auto* etiqueta = new tLLEtiqueta(detall);
    etiqueta->Textos = QStringList{QStringLiteral("A")};
    AplicaTexteAObjecte({etiqueta}, 0, QStringLiteral("texto4"), QStringLiteral("D"), QString(), context);
    EXPECT_EQ(etiqueta->Textos, (QStringList{"A", "", "", "D"}));
    // The leading "+" means a sum for numbers only; in a label it is an ordinary character, so
    // this neither throws nor adds.
    AplicaTexteAObjecte({etiqueta}, 0, QStringLiteral("texto1"), QStringLiteral("+abc"), QString(), context);
    EXPECT_EQ(etiqueta->Textos.first(), QStringLiteral("+abc"));
    // The document itself can be the selected object, not just the parts inside it.
    AplicaTexteAObjecte({&document}, 0, QStringLiteral("copias"), QStringLiteral("3"), 0, context);
    EXPECT_EQ(document.Copias, 3);
    AplicaTexteAObjecte({&document}, 0, QStringLiteral("copias"), QString(), 3, context);
    EXPECT_EQ(document.Copias, 0);

    // Paper values are read as numbers, an invalid one as 0.
    AplicaTexteAObjecte({informe}, 0, QStringLiteral("papel.margensuperiorcm"), QStringLiteral("1,2"), 0.0, context);
    EXPECT_DOUBLE_EQ(informe->Papel.MargenSuperiorCm, 1.2);
    // Unlike TopCm above, a paper value is not refused: "zz" replaces the 1.2 with 0.
    AplicaTexteAObjecte({informe}, 0, QStringLiteral("papel.margensuperiorcm"), QStringLiteral("zz"), 0.0, context);
    EXPECT_DOUBLE_EQ(informe->Papel.MargenSuperiorCm, 0);
}

// Bands refer to their group by name, not by pointer. A rename therefore has to reach every band
// that carries the old name, and two groups must not end up with the same one.
TEST_F(PropertyValuesTest, GroupsRenamedToATakenNameGetACounterAndTheirBandsFollow)
{
    tLLGrupo* cliente = informe->AfegeixGrup();
    cliente->NombreGrupo = QStringLiteral("Cliente");
    tLLGrupo* provincia = informe->AfegeixGrup();
    provincia->NombreGrupo = QStringLiteral("Provincia");
    tLLBanda* capcalera = informe->AfegeixBanda(tLLTB_CabeceraGrupo);
    // Written in capitals on purpose: the link between band and group ignores case, so this header
    // has to follow the rename like the footer below.
    capcalera->NombreGrupo = QStringLiteral("PROVINCIA");
    tLLBanda* peu = informe->AfegeixBanda(tLLTB_PieGrupo);
    peu->NombreGrupo = QStringLiteral("Provincia");

    const tLLResultatValor resultat =
        AplicaTexteAObjecte({provincia}, 0, QStringLiteral("nombregrupo"), QStringLiteral(" Cliente "), QString(), context);
    // The typed text is trimmed to "Cliente" first and only then found to be taken, which is why
    // the counter gives "Cliente 1" without the outer blanks.
    EXPECT_EQ(provincia->NombreGrupo, QStringLiteral("Cliente 1"));
    // The stored name is not the typed one, so the result hands it back for the edit box to show.
    EXPECT_TRUE(resultat.CanviaTexte);
    EXPECT_EQ(resultat.Texte, QStringLiteral("Cliente 1"));
    EXPECT_EQ(capcalera->NombreGrupo, QStringLiteral("Cliente 1"));
    EXPECT_EQ(peu->NombreGrupo, QStringLiteral("Cliente 1"));
    EXPECT_EQ(cliente->NombreGrupo, QStringLiteral("Cliente"));

    // The group list of a group band stores the name at the chosen position.
    AplicaEntradaAObjecte({capcalera}, 0, tLLtcNombreGrupo, QStringLiteral("NombreGrupo"), 0, 0, context);
    // Position 0 is the first group added. The band moves to it, although it belonged to the
    // renamed group a moment ago.
    EXPECT_EQ(capcalera->NombreGrupo, QStringLiteral("Cliente"));
}

// Each call passes the chosen position and the entry's value. They are equal in many lists but not
// in all, as with the sums (4 and 3) and the languages (18 and -9).
TEST_F(PropertyValuesTest, ListEntriesChangeSizesSumsAndFonts)
{
    tLLGrupo* primer = informe->AfegeixGrup();
    primer->NombreGrupo = QStringLiteral("Empresa");
    informe->AfegeixGrup()->NombreGrupo = QStringLiteral("Cliente");
    auto* formula = new tLLFormula(detall);
    // Entries 0 to 2 are the plain sums, then one per group: entry 4 is the second group's.
    AplicaEntradaAObjecte({formula}, 0, tLLtcTipoSumaFormula, QStringLiteral("TipoSuma"), 4, 3, context);
    EXPECT_EQ(formula->TipoSuma, tLLTipoSumaFormulaGRUPO);
    // Position 4 less the three plain sums gives 1, the second group counted from 0.
    EXPECT_EQ(formula->GrupoSuma, 1);
    AplicaEntradaAObjecte({formula}, 0, tLLtcTipoSumaFormula, QStringLiteral("TipoSuma"), 1, 1, context);
    EXPECT_EQ(formula->TipoSuma, tLLTipoSumaFormulaGENERAL);
    // Going back to a plain sum also resets the group, so no index of an earlier choice stays
    // behind.
    EXPECT_EQ(formula->GrupoSuma, 0);

    // A horizontal line of 4 cm turned vertical and back.
    auto* linia = new tLLLinea(detall);
    linia->WidthCm = 4;
    linia->HeightCm = 0.3;
    tLLResultatValor vertical =
        AplicaEntradaAObjecte({linia}, 0, tLLtcOrientacionLinea, QStringLiteral("OrientacionLinea"), 1, 1, context);
    EXPECT_EQ(linia->OrientacionLinea, tLLolVertical);
    // Turning the line swaps its sizes, so it keeps its 4 cm length and 0.3 cm thickness in the
    // new direction.
    EXPECT_DOUBLE_EQ(linia->HeightCm, 4);
    EXPECT_DOUBLE_EQ(linia->WidthCm, 0.3);
    EXPECT_TRUE(vertical.OrientacioCanviada);
    // The result also says which pair of marks applies: M12 and M32 for a vertical line, M21 and
    // M23 for a horizontal one. Only one of the two flags is set.
    EXPECT_TRUE(vertical.NomesMarquesM12iM32);
    EXPECT_FALSE(vertical.NomesMarquesM21iM23);
    tLLResultatValor horitzontal =
        AplicaEntradaAObjecte({linia}, 0, tLLtcOrientacionLinea, QStringLiteral("OrientacionLinea"), 0, 0, context);
    // A second swap restores the original sizes exactly.
    EXPECT_DOUBLE_EQ(linia->WidthCm, 4);
    EXPECT_DOUBLE_EQ(linia->HeightCm, 0.3);
    EXPECT_TRUE(horitzontal.NomesMarquesM21iM23);
    // Choosing the orientation it has changes nothing.
    EXPECT_FALSE(AplicaEntradaAObjecte({linia}, 0, tLLtcOrientacionLinea, QStringLiteral("OrientacionLinea"), 0, 0,
                                       context).OrientacioCanviada);

    // Rotating a label between upright and sideways swaps its size; 90 to 270 keeps it.
    auto* etiqueta = new tLLEtiqueta(detall);
    etiqueta->WidthCm = 6;
    etiqueta->HeightCm = 2;
    AplicaEntradaAObjecte({etiqueta}, 0, tLLtcRotacio, QStringLiteral("Rotacion"), 1, 1, context);
    // From 6 x 2 upright to 2 x 6 sideways. Entry 3 below is sideways as well, and a further swap
    // there would wrongly give 6 x 2 again.
    EXPECT_DOUBLE_EQ(etiqueta->WidthCm, 2);
    EXPECT_DOUBLE_EQ(etiqueta->HeightCm, 6);
    AplicaEntradaAObjecte({etiqueta}, 0, tLLtcRotacio, QStringLiteral("Rotacion"), 3, 3, context);
    EXPECT_DOUBLE_EQ(etiqueta->WidthCm, 2);

    // Font presets; the last entry keeps the font chosen with the font dialog.
    etiqueta->Fuente.Name = QStringLiteral("Times");
    AplicaEntradaAObjecte({etiqueta}, 0, tLLtcFont, QStringLiteral("Fuente"), 5, 5, context);
    // Entry 5 stands for the chosen font, so applying it must not overwrite Times with a preset.
    EXPECT_EQ(etiqueta->Fuente.Name, QStringLiteral("Times"));
    AplicaEntradaAObjecte({etiqueta}, 0, tLLtcFont, QStringLiteral("Fuente"), 4, 4, context);
    EXPECT_EQ(etiqueta->Fuente.Name, QStringLiteral("Arial Narrow"));
    EXPECT_EQ(etiqueta->Fuente.Size, 7);
    EXPECT_TRUE(etiqueta->Fuente.Bold);

    // Letterhead languages: entries past 9 are the negative ones.
    auto* rtf = new tLLRTF(new tLLFusionRTF(&document));
    AplicaEntradaAObjecte({rtf}, 0, tLLtcMembreteRTFIdioma, QStringLiteral("IdiomaMembrete"), 18, -9, context);
    // Same rule as in the list: past 9 the language is 9 minus the position, and 18 gives -9; up
    // to 9 the position is the language itself.
    EXPECT_EQ(rtf->IdiomaMembrete, -9);
    AplicaEntradaAObjecte({rtf}, 0, tLLtcMembreteRTFIdioma, QStringLiteral("IdiomaMembrete"), 3, 3, context);
    EXPECT_EQ(rtf->IdiomaMembrete, 3);

    // The empty image table clears it.
    auto* imatge = new tLLImagen(detall);
    imatge->TablaFichero = QStringLiteral("KVART");
    AplicaEntradaAObjecte({imatge}, 0, tLLtcTablasImagen, QStringLiteral("TablaFichero"), 0, 0, context);
    EXPECT_TRUE(imatge->TablaFichero.isEmpty());
}

// A wrong expression is recognised in two ways: by the mark left on a group when it was compiled,
// or by checking the text of a condition or formula.
TEST_F(PropertyValuesTest, ExpressionsThatDoNotCompileAndHelpContexts)
{
    tLLGrupo* grup = informe->AfegeixGrup();
    grup->FormulaCambio = QStringLiteral("E_NUMERO +");
    // -1 marks a change formula that did not compile. The text stays the same for both checks, and
    // with 0 in this field the very same formula counts as correct.
    grup->Formula_NumExpressio = -1;
    EXPECT_TRUE(ExpressioIncorrecta(grup, QStringLiteral("FormulaCambio")));
    grup->Formula_NumExpressio = 0;
    EXPECT_FALSE(ExpressioIncorrecta(grup, QStringLiteral("formulacambio")));
    auto* etiqueta = new tLLEtiqueta(detall);
    // A condition is optional, so an empty one is correct, in contrast to the empty formula at the
    // end.
    EXPECT_FALSE(ExpressioIncorrecta(etiqueta, QStringLiteral("formulacondicionimpresion")));
    etiqueta->FormulaCondicionImpresion = QStringLiteral("XX(");
    EXPECT_TRUE(ExpressioIncorrecta(etiqueta, QStringLiteral("formulacondicionimpresion")));
    // An empty formula is incorrect too.
    EXPECT_TRUE(ExpressioIncorrecta(new tLLFormula(detall), QStringLiteral("formula")));

    EXPECT_EQ(DonaHelpContextPropietat({etiqueta}, QStringLiteral("Texto3")), 24343);
    EXPECT_EQ(DonaHelpContextPropietat({informe}, QStringLiteral("sql")), 24321);
    EXPECT_EQ(DonaHelpContextPropietat({detall}, QStringLiteral("WidthCm")), 24333);
    // The help topic depends on the kind of object, so a selection that mixes a label and a band
    // has none and gives 0, as an unknown property does.
    EXPECT_EQ(DonaHelpContextPropietat({etiqueta, detall}, QStringLiteral("WidthCm")), 0);
    EXPECT_EQ(DonaHelpContextPropietat({etiqueta}, QStringLiteral("Inexistente")), 0);
}

// The expression builder receives the report's own options plus keys between # signs that describe
// the request. The result letter decides most of them: S asks for a query, X for a condition.
TEST_F(PropertyValuesTest, TheBuilderGetsTheReportsOptionsAndTheResultType)
{
    // These options have to be set before the builder's are made, since that call reads both of
    // them.
    informe->Opcions.fPosaValorOpcio(QStringLiteral("sql"), QStringLiteral("SELECT * FROM TXEMP"));
    informe->Opcions.fPosaValorOpcio(QStringLiteral("periodo"), QStringLiteral("1T"));
    tM72Opcions sql = OpcionsConstructor(QStringLiteral("[sql]"), u'S', QStringLiteral("SQL"), informe, nullptr,
                                         &document, true);
    // For a query, "[sql]" is a reference: it is replaced by the report option named sql before
    // the builder opens.
    EXPECT_EQ(sql.fBuscaValorOpcio(QStringLiteral("#expresion#")).toString(), QStringLiteral("SELECT * FROM TXEMP"));
    // A query may use every table ("*"); the condition below gets "-" here instead.
    EXPECT_EQ(sql.fBuscaValorOpcio(QStringLiteral("#tablas#")).toString(), QStringLiteral("*"));
    EXPECT_TRUE(sql.ExisteixOpcio(QStringLiteral("#funcionesSQL#")));
    EXPECT_EQ(sql.fBuscaValorOpcio(QStringLiteral("#select_sql#")).toString(), QStringLiteral("S"));
    // Options without # signs pass through under their own names, next to the builder's keys.
    EXPECT_EQ(sql.fBuscaValorOpcio(QStringLiteral("periodo")).toString(), QStringLiteral("1T"));

    tM72Opcions condicio = OpcionsConstructor(QStringLiteral("[sql]"), u'X', QStringLiteral("FormulaCondicionImpresion"),
                                              informe, nullptr, &document, false);
    // With result X the same "[sql]" is left as typed, because the reference is resolved only for
    // a query.
    EXPECT_EQ(condicio.fBuscaValorOpcio(QStringLiteral("#expresion#")).toString(), QStringLiteral("[sql]"));
    EXPECT_EQ(condicio.fBuscaValorOpcio(QStringLiteral("#tablas#")).toString(), QStringLiteral("-"));
    EXPECT_EQ(condicio.fBuscaValorOpcio(QStringLiteral("#tiporesultado#")).toString(), QStringLiteral("X"));
    EXPECT_FALSE(condicio.ExisteixOpcio(QStringLiteral("#select_sql#")));
}

}  // namespace
