/*
 * Turns column layouts into tagged bytes and back, and works out file names, default widths and
 * display formats. The writer gathers version and columns in one list value, then appends the
 * condition and the images option; the reader walks the bytes in that same order with a cursor
 * that only moves forward. Damaged bytes surface as EDisposicioColumnes, which the reader lets
 * through for the list but swallows for the two trailing values. Nothing here opens a file:
 * callers pass and receive the bytes.
 */
#include "ColumnLayouts.h"

#include "ComponentStream.h"

#include <QtEndian>

namespace {

const QString kEntradaVersioCNG = QStringLiteral("VERSION");

// The string kinds of the layout's writer: short and long Windows-1252, UTF-8 beyond ASCII.
TValorStream CadenaDisposicioCNG(const QString& parText)
{
    TValorStream valor;
    bool ascii = true;
    for (QChar c : parText)
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii) {
        valor.Tipus = TTipusValor::vaUTF8String;
        valor.Bytes = parText.toUtf8();
        return valor;
    }
    // Every character is below 0x80 here, so Latin-1 loses nothing and gives one byte per
    // character.
    valor.Bytes = parText.toLatin1();
    // The short kind has a single length byte: 255 characters still fit, 256 need the long kind.
    valor.Tipus = valor.Bytes.size() <= 255 ? TTipusValor::vaString : TTipusValor::vaLString;
    return valor;
}

// The few value kinds a layout holds, read with every length checked against what remains.
class LectorDisposicioCNG {
public:
    explicit LectorDisposicioCNG(const QByteArray& parBytes) : fBytes(parBytes) {}

    bool AlFinal() const { return fPos >= fBytes.size(); }
    quint8 MiraTipus() const
    {
        // Looks without moving, since Cadena reads the kind byte itself. At the end of the bytes
        // it throws, so a list without its end mark fails instead of looping.
        Necessita(1);
        return quint8(fBytes.at(fPos));
    }
    void Espera(TTipusValor parTipus)
    {
        if (Byte() != quint8(parTipus))
            Falla();
    }
    QString Cadena()
    {
        TValorStream valor;
        valor.Tipus = TTipusValor(Byte());
        switch (valor.Tipus) {
        case TTipusValor::vaString: valor.Bytes = Bytes(Byte()); break;
        case TTipusValor::vaLString:
        case TTipusValor::vaUTF8String: valor.Bytes = Bytes(Longitud()); break;
        // The stored length counts UTF-16 units of two bytes. Longitud returns 64 bits, so
        // doubling even the largest length cannot overflow before Bytes checks it.
        case TTipusValor::vaWString: valor.Bytes = Bytes(Longitud() * 2); break;
        default: Falla();
        }
        return valor.Cadena();
    }
    qint32 Enter()
    {
        switch (TTipusValor(Byte())) {
        // The cast brings back the sign: byte FF is -1, not 255.
        case TTipusValor::vaInt8: return qint8(Byte());
        case TTipusValor::vaInt16: return qFromLittleEndian<qint16>(Bytes(2).constData());
        case TTipusValor::vaInt32: return qFromLittleEndian<qint32>(Bytes(4).constData());
        default: Falla();
        }
    }
    bool Boolea()
    {
        switch (TTipusValor(Byte())) {
        case TTipusValor::vaTrue: return true;
        case TTipusValor::vaFalse: return false;
        default: Falla();
        }
    }

private:
    [[noreturn]] static void Falla() { throw EDisposicioColumnes(QStringLiteral("Configuración de columnas dañada")); }
    void Necessita(qint64 parN) const
    {
        // Comparing with what remains, rather than adding parN to fPos, keeps a huge length from
        // overflowing the check.
        if (parN < 0 || parN > fBytes.size() - fPos)
            Falla();
    }
    quint8 Byte()
    {
        Necessita(1);
        return quint8(fBytes.at(fPos++));
    }
    qint64 Longitud()
    {
        const qint32 n = qFromLittleEndian<qint32>(Bytes(4).constData());
        if (n < 0)
            Falla();
        return n;
    }
    QByteArray Bytes(qint64 parN)
    {
        Necessita(parN);
        const QByteArray bytes = fBytes.mid(fPos, parN);
        fPos += parN;
        return bytes;
    }
    // A reference, not a copy: the caller's array must outlive the reader.
    const QByteArray& fBytes;
    qint64 fPos = 0;
};

}  // namespace

QString NomFitxerColumnes(const QString& parCarpetaDades, int parSlot, const QString& parNomTaula,
                          const QString& parCodiPrograma, const QString& parPrefixFitxers, QChar parLletraUsuari,
                          bool parFinestraCerca)
{
    // Characters 3 to 5 are mid(2, 3), so a name "ABCDEF" contributes "CDE" and a shorter one
    // whatever it has left.
    const QString taula = parSlot == 0 ? parCodiPrograma : parPrefixFitxers + parNomTaula.mid(2, 3);
    // The folder is joined as it comes and must already end in its separator. A blank user letter
    // trims to nothing and leaves a name without a letter.
    return parCarpetaDades + taula + QString(parLletraUsuari).trimmed()
           + (parFinestraCerca ? QStringLiteral(".CNB") : QStringLiteral(".CNG"));
}

QByteArray EscriuDisposicioColumnes(const QList<TColumnaDisposicio>& parColumnes, const QString& parCondicio,
                                    bool parImatges)
{
    TValorStream llista;
    llista.Tipus = TTipusValor::vaList;
    // Must be the first entry: the reader accepts it only while no column has been kept, and
    // without it would rescale the widths.
    llista.Llista << CadenaDisposicioCNG(kEntradaVersioCNG) << TValorStream::DeEnter(2);
    // The letter case of the name is the only record of whether a column is fixed.
    for (const TColumnaDisposicio& columna : parColumnes)
        llista.Llista << CadenaDisposicioCNG(columna.Fixa ? columna.Camp.toLower() : columna.Camp.toUpper())
                      << TValorStream::DeEnter(columna.Amplada);
    QByteArray bytes;
    bytes.reserve(1000);
    EscriuValorStream(bytes, llista);
    EscriuValorStream(bytes, CadenaDisposicioCNG(parCondicio));
    EscriuValorStream(bytes, TValorStream::DeBoolea(parImatges));
    return bytes;
}

TDisposicioLlegida LlegeixDisposicioColumnes(const QByteArray& parBytes,
                                             const std::function<bool(const QString&)>& parEsCamp,
                                             int parAmpladaClient, bool parSenseColumnes)
{
    TDisposicioLlegida disposicio;
    LectorDisposicioCNG lector(parBytes);
    lector.Espera(TTipusValor::vaList);
    int total = 0;
    while (lector.MiraTipus() != quint8(TTipusValor::vaNull)) {
        const QString nom = lector.Cadena();
        // Read before the name is judged, so that skipping an unknown field leaves the cursor at
        // the next entry.
        const qint32 amplada = lector.Enter();
        if (!parEsCamp(nom)) {
            if (disposicio.Columnes.isEmpty() && nom.compare(kEntradaVersioCNG, Qt::CaseInsensitive) == 0 && amplada >= 2)
                disposicio.VersioActual = true;
            // A field the table no longer has is dropped without failing the rest of the layout,
            // and its width does not enter the total.
            continue;
        }
        TColumnaDisposicio columna;
        columna.Camp = nom.toUpper();
        // Integer division truncates: an older width of 70 becomes 80, and 64 becomes 73.
        columna.Amplada = disposicio.VersioActual ? amplada : amplada * 8 / 7;
        total += columna.Amplada;
        // The total includes this column and every kept one before it, fixed or not. With a client
        // width of 400 the limit is 370: lower-case columns of 200, 150 and 100 reach 200, 350 and
        // 450, so the third is not fixed.
        columna.Fixa = nom != nom.toUpper() && total < parAmpladaClient - 30;
        if (columna.Fixa)
            ++disposicio.ColumnesFixes;
        disposicio.Columnes << columna;
    }
    lector.Espera(TTipusValor::vaNull);
    // Checked before the trailing values, so an empty layout is refused whatever follows the list.
    if (disposicio.Columnes.isEmpty() && !parSenseColumnes)
        throw EDisposicioColumnes(QStringLiteral("Hay 0 Columnas"));
    // Files of older writers end after the list, or before the images option.
    try {
        // Each value is stored as soon as it is read: if only the images option is missing, the
        // condition is kept and Imatges stays false.
        disposicio.Condicio = lector.Cadena();
        disposicio.Imatges = lector.Boolea();
    } catch (const EDisposicioColumnes&) {
    }
    return disposicio;
}

int AmpladaColumnaDefecte(int parLongitud, int parAmpladaB, int parAmpladaTitol, bool parCampTag)
{
    const int titol = parAmpladaTitol + (parCampTag ? 16 : 0);
    // With B 7 and a title of 80, length 10 gives 70 < 80 and so 87, or 103 for a tag field;
    // length 20 gives 147.
    if (parLongitud * parAmpladaB < titol)
        return titol + parAmpladaB;
    return parLongitud * parAmpladaB + parAmpladaB;
}

QString FormatNumericCamp(int parTipus, int parDecimals, bool parEuros)
{
    QString format;
    if (parTipus >= 1 && parTipus <= 4)
        format = QStringLiteral("#############");
    else if (parTipus >= 5 && parTipus <= 12)
        format = QStringLiteral("###,###,###,###");
    // Added to the integer part: type 5 with 2 decimals gives "###,###,###,###0.##;;#". With no
    // decimals the integer pattern stands alone.
    if (parDecimals > 0 && parTipus >= 1 && parTipus <= 8)
        format += QStringLiteral("0.") + QString(parDecimals, u'#') + QStringLiteral(";;#");
    if (parTipus >= 9 && parTipus <= 12) {
        // Euros ignore parDecimals. Otherwise 4 decimals leave "0.##", and 2 or fewer add nothing.
        if (parEuros)
            format += QStringLiteral("0.00;;#");
        else if (parDecimals > 2)
            format += QStringLiteral("0.") + QString(parDecimals - 2, u'#');
    }
    return format;
}
