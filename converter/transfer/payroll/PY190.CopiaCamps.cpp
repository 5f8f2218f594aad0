#include "PY190.CopiaCamps.h"

#include "EngineBinding.h"
#include "FieldNumbers.h"

#include <algorithm>
#include <cstring>

bool EsNumeroLiteral190(QByteArrayView parBytes, int parDecimals)
{
    const tNumeroLiteral190 numero = LlegeixNumeroLiteral190(parBytes);
    return numero.Enters > 0 && (numero.Decimals < 0 || (numero.Decimals > 0 && numero.Decimals <= parDecimals))
           && numero.Complet;
}

namespace {

// A number of blanks alone reads as zero. Spaces alone, the commonest, are told first.
bool EsBlanc(QByteArrayView parBytes)
{
    return SonEspais190(parBytes)
           || std::all_of(parBytes.begin(), parBytes.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// What a number field of that width stores for a text assigned to it (the text without the
// blanks around it, right-aligned), read back as the field's amount.
Money ImportGuardat(QByteArrayView parText, const tTRCampLlista& parForma, const TM61Taula& parTreball)
{
    const QString guardat = QString::fromLatin1(SenseEspaisNumero190(parText));
    if (guardat.size() > qsizetype(parForma.Longitud))
        throw ErrorValorNoCap(QString::fromLatin1(parText).trimmed(), QString::fromLatin1(parForma.Nom), parForma.Longitud,
                              parTreball.DonaNomComplet());
    const QString text = guardat.trimmed();
    if (text.isEmpty())
        return Money();
    const std::optional<Money> import = Money::tryFromString(text);
    if (!import)
        throw EM61TaulaError(QStringLiteral("El campo %1 de la tabla %2 no contiene un importe válido: %3")
                                 .arg(QString::fromLatin1(parForma.Nom), parTreball.DonaNomComplet(), text));
    return *import;
}

bool EsNumeric(const TM61Camp& parCamp)
{
    const QChar tipus = parCamp.DataType();
    return tipus == u'N' || tipus == u'F';
}

// A number of the work field's own form: its bytes are what the copy would store.
bool MateixaFormaNumerica(const TM61Camp& parOrigen, const tTRCampLlista& parForma)
{
    return parOrigen.DataType() == u'N' && parOrigen.Size() == int(parForma.Longitud)
           && parOrigen.Decimals() == int(parForma.Decimals);
}

// The copy's ways of storing a field: a text by its text; a number of the same form blank as
// zero, or already as the engine would store it by its bytes; any other number by its amount.
enum class tViaCopia { Text, Zero, Bytes, Import };

tViaCopia ViaCopia(bool parNumeric, bool parMateixaForma, QByteArrayView parNumero, int parDecimals)
{
    if (!parNumeric)
        return tViaCopia::Text;
    if (parMateixaForma) {
        if (EsBlanc(parNumero))
            return tViaCopia::Zero;
        if (EsNumeroLiteral190(parNumero, parDecimals))
            return tViaCopia::Bytes;
    }
    return tViaCopia::Import;
}

}  // namespace

Money ImportComCopiat190(const TM61Camp& parOrigen, const tTRCampLlista& parForma, const TM61Taula& parTreball)
{
    const bool mateixaForma = MateixaFormaNumerica(parOrigen, parForma);
    const QByteArrayView numero = mateixaForma ? parOrigen.BytesDelRegistre() : QByteArrayView();
    switch (ViaCopia(EsNumeric(parOrigen), mateixaForma, numero, parForma.Decimals)) {
    case tViaCopia::Text:
        return ImportGuardat(CodificaCodePage(parOrigen.AsString(), parTreball.PaginaCodi()), parForma, parTreball);
    case tViaCopia::Zero: return Money();
    case tViaCopia::Bytes: return ImportGuardat(numero, parForma, parTreball);
    case tViaCopia::Import: break;
    }
    std::array<char, 32> text;
    return ImportGuardat(TextImport(parOrigen.AsMoney(), parForma.Decimals, text), parForma, parTreball);
}

tComprovacioCopiats190::tComprovacioCopiats190(TM61Taula& parOrigen, std::span<const tTRCampLlista> parFormes)
    : fMotor(parOrigen.Binding())
{
    if (parFormes.empty())
        return;
    fBase = parOrigen.DonaCampMotor(QString::fromLatin1(parFormes.front().Nom));
    const char* base = fMotor.f4ptr(fBase);
    qsizetype inici = 0, fi = 0;
    bool memo = false;
    for (const tTRCampLlista& forma : parFormes) {
        TM61Camp camp = parOrigen.FieldByName(QString::fromLatin1(forma.Nom));
        const qsizetype pos = fMotor.f4ptr(parOrigen.DonaCampMotor(QString::fromLatin1(forma.Nom))) - base;
        inici = std::min(inici, pos);
        fi = std::max(fi, pos + qsizetype(camp.Size()));
        memo = memo || camp.IsMemo();
        const bool numeric = EsNumeric(camp);
        const bool mateixaForma = MateixaFormaNumerica(camp, forma);
        fCamps.push_back({std::move(camp), &forma, pos, numeric, mateixaForma});
    }
    // A memo's text is not in the record's bytes: such fields are checked at every record.
    if (!memo) {
        fIniciBloc = inici;
        fAmpladaBloc = fi - inici;
    }
}

void tComprovacioCopiats190::Comprova(const TM61Taula& parTreball)
{
    if (fCamps.empty())
        return;
    const char* origen = fMotor.f4ptr(fBase);
    // A worker's months mostly repeat their concepts: bytes checked before pass again.
    const QByteArrayView bloc(origen + fIniciBloc, fAmpladaBloc);
    if (fAmpladaBloc > 0 && fDarrerBloc.has_value() && bloc == QByteArrayView(*fDarrerBloc))
        return;
    for (const tCamp& camp : fCamps) {
        // A number of the work field's form, blank or as stored, always fits: nearly every one.
        const QByteArrayView numero =
            camp.MateixaForma ? QByteArrayView(origen + camp.Pos, camp.Origen.Size()) : QByteArrayView();
        const tViaCopia via = ViaCopia(camp.Numeric, camp.MateixaForma, numero, camp.Forma->Decimals);
        if (via != tViaCopia::Zero && via != tViaCopia::Bytes)
            (void)ImportComCopiat190(camp.Origen, *camp.Forma, parTreball);
    }
    if (fAmpladaBloc > 0)
        fDarrerBloc = bloc.toByteArray();
}

tCopiaCamps190::tCopiaCamps190(TM61Taula& parOrigen, TM61Taula& parDesti, const QStringList& parCamps)
    : fMotorOrigen(parOrigen.Binding()), fMotorDesti(parDesti.Binding())
{
    if (parCamps.isEmpty())
        return;
    fBaseOrigen = parOrigen.DonaCampMotor(parCamps.first());
    fBaseDesti = parDesti.DonaCampMotor(parCamps.first());
    const char* baseOrigen = fMotorOrigen.f4ptr(fBaseOrigen);
    const char* baseDesti = fMotorDesti.f4ptr(fBaseDesti);
    const bool mateixaPagina = parOrigen.PaginaCodi() == parDesti.PaginaCodi();
    for (const QString& nom : parCamps) {
        tCamp camp(parOrigen.FieldByName(nom), parDesti.FieldByName(nom));
        camp.PosOrigen = fMotorOrigen.f4ptr(parOrigen.DonaCampMotor(nom)) - baseOrigen;
        camp.PosDesti = fMotorDesti.f4ptr(parDesti.DonaCampMotor(nom)) - baseDesti;
        camp.Amplada = camp.Origen.Size();
        const QChar tipus = camp.Origen.DataType();
        camp.Numeric = EsNumeric(camp.Origen);
        const bool mateixCamp = tipus == camp.Desti.DataType() && camp.Origen.Size() == camp.Desti.Size()
                                && camp.Origen.Decimals() == camp.Desti.Decimals();
        camp.MateixaForma = camp.Numeric ? mateixCamp : mateixCamp && tipus == u'C' && mateixaPagina;
        camp.Decimals = camp.Desti.Decimals();
        fCamps.push_back(std::move(camp));
    }
    for (size_t i = 0; i < fCamps.size(); ++i) {
        const tCamp& camp = fCamps[i];
        if (camp.MateixaForma && !fTrams.empty() && fTrams.back().PerBytes && fTrams.back().Fi - fTrams.back().Primer < kCampsTram) {
            tTram& tram = fTrams.back();
            if (tram.PosOrigen + tram.Amplada == camp.PosOrigen && tram.PosDesti + tram.Amplada == camp.PosDesti) {
                tram.Fi = i + 1;
                tram.Amplada += camp.Amplada;
                continue;
            }
        }
        fTrams.push_back({i, i + 1, camp.PosOrigen, camp.PosDesti, camp.Amplada, camp.MateixaForma,
                          camp.MateixaForma ? camp.Amplada : qsizetype(camp.Desti.Size()),
                          camp.MateixaForma || (!camp.Origen.IsMemo() && !camp.Desti.IsMemo()), {}, {}});
    }
    for (tTram& tram : fTrams)
        if (tram.PerBytes)
            tram.AmpladaDesti = tram.Amplada;
}

bool tCopiaCamps190::NumeroEspais(const tCamp& parCamp, const char* parOrigen)
{
    if (!parCamp.Numeric || parCamp.Zero.isEmpty())
        return false;
    const char* bytes = parOrigen + parCamp.PosOrigen;
    const qsizetype amplada = parCamp.Amplada;
    // A number ends in a digit: the last byte tells most of them apart at once.
    return amplada > 0 && bytes[amplada - 1] == ' ' && SonEspais190(QByteArrayView(bytes, amplada));
}

bool tCopiaCamps190::ValorPla(const tCamp& parCamp, const char* parOrigen)
{
    const char* bytes = parOrigen + parCamp.PosOrigen;
    const char* fi = bytes + parCamp.Amplada;
    if (parCamp.Numeric)
        return fi[-1] != ' ' && EsNumeroLiteral190(QByteArrayView(bytes, parCamp.Amplada), parCamp.Decimals);
    // Printable ASCII reads back as itself in every code page the tables use.
    return std::all_of(bytes, fi, [](char c) { return c >= 0x20 && c <= 0x7e; });
}

void tCopiaCamps190::Copia()
{
    if (fCamps.empty())
        return;
    const char* origen = fMotorOrigen.f4ptr(fBaseOrigen);
    char* desti = fMotorDesti.f4ptr(fBaseDesti);
    for (tTram& tram : fTrams) {
        const char* bytesOrigen = origen + tram.PosOrigen;
        char* bytesDesti = desti + tram.PosDesti;
        const size_t amplada = size_t(tram.Amplada);
        if (tram.Repetible && !tram.DarrerOrigen.empty() && std::memcmp(bytesOrigen, tram.DarrerOrigen.data(), amplada) == 0) {
            std::memcpy(bytesDesti, tram.DarrerDesti.data(), tram.DarrerDesti.size());
            continue;
        }
        if (!tram.PerBytes) {
            CopiaCamp(fCamps[tram.Primer], origen, desti);
        } else {
            std::memcpy(bytesDesti, bytesOrigen, amplada);
            // A field whose stored form is not what its assignment would store is assigned again.
            for (size_t i = tram.Primer; i < tram.Fi; ++i) {
                tCamp& camp = fCamps[i];
                if (NumeroEspais(camp, origen))
                    std::memcpy(desti + camp.PosDesti, camp.Zero.constData(), size_t(camp.Zero.size()));
                else if (!ValorPla(camp, origen))
                    CopiaCamp(camp, origen, desti);
            }
        }
        if (tram.Repetible) {
            tram.DarrerOrigen.assign(bytesOrigen, amplada);
            tram.DarrerDesti.assign(bytesDesti, size_t(tram.AmpladaDesti));
        }
    }
}

void tCopiaCamps190::CopiaCamp(tCamp& parCamp, const char* parOrigen, char* parDesti)
{
    const QByteArrayView numero(parOrigen + parCamp.PosOrigen, parCamp.Amplada);
    switch (ViaCopia(parCamp.Numeric, parCamp.MateixaForma, numero, parCamp.Decimals)) {
    case tViaCopia::Text: parCamp.Desti.SetAsString(parCamp.Origen.AsString()); return;
    case tViaCopia::Zero:
        if (parCamp.Zero.isEmpty()) {
            parCamp.Desti.SetAsMoney(Money());
            parCamp.Zero = parCamp.Desti.AsBytes();
        } else {
            // The field's whole width as the engine stored it the first time.
            std::memcpy(parDesti + parCamp.PosDesti, parCamp.Zero.constData(), size_t(parCamp.Zero.size()));
        }
        return;
    case tViaCopia::Bytes:
        // Right-aligned it is already what the engine would store.
        if (numero.back() != ' ')
            std::memcpy(parDesti + parCamp.PosDesti, numero.data(), size_t(numero.size()));
        else
            parCamp.Desti.SetAsByteView(numero);
        return;
    case tViaCopia::Import: parCamp.Desti.SetAsMoney(parCamp.Origen.AsMoney()); return;
    }
}
