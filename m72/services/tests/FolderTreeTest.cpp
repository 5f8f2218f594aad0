// The folder tree and the drive list over a temporary installation root.

#include "DriveListLogic.h"
#include "FolderTreeLogic.h"
#include "TempInstallRoot.h"
#include "M72.Defs.Errors.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest looks this function up through the argument's own namespace, so it stands in the
// global namespace beside QString and not in the unnamed one below. Without it a failed comparison
// would not show the text in quotes.
inline void PrintTo(const QString& parText, std::ostream* parSortida)
{
    *parSortida << '"' << parText.toStdString() << '"';
}

namespace {

// mkpath makes the parents too, so "drives/C/AEAT/2018" also gives drives/C and drives/C/AEAT. A
// failing ASSERT_TRUE marks the test as failed but leaves just this helper; the calling test goes
// on.
void Crea(const TempInstallRoot& parArrel, const QStringList& parCarpetes)
{
    for (const QString& c : parCarpetes)
        ASSERT_TRUE(QDir().mkpath(parArrel.file(c)));
}

// Returns Nom as stored, mark included, so the expected lists also check the "*".
QStringList NomsFills(const tM72NodeCarpeta* parNode)
{
    QStringList noms;
    for (const auto& f : parNode->Fills)
        noms << f->Nom;
    return noms;
}

// Compares the name without its mark, so a test asks for "AEAT" although the node's Nom is
// "*AEAT". The node stays owned by its parent's Fills. The result is null when nothing matches,
// and nested calls dereference the inner result at once, so the outer node must exist.
tM72NodeCarpeta* Fill(tM72NodeCarpeta* parNode, const QString& parNom)
{
    for (const auto& f : parNode->Fills)
        if (f->NomSenseMarca() == parNom)
            return f.get();
    return nullptr;
}

TEST(FolderTree, InitialFolderReadsOnlyItsPath)
{
    TempInstallRoot arrel;
    Crea(arrel, {QStringLiteral("drives/C/AEAT/2018"), QStringLiteral("drives/C/AEAT/2017"), QStringLiteral("drives/C/BACKUP"),
                 QStringLiteral("drives/C/TEMP"), QStringLiteral("drives/D/COPIAS")});
    tM72ArbreCarpetesB arbre;
    // The path is given in capitals, while the expectations below carry the tree's own spelling,
    // "DeskTop\Drives". SelectedSubdir leaves that prefix out and begins at the drive.
    arbre.FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\2018\\"));
    EXPECT_EQ(arbre.SelectedSubdir(), QStringLiteral("C:\\AEAT\\2018\\"));
    EXPECT_EQ(arbre.TreeNodeAPath(arbre.Seleccionat, false), QStringLiteral("DeskTop\\Drives\\C:\\AEAT\\2018\\"));
    tM72NodeCarpeta* c = Fill(Fill(arbre.Arrel(), QStringLiteral("Drives")), QStringLiteral("C:\\"));
    ASSERT_TRUE(c);
    EXPECT_EQ(NomsFills(c), QStringList{QStringLiteral("*AEAT")}) << "only the folder on the path under C";
    // 2017 exists on disk beside 2018 and must be absent here: the reading follows the path at
    // each level, not just under the drive.
    EXPECT_EQ(NomsFills(Fill(c, QStringLiteral("AEAT"))), QStringList{QStringLiteral("2018")});
    EXPECT_TRUE(c->Parcial()) << "the selected drive stays partly read";
    EXPECT_FALSE(Fill(Fill(arbre.Arrel(), QStringLiteral("Drives")), QStringLiteral("D:\\"))->Parcial());

    // Expanding C later lists every folder once.
    arbre.LlegeixCarpetes(c);
    // AEAT was already a child from the first reading, so this fails if the full reading adds it a
    // second time. In this list the one folder with subfolders carries the mark; BACKUP and TEMP
    // are empty and have none.
    EXPECT_EQ(NomsFills(c), (QStringList{QStringLiteral("*AEAT"), QStringLiteral("BACKUP"), QStringLiteral("TEMP")}));

    // The same path again, still selected: no rebuild.
    const int llegits = arbre.DirectorisLlegits;
    tM72NodeCarpeta* abans = arbre.Seleccionat;
    // Lower case on purpose: the path must be recognised as the selected one whatever its case.
    // The unchanged counter then shows that no directory was read again, and the equal pointer
    // that the selection stayed on its node.
    arbre.FixaSubdirInicial(QStringLiteral("desktop\\drives\\c:\\aeat\\2018\\"));
    EXPECT_EQ(arbre.DirectorisLlegits, llegits);
    EXPECT_EQ(arbre.Seleccionat, abans);

    // A missing component leaves the deepest node found; a path outside the desktop selects nothing.
    arbre.FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\D:\\NOEXISTE\\X"));
    // D: holds COPIAS but no NOEXISTE, so the walk stops at the drive and X is never reached.
    EXPECT_EQ(arbre.SelectedSubdir(), QStringLiteral("D:\\"));
    arbre.FixaSubdirInicial(QStringLiteral("C:\\AEAT"));
    // C:\AEAT exists, but the path lacks the leading DESKTOP, and that alone leaves the selection
    // null.
    EXPECT_EQ(arbre.Seleccionat, nullptr);
}

TEST(FolderTree, PseudoNodesAndFolderCreation)
{
    TempInstallRoot arrel;
    Crea(arrel, {QStringLiteral("drives/C")});
    tM72ArbreCarpetesB arbre;
    arbre.MostraCorreuElectronic = true;
    arbre.TextCorreu = QStringLiteral("Correo electrónico");
    arbre.FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES"));
    EXPECT_EQ(arbre.SelectedSubdir(), arbre.CarpetaEscriptori) << "the computer node gives the desktop folder";
    EXPECT_TRUE(arbre.SelectedSubdirEsEscritorioOEquipo());
    tM72NodeCarpeta* correu = Fill(Fill(arbre.Arrel(), QStringLiteral("Drives")), QStringLiteral("Correo electrónico"));
    ASSERT_TRUE(correu);
    EXPECT_EQ(correu->Imatge, cImatgeCorreu);
    // The selection is assigned directly here, without a path, and SelectedSubdir must follow it.
    arbre.Seleccionat = correu;
    // The pseudo-node's text comes back with a closing backslash just like a folder, so the shape
    // of the result does not tell the two apart.
    EXPECT_EQ(arbre.SelectedSubdir(), QStringLiteral("Correo electrónico\\"));
    EXPECT_FALSE(arbre.LlegeixCarpetes(correu));

    CreaDirectoriSiNoExisteix(QStringLiteral("C:\\AEAT"));
    // The Windows path C:\AEAT lands in drives/C/AEAT of the temporary root, not on a real drive.
    EXPECT_TRUE(QDir(arrel.file(QStringLiteral("drives/C/AEAT"))).exists());
    CreaDirectoriSiNoExisteix(QStringLiteral("C:\\NO\\DOS"));  // one level only, silently
    EXPECT_FALSE(QDir(arrel.file(QStringLiteral("drives/C/NO"))).exists());
}

TEST(FolderTree, NewFolderFromTheMenuRule)
{
    TempInstallRoot arrel;
    Crea(arrel, {QStringLiteral("drives/C/AEAT/2018")});
    tM72ArbreCarpetesB arbre;
    arbre.MostraCorreuElectronic = true;
    arbre.TextCorreu = QStringLiteral("Correo");
    arbre.FixaSubdirInicial(QStringLiteral("DESKTOP\\"));
    EXPECT_FALSE(arbre.PotCrearCarpeta()) << "not under the desktop";
    arbre.FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\"));
    EXPECT_FALSE(arbre.PotCrearCarpeta()) << "not under the computer";
    tM72NodeCarpeta* correu = Fill(Fill(arbre.Arrel(), QStringLiteral("Drives")), QStringLiteral("Correo"));
    ASSERT_TRUE(correu);
    EXPECT_FALSE(arbre.CreaCarpeta(correu, QStringLiteral("X"))) << "the e-mail node has no folder";
    arbre.FixaSubdirInicial(QStringLiteral("DESKTOP\\DRIVES\\C:\\AEAT\\"));
    // Fatal on purpose, since the loop below works on the selected node.
    ASSERT_TRUE(arbre.PotCrearCarpeta());

    // Names that are no plain folder name, or an existing folder, create nothing.
    for (const char* nom : {"", "  ", "..", "..\\FUERA", "A/B", "C:X", "2018", " 2018 "}) {
        // The last two names show that blanks are trimmed before the test for an existing folder:
        // " 2018 " is refused just as "2018" is.
        EXPECT_FALSE(arbre.CreaCarpeta(arbre.Seleccionat, QString::fromLatin1(nom))) << nom;
        EXPECT_EQ(arbre.SelectedSubdir(), QStringLiteral("C:\\AEAT\\")) << nom;
    }
    // "..\FUERA" taken from C:\AEAT would end up here, one level above the selected folder.
    EXPECT_FALSE(QDir(arrel.file(QStringLiteral("drives/C/FUERA"))).exists());
    // Comparing the whole listing also catches a stray folder left by one of the other refused
    // names.
    EXPECT_EQ(QDir(arrel.file(QStringLiteral("drives/C/AEAT"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("2018")});

    EXPECT_TRUE(arbre.CreaCarpeta(arbre.Seleccionat, QStringLiteral(" 2019 ")));
    EXPECT_TRUE(QDir(arrel.file(QStringLiteral("drives/C/AEAT/2019"))).exists());
    EXPECT_EQ(arbre.SelectedSubdir(), QStringLiteral("C:\\AEAT\\2019\\")) << "the new folder is selected";
}

TEST(DriveList, ItemsInTheirFormatAndOrder)
{
    // The number is padded to four digits, 8 giving "0008" and 11 further down "0011". The path
    // and, after the semicolon, the visible text close the item.
    EXPECT_EQ(ItemUnitat(8, u'D', QStringLiteral("Disco local (D:)")), QStringLiteral("0008020D:\\;Disco local (D:)"));
    const QList<tM72Unitat> unitats = {{u'C', tM72TipusUnitat::Fixa, 8, QStringLiteral("Disco local (C:)")},
                                       {u'E', tM72TipusUnitat::CD, 11, QStringLiteral("CD (E:)")},
                                       {u'F', tM72TipusUnitat::Removible, 7, QStringLiteral("Extraíble (F:)")}};
    tM72OpcionsComboDiscs o;
    QStringList items;
    OmpleUnitats(o, unitats, items, u'E');
    EXPECT_EQ(items, (QStringList{QStringLiteral("0008020C:\\;Disco local (C:)"), QStringLiteral("0007020F:\\;Extraíble (F:)")}))
        << "the defaults leave the CD burner out";
    o.MostraCDRW = true;
    OmpleUnitats(o, unitats, items, u'E');
    // Index 1 is the burner, between C and F, and its text is replaced: "CD (E:)" becomes "CD-RW
    // (E:)". It also shows that OmpleUnitats refills the list, because appended items would leave
    // F at index 1.
    EXPECT_EQ(items.value(1), QStringLiteral("0011020E:\\;CD-RW (E:)"));
    // The sending combo: removable drives, e-mail and the special options.
    tM72OpcionsComboDiscs envia;
    envia.MostraElsQueShiPotEscriure = false;
    envia.MostraCorreuElectronic = true;
    envia.TextCorreu = QStringLiteral("Correo electrónico");
    envia.TextPrimeraOpcioEspecial = QStringLiteral("Primera");
    envia.TextUltimaOpcioEspecial = QStringLiteral("Última");
    OmpleUnitats(envia, unitats, items);
    // The special entries go by position and not by number: 9998 opens the list, 9999 follows the
    // drives and 9997 closes it.
    EXPECT_EQ(items, (QStringList{QStringLiteral("9998;Primera"), QStringLiteral("0007020F:\\;Extraíble (F:)"),
                                  QStringLiteral("9999;Correo electrónico"), QStringLiteral("9997;Última")}));
}

TEST(DriveList, DrivesOfTheMappingAndPostingEntries)
{
    TempInstallRoot arrel;
    Crea(arrel, {QStringLiteral("drives/D"), QStringLiteral("drives/X")});
    const QList<tM72Unitat> unitats = DonaUnitats([](const QString& parCarpeta) { return parCarpeta.endsWith(QStringLiteral("/X")); });
    // Three drives are expected although Crea made two folders: C comes first without one being
    // made by this test. The check is fatal because the lines below index the list.
    ASSERT_EQ(unitats.size(), 3);
    EXPECT_EQ(unitats[0].Lletra, u'C');
    EXPECT_EQ(unitats[2].Tipus, tM72TipusUnitat::Removible);

    // ASSERT_TRUE leaves just the lambda, as it does in Crea.
    auto escriu = [&](const char* parNom, const char* parText) {
        QFile f(arrel.file(QString::fromLatin1(parNom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(parText);
    };
    escriu("LGCMP_01.XML", "<complemento><codigocontabilizacion>AB</codigocontabilizacion>"
                           "<descripcion_1>Banco A</descripcion_1></complemento>");
    escriu("LGCMP_02.XML", "<complemento><codigocontabilizacion>ABC</codigocontabilizacion>"
                           "<descripcion_1>Tres letras</descripcion_1></complemento>");
    escriu("LGCMP_03.XML", "<complemento><codigocontabilizacion>CD</codigocontabilizacion>"
                           "<descripcion_2>Sólo en catalán</descripcion_2></complemento>");
    tM72OpcionsComboDiscs o;
    o.MostraComptabilitzacionsEspecials = true;
    QStringList items;
    OmpleUnitats(o, {}, items);
    // One file of three gives an entry: the second has a code of three letters, and the third has
    // a description_2 but no description_1. The empty drive list keeps other items out.
    EXPECT_EQ(items, QStringList{QStringLiteral("9900;AB:Banco A")});
    escriu("LGCMP_04.XML", "<complemento><codigo");
    // Broken XML is reported by an exception, unlike the two files above, which are passed over
    // silently.
    EXPECT_THROW(OmpleUnitats(o, {}, items), EM72Error);
}

}  // namespace
