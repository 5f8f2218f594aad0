#pragma once

// The rules of the correspondence window's documents page ("Archivos"): the RTF documents a
// folder lists for a user (access prefixes, private documents of others left out), the folder
// the page remembers per user, and the document search by name or content across a folder and
// its subfolders (one match at a time, forwards and back).

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The folder with its closing "\" (also left as it is when it ends in "/"); empty stays empty.
QString CarpetaDocumentsAmbBarra(const QString& parCarpeta);

// One listed document: the shown name (without prefix and extension), its date, its prefix
// (trimmed) and its file name without extension.
struct TDocumentLlistat {
    QString Nom;
    QDateTime Data;
    QString Prefix;
    QString Fitxer;
};
// The documents ("*.RTF", any case) of a folder (a Windows path ending in "\") as the list shows
// them, in the folder's order; a user who is not a supervisor does not see others' private ones.
QList<TDocumentLlistat> LlegeixDocumentsCarpeta(const QString& parCarpeta, QChar parLletraUsuari, bool parSupervisor);

// The file that remembers the user's documents folder: "M61COR" + letter + ".TXT" in the
// installation root.
QString FitxerCarpetaDocuments(const QString& parCarpetaArrel, QChar parLletraUsuari);
// Its folder (at most 500 bytes, up to the first zero, line-feed or carriage-return byte), or the
// installation drive's "\VELTR" when the file is missing or empty.
QString LlegeixCarpetaDocuments(const QString& parFitxer, const QString& parCarpetaArrel);
// Writes the folder's characters, no terminator; false when it could not be written.
bool GravaCarpetaDocuments(const QString& parFitxer, const QString& parCarpeta);

// What a search step answers: the match's path (empty: none) and the message to show first
// (0 none, 359 cancelled, 187 no match at all, 352 no further match).
struct TResultatCercaDocuments {
    QString Cami;
    int Missatge = 0;
};

class TCercaDocuments {
public:
    // Whether a document holds the text (the content search); processing pending events and
    // telling a cancelled search are the caller's.
    using TConteText = std::function<bool(const QString& Cami, const QString& Text)>;
    using TCancelat = std::function<bool()>;

    void Inicia(const QString& parCarpeta, const QString& parText, bool parContingut, bool parSubcarpetes,
                QChar parLletraUsuari, bool parSupervisor);
    void Acaba();
    bool Activa() const { return fActiva; }
    TResultatCercaDocuments Seguent(const TConteText& parConte, const TCancelat& parCancelat);
    TResultatCercaDocuments Anterior();

    QStringList Coincidencies() const { return fCoincidencies; }
    int Posicio() const { return fPosicio; }
    QStringList CarpetesPendents() const { return fCarpetes; }

private:
    void CarregaCarpetaCerca();
    bool fActiva = false;
    QStringList fCarpetes;
    QStringList fDocuments;
    int fSeguentDocument = 0;
    QStringList fCoincidencies;
    int fPosicio = -1;
    QString fText;
    bool fContingut = false;
    bool fSubcarpetes = false;
    QChar fLletra;
    bool fSupervisor = false;
};
