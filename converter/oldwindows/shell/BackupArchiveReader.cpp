/*
 * Reads archives back: it finds the volumes disk by disk, joins them into one unscrambled work
 * file and inflates that on request. Description texts are parsed separately into header values
 * and into the list of names and sizes. The key position in DUPDades runs through the password
 * header and then through all the volumes, so these must be read once and in order. Other
 * functions handle the destination side: translated file names, files in use and the check of the
 * restored company.
 */
#include "BackupArchiveReader.h"

#include "BackupArchive.h"
#include "CodePages.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61TESTE.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>

namespace {

// Only shows the message; callers that must stop the whole operation set Avortat themselves.
void avisLectorArxiu(int parText)
{
    MostraMissatgeIdiomaM61(parText, m61Informacio, m61b::Ok, 0, DUPDades->TitolMissatges());
}

// Letters a to z put in capitals; every other character kept (the old comparison).
QString majusculesAsciiLector(const QString& parText)
{
    QString text = parText;
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return text;
}

bool existeixOrigenLector(const QString& parNom)
{
    return ExisteixFitxer(DUPDades->CarpetaOrigen + parNom, false);
}

// Counts without gaps from volume 1: with .001, .002 and .004 present the answer is 2.
int nombreVolumsPresentsLector(const QString& parArxiu)
{
    int volum = 1;
    while (existeixOrigenLector(NomVolum(parArxiu, volum)))
        ++volum;
    return volum - 1;
}

// Finds the disk that holds the first volume of NomArxiu, asking for the disks of the archives
// written before it.
bool buscaPrimerVolumLector()
{
    TM61DUPDades& estat = *DUPDades;
    int index = 0;
    while (!existeixOrigenLector(NomVolum(estat.NomArxiu, 1))) {
        if (estat.Avortat)
            return false;
        // Every earlier archive has its end marker here and the wanted one is still not found, so
        // there is no further disk to ask for.
        if (index >= estat.Entrades.size()) {
            avisLectorArxiu(kTextLectorArxiuDanyat);
            estat.Avortat = 1;
            return false;
        }
        const QString arxiu = estat.Entrades.at(index);
        // An archive whose marker is present ends on this disk, so the search moves to the next
        // one.
        if (existeixOrigenLector(arxiu + QStringLiteral(".FIN"))) {
            ++index;
            continue;
        }
        // Without a marker the archive continues on another disk: with .001 and .002 present, .003
        // is asked for.
        const int seguent = nombreVolumsPresentsLector(arxiu) + 1;
        // Counts the disks left behind, so the one requested is one higher; UneixVolums goes on
        // counting from this value.
        ++estat.NumeroDisc;
        if (!DemanaDisc(estat.NumeroDisc + 1, NomVolum(arxiu, seguent))) {
            estat.Avortat = 1;
            return false;
        }
    }
    return true;
}

// Copies the rest of a volume to the work file, unscrambled.
void copiaVolumLector(QFile& parVolum, QFile& parTreball)
{
    TM61DUPDades& estat = *DUPDades;
    QByteArray bloc(kMidaBlocCopia, '\0');
    while (!estat.Avortat) {
        const qint64 llegits = parVolum.read(bloc.data(), kMidaBlocCopia);
        if (llegits == 0)
            return;
        if (llegits < 0) {
            avisLectorArxiu(kTextLectorLecturaCurta);
            estat.Avortat = 1;
            return;
        }
        // The key position is not reset between blocks or volumes, because the writer scrambled
        // the archive as one run before it was divided.
        AplicaClauArxiu(bloc.data(), llegits);
        if (parTreball.write(bloc.constData(), llegits) < llegits) {
            avisLectorArxiu(kTextLectorEscripturaCurta);
            estat.Avortat = 1;
            return;
        }
        estat.BytesCopiats += llegits;
        estat.Finestra().MostraProgres(true);
        estat.Finestra().ProcessaMissatges();
    }
}

}  // namespace

// Reads the key and the stored password and asks the user for it up to three times. On success
// parStream stands at the first compressed byte and PosicioClau matches it, so the caller must go
// on reading from there without resetting either.
bool ComprovaCapcaleraClau(QIODevice& parStream)
{
    TM61DUPDades& estat = *DUPDades;
    if (!estat.AmbClau)
        return true;
    // Five key bytes in the clear and the scrambled length byte.
    const QByteArray capcalera = parStream.read(6);
    if (capcalera.size() < 6) {
        avisLectorArxiu(kTextLectorArxiuDanyat);
        return false;
    }
    for (int i = 0; i < 5; ++i)
        estat.Clau[size_t(i)] = quint8(capcalera.at(i));
    estat.PosicioClau = 0;
    char longitud = capcalera.at(5);
    AplicaClauArxiu(&longitud, 1);
    // Through quint8, since a char may be signed and a large value would turn negative and pass
    // the limit below.
    const int l = quint8(longitud);
    if (l > 100) {
        avisLectorArxiu(kTextLectorArxiuDanyat);
        return false;
    }
    QByteArray guardada = parStream.read(l);
    if (guardada.size() < l) {
        avisLectorArxiu(kTextLectorArxiuDanyat);
        return false;
    }
    AplicaClauArxiu(guardada.data(), guardada.size());
    // Both sides are put in capitals, but only a to z: "Clau" matches "CLAU", while ñ and Ñ remain
    // different.
    const QString clau = majusculesAsciiLector(DescodificaCodePage(guardada, CodePage::Windows1252));
    for (int intent = 0; intent < 3; ++intent) {
        estat.Finestra().AturaAnimacio();
        const bool acceptat = estat.Finestra().DemanaClau();
        estat.Finestra().ReprenAnimacio();
        estat.Finestra().ProcessaMissatges();
        if (!acceptat)
            return false;
        if (majusculesAsciiLector(estat.ClauEntrada) == clau)
            return true;
        avisLectorArxiu(kTextLectorClauIncorrecta);
    }
    return false;
}

// Joins all volumes of NomArxiu into a temporary file whose name is returned in parFitxerTreball,
// also when a later step fails. True means that the last volume was reached and nothing aborted.
bool UneixVolums(QString& parFitxerTreball)
{
    TM61DUPDades& estat = *DUPDades;
    parFitxerTreball = CamiLocal(DonaNomFitxerTemporal(m61::DonaCarpetaTemporalWindows(), false));
    QFile treball(parFitxerTreball);
    if (parFitxerTreball.isEmpty() || !treball.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        avisLectorArxiu(kTextLectorEscripturaCurta);
        estat.Avortat = 1;
        return false;
    }
    estat.NumeroDisc = 0;
    if (!buscaPrimerVolumLector())
        return false;
    estat.NumeroVolum = 0;
    bool final = false;
    // With three volumes and the marker in one folder, the marker is already there after volume 1,
    // but .002 exists too, so the loop goes on; it ends after volume 3 because there is no .004.
    while (!final && !estat.Avortat) {
        ++estat.NumeroDisc;
        ++estat.NumeroVolum;
        const QString nom = NomVolum(estat.NomArxiu, estat.NumeroVolum);
        QFile volum(CamiLocalExistent(estat.CarpetaOrigen + nom));
        while (!volum.open(QIODevice::ReadOnly)) {
            if (!DemanaDisc(estat.NumeroDisc, nom)) {
                estat.Avortat = 1;
                break;
            }
            volum.setFileName(CamiLocalExistent(estat.CarpetaOrigen + nom));
        }
        if (estat.Avortat)
            break;
        // Only the first volume has the key header; the later ones start directly with data.
        if (estat.NumeroVolum == 1) {
            estat.ClauIncorrecta = 0;
            if (!ComprovaCapcaleraClau(volum)) {
                // Lets the caller tell a failed password check from other aborts; a damaged header
                // sets it too.
                estat.ClauIncorrecta = 1;
                estat.Avortat = 1;
                break;
            }
        }
        copiaVolumLector(volum, treball);
        volum.close();
        // The marker lies beside the last volume; volumes gathered in one folder go on past it.
        final = existeixOrigenLector(estat.NomArxiu + QStringLiteral(".FIN"))
                && !existeixOrigenLector(NomVolum(estat.NomArxiu, estat.NumeroVolum + 1));
    }
    treball.close();
    // Closing may reveal a write that failed, and a work file cut short must not count as
    // complete.
    if (treball.error() != QFileDevice::NoError && !estat.Avortat) {
        avisLectorArxiu(kTextLectorEscripturaCurta);
        estat.Avortat = 1;
    }
    const bool correcte = final && !estat.Avortat;
    // A restore is registered only after a complete join, with 10 for type 0 and 15 for type 5.
    if (correcte) {
        const int tipus = estat.Finestra().DonaTipusRecuperacio();
        if (tipus == 0 || tipus == 5)
            estat.Finestra().RegistraRecuperacio(tipus == 0 ? 10 : 15);
    }
    return correcte;
}

// Replaces the file by its unscrambled content, going through a neighbouring file so that the
// original remains until the copy is complete.
bool TreuClauFitxer(const QString& parCamiLocal)
{
    TM61DUPDades& estat = *DUPDades;
    if (!estat.AmbClau)
        return true;
    QFile origen(parCamiLocal);
    if (!origen.open(QIODevice::ReadOnly))
        return false;
    if (!ComprovaCapcaleraClau(origen))
        return false;
    const qsizetype punt = parCamiLocal.lastIndexOf(QLatin1Char('.'));
    const qsizetype barra = parCamiLocal.lastIndexOf(QLatin1Char('/'));
    // C:/t/A.001 becomes C:/t/AENC. A dot that comes before the last slash belongs to a folder, so
    // then the suffix is simply appended.
    const QString nou = (punt > barra ? parCamiLocal.left(punt) : parCamiLocal) + QStringLiteral("ENC");
    QFile::remove(nou);
    QFile desti(nou);
    if (!desti.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bloc(kMidaBlocCopia, '\0');
    bool sencer = true;
    while (sencer && !estat.Avortat) {
        const qint64 llegits = origen.read(bloc.data(), kMidaBlocCopia);
        if (llegits == 0)
            break;
        sencer = llegits > 0;
        if (sencer) {
            AplicaClauArxiu(bloc.data(), llegits);
            sencer = desti.write(bloc.constData(), llegits) == llegits;
        }
    }
    // Both files are closed before the exchange, since Windows does not normally remove or rename
    // open files.
    origen.close();
    desti.close();
    // A read or a write that failed must not put a cut copy in the archive's place.
    if (!sencer || estat.Avortat || desti.error() != QFileDevice::NoError) {
        desti.remove();
        return false;
    }
    // QFile::rename does not overwrite, so the old file has to go first.
    QFile::remove(parCamiLocal);
    return QFile::rename(nou, parCamiLocal);
}

QString TraduceixNomRecuperat(const QString& parNom)
{
    TM61DUPDades& estat = *DUPDades;
    const QString caixa = estat.Finestra().EmpresaDesti().trimmed();
    // An empty destination company means that the company chosen from the archive is kept.
    const QString empresa = caixa.isEmpty() ? estat.Finestra().EmpresaArxiuTriat().trimmed() : caixa;
    const int tipus = estat.Finestra().DonaTipusRecuperacio();
    if (estat.Mode == kModeRecuperaCopia && tipus == 2) {
        // With an archive name ending in 012 and company 7, the text to replace is $Z012$$ and the
        // new one $Z007$$.
        const QString vell = QStringLiteral("$Z") + estat.NomArxiu.right(3).rightJustified(3, QLatin1Char('0')) + QStringLiteral("$$");
        const QString nou = QStringLiteral("$Z") + empresa.rightJustified(3, QLatin1Char('0')) + QStringLiteral("$$");
        return m61::SubstitueixTexte(parNom, vell, nou);
    }
    const bool recuperacio = estat.Mode == kModeRecuperaCopia || estat.Mode == kModeRecuperaDuplicat;
    // The company code sits after the first five characters: two characters long when the archive
    // name has seven, otherwise three. With an eight-character archive name, ABCDE012.DBF keeps
    // ABCDE and .DBF around the new code.
    if (recuperacio && tipus == 0 && !(M61GLOB && M61GLOB->NomPrograma == QLatin1String("QUELDA7")))
        return parNom.left(5) + m61::NormalitzaCodiEmpresa(empresa) + parNom.mid(estat.NomArxiu.size() == 7 ? 7 : 8);
    return parNom;
}

bool ComprovaFitxersDestiLliures()
{
    TM61DUPDades& estat = *DUPDades;
    const bool dades = estat.Finestra().DonaTipusRecuperacio() == 0 && !(M61GLOB && M61GLOB->NomPrograma == QLatin1String("QUELDA7"));
    const QString taulaEmpresa = (M61GLOB ? M61GLOB->CodiModul : QString()) + QStringLiteral("INI");
    // The first entry is tested only in a data restore; for the other types the check starts at
    // the second.
    for (qsizetype i = dades ? 0 : 1; i < estat.Fitxers.size(); ++i) {
        // The translated name is the one tested, as the file may belong to another company than
        // the one in the archive.
        const QString nom = TraduceixNomRecuperat(estat.Fitxers.at(i));
        const QString extensio = nom.mid(nom.lastIndexOf(QLatin1Char('.'))).toUpper();
        if (nom.startsWith(taulaEmpresa, Qt::CaseInsensitive)
            && (extensio == QLatin1String(".DBF") || extensio == QLatin1String(".FPT")))
            continue;
        if (!ExisteixFitxer(estat.CarpetaDesti + nom, DadesClientServidor))
            continue;
        // A file that exists but cannot be opened exclusively is in use, and one of them is enough
        // to answer false.
        if (!ObreFitxerExclusiu(CamiLocalExistent(estat.CarpetaDesti + nom)))
            return false;
    }
    return true;
}

bool VerificaEmpresaRecuperada(const QString& parEmpresa, QStringList& parInforme)
{
    parInforme.clear();
    // Without M61GLOB, or with this file in the program folder, the check is skipped and counts as
    // passed with an empty report.
    if (!M61GLOB || ExisteixFitxer(M61GLOB->CarpetaPrograma + QStringLiteral("M61NVERI.M61"), false))
        return true;
    const QString anterior = M61GLOB->CodiEmpresa;
    // The global company is changed only during the check; the old value is put back on the normal
    // path and also before an exception travels on.
    M61GLOB->CodiEmpresa = parEmpresa;
    bool correcte = false;
    try {
        correcte = VerificaFitxersEmpresa(M61GLOB->Fitxers, parEmpresa.trimmed(), parInforme, ProgresBuit, QStringLiteral("RCF"));
    } catch (...) {
        M61GLOB->CodiEmpresa = anterior;
        throw;
    }
    M61GLOB->CodiEmpresa = anterior;
    return correcte;
}

// On failure parFitxers keeps the lines read so far, so only the return value tells whether it can
// be used. A text without a Ficheros line gives true and an empty list.
bool LlegeixFitxersDescripcio(const QByteArray& parDescripcio, QList<tM61FitxerArxiu>& parFitxers, int& parError)
{
    parFitxers.clear();
    parError = 0;
    bool dinsFitxers = false;
    for (QByteArray linia : parDescripcio.split('\n')) {
        if (linia.endsWith('\r'))
            linia.chop(1);
        const QString text = DescodificaCodePage(linia, CodePage::Windows1252);
        if (!dinsFitxers) {
            dinsFitxers = text.trimmed().compare(QLatin1String("Ficheros"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        // "%-20s%12d": the size is the last twelve columns; a longer name pushes it right.
        bool numero = false;
        // A line of 12 characters or fewer has no room for a name, so numero stays false and the
        // description is rejected below.
        const qint64 mida = text.size() > 12 ? text.right(12).trimmed().toLongLong(&numero) : 0;
        const QString nom = text.left(text.size() - 12).trimmed();
        if (!numero || mida < 0 || !m61::EsNomFitxerPla(nom)) {
            parError = kTextLectorLecturaCurta;
            return false;
        }
        parFitxers.append({nom, mida});
    }
    return true;
}

// Returns a list and not a map, so order and repeated keys are kept. The keys arrive in capitals,
// which is why FICHEROS is compared that way.
QList<QPair<QString, QString>> LlegeixValorsDescripcio(const QByteArray& parDescripcio)
{
    QList<QPair<QString, QString>> valors;
    const QString text = DescodificaCodePage(parDescripcio, CodePage::Windows1252);
    int posicio = 1;
    while (posicio < text.size()) {
        const int abans = posicio;
        QString clau, valor;
        LlegeixLiniaDescripcio(text, posicio, clau, valor);
        if (clau == QLatin1String("FICHEROS"))
            break;
        valors.append({clau, valor});
        // A call that did not advance would repeat for ever, so it ends the loop.
        if (posicio == abans)
            break;
    }
    return valors;
}

struct tM61DescompressorArxiu::Estat {
    z_stream Zlib {};
    // Kept between calls: next_in points into it, and input left over from one Read is used by the
    // next.
    QByteArray Entrada = QByteArray(kMidaBlocCopia, '\0');
};

tM61DescompressorArxiu::tM61DescompressorArxiu(QIODevice& parOrigen) : fEstat(std::make_unique<Estat>()), fOrigen(parOrigen)
{
    if (inflateInit(&fEstat->Zlib) != Z_OK)
        throw EM72Error(QStringLiteral("No se puede iniciar la descompresión de datos"));
}

tM61DescompressorArxiu::~tM61DescompressorArxiu()
{
    inflateEnd(&fEstat->Zlib);
}

// Returns fewer bytes than asked only at the end of the compressed stream, and 0 after it. When
// the data ends exactly at parMaxim, the end may not have been seen yet; the next call then finds
// it and returns 0.
qint64 tM61DescompressorArxiu::Read(char* parBuffer, qint64 parMaxim)
{
    z_stream& zlib = fEstat->Zlib;
    qint64 donats = 0;
    while (donats < parMaxim && !fAcabat) {
        if (zlib.avail_in == 0) {
            const qint64 llegits = fOrigen.read(fEstat->Entrada.data(), fEstat->Entrada.size());
            // The file ended before zlib saw its end of stream, so the archive is cut short.
            if (llegits <= 0)
                throw EM72Error(QStringLiteral("Los datos de la copia están incompletos"));
            zlib.next_in = reinterpret_cast<Bytef*>(fEstat->Entrada.data());
            zlib.avail_in = uInt(llegits);
        }
        const uInt demanats = uInt(std::min<qint64>(parMaxim - donats, 1 << 30));
        zlib.next_out = reinterpret_cast<Bytef*>(parBuffer + donats);
        zlib.avail_out = demanats;
        const int resultat = inflate(&zlib, Z_NO_FLUSH);
        // Input and output room are both available at this point, so any other code means bad data
        // and not a lack of buffer.
        if (resultat != Z_OK && resultat != Z_STREAM_END)
            throw EM72Error(QStringLiteral("Los datos de la copia están dañados"));
        donats += demanats - zlib.avail_out;
        fAcabat = resultat == Z_STREAM_END;
    }
    return donats;
}
