// The message package: entry names, numbering and grouping, the archive as another ZIP reader
// sees it, a round trip over generated names and contents, the recipient record, and what a
// damaged package leaves behind.

#include "MessagePackage.h"
#include "ProcesPython.h"
#include "PythonCheck.h"

#include "M72.Defs.Errors.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

const char* cLlistaZip = R"(
import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps({"entries": [{"name": i.filename, "deflated": i.compress_type == zipfile.ZIP_DEFLATED,
                               "attr": i.external_attr, "data": z.read(i).decode("latin-1")} for i in z.infolist()]}))
)";

const char* cFesZip = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("DESTINATARIO.XML", "<DefDatSpl1.0><EmpresaDst>ACME<\\EmpresaDst><IdiomaDst>2<\\IdiomaDst><\\DefDatSpl1.0>")
    z.writestr("MSG.RTF", "{\\rtf1 Hola}")
print("{}")
)";

QString Fitxer(const QTemporaryDir& parCarpeta, const QString& parNom, const QByteArray& parContingut)
{
    const QString cami = parCarpeta.filePath(parNom);
    QFile f(cami);
    f.open(QIODevice::WriteOnly);
    f.write(parContingut);
    return cami;
}

QStringList FitxersTemporals()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("Q9T*.tmp")}, QDir::Files);
}

// A name as the package gives it back: the characters an entry cannot carry removed, written out
// here apart from the writer's own cleaning.
QString SenseProhibits(const QString& parNom)
{
    QString net;
    for (const QChar c : parNom)
        if (!QString::fromLatin1("*+/:<>?\\|").contains(c))
            net += c;
    return net;
}

// Names drawn from letters with accents, digits, spaces, "#" and the characters an entry cannot
// carry; the cleaned name never starts with "#" and the unique suffix keeps groups apart.
QString NomGenerat(std::mt19937& parAtzar, int parSufix)
{
    static const QString alfabet = QString::fromUtf8("abcXYZ019 .-_#ñÑáÉçÇü€·ºª*+/:<>?\\|");
    std::uniform_int_distribution<int> mida(0, 14);
    std::uniform_int_distribution<int> lletra(0, int(alfabet.size()) - 1);
    QString nom;
    for (int i = mida(parAtzar); i > 0; --i)
        nom += alfabet[lletra(parAtzar)];
    if (SenseProhibits(nom).startsWith(u'#') || SenseProhibits(nom).isEmpty())
        nom.prepend(u'n');
    return nom + QString::number(parSufix);
}

QByteArray ContingutGenerat(std::mt19937& parAtzar)
{
    std::uniform_int_distribution<int> mida(0, 4000);
    std::uniform_int_distribution<int> octet(0, 255);
    QByteArray dades(mida(parAtzar), Qt::Uninitialized);
    for (char& c : dades)
        c = char(octet(parAtzar));
    return dades;
}

QByteArray Contingut(const QString& parCami)
{
    QFile f(parCami);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se puede leer>");
}

}  // namespace

TEST(PaquetMissatge, NomsDEntradaNetejatsIDuplicantCoixinets)
{
    struct Cas {
        int Numero;
        const char* Adjunt;
        const char* Fitxer;
        const char* Entrada;
    };
    for (const Cas& cas : {Cas{1, "Factura #3", "a:b.pdf", "ADJ000001#Factura ##3#ab.pdf"},
                           Cas{12, "a*b+c/d", "x<y>z?w\\v|u.txt", "ADJ000012#abcd#xyzwvu.txt"},
                           Cas{3, "Nombre", ":*?", ""},
                           Cas{4, "", "informe.pdf", "ADJ000004#+#informe.pdf"},
                           Cas{5, "*?", "copia.zq9", "ADJ000005#+#copia.zq9"}}) {
        const QString entrada = NomEntradaAdjunt(cas.Numero, QString::fromUtf8(cas.Adjunt), QString::fromUtf8(cas.Fitxer));
        EXPECT_EQ(entrada, QString::fromUtf8(cas.Entrada));
        // What is written reads back with the file's own name.
        if (!entrada.isEmpty()) {
            const auto llegit = LlegeixNomEntradaAdjunt(entrada);
            ASSERT_TRUE(llegit);
            EXPECT_EQ(llegit->second, NetejaNomPaquet(QString::fromUtf8(cas.Fitxer)));
        }
    }
    const auto noms = LlegeixNomEntradaAdjunt(QStringLiteral("ADJ000001#Factura ##3#ab.pdf"));
    ASSERT_TRUE(noms);
    EXPECT_EQ(noms->first, QStringLiteral("Factura #3"));
    EXPECT_EQ(noms->second, QStringLiteral("ab.pdf"));
    EXPECT_FALSE(LlegeixNomEntradaAdjunt(QStringLiteral("MSG.RTF")));
}

TEST(PaquetMissatge, PythonLlegeixLesEntradesIElDesempaquetatTornaElsGrupsEnOrdre)
{
    QTemporaryDir carpeta;
    tM72ArrayOfAdjunts adjunts;
    adjunts << tM72Adjunt{QStringLiteral("Factura #3"), true,
                          {{Fitxer(carpeta, "f1", "uno"), false, QStringLiteral("a:b.pdf")},
                           {Fitxer(carpeta, "f2", "dos"), false, QStringLiteral("dos.txt")}},
                          false}
            << tM72Adjunt{QStringLiteral("Anexo"), true,
                          {{Fitxer(carpeta, "f3", "tres"), false, QStringLiteral("tres.csv")},
                           {Fitxer(carpeta, "f4", "cuatro"), false, QStringLiteral("cuatro.zq9")}},
                          false};
    const QByteArray paquet = EscriuPaquetMissatge("{\\rtf1 Cuerpo}", adjunts);

    const QJsonArray entrades = LlegeixAmbPython(paquet, cLlistaZip).object().value("entries").toArray();
    ASSERT_EQ(entrades.size(), 5);
    const QStringList esperats{"MSG.RTF", "ADJ000001#Factura ##3#ab.pdf", "ADJ000002#Factura ##3#dos.txt",
                               "ADJ000003#Anexo#tres.csv", "ADJ000004#Anexo#cuatro.zq9"};
    const QStringList dades{"{\\rtf1 Cuerpo}", "uno", "dos", "tres", "cuatro"};
    for (int i = 0; i < entrades.size(); ++i) {
        const QJsonObject e = entrades[i].toObject();
        EXPECT_EQ(e.value("name").toString(), esperats[i]);
        EXPECT_TRUE(e.value("deflated").toBool()) << i;
        EXPECT_EQ(e.value("attr").toInt(), 32) << i;
        EXPECT_EQ(e.value("data").toString(), dades[i]);
    }

    tM72LlistaAdjunts llista;
    QByteArray msg;
    DesempaquetaMissatge(paquet, &llista, msg);
    EXPECT_EQ(msg, QByteArray("{\\rtf1 Cuerpo}"));
    ASSERT_EQ(llista.Count(), 2);
    // Sorted by entry name, the numbers keep the packing order.
    EXPECT_EQ(llista.GetAdjunt(0).Nom, QStringLiteral("Factura #3"));
    EXPECT_EQ(llista.GetAdjunt(1).Nom, QStringLiteral("Anexo"));
    const tM72FitxersAdjunts primers = llista.GetAdjunt(0).FitxersAdjunts;
    ASSERT_EQ(primers.size(), 2);
    EXPECT_EQ(primers[0].NomOutlook, QStringLiteral("ab.pdf"));
    EXPECT_EQ(primers[1].NomOutlook, QStringLiteral("dos.txt"));
    EXPECT_TRUE(primers[0].NomDiscEsTemporal);
    QFile f(primers[0].NomDisc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("uno"));
    f.close();
    const QString tercer = llista.GetAdjunt(1).FitxersAdjunts[1].NomDisc;
    EXPECT_EQ(llista.GetAdjunt(1).FitxersAdjunts[1].NomOutlook, QStringLiteral("cuatro.zq9"));
    // The list owns its temporary copies.
    llista.Clear();
    EXPECT_FALSE(QFile::exists(tercer));
    EXPECT_TRUE(QFile::exists(adjunts[1].FitxersAdjunts[1].NomDisc));
}

// Generated attachments (one to four files each, any bytes, empty files included) come back from
// their package with their names, their files in order and every byte of each.
TEST(PaquetMissatge, UnPaquetGeneratTornaElsNomsIElsContingutsQueSHiPosen)
{
    std::mt19937 atzar(7211);
    std::uniform_int_distribution<int> quants(1, 4);
    for (int ronda = 0; ronda < 25; ++ronda) {
        QTemporaryDir carpeta;
        tM72ArrayOfAdjunts adjunts;
        QList<QByteArrayList> continguts;
        int numFitxer = 0;
        for (int a = quants(atzar); a > 0; --a) {
            tM72Adjunt adjunt{NomGenerat(atzar, int(adjunts.size())), true, {}, false};
            continguts.append(QByteArrayList());
            for (int f = quants(atzar); f > 0; --f) {
                const QByteArray dades = ContingutGenerat(atzar);
                continguts.last() << dades;
                adjunt.FitxersAdjunts << tM72FitxerAdjunt{
                    Fitxer(carpeta, QStringLiteral("d%1").arg(++numFitxer), dades), false, NomGenerat(atzar, f)};
            }
            adjunts << adjunt;
        }
        const QByteArray cos = ContingutGenerat(atzar);
        const QByteArray paquet = EscriuPaquetMissatge(cos, adjunts);

        // To temporary files, and in memory with no file made.
        for (const bool enMemoria : {false, true}) {
            const QStringList abans = FitxersTemporals();
            tM72LlistaAdjunts llista;
            QByteArray msg;
            DesempaquetaMissatge(paquet, &llista, msg, QString(), enMemoria);
            EXPECT_EQ(msg, cos) << "round " << ronda;
            if (enMemoria) {
                EXPECT_EQ(FitxersTemporals(), abans) << "round " << ronda;
            }
            ASSERT_EQ(llista.Count(), adjunts.size()) << "round " << ronda;
            for (int a = 0; a < adjunts.size(); ++a) {
                const tM72Adjunt llegit = llista.GetAdjunt(a);
                EXPECT_EQ(llegit.Nom, SenseProhibits(adjunts[a].Nom)) << "round " << ronda;
                ASSERT_EQ(llegit.FitxersAdjunts.size(), adjunts[a].FitxersAdjunts.size())
                    << "round " << ronda << ": " << adjunts[a].Nom.toStdString();
                for (int f = 0; f < llegit.FitxersAdjunts.size(); ++f) {
                    const tM72FitxerAdjunt& fitxer = llegit.FitxersAdjunts[f];
                    EXPECT_EQ(fitxer.NomOutlook, SenseProhibits(adjunts[a].FitxersAdjunts[f].NomOutlook)) << "round " << ronda;
                    EXPECT_EQ(fitxer.EnMemoria, enMemoria);
                    EXPECT_EQ(enMemoria ? fitxer.Contingut : Contingut(fitxer.NomDisc), continguts[a][f])
                        << "round " << ronda << ": " << fitxer.NomOutlook.toStdString();
                }
            }
        }
    }
}

TEST(PaquetMissatge, UnPaquetDUnAltreProgramaAmbDestinatari)
{
    // Python writes the package, as another program of the family would.
    QTemporaryDir carpeta;
    const QString cami = carpeta.filePath(QStringLiteral("p.zip"));
    ProcesPython python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(cFesZip), cami});
    ASSERT_TRUE(python.waitForFinished(20000));
    QFile f(cami);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray paquet = f.readAll();

    tM72LlistaAdjunts llista;
    QByteArray msg;
    DesempaquetaMissatge(paquet, &llista, msg);
    EXPECT_EQ(msg, QByteArray("{\\rtf1 Hola}"));
    EXPECT_EQ(llista.Count(), 0);
    const std::optional<TDadesDestinatari> destinatari = DestinatariPaquet(paquet);
    ASSERT_TRUE(destinatari);
    EXPECT_EQ(destinatari->Empresa, QStringLiteral("ACME"));
    EXPECT_EQ(destinatari->Idioma, 2);
    EXPECT_TRUE(destinatari->Persona.isEmpty());
    EXPECT_TRUE(destinatari->Domicili.isEmpty());
    EXPECT_TRUE(destinatari->EMailFax.isEmpty());
    EXPECT_TRUE(destinatari->MedioEnvio.isEmpty());
    EXPECT_EQ(LlegeixDestinatari("<DefDatSpl1.0><IdiomaDst>x<\\IdiomaDst>").Idioma, 0);
}

TEST(PaquetMissatge, UnPaquetDanyatNoDeixaFitxersTemporals)
{
    QTemporaryDir carpeta;
    tM72ArrayOfAdjunts adjunts;
    adjunts << tM72Adjunt{QStringLiteral("A"), true,
                          {{Fitxer(carpeta, "f1", QByteArray(5000, 'x')), false, QStringLiteral("a.txt")},
                           {Fitxer(carpeta, "f2", QByteArray(5000, 'y')), false, QStringLiteral("b.txt")}},
                          false};
    QByteArray paquet = EscriuPaquetMissatge({}, adjunts);
    const QStringList abans = FitxersTemporals();
    tM72LlistaAdjunts llista;
    QByteArray msg;
    // Not a ZIP archive at all.
    EXPECT_THROW(DesempaquetaMissatge("no es un zip", &llista, msg), EM72Error);
    // The second entry's data damaged: the first was already unpacked.
    const qsizetype segona = paquet.indexOf("ADJ000002");
    ASSERT_GT(segona, 0);
    for (qsizetype i = segona + 40; i < segona + 80; ++i)
        paquet[i] = char(paquet[i] ^ 0x5a);
    EXPECT_THROW(DesempaquetaMissatge(paquet, &llista, msg), EM72Error);
    EXPECT_EQ(llista.Count(), 0);
    EXPECT_EQ(FitxersTemporals(), abans);
}

namespace {

// Every entry as a ZIP reader finds it (its header fields but the time, its compressed bytes).
const char* cEntradesCrues = R"(
import json, struct, sys, zipfile
dades = open(sys.argv[1], "rb").read()
z = zipfile.ZipFile(sys.argv[1])
entrades = []
for i in z.infolist():
    nom, extra = struct.unpack("<HH", dades[i.header_offset + 26:i.header_offset + 30])
    inici = i.header_offset + 30 + nom + extra
    entrades.append([i.filename, i.compress_type, i.flag_bits, i.CRC, i.compress_size, i.file_size, i.external_attr,
                     i.create_system, i.create_version, i.extract_version, i.extra.hex(), dades[inici:inici + i.compress_size].hex()])
print(json.dumps({"entries": entrades}))
)";

// A letter of words the deflate finds again at many distances, past the reads libzip makes.
QByteArray CartaLlarga(std::mt19937& parAtzar)
{
    static const char* const paraules[] = {"modelo ", "303 ", "cliente ", "plazo ", "trimestre ", "\\par ",
                                           "importe ", "1.234,56 ", "abril ", "domicilio "};
    std::uniform_int_distribution<int> paraula(0, 9);
    std::uniform_int_distribution<int> numero(0, 999);
    QByteArray carta = "{\\rtf1\\ansi ";
    while (carta.size() < 40000)
        carta += paraules[paraula(parAtzar)] + QByteArray::number(numero(parAtzar) % 7 == 0 ? numero(parAtzar) : 0);
    return carta + "}";
}

}  // namespace

// The packages of a mailing written with its files compressed once and its letters on its own
// deflate stream are the packages written without: the same entries, fields and compressed
// bytes (a file repeated, changed or empty, a letter long, empty or short too).
TEST(PaquetMissatge, ElsAdjuntsComprimitsUnCopDonenElMateixPaquet)
{
    std::mt19937 atzar(303);
    QTemporaryDir carpeta;
    const QByteArray comu = ContingutGenerat(atzar) + QByteArray(20000, 'x');
    tM72AdjuntsComprimits comprimits;
    for (int ronda = 0; ronda < 4; ++ronda) {
        const QString propi = Fitxer(carpeta, QStringLiteral("p%1").arg(ronda), ronda == 2 ? QByteArray() : ContingutGenerat(atzar));
        tM72ArrayOfAdjunts adjunts;
        adjunts << tM72Adjunt{QStringLiteral("Calendario"), true,
                              {{Fitxer(carpeta, QStringLiteral("c"), comu), false, QStringLiteral("calendario.pdf")},
                               {propi, false, QStringLiteral("propio.bin")},
                               {Fitxer(carpeta, QStringLiteral("c2"), comu), false, QStringLiteral("copia.pdf")}},
                              false};
        const QByteArray cos = ronda == 1   ? CartaLlarga(atzar)
                               : ronda == 2 ? QByteArray("")
                                            : "{\\rtf1 Estimado cliente " + QByteArray::number(ronda) + "}";
        const QByteArray senseDesar = EscriuPaquetMissatge(cos, adjunts);
        const QByteArray desant = EscriuPaquetMissatge(cos, adjunts, &comprimits);
        const QJsonValue esperat = LlegeixAmbPython(senseDesar, cEntradesCrues).object().value("entries");
        const QJsonValue obtingut = LlegeixAmbPython(desant, cEntradesCrues).object().value("entries");
        ASSERT_EQ(esperat.toArray().size(), 4) << ronda;
        EXPECT_EQ(desant.size(), senseDesar.size()) << ronda;
        EXPECT_EQ(obtingut, esperat) << "round " << ronda << "\n"
                                     << QJsonDocument(obtingut.toArray()).toJson().left(3000).constData();
        tM72LlistaAdjunts llista;
        QByteArray msg;
        DesempaquetaMissatge(desant, &llista, msg, QString(), true);
        EXPECT_EQ(msg, cos);
        ASSERT_EQ(llista.Count(), 1);
        EXPECT_EQ(llista.GetAdjunt(0).FitxersAdjunts.value(0).Contingut, comu);
        EXPECT_EQ(llista.GetAdjunt(0).FitxersAdjunts.value(1).Contingut, Contingut(propi));
        EXPECT_EQ(llista.GetAdjunt(0).FitxersAdjunts.value(2).Contingut, comu);
    }
}
