/*
 * Tests the DBF files of a company by reading their bytes directly and, if the user asks for it,
 * deletes the damaged records. VerificaFitxersEmpresa drives the work: for each table it makes a
 * temporary error file, ComprovaFitxerDBF appends its findings there, and CarregaErrorsDBF moves
 * them into TaulaErrorsDBF, which the whole run shares. That pointer staying null means nothing
 * was found. Otherwise the table goes to the OnMostraErrorsDBF handler, whose answer decides
 * between EsborraRegistresErronis, carrying on and cancelling. M61GLOB must be set before a
 * verification starts.
 */
#include "M61TESTE.h"

#include "DataServer.h"
#include "TimingWindows.h"

#include <QFile>
#include <QFileInfo>

std::unique_ptr<TM61Taula> TaulaErrorsDBF;
std::function<int(const QString&, int, int, const QString&)> OnMostraMissatgeVerificacio;
std::function<int(TM61Taula&)> OnMostraErrorsDBF;

namespace {

// Products by the module code their data files begin with, and their image folders' codes.
struct TProgramaModul {
    const char* Codi;
    const char* Programa;
    const char* ModulImatges;
};
// Codi has to be unique and in capitals, since DonaProgramaDeFitxer compares it with an uppercased
// prefix. The other two may repeat: RH and RJ both give KESTRO7, and DU uses the images of KV.
// DonaModulPrograma and DonaModulImatgesPrograma take an index into this table, so a new order
// changes what an index means.
constexpr TProgramaModul kProgrames[] = {
    {"KV", "KORVA7", "KV"}, {"DU", "DURMA7", "KV"},  {"SV", "SILVEX7", "KV"}, {"LG", "LEDGA7", "LG"},
    {"VQ", "BORKA7", "VQ"}, {"TX", "TAXORA7", "TX"}, {"PY", "SALARO7", "PY"}, {"LM", "LUMIA7", "LM"},
    {"BY", "ZENTA7", "LM"}, {"RH", "KESTRO7", "RH"}, {"RJ", "KESTRO7", "RJ"}, {"QX", "QUELDA7", "QX"},
    {"NX", "NORDIX7", "NX"},
};

// The header repair reads at most this many descriptors; the test refuses more.
constexpr int kMaximDescriptors = 600;
// A header that states a longer record than this is reported as damaged before any record is read.
constexpr int kMaximRegistre = 32000;
// Visual FoxPro-style headers keep a 263-byte back-link after the descriptors' terminator.
constexpr int kMidaBackLink = 263;

// Little-endian: starts from the highest byte and shifts it up, so the bytes 2C 01 00 00 give 300.
// The quint8 cast keeps bytes from 80 hex up from being sign-extended into the result. The caller
// must make sure that four bytes exist at the position.
quint32 Llegeix32(const QByteArray& parBytes, int parPosicio)
{
    quint32 valor = 0;
    for (int i = 3; i >= 0; --i)
        valor = valor << 8 | quint8(parBytes[parPosicio + i]);
    return valor;
}

quint16 Llegeix16(const QByteArray& parBytes, int parPosicio)
{
    return quint16(quint8(parBytes[parPosicio]) | quint8(parBytes[parPosicio + 1]) << 8);
}

// The value goes through quint32, so a negative number is stored as its two's complement and
// DescodificaErrorDBF gets it back unchanged.
void Escriu32(QByteArray& parBytes, int parPosicio, qint32 parValor)
{
    for (int i = 0; i < 4; ++i)
        parBytes[parPosicio + i] = char((quint32(parValor) >> (8 * i)) & 0xFF);
}

// Writes a length byte and then the text, so the string takes up to parMaxim + 1 bytes. Longer
// text is cut. After shorter text the buffer keeps what it held, which is zeros in
// CodificaErrorDBF.
void EscriuCadenaCurta(QByteArray& parBytes, int parPosicio, const QByteArray& parText, int parMaxim)
{
    const QByteArray text = parText.left(parMaxim);
    parBytes[parPosicio] = char(text.size());
    for (int i = 0; i < text.size(); ++i)
        parBytes[parPosicio + 1 + i] = text[i];
}

// The stored length is capped at parMaxim, so a length byte of 200 in a 40-byte string cannot pull
// in the fields that follow it.
QByteArray LlegeixCadenaCurta(const QByteArray& parBytes, int parPosicio, int parMaxim)
{
    return parBytes.mid(parPosicio + 1, qMin(int(quint8(parBytes[parPosicio])), parMaxim));
}

// parCamp counts from 0, while the record checks number the fields from 1. The name ends at its
// first zero byte, or after 10 bytes when there is none.
QByteArray NomCampDescriptor(const QByteArray& parDescriptors, int parCamp)
{
    QByteArray nom = parDescriptors.mid(32 * parCamp, 10);
    const int zero = nom.indexOf('\0');
    return zero < 0 ? nom : nom.left(zero);
}

bool EsDigit(char parC) { return parC >= '0' && parC <= '9'; }

// Accepts leading spaces, one optional minus, then digits and spaces, with a point only where the
// decimals put it: for length 8 and 2 decimals that is index 5, as in "   12.50". With 0 decimals
// the point may stand only in the last place. A blank field passes; plus signs, exponents and
// asterisks do not.
bool CampNumericValid(const QByteArray& parCamp, int parDecimals)
{
    const int longitud = parCamp.size();
    int i = 0;
    while (i < longitud && parCamp[i] == ' ')
        ++i;
    if (i < longitud && parCamp[i] == '-') {
        // A minus in the last position has no digit after it.
        if (i == longitud - 1)
            return false;
        ++i;
    }
    for (; i < longitud; ++i) {
        const char c = parCamp[i];
        if (EsDigit(c) || c == ' ')
            continue;
        if (c == '.' && i == longitud - parDecimals - 1)
            continue;
        return false;
    }
    return true;
}

// The values a logical field may hold: true, false, and the unknown and blank values other
// DBF writers leave in records never given one.
bool CampLogicValid(char parC)
{
    return QByteArrayLiteral("TFtfYNyn? ").contains(parC);
}

void AfegeixErrorDBF(const QString& parFitxerErrors, const TErrorDBF& parError)
{
    // ReadWrite keeps the existing content, and the seek puts the new record after it. The file is
    // not created here, so without it the finding is dropped.
    QFile errors(CamiLocalExistent(parFitxerErrors));
    if (errors.fileName().isEmpty() || !errors.exists() || !errors.open(QIODevice::ReadWrite))
        return;
    errors.seek(errors.size());
    errors.write(CodificaErrorDBF(parError));
}

// Memo files of a data file: block size and size, for the pointer test.
struct TMemo {
    bool Existeix = false;
    qint64 Mida = 0;
    qint64 Bloc = 512;
};

TMemo LlegeixMemo(const QString& parFitxer)
{
    TMemo memo;
    const QString base = TreuExtensio(parFitxer);
    const bool copia = parFitxer.endsWith(QLatin1String(".RCF"), Qt::CaseInsensitive);
    // The first memo file that opens is used, with .FPT (.RCT for a .RCF copy) tried before .DBT.
    // When neither opens, Existeix stays false and the pointer test is skipped.
    for (const char* extensio : {copia ? ".RCT" : ".FPT", ".DBT"}) {
        const bool fpt = QByteArray(extensio) != ".DBT";
        QFile fitxer(CamiLocalExistent(base + QString::fromLatin1(extensio)));
        if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadOnly))
            continue;
        const QByteArray capcalera = fitxer.read(8);
        memo.Existeix = true;
        memo.Mida = fitxer.size();
        if (fpt && capcalera.size() == 8) {
            // An FPT header keeps its block size in bytes 6 and 7, high byte first: 00 40 means
            // 64. A stored 0 is taken as blocks of one byte, as a factor of zero would let every
            // pointer pass. A .DBT file stays at 512.
            const qint64 bloc = quint8(capcalera[6]) << 8 | quint8(capcalera[7]);
            memo.Bloc = bloc > 0 ? bloc : 1;
        }
        return memo;
    }
    return memo;
}

// The number (from 1) of the first memo field whose block lies beyond the memo file; 0 when all
// point inside it (or there is no memo file to test against).
int ComprovaMemosRegistre(const QByteArray& parRegistre, const QByteArray& parDescriptors, int parNombreCamps,
                          const TMemo& parMemo)
{
    if (!parMemo.Existeix)
        return 0;
    int posicio = 1;
    for (int n = 0; n < parNombreCamps; ++n) {
        const char* descriptor = parDescriptors.constData() + 32 * n;
        const int longitud = quint8(descriptor[16]);
        // A character field wider than 255 keeps the high byte of its width in the decimals byte:
        // 44 and 1 give 44 + 256 = 300. The same sum is made in CapcaleraCoherent and
        // ComprovaRegistreDBF, and the three have to agree or the positions drift apart.
        const int amplada = descriptor[11] == 'C' ? longitud + 256 * quint8(descriptor[17]) : longitud;
        if (descriptor[11] == 'M') {
            const QByteArray text = parRegistre.mid(posicio, longitud).trimmed();
            bool esNumero = false;
            const qint64 bloc = text.toLongLong(&esNumero);
            // Blocks count from the start of the file, so with 64-byte blocks in a file of 6400
            // bytes 99 is the last good pointer: 100 * 64 already reaches the end. A blank or zero
            // pointer means no memo, and text that is not a number is passed over.
            if (esNumero && bloc > 0 && bloc * parMemo.Bloc >= parMemo.Mida)
                return n + 1;
        }
        posicio += amplada;
    }
    return 0;
}

// What the engine needs for the records to line up: the descriptors' terminator right before
// the records (or before the back-link), and a record length that is the fields' sum.
bool CapcaleraCoherent(QFile& parFitxer, int parLlargadaCapcalera, int parLlargadaRegistre)
{
    // The caller has already read past the descriptors, so the position is set here; the caller
    // must set its own again afterwards.
    parFitxer.seek(32);
    const QByteArray descriptors = parFitxer.read(parLlargadaCapcalera - 32);
    // The sum starts at 1 for the deletion flag. Three fields of 10, 8 and 1 bytes need the
    // terminator at offset 128, a header of 129 bytes (392 with the back-link) and a record length
    // of 20.
    int suma = 1;
    for (int p = 0; p < descriptors.size(); p += 32) {
        if (descriptors[p] == '\r') {
            const int final = 32 + p + 1;
            return (parLlargadaCapcalera == final || parLlargadaCapcalera == final + kMidaBackLink)
                   && suma == parLlargadaRegistre;
        }
        // A last piece shorter than a descriptor means that no terminator was found where one
        // could stand. Stopping here also keeps the reads at offsets 11 to 17 inside the buffer.
        if (p + 32 > descriptors.size())
            return false;
        const int longitud = quint8(descriptors[p + 16]);
        suma += descriptors[p + 11] == 'C' ? longitud + 256 * quint8(descriptors[p + 17]) : longitud;
    }
    return false;
}

void RegistraTrobada(const QString& parFitxerErrors, const QByteArray& parNom, qint32 parRegistre,
                     const QByteArray& parRegistreDades, int parError, const QByteArray& parCamp = QByteArray())
{
    TErrorDBF error;
    error.Fitxer = parNom;
    error.Registre = parRegistre;
    // The excerpt starts after the deletion flag. Findings about the whole file pass an empty
    // array and get an empty text.
    error.Text = parRegistreDades.mid(1, 40);
    error.Error = parError;
    error.Camp = parCamp;
    AfegeixErrorDBF(parFitxerErrors, error);
}

QString TexteIdioma(int parNumero)
{
    // Only the part before the first '|' of a language text is used. Without M61GLOB the text is
    // empty.
    return M61GLOB ? M61GLOB->Texte(parNumero).section(QLatin1Char('|'), 0, 0) : QString();
}

int PreguntaUsuari(int parTexte, const QString& parArgument1, const QString& parArgument2, int parBotons)
{
    QString text = TexteIdioma(parTexte);
    // A null second argument, not merely an empty one, marks a text with a single placeholder. Two
    // arguments go in with one call, so a percent sign inside the first is not taken for a
    // placeholder.
    text = parArgument2.isNull() ? text.arg(parArgument1) : text.arg(parArgument1, parArgument2);
    return OnMostraMissatgeVerificacio ? OnMostraMissatgeVerificacio(text, 4, parBotons, TexteIdioma(170))
                                       : kResultatCancel;
}

// Opens a company table exclusively, asking to retry while it is in use. False when it stays
// in use (or keeps its memos in the old ".DBT" form) and the user gives up.
bool ObreExclusivaAmbReintent(TM61Taula& parTaula, const QString& parNom, const QString& parSufix)
{
    // Each turn closes the table and sets it up afresh before Obre. The loop ends on success, on
    // any answer but retry, or when only a .DBT memo exists, which a retry would not change. With
    // no message handler PreguntaUsuari answers Cancel, so the loop cannot spin.
    for (;;) {
        try {
            parTaula.Close();
            parTaula.Exclusive = true;
            parTaula.SetSubdir(M61GLOB->CarpetaEmpresa);
            parTaula.SetTableName(parNom + parSufix + QStringLiteral(".DBF"));
            parTaula.Obre();
            return true;
        } catch (const EM72Error&) {
        }
        const QString base = M61GLOB->CarpetaEmpresa + parNom + parSufix;
        if (!ExisteixFitxer(base + QStringLiteral(".FPT"), true) && ExisteixFitxer(base + QStringLiteral(".DBT"), true)) {
            PreguntaUsuari(711, parSufix, QString(), kBotonsCancel);
            return false;
        }
        if (PreguntaUsuari(710, parSufix, DonaProgramaDeFitxer(parNom), kBotonsCancelReintentar) != kResultatReintentar)
            return false;
    }
}

QString TextCamp(TM61Taula& parTaula, const char* parCamp)
{
    return parTaula.FieldByName(QString::fromLatin1(parCamp)).AsString().trimmed();
}

void LiniaEsborrats(QStringList& parLlista, const QString& parFitxer, int parComptador)
{
    // The 20 spaces are the width of "Registros Erróneos: ", so later lines stand under the first.
    const QString prefix = parLlista.isEmpty() ? QStringLiteral("Registros Erróneos: ") : QString(20, QLatin1Char(' '));
    parLlista << prefix + QStringLiteral("BORRADOS DE ") + parFitxer + QStringLiteral(": ") + QString::number(parComptador);
}

}  // namespace

QByteArray CodificaErrorDBF(const TErrorDBF& parError)
{
    // Name at 0 to 8, record at 9 to 12, text at 13 to 53, error at 54 to 57, field at 58 to 68:
    // 69 bytes in all. DescodificaErrorDBF uses the same offsets, so a change has to be made in
    // both.
    QByteArray registre(kMidaErrorDBF, '\0');
    EscriuCadenaCurta(registre, 0, parError.Fitxer, 8);
    Escriu32(registre, 9, parError.Registre);
    EscriuCadenaCurta(registre, 13, parError.Text, 40);
    Escriu32(registre, 54, parError.Error);
    EscriuCadenaCurta(registre, 58, parError.Camp, 10);
    return registre;
}

TErrorDBF DescodificaErrorDBF(const QByteArray& parRegistre)
{
    TErrorDBF error;
    // A short piece yields an empty finding with error 0 instead of a read past the end.
    if (parRegistre.size() < kMidaErrorDBF)
        return error;
    error.Fitxer = LlegeixCadenaCurta(parRegistre, 0, 8);
    error.Registre = qint32(Llegeix32(parRegistre, 9));
    error.Text = LlegeixCadenaCurta(parRegistre, 13, 40);
    error.Error = qint32(Llegeix32(parRegistre, 54));
    error.Camp = LlegeixCadenaCurta(parRegistre, 58, 10);
    return error;
}

int ComprovaRegistreDBF(const QByteArray& parRegistre, const QByteArray& parDescriptors, int parNombreCamps)
{
    if (parRegistre.isEmpty())
        return -1;
    // A deleted record passes whatever its fields hold, so damage already marked deleted is not
    // reported again on the next run.
    if (parRegistre[0] == '*')
        return 0;
    if (parRegistre[0] != ' ')
        return -1;
    int posicio = 1;
    for (int n = 0; n < parNombreCamps && 32 * (n + 1) <= parDescriptors.size(); ++n) {
        const char* descriptor = parDescriptors.constData() + 32 * n;
        const char tipus = descriptor[11];
        const int longitud = quint8(descriptor[16]);
        const int decimals = quint8(descriptor[17]);
        const int amplada = tipus == 'C' ? longitud + 256 * decimals : longitud;
        if (posicio + amplada > parRegistre.size())
            return n + 1;  // the field does not fit in the record
        const QByteArray camp = parRegistre.mid(posicio, amplada);
        bool valid = true;
        switch (tipus) {
        case 'C':
            // Zero bytes pass; any other character below 32 marks the field. The cast matters:
            // where char is signed, accented letters above 127 would be negative and fail.
            for (char c : camp)
                valid = valid && (c == '\0' || quint8(c) >= 32);
            break;
        case 'D':
        case 'M':
            for (char c : camp)
                valid = valid && (EsDigit(c) || c == '/' || c == '-' || c == ' ');
            break;
        case 'L':
            // Only the first byte is judged, and a field of width 0 fails because it has none.
            valid = !camp.isEmpty() && CampLogicValid(camp[0]);
            break;
        case 'N':
            valid = CampNumericValid(camp, decimals);
            break;
        // Other types are not judged, but their width still moves the position on to the next
        // field.
        default:
            break;
        }
        if (!valid)
            return n + 1;
        posicio += amplada;
    }
    return 0;
}

void ComprovaFitxerDBF(const QString& parFitxer, const QString& parFitxerErrors)
{
    const QByteArray nom = NomSenseCarpetaNiExtensio(parFitxer).toLatin1().left(8);
    const QString local = CamiLocalExistent(parFitxer);
    if (local.isEmpty() || !QFileInfo(local).isFile()) {
        // A missing .RCF is passed over in silence; any other missing file is a finding.
        if (QFileInfo(parFitxer).suffix().toUpper() != QLatin1String("RCF")
            && !parFitxer.endsWith(QLatin1String(".RCF"), Qt::CaseInsensitive))
            RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFNoExisteix);
        return;
    }
    QFile fitxer(local);
    if (!fitxer.open(QIODevice::ReadOnly)) {
        RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFNoObert);
        return;
    }
    const QByteArray capcalera = fitxer.read(32);
    if (capcalera.size() < 32) {
        RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFCurt);
        return;
    }
    const quint32 registres = Llegeix32(capcalera, 4);
    const int llargadaCapcalera = Llegeix16(capcalera, 8);
    const int llargadaRegistre = Llegeix16(capcalera, 10);
    // A header of 129 bytes gives (129 - 32) / 32 = 3, the terminator being lost in the division.
    // A header shorter than 64 bytes gives less than 1 and is refused below.
    const int descriptors = (llargadaCapcalera - 32) / 32;
    if (llargadaRegistre < 1 || llargadaRegistre > kMaximRegistre || descriptors < 1 || descriptors > kMaximDescriptors) {
        RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFCapcalera);
        return;
    }
    const QByteArray definicio = fitxer.read(32 * descriptors);
    if (definicio.size() < 32 * descriptors) {
        RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFCurt);
        return;
    }
    // A header whose length disagrees with its descriptors would have every record read shifted.
    if (!CapcaleraCoherent(fitxer, llargadaCapcalera, llargadaRegistre)) {
        RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFCapcalera);
        return;
    }
    // Whole records beyond the count are hidden from every reader.
    if (fitxer.size() - llargadaCapcalera - qint64(registres) * llargadaRegistre >= llargadaRegistre)
        RegistraTrobada(parFitxerErrors, nom, 0, QByteArray(), kErrorDBFCapcalera);
    const TMemo memo = LlegeixMemo(parFitxer);
    // The coherence check has moved the file position, so it is set to the first record again.
    fitxer.seek(llargadaCapcalera);
    // The INT32_MAX limit is there because a finding keeps its record number as qint32, while the
    // header's count is unsigned and can be larger.
    for (quint32 n = 1; n <= registres && n <= quint32(INT32_MAX); ++n) {
        const QByteArray registre = fitxer.read(llargadaRegistre);
        if (registre.size() < llargadaRegistre) {
            // The file ends before the count is reached. One finding is enough, since the records
            // after it would be missing too.
            RegistraTrobada(parFitxerErrors, nom, qint32(n), registre, kErrorDBFCurt);
            break;
        }
        int camp = ComprovaRegistreDBF(registre, definicio, descriptors);
        // Memo pointers are tested only in live records whose fields passed, so a record gives at
        // most one finding.
        if (camp == 0 && registre[0] != '*')
            camp = ComprovaMemosRegistre(registre, definicio, descriptors, memo);
        if (camp != 0)
            RegistraTrobada(parFitxerErrors, nom, qint32(n), registre, kErrorDBFCamp,
                            camp > 0 ? NomCampDescriptor(definicio, camp - 1) : QByteArray());
    }
}

void AlliberaTaulaErrorsDBF()
{
    if (!TaulaErrorsDBF)
        return;
    try {
        EsborraFitxersTaula(*TaulaErrorsDBF);
    } catch (const EM72Error&) {
        // A temporary file left behind harms nothing.
    }
    // Cleared even when the files could not be deleted, because null is what tells the callers
    // that there are no findings.
    TaulaErrorsDBF.reset();
}

void CarregaErrorsDBF(const QString& parFitxerErrors)
{
    QByteArray dades;
    // An empty error file returns before the table is created, so a run without findings leaves
    // TaulaErrorsDBF null.
    if (!CarregaFitxerAStream(parFitxerErrors, dades) || dades.isEmpty())
        return;
    if (!TaulaErrorsDBF) {
        auto taula = std::make_unique<TM61Taula>();
        QString nom;
        taula->CreaTaulaTemporal({{QStringLiteral("FICHERO"), 1, 8, 0},
                                  {QStringLiteral("REGISTRO"), 3, 10, 0},
                                  {QStringLiteral("DESCRIP"), 1, 40, 0},
                                  {QStringLiteral("ERROR"), 1, 20, 0}},
                                 nom, 0);
        taula->Close();
        taula->Exclusive = true;
        taula->Obre();
        TaulaErrorsDBF = std::move(taula);
    }
    TM61Taula& taula = *TaulaErrorsDBF;
    // Takes whole records only: 150 bytes give two findings, and the last 12 bytes are ignored.
    for (int posicio = 0; dades.size() - posicio >= kMidaErrorDBF; posicio += kMidaErrorDBF) {
        const TErrorDBF error = DescodificaErrorDBF(dades.mid(posicio, kMidaErrorDBF));
        taula.Insert();
        taula.FieldByName(QStringLiteral("FICHERO")).SetAsBytes(error.Fitxer);
        taula.FieldByName(QStringLiteral("REGISTRO")).SetAsInteger(error.Registre);
        taula.FieldByName(QStringLiteral("DESCRIP")).SetAsBytes(error.Text);
        // The description and the field's name share the 20 characters of this column; what goes
        // beyond is cut.
        taula.FieldByName(QStringLiteral("ERROR"))
            .SetAsString((TexteIdioma(error.Error) + taula.Descodifica(error.Camp)).left(20));
        taula.Post();
    }
}

QList<TFilaErrorDBF> DonaFilesErrorsDBF(TM61Taula& parErrors)
{
    QList<TFilaErrorDBF> files;
    for (parErrors.First(); !parErrors.Eof(); parErrors.Next())
        files.append({TextCamp(parErrors, "FICHERO"),
                      qint32(parErrors.FieldByName(QStringLiteral("REGISTRO")).AsInteger()),
                      parErrors.FieldByName(QStringLiteral("DESCRIP")).AsString(), TextCamp(parErrors, "ERROR")});
    // The listing has moved the table's cursor, so it goes back to the first finding for the
    // caller.
    parErrors.First();
    return files;
}

void EsborraRegistresErronis(TM61Taula& parErrors, const QString& parExtensio, QStringList& parLlista)
{
    const TM61GLOB& glob = *M61GLOB;
    const bool copia = parExtensio.toUpper() == QLatin1String("RCF");
    const QString carpeta = glob.CarpetaEmpresa;
    const QString temporal = glob.CodiModul + QStringLiteral("___") + glob.LletraUsuari;
    parErrors.First();
    // Each turn handles a run of consecutive findings about one file, so that one opening serves
    // them all. They lie together because CarregaErrorsDBF loads the findings of one file at a
    // time.
    while (!parErrors.Eof()) {
        const QString fitxer = TextCamp(parErrors, "FICHERO");
        TM61Taula taula;
        taula.Exclusive = true;
        taula.SetSubdir(carpeta);
        // A copy is opened under a temporary .DBF name, with its .RCT as the .FPT. Leftovers under
        // that name are deleted first to leave it free for the move.
        if (copia) {
            for (const char* extensio : {".DBF", ".FPT", ".DBT"})
                EsborraFitxer(carpeta + temporal + QString::fromLatin1(extensio), true);
            MouFitxer(carpeta + fitxer + QStringLiteral(".RCF"), carpeta + temporal + QStringLiteral(".DBF"), true);
            MouFitxer(carpeta + fitxer + QStringLiteral(".RCT"), carpeta + temporal + QStringLiteral(".FPT"), true);
            taula.SetTableName(temporal + QStringLiteral(".DBF"));
        } else {
            taula.SetTableName(fitxer + QStringLiteral(".DBF"));
        }
        int comptador = 0;
        try {
            taula.Obre();
        } catch (const EM72Error&) {
            // This step keeps the outer loop moving: the inner loop does not run for a table that
            // is not open, and the same finding would come up forever.
            parErrors.Next();
        }
        while (taula.Active() && !parErrors.Eof() && TextCamp(parErrors, "FICHERO") == fitxer) {
            const long registre = long(parErrors.FieldByName(QStringLiteral("REGISTRO")).AsInteger());
            try {
                // A finding about the whole file, or a record the file no longer holds, deletes
                // nothing: only the record that was found damaged may go.
                VesARegistre(taula, registre);
                if (registre > 0 && DonaRecNo(taula) == registre)
                    taula.Delete();
            } catch (const EM72Error&) {
            }
            ++comptador;
            parErrors.Next();
        }
        if (comptador > 0)
            LiniaEsborrats(parLlista, fitxer + QStringLiteral(".DBF"), comptador);
        // Closed before the moves below, which rename the files the table was using.
        taula.Close();
        if (copia) {
            // The copy gets its names back whether or not it could be opened.
            MouFitxer(carpeta + temporal + QStringLiteral(".DBF"), carpeta + fitxer + QStringLiteral(".RCF"), true);
            MouFitxer(carpeta + temporal + QStringLiteral(".FPT"), carpeta + fitxer + QStringLiteral(".RCT"), true);
            if (ExisteixFitxer(carpeta + temporal + QStringLiteral(".DBT"), true))
                MouFitxer(carpeta + temporal + QStringLiteral(".DBT"), carpeta + fitxer + QStringLiteral(".RCT"), true);
        }
    }
}

QString DonaProgramaDeFitxer(const QString& parNom)
{
    const QString codi = parNom.left(2).toUpper();
    for (const TProgramaModul& programa : kProgrames)
        if (codi == QLatin1String(programa.Codi))
            return QString::fromLatin1(programa.Programa);
    return QString();
}

QString DonaModulImatgesPrograma(int parIndex)
{
    constexpr int nombre = int(std::size(kProgrames));
    return parIndex >= 0 && parIndex < nombre ? QString::fromLatin1(kProgrames[parIndex].ModulImatges) : QString();
}

QString DonaModulPrograma(int parIndex)
{
    constexpr int nombre = int(std::size(kProgrames));
    // An index outside the table gives an empty text, so a caller can count up from 0 until
    // nothing comes back.
    return parIndex >= 0 && parIndex < nombre ? QString::fromLatin1(kProgrames[parIndex].Codi) : QString();
}

bool VerificaFitxersEmpresa(const M61Fitxers& parDefs, const QString& parSufix, QStringList& parLlista,
                            const std::function<void(const QString&)>& parProgres, const QString& parExtensio)
{
    // Findings left by an earlier run go first, or they would be shown as this run's.
    parLlista.clear();
    AlliberaTaulaErrorsDBF();
    const TM61GLOB& glob = *M61GLOB;
    const bool dbf = parExtensio.toUpper() == QLatin1String("DBF");
    // The list runs from slot 17 to the slot before the first one without a name: with 17 to 40
    // filled, darrer ends at 40.
    constexpr int primer = 17;
    int darrer = primer;
    while (darrer < kNombreFitxers && !parDefs[size_t(darrer)].Nom.isEmpty())
        ++darrer;
    --darrer;

    // The first company table stays open exclusively through the scan: nobody opens the company
    // while it is tested.
    TM61Taula primera;
    if (dbf) {
        if (!CalVerificarTaules())
            return true;
        if (!ObreExclusivaAmbReintent(primera, parDefs[primer].Nom, parSufix))
            return false;
        // With client/server data the other tables must be obtainable exclusively too. One that
        // stays in use ends the run before any file is tested.
        if (DadesClientServidor) {
            for (int s = darrer; s > primer; --s) {
                TM61Taula altra;
                if (!ObreExclusivaAmbReintent(altra, parDefs[size_t(s)].Nom, parSufix))
                    return false;
            }
        }
    }

    // Frees the error table on every way out from here, exceptions included.
    struct TAlliberaErrors {
        ~TAlliberaErrors() { AlliberaTaulaErrorsDBF(); }
    } allibera;
    // Runs backwards so that the first table, held exclusively to keep others out, comes last and
    // is released just before its own file is read.
    for (int s = darrer; s >= primer; --s) {
        if (s == primer)
            primera.Close();
        const M61DefFitx& definicio = parDefs[size_t(s)];
        if (parProgres)
            parProgres(TexteIdioma(709) + TexteIdioma(definicio.TextTaula));
        m61::ProcessaMissatgesPendents();
        // Slots 18 and 19 are tested in the company itself but not in a copy.
        if (definicio.Nom.isEmpty() || (!dbf && (s == 18 || s == 19)))
            continue;
        // Each table gets its own error file, made beforehand because AfegeixErrorDBF writes only
        // to one that exists.
        const QString errors = DonaNomFitxerTemporal(glob.CarpetaEmpresa, true);
        if (errors.isEmpty())
            throw EM61TaulaError(QStringLiteral("No se puede crear un fichero temporal en ") + glob.CarpetaEmpresa);
        ComprovaFitxerDBF(glob.CarpetaEmpresa + definicio.Nom + parSufix + '.' + parExtensio, errors);
        CarregaErrorsDBF(errors);
        EsborraFitxer(errors, true);
    }
    if (parProgres)
        parProgres(QString());
    primera.Close();

    if (!TaulaErrorsDBF)
        return true;
    // The inserts are over, so the table is reopened shared before the window gets it.
    TaulaErrorsDBF->Close();
    TaulaErrorsDBF->Exclusive = false;
    TaulaErrorsDBF->Obre();
    const int resultat = OnMostraErrorsDBF ? OnMostraErrorsDBF(*TaulaErrorsDBF) : kResultatCancel;
    if (resultat == kResultatEsborraErronis) {
        EsborraRegistresErronis(*TaulaErrorsDBF, parExtensio, parLlista);
        return true;
    }
    // Continuing leaves the damaged records in place and only notes that there were some. Any
    // answer other than these two counts as cancelling.
    if (resultat == kResultatContinua) {
        parLlista.clear();
        parLlista << QStringLiteral("Registros Erróneos: SI");
        return true;
    }
    return false;
}
