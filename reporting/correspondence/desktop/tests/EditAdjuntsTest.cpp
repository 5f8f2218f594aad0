// The attachment field on screen: its height, the wrapping of entries, the first click of an
// unfocused field, the keys, and the temporary files it deletes.

#include "CapturaFinestres.h"
#include "M72.Controls.EditAdjunts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QString Fitxer(const QTemporaryDir& parCarpeta, const char* parNom)
{
    const QString cami = parCarpeta.filePath(QString::fromLatin1(parNom));
    QFile f(cami);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return cami;
}

}  // namespace

TEST(EditAdjunts, AlcadaFilesClicITecles)
{
    QWidget finestra;
    finestra.resize(360, 120);
    auto* altre = new QLineEdit(&finestra);
    altre->setGeometry(4, 90, 100, 22);
    auto* adjunts = new tM72EditAdjunts(&finestra);
    adjunts->setGeometry(4, 4, 352, 10);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    altre->setFocus();
    const int h = adjunts->fontMetrics().boundingRect(QStringLiteral("X")).height();
    int redimensions = 0;
    adjunts->OnResize = [&] { ++redimensions; };
    adjunts->Clear();
    adjunts->Add(QStringLiteral("x"), {});
    adjunts->Delete(0);
    EXPECT_EQ(adjunts->height(), h + 8);

    QTemporaryDir carpeta;
    const QString temporal = Fitxer(carpeta, "factura.pdf");
    const QString propi = Fitxer(carpeta, "modelo303.pdf");
    adjunts->Add(QStringLiteral("Factura.pdf"), {{temporal, true, QStringLiteral("factura.pdf")}});
    adjunts->Add(QStringLiteral("Modelo 303.pdf"), {{propi, false, QStringLiteral("303.pdf")}});
    adjunts->Add(QStringLiteral("Copia de seguridad de la empresa 0003 del ejercicio 2018.zq9"), {});
    tM72Adjunt fix = adjunts->GetAdjunt(1);
    fix.UsuariPotEsborrar = false;
    adjunts->SetAdjunt(1, fix);
    // The third does not fit after the second: a row of its own at x = 4.
    EXPECT_EQ(adjunts->RectangleEntrada(1).top(), 4);
    const QRect tercer = adjunts->RectangleEntrada(2);
    EXPECT_EQ(tercer.left(), 4);
    EXPECT_EQ(tercer.top(), 4 + h + 4);
    EXPECT_EQ(adjunts->height(), tercer.bottom() + 4);
    EXPECT_GE(redimensions, 2);

    // The first click of an unfocused field leaves the first entry selected.
    QTest::mouseClick(adjunts, Qt::LeftButton, {}, adjunts->RectangleEntrada(0).center());
    EXPECT_TRUE(adjunts->hasFocus());
    EXPECT_TRUE(adjunts->GetSelected(0));
    EXPECT_FALSE(adjunts->GetSelected(1));
    CapturaFinestra(&finestra, QStringLiteral("EditAdjunts"));
    QTest::keyClick(adjunts, Qt::Key_Right);
    EXPECT_TRUE(adjunts->GetSelected(1));
    // The selected entry may not be deleted: Delete removes nothing.
    QTest::keyClick(adjunts, Qt::Key_Delete);
    EXPECT_EQ(adjunts->Count(), 3);
    QTest::keyClick(adjunts, Qt::Key_Left);
    QTest::keyClick(adjunts, Qt::Key_Delete);
    ASSERT_EQ(adjunts->Count(), 2);
    EXPECT_EQ(adjunts->GetAdjunt(0).Nom, QStringLiteral("Modelo 303.pdf"));
    EXPECT_TRUE(adjunts->GetSelected(0));
    EXPECT_TRUE(QFile::exists(temporal));  // Delete leaves the files
    // Leaving unselects.
    altre->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(adjunts->AlgunSelected());

    adjunts->Add(QStringLiteral("Factura"), {{temporal, true, QStringLiteral("factura.pdf")}});
    adjunts->Clear();
    EXPECT_FALSE(QFile::exists(temporal));
    EXPECT_TRUE(QFile::exists(propi));
    EXPECT_EQ(adjunts->height(), h + 8);
}
