/*
 * Defines the draft reports of the tax models, with one class serving every model that registers
 * no factory of its own. The class name carries the model, and from the model come the questions,
 * the captions and the source table. Before a part is printed, Previ turns the answers into an SQL
 * condition and leaves it in the option "Expresion_Condiciones". The question form and the
 * condition builder must agree on option names and answer letters.
 */
#include "DraftReportBase.h"

#include "FilingDialogs.h"
#include "Llistats.Motor.Informe.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.GLOB.h"
#include "ReportConditionValues.h"

#include <QHash>

namespace {

const QString cColorLlistats = QStringLiteral("{color_M72.finestres.llistats}");

// These models get the radio group caption 40008 in DefineixPreguntes.
const QStringList cModelsInformatius = {QStringLiteral("180"), QStringLiteral("184"), QStringLiteral("190"),
                                        QStringLiteral("193"), QStringLiteral("347"), QStringLiteral("349")};

// "%s" markers filled in order.
QString Formata(QString parText, const QStringList& parArguments)
{
    // Each argument takes the first marker left. Arguments without a marker are ignored, and
    // markers without an argument stay in the text.
    for (const QString& argument : parArguments) {
        const qsizetype pos = parText.indexOf(QStringLiteral("%s"));
        if (pos < 0)
            break;
        parText.replace(pos, 2, argument);
    }
    return parText;
}

QString Resposta(const tM72Opcions& parOpcions, const char* parClau)
{
    const QVariant valor = parOpcions.fBuscaValorOpcio(QString::fromUtf8(parClau));
    // Dates become day/month/year text, other values are trimmed, and a missing option gives an
    // empty text.
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.isNull() ? QString() : valor.toString().trimmed();
}

tM72DialegDefObjecteFormulari NomInforme()
{
    // Left blank: the class name gives "TXB<model>01".
    return ObjecteFormulari(tM72DialegDefTipusObjecteCalculNomLlistat, QString(), 0);
}

}  // namespace

// For these models the company question starts empty instead of on all companies, and
// ExecutaDocumentSenseOpEnPro refuses a blank answer.
bool EsborranyNomesPerEmpresa(const QString& parModel)
{
    return QStringList{QStringLiteral("184"), QStringLiteral("340"), QStringLiteral("347"), QStringLiteral("349")}
        .contains(parModel);
}

TTXABSBF::TTXABSBF(const QString& parNomClasse, QObject* AOwner) : tM72LISRDef(AOwner), fNomClasse(parNomClasse) {}

std::unique_ptr<tM72LISRDef> TTXABSBF::CreaObjecte() const
{
    // The name is passed on so that the new object serves the same model. A derived class that
    // does not override this gets a plain TTXABSBF.
    return std::make_unique<TTXABSBF>(fNomClasse);
}

namespace {

QHash<QString, tTXFabricaEsborrany>& EsborranysRegistrats()
{
    // Built on first use, so a model can register itself during static initialisation, whatever
    // the order in which the source files are initialised.
    static QHash<QString, tTXFabricaEsborrany> esborranys;
    return esborranys;
}

}  // namespace

void RegistraEsborranyModel(const QString& parModel, tTXFabricaEsborrany parFabrica)
{
    // Registering a model again replaces its earlier factory.
    EsborranysRegistrats().insert(parModel, std::move(parFabrica));
}

std::unique_ptr<TTXABSBF> CreaEsborranyModel(const QString& parModel)
{
    // A model without an entry gives an empty factory, which tests false. Model "303" would then
    // be served by the common class under the name "tTXB303F".
    if (const auto fabrica = EsborranysRegistrats().value(parModel))
        return fabrica();
    return std::make_unique<TTXABSBF>(QStringLiteral("tTXB") + parModel + u'F');
}

tM72LisrDefArrayObjecteFormulari TTXABSBF::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari TTXABSBF::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                            const tM72Opcions& parConstants)
{
    const QString model = Model();
    const bool teColor = parConstants.ExisteixOpcio(cColorLlistats);
    const tM72Color color = teColor ? tM72Color(parConstants.fBuscaValorOpcio(cColorLlistats).toUInt()) : 0;
    tM72LisrDefArrayObjecteFormulari objectes;
    // Called from the maintenance of a return, the company, period and year are already among the
    // constants, so nothing is asked. Company 1, period "1T" and year 2018 fill the text with "1"
    // and "1T/2018".
    if (parConstants.ExisteixOpcio(QStringLiteral("CridatDesdeMantenimentDeclaracio"))) {
        tM72DialegDefObjecteFormulari info = ObjecteFormulari(tM72DialegDefTipusObjecteRectangleAmbInfo, QString(), 0);
        info.TexteLabelSenseTag = Formata(TextPrograma(40006), {Resposta(parConstants, "NumeroEmpresa"),
                                                                Resposta(parConstants, "Periodo") + u'/'
                                                                    + Resposta(parConstants, "Año")});
        info.Color = color;
        tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), 0);
        titol.TexteLabelSenseTag = TextPrograma(40005) + u' ' + model;
        titol.Color = color;
        objectes << info << titol << NomInforme();
        return objectes;
    }
    tM72DialegDefObjecteFormulari titol = ObjecteFormulari(tM72DialegDefTipusObjecteTitol, QString(), 40000);
    if (teColor)
        titol.Color = color;
    // "347" takes 40008, "390" takes 40009 and a model such as "303" takes 40001.
    const int caption = cModelsInformatius.contains(model) ? 40008 : model == QLatin1String("390") ? 40009 : 40001;
    tM72DialegDefObjecteFormulari declaracions =
        ObjecteFormulari(tM72DialegDefTipusObjecteRadioGroup, QStringLiteral("Declaraciones"), caption);
    declaracions.NumeroColumnes = 2;
    declaracions.MostrarMarc = false;
    // "N" is proposed. CondicionsEsborrany reads "C" as later returns and anything else as the
    // first one.
    declaracions.ValorsResultatRadiooCombo = QStringLiteral("N$C");
    declaracions.ItemIndexPredefinitRadiooCombo = 0;
    tM72DialegDefObjecteFormulari periode = PreguntaPeriodeModel(model, parThread);
    periode.Tag = 40002;
    tM72DialegDefObjecteFormulari empresa = ObjecteFormulari(tM72DialegDefTipusObjectePreg, QStringLiteral("NumeroEmpresa"), 40003);
    empresa.TipusPreg = tM72PregTXEmpresa;
    empresa.PregDeclaracioTAXORA7 = model;
    empresa.TipusInicialitzacioPreg = EsborranyNomesPerEmpresa(model) ? tM72iCap : tM72iTodos;
    tM72DialegDefObjecteFormulari data = ObjecteFormulari(tM72DialegDefTipusObjecteEdit, QStringLiteral("Fecha"), 40004);
    data.TipusEdit = tData;
    data.Longitud = 10;
    // A blank date is a valid answer: for later returns it selects the last one instead of those
    // of a given day.
    data.AdmetBuit = true;
    objectes << titol << declaracions << periode << empresa << data << NomInforme();
    return objectes;
}

void TTXABSBF::ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions,
                                           tLLImpressora* parImpressora, QIODevice* parStreamDesti,
                                           tM72ConnexioLlistat* parConnexio, tLLCanvas* parCanvas) const
{
    // Checked again at run time, because the options may not come from the form. The option set
    // below tells the caller that nothing was printed; the message appears only if a hook for it
    // is installed.
    if (EsborranyNomesPerEmpresa(Model()) && RespostaBuida(parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")))) {
        if (HooksLlista().MissatgeInformacio)
            HooksLlista().MissatgeInformacio(40007);
        parOpcions.fPosaValorOpcio(QStringLiteral("{Listado_No_Ha_Impreso}"), QStringLiteral("S"));
        return;
    }
    tM72LISRDef::ExecutaDocumentSenseOpEnPro(parDesti, parOpcions, parImpressora, parStreamDesti, parConnexio,
                                             parCanvas);
}

bool TTXABSBF::Previ(QObject* parPart) const
{
    // Plain reports and RTF merges keep their options in different classes, hence the two
    // branches. Other parts are left untouched.
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart))
        informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Condiciones"),
                                         CondicionsEsborrany(Model(), informe->Opcions));
    else if (auto* fusio = dynamic_cast<tLLFusionRTF*>(parPart))
        fusio->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Condiciones"), CondicionsEsborrany(Model(), fusio->Opcions));
    return true;
}

QString CondicionsEsborrany(const QString& parModel, tM72Opcions& parOpcions)
{
    const QString model = ModelInforme(parModel);
    QString periode = Resposta(parOpcions, "Periodo");
    // Pads to two characters: "3" becomes "03", an empty answer "00", and "1T" stays. qMax keeps
    // the count from going negative on longer texts. The padded period is written back to the
    // options, so the caller's object changes.
    periode = QString(qMax<qsizetype>(0, 2 - periode.size()), u'0') + periode;
    parOpcions.fPosaValorOpcio(QStringLiteral("Periodo"), periode);
    periode = CodiPeriodeInforme(periode);
    const QString taula = QStringLiteral("TX") + model;
    const bool teData = !RespostaBuida(parOpcions.fBuscaValorOpcio(QStringLiteral("Fecha")));
    // Keeps only companies whose column for this model is 'S', for example E_347.
    QString c = QStringLiteral("(E_") + model + QStringLiteral("='S')");
    // Three cases: the first return (number 0), every later return when a date will narrow them,
    // or the highest number of that company and period. In the subquery the unqualified D_PERIODO
    // belongs to TXCOP, while the company is tied to the outer table by its full name.
    if (Resposta(parOpcions, "Declaraciones") != QLatin1String("C"))
        c += QStringLiteral(" AND (D_NUM_DEC=0)");
    else if (teData)
        c += QStringLiteral(" AND (D_NUM_DEC>0)");
    else
        c += QStringLiteral(" AND (D_NUM_DEC=(SELECT MAX(D_NUM_DEC) FROM ") + taula + QStringLiteral(" AS TXCOP WHERE (TXCOP.D_EMPRESA=")
             + taula + QStringLiteral(".D_EMPRESA) AND (D_PERIODO='") + periode + QStringLiteral("'))) ");
    // Needed outside the subquery as well: if the highest number in "1T" is 2, a return numbered 2
    // in "2T" would otherwise match too.
    c += QStringLiteral(" AND (D_PERIODO='") + periode + QStringLiteral("')");
    const QVariant empresa = parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa"));
    // A blank company adds no condition and so lists them all.
    if (!RespostaBuida(empresa))
        c += QStringLiteral(" AND (D_EMPRESA=") + QString::number(NumeroEmpresaInforme(empresa)) + u')';
    if (teData)
        c += QStringLiteral(" AND (D_FECHA=") + DataInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("Fecha"))) + u')';
    return c;
}
