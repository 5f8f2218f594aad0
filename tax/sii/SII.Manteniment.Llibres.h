#pragma once

// The nine SII books as the records window shows them: page caption and title, grid columns
// (hidden ones carry the fields the detail is filled from), sort order, the caption of the add
// button, and the fields of each book's detail with their kinds.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Text, upper-case NIF with its check, date, amount (two decimals), positive number with two
// decimals, check box, list, country (ISO code or blank), EU member state and monthly VAT period.
enum class tSIITipusControl { Text, NIF, Data, Import, Nombre, Marca, Llista, Pais, PaisUE, Periode };

struct tSIIColumnaLlibre {
    QString Camp;
    int Titol = 0;  // 0: hidden
};

struct tSIICampDetall {
    QString Camp;
    QString Etiqueta;
    tSIITipusControl Tipus = tSIITipusControl::Text;
    int Longitud = 0;
    // For lists: entries "code$description"; the code is stored.
    QStringList Entrades;
};

struct tSIIDefLlibre {
    QChar Lletra;
    QString Pestanya;
    int Titol = 0;
    int BotoNou = 0;
    QString Ordre;  // first sort field, R_ID second
    QList<tSIIColumnaLlibre> Columnes;
    QList<tSIICampDetall> Detall;
    bool Contrapart = false;
    // The last-sent field of the header, empty for book I.
    QString CampDarrerEnviament() const;
};

const QList<tSIIDefLlibre>& LlibresSII();
const tSIIDefLlibre* LlibreSII(QChar parLletra);
// The book as its table in the company database holds it: without the grid columns and detail
// fields for which parTeCamp is false (a 2017 company's version-1.0 books lack the version-1.1
// fields).
tSIIDefLlibre LlibreSIISegonsTaula(const tSIIDefLlibre& parLlibre, const std::function<bool(const QString&)>& parTeCamp);
// The identification kinds of a foreign issuer or counterpart.
const QStringList& TipusIdentificacioSII();
// The code an entry stores: the part before "$".
QString CodiEntradaSII(const QString& parEntrada);
