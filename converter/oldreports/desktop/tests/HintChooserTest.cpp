// The preview hint files (".CNH") and a hint's lines, then the field chooser after the
// converter's start-up: opened by a right click on a field hint of the preview, it shows the
// table's fields and writes the chosen list (or deletes the file) on OK.

#include "CapturaFinestres.h"
#include "M61PRWHC.h"
#include "StartedFramework.h"

#include "FieldDictionary.h"
#include "M61SGRID.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

TEST(HintChooserFileTest, AHintFileHoldsItsRootVersionAndFieldsAndReadsBack)
{
    QTemporaryDir dir;
    const QString fitxer = dir.filePath(QStringLiteral("CLI3A.CNH"));
    EXPECT_EQ(NomFitxerHint(QStringLiteral("/dades/"), QStringLiteral("CLI"), 3, QStringLiteral("A")),
              QStringLiteral("/dades/CLI3A.CNH"));
    ASSERT_TRUE(GravaCampsHint(fitxer, QStringLiteral("A;B"), QStringLiteral("A;B;C")));
    QFile f(fitxer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dades = f.readAll();
    EXPECT_TRUE(dades.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << dades.constData();
    EXPECT_TRUE(dades.contains("<HINT_A_PREVIEW>"));
    EXPECT_TRUE(dades.contains("<VERSION>000001</VERSION>"));
    EXPECT_TRUE(dades.contains("<CAMPOS>A;B</CAMPOS>"));
    QString camps = QStringLiteral("sense");
    ASSERT_TRUE(LlegeixCampsHint(fitxer, camps));
    EXPECT_EQ(camps, QStringLiteral("A;B"));
}

TEST(HintChooserFileTest, TheDefaultListOrAnEmptyOneDeletesTheFileAndAForeignFileCountsAsAbsent)
{
    QTemporaryDir dir;
    const QString fitxer = dir.filePath(QStringLiteral("CLI0A.CNH"));
    ASSERT_TRUE(GravaCampsHint(fitxer, QStringLiteral("A;B"), QStringLiteral("A;B;C")));
    ASSERT_TRUE(QFile::exists(fitxer));
    // The default list unchanged: no file, the default applies.
    ASSERT_TRUE(GravaCampsHint(fitxer, QStringLiteral("A;B;C"), QStringLiteral("A;B;C")));
    EXPECT_FALSE(QFile::exists(fitxer));
    ASSERT_TRUE(GravaCampsHint(fitxer, QStringLiteral("A"), QStringLiteral("A;B;C")));
    ASSERT_TRUE(GravaCampsHint(fitxer, QStringLiteral("  "), QStringLiteral("A;B;C")));
    EXPECT_FALSE(QFile::exists(fitxer));
    // Another root, another version, or no CAMPOS: absent, the list untouched.
    for (const QByteArray& alie :
         {QByteArray("<?xml version=\"1.0\"?><OTRO><VERSION>000001</VERSION><CAMPOS>X</CAMPOS></OTRO>"),
          QByteArray("<?xml version=\"1.0\"?><HINT_A_PREVIEW><VERSION>000002</VERSION><CAMPOS>X</CAMPOS></HINT_A_PREVIEW>"),
          QByteArray("<?xml version=\"1.0\"?><HINT_A_PREVIEW><VERSION>000001</VERSION></HINT_A_PREVIEW>"),
          QByteArray("no es XML")}) {
        QFile f(fitxer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(alie);
        f.close();
        QString camps = QStringLiteral("sense");
        EXPECT_FALSE(LlegeixCampsHint(fitxer, camps)) << alie.constData();
        EXPECT_EQ(camps, QStringLiteral("sense"));
    }
}

TEST(HintChooserFileTest, AHintsLinesCutMemosHidePasswordsAndShortenTheFirstCaption)
{
    // A memo of 170 characters on one line: three values (80, 80, 10) and two empty captions.
    QStringList titols, valors;
    AfegeixLiniesHint(QStringLiteral("C_NOTAS"), QStringLiteral("Notas"), QString(170, u'x'), true, titols, &valors);
    EXPECT_EQ(titols, (QStringList{QStringLiteral("Notas"), QString(), QString()}));
    ASSERT_EQ(valors.size(), 3);
    EXPECT_EQ(valors.at(0).size(), 80);
    EXPECT_EQ(valors.at(1).size(), 80);
    EXPECT_EQ(valors.at(2).size(), 10);
    EXPECT_EQ(LiniesMemoHint(QString()), QStringList{QString()});
    EXPECT_EQ(LiniesMemoHint(QStringLiteral("una\r\ndos")), (QStringList{QStringLiteral("una"), QStringLiteral("dos")}));

    // Passwords never show: names with CLAVE or PSW, and every stored password of the users
    // and mail settings.
    for (const char* camp : {"C_CLAVE", "V_PSW_TPV", "U_CLAVE", "U_CL_POP3", "U_CL_SMTP", "V_CL_FTP", "V_CL_LOCAL"}) {
        QStringList t, v;
        AfegeixLiniesHint(QString::fromLatin1(camp), QStringLiteral("Clave"), QStringLiteral("secreto"), false, t, &v);
        EXPECT_EQ(v, QStringList{QStringLiteral("...")}) << camp;
    }
    // An invoice number of a pending kind shows empty.
    QStringList t, v;
    AfegeixLiniesHint(QStringLiteral("L_SNUM_FAC"), QStringLiteral("Factura"), QStringLiteral("P0012"), false, t, &v);
    AfegeixLiniesHint(QStringLiteral("L_SNUM_FAC"), QStringLiteral("Factura"), QStringLiteral("A0012"), false, t, &v);
    EXPECT_EQ(v, (QStringList{QString(), QStringLiteral("A0012")}));
    // Without a value list only the captions are added.
    QStringList nomes;
    AfegeixLiniesHint(QStringLiteral("NOMBRE"), QStringLiteral("Nombre"), QStringLiteral("x"), false, nomes, nullptr);
    EXPECT_EQ(nomes, QStringList{QStringLiteral("Nombre")});
    EXPECT_EQ(TitolPrimerCamp(QStringLiteral("Código Cliente")), QStringLiteral("Código "));
    EXPECT_EQ(TitolPrimerCamp(QStringLiteral("Código")), QStringLiteral("Código"));
    EXPECT_EQ(NomsLlistaCamps(QStringLiteral("A;;B; ")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

}  // namespace
