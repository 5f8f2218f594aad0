/*
 * Builds the fixed-width request for payment reference numbers that goes to one bank, and applies
 * the bank's answer to the tax returns. On the way out, tTXSolicitudNRC::Registres picks the
 * companies by their account's bank, formats a detail per flagged return, and wraps the details in
 * a header and trailer that Bytes encodes. On the way back, tTXRecepcioNRC::Executa checks the
 * header, then cuts each detail at the same offsets DetallSolicitudNRC wrote and updates the
 * matching return. Both directions share ModelsNRC, the period rule and the key condition, so a
 * change to a field width or key must be made on both sides.
 */
#include "TX.Processos.NRC_B.h"

#include "CodePages.h"
#include "CompaniesCommon.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TX.Defs.VarTX.h"

#include <QDomDocument>

namespace {

constexpr int cLongitudRegistre = 256;
// 256 characters plus CR LF. Reception steps through the file by this size, so every record must
// encode to one byte per character.
constexpr int cBytesRegistre = cLongitudRegistre + 2;

// Left-aligned text field: overlong text loses its end, short text is filled on the right.
QString dreta(const QString& parText, int parLongitud, QChar parFarciment = u' ')
{
    return parText.left(parLongitud).leftJustified(parLongitud, parFarciment);
}

// Right-aligned field: overlong text loses its beginning, so "12345" in 4 places gives "2345" and
// "49" with zeros gives "0049".
QString esquerra(const QString& parText, int parLongitud, QChar parFarciment)
{
    return parText.right(parLongitud).rightJustified(parLongitud, parFarciment);
}

QString zeros(qint64 parValor, int parLongitud)
{
    // The sign takes the first place of the field and the digits fill the rest: -1234 in 12 places
    // is "-00000001234".
    if (parValor < 0)
        return u'-' + esquerra(QString::number(-parValor), parLongitud - 1, u'0');
    return esquerra(QString::number(parValor), parLongitud, u'0');
}

// Rounds to two decimals before the integer division, which would otherwise just drop the smaller
// units; 12.50 gives 1250.
qint64 centims(const Money& parImport)
{
    return parImport.roundedTo(2).units() / (Money::UnitsPerWhole / 100);
}

// The annual period "AN" travels as "0A"; Executa turns it back when it reads the answer. Other
// periods, such as "1T" or "02", keep their two characters.
QString periodeFitxer(const QString& parPeriode)
{
    return parPeriode == QLatin1String("AN") ? QStringLiteral("0A") : esquerra(parPeriode, 2, u'0');
}

// An instalment period serves only model 202; any other period every model but 202.
bool periodeServeixModel(const QString& parModel, const QString& parPeriode)
{
    // Both sides must agree: "1P" with "202" is true == true, "1T" with "303" is false == false,
    // while "1P" with "303" fails.
    return parPeriode.endsWith(u'P') == (parModel == QLatin1String("202"));
}

bool dataPosada(const QVariant& parData)
{
    const QDate data = parData.toDate();
    // 30 December 1899 is day zero of OLE dates, so a stored zero date counts as no date, like a
    // null one.
    return !parData.isNull() && data.isValid() && data != QDate(1899, 12, 30);
}

// Supplies the three parameters named in cCondicioDeclaracio; the names here and there must stay
// identical.
tM72Opcions clauDeclaracio(int parEmpresa, const QString& parPeriode, int parNumDec)
{
    tM72Opcions p;
    p.fPosaValorOpcio(QStringLiteral("pD_EMPRESA"), parEmpresa);
    p.fPosaValorOpcio(QStringLiteral("pD_PERIODO"), parPeriode);
    p.fPosaValorOpcio(QStringLiteral("pD_NUM_DEC"), parNumDec);
    return p;
}

// Model 202's returns are kept under their instalment codes "1P" to "3P": request and reception
// look them up under the code chosen, as they were created.
const QString cCondicioDeclaracio = QStringLiteral("WHERE (D_EMPRESA=:pD_EMPRESA) AND (D_PERIODO=:pD_PERIODO) AND (D_NUM_DEC=:pD_NUM_DEC)");

}  // namespace

// The order decides the order of details within each company. The codes are also joined into SQL
// as table names ("TX303") and column names ("E_303"), so each entry needs both to exist.
const QStringList& ModelsNRC()
{
    static const QStringList models = {QStringLiteral("111"), QStringLiteral("115"), QStringLiteral("123"),
                                       QStringLiteral("130"), QStringLiteral("131"), QStringLiteral("202"),
                                       QStringLiteral("303"), QStringLiteral("200")};
    return models;
}

QString RegistreNRC(const QString& parText)
{
    return dreta(parText, cLongitudRegistre);
}

QString CompteNRC(const QString& parIBAN)
{
    const QString iban = parIBAN.trimmed();
    // Only a 24-character text beginning with "ES" loses its first four characters; an account
    // already stored as 20 digits passes through whole.
    return iban.size() == 24 && iban.startsWith(QLatin1String("ES"), Qt::CaseInsensitive) ? iban.mid(4) : iban;
}

QString PrefixIBANNRC(const QString& parIBAN)
{
    const QString iban = parIBAN.trimmed();
    // Four blanks keep the field's width, so accounts without a Spanish prefix don't shift what
    // follows.
    return iban.size() == 24 && iban.startsWith(QLatin1String("ES"), Qt::CaseInsensitive) ? iban.left(4)
                                                                                          : QStringLiteral("    ");
}

QString BancDeCompteNRC(const QString& parIBAN)
{
    const QString compte = parIBAN.trimmed();
    // In "ES" + 2 check digits + account, the bank starts at the fifth character; a shorter text
    // is taken as an account without prefix, which starts with the bank.
    return compte.size() < 24 ? compte.left(4) : compte.mid(4, 4);
}

QString NomArxiuNRC(const QString& parBanc, const QDate& parData)
{
    // Bank "0049" on 5 March gives "00490503.TXT"; the year is not part of the name.
    return parBanc.trimmed() + parData.toString(QStringLiteral("ddMM")) + QStringLiteral(".TXT");
}

// ---- The ordering suffix

namespace {

const QString cVersioOrdenantNRC = QStringLiteral("40.A");

QString identificadorOrdenant(const QString& parBanc)
{
    // The bank is padded to 4 so that "49" and "0049" reach the same stored setting.
    return QStringLiteral("TXNRC") + esquerra(parBanc.trimmed(), 4, u'0');
}

// Falls back to the main thread's context, and to an empty user when there is none either.
QString usuari(tM72DadesDeThread* parContext)
{
    tM72DadesDeThread* context = parContext ? parContext : ThreadPrincipal();
    return context ? context->LUsuari() : QString();
}

}  // namespace

QString LlegeixOrdenantNRC(const QString& parBanc, tM72DadesDeThread* parContext)
{
    QDomDocument document;
    if (!CarregaDocumentConfiguracio(tM72tc_Si_Empresa, identificadorOrdenant(parBanc), usuari(parContext), parContext,
                                     document))
        return cSufixNRCPerDefecte;
    const QDomElement arrel = document.documentElement();
    if (arrel.isNull() || arrel.tagName() != QLatin1String("dlgcfg"))
        return cSufixNRCPerDefecte;
    const QString versio = arrel.firstChildElement(QStringLiteral("version")).text().trimmed();
    const QString ordenant = arrel.firstChildElement(QStringLiteral("ORDENANTE")).text().trimmed();
    // Versions are compared as text: "39.Z" is accepted, "40.B" is later than the known one and
    // yields the default suffix.
    if (versio.isEmpty() || versio > cVersioOrdenantNRC || ordenant.isEmpty())
        return cSufixNRCPerDefecte;
    return esquerra(ordenant, 3, u'0');
}

void GravaOrdenantNRC(const QString& parBanc, const QString& parSufix, tM72DadesDeThread* parContext)
{
    QDomDocument document;
    InicialitzaDocumentXML(document);
    QDomElement arrel = document.createElement(QStringLiteral("dlgcfg"));
    document.appendChild(arrel);
    // The element names must match those LlegeixOrdenantNRC looks for. The suffix is stored
    // trimmed but unpadded; reading pads it, so "7" comes back as "007" and a blank one as the
    // default.
    for (const auto& [nom, valor] : {std::pair{QStringLiteral("version"), cVersioOrdenantNRC},
                                     std::pair{QStringLiteral("ORDENANTE"), parSufix.trimmed()}}) {
        QDomElement element = document.createElement(nom);
        element.appendChild(document.createTextNode(valor));
        arrel.appendChild(element);
    }
    GravaDocumentConfiguracio(tM72tc_Si_Empresa, identificadorOrdenant(parBanc), usuari(parContext), parContext, document);
}

// ---- The list

QStringList RegistresFitxerNRC(const QByteArray& parContingut)
{
    QStringList registres;
    for (qsizetype pos = 0; pos < parContingut.size(); pos += cBytesRegistre)
        registres << DescodificaCodePage(parContingut.mid(pos, cBytesRegistre), CodePage::Windows1252);
    return registres;
}

QStringList LiniesLlistaNRC(const QString& parRegistre, int parAmplada)
{
    const QString linia = parRegistre.trimmed();
    if (linia.size() <= parAmplada)
        return {linia};
    // A 200-character line at width 140 gives a row of 140 and one of 63 ("..." and 60
    // characters). The second row is cut to the width too; a full 256-character record fits whole
    // from width 130 up.
    return {linia.left(parAmplada), (QStringLiteral("...") + linia.mid(parAmplada)).left(parAmplada)};
}

tM72TaulaMemoria& CreaTaulaLlistaNRC(std::unique_ptr<tM72ConnexioTemporal>& parConnexio, const QStringList& parRegistres,
                                     int parAmplada)
{
    tM72DefTaula definicio;
    definicio.Nom = QStringLiteral("TXVIR");
    definicio.TipusBaseDades = tM72BD_Temporal;
    definicio.TitolFitxeriCamps = 0;
    definicio.DefCamps = std::make_shared<tM72DefinicioCamps>();
    AfegeixCamps(*definicio.DefCamps, {QStringLiteral("L_LINEA")}, tCaracter, parAmplada, 0, d_Total);
    // The previous holder goes before the new table is made, so references to a table from an
    // earlier call must no longer be used.
    parConnexio.reset();
    tM72TaulaMemoria& taula = CreaTaulaTemporal(parConnexio, definicio, false);
    for (const QString& registre : parRegistres)
        for (const QString& linia : LiniesLlistaNRC(registre, parAmplada)) {
            taula.Append();
            taula.SetFieldValue(0, linia);
            taula.Post();
        }
    // Leaves the table on its first row rather than on the last one appended.
    taula.First();
    return taula;
}

// ---- Records

QString CapcaleraSolicitudNRC(const QString& parNIFPresentador, const QString& parSufix, const QString& parIBANPresentador,
                              const QString& parArxiu, const QString& parBanc, const QDate& parData)
{
    const QString data = parData.toString(QStringLiteral("yyyyMMdd"));
    QString r = QStringLiteral("021");
    // Identity field at offsets 3 to 32, such as "B12345678-001" and blanks.
    // ValidaCapcaleraRecepcio finds the suffix after the hyphen and compares it padded to 3, so it
    // should arrive here already padded.
    r += dreta(parNIFPresentador.trimmed() + u'-' + parSufix, 30);
    r += u'1';
    r += esquerra(CompteNRC(parIBANPresentador), 20, u' ');
    r += dreta(parArxiu, 20);
    // Lands at offset 74, where ValidaCapcaleraRecepcio reads the bank.
    r += esquerra(parBanc.trimmed(), 4, u'0');
    r += data + QStringLiteral("EI") + data + QStringLiteral("DR02");
    r += QString(11, u' ');
    r += PrefixIBANNRC(parIBANPresentador);
    return RegistreNRC(r);
}

// Appends fields in file order, so each width fixes the offset of all later ones. Executa relies
// on model at 7, period at 14, NIF at 18, account at 99 and IBAN prefix at 189.
QString DetallSolicitudNRC(int parNumero, const QString& parModel, int parExercici, const QString& parPeriode,
                           const QString& parNIF, const QString& parNom, const QString& parLletres, const Money& parImport,
                           const QString& parIBAN)
{
    QString r = QStringLiteral("05");
    r += zeros(parNumero, 5);
    r += dreta(parModel, 3);
    // An annual return carries the year before the company's exercise: "AN" in exercise 2019
    // writes "2018", while "1T" writes "2019".
    r += esquerra(QString::number(parPeriode == QLatin1String("AN") ? parExercici - 1 : parExercici), 4, u' ');
    r += periodeFitxer(parPeriode);
    r += QStringLiteral("EI");
    r += dreta(TreuAccents(parNIF.trimmed()), 9);
    r += dreta(parNom.trimmed(), 38);
    r += dreta(parLletres.trimmed(), 4);
    r += QStringLiteral("00000");
    r += zeros(centims(parImport), 12);
    r += QString(12, u'0') + u'0';
    r += esquerra(CompteNRC(parIBAN), 20, u' ');
    // These blanks cover offsets 119 to 188, the area in which the answer brings the NRC (140 to
    // 161) and the error code (162 to 166).
    r += QString(70, u' ');
    r += PrefixIBANNRC(parIBAN);
    return RegistreNRC(r);
}

QString PeuSolicitudNRC(int parDetalls, qint64 parTotalCentims)
{
    // The first count includes header and trailer: three details give "00005" and then "00003".
    return RegistreNRC(QStringLiteral("08") + zeros(parDetalls + 2, 5) + zeros(parDetalls, 5) + zeros(parTotalCentims, 12));
}

QByteArray tTXSolicitudNRC::Bytes(const QStringList& parRegistres)
{
    QByteArray bytes;
    // Each record is squared to 256 again, so a shortened or hand-made list still produces records
    // of equal length.
    for (const QString& r : parRegistres)
        bytes += CodificaCodePageSubstituint(RegistreNRC(r), CodePage::Windows1252) + "\r\n";
    return bytes;
}

// Works in two passes: it first loads the bank's companies into memory, then queries one return
// per company and model. The details are collected before the header and trailer because the
// trailer needs their count and total.
QStringList tTXSolicitudNRC::Registres()
{
    Detalls = 0;
    tM72DadesDeThread& context = ContextDeclaracions(Context);
    DbConnection& connexio = context.GetConnexioEmpresa();
    const int exercici = context.ValorINI(QStringLiteral("I_EJERCIC")).toInt();
    const QString banc = esquerra(Banc.trimmed(), 4, u'0');
    QStringList detalls;
    qint64 total = 0;
    struct tEmpresa {
        int Numero;
        QString NIF, Nom, Lletres, IBAN;
        QVariantMap Camps;
    };
    QList<tEmpresa> empreses;
    {
        auto q = connexio.Open(QStringLiteral("SELECT * FROM TXEMP ORDER BY E_NUMERO"));
        while (q->Next()) {
            const QString iban = q->Value(QStringLiteral("E_IBAN_BCO")).toString().trimmed();
            // The bank is compared in code because its position depends on how the account is
            // stored.
            if (BancDeCompteNRC(iban) != banc)
                continue;
            tEmpresa e{q->Value(QStringLiteral("E_NUMERO")).toInt(), q->Value(QStringLiteral("E_NIF")).toString(),
                       q->Value(QStringLiteral("E_NOMBRE")).toString(), q->Value(QStringLiteral("E_LETRAS")).toString(), iban,
                       {}};
            // Keeps each model's flag from the company row; "S" means the company files that
            // model.
            for (const QString& model : ModelsNRC())
                e.Camps.insert(model, q->Value(QStringLiteral("E_") + model).toString().trimmed());
            empreses << e;
        }
    }
    for (const tEmpresa& e : empreses) {
        for (const QString& model : ModelsNRC()) {
            // Skipping here also avoids querying a return table for a model the period can't
            // belong to.
            if (!periodeServeixModel(model, Periode) || e.Camps.value(model).toString() != QLatin1String("S"))
                continue;
            QString tipus;
            QString casella;
            DonaCasellaResultatModel(model, tipus, casella);
            if (casella.trimmed().isEmpty())
                casella = QStringLiteral("0");
            auto q = connexio.Open(QStringLiteral("SELECT D_FECHA, D_SOL_NRC, ") + casella + QStringLiteral(" AS RESULTADO FROM TX")
                                       + model + u' ' + cCondicioDeclaracio,
                                   clauDeclaracio(e.Numero, Periode, NumDeclaracio));
            // A return qualifies only if it exists, has its date set and is flagged "S" as asking
            // for an NRC.
            if (!q->Next() || !dataPosada(q->Value(0)) || q->Value(1).toString().trimmed() != QLatin1String("S"))
                continue;
            const Money import = Money::fromVariant(q->Value(2));
            detalls << DetallSolicitudNRC(detalls.size() + 1, model, exercici, Periode, e.NIF.toUpper(), e.Nom, e.Lletres,
                                          import, e.IBAN);
            // Adds the same rounded cents that the detail shows, so the trailer equals the sum of
            // the written amounts.
            total += centims(import);
        }
    }
    Detalls = int(detalls.size());
    // Without details there is no header or trailer either: the caller gets an empty list.
    if (detalls.isEmpty())
        return {};
    QStringList registres{CapcaleraSolicitudNRC(context.ValorINI(QStringLiteral("I_NIF_PRES")).toString(), Sufix,
                                                context.ValorINI(QStringLiteral("I_IBAN_BCO")).toString(), Arxiu, banc, Data)};
    registres << detalls << PeuSolicitudNRC(Detalls, total);
    return registres;
}

// The checks run in order and the first failure decides the code.
int ValidaCapcaleraRecepcio(const QByteArray& parCapcalera, const QString& parNIFPresentador, const QString& parBanc,
                            const QString& parSufix)
{
    // A header shorter than a full record becomes an empty text and so ends as code 2. The request
    // itself also gives 2, since it begins "021" and has "1" in that place.
    const QString r = parCapcalera.size() < cBytesRegistre ? QString() : DescodificaCodePage(parCapcalera, CodePage::Windows1252);
    if (r.mid(2, 1) != QLatin1String("2"))
        return 2;
    if (r.mid(3, 9).trimmed() != parNIFPresentador.trimmed())
        return 3;
    if (r.mid(74, 4) != esquerra(parBanc.trimmed(), 4, u'0'))
        return 4;
    const QString ordenant = r.mid(3, 30);
    const int guio = ordenant.indexOf(u'-');
    // In "B12345678-001" the hyphen is at 9 and the suffix is read from 10; a field without a
    // hyphen is refused as well.
    if (guio < 0 || ordenant.mid(guio + 1, 3) != esquerra(parSufix.trimmed(), 3, u'0'))
        return 5;
    return 0;
}

int tTXRecepcioNRC::ValidaCapcalera(const QByteArray& parContingut) const
{
    tM72DadesDeThread& context = ContextDeclaracions(Context);
    return ValidaCapcaleraRecepcio(parContingut.left(cBytesRegistre), context.ValorINI(QStringLiteral("I_NIF_PRES")).toString(),
                                   esquerra(Banc.trimmed(), 4, u'0'), Sufix);
}

// Every record that doesn't match a pending return is passed over without error, so Registres may
// exceed Actualitzades. The header is checked before the transaction opens.
int tTXRecepcioNRC::Executa(const QByteArray& parContingut)
{
    Registres = 0;
    Actualitzades = 0;
    MissatgeError.clear();
    tM72DadesDeThread& context = ContextDeclaracions(Context);
    DbConnection& connexio = context.GetConnexioEmpresa();
    const QString banc = esquerra(Banc.trimmed(), 4, u'0');
    const int codi = ValidaCapcalera(parContingut);
    if (codi != 0)
        return codi;
    try {
        DbTransactionScope transaccio(connexio);
        // Starts after the header and takes complete records only; leftover bytes at the end are
        // ignored.
        for (qsizetype pos = cBytesRegistre; pos + cBytesRegistre <= parContingut.size(); pos += cBytesRegistre) {
            ++Registres;
            const QString r = DescodificaCodePage(parContingut.mid(pos, cBytesRegistre), CodePage::Windows1252);
            QString periode = r.mid(14, 2);
            if (periode == QLatin1String("0A"))
                periode = QStringLiteral("AN");
            // Rebuilds the account from its two fields. An account without prefix has four blanks
            // in front, so its bank is still at offset 4, and trimming later restores the stored
            // form.
            const QString iban = r.mid(189, 4) + r.mid(99, 20);
            if (r.left(2) != QLatin1String("05") || periode != Periode || iban.mid(4, 4) != banc)
                continue;
            const QString model = r.mid(7, 3);
            // The model names a table: only the models an NRC is asked for.
            if (!ModelsNRC().contains(model) || !periodeServeixModel(model, Periode))
                continue;
            const QString nif = r.mid(18, 9).trimmed();
            // Blank or non-numeric text converts to 0, which counts as no error.
            const int error = r.mid(162, 5).trimmed().toInt();
            // A refusal is stored in the NRC's own field: code 123 gives "*** ERROR 123 ***".
            const QString nrc = error != 0 ? QStringLiteral("*** ERROR %1 ***").arg(error) : r.mid(140, 22);
            int empresa = 0;
            {
                tM72Opcions p;
                p.fPosaValorOpcio(QStringLiteral("pE_NIF"), nif);
                auto q = connexio.Open(QStringLiteral("SELECT E_NUMERO, E_IBAN_BCO FROM TXEMP WHERE (E_NIF=:pE_NIF)"), p);
                // The NIF alone isn't enough: the company's stored account must also equal the one
                // in the record.
                if (!q->Next() || q->Value(1).toString().trimmed() != iban.trimmed())
                    continue;
                empresa = q->Value(0).toInt();
            }
            const tM72Opcions clau = clauDeclaracio(empresa, Periode, NumDeclaracio);
            {
                auto q = connexio.Open(QStringLiteral("SELECT D_FECHA, D_SOL_NRC FROM TX") + model + u' ' + cCondicioDeclaracio,
                                       clau);
                // The same conditions as in the request, tested again because the return may have
                // changed since the file was sent.
                if (!q->Next() || !dataPosada(q->Value(0)) || q->Value(1).toString().trimmed() != QLatin1String("S"))
                    continue;
            }
            // Starts from the key's parameters because the UPDATE uses the same condition.
            tM72Opcions valors = clau;
            valors.fPosaValorOpcio(QStringLiteral("pD_NRC"), nrc);
            // Clearing the flag takes the return out of later requests, after an error too. A
            // repeated record, or the same file read again, then finds nothing to update.
            valors.fPosaValorOpcio(QStringLiteral("pD_SOL_NRC"), QString());
            connexio.ExecSQL(QStringLiteral("UPDATE TX") + model + QStringLiteral(" SET D_NRC=:pD_NRC, D_SOL_NRC=:pD_SOL_NRC ")
                                 + cCondicioDeclaracio,
                             valors);
            ++Actualitzades;
        }
        transaccio.Commit();
    } catch (const EM72Error& error) {
        // The connection's own message is preferred; the exception's text serves when that is
        // empty.
        MissatgeError = connexio.LastError().Message.isEmpty() ? error.Missatge() : connexio.LastError().Message;
        // None of the updates counted so far remain, so the count returns to zero; Registres keeps
        // the number of records read.
        Actualitzades = 0;
        return -1;
    }
    return 0;
}
