// Damaged definitions: 20,000 mutations of a sound stream (flipped bytes, cuts, lengths of 2^31,
// deep nesting) are each read or refused with the file, the offset and the fault; none crashes
// or allocates beyond what the stream holds.

#include "Informe.h"
#include "ResourceLibrary.h"
#include "support/OldStreamWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

QByteArray StreamSa()
{
    OldStreamWriter w;
    w.Objecte("TInforme", "Informe");
    w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 2167).Enter("Height", 1000);
    w.Enter("TWidth", 32505).Enter("THeight", -14173);
    w.Text("NomTaulaPrincipal", QStringLiteral("CLIENTES")).Ident("OnNext", "Salt");
    w.Font("Font", "Arial", -13).Font("Font2", "Roman 10 cpi", -13);
    w.Llista("Variables", {QStringLiteral("V1"), QStringLiteral("V2")});
    w.FiPropietats();
    for (int tag = 0; tag < 3; ++tag) {
        w.Objecte("TPlanaDisseny", "P");
        if (tag)
            w.Enter("Tag", tag);
        w.Pixels(0, 0, 11000, -1440).Twips(0, 0, 11000, -1440);
        w.Extended("GCSizeX", 0.5).Extended("GCSizeY", 0.5);
        w.FiPropietats();
        w.Objecte("TETiqueta", "E");
        w.Enter("Left", 0).Enter("Top", 0).Enter("Width", 133).Enter("Height", 19);
        w.Ident("Cursor", "crHandPoint").Twips(0, 0, 2000, -283);
        w.Font("Font2", "Roman 10cpi", -13).Llista("Cadenes", {QStringLiteral("Texto")}).Font("Font", "Arial", -12);
        w.FiPropietats().FiFills();
        w.FiFills();
    }
    w.Objecte("TAliasDef", "A").Text("Alias", QStringLiteral("CLIENTES")).Ident("Taula", "T");
    w.FiPropietats().FiFills();
    w.FiFills();
    return w.Bytes();
}

QByteArray Muta(const QByteArray& parSa, std::mt19937& parAtzar)
{
    QByteArray d = parSa;
    std::uniform_int_distribution<qsizetype> posicio(0, d.size() - 1);
    switch (parAtzar() % 4) {
    case 0: {  // flipped bytes
        const int n = 1 + int(parAtzar() % 4);
        for (int i = 0; i < n; ++i)
            d[posicio(parAtzar)] = char(d[posicio(parAtzar)] ^ char(1 << (parAtzar() % 8)));
        break;
    }
    case 1:  // cut short
        d.truncate(posicio(parAtzar));
        break;
    case 2: {  // a length or a number of 2^31 (or 2^31 - 1) written over four bytes
        const qsizetype p = posicio(parAtzar);
        const char* llarg = (parAtzar() % 2) ? "\xff\xff\xff\x7f" : "\x00\x00\x00\x80";
        d.replace(p, qMin<qsizetype>(4, d.size() - p), QByteArray(llarg, 4));
        break;
    }
    default: {  // a byte made a kind code or an end of list
        const char codis[] = {0, 1, 10, 11, 12, 14, 18, 20, char(0xF2)};
        d[posicio(parAtzar)] = codis[parAtzar() % sizeof codis];
        break;
    }
    }
    return d;
}

TEST(InformeDanyat, MutatedStreamsAreReadOrRefusedWithTheirFault)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    TFitxerDLL texts;
    texts.setFitxer(QStringLiteral("TRTXNG01.DLL"));
    const QByteArray sa = StreamSa();
    {
        TInforme informe;
        informe.LlegeixDeStreamTolerant(sa);
        ASSERT_EQ(informe.count(), 3);
    }
    std::mt19937 atzar(20261230);
    int refusats = 0;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray dades = Muta(sa, atzar);
        TInforme informe;
        informe.SetFitxerIdioma(&texts);
        try {
            informe.LlegeixDeStreamTolerant(dades, QStringLiteral("DANYAT.IFR"));
        } catch (const EInformeIllegible& e) {
            ++refusats;
            ASSERT_TRUE(e.Missatge().startsWith(QStringLiteral("No se puede leer la definición del listado DANYAT.IFR")))
                << i << ": " << e.Missatge().toStdString();
            ASSERT_FALSE(e.Falta().isEmpty()) << i;
            ASSERT_LE(e.Offset(), dades.size()) << i;
        }
    }
    // Most mutations break the stream; the rest still read as a report.
    EXPECT_GT(refusats, 10000);
}

// Components are loaded straight from the bytes once the stream is found sound: a damaged one
// is refused at the fault the stream reader names, whatever was sound before it, and leaves the
// report as it was.
TEST(InformeDanyat, ADamagedStreamIsRefusedAtTheReadersFaultAndLeavesTheReportAsItWas)
{
    const QByteArray sa = StreamSa();
    const QSet<QByteArray> classes = TRegistreClasses::Informe().Noms();
    std::mt19937 atzar(20270101);
    // The stream cut inside the last alias: every page and label before it is sound.
    QList<QByteArray> danyats{sa.left(sa.lastIndexOf("TAliasDef") + 4), sa.chopped(1)};
    for (int i = 0; i < 4000; ++i)
        danyats.append(Muta(sa, atzar));
    int comparats = 0;
    for (qsizetype i = 0; i < danyats.size(); ++i) {
        const QByteArray& dades = danyats.at(i);
        std::optional<EStreamDanyat> delLector;
        try {
            LlegeixStreamComponents(dades, &classes);
        } catch (const EStreamDanyat& e) {
            delLector = e;
        }
        if (!delLector)
            continue;
        TInforme informe;
        informe.Name = QStringLiteral("Anterior");
        informe.NomTaulaPrincipal = QStringLiteral("ANTERIOR");
        informe.Variables = QStringList{QStringLiteral("V0")};
        try {
            informe.LlegeixDeStreamTolerant(dades, QStringLiteral("DANYAT.IFR"));
            ADD_FAILURE() << i << ": accepted";
        } catch (const EInformeIllegible& e) {
            ASSERT_EQ(e.Offset(), delLector->Offset()) << i;
            ASSERT_EQ(e.Falta(), delLector->Falta()) << i;
        }
        ASSERT_TRUE(informe.Components().isEmpty()) << i;
        ASSERT_EQ(informe.count(), 0) << i;
        ASSERT_EQ(informe.Name, QStringLiteral("Anterior")) << i;
        ASSERT_EQ(informe.NomTaulaPrincipal, QStringLiteral("ANTERIOR")) << i;
        ASSERT_EQ(informe.Variables, QStringList{QStringLiteral("V0")}) << i;
        ++comparats;
    }
    ASSERT_GE(comparats, 2000);
}

TEST(InformeDanyat, NestingTenThousandDeepIsRefused)
{
    QByteArray profund("TPF0");
    for (int i = 0; i < 10000; ++i)
        profund.append("\x0dTPlanaDisseny\x01P\x00", 17);
    TInforme informe;
    try {
        informe.LlegeixDeStreamTolerant(profund, QStringLiteral("PROFUND.IFR"));
        ADD_FAILURE() << "accepted";
    } catch (const EInformeIllegible& e) {
        EXPECT_TRUE(e.Falta().contains(QStringLiteral("anidamiento"))) << e.Falta().toStdString();
    }
}

}  // namespace
