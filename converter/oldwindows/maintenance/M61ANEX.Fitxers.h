#pragma once

// Record images, fixed colours and attached documents of old records: files in the company's
// "IMG\" folder whose names carry the table (T, its first five letters), the record key (K, the
// encoded code), the company mark M ("$Z" + the company number in three digits + "$$") for a
// file of the active company only, and for a document "$$" + its encoded name + extension.
// Every operation copies the new file into place before it deletes what the new one replaces.

#include <QDateTime>
#include <QList>
#include <QString>

// D: the company's "IMG\" folder.
QString DonaCarpetaAnnexos();
// M for the active company.
QString DonaMarcaEmpresa();
QString MarcaEmpresaSegonsLocalitzacio(const QString& parLocalitzacio);
// K of a record's code value.
QString ClauAnnexRegistre(const QString& parCodi);
// The record's image field for its code field ("A_CODIGO" gives "A_IMAGEN").
QString NomCampImatge(const QString& parCampCodi);
// The record image: D + T + M + K, then D + T + K, ".JPG" before ".BMP"; empty when none.
QString BuscaImatgeRegistre(const QString& parTaula, const QString& parClau);

// One attached document of a record: the name shown (decoded, whole), the stored file's name
// after "$$" (kept whole, so that a long name is found again), its date, extension and
// localisation ("1" this company, "0" every company).
struct TM61Annex {
    QString Nom;
    QString NomGuardat;
    QDateTime Data;
    QString Extensio;
    QString Localitzacio;
    // The stored file's full name.
    QString Fitxer(const QString& parTaula, const QString& parClau) const;
};
// The documents of a record, the company's hiding every company's file of the same name,
// sorted by their shown names.
QList<TM61Annex> LlistaAnnexosRegistre(const QString& parTaula, const QString& parClau);

// Adds a document: the local source copied to base + N + E, dated at 12:00:00 of the day; then,
// for an every-company base, the company's file of that name (which would hide it) goes.
bool AfegeixAnnex(const QString& parOrigen, const QString& parBase, const QString& parNom, const QDate& parData);
// Loads the record image from a local picture: copied to base + its extension, then the other
// picture of the same base and, for an every-company base, the company's pictures go.
bool CarregaImatgeRegistre(const QString& parOrigen, const QString& parBase);

// Deletes both pictures of the base (".JPG" and ".BMP"); false when one is there and stays.
bool EsborraImatgesBase(const QString& parBase);
// Deletes the picture of the base whose kind (".JPG" or ".BMP") is not the given extension's.
void EsborraAltraImatge(const QString& parBase, const QString& parExtensio);

// The fixed-colour picture: a 24-bit bitmap of 1 x 2 pixels, (0,0) the background and (0,1)
// the text colour ($00BBGGRR). Written beside the name first, then the old pictures give way.
bool GravaColorFix(const QString& parNom, quint32 parColorFons, quint32 parColorText);
// Whether the bitmap file is a fixed-colour picture, and its two colours.
bool LlegeixColorFix(const QString& parFitxer, quint32& parColorFons, quint32& parColorText);
QByteArray BytesColorFix(quint32 parColorFons, quint32 parColorText);
