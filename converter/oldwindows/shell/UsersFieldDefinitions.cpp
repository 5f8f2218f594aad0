/*
 * Fills the field lists of the users table and of the user report table, one row for each Afegeix
 * call. A small helper holds the target list and the program name, and its methods expand a short
 * code into the group of rows that belongs to it. Conditions on the program name add rows at fixed
 * places, so two programs can get different layouts from the same code. UsersFile.cpp creates,
 * compares and rebuilds the table from these rows in their order, and finds the fields again by
 * name, so a renamed row must be renamed there too.
 */
#include "UsersFieldDefinitions.h"

#include "FieldDictionary.h"
#include "M61VGLOB.h"

#include <initializer_list>

namespace {

// Entry types of the old typed edit used by these tables.
constexpr quint8 kDefText = 0;
// TipusEstructuraDefinicio in UsersFile.cpp knows 0, 14 and 16; this number takes its default
// branch, where the decimals choose between integer and real.
constexpr quint8 kDefNumero = 1;
constexpr quint8 kDefData = 14;
constexpr quint8 kDefMemo = 16;

// Grid access: not a column, a read-only column, an editable column.
constexpr quint8 kSenseColumna = 0;
constexpr quint8 kColumnaLectura = 1;
constexpr quint8 kColumnaEditable = 2;

// Keeps a reference to the list, which must outlive the helper, and its own copy of the program
// name.
class TDefinicionsUsuaris {
public:
    TDefinicionsUsuaris(TCampoDefs& parCamps, const QString& parPrograma) : fCamps(parCamps), fPrograma(parPrograma) {}

    // Exact, case-sensitive comparison. An empty program name matches none of the names passed
    // here, so such a list gets the unconditional rows alone.
    bool Es(std::initializer_list<const char*> parProgrames) const
    {
        for (const char* programa : parProgrames)
            if (fPrograma == QLatin1String(programa))
                return true;
        return false;
    }
    void Text(const QString& parNom, quint16 parLongitud, quint8 parColumna = kSenseColumna)
    {
        fCamps.Afegeix(parNom, parLongitud, 0, kDefText, parColumna);
    }
    void Numero(const QString& parNom, quint16 parLongitud) { fCamps.Afegeix(parNom, parLongitud, 0, kDefNumero, kSenseColumna); }
    void Data(const QString& parNom, quint16 parLongitud) { fCamps.Afegeix(parNom, parLongitud, 0, kDefData, kSenseColumna); }
    // The text itself lives in the memo file; 10 is the width of the reference kept in the record.
    void Memo(const QString& parNom) { fCamps.Afegeix(parNom, 10, 0, kDefMemo, kSenseColumna); }

    // One printer's settings; parSufix is "" for printer 1 and "_2" for printer 2.
    void Impressora(const QString& parSufix)
    {
        // "_2" gives U_NOMIMP_2, U_MARSU_2 and so on. The update of old files copies values from
        // the plain name to the "_2" name, so both printers need the same set of rows.
        Text(QStringLiteral("U_NOMIMP") + parSufix, 132);
        for (const char* marge : {"U_MARSU", "U_MARIZ", "U_MARIN", "U_MARDE"})
            Numero(QLatin1String(marge) + parSufix, 6);
        Text(QStringLiteral("U_TXGR") + parSufix, 1);
        Text(QStringLiteral("U_IM_COL") + parSufix, 1);
        Text(QStringLiteral("U_IDLIS") + parSufix, 2);
        Text(QStringLiteral("U_MEMBR") + parSufix, 1);
        Text(QStringLiteral("U_PAUTA") + parSufix, 1);
        Text(QStringLiteral("U_FONTXT") + parSufix, 20);
    }
    // A listing font: "U_FI" + letter + "_NOMB", "_ESTI" and "_TAMA".
    void FontLlistat(QChar parLletra)
    {
        // 'N' gives U_FIN_NOMB, U_FIN_ESTI and U_FIN_TAMA, the names PosaFontSiBuida puts together
        // in the same way.
        const QString prefix = QStringLiteral("U_FI") + parLletra;
        Text(prefix + QStringLiteral("_NOMB"), 50);
        Text(prefix + QStringLiteral("_ESTI"), 2);
        Numero(prefix + QStringLiteral("_TAMA"), 2);
    }
    // A point-of-sale device: model code, port and port settings.
    void Dispositiu(const char* parPrefix, quint16 parLongitudConfiguracio = 20)
    {
        // "IM1" gives U_IM1_COD, U_IM1_POR and U_IM1_CFG.
        const QString prefix = QStringLiteral("U_") + QLatin1String(parPrefix);
        Text(prefix + QStringLiteral("_COD"), 41);
        Text(prefix + QStringLiteral("_POR"), 50);
        Text(prefix + QStringLiteral("_CFG"), parLongitudConfiguracio);
    }
    // A document format: its name in the report library and its two flags.
    void Format(const char* parCodi)
    {
        // "VECP" gives U_FMTVECP with U_FVECP_I and U_FVECP_B. PosaFormatDefecte relies on this
        // pattern to find the flag of a format.
        const QString codi = QLatin1String(parCodi);
        Text(QStringLiteral("U_FMT") + codi, 26);
        Numero(QStringLiteral("U_F") + codi + QStringLiteral("_I"), 1);
        Numero(QStringLiteral("U_F") + codi + QStringLiteral("_B"), 1);
    }
    void Formats(std::initializer_list<const char*> parCodis)
    {
        for (const char* codi : parCodis)
            Format(codi);
    }

    void Dispositius();
    void FormatsGrup1();
    void FormatsGrup3();

private:
    TCampoDefs& fCamps;
    const QString fPrograma;
};

void TDefinicionsUsuaris::Dispositius()
{
    const bool ambFormats = Es({"DURMA7"});
    Dispositiu("IMT");
    for (const char* impressora : {"IM1", "IM2", "IM3"}) {
        Dispositiu(impressora);
        // The format row follows its own printer's three rows, so for this program the fields of
        // IM1, IM2 and IM3 are interleaved with U_FMTIM1, U_FMTIM2 and U_FMTIM3.
        if (ambFormats)
            Text(QStringLiteral("U_FMT") + QLatin1String(impressora), 26);
    }
    for (const char* dispositiu : {"CAJ", "VIS", "LCB", "BAS"})
        Dispositiu(dispositiu);
    Dispositiu("LTC", 40);
}

void TDefinicionsUsuaris::FormatsGrup1()
{
    Formats({"OTFX", "VECP", "VECC", "VECA", "VECF"});
    // Of the three programs that get this group, DURMA7 and SILVEX7 have the row; its default is
    // set for the same two.
    if (!Es({"KORVA7"}))
        Format("VETK");
    Formats({"CBRR", "COCP", "CORP", "COEF", "PARX", "PARP"});
    // PosaFormatsComercialsDefecte reads the TPMC, TPVX and TPVZ fields without testing for them,
    // so its program condition and this one must stay equal.
    if (Es({"DURMA7", "SILVEX7"}))
        Formats({"VTCA", "VTCF", "TPMC", "TPVX", "TPVZ"});
}

void TDefinicionsUsuaris::FormatsGrup3()
{
    Formats({"TRPA", "PAAG", "TRCJ"});
    // Two receipt formats share one pair of flags, as do the two cheque formats.
    Text(QStringLiteral("U_FMTRECR"), 26);
    // Written out by hand because Format would also add U_FRERN_I and U_FRERN_B.
    Text(QStringLiteral("U_FMTRERN"), 26);
    Numero(QStringLiteral("U_FRECR_I"), 1);
    Numero(QStringLiteral("U_FRECR_B"), 1);
    Text(QStringLiteral("U_FMTCHEQ"), 26);
    Text(QStringLiteral("U_FMTCHQN"), 26);
    Numero(QStringLiteral("U_FCHEQ_I"), 1);
    Numero(QStringLiteral("U_FCHEQ_B"), 1);
    Formats({"TC_2", "TC28", "TC219", "TC_1", "TC18", "TC119", "TCAG", "TC45", "CFLC"});
}

}  // namespace

void DefineixCampsUsuaris(TCampoDefs& parCamps)
{
    // Emptying first lets the builder run again without doubling the rows.
    parCamps.Buida();
    // Without a global module the name is empty and no program's own rows are added.
    TDefinicionsUsuaris d(parCamps, M61GLOB ? M61GLOB->NomPrograma : QString());
    d.Text(QStringLiteral("U_CODIGO"), 1, kColumnaLectura);
    d.Text(QStringLiteral("U_NOMBRE"), 25, kColumnaEditable);
    d.Text(QStringLiteral("U_CLAVE"), 10);
    d.Text(QStringLiteral("U_EMPRESA"), 3);
    d.Data(QStringLiteral("U_FECHA"), 8);
    d.Text(QStringLiteral("U_CAM_FE"), 1);
    d.Text(QStringLiteral("U_SUBDAT"), 99);
    d.Text(QStringLiteral("U_SUBDUP"), 99);
    d.Text(QStringLiteral("U_IDPROG"), 2);
    d.Text(QStringLiteral("U_ICONOS"), 18);
    if (d.Es({"LEDGA7", "PLEXORA7"}))
        d.Text(QStringLiteral("U_ICONOS_M"), 18);
    for (const char* color : {"U_CACOL_TX", "U_CACOL_FO", "U_CICOL_TX", "U_CICOL_FO"})
        d.Text(QLatin1String(color), 8);
    d.Text(QStringLiteral("U_E_MAIL"), 60, kColumnaEditable);
    d.Text(QStringLiteral("U_S_SMTP"), 60, kColumnaEditable);
    d.Text(QStringLiteral("U_U_SMTP"), 60, kColumnaEditable);
    d.Text(QStringLiteral("U_CL_SMTP"), 30);
    d.Text(QStringLiteral("U_S_POP3"), 60, kColumnaEditable);
    d.Text(QStringLiteral("U_U_POP3"), 60, kColumnaEditable);
    d.Text(QStringLiteral("U_CL_POP3"), 30);
    d.Text(QStringLiteral("U_FAX_SUB"), 30, kColumnaEditable);
    d.Impressora(QString());
    d.Impressora(QStringLiteral("_2"));
    d.FontLlistat(QLatin1Char('N'));
    d.FontLlistat(QLatin1Char('C'));
    d.FontLlistat(QLatin1Char('E'));
    if (d.Es({"DURMA7", "SILVEX7", "LUMIA7", "ZENTA7"}))
        d.Dispositius();
    if (d.Es({"LUMIA7", "ZENTA7"}))
        d.Dispositiu("DNI");
    // Seven rows, U_TECPRO2 to U_TECPRO8; the update of old files runs over the same range.
    for (int tecla = 2; tecla <= 8; ++tecla)
        d.Text(QStringLiteral("U_TECPRO%1").arg(tecla), 40);
    if (d.Es({"KORVA7", "DURMA7", "SILVEX7"}))
        d.FormatsGrup1();
    if (d.Es({"LUMIA7", "ZENTA7"})) {
        d.Text(QStringLiteral("U_TPTTAC"), 512);
        d.Text(QStringLiteral("U_TIPTPV"), 1);
        d.Text(QStringLiteral("U_TPTPDA"), 512);
    }
    // U_TPTTAC is a memo here and a text of 512 in the block above. The two conditions share no
    // program, so a list never holds the name twice.
    if (d.Es({"DURMA7", "SILVEX7"})) {
        d.Memo(QStringLiteral("U_TPTTAC"));
        d.Text(QStringLiteral("U_TIPTPV"), 1);
    }
    if (d.Es({"DURMA7"})) {
        d.Memo(QStringLiteral("U_TPTPDA"));
        d.Memo(QStringLiteral("U_TPTPOD"));
        d.Memo(QStringLiteral("U_TPTTAB"));
    }
    if (d.Es({"BORKA7"}))
        d.Formats({"PFPF", "LQLC", "REII"});
    if (d.Es({"SALARO7"}))
        d.FormatsGrup3();
    if (d.Es({"LUMIA7", "ZENTA7"}))
        d.Formats({"PAEN", "FIEN", "TICK", "CARG", "CAMB", "DEPO", "MOVC", "FACL", "FAAG", "RECR"});
    if (d.Es({"QUELDA7"})) {
        d.Text(QStringLiteral("U_RUTA"), 99, kColumnaEditable);
        d.Text(QStringLiteral("U_ULT_FICH"), 40, kColumnaEditable);
    }
    d.Text(QStringLiteral("U_HELPT"), 1);
    d.Numero(QStringLiteral("U_HELPM"), 1);
    for (const char* mida : {"U_HELPX", "U_HELPY", "U_HELPW", "U_HELPH"})
        d.Numero(QLatin1String(mida), 4);
    d.Numero(QStringLiteral("U_HELPMG"), 1);
    for (const char* mida : {"U_HELPXG", "U_HELPYG", "U_HELPWG", "U_HELPHG"})
        d.Numero(QLatin1String(mida), 4);
    // Must stay the last row: ComparaEstructuraUsuaris keeps whatever fields a file has behind
    // U_VERSION as the installation's own, and a row added after this one would be mixed up with
    // them.
    d.Numero(QStringLiteral("U_VERSION"), 2);
}

void DefineixCampsInformesUsuari(TCampoDefs& parCamps)
{
    // These four rows are the same for each program; NOMBRE is the one shown as a column.
    parCamps.Buida();
    parCamps.Afegeix(QStringLiteral("NOMBRE"), 50, 0, kDefText, kColumnaEditable);
    parCamps.Afegeix(QStringLiteral("INFORME"), 10, 0, kDefMemo, kSenseColumna);
    parCamps.Afegeix(QStringLiteral("ACCESO"), 2, 0, kDefText, kSenseColumna);
    parCamps.Afegeix(QStringLiteral("CONDICION"), 100, 0, kDefText, kSenseColumna);
}
