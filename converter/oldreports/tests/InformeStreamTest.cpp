// Old report definitions read and written byte for byte, the defaults of an empty one, and the
// streams that are refused.

#include "AliasDef.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "NouShape.h"
#include "ResourceLibrary.h"
#include "support/ConverterTextsSuite.h"
#include "support/OldStreamWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Equal bytes, or where they part.
::testing::AssertionResult MateixosBytes(const QByteArray& parA, const QByteArray& parB)
{
    if (parA == parB)
        return ::testing::AssertionSuccess();
    // The walk stops at the end of the shorter array, so when one stream is just the beginning of
    // the other, i is the shorter size and the two sizes in the message tell which side goes on.
    qsizetype i = 0;
    while (i < parA.size() && i < parB.size() && parA[i] == parB[i])
        ++i;
    // Both hex dumps start at the first differing byte, and the closing text is what came just
    // before it, usually the name of the property at fault. Near the start that text shrinks: with
    // i = 10 it is mid(0, 10), with i = 100 it is mid(76, 24).
    return ::testing::AssertionFailure() << "differ at " << i << " (sizes " << parA.size() << ", " << parB.size()
                                         << "): ours " << parA.mid(i, 24).toHex(' ').toStdString() << " | old "
                                         << parB.mid(i, 24).toHex(' ').toStdString() << " after \""
                                         << parA.mid(qMax<qsizetype>(0, i - 24), qMin<qsizetype>(i, 24)).toStdString() << "\"";
}

// The report object's own properties as the old writer left them.
void EscriuArrelInforme(OldStreamWriter& w, qint32 parPPISCR = 96)
{
    // The order of these calls is part of what is tested: the report has to write its properties
    // back in this same order for the bytes to match. The function ends the property list but
    // leaves the list of children open, so the caller adds pages and components and then closes
    // the report with FiFills.
    w.Objecte("TInforme", "Informe");
    w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 2167).Enter("Height", 1000);
    w.Enter("TWidth", 32505).Enter("THeight", -14173);
    // 96 is the value a report has when the stream does not name it, and such a value is not
    // stored. Writing it here would give a stream that saving does not reproduce.
    if (parPPISCR != 96)
        w.Enter("PPISCR", parPPISCR);
    w.Text("NomTaulaPrincipal", QStringLiteral("CLIENTES"));
    w.Ident("OnNext", "Salt");
    // Vertical twips run downwards as negative numbers, so a margin at the top is negative while
    // the left one is positive. Page heights and item tops below follow the same sign.
    w.Enter("MarIz", 566).Enter("MarSu", -566);
    w.Font("Font", "Arial", -13);
    w.Font("Font2", "Roman 10 cpi", -13);
    w.Enter("Papel", 9);
    w.FiPropietats();
}

// Writes a page up to the end of its properties and leaves its children open; the caller writes
// the items, if there are some, and closes the page with FiFills. parTag decides the page's place
// in the report, whatever the order in the stream.
void EscriuPlana(OldStreamWriter& w, const char* parNom, int parTag, qint32 parTHeight)
{
    w.Objecte("TPlanaDisseny", parNom);
    // Tag 0 is the default and is left out, so the first page is the one that comes without a tag.
    // Other values, negative ones included, are written.
    if (parTag)
        w.Enter("Tag", parTag);
    // Both calls get the same measures in twips; the stream holds a position and size in each
    // unit, and both sets have to agree with what the report computes when it saves.
    w.Pixels(0, 0, 11000, parTHeight);
    w.Twips(0, 0, 11000, parTHeight);
    w.Text("Caption", QStringLiteral("Sección %1").arg(parTag));
    w.Extended("GCSizeX", 0.5).Extended("GCSizeY", 0.5);
    w.FiPropietats();
}

// A label with one text per language. Loading fits a label to its fonts (19 pixels for
// Arial 9 and Roman 10cpi 10 here), so the old writer stored that height and its twips.
void EscriuEtiqueta(OldStreamWriter& w, const char* parNom, qint32 parTLeft, qint32 parTTop, const QStringList& parCadenes)
{
    w.Objecte("TETiqueta", parNom);
    w.Enter("Left", OldStreamWriter::PixelX(parTLeft)).Enter("Top", OldStreamWriter::PixelY(parTTop));
    w.Enter("Width", OldStreamWriter::PixelX(2000)).Enter("Height", 19);
    w.Ident("Cursor", "crHandPoint");
    w.Twips(parTLeft, parTTop, 2000, -283);
    w.Font("Font2", "Roman 10cpi", -13);
    // The position in the list is the language, so an entry cannot be dropped without moving the
    // ones after it to another language.
    w.Llista("Cadenes", parCadenes);
    w.Font("Font", "Arial", -12);
    w.FiPropietats().FiFills();
}

// Both aliases name TablaClientes before the table itself has been written, so the reader can tie
// them to it only once the table has been read. CLIENTES is also the name the root gives as its
// main table, which leads through the first alias to this same table.
void EscriuAliasITaula(OldStreamWriter& w, bool parActiva = false)
{
    w.Objecte("TAliasDef", "AliasClientes");
    w.Text("Alias", QStringLiteral("CLIENTES")).Ident("Taula", "TablaClientes").Text("IndexName", QStringLiteral("TAG1"));
    w.Llista("ValorIni2", {QStringLiteral("'0001'")});
    // Written on request alone, because saving leaves it out while the table is closed. A stream
    // that carries it therefore does not come back identical.
    if (parActiva)
        w.Boolea("Activa", true);
    w.Enter("Left", 24).Enter("Top", 8);
    w.FiPropietats().FiFills();
    w.Objecte("TAliasDef", "AliasClientes2");
    w.Text("Alias", QStringLiteral("CLI2")).Ident("Taula", "TablaClientes").Boolea("PerAlias", true);
    w.FiPropietats().FiFills();
    w.Objecte("NouTTable", "TablaClientes");
    w.Text("Subdir", QStringLiteral("C:\\VELTR\\")).Text("DataBaseName", QStringLiteral("C:\\VELTR\\"));
    w.Text("IndexName", QStringLiteral("TAG1")).Text("TableName", QStringLiteral("CLIENT01.DBF"));
    w.Text("ExpresioOrdre", QStringLiteral("C_NOMBRE"));
    w.Enter("Left", 56);
    w.FiPropietats().FiFills();
}

// Three pages, labels in two languages, an item on no page, two aliases and a table.
QByteArray StreamInforme(qint32 parPPISCR = 96, bool parActiva = false, const QString& parHint = {})
{
    // The FiFills calls have to balance: one for each item, one for each page after its items, and
    // a last one for the report. A missing one would put what follows inside the object still
    // open, a surplus one would end the report early.
    OldStreamWriter w;
    EscriuArrelInforme(w, parPPISCR);
    EscriuPlana(w, "Plana0", 0, -1440);
    EscriuEtiqueta(w, "Etiqueta1", 0, 0, {QStringLiteral("Cliente"), QStringLiteral("Client")});
    // Año, like Código below, has a letter outside ASCII, so the round trip also covers the way
    // text is encoded in the stream.
    EscriuEtiqueta(w, "Etiqueta2", 3000, 0, {QStringLiteral("Año"), QStringLiteral("Any")});
    w.FiFills();
    EscriuPlana(w, "Plana1", 1, -2880);
    EscriuEtiqueta(w, "Etiqueta3", 0, -720, {QStringLiteral("Código"), QStringLiteral("Codi")});
    w.FiFills();
    EscriuPlana(w, "Plana2", 2, -737);
    w.Objecte("TFormula", "Total");
    w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 133).Enter("Height", 20);
    w.Ident("Cursor", "crHandPoint");
    // The hint is left out by default since saving drops it; a stream with a hint has to come back
    // as the one without.
    if (!parHint.isEmpty())
        w.Text("Hint", parHint);
    w.Twips(0, 0, 2000, -283).Font("Font2", "Roman 10cpi", -13).Font("Font", "Arial", -12);
    w.Text("Text", QStringLiteral("CLIENTES.TOTAL"));
    w.FiPropietats().FiFills();
    w.FiFills();
    // Plana2 has been closed by now, so this label is a direct child of the report. It has to
    // survive loading and be written back after the pages and before the aliases.
    EscriuEtiqueta(w, "EtiquetaFora", 1440, -1440, {QStringLiteral("Fuera")});
    EscriuAliasITaula(w, parActiva);
    w.FiFills();
    return w.Bytes();
}

// Adds nothing of its own: the base suite supplies the texts, sTexts, that the tests hand to a
// report when they check the wording of an error.
class InformeStreamTest : public ConverterTextsSuite {
protected:
};

TEST_F(InformeStreamTest, AReportIsWrittenBackByteForByte)
{
    // Reading looks up each class by the name in the stream, so an unregistered label would make
    // the read below fail with a less telling error.
    ASSERT_NE(TRegistreClasses::Informe().Busca("TETiqueta"), nullptr);
    const QByteArray dades = StreamInforme();
    TInforme informe;
    informe.LlegeixDeStream(dades, QStringLiteral("PROVA.IFR"));
    EXPECT_EQ(informe.count(), 3);
    // The height in twips is kept as read, and 2880 twips make 204 pixels on the vertical scale.
    EXPECT_EQ(informe.Plana(1)->THeight(), -2880);
    EXPECT_EQ(informe.Plana(1)->Height(), 204);
    EXPECT_EQ(informe.Plana(0)->Controls().size(), 2);
    EXPECT_EQ(informe.MarSu(), -566);
    EXPECT_EQ(informe.Papel, 9);
    ASSERT_EQ(informe.NomsAlias.size(), 2);
    // The stream gives just the alias name CLIENTES as main table. Equality with the component
    // found by name shows that the name was followed through AliasClientes to the one table
    // object, not to a copy.
    EXPECT_EQ(informe.TaulaPrincipal, informe.BuscaComponent(QStringLiteral("TablaClientes")));
    EXPECT_TRUE(MateixosBytes(informe.GuardaEnStream(), dades));
}

// Whatever room is reserved first (none, short of the stream, exactly it, well beyond it) and
// however often the report is saved, the same bytes come out.
TEST_F(InformeStreamTest, TheRoomReservedForWritingChangesNoByte)
{
    const QByteArray dades = StreamInforme();
    TInforme informe;
    informe.LlegeixDeStream(dades, QStringLiteral("PROVA.IFR"));
    // Written without a reserve, this is the reference for the sizes below. It is compared with
    // the original stream further on, through GuardaEnStream.
    const QByteArray senseReserva = EscriuInformeAStream(informe);
    // Keeps the reserves derived from the size meaningful: with a very short stream, half of it or
    // one byte less could be zero and would test nothing new.
    ASSERT_GT(senseReserva.size(), 100);
    for (const qsizetype reserva : {qsizetype(1), senseReserva.size() / 2, senseReserva.size() - 1, senseReserva.size(),
                                    senseReserva.size() + 1, senseReserva.size() * 4})
        EXPECT_TRUE(MateixosBytes(EscriuInformeAStream(informe, reserva), senseReserva)) << reserva;
    const QByteArray primer = informe.GuardaEnStream();
    EXPECT_TRUE(MateixosBytes(primer, dades));
    EXPECT_TRUE(MateixosBytes(informe.GuardaEnStream(), dades));
    // A stream shared with another QByteArray is written into a copy of its own.
    QByteArray compartit = primer;
    // QByteArray copies share one buffer until one of them is changed. Code that writes through a
    // raw pointer has to detach first, or the bytes would show up in the other copies as well.
    QByteArray altre = compartit;
    EscriuFiLlistaStream(compartit);
    EXPECT_EQ(altre, primer);
    // The end of a list is a single zero byte, appended after what the stream already held.
    EXPECT_EQ(compartit, primer + QByteArray(1, '\0'));
}

// Every input differs from the standard stream in one point, and each has to come back as the
// standard stream. That shows two things at once: the point is dropped or reset on saving, and
// nothing else moves with it.
TEST_F(InformeStreamTest, SavingChangesOnlyWhatItMeansTo)
{
    struct Cas {
        const char* Que;
        QByteArray Entrada;
    };
    const Cas casos[] = {
        {"the screen's pixels per inch", StreamInforme(120)},
        {"an alias whose table is closed is not active", StreamInforme(96, true)},
        {"the hint of a formula", StreamInforme(96, false, QStringLiteral("CLIENTES.TOTAL = 1.234,56"))},
    };
    for (const Cas& cas : casos) {
        TInforme informe;
        // The file name is optional; it serves the error messages, and none is expected here.
        informe.LlegeixDeStream(cas.Entrada);
        EXPECT_TRUE(MateixosBytes(informe.GuardaEnStream(), StreamInforme())) << cas.Que;
    }
}

TEST_F(InformeStreamTest, PropertyNamesAreReadWhateverTheirCase)
{
    // Another writer's case in the first letter, the last one or both; the old writer's own
    // case comes back.
    QByteArray dades = StreamInforme();
    // The leading \x05 is the length byte stored before a name. Including it ties the search to
    // whole names of five letters, and as the replacement is equally long the rest of the stream
    // keeps its shape.
    for (const auto& [nom, altre] : {std::pair{"\x05MarIz", "\x05marIZ"}, std::pair{"\x05MarSu", "\x05MARSU"},
                                     std::pair{"\x05Papel", "\x05papeL"}}) {
        // replace does nothing when the text is not found, and the test would then pass on an
        // unchanged stream.
        ASSERT_TRUE(dades.contains(nom)) << nom;
        dades.replace(nom, altre);
    }
    TInforme informe;
    informe.LlegeixDeStream(dades);
    EXPECT_EQ(informe.MarIz(), 566);
    EXPECT_EQ(informe.MarSu(), -566);
    EXPECT_EQ(informe.Papel, 9);
    // The comparison needs a fresh stream, since dades now holds the altered names.
    EXPECT_TRUE(MateixosBytes(informe.GuardaEnStream(), StreamInforme()));
}

// Here a page is the root of the stream, with no report around it. The same bytes are read in two
// ways: into a page that already exists, and by a report that makes the page itself.
TEST_F(InformeStreamTest, ALetterheadPageStreamIsWrittenBackByteForByte)
{
    OldStreamWriter w;
    EscriuPlana(w, "MEMBRETE", 0, -2880);
    EscriuEtiqueta(w, "Nombre", 0, 0, {QStringLiteral("Asesoría Fiscal")});
    EscriuEtiqueta(w, "Direccion", 0, -720, {QStringLiteral("Calle Mayor 1")});
    // One call is enough, as the page is the outermost object and there is no report to close
    // after it.
    w.FiFills();
    TInforme informe;
    auto* plana = new TPlanaDisseny(&informe);
    LlegeixPlanaDeStream(*plana, w.Bytes());
    EXPECT_EQ(plana->Controls().size(), 2);
    EXPECT_TRUE(MateixosBytes(EscriuInformeAStream(*plana), w.Bytes()));

    TInforme membrete;
    membrete.LlegeixMembrete(w.Bytes(), QStringLiteral("MEMBRETE"));
    ASSERT_EQ(membrete.count(), 1);
    EXPECT_EQ(membrete.Plana(0)->Controls().size(), 2);
    // The items belong to the report although they are listed in the page's Controls: the page
    // arranges them, the report owns them.
    EXPECT_EQ(membrete.Plana(0)->Controls()[0]->Owner(), &membrete);
}

TEST_F(InformeStreamTest, AnEmptyReportHasTheDefaultsAndNoPage)
{
    OldStreamWriter w;
    // With no property and no child in the stream, every value checked below is one the report
    // sets for itself. A changed default would silently alter old definitions that rely on the
    // value being absent.
    w.Objecte("TInforme", "Informe").FiPropietats().FiFills();
    TInforme informe;
    // The tolerant reading accepts a report without pages, which the plain LlegeixDeStream refuses
    // at the end of this test.
    informe.LlegeixDeStreamTolerant(w.Bytes());
    EXPECT_EQ(informe.count(), 0);
    EXPECT_EQ(informe.PPISCR, 96);
    EXPECT_TRUE(informe.CapiPeuInforme());
    EXPECT_TRUE(informe.CapiPeuPlana());
    EXPECT_EQ(informe.RegHoritzontals, 1);
    EXPECT_TRUE(informe.RegistresDreta);
    EXPECT_EQ(informe.decimals(), 2);
    EXPECT_EQ(informe.OnNext, QStringLiteral("Salt"));
    // The five parts have their indexes, 0 to 4 from report header to report foot, even though no
    // page exists yet. They are not proof that Plana(i) can be called; count() is still 0.
    EXPECT_EQ(informe.CapInforme, 0);
    EXPECT_EQ(informe.CapPlana, 1);
    EXPECT_EQ(informe.Detall, 2);
    EXPECT_EQ(informe.PeuPlana, 3);
    EXPECT_EQ(informe.PeuInforme, 4);
    EXPECT_EQ(informe.NumCopias, 1);
    EXPECT_EQ(informe.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(informe.Font.Size(), 10);
    EXPECT_EQ(informe.Font2.Name, QStringLiteral("Roman 10 cpi"));
    EXPECT_EQ(informe.Pas, TPasFont::cpi10);
    // -1 stands for no paper given in the stream; a stored value such as the 9 of the other tests
    // replaces it.
    EXPECT_EQ(informe.Papel, -1);
    EXPECT_EQ(informe.AnchoPapel, 0);

    TInforme disseny;
    // The error text comes from the language file, so it has to be set before the read that fails.
    disseny.SetFitxerIdioma(sTexts);
    try {
        disseny.LlegeixDeStream(w.Bytes());
        ADD_FAILURE() << "a definition without pages was accepted";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), QStringLiteral("La definición del listado no tiene ninguna página"));
    }
}

TEST_F(InformeStreamTest, TheRegistriesKnowTheirClasses)
{
    // The counts pin both registries: a class added or removed has to be reflected here.
    // NouTDataSet is known to the converter's registry and not to the report's, so the two cannot
    // be swapped for one another.
    EXPECT_EQ(TRegistreClasses::Informe().Noms().size(), 19);
    EXPECT_EQ(TRegistreClasses::Convertidor().Noms().size(), 10);
    EXPECT_EQ(TRegistreClasses::Informe().Busca("NouTDataSet"), nullptr);
    EXPECT_NE(TRegistreClasses::Convertidor().Busca("NouTDataSet"), nullptr);
    EXPECT_EQ(TRegistreClasses::Convertidor().Busca("TMemo"), nullptr);
}

// Every class a stream may name tells a page, an alias and a formula the way qobject_cast does.
TEST_F(InformeStreamTest, ComponentsAreToldApartAsQobjectCastTellsThem)
{
    TInforme informe;
    int vistes = 0;
    for (const TRegistreClasses* registre : {&TRegistreClasses::Informe(), &TRegistreClasses::Convertidor()})
        for (const QByteArray& nom : registre->Noms()) {
            const TClasseInforme* classe = registre->Busca(nom);
            // A registered class may have no Crea, and then there is nothing to build and compare.
            if (!classe || !classe->Crea)
                continue;
            // The component is made with the report as owner but deleted at the end of each turn,
            // while the report is still alive.
            std::unique_ptr<TComponentInforme> c(classe->Crea(&informe));
            EXPECT_EQ(c->ComPlana(), qobject_cast<TPlanaDisseny*>(c.get())) << nom.constData();
            EXPECT_EQ(c->ComAlias(), qobject_cast<TAliasDef*>(c.get())) << nom.constData();
            EXPECT_EQ(c->ComFormula(), qobject_cast<TFormula*>(c.get())) << nom.constData();
            // Adds one when at least one of the three answers is not null.
            vistes += c->ComPlana() || c->ComAlias() || c->ComFormula();
        }
    EXPECT_EQ(informe.ComPlana(), nullptr);
    // Null equals null, so the comparisons above would also hold if no class were recognised. One
    // page, one alias and one formula already give the 3 asked for here.
    EXPECT_GE(vistes, 3);
}

// The pages come in the order 2, 0, 1 and have to end up at the index their tag names. Code that
// prints or edits a part finds it by that index.
TEST_F(InformeStreamTest, PagesTakeTheirPlaceByTag)
{
    OldStreamWriter w;
    EscriuArrelInforme(w);
    EscriuPlana(w, "P2", 2, -737);
    w.FiFills();
    EscriuPlana(w, "P0", 0, -737);
    w.FiFills();
    EscriuPlana(w, "P1", 1, -737);
    w.FiFills();
    w.FiFills();
    TInforme informe;
    informe.LlegeixDeStream(w.Bytes());
    EXPECT_EQ(informe.count(), 3);
    EXPECT_EQ(informe.Plana(0)->Name, QStringLiteral("P0"));
    EXPECT_EQ(informe.Plana(2)->Name, QStringLiteral("P2"));
    // An index without a page throws; it does not return null, so callers need no null check but
    // have to stay in range.
    EXPECT_THROW(informe.Plana(88), ERangeCheck);
}

// Tags with a gap, beyond the table or given twice would leave holes in or overrun it.
TEST_F(InformeStreamTest, PageTagsThatBreakTheTableAreRefused)
{
    // In order: a gap at 1, an index beyond the table, a first page that is missing, one place
    // claimed twice, and a negative index. In {0, 2} and {0, 88} the first page is good, so the
    // fault shows only with the second.
    const QList<QList<int>> casos{{0, 2}, {0, 88}, {1}, {0, 0}, {-1}};
    for (const QList<int>& tags : casos) {
        OldStreamWriter w;
        EscriuArrelInforme(w);
        for (int tag : tags) {
            EscriuPlana(w, "P", tag, -737);
            w.FiFills();
        }
        w.FiFills();
        TInforme informe;
        informe.SetFitxerIdioma(sTexts);
        try {
            informe.LlegeixDeStream(w.Bytes(), QStringLiteral("PROVA.IFR"));
            // Names the first tag of the case only, so {0, 2}, {0, 88} and {0, 0} print alike.
            ADD_FAILURE() << "tags " << QString::number(tags.value(0)).toStdString() << ".. accepted";
        } catch (const EInformeIllegible& e) {
            EXPECT_TRUE(e.Missatge().startsWith(QStringLiteral("No se puede leer la definición del listado")))
                << e.Missatge().toStdString();
        }
    }
}

// Each case spoils a good stream in one way, or builds a bad one, and expects an error that names
// the file, the offset and the fault. Falta() is the part that tells one fault from another, so it
// is compared on its own.
TEST_F(InformeStreamTest, DamagedStreamsAreRefusedNamingFileOffsetAndFault)
{
    const QByteArray bo = StreamInforme();
    struct Cas {
        const char* Que;
        QByteArray Dades;
        const char* Falta;
    };
    QByteArray llarg = bo;
    // The first string value after "NomTaulaPrincipal" made a long string of 2^31 - 1 bytes.
    const qsizetype posicio = llarg.indexOf("NomTaulaPrincipal") + 17;
    // The two bytes replaced are the type and the one-byte length of a short string. Five take
    // their place: the long string type and a length of four bytes, lowest first, FF FF FF 7F. The
    // reader has to compare that length with what is left before it reserves memory.
    llarg.replace(posicio, 2, QByteArray("\x0c\xff\xff\xff\x7f", 5));
    QByteArray profund("TPF0");
    // Each turn adds 12 bytes: 1 + 8 for the class, 1 + 1 for the name, and the zero that ends an
    // empty property list. The children are never closed, so every object lies inside the one
    // before. A reader that calls itself for each child needs a limit on depth, or it would use up
    // the stack.
    for (int i = 0; i < 10000; ++i)
        profund.append("\x08TInforme\x01X\x00", 12);
    QByteArray metode = bo;
    // Surt has four letters like Salt, so the length byte stays right and the method's name is the
    // one thing wrong.
    metode.replace("\x06OnNext\x07\x04Salt", QByteArray("\x06OnNext\x07\x04Surt"));
    // The misspelt class differs from TETiqueta in the case of one letter and has the same length:
    // unlike property names, class names have to match exactly. Dropping the first four bytes
    // takes away the TPF0 signature and leaves the rest intact.
    const Cas casos[] = {
        {"cut short", bo.left(bo.size() / 2), "mayor que lo que queda"},
        {"a length beyond the bytes left", llarg, "mayor que lo que queda"},
        {"nesting 10,000 deep", profund, "anidamiento"},
        {"another method than Salt", metode, "Surt"},
        {"no signature", bo.mid(4), "TPF0"},
        {"an unknown class", QByteArray(bo).replace("TETiqueta", "TEtiqueta"), "TEtiqueta"},
    };
    for (const Cas& cas : casos) {
        TInforme informe;
        informe.SetFitxerIdioma(sTexts);
        try {
            // A full path goes in, while the check below asks just for the file name to appear in
            // the message.
            informe.LlegeixDeStream(cas.Dades, QStringLiteral("C:\\ZLINE72\\LLISTATS\\CLIENTES.IFR"));
            ADD_FAILURE() << cas.Que << ": accepted";
        } catch (const EInformeIllegible& e) {
            EXPECT_TRUE(e.Missatge().contains(QStringLiteral("CLIENTES.IFR"))) << cas.Que;
            // The offset in the text and the one the exception carries have to be the same, so
            // that a caller can use either.
            EXPECT_TRUE(e.Missatge().contains(QStringLiteral("posición %1").arg(e.Offset()))) << cas.Que;
            EXPECT_TRUE(e.Falta().contains(QString::fromLatin1(cas.Falta))) << cas.Que << ": " << e.Falta().toStdString();
        }
    }
}

}  // namespace

namespace {

// A 1 x 1 24-bit BMP file as the picture property holds it: its size, then the file.
QByteArray PictureBmp()
{
    QByteArray bmp("BM");
    // BMP numbers are stored lowest byte first, whatever the machine: 58 becomes 3A 00 00 00.
    auto i32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xFF));
    };
    auto i16 = [&bmp](quint16 v) {
        bmp.append(char(v & 0xFF));
        bmp.append(char(v >> 8));
    };
    // 58 is the whole file: 14 bytes of file header, 40 of bitmap header and 4 of pixels. 54 is
    // where the pixels begin, 14 + 40.
    i32(58), i32(0), i32(54);
    i32(40), i32(1), i32(1), i16(1), i16(24), i32(0), i32(4), i32(2835), i32(2835), i32(0), i32(0);
    // Three colour bytes make the one pixel, and the fourth pads the row, as BMP rows take a
    // multiple of four bytes.
    bmp.append(QByteArray("\x10\x20\x30\x00", 4));
    QByteArray r;
    const quint32 n = quint32(bmp.size());
    // The size goes in front, again lowest byte first, so the property holds 4 + 58 = 62 bytes.
    for (int i = 0; i < 4; ++i)
        r.append(char((n >> (8 * i)) & 0xFF));
    return r + bmp;
}

TEST_F(InformeStreamTest, ItemsOfEveryKindAreWrittenBackByteForByte)
{
    OldStreamWriter w;
    EscriuArrelInforme(w);
    EscriuPlana(w, "Plana0", 0, -2880);
    w.Objecte("TFormula", "Formula1");
    w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 133).Enter("Height", 20);
    w.Ident("Cursor", "crHandPoint").Twips(0, 0, 2000, -283);
    w.Font("Font2", "Roman 10cpi", -13);
    w.Ident("TipusAcum", "AcumInforme");
    w.Font("Font", "Arial", -12);
    // The question kind set here makes this the one formula that asks the user, which the
    // numbering at the end of the test depends on.
    w.Text("Text", QStringLiteral("CLIENTES.IMPORTE")).Ident("TipusPreguntaUsuari", "ttpu_Registre");
    w.FiPropietats().FiFills();
    w.Objecte("TCodiBarresEAN", "CodiBarresEAN1");
    w.Pixels(3000, 0, 2000, -720).Twips(3000, 0, 2000, -720);
    w.Text("Expresion", QStringLiteral("ARTICULOS.EAN")).Ident("TipCodBar", "tcbEAN8");
    w.FiPropietats().FiFills();
    w.Objecte("TNouShape", "NouShape1");
    w.Pixels(0, -720, 2000, -1000).Twips(0, -720, 2000, -1000);
    // The kind is stored because a rectangle is not the default shape; a horizontal line would be
    // written without it.
    w.Ident("Brush.Color", "clYellow").Ident("Brush.Style", "bsClear").Ident("Shape", "mstRectangle");
    w.FiPropietats().FiFills();
    // Four pictures follow, one for each source: embedded in the stream, read from a file, taken
    // from a field, and a metafile. Each is stored through different properties, and none may gain
    // those of another.
    w.Objecte("TNouImage", "NouImage1");
    w.Pixels(3000, -1440, 1440, -1440).Twips(3000, -1440, 1440, -1440);
    w.Binari("Picture", PictureBmp());
    w.FiPropietats().FiFills();
    w.Objecte("TNouImage", "NouImage2");
    w.Pixels(6000, -1440, 1440, -1440).Twips(6000, -1440, 1440, -1440);
    w.Text("Fichero", QStringLiteral("C:\\ZLINE72\\IMG\\LOGO.BMP"));
    w.FiPropietats().FiFills();
    w.Objecte("TNouImage", "NouImage3");
    w.Pixels(0, -2160, 1440, -720).Twips(0, -2160, 1440, -720);
    w.Text("Camp", QStringLiteral("A_IMAGEN")).Boolea("EsImatgeVariable", true);
    // Four zero bytes are a picture of size 0, with the size in front as usual. NouImage4 has a
    // Picture without a single byte instead, and both forms have to come back as they were.
    w.Binari("Picture", QByteArray(4, '\0'));
    w.FiPropietats().FiFills();
    w.Objecte("TNouImage", "NouImage4");
    w.Pixels(3000, -2160, 1440, -720).Twips(3000, -2160, 1440, -720);
    w.Boolea("EsMetaFile", true);
    w.Binari("Picture", QByteArray());
    // The length is given because the data holds zero bytes, at which a plain literal would end.
    // The content is no real drawing, so it has to be kept as it is and not rebuilt from a decoded
    // picture.
    w.Binari("IFRMetaFile", QByteArray("\xD7\xCD\xC6\x9A\x00\x00wmf-bytes", 16));
    w.FiPropietats().FiFills();
    w.FiFills();
    w.FiFills();
    const QByteArray dades = w.Bytes();
    TInforme informe;
    informe.LlegeixDeStream(dades, QStringLiteral("ITEMS.IFR"));
    // One formula, one bar code, one shape and four pictures.
    ASSERT_EQ(informe.Plana(0)->Controls().size(), 7);
    EXPECT_TRUE(MateixosBytes(informe.GuardaEnStream(), dades));

    // The runner numbers the formulas that ask the user.
    TInforme execucio;
    execucio.LlegeixDeStreamTolerant(dades, QStringLiteral("ITEMS.IFR"));
    // The search takes the number as a name, while the formula's own Name stays Formula1. It is
    // the only one that asks, so there is no 2.
    ASSERT_NE(execucio.BuscaControlPerNom(QStringLiteral("1")), nullptr);
    EXPECT_EQ(execucio.BuscaControlPerNom(QStringLiteral("1"))->Name, QStringLiteral("Formula1"));
    EXPECT_EQ(execucio.BuscaControlPerNom(QStringLiteral("2")), nullptr);
}

// One shape of every kind, each with a dashed navy 45-twip pen (3 pixels) and a cross-hatched brush,
// written as the old engine wrote it: a horizontal line is 5 pixels high, a vertical one 5 wide,
// and their twips follow those pixels.
TEST_F(InformeStreamTest, ShapesOfEveryKindAreWrittenBackByteForByte)
{
    struct Forma {
        const char* Nom;
        const char* Tipus;
    };
    // The list is in the order of the shape type's values, from 0 for the horizontal line. The
    // loop at the end compares each shape's value with its index here, so a new kind has to go in
    // the matching place.
    const QList<Forma> formes {
        {"NouShape1", "mstHorzLine"},  {"NouShape2", "mstVertLine"}, {"NouShape3", "mstDiaLine"},
        {"NouShape4", "mstDiaLine2"},  {"NouShape5", "mstRectangle"}, {"NouShape6", "mstRoundRect"},
        {"NouShape7", "mstEllipse"},   {"NouShape8", "mstCircle"},    {"NouShape9", "mstSquare"},
        {"NouShape10", "mstRoundSquare"},
    };
    OldStreamWriter w;
    EscriuArrelInforme(w);
    EscriuPlana(w, "Plana0", 0, -2880);
    // Side by side, left to right: loading puts the items in that order.
    qint32 tLeft = 0;
    for (const Forma& f : formes) {
        w.Objecte("TNouShape", f.Nom);
        const bool horitzontal = QByteArray(f.Tipus) == "mstHorzLine";
        const bool vertical = QByteArray(f.Tipus) == "mstVertLine";
        // A line's thin side does not come from the drawing but is fixed at 5 pixels, and the
        // twips are derived from it. The other sides go the opposite way, from twips to pixels.
        const qint32 tWidth = vertical ? OldStreamWriter::TwipsX(5) : 900;
        const qint32 tHeight = horitzontal ? OldStreamWriter::TwipsY(5) : -1000;
        w.Enter("Left", OldStreamWriter::PixelX(tLeft)).Enter("Top", OldStreamWriter::PixelY(-500));
        w.Enter("Width", vertical ? 5 : OldStreamWriter::PixelX(tWidth));
        w.Enter("Height", horitzontal ? 5 : OldStreamWriter::PixelY(tHeight));
        w.Twips(tLeft, -500, tWidth, tHeight);
        // The step is wider than the 900 twips of a shape, so each one starts clearly to the right
        // of the one before and the order after loading equals the order written.
        tLeft += 1000;
        w.Ident("Brush.Color", "clLime").Ident("Brush.Style", "bsDiagCross");
        w.Ident("Pen.Color", "clNavy").Ident("Pen.Style", "psDash").Enter("Pen.Width", 3);
        if (!horitzontal)  // the default kind is not stored
            w.Ident("Shape", f.Tipus);
        w.Enter("PenWidth", 45);
        w.FiPropietats().FiFills();
    }
    w.FiFills();
    w.FiFills();
    const QByteArray dades = w.Bytes();
    TInforme informe;
    informe.LlegeixDeStream(dades, QStringLiteral("FORMES.IFR"));
    ASSERT_EQ(informe.Plana(0)->Controls().size(), formes.size());
    for (qsizetype i = 0; i < formes.size(); ++i) {
        // Found by name and not by position, so a wrong order shows up in the byte comparison and
        // not as a wrong kind. The cast gives null for an item that is no shape.
        const auto* forma = dynamic_cast<const TNouShape*>(informe.BuscaComponent(QString::fromLatin1(formes.at(i).Nom)));
        ASSERT_NE(forma, nullptr) << formes.at(i).Nom;
        EXPECT_EQ(int(forma->Shape()), int(i)) << formes.at(i).Nom;
    }
    EXPECT_TRUE(MateixosBytes(informe.GuardaEnStream(), dades));
}

}  // namespace
