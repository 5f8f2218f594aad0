// The documents page's listing, remembered folder and search.

#include "M61DOCS.Regles.h"

#include "DataServer.h"
#include "DocumentLocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CarpetaDocumentsAmbBarra(const QString& parCarpeta)
{
    if (parCarpeta.isEmpty() || parCarpeta.endsWith(QLatin1Char('\\')) || parCarpeta.endsWith(QLatin1Char('/')))
        return parCarpeta;
    return parCarpeta + QLatin1Char('\\');
}

QList<TDocumentLlistat> LlegeixDocumentsCarpeta(const QString& parCarpeta, QChar parLletraUsuari, bool parSupervisor)
{
    QList<TDocumentLlistat> documents;
    const QString local = CamiLocal(CarpetaDocumentsAmbBarra(parCarpeta));
    // An empty path would make QDir read the current directory.
    if (local.isEmpty())
        return documents;
    const QFileInfoList fitxers = QDir(local).entryInfoList({QStringLiteral("*.RTF")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& fitxer : fitxers) {
        const QString nomFitxer = fitxer.fileName();
        QString nom = nomFitxer.left(nomFitxer.size() - 4);
        // A name without a prefix gets two blanks, so that the first two characters can be cut off
        // in either case: "CARTA" is padded and then listed as "CARTA" with an empty prefix.
        if (DonaPrefixDocument(nom).isEmpty())
            nom = QStringLiteral("  ") + nom;
        if (!DocumentVisible(nom, parLletraUsuari, parSupervisor))
            continue;
        documents.append({nom.mid(2), fitxer.lastModified(), nom.left(2).trimmed(), nomFitxer.left(nomFitxer.size() - 4)});
    }
    return documents;
}

QString FitxerCarpetaDocuments(const QString& parCarpetaArrel, QChar parLletraUsuari)
{
    return CarpetaDocumentsAmbBarra(parCarpetaArrel) + QStringLiteral("M61COR%1.TXT").arg(parLletraUsuari);
}

// A file that cannot be opened leaves the bytes empty, so it takes the same default as an empty
// file or one that begins with a line break.
QString LlegeixCarpetaDocuments(const QString& parFitxer, const QString& parCarpetaArrel)
{
    QFile fitxer(CamiLocal(parFitxer));
    QByteArray bytes;
    if (fitxer.open(QIODevice::ReadOnly))
        bytes = fitxer.read(500);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0 || bytes[i] == '\n' || bytes[i] == '\r') {
            bytes.truncate(i);
            break;
        }
    if (!bytes.isEmpty())
        return QString::fromLocal8Bit(bytes);
    // Only the drive letter of the root is used: a root on D: gives "D:\VELTR".
    return parCarpetaArrel.left(1) + QStringLiteral(":\\VELTR");
}

bool GravaCarpetaDocuments(const QString& parFitxer, const QString& parCarpeta)
{
    QFile fitxer(CamiLocal(parFitxer));
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The local 8-bit encoding must match the one LlegeixCarpetaDocuments decodes with.
    const QByteArray bytes = parCarpeta.toLocal8Bit();
    return fitxer.write(bytes) == bytes.size();
}

void TCercaDocuments::Inicia(const QString& parCarpeta, const QString& parText, bool parContingut, bool parSubcarpetes,
                             QChar parLletraUsuari, bool parSupervisor)
{
    // Drops the matches and position of an earlier search. The options must be set before
    // CarregaCarpetaCerca, which reads them for the first folder.
    Acaba();
    fActiva = true;
    fText = parText;
    fContingut = parContingut;
    fSubcarpetes = parSubcarpetes;
    fLletra = parLletraUsuari;
    fSupervisor = parSupervisor;
    fCarpetes = {CarpetaDocumentsAmbBarra(parCarpeta)};
    CarregaCarpetaCerca();
}

void TCercaDocuments::Acaba()
{
    fActiva = false;
    fCarpetes.clear();
    fDocuments.clear();
    fCoincidencies.clear();
    fSeguentDocument = 0;
    fPosicio = -1;
}

// The head of fCarpetes is the folder being searched and stays there until Seguent has gone
// through its documents; the rest are waiting.
void TCercaDocuments::CarregaCarpetaCerca()
{
    fDocuments.clear();
    fSeguentDocument = 0;
    if (fCarpetes.isEmpty())
        return;
    const QString carpeta = fCarpetes.first();
    const QDir dir(CamiLocal(carpeta));
    if (fSubcarpetes) {
        // Its subfolders are searched right after it, in name order.
        const QStringList subcarpetes = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        // Inserting backwards behind the head keeps name order and searches depth first: with A
        // and Z pending and subfolders B and C, C goes in, then B, giving A, B, C, Z.
        for (qsizetype i = subcarpetes.size() - 1; i >= 0; --i)
            fCarpetes.insert(1, carpeta + subcarpetes[i] + QLatin1Char('\\'));
    }
    for (const QFileInfo& fitxer : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (QLatin1Char('.') + fitxer.suffix().toUpper() != QLatin1String(".RTF"))
            continue;
        if (!DocumentVisible(fitxer.fileName(), fLletra, fSupervisor))
            continue;
        fDocuments << fitxer.fileName();
    }
}

TResultatCercaDocuments TCercaDocuments::Seguent(const TConteText& parConte, const TCancelat& parCancelat)
{
    // After steps back, known matches are replayed before more files are examined.
    if (fPosicio + 1 < fCoincidencies.size()) {
        ++fPosicio;
        return {fCoincidencies[fPosicio], 0};
    }
    const QString text = fText.toUpper();
    while (!fCarpetes.isEmpty()) {
        const QString carpeta = fCarpetes.first();
        while (fSeguentDocument < fDocuments.size()) {
            // Asked before the index moves on, so a later call resumes with this same document.
            if (parCancelat && parCancelat())
                return {QString(), 359};
            const QString document = fDocuments[fSeguentDocument++];
            const QString cami = carpeta + document;
            // The name test ignores case and comes first, so a matching name spares the content
            // test. An empty text matches every name.
            const bool perNom = QFileInfo(document).completeBaseName().toUpper().contains(text);
            if (perNom || (fContingut && parConte && parConte(cami, fText))) {
                fCoincidencies << cami;
                fPosicio = int(fCoincidencies.size()) - 1;
                return {cami, 0};
            }
        }
        fCarpetes.removeFirst();
        CarregaCarpetaCerca();
    }
    if (fCoincidencies.isEmpty())
        return {QString(), 187};
    // The position stays on the last match, whose path goes with the message.
    return {fCoincidencies.value(fPosicio), 352};
}

// Moves only among matches already found. At the first one it stays put and answers that path with
// 352; with no matches the path is empty.
TResultatCercaDocuments TCercaDocuments::Anterior()
{
    if (fPosicio > 0) {
        --fPosicio;
        return {fCoincidencies[fPosicio], 0};
    }
    return {fCoincidencies.value(fPosicio), 352};
}
