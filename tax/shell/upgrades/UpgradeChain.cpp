/*
 * Brings a company database up to date by comparing its stored version with that of each step, in
 * a fixed order, and running the steps that are behind. The stages call one another in sequence
 * and each reads the version again from TXINI, so the table is what links them. Within a stage, a
 * tCadena holds the version reached and moves it forward only after a success or a plain version
 * write. Where the version alone can't tell, marker columns in TX200 and TX303 decide. The first
 * failure ends the run with an error code.
 */
#include "UpgradeChain.h"

#include "ColumnChanges.h"
#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "SII.Tractaments.TransformacioVer17.h"
#include "SII.Tractaments.TransformacioVer18.h"
#include "TX.Tractaments.TransformacioVer16.h"
#include "TX.Tractaments.TransformacioVer17.h"
#include "TX.Tractaments.TransformacioVer18.h"

// Empty by default; the chain checks it before calling.
tTXPasTransformacioAvis OnPasTransformacioTX;

namespace {

// Rows of the chain, for the progress bar.
constexpr int cPassosCadena = 15;

// Both parts are compared as text. The sub-version must be padded to three characters for that,
// and digits sort before letters: 005, 177, 188, 189, 18A, 18B.
struct tVersio {
    QString Major;
    QString Sub;
    QString Text() const { return Major + Sub; }
};

// The stored version split into its major part ("17.B") and its sub-version padded to three
// characters ("5" is "005", nothing "000"); false without a row.
bool llegeixVersio(DbConnection& parConnexio, QString& parText, tVersio& parVersio)
{
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(QStringLiteral("SELECT I_VERDAT FROM TXINI"), &parConnexio, valors);
    if (valors.isEmpty())
        return false;
    // "17.B5" gives 17.B and 005, while "16.E" gives 16.E and 000, so the next version written
    // from it is 16.F000.
    parText = valors.first().toString().trimmed();
    parVersio.Major = parText.left(4);
    parVersio.Sub = parText.mid(4, 3).trimmed().rightJustified(3, u'0');
    return true;
}

// The state of one stage's run. It keeps a reference to the connection, which must outlive it.
struct tCadena {
    DbConnection& Connexio;
    bool MostraProgres;
    tVersio Versio;

    void Progres(int parFila) const
    {
        if (MostraProgres && OnProgresBD)
            OnProgresBD(parFila, cPassosCadena);
    }
    // Runs the step and, when it succeeds, records parVersio with its data.
    bool Executa(tTXPasTransformacio&& parPas, const tVersio& parVersio)
    {
        // Transforma dereferences the connection and writes the version itself, so both are set
        // first. The listener is told before the run, so a step that fails is reported too.
        parPas.Connexio = &Connexio;
        parPas.VersioAEscriure = parVersio.Text();
        if (OnPasTransformacioTX)
            OnPasTransformacioTX(parPas.Nom());
        parPas.Transforma();
        if (parPas.resultat)
            Versio = parVersio;
        return parPas.resultat;
    }
    // AmbSub and AmbMajor replace one part and keep the other; neither changes the version held.
    // From 17.A000, AmbMajor("17.B") gives 17.B000.
    tVersio AmbSub(const char* parSub) const { return {Versio.Major, QString::fromLatin1(parSub)}; }
    tVersio AmbMajor(const char* parMajor) const { return {QString::fromLatin1(parMajor), Versio.Sub}; }
    // A row whose step was not needed still records its version.
    void Escriu(const tVersio& parVersio)
    {
        // No step's transaction is open here, hence the false.
        EscriuVersioDadesTX(Connexio, parVersio.Text(), false);
        Versio = parVersio;
    }
};

bool esOk(tM72VerDades_ResultatTransformacio parResultat)
{
    return parResultat == tM72Transf_OkNoCalTransformar || parResultat == tM72Transf_OkTransformades;
}

// Compared as the database layer compares: the major part, then the sub-version.
bool esMesModerna(const QString& parGuardada, const QString& parPrograma)
{
    // The major part decides first: 17.B18C is newer than 17.B18B, but any 17.B is newer than any
    // 17.A.
    const int major = QString::compare(parGuardada.left(4), parPrograma.left(4));
    return major > 0 || (major == 0 && QString::compare(parGuardada.mid(4, 3), parPrograma.mid(4, 3)) > 0);
}

}  // namespace

// Accepts nothing below 16.E, nor a database without a TXINI row. This is the one stage that
// reports when no change was needed.
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX16(DbConnection& parConnexio, bool parMostraProgres)
{
    tCadena cadena{parConnexio, parMostraProgres, {}};
    QString text;
    if (!llegeixVersio(parConnexio, text, cadena.Versio) || text < QLatin1String("16.E"))
        return tM72Transf_ErrorVerssioMassaAntiga;
    cadena.Progres(0);
    if (cadena.Versio.Major < QLatin1String("16.F")) {
        if (!cadena.Executa(tTXTransforma16F(), cadena.AmbMajor("16.F")))
            return tM72Transf_ErrorTransformacio;
        cadena.Progres(1);
        return tM72Transf_OkTransformades;
    }
    return tM72Transf_OkNoCalTransformar;
}

tM72VerDades_ResultatTransformacio TransformaVersioDadesTX17(DbConnection& parConnexio, bool parMostraProgres)
{
    tCadena cadena{parConnexio, parMostraProgres, {}};
    QString text;
    if (!llegeixVersio(parConnexio, text, cadena.Versio))
        return tM72Transf_ErrorVerssioMassaAntiga;
    tCadena& c = cadena;
    // A database coming from 16.F has its major part raised twice here, to 17.A and then 17.B,
    // before the sub-versions start to count.
    if (c.Versio.Major < QLatin1String("17.A")) {
        if (!c.Executa(tTXTransforma17A(), c.AmbMajor("17.A")))
            return tM72Transf_ErrorTransformacio;
    }
    c.Progres(2);
    if (c.Versio.Major < QLatin1String("17.B")) {
        // A database that went through 16.F already has model 200's boxes of that version.
        if (!TeColumna(parConnexio, QStringLiteral("TX200"), QStringLiteral("D_VER2016A"))) {
            if (!c.Executa(tTXTransforma16F(), c.AmbMajor("17.B")))
                return tM72Transf_ErrorTransformacio;
        } else {
            c.Escriu(c.AmbMajor("17.B"));
        }
    }
    c.Progres(3);
    // The column E_SII of TXEMP is added outside the step, ahead of it, and is not among the
    // step's own changes.
    if (c.Versio.Sub < QLatin1String("001")) {
        AplicaCanvisColumnes(parConnexio, {{QStringLiteral("TXEMP"), {Afegeix(QStringLiteral("E_SII"), Text(1),
                                                                                QStringLiteral("E_390_PAG"))}}});
        if (!c.Executa(tSIILGTransformaCreaSII(), c.AmbSub("001")))
            return tM72Transf_ErrorTransformacio;
    }
    c.Progres(4);
    // The step runs only when the stored sub-version is lower, as && stops at the first false. A
    // success moves Versio forward, so the next test already sees the new value.
    if (c.Versio.Sub < QLatin1String("002") && !c.Executa(tSIILGArreglaPossibleErrorCopiesSeguretat(), c.AmbSub("002")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(5);
    if (c.Versio.Sub < QLatin1String("003") && !c.Executa(tSIILGTransformaSIIBAfegeix_R_MES_IVA(), c.AmbSub("003")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(6);
    if (c.Versio.Sub < QLatin1String("004") && !c.Executa(tSIILGTransformaSIIAAfegeix_R_MES_IVA(), c.AmbSub("004")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(7);
    if (c.Versio.Sub < QLatin1String("005") && !c.Executa(tTXTransforma17B005(), c.AmbSub("005")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(8);
    if (c.Versio.Sub < QLatin1String("177") && !c.Executa(tTXTransforma17B177(), c.AmbSub("177")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(9);
    // Also the result when every step was skipped.
    return tM72Transf_OkTransformades;
}

// Sub-versions do not only rise here: a database at 177 without D_VER2017B goes to 006, then 007,
// and then 188. That is why the markers are checked as well as the numbers.
tM72VerDades_ResultatTransformacio TransformaVersioDadesTX18(DbConnection& parConnexio, bool parMostraProgres)
{
    tCadena c{parConnexio, parMostraProgres, {}};
    QString text;
    if (!llegeixVersio(parConnexio, text, c.Versio))
        return tM72Transf_ErrorVerssioMassaAntiga;
    // Also a database left at 177 by the prior-year edition, which has no 006.
    if ((c.Versio.Sub < QLatin1String("006") || c.Versio.Sub.startsWith(QLatin1String("17")))
        && !TeColumna(parConnexio, QStringLiteral("TX303"), QStringLiteral("D_VER2017B"))
        && !c.Executa(tTXTransforma17B006(), c.AmbSub("006")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(10);
    if (c.Versio.Sub < QLatin1String("007") && !c.Executa(tSIILGTransformaSIIVer1_1(), c.AmbSub("007")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(11);
    if (c.Versio.Sub < QLatin1String("188")) {
        // A TX200 that already has D_VER2017A went through step 17B177, so only the version is
        // written; otherwise that step runs now and is recorded as 188.
        if (!TeColumna(parConnexio, QStringLiteral("TX200"), QStringLiteral("D_VER2017A"))) {
            if (!c.Executa(tTXTransforma17B177(), c.AmbSub("188")))
                return tM72Transf_ErrorTransformacio;
        } else {
            c.Escriu(c.AmbSub("188"));
        }
    }
    c.Progres(12);
    if (c.Versio.Sub < QLatin1String("189") && !c.Executa(tTXTransforma18B189(), c.AmbSub("189")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(13);
    if (c.Versio.Sub < QLatin1String("18A") && !c.Executa(tTXTransforma18B18A(), c.AmbSub("18A")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(14);
    if (c.Versio.Sub < QLatin1String("18B") && !c.Executa(tTXTransforma18B18B(), c.AmbSub("18B")))
        return tM72Transf_ErrorTransformacio;
    c.Progres(15);
    return tM72Transf_OkTransformades;
}

tM72VerDades_ResultatTransformacio TransformaVersioDadesTX16i17(DbConnection& parConnexio, bool parMostraProgres)
{
    const tM72VerDades_ResultatTransformacio resultat16 = TransformaVersioDadesTX16(parConnexio, parMostraProgres);
    return esOk(resultat16) ? TransformaVersioDadesTX17(parConnexio, parMostraProgres) : resultat16;
}

tM72VerDades_ResultatTransformacio TransformaVersioDadesTX(DbConnection& parConnexio, bool parMostraProgres)
{
    // The all-companies process calls the chain without the layer's version gate.
    tVersio versio;
    QString text;
    // With no stored version or no program version there is nothing to compare; a missing TXINI
    // row is then refused by stage 16.
    if (llegeixVersio(parConnexio, text, versio) && !ConfiguracioContext().VerDat.isEmpty()
        && esMesModerna(text, ConfiguracioContext().VerDat))
        return tM72Transf_ErrorVerssioMesModerna;
    const tM72VerDades_ResultatTransformacio resultat = TransformaVersioDadesTX16i17(parConnexio, parMostraProgres);
    return esOk(resultat) ? TransformaVersioDadesTX18(parConnexio, parMostraProgres) : resultat;
}

void InstallaTransformacioVersioDadesTX()
{
    OnTransformaVersioDades = TransformaVersioDadesTX;
}
