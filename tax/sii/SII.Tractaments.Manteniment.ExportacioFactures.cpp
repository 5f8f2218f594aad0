/*
 * Writes the issued or received invoice book of one company and month as a semicolon-separated
 * text with a header, one row per invoice and a totals row. The run checks the answers, reads the
 * records joined to their VAT lines, and spreads the lines of each invoice over a fixed number of
 * columns, adding to per-column totals as it goes. The totals row must therefore be built after
 * the last record. Header, record and totals are produced by separate functions that have to agree
 * on the number and order of columns.
 */
#include "SII.Tractaments.Manteniment.ExportacioFactures.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "SII.Defs.Varini.h"
#include "SII.Processos.Envio.h"
#include "SiiVersionColumns.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <vector>

namespace {

// These two limits set the column groups of the header, the records and the totals alike. An
// issued row has 8 leading fields, sections of 47, 35 and 47, and 2 states, 139 in all; a received
// row has 7 + 6*7 + 6*5 + 2 = 81.
constexpr int cLiniesSubjectes = 6;
constexpr int cLiniesExemptes = 7;

// One VAT line of an invoice. In the issued book a line numbered 50 or more is an exempt one, and
// there QuotaIVA and QuotaReq hold amounts not subject to VAT instead of quotas.
struct tLinia {
    QString Tipus;
    int Numero = 0;
    Money TipusIVA, Base, QuotaIVA, TipusReq, QuotaReq, PercentAGP, ImportAGP;
    QString TipusNoExempt, Causa;
};

// An invoice with its lines in the order of the query, by type and then number; the section
// writers rely on that order to fill the columns. The fields belonging to the other book stay at
// their defaults.
struct tRegistre {
    QString Numero, Periode, NIF, Nom, TipusFactura, Estat, Contrast;
    QDate DataFactura, DataOperacio, DataComptable;
    Money QuotaDeduible;
    std::vector<tLinia> Linies;
};

// Sums of one section by position.
struct tTotalsSeccio {
    std::array<Money, cLiniesSubjectes> Base{}, Quota{}, QuotaReq{}, ImportAGP{};
    std::array<Money, cLiniesExemptes> BaseExempta{};
    Money Article7i14, Localitzacio;
};

// Zero leaves the field empty.
QString ImportOBuit(const Money& parImport)
{
    return parImport.isZero() ? QString() : FormataImportSII(parImport);
}

// A missing date gives an empty field, not a placeholder.
QString Data(const QDate& parData)
{
    return parData.isValid() ? parData.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// The position of the letter in the list selects the text, so the order of the list must follow
// the order of the texts: "E" is at 3 and gives 62533. An empty, longer or unknown state gives an
// empty field.
QString TexteEstat(const QString& parEstat)
{
    static const char* estats = "PCIEBX";
    const QString estat = parEstat.trimmed().toUpper();
    const int index = estat.size() == 1 ? int(QByteArray(estats).indexOf(estat.at(0).toLatin1())) : -1;
    return index >= 0 ? TexteSII(62530 + index) : QString();
}

// Same lookup as TexteEstat with its own list: "P" gives 62540 and "3" gives 62543.
QString TexteContrast(const QString& parContrast)
{
    static const char* estats = "P12345";
    const QString estat = parContrast.trimmed().toUpper();
    const int index = estat.size() == 1 ? int(QByteArray(estats).indexOf(estat.at(0).toLatin1())) : -1;
    return index >= 0 ? TexteSII(62540 + index) : QString();
}

// Accumulates one row. The separator follows the field instead of preceding it, so the last field
// has one too, as in the headers, and Buits(n) advances exactly n columns.
class tLiniaCSV {
public:
    void Camp(const QString& parValor) { fText += parValor + u';'; }
    void Buits(int parNombre)
    {
        for (int i = 0; i < parNombre; ++i)
            fText += u';';
    }
    void Fi() { fText += QStringLiteral("\r\n"); }
    const QString& Text() const { return fText; }

private:
    QString fText;
};

// ---- Headers

const char* const cSeccionsEmeses[] = {"(Factura)", "(Servicio)", "(Bienes)"};

QString CapcaleraEmeses()
{
    QString text = QStringLiteral("Nº Serie  + Nº Factura;Ejercicio;Periodo;Fecha Expedición;Fecha Operacion;"
                                  "NIF Destinatario;Nombre o Razón Social Destinatario;Tipo de factura;");
    for (int s = 0; s < 3; ++s) {
        const QString seccio = QString::fromLatin1(cSeccionsEmeses[s]);
        // The services section has no equivalence surcharge columns; GravaSeccioEmesa and
        // LiniaTotals make the same exception for section 1.
        const bool ambRecarrec = s != 1;
        text += seccio + QStringLiteral(" Tipo No Exenta;");
        for (int i = 1; i <= cLiniesSubjectes; ++i) {
            const QString n = QString::number(i);
            // The rate title of the first section differs from the other two, which add "(%)".
            text += seccio + (s == 0 ? QStringLiteral(" Tipo Impositivo ") : QStringLiteral(" Tipo Impositivo(%) ")) + n
                    + u';' + seccio + QStringLiteral(" Base Imponible ") + n + u';' + seccio
                    + QStringLiteral(" Cuota Repercutida ") + n + u';';
            if (ambRecarrec)
                text += seccio + QStringLiteral(" Tipo de Recargo de Equivalencia ") + n + u';' + seccio
                        + QStringLiteral(" Cuota Recargo Equivalencia ") + n + u';';
        }
        for (int i = 1; i <= cLiniesExemptes; ++i)
            text += seccio + QStringLiteral(" Base Imponible Sujeta / Exenta ") + QString::number(i) + u';' + seccio
                    + QStringLiteral(" Causa Exenta ") + QString::number(i) + u';';
        text += seccio + QStringLiteral(" Importe no sujeto por artículo 7, 14, otros;") + seccio
                + QStringLiteral(" Importe no sujeto por reglas de localización;");
    }
    return text + QStringLiteral("Estado;Estado Cuadre;\r\n");
}

QString CapcaleraRebudes()
{
    QString text = QStringLiteral("Nº Serie  + Nº Factura;Ejercicio;Periodo;Fecha Registro Contable;NIF Emisor;"
                                  "Nombre o Razón Social Factura Emisor;Cuota Deducible;");
    for (int i = 1; i <= cLiniesSubjectes; ++i) {
        const QString n = QString::number(i);
        // arg replaces every %1 in the text, so one call numbers all seven titles; the bare "(%)"
        // is not a place marker and stays as it is.
        text += QStringLiteral("(NO ISP) Tipo Impositivo %1;(NO ISP) Base Imponible %1;(NO ISP) Cuota Soportada %1;"
                               "(NO ISP) Tipo de Recargo de Equivalencia %1;(NO ISP) Cuota Recargo Equivalencia %1;"
                               "(NO ISP) Porcentaje Compensacion REAGYP(%) %1;(NO ISP) Importe Compensacion REAGYP %1;")
                    .arg(n);
    }
    for (int i = 1; i <= cLiniesSubjectes; ++i)
        text += QStringLiteral("(ISP) Tipo Impositivo(%) %1;(ISP) Base Imponible %1;(ISP) Cuota Soportada %1;"
                               "(ISP) Tipo Recargo Equivalencia(%) %1;(ISP) Cuota Recargo Equivalencia %1;")
                    .arg(QString::number(i));
    return text + QStringLiteral("Estado;Estado Cuadre;\r\n");
}

// ---- Records

void GravaSeccioEmesa(const tRegistre& parRegistre, int parSeccio, tLiniaCSV& parLinia, tTotalsSeccio& parTotals)
{
    // Sections 0, 1 and 2 take the lines of type F, P and T, in the same order as the titles of
    // cSeccionsEmeses.
    const QString codi = QString(QLatin1Char("FPT"[parSeccio]));
    const bool ambRecarrec = parSeccio != 1;
    std::vector<const tLinia*> subjectes, exemptes;
    for (const tLinia& linia : parRegistre.Linies) {
        if (linia.Tipus != codi)
            continue;
        // Lines past the columns of the book are left out.
        if (linia.Numero < 50 && subjectes.size() < cLiniesSubjectes)
            subjectes.push_back(&linia);
        else if (linia.Numero >= 50 && exemptes.size() < cLiniesExemptes)
            exemptes.push_back(&linia);
    }
    // The row has a single field for this type, so it comes from the first subject line.
    parLinia.Camp(subjectes.empty() ? QString() : subjectes.front()->TipusNoExempt.trimmed());
    for (size_t i = 0; i < cLiniesSubjectes; ++i) {
        if (i >= subjectes.size()) {
            // Unused positions still take their full width, otherwise the later columns would
            // slide out from under their titles.
            parLinia.Buits(ambRecarrec ? 5 : 3);
            continue;
        }
        const tLinia& l = *subjectes[i];
        parLinia.Camp(ImportOBuit(l.TipusIVA));
        parLinia.Camp(ImportOBuit(l.Base));
        parLinia.Camp(ImportOBuit(l.QuotaIVA));
        // Totals are added in the same pass as the fields, so lines left out above do not count in
        // them either.
        parTotals.Base[i] += l.Base;
        parTotals.Quota[i] += l.QuotaIVA;
        if (ambRecarrec) {
            parLinia.Camp(ImportOBuit(l.TipusReq));
            parLinia.Camp(ImportOBuit(l.QuotaReq));
            parTotals.QuotaReq[i] += l.QuotaReq;
        }
    }
    for (size_t i = 0; i < cLiniesExemptes; ++i) {
        if (i >= exemptes.size()) {
            parLinia.Buits(2);
            continue;
        }
        const tLinia& l = *exemptes[i];
        // The services' exempt bases are written even when zero.
        parLinia.Camp(parSeccio == 1 ? FormataImportSII(l.Base) : ImportOBuit(l.Base));
        parLinia.Camp(l.Causa.trimmed());
        parTotals.BaseExempta[i] += l.Base;
    }
    // The first exempt line carries the section's amounts not subject.
    const Money article7i14 = exemptes.empty() ? Money() : exemptes.front()->QuotaIVA;
    const Money localitzacio = exemptes.empty() ? Money() : exemptes.front()->QuotaReq;
    // Without an exempt line both amounts are zero and their fields are empty, but they are still
    // written to keep the width.
    parLinia.Camp(ImportOBuit(article7i14));
    parLinia.Camp(ImportOBuit(localitzacio));
    parTotals.Article7i14 += article7i14;
    parTotals.Localitzacio += localitzacio;
}

// Writes the lines of type I (reverse charge) or F (the rest) side by side, up to six, and adds
// them to the totals by position. Unlike the issued book there is no exempt part, so line numbers
// play no role beyond their order.
void GravaSeccioRebuda(const tRegistre& parRegistre, bool parInversio, tLiniaCSV& parLinia, tTotalsSeccio& parTotals)
{
    const QString codi = parInversio ? QStringLiteral("I") : QStringLiteral("F");
    size_t escrites = 0;
    for (const tLinia& l : parRegistre.Linies) {
        if (l.Tipus != codi || escrites == cLiniesSubjectes)
            continue;
        parLinia.Camp(ImportOBuit(l.TipusIVA));
        parLinia.Camp(ImportOBuit(l.Base));
        parLinia.Camp(ImportOBuit(l.QuotaIVA));
        parLinia.Camp(ImportOBuit(l.TipusReq));
        parLinia.Camp(ImportOBuit(l.QuotaReq));
        parTotals.Base[escrites] += l.Base;
        parTotals.Quota[escrites] += l.QuotaIVA;
        parTotals.QuotaReq[escrites] += l.QuotaReq;
        if (!parInversio) {
            parLinia.Camp(ImportOBuit(l.PercentAGP));
            parLinia.Camp(ImportOBuit(l.ImportAGP));
            parTotals.ImportAGP[escrites] += l.ImportAGP;
        }
        ++escrites;
    }
    // Fills the rest of the group in one go: with 2 lines written, 4 * 7 = 28 empty fields, or 4 *
    // 5 = 20 for reverse charge.
    parLinia.Buits(int(cLiniesSubjectes - escrites) * (parInversio ? 5 : 7));
}

// Builds the row of one invoice. parTotals and parTotalDeduible are running sums, so each record
// must pass through here exactly once. The year printed is the one given by the caller, not one
// read from the record.
QString LiniaRegistre(const tRegistre& parRegistre, bool parEmeses, const QString& parExercici,
                      std::array<tTotalsSeccio, 3>& parTotals, Money& parTotalDeduible)
{
    tLiniaCSV linia;
    linia.Camp(parRegistre.Numero.trimmed());
    linia.Camp(parExercici);
    linia.Camp(parRegistre.Periode.trimmed());
    if (parEmeses) {
        linia.Camp(Data(parRegistre.DataFactura));
        linia.Camp(Data(parRegistre.DataOperacio));
        linia.Camp(parRegistre.NIF.trimmed());
        // The name is cut to its first 10 characters, here and in the received book.
        linia.Camp(parRegistre.Nom.trimmed().left(10));
        linia.Camp(parRegistre.TipusFactura.trimmed());
        for (int s = 0; s < 3; ++s)
            GravaSeccioEmesa(parRegistre, s, linia, parTotals[s]);
    } else {
        linia.Camp(Data(parRegistre.DataComptable));
        linia.Camp(parRegistre.NIF.trimmed());
        linia.Camp(parRegistre.Nom.trimmed().left(10));
        // Written as an amount even when zero, unlike the line amounts, which are left empty.
        linia.Camp(FormataImportSII(parRegistre.QuotaDeduible));
        parTotalDeduible += parRegistre.QuotaDeduible;
        // The received book uses the first two totals, ordinary and reverse charge; the third
        // stays at zero and LiniaTotals does not print it.
        GravaSeccioRebuda(parRegistre, false, linia, parTotals[0]);
        GravaSeccioRebuda(parRegistre, true, linia, parTotals[1]);
    }
    linia.Camp(TexteEstat(parRegistre.Estat));
    linia.Camp(TexteContrast(parRegistre.Contrast));
    linia.Fi();
    return linia.Text();
}

// Totals with the same point as the records, zero written "0".
QString LiniaTotals(bool parEmeses, const std::array<tTotalsSeccio, 3>& parTotals, const Money& parTotalDeduible)
{
    tLiniaCSV linia;
    if (parEmeses) {
        // Skips the identification fields; from here each empty field stands for a column that
        // cannot be summed, such as a type, a rate or an exemption cause.
        linia.Buits(8);
        for (int s = 0; s < 3; ++s) {
            const tTotalsSeccio& t = parTotals[s];
            linia.Buits(1);
            for (int i = 0; i < cLiniesSubjectes; ++i) {
                linia.Buits(1);
                linia.Camp(FormataImportSII(t.Base[i]));
                linia.Camp(FormataImportSII(t.Quota[i]));
                if (s != 1) {
                    linia.Buits(1);
                    linia.Camp(FormataImportSII(t.QuotaReq[i]));
                }
            }
            for (int i = 0; i < cLiniesExemptes; ++i) {
                linia.Camp(FormataImportSII(t.BaseExempta[i]));
                linia.Buits(1);
            }
            linia.Camp(FormataImportSII(t.Article7i14));
            linia.Camp(FormataImportSII(t.Localitzacio));
        }
    } else {
        // Six empty fields bring the deductible total under its title, the seventh.
        linia.Buits(6);
        linia.Camp(FormataImportSII(parTotalDeduible));
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < cLiniesSubjectes; ++i) {
                const tTotalsSeccio& t = parTotals[s];
                linia.Buits(1);
                linia.Camp(FormataImportSII(t.Base[i]));
                linia.Camp(FormataImportSII(t.Quota[i]));
                linia.Buits(1);
                linia.Camp(FormataImportSII(t.QuotaReq[i]));
                if (s == 0) {
                    linia.Buits(1);
                    linia.Camp(FormataImportSII(t.ImportAGP[i]));
                }
            }
    }
    // The two state columns. The row is closed by hand because an empty row follows it.
    linia.Buits(2);
    return linia.Text() + QStringLiteral("\r\n\r\n");
}

// Reads the month's records, newest identifier first, each with its lines. The query returns one
// row per line with the record's fields repeated, and the loop folds these rows back into records.
// The join is an inner one, so a record without lines does not appear.
std::vector<tRegistre> LlegeixRegistres(DbConnection& parConnexio, bool parEmeses, int parEmpresa, const QString& parPeriode)
{
    // The lines are in the table of the same name with an "A" added, joined by R_ID.
    const QString taula = DonaPrefixTaulesSII() + (parEmeses ? QStringLiteral("SIIA") : QStringLiteral("SIIB"));
    const QString campsPropis = parEmeses ? QStringLiteral("R.R_FECH_FAC, R.R_FECH_OPE, R.R_TIP_FAC, L.R_TIPO_NOEX, L.R_CAUSA_EX")
                                          : QStringLiteral("R.R_FECH_CON, R.R_CUOTA_DED, L.R_POR_AGP, L.R_IMP_AGP");
    // A version-1.0 book has no R_PER_IVA: the period is the month of the record's date.
    const QString periode = ExpressioPeriodeIVASII(parConnexio, taula, QStringLiteral("R"), !parEmeses);
    // The same period expression is selected and filtered on, so the printed period is the one
    // asked for. The order matters twice: R_ID keeps the rows of a record together, and R_LINEA
    // decides the columns its lines take.
    const QString sql = QStringLiteral("SELECT R.R_ID, ") + periode
                        + QStringLiteral(" AS R_PER_IVA, R.R_NUM_FAC, R.R_CON_NIF, R.R_CON_NOM, R.R_ESTADO, "
                                         "R.R_CONTRASTE, L.R_TIPO, L.R_LINEA, L.R_TIPO_IVA, L.R_BI, L.R_CUOTA_IVA, "
                                         "L.R_TIPO_REQ, L.R_CUOTA_REQ, ")
                        + campsPropis + QStringLiteral("\r\nFROM ") + taula + QStringLiteral(" R\r\nJOIN ") + taula
                        + QStringLiteral("A L ON L.R_ID=R.R_ID\r\nWHERE (R.R_EMPRESA=:pEMPRESA) AND (") + periode
                        + QStringLiteral("=:pPERIODE) \r\nORDER BY R.R_ID DESC, L.R_TIPO, L.R_LINEA");
    tSIICursor files(parConnexio.Open(sql, DbParams({{QStringLiteral("pEMPRESA"), parEmpresa},
                                                     {QStringLiteral("pPERIODE"), parPeriode}})));
    std::vector<tRegistre> registres;
    qint64 idActual = -1;
    for (; files.Actiu(); files.Seguent()) {
        const qint64 id = files.Enter(QStringLiteral("R_ID"));
        // A change of identifier starts a new record. The test for an empty list makes the first
        // row open one whatever its identifier, so that back() below has a record to return.
        if (id != idActual || registres.empty()) {
            idActual = id;
            tRegistre r;
            r.Numero = files.Text(QStringLiteral("R_NUM_FAC"));
            r.Periode = files.Text(QStringLiteral("R_PER_IVA"));
            r.NIF = files.Text(QStringLiteral("R_CON_NIF"));
            r.Nom = files.Text(QStringLiteral("R_CON_NOM"));
            r.Estat = files.Text(QStringLiteral("R_ESTADO"));
            r.Contrast = files.Text(QStringLiteral("R_CONTRASTE"));
            if (parEmeses) {
                r.DataFactura = files.Data(QStringLiteral("R_FECH_FAC"));
                r.DataOperacio = files.Data(QStringLiteral("R_FECH_OPE"));
                r.TipusFactura = files.Text(QStringLiteral("R_TIP_FAC"));
            } else {
                r.DataComptable = files.Data(QStringLiteral("R_FECH_CON"));
                r.QuotaDeduible = files.Import(QStringLiteral("R_CUOTA_DED"));
            }
            registres.push_back(r);
        }
        // Runs for every row, including the one that opened the record, since that row also
        // carries its first line.
        tLinia l;
        l.Tipus = files.Retallat(QStringLiteral("R_TIPO"));
        l.Numero = int(files.Enter(QStringLiteral("R_LINEA")));
        l.TipusIVA = files.Import(QStringLiteral("R_TIPO_IVA"));
        l.Base = files.Import(QStringLiteral("R_BI"));
        l.QuotaIVA = files.Import(QStringLiteral("R_CUOTA_IVA"));
        l.TipusReq = files.Import(QStringLiteral("R_TIPO_REQ"));
        l.QuotaReq = files.Import(QStringLiteral("R_CUOTA_REQ"));
        if (parEmeses) {
            l.TipusNoExempt = files.Text(QStringLiteral("R_TIPO_NOEX"));
            l.Causa = files.Text(QStringLiteral("R_CAUSA_EX"));
        } else {
            l.PercentAGP = files.Import(QStringLiteral("R_POR_AGP"));
            l.ImportAGP = files.Import(QStringLiteral("R_IMP_AGP"));
        }
        registres.back().Linies.push_back(l);
    }
    return registres;
}

// Accepts a two-character month: "03" passes, while "3", "13" and "1T" do not. The width matters
// because the value is compared as text with the period in the query.
bool PeriodeValid(const QString& parPeriode)
{
    bool ok = false;
    const int mes = parPeriode.toInt(&ok);
    return ok && parPeriode.size() == 2 && mes >= 1 && mes <= 12;
}

// The name is joined to the folder as its last component, so a separator in it would send the file
// to another folder.
bool NomValid(const QString& parNom)
{
    return !parNom.trimmed().isEmpty() && !parNom.contains(u'/') && !parNom.contains(u'\\') && parNom != QLatin1String("..")
           && parNom != QLatin1String(".");
}

}  // namespace

// Proposes the month before the working date, padded to two digits as PeriodeValid requires: a day
// in March gives "02", and one in January gives "12". The year is not part of the result.
QString TSIIExportacio::PeriodePerDefecte(const QDate& parDataTreball)
{
    const int mes = parDataTreball.month() == 1 ? 12 : parDataTreball.month() - 1;
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// Gives for example FRECIBIDAS03; the extension is left for DonaFitxerDesti to add.
QString TSIIExportacio::NomArxiuPerDefecte(bool parFacturesEmeses, const QString& parPeriode)
{
    return (parFacturesEmeses ? QStringLiteral("FEMITIDAS") : QStringLiteral("FRECIBIDAS")) + parPeriode.trimmed();
}

// Turns the folder chosen in the tree into a path that can be opened. The tree's own prefix is
// removed first, so "DESKTOP\DRIVES\C:\ZLINE72\" becomes "C:\ZLINE72\", and only then can the
// drive letter be recognised.
QString TSIIExportacio::DonaFitxerDesti(const tSIIRespostesExportacio& parRespostes)
{
    QString carpeta = parRespostes.CarpetaDesti.trimmed();
    const QString arbre = QStringLiteral("DESKTOP\\DRIVES\\");
    if (carpeta.startsWith(arbre, Qt::CaseInsensitive))
        carpeta = carpeta.mid(arbre.size());
    // A path without a drive letter skips the conversion and is used as it was given.
    if (carpeta.size() >= 2 && carpeta.at(1) == u':')
        carpeta = winpaths::toLocal(carpeta);
    return QDir(carpeta).filePath(parRespostes.NomArxiuDesti.trimmed() + QStringLiteral(".csv"));
}

// Returns the path of the file written, or an empty string on any failure or when there is nothing
// to export. parInteraccio may be null, in which case the empty result is the one sign of it.
QString TSIIExportacio::ExecutaProces(const tSIIRespostesExportacio& parRespostes, const QString& parExercici,
                                      DbConnection& parConnexio, tSIIInteraccio* parInteraccio)
{
    const QString periode = parRespostes.Periode.trimmed();
    // Both answers are checked before the database is read, and the file is opened last, so a
    // refused answer or a month without records does not touch an existing file.
    if (!PeriodeValid(periode)) {
        if (parInteraccio)
            parInteraccio->MostraError(100, TexteSII(62512).arg(periode));
        return QString();
    }
    if (!NomValid(parRespostes.NomArxiuDesti)) {
        if (parInteraccio)
            parInteraccio->MostraError(100, TexteSII(62513).arg(parRespostes.NomArxiuDesti));
        return QString();
    }
    const std::vector<tRegistre> registres =
        LlegeixRegistres(parConnexio, parRespostes.FacturesEmeses, parRespostes.NumeroEmpresa, periode);
    if (registres.empty()) {
        if (parInteraccio)
            parInteraccio->MostraInformacio(100, TexteSII(62510));
        return QString();
    }
    QString text = parRespostes.FacturesEmeses ? CapcaleraEmeses() : CapcaleraRebudes();
    // Zeroed here and filled by LiniaRegistre, one entry per section.
    std::array<tTotalsSeccio, 3> totals{};
    Money totalDeduible;
    for (const tRegistre& registre : registres)
        text += LiniaRegistre(registre, parRespostes.FacturesEmeses, parExercici, totals, totalDeduible);
    text += LiniaTotals(parRespostes.FacturesEmeses, totals, totalDeduible);

    const QString fitxer = DonaFitxerDesti(parRespostes);
    // Characters the code page lacks become "?", as a spreadsheet would show them anyway.
    const QByteArray bytes = CodificaCodePageSubstituint(text, CodePage::Windows1252);
    QFile sortida(fitxer);
    // An existing file of that name is replaced. No folder is created, so a missing one ends here,
    // and a write that stores fewer bytes than asked is reported in the same way as a failed open.
    if (!sortida.open(QIODevice::WriteOnly | QIODevice::Truncate) || sortida.write(bytes) != bytes.size()) {
        if (parInteraccio)
            parInteraccio->MostraError(100, TexteSII(62511).arg(QFileInfo(fitxer).path()));
        return QString();
    }
    return fitxer;
}
