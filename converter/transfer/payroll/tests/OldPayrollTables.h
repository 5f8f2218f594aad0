#pragma once

// Old payroll tables of a test: the payroll data module registered, rows given by field name
// written with python3-dbf (write_old_tables.py) in the layout of the module's field dictionary,
// and their index tags built in memory from the slot's key expressions. The old framework's
// global module must exist (OldDataFixture, or the converter's own start-up).

#include "WriteOldTables.h"
#include "PYVAR.Claus.h"
#include "PYVAR.h"

#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using tFilaAntiga = QMap<QString, QString>;

class tTaulesNominaAntigues {
public:
    tTaulesNominaAntigues() : fModul(std::make_unique<TPYFVAR>()) { OnObteClauIndex = ConstrueixClauIndexPY; }

    // The table of the slot as stem + code + ".DBF" in the Windows folder, written at Escriu.
    void Taula(int parSlot, const QList<tFilaAntiga>& parFiles, const QString& parCodi = QStringLiteral("01"),
               const QString& parCarpeta = QStringLiteral("C:\\VELTR\\"))
    {
        const M61DefFitx& definicio = M61GLOB->Fitxers[size_t(parSlot)];
        QJsonArray camps;
        QStringList noms;
        for (int i = 0; i < definicio.Camps->Nombre(); ++i) {
            const TCampoDef& camp = definicio.Camps->DonaCampIndex(i);
            noms << camp.Nom;
            camps.append(QJsonArray{camp.Nom, TipusDBF(camp), camp.Longitud, camp.Decimals});
        }
        QJsonArray files;
        for (const tFilaAntiga& fila : parFiles) {
            for (auto it = fila.begin(); it != fila.end(); ++it)
                EXPECT_TRUE(noms.contains(it.key())) << it.key().toStdString() << " is no field of " << definicio.Nom.toStdString();
            QJsonArray valors;
            for (const QString& nom : noms)
                valors.append(fila.value(nom));
            files.append(valors);
        }
        QDir().mkpath(CamiLocal(parCarpeta));
        const QString fitxer = definicio.Nom + parCodi;
        fPendents.append(QJsonObject{{QStringLiteral("path"), CamiLocal(parCarpeta + fitxer + QStringLiteral(".DBF"))},
                                     {QStringLiteral("fields"), camps},
                                     {QStringLiteral("rows"), files}});
        fIndexos.append({parSlot, fitxer, parCarpeta});
    }

    // Writes the waiting tables and builds their index tags.
    void Escriu()
    {
        ASSERT_NO_FATAL_FAILURE(EscriuTaulesAntigues(fPendents));
        fPendents = QJsonArray();
        for (const Index& index : fIndexos)
            if (!M61GLOB->Fitxers[size_t(index.Slot)].Claus.isEmpty())
                ASSERT_TRUE(RegeneraIndexs(index.Fitxer, true, M61GLOB->Fitxers[size_t(index.Slot)], index.Carpeta, false));
        fIndexos.clear();
    }

private:
    // Text fields wider than a DBF character field (the 367 days of a calendar) are memos here;
    // the table layer reads both alike.
    static QString TipusDBF(const TCampoDef& parCamp)
    {
        const auto tipus = static_cast<TM61TipusEdit>(parCamp.EditTipus);
        if (tipus == TM61TipusEdit::tData)
            return QStringLiteral("D");
        if (tipus == TM61TipusEdit::ttMemo || parCamp.Longitud > 254)
            return QStringLiteral("M");
        if (tipus == TM61TipusEdit::tCaracter || tipus == TM61TipusEdit::tSubcompte || tipus == TM61TipusEdit::tHora)
            return QStringLiteral("C");
        return QStringLiteral("N");
    }
    struct Index {
        int Slot;
        QString Fitxer;
        QString Carpeta;
    };
    std::unique_ptr<TPYFVAR> fModul;
    QJsonArray fPendents;
    QList<Index> fIndexos;
};

// A day string of the year with the codes written from the given dates on ("2018-03-05" → "IEEEE").
inline QString CalendariAny(int parAny, const QList<QPair<QString, QString>>& parTrams)
{
    const QDate gener(parAny, 1, 1);
    QString dies(QDate::isLeapYear(parAny) ? 366 : 365, u' ');
    for (const auto& [data, codis] : parTrams) {
        const qint64 desde = gener.daysTo(QDate::fromString(data, Qt::ISODate));
        for (int i = 0; i < codis.size(); ++i)
            dies[int(desde) + i] = codis.at(i);
    }
    return dies;
}
