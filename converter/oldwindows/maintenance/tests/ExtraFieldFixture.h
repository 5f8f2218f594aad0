/*
 * Prepares a small set of old tables on disk, and the matching entries of the global file table,
 * before each test, and gives the tests raw access to the stored layouts. SetUp makes the tables
 * and calls Clients, which writes one field list to both the dictionary and the DBF so that the
 * two agree; a test calls it again to change the table under a stored layout. GravaText stores a
 * layout through the program's own writer, while BytesGuardats reads the row directly, so
 * unchanged content can be compared byte for byte.
 */
#pragma once

// Old tables with added fields for the extra-field tests: the header table, the configuration
// table that keeps the layouts (slot 20) and a clients table (slot 21) whose standard field
// C_CODIGO is followed by the added fields a test asks for, in its dictionary and in its DBF.

#include "OldDataFixture.h"

#include "ConfigurationDocuments.h"
#include "FieldDictionary.h"
#include "M61VGLOB.h"
#include "OldMessages.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <vector>

constexpr int kTaulaClients = 21;

// A field has two type codes: EditTipus goes to the dictionary and TipusDBF to the file structure,
// while the length goes to both. IMPORTE_12 is 9 in the dictionary and 6 in the DBF.
struct TCampAfegit {
    const char* Nom;
    quint8 EditTipus;
    quint8 TipusDBF;  // 1 text, 6 number, 16 memo
    int Longitud;
};

class ExtraFieldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
        const char* noms[] = {"TXINI", "TXINW", "TXACU", "TXCNF"};
        // Fills slots 17 to 20, so TXCNF lands in 20, just before the clients table.
        for (int i = 0; i < 4; ++i)
            M61GLOB->Fitxers[size_t(17 + i)].Nom = QString::fromLatin1(noms[i]);
        TM61Taula configuracio;
        configuracio.SetSubdir(OldDataFixture::Carpeta());
        configuracio.SetTableName(QStringLiteral("TXCNF01.DBF"));
        configuracio.CreaTaula({{QStringLiteral("C_IDENT"), 1, 20, 0}, {QStringLiteral("C_USUARIO"), 1, 1, 0},
                                {QStringLiteral("C_DATOS"), 16, 10, 0}});
        configuracio.Close();
        M61DefFitx definicio;
        definicio.Nom = QStringLiteral("TXCNF");
        definicio.Claus = QStringLiteral("C_IDENT");
        // The table was made by hand and has no index yet. A failure here ends SetUp, and the test
        // body is then not run.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXCNF01"), true, definicio, OldDataFixture::Carpeta(), false));
        Clients({{"IMPORTE_12", 9, 6, 12}, {"CODIGO_A15", 0, 1, 10}, {"OTRO", 0, 1, 5}});
        TM61Taula capcalera;
        capcalera.SetSubdir(OldDataFixture::Carpeta());
        capcalera.SetTableName(QStringLiteral("TXINI01.DBF"));
        capcalera.CreaTaula({{QStringLiteral("I_EMPRESA"), 1, 40, 0}});
        capcalera.Close();
    }
    // The handlers set by the tests capture local variables by reference, so none may outlive its
    // test.
    void TearDown() override { OnMostraMissatge = nullptr; }

    // The clients table: its standard field C_CODIGO and the added fields, in the dictionary
    // and in the DBF.
    void Clients(const std::vector<TCampAfegit>& parAfegits, const QString& parNom = QStringLiteral("TXCLI"))
    {
        M61DefFitx& slot = M61GLOB->Fitxers[kTaulaClients];
        // On a repeated call the slot may still hold the old file open, and the file is about to
        // be created again.
        if (slot.Taula)
            slot.Taula->Close();
        slot.Nom = parNom;
        // A new dictionary, so a second call replaces the added fields and does not append to
        // them.
        slot.Camps = std::make_unique<TCampoDefs>();
        slot.Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
        slot.CampsTitolats = 1;
        QList<M61EstrucCamp> estructura{{QStringLiteral("C_CODIGO"), 1, 6, 0}};
        for (const TCampAfegit& camp : parAfegits) {
            slot.Camps->Afegeix(QString::fromLatin1(camp.Nom), quint16(camp.Longitud), 0, camp.EditTipus, 2);
            estructura.append({QString::fromLatin1(camp.Nom), camp.TipusDBF, camp.Longitud, 0});
        }
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(parNom + QStringLiteral("01.DBF"));
        taula.CreaTaula(estructura);
        taula.Close();
    }

    // Walks the table row by row, without the index, and returns the document of the first row
    // with this key. No such row gives an empty array, which is how the tests see that a layout
    // was deleted.
    static QByteArray BytesGuardats(const QString& parClau)
    {
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCNF01.DBF"));
        taula.Obre();
        for (taula.First(); !taula.Eof(); taula.Next())
            if (taula.FieldByName(QStringLiteral("C_IDENT")).AsString() == parClau)
                return taula.FieldByName(QStringLiteral("C_DATOS")).AsBytes();
        return {};
    }

    static void GravaText(const QString& parClau, const QString& parXML)
    {
        QDomDocument document;
        // A fatal check leaves only this function: with malformed XML nothing is stored and the
        // test is marked as failed, but it goes on.
        ASSERT_TRUE(document.setContent(parXML));
        GravaDocumentXML(parClau, document);
    }

    OldDataFixture fixture_;
};
