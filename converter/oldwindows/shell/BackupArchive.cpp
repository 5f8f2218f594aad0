/*
 * Compressed bytes flow from the compressor's Buida into a destination object: either a memory
 * stream that only measures, or a work file that cuts itself into numbered volumes when the
 * destination runs short of room. The copy state DUPDades is shared by nearly all of it and must
 * exist beforehand; it holds the key position, the disk and volume numbers and Avortat. Most
 * failures show their message and set Avortat instead of returning an error, so callers have to
 * look at it. The order is key header, compressed data, the compressor's Tanca, then
 * BolcaAVolums(true) for what is left.
 */
#include "BackupArchive.h"

#include "BackupDestinations.h"
#include "CodePages.h"
#include "DataServer.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"

#include <QDir>
#include <QRandomGenerator>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr int kTextInsereixDisc = 552;
constexpr int kTextLecturaCurtaArxiu = 554;
constexpr int kTextEscripturaCurtaArxiu = 556;
constexpr int kTextDiscNoEscrivible = 557;
constexpr int kTextTitolCopia = 1112;
constexpr int kTextTitolAltres = 580;
constexpr qint64 kMidaBlocDesplacament = 32000;
constexpr qint64 kMidaBlocDescripcio = 8192;

// Only the first %d is replaced; without M61GLOB the text is empty.
QString texteAmbNumeroArxiu(int parText, int parNumero)
{
    QString text = M61GLOB ? M61GLOB->Texte(parText) : QString();
    if (text.contains(QLatin1String("%d")))
        text.replace(text.indexOf(QLatin1String("%d")), 2, QString::number(parNumero));
    return text;
}

int titolEscripturaArxiu()
{
    return DUPDades->Mode == kModeCopia ? kTextTitolCopia : kTextTitolAltres;
}

QChar lletraDestiArxiu(const QString& parCarpeta)
{
    return parCarpeta.isEmpty() ? QLatin1Char('C') : parCarpeta.at(0).toUpper();
}

// A path without a drive letter, such as a network folder, counts as not removable, so nobody is
// asked to change a disk for it.
bool destiRemovibleArxiu()
{
    const QString carpeta = DUPDades->CarpetaDesti;
    if (carpeta.size() < 2 || carpeta.at(1) != QLatin1Char(':'))
        return false;
    const tM72TipusUnitat tipus = DonaTipusUnitat(lletraDestiArxiu(carpeta));
    return tipus == tM72TipusUnitat::Removible || tipus == tM72TipusUnitat::CD;
}

// The CD burner's staging folder, however its path is written.
bool destiEsCarpetaGravacioArxiu()
{
    const QString gravacio = DonaCarpetaGravacioCopia();
    const QString desti = CamiLocal(DUPDades->CarpetaDesti);
    if (gravacio.isEmpty() || desti.isEmpty())
        return false;
    const QString gravacioLocal = CamiLocal(gravacio);
    // QDir compares the folders themselves, so a final slash or a redundant separator in one of
    // the paths makes no difference.
    return QDir(desti) == QDir(gravacioLocal.isEmpty() ? gravacio : gravacioLocal);
}

// A backup destination where the next "disk" is the same one: the staging folder or a drive that
// is neither removable nor a CD.
bool destiSenseCanviDiscArxiu()
{
    return destiEsCarpetaGravacioArxiu() || !destiRemovibleArxiu();
}

qint64 espaiLliureDestiArxiu()
{
    return DonaEspaiLliure(NumeroUnitatDeCami(DUPDades->CarpetaDesti));
}

bool hiHaFitxersSerieArxiu(const QString& parNom)
{
    TSearchRec registre;
    const bool hiHa = BuscaPrimerFitxer(DUPDades->CarpetaDesti + QStringLiteral("??") + parNom.mid(2, 3) + QStringLiteral("*.*"),
                                        faAnyFile, registre, false)
                      == 0;
    TancaBuscaFitxers(registre, false);
    return hiHa;
}

// Creates and removes a small file, because only a real attempt tells whether the disk accepts
// writing.
bool provaEscripturaDestiArxiu()
{
    const QString prova = CamiLocal(DUPDades->CarpetaDesti + QStringLiteral("TSTRO"));
    if (prova.isEmpty())
        return false;
    QFile fitxer(prova);
    if (!fitxer.open(QIODevice::WriteOnly))
        return false;
    fitxer.close();
    fitxer.remove();
    return true;
}

QString nomDestiArxiu(const QString& parNom)
{
    return CamiLocal(DUPDades->CarpetaDesti + parNom);
}

QByteArray texteUnOcteArxiu(const QString& parText)
{
    return CodificaCodePageSubstituint(parText, CodePage::Windows1252);
}

// A write the destination refused or a read of the work file that failed: the operation ends
// with its message.
void avortaAmbAvisArxiu(int parText)
{
    MostraMissatgeIdiomaM61(parText, m61Informacio, m61b::Ok, 0, titolEscripturaArxiu());
    DUPDades->Avortat = 1;
}

// The end marker beside the last volume: without it a restore keeps asking for the next disk.
// While it cannot be made the user is asked to retry; false (Avortat) when he cancels.
bool gravaMarcaFinalArxiu()
{
    TM61DUPDades& estat = *DUPDades;
    for (;;) {
        // The path is resolved again on each attempt, and an empty result is handled like a file
        // that cannot be opened.
        QFile marca(nomDestiArxiu(estat.NomArxiu + QStringLiteral(".FIN")));
        if (!marca.fileName().isEmpty() && marca.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // On a full disk the marker stays empty, which is enough: the reader looks for the
            // file and not for its content.
            if (espaiLliureDestiArxiu() >= 1)
                marca.write("A", 1);
            marca.close();
            return true;
        }
        if (MostraMissatgeM61(texteAmbNumeroArxiu(kTextDiscNoEscrivible, estat.NumeroDisc), m61Confirmacio,
                              m61b::Reintentar | m61b::Cancel, 0, M61GLOB ? M61GLOB->Texte(kTextTitolCopia) : QString())
            != m61r::Reintentar) {
            estat.Avortat = 1;
            return false;
        }
    }
}

}  // namespace

// The position lives in the state and not in the call, so data may arrive in blocks of any size.
// From position 3, a block of four bytes uses key bytes 3, 4, 0 and 1 and leaves 2 for the next
// block. Writer and reader must therefore pass exactly the same bytes in the same order.
void AplicaClauArxiu(char* parBuffer, qint64 parLongitud)
{
    TM61DUPDades& estat = *DUPDades;
    if (!estat.AmbClau)
        return;
    for (qint64 i = 0; i < parLongitud; ++i) {
        parBuffer[i] = char(quint8(parBuffer[i]) ^ estat.Clau[estat.PosicioClau]);
        estat.PosicioClau = (estat.PosicioClau + 1) % 5;
    }
}

// ---- TM61Stream ----

TM61Stream::TM61Stream(const QString& parCamiLocal, QIODevice::OpenMode parMode) : fFitxer(parCamiLocal)
{
    // Unbuffered: a write the disk refuses must show at that write, not at some later flush.
    if (!fFitxer.open(parMode | QIODevice::Unbuffered))
        throw EM72Error(QStringLiteral("No se puede crear el fichero %1").arg(parCamiLocal));
}

TM61Stream::~TM61Stream() = default;

qint64 TM61Stream::Size() const
{
    return fFitxer.size();
}

// Answers parNombre even after a failure, so the compressor runs on to its end without effect and
// the caller learns of the failure from Avortat.
qint64 TM61Stream::Write(const char* parBuffer, qint64 parNombre)
{
    TM61DUPDades& estat = *DUPDades;
    // Scrambling works in place, so it is done on a copy; the caller's buffer is const.
    QByteArray dades(parBuffer, parNombre);
    if (Xifra)
        AplicaClauArxiu(dades.data(), dades.size());
    if (estat.Avortat)
        return parNombre;
    if (fFitxer.write(dades) < parNombre) {
        avortaAmbAvisArxiu(kTextEscripturaCurtaArxiu);
        return parNombre;
    }
    if (estat.Mode != kModeCopia || estat.PerCorreu)
        return parNombre;
    const qint64 lliure = espaiLliureDestiArxiu();
    // A negative figure means that the free space is unknown, and then nothing is spilled.
    // Otherwise the work file may grow until it no longer fits: with 1,000,000 bytes free, the
    // write that takes it to 1,000,001 starts a volume.
    if (lliure < 0 || lliure >= fFitxer.size())
        return parNombre;
    if (!BolcaAVolums(false))
        return parNombre;
    ++estat.NumeroDisc;
    ++estat.NumeroVolum;
    // The mode is a backup here, so false means that the user cancelled, and the pending data is
    // dropped. Otherwise the bytes that did not fit move to the front of the work file and become
    // the start of the next volume.
    if (!DemanaDisc(estat.NumeroDisc, estat.NomArxiu))
        fFitxer.resize(0);
    else
        DesplacaRestant(fFitxer.pos());
    return parNombre;
}

// Moves everything from parDes on to the start of the file and cuts off the rest. Copying forwards
// is right because the write position never passes the read position. With 100,000 bytes and
// parDes 40,000, blocks of 32,000 and 28,000 bytes move and 60,000 remain; with parDes at the end,
// the file becomes empty.
void TM61Stream::DesplacaRestant(qint64 parDes)
{
    const qint64 mida = fFitxer.size();
    qint64 llegir = parDes;
    qint64 escriure = 0;
    QByteArray bloc;
    while (llegir < mida) {
        // Reading and writing share one file position, so each needs its own seek in every round.
        fFitxer.seek(llegir);
        bloc = fFitxer.read(std::min(kMidaBlocDesplacament, mida - llegir));
        if (bloc.isEmpty()) {
            avortaAmbAvisArxiu(kTextLecturaCurtaArxiu);
            return;
        }
        fFitxer.seek(escriure);
        if (fFitxer.write(bloc) < bloc.size()) {
            avortaAmbAvisArxiu(kTextEscripturaCurtaArxiu);
            return;
        }
        llegir += bloc.size();
        escriure += bloc.size();
    }
    fFitxer.resize(escriure);
    // Later writes append from here, so the position must be at the end.
    fFitxer.seek(escriure);
}

// Copies as much of the work file as fits into the current volume, without shortening the work
// file. Afterwards the position of fFitxer is the number of bytes saved; BolcaAVolums and Write
// depend on it to know where the next volume begins.
bool TM61Stream::EscriuVolum(bool parFinal)
{
    TM61DUPDades& estat = *DUPDades;
    const QString nomVolum = NomVolum(estat.NomArxiu, estat.NumeroVolum);
    QFile volum(nomDestiArxiu(nomVolum));
    while (volum.fileName().isEmpty() || !volum.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (!DemanaDisc(estat.NumeroDisc, nomVolum) || estat.Avortat)
            return false;
        // The path is resolved again, since the disk may have been changed.
        volum.setFileName(nomDestiArxiu(nomVolum));
    }
    qint64 quantitat = fFitxer.size();
    // Measured after the volume was opened, because truncating an earlier file of the same name
    // gives its room back. A negative answer leaves the amount at the whole work file.
    const qint64 lliure = espaiLliureDestiArxiu();
    if (lliure >= 0)
        quantitat = std::min(quantitat, lliure);
    if (quantitat == 0 && fFitxer.size() > 0 && destiSenseCanviDiscArxiu()) {
        // A full disk that is never changed: another volume would find it as full, for ever.
        volum.close();
        volum.remove();
        avortaAmbAvisArxiu(kTextEscripturaCurtaArxiu);
        return false;
    }
    fFitxer.seek(0);
    qint64 escrits = 0;
    while (escrits < quantitat && !estat.Avortat) {
        const QByteArray bloc = fFitxer.read(std::min<qint64>(kMidaBlocCopia, quantitat - escrits));
        if (bloc.isEmpty()) {
            avortaAmbAvisArxiu(kTextLecturaCurtaArxiu);
            break;
        }
        if (volum.write(bloc) < bloc.size()) {
            avortaAmbAvisArxiu(kTextEscripturaCurtaArxiu);
            break;
        }
        escrits += bloc.size();
        estat.Finestra().MostraProgres(true);
        estat.Finestra().ProcessaMissatges();
    }
    fFitxer.seek(escrits);
    if (estat.Avortat)
        return false;
    // The marker is made only when the whole work file went into this volume; with bytes left
    // over, another volume follows and the marker must wait for it.
    if (parFinal && escrits == fFitxer.size() && !gravaMarcaFinalArxiu())
        return false;
    volum.close();
    // An error that appears only on closing returns false without setting Avortat, which makes
    // BolcaAVolums write the same volume again.
    return volum.error() == QFileDevice::NoError;
}

// With parFinal false one successful volume is enough, and the caller moves the remainder. With
// parFinal true it goes on from disk to disk until the work file has been saved completely.
bool TM61Stream::BolcaAVolums(bool parFinal)
{
    TM61DUPDades& estat = *DUPDades;
    while (!estat.Avortat) {
        // Repeating is possible because the work file still holds all the data of the failed
        // volume and the volume number has not changed.
        if (!EscriuVolum(parFinal))
            continue;
        if (!parFinal || fFitxer.pos() >= fFitxer.size())
            break;
        // The last part did not fit what the disk had left: it goes on the next disk.
        ++estat.NumeroDisc;
        ++estat.NumeroVolum;
        if (!DemanaDisc(estat.NumeroDisc, estat.NomArxiu))
            return false;
        DesplacaRestant(fFitxer.pos());
    }
    return !estat.Avortat;
}

qint64 TM61StreamNul::Write(const char* parBuffer, qint64 parNombre)
{
    // The key is not applied here; exclusive or keeps the length, so the measured size is the
    // same.
    fDades.append(parBuffer, parNombre);
    return parNombre;
}

// ---- tM61CompressorArxiu ----

struct tM61CompressorArxiu::Estat {
    // Must start zeroed: deflateInit reads the allocator pointers, and null ones select zlib's own
    // allocator.
    z_stream Zlib {};
    QByteArray Sortida = QByteArray(kMidaBlocCopia, '\0');
};

tM61CompressorArxiu::tM61CompressorArxiu(tM61DestiDades& parDesti, int parNivell)
    : fEstat(std::make_unique<Estat>()), fDesti(parDesti)
{
    // Level 2 and negative values stay at the default; everything from 3 up means best.
    int nivell = Z_DEFAULT_COMPRESSION;
    if (parNivell == 0)
        nivell = Z_NO_COMPRESSION;
    else if (parNivell == 1)
        nivell = Z_BEST_SPEED;
    else if (parNivell >= 3)
        nivell = Z_BEST_COMPRESSION;
    // When this throws the destructor does not run, so deflateEnd is never called on a stream that
    // was not started.
    if (deflateInit(&fEstat->Zlib, nivell) != Z_OK)
        throw EM72Error(QStringLiteral("No se puede iniciar la compresión de datos"));
}

tM61CompressorArxiu::~tM61CompressorArxiu()
{
    // Frees zlib's memory and discards whatever is still pending; without an earlier Tanca the
    // compressed data has no end.
    deflateEnd(&fEstat->Zlib);
}

// Runs deflate until it has nothing more to hand over. A completely filled output buffer may mean
// that more is waiting, so the loop goes round again; with Z_FINISH it also goes on until zlib
// reports the end of the stream.
void tM61CompressorArxiu::Buida(int parFlush)
{
    z_stream& zlib = fEstat->Zlib;
    int resultat = Z_OK;
    do {
        zlib.next_out = reinterpret_cast<Bytef*>(fEstat->Sortida.data());
        zlib.avail_out = uInt(fEstat->Sortida.size());
        resultat = deflate(&zlib, parFlush);
        // Other codes are let through on purpose: Z_BUF_ERROR just says that there was nothing
        // left to do, as after a pass that filled the buffer exactly.
        if (resultat == Z_STREAM_ERROR)
            throw EM72Error(QStringLiteral("Error al comprimir los datos"));
        const qint64 produits = fEstat->Sortida.size() - zlib.avail_out;
        if (produits > 0)
            fDesti.Write(fEstat->Sortida.constData(), produits);
    } while (zlib.avail_out == 0 || (parFlush == Z_FINISH && resultat != Z_STREAM_END));
}

void tM61CompressorArxiu::Write(const char* parBuffer, qint64 parNombre)
{
    z_stream& zlib = fEstat->Zlib;
    while (parNombre > 0) {
        // zlib counts input in a uInt, so larger blocks are fed in pieces of at most 1 GiB. Buida
        // returns only after the piece is consumed, so no pointer to the caller's buffer is needed
        // after the call.
        const uInt tros = uInt(std::min<qint64>(parNombre, 1 << 30));
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parBuffer));
        zlib.avail_in = tros;
        Buida(Z_NO_FLUSH);
        parBuffer += tros;
        parNombre -= tros;
    }
}

void tM61CompressorArxiu::Tanca()
{
    if (fTancat)
        return;
    // Set before the last flush, so a Tanca that threw is not run a second time.
    fTancat = true;
    fEstat->Zlib.next_in = nullptr;
    fEstat->Zlib.avail_in = 0;
    Buida(Z_FINISH);
}

// ---- header, disks, descriptions ----

void GravaCapcaleraClau(tM61DestiDades& parStream)
{
    TM61DUPDades& estat = *DUPDades;
    if (!estat.AmbClau)
        return;
    QRandomGenerator generador(quint32(QDateTime::currentMSecsSinceEpoch()) ^ QRandomGenerator::system()->generate());
    for (quint8& octet : estat.Clau)
        octet = quint8(generador.bounded(256));
    estat.PosicioClau = 0;
    parStream.Write(reinterpret_cast<const char*>(estat.Clau.data()), 5);
    // Cut to 100 bytes because ComprovaCapcaleraClau rejects a greater length as damage. The cut
    // and the length count encoded bytes.
    QByteArray clau = texteUnOcteArxiu(estat.Finestra().ContrasenyaCopia().trimmed()).left(100);
    QByteArray capcalera;
    capcalera.append(char(clau.size()));
    capcalera.append(clau);
    AplicaClauArxiu(capcalera.data(), capcalera.size());
    parStream.Write(capcalera.constData(), capcalera.size());
}

bool DemanaDisc(int parDisc, const QString& parNom)
{
    TM61DUPDades& estat = *DUPDades;
    if (estat.Mode != kModeCopia && estat.Mode != kModeRecuperaCopia)
        return false;
    if (estat.Mode == kModeCopia) {
        // The staging folder is accepted without emptying it, unlike a fixed drive, for which
        // BuidaCarpetaDesti is called first.
        if (destiEsCarpetaGravacioArxiu())
            return true;
        if (!destiRemovibleArxiu()) {
            BuidaCarpetaDesti();
            return true;
        }
    }
    int missatge = kTextInsereixDisc;
    // The first round tests the disk already in the drive without asking. After a spill that disk
    // still holds files of the series, so it is turned down and the question appears from the
    // second round on.
    for (bool primer = true;; primer = false) {
        estat.Finestra().AturaAnimacio();
        estat.Finestra().SoAvis();
        if (!primer) {
            const int resposta = MostraMissatgeM61(texteAmbNumeroArxiu(missatge, parDisc), m61Confirmacio, m61b::Ok | m61b::Cancel, 0,
                                                   M61GLOB ? M61GLOB->Texte(kTextTitolCopia) : QString());
            if (resposta != m61r::Ok) {
                estat.Avortat = 1;
                return false;
            }
            missatge = kTextInsereixDisc;
        }
        estat.Finestra().ReprenAnimacio();
        estat.Finestra().ProcessaMissatges();
        const QString carpeta = estat.Mode == kModeCopia ? estat.CarpetaDesti : estat.CarpetaOrigen;
        if (DonaMidaDisc(NumeroUnitatDeCami(carpeta)) < 0)
            continue;
        // A restore accepts only a disk on which the wanted file exists; the checks below are for
        // backups.
        if (estat.Mode == kModeRecuperaCopia) {
            if (ExisteixFitxer(estat.CarpetaOrigen + parNom, false))
                return true;
            continue;
        }
        if (hiHaFitxersSerieArxiu(parNom))
            continue;
        if (!provaEscripturaDestiArxiu()) {
            // The next question explains that the disk cannot be written; after that the text goes
            // back to the normal request.
            missatge = kTextDiscNoEscrivible;
            continue;
        }
        BuidaCarpetaDesti();
        return true;
    }
}

// Volume 26 of ABC is ABC.01A. The padding never cuts, so volume 4096 gets four digits.
QString NomVolum(const QString& parBase, int parVolum)
{
    return parBase + QLatin1Char('.') + QString::number(parVolum, 16).toUpper().rightJustified(3, QLatin1Char('0'));
}

void AfegeixTexteStream(QByteArray& parStream, const QString& parText)
{
    parStream.append(texteUnOcteArxiu(parText));
}

// For dades.dbf with 1234 bytes: DADES.DBF and 11 blanks, then 8 blanks and 1234.
// LlegeixFitxersDescripcio takes the size from the last 12 columns, so this width must not change
// on one side only.
QByteArray LiniaFitxerDescripcio(const QString& parNom, qint64 parMida)
{
    return texteUnOcteArxiu(parNom.toUpper().leftJustified(20, QLatin1Char(' ')) + QString::number(parMida).rightJustified(12, QLatin1Char(' ')))
           + "\r\n";
}

QByteArray ConstrueixDescripcio(const QDateTime& parMoment)
{
    TM61DUPDades& estat = *DUPDades;
    QByteArray text;
    auto linia = [&text](const QString& parLinia) { AfegeixTexteStream(text, parLinia + QStringLiteral("\r\n")); };
    // The sixth and seventh characters of the archive name give its type, and four of the types
    // carry no company lines.
    const QString tipus = estat.NomArxiu.mid(5, 2).toUpper();
    const bool senseEmpresa = tipus == QLatin1String("TT") || tipus == QLatin1String("II") || tipus == QLatin1String("LL")
                              || tipus == QLatin1String("FF");
    if (!senseEmpresa) {
        if (M61GLOB && M61GLOB->NomPrograma == QLatin1String("QUELDA7")) {
            linia(QStringLiteral("Fichero    ") + estat.Finestra().DonaNomEmpresaArxiu().trimmed());
            linia(QStringLiteral("Empresa    ") + LlegeixDadaEmpresaArxiu(0));
        } else if (tipus == QLatin1String("IE")) {
            linia(QStringLiteral("Empresa    ") + LlegeixDadaEmpresaArxiu(0));
        } else {
            linia(QStringLiteral("Empresa    ") + LlegeixDadaEmpresaArxiu(0));
            linia(QStringLiteral("Ejercicio  ") + LlegeixDadaEmpresaArxiu(1));
        }
    }
    linia(QStringLiteral("Fecha      ") + m61::DataATexteDDMMAAAA(m61::DataADies(parMoment.date())));
    linia(QStringLiteral("Hora       ") + HoraATexteGuions(parMoment));
    linia(QStringLiteral("Modo       ") + (estat.NivellCompressio == 0 ? QStringLiteral("Sin comprimir") : QStringLiteral("Comprimido MEDIO")));
    if (estat.SubstitueixDocuments)
        linia(QStringLiteral("SustituirDocumentos"));
    if (estat.Reconstruccio)
        linia(QStringLiteral("Reconstruccion"));
    if (estat.Mode == kModeCopia && !estat.Finestra().ContrasenyaCopia().trimmed().isEmpty())
        linia(QStringLiteral("Seguridad  Clave"));
    linia(QStringLiteral("Serie      2011"));
    // This line ends the key and value part; the reader treats everything after it as files, so
    // new values belong above it.
    linia(QStringLiteral("Ficheros"));
    for (const QString& nom : estat.Fitxers) {
        TSearchRec registre;
        if (BuscaPrimerFitxer(estat.CarpetaOrigen + nom, faAnyFile, registre, DadesClientServidor) == 0
            && !(registre.Attr & faDirectory)) {
            text.append(LiniaFitxerDescripcio(nom, registre.Size));
            // Added to the existing totals without clearing them, so a second call for the same
            // entry counts its files twice.
            estat.TotalBytes += registre.Size;
            ++estat.NumeroFitxers;
        }
        TancaBuscaFitxers(registre, DadesClientServidor);
    }
    return text;
}

// When the destination is not a client disk, the text is first written to a local temporary file
// and then copied to parCami.
bool GravaDescripcio(const QString& parCami, const QByteArray& parText, bool& parCreat)
{
    parCreat = false;
    const bool alServidor = !DUPDades->Finestra().EsDiscClient();
    const QString desti = alServidor ? DonaNomFitxerTemporal(m61::DonaCarpetaTemporalWindows(), false) : parCami;
    const QString local = CamiLocal(desti);
    if (local.isEmpty())
        return false;
    QFile fitxer(local);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True as soon as the local file opens; writing or copying can still fail, so the return value
    // has to be checked too.
    parCreat = true;
    bool sencer = true;
    for (qint64 posicio = 0; posicio < parText.size() && sencer; posicio += kMidaBlocDescripcio) {
        const qint64 mida = std::min(kMidaBlocDescripcio, parText.size() - posicio);
        sencer = fitxer.write(parText.constData() + posicio, mida) == mida;
    }
    fitxer.close();
    sencer = sencer && fitxer.error() == QFileDevice::NoError;
    if (alServidor) {
        sencer = sencer && CopiaFitxer(desti, false, parCami, true);
        // The temporary file is removed whether or not the copy succeeded.
        EsborraFitxer(desti, false);
    }
    return sencer;
}

// From "Fecha      01/02/2020" it gives FECHA and 01/02/2020: one blank is skipped and trimming
// removes the others. A colon ends the value but is not skipped, so "Hora 10:30" gives 10, and the
// next call starts at the colon and returns :30 as a key.
void LlegeixLiniaDescripcio(const QString& parText, int& parPosicio, QString& parClau, QString& parValor)
{
    parClau.clear();
    parValor.clear();
    const int longitud = int(parText.size());
    auto caracter = [&parText](int parPos) { return parText.at(parPos - 1); };
    while (parPosicio < longitud && caracter(parPosicio) != QLatin1Char('\r') && caracter(parPosicio) != QLatin1Char(' '))
        parClau += caracter(parPosicio++);
    if (parPosicio < longitud && caracter(parPosicio) == QLatin1Char(' ')) {
        ++parPosicio;
        while (parPosicio < longitud && caracter(parPosicio) != QLatin1Char('\r') && caracter(parPosicio) != QLatin1Char(':'))
            parValor += caracter(parPosicio++);
    }
    while (parPosicio < longitud && caracter(parPosicio).unicode() < 32)
        ++parPosicio;
    parClau = parClau.trimmed().toUpper();
    parValor = parValor.trimmed();
}
