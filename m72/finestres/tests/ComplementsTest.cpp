#include "M72.Menu.Complements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void escriu(const QString& parFitxer, const QByteArray& parContingut)
{
    QFile fitxer(parFitxer);
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parContingut);
}

}  // namespace

TEST(Complements, TheOperationComesFromTheTwoCharactersAfterTheCode)
{
    const struct {
        const char* fitxer;
        int operacio;
    } casos[] = {{"TXCMP_01.xml", 100100}, {"TXCMP_10.xml", 100100}, {"TXCMP_A5.xml", 101500},
                 {"TXCMP_5A.xml", 100510}, {"txcmp_a5.xml", 101500}, {"TXCMP_ZZ.xml", 100000},
                 {"TXCMP_Y.xml", 103400}};
    for (const auto& cas : casos)
        EXPECT_EQ(OperacioComplement(QString::fromLatin1(cas.fitxer)), cas.operacio) << cas.fitxer;
}

TEST(Complements, OnlyReadableDescriptionsOfExistingProgramsBecomeItems)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QDir dir(carpeta.path());
    escriu(dir.filePath(QStringLiteral("EINA.EXE")), "#!/bin/sh\n");
    // Only the Catalan caption: both captions are equal; the program lies in the folder.
    escriu(dir.filePath(QStringLiteral("TXCMP_A5.xml")),
           "<complemento><descripcion_2>Eina</descripcion_2><modulo>EINA.EXE</modulo>"
           "<exclusivo>s</exclusivo></complemento>");
    escriu(dir.filePath(QStringLiteral("TXCMP_01.xml")),
           "<complemento><descripcion_1>Falta</descripcion_1><modulo>NOHIES.EXE</modulo></complemento>");
    escriu(dir.filePath(QStringLiteral("TXCMP_02.xml")), "<complemento><descripcion_1>Sin cerrar");
    escriu(dir.filePath(QStringLiteral("TXCMP_03.xml")),
           "<complemento><modulo>EINA.EXE</modulo></complemento>");
    escriu(dir.filePath(QStringLiteral("LGCMP_04.xml")),
           "<complemento><descripcion_1>Otro programa</descripcion_1><modulo>EINA.EXE</modulo></complemento>");

    const QList<tM72Complement> complements = DonaComplements(carpeta.path(), QStringLiteral("TX"));
    ASSERT_EQ(complements.size(), 1);
    const tM72Complement& eina = complements.first();
    EXPECT_EQ(eina.Caption(1), QStringLiteral("Eina"));
    EXPECT_EQ(eina.Caption(2), QStringLiteral("Eina"));
    EXPECT_EQ(eina.Modul, dir.filePath(QStringLiteral("EINA.EXE")));
    EXPECT_TRUE(eina.Exclusiu);
    EXPECT_EQ(eina.Operacio, 101500);
}

TEST(Complements, TheCommandLineCarriesTheSessionButNoPassword)
{
    tM72SessioComplement sessio;
    sessio.ArgumentsPrograma = {QStringLiteral("/servidor:db.despacho "), QStringLiteral("/PSW:secreta"),
                                QStringLiteral("/VENTANA:10101")};
    sessio.Usuari = QStringLiteral("ANA");
    sessio.FinestraPare = 4711;
    sessio.HiHaFinestraPrincipal = true;
    sessio.Left = 10;
    sessio.Top = 32;
    sessio.ClientWidth = 1024;
    sessio.ClientHeight = 740;
    sessio.Restaurada = true;
    EXPECT_EQ(ArgumentsComplement(sessio),
              (QStringList{QStringLiteral("/SERVIDOR=db.despacho"), QStringLiteral("ANA"),
                           QStringLiteral("/handle_parent=4711"), QStringLiteral("/LEFT:10"), QStringLiteral("/TOP:32"),
                           QStringLiteral("/CLIENTWIDTH:1024"), QStringLiteral("/CLIENTHEIGHT:740"),
                           QStringLiteral("/RESTAURADA")}));

    sessio.HiHaFinestraPrincipal = false;
    sessio.Restaurada = false;
    sessio.Pantalla2 = true;
    sessio.AjudaAcoblada = true;
    const QStringList arguments = ArgumentsComplement(sessio);
    EXPECT_EQ(arguments.mid(3), (QStringList{QStringLiteral("/PANTALLA2"), QStringLiteral("/HELPDOCKED")}));
    EXPECT_FALSE(arguments.join(u' ').contains(QStringLiteral("secreta")));
}
