/*
 * Holds the base behaviour of declared dialogs: it obtains the list of form objects from the
 * derived class, completes it and keeps it for later calls. CarregaDefinicioPreguntes drives this,
 * calling one DefineixPreguntes overload and, if that gives nothing, the other, then adding the
 * constant options and making sure there is exactly one object for the report name. fPreparaBotons
 * is separate and works out the function-key buttons from the focused control. The free functions
 * turn model codes, captions and initial values into what the dialogs use.
 */
#include "M72.DialegDef.h"

#include "DialogControlState.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.GLOB.h"

#include <QDate>
#include <QDateTime>

namespace {

// The order is part of the logic: TipusPregTXEmpresaDeModel adds the position here to an
// enumeration value. The offsets 16 and 32 used there rest on the list having sixteen entries, so
// list, offsets and tM72PregTipus must change together.
const QStringList cCodisModelTXEmpresa = {
    QStringLiteral("111"), QStringLiteral("115"), QStringLiteral("123"), QStringLiteral("130"),
    QStringLiteral("131"), QStringLiteral("202"), QStringLiteral("303"), QStringLiteral("180"),
    QStringLiteral("184"), QStringLiteral("190"), QStringLiteral("193"), QStringLiteral("200"),
    QStringLiteral("340"), QStringLiteral("347"), QStringLiteral("349"), QStringLiteral("390"),
};

// An initial value equal to this text is replaced with the user's date in DonaValorPredefinitText.
const QString cMarcaDataTreball = QStringLiteral("\x01u\x01");

}  // namespace

// Tag 0 means a literal caption; any other number is looked up in the current language. Without a
// global object or a language the caption is empty.
QString tM72DialegDefObjecteFormulari::DonaCaption() const
{
    if (Tag == 0)
        return TexteLabelSenseTag;
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma ? glob->Idioma->LlegeixText(Tag) : QString();
}

tM72DialegDEF::tM72DialegDEF(QObject* AOwner) : QObject(AOwner) {}

tM72LisrDefArrayObjecteFormulari tM72DialegDEF::DefineixPreguntes(tM72DadesDeThread*)
{
    return {};
}

// A derived class may override either overload. Without constants this one passes on to the simple
// form; with constants it returns an empty list, which CarregaDefinicioPreguntes takes as the sign
// to try the simple form itself.
tM72LisrDefArrayObjecteFormulari tM72DialegDEF::DefineixPreguntes(tM72DadesDeThread* parThread,
                                                                 const tM72Opcions& parOpcionsConstants)
{
    if (parOpcionsConstants.Count() == 0)
        return DefineixPreguntes(parThread);
    return {};
}

// Accepts every change. Message and answers are cleared so that the caller finds nothing left over
// from an earlier validation.
bool tM72DialegDEF::ValidaCanviControl(const tM72EstatControl&, tM72DadesDeThread*, const tM72Opcions&,
                                       tM72Opcions& parOpcionsResposta, QString& parMissatge)
{
    parMissatge.clear();
    parOpcionsResposta.Clear();
    return true;
}

// Gives the class of the actual object only if that class declares Q_OBJECT; otherwise Qt returns
// the nearest ancestor that does, and names derived from it would be shared.
QString tM72DialegDEF::NomClasse() const
{
    return QString::fromLatin1(metaObject()->className());
}

QString tM72DialegDEF::NomLlistatPerDefecte() const
{
    const QString nom = NomClasse();
    // Drops the first and the last character: TM72AssistentCobro gives "M72AssistentCobr01". The
    // lower bound of 0 matters because mid takes a negative length as "up to the end".
    return nom.mid(1, qMax(0, nom.size() - 2)) + QStringLiteral("01");
}

// The list is built once, so the constants of the first successful call are the ones that count
// and later ones are ignored. The caller receives a reference to the stored list, and changes made
// through it remain.
tM72LisrDefArrayObjecteFormulari& tM72DialegDEF::CarregaDefinicioPreguntes(const tM72Opcions& parOpcionsConstants)
{
    auto& objectes = fCacheDefinicioFinestraActualArrayObjecteFormulari;
    if (!fCarregat) {
        tM72DadesDeThread* thread = ThreadPrincipal();
        if (parOpcionsConstants.Count() > 0) {
            objectes = DefineixPreguntes(thread, parOpcionsConstants);
            if (objectes.isEmpty())
                objectes = DefineixPreguntes(thread);
        } else {
            objectes = DefineixPreguntes(thread);
            if (objectes.isEmpty())
                objectes = DefineixPreguntes(thread, parOpcionsConstants);
        }
        for (const tM72Opcio& opcio : parOpcionsConstants.fOpcions) {
            tM72DialegDefObjecteFormulari objecte;
            // A constant with this key supplies the report name instead of a plain value. If the
            // definition already declares an object of that type, the check below finds two and
            // throws.
            if (opcio.Clau == cNomNombreDocumento) {
                objecte.Tipus = tM72DialegDefTipusObjecteCalculNomLlistat;
                objecte.CalculNomInforme = opcio.Valor.toString();
            } else {
                objecte.Tipus = tM72DialegDefTipusObjecteValorConstant;
                objecte.Name = opcio.Clau;
                objecte.ValorPredefinit = opcio.Valor;
            }
            objectes.append(objecte);
        }
        // From here on there is exactly one report-name object, always under the reserved name.
        // Any other object using that name, in upper or lower case, is refused.
        bool hiHaCalcul = false;
        for (tM72DialegDefObjecteFormulari& objecte : objectes) {
            if (objecte.Tipus == tM72DialegDefTipusObjecteCalculNomLlistat) {
                if (hiHaCalcul)
                    throw EM72Error(QStringLiteral("No pueden haber dos tM72DialegDefTipusObjecteCalculNomLlistat"));
                hiHaCalcul = true;
                objecte.Name = cNomNombreDocumento;
            } else if (objecte.Name.compare(cNomNombreDocumento, Qt::CaseInsensitive) == 0) {
                throw EM72Error(QStringLiteral("Identificador name=\"NombreDocumento\" incorrecto"));
            }
        }
        if (!hiHaCalcul) {
            tM72DialegDefObjecteFormulari objecte;
            objecte.Tipus = tM72DialegDefTipusObjecteCalculNomLlistat;
            objecte.Name = cNomNombreDocumento;
            objectes.append(objecte);
        }
        // Set last: if one of the checks throws, the next call builds the list again from the
        // start.
        fCarregat = true;
    }
    // Runs on each call, also for a stored list, but changes nothing the second time because the
    // name is no longer blank. The two markers do not count as a name and are kept: "{NoPautado}"
    // becomes the default name followed by "{NoPautado}".
    for (tM72DialegDefObjecteFormulari& objecte : objectes) {
        if (objecte.Tipus != tM72DialegDefTipusObjecteCalculNomLlistat)
            continue;
        QString resta = objecte.CalculNomInforme;
        resta.remove(QStringLiteral("{NoPautado}"));
        resta.remove(QStringLiteral("{NoHintAPreview}"));
        if (resta.trimmed().isEmpty())
            objecte.CalculNomInforme = NomLlistatPerDefecte() + objecte.CalculNomInforme;
    }
    return objectes;
}

void tM72DialegDEF::fPreparaBotons(tModificacionsAFerAControls& parModificacions, const tM72FocusDialeg& parFocus,
                                   bool parTeBotonsF3iINT, bool parTeAjuda)
{
    if (!parTeBotonsF3iINT)
        return;
    // Every entry is reset first, so no state of the previously focused control remains in the
    // buttons.
    for (tModificacions& m : parModificacions) {
        m = tModificacions{};
        m.pVisible = false;
        m.pEnabled = true;
        m.pTag = 0;
        m.pHelpContext = 0;
        m.pTipusImatge = tCap;
        m.pGlyph = nullptr;
        m.pEnllac = -1;
        m.pF3BuscarATaula = 0;
    }
    auto posa = [&](tControlsAModificar parBoto, bool parEnabled, tM72TipusImatge parImatge, int parTag) {
        tModificacions& m = parModificacions[parBoto];
        m.pVisible = true;
        m.pEnabled = parEnabled;
        m.pTipusImatge = parImatge;
        m.pTag = parTag;
    };
    posa(tBotoF1, parTeAjuda, tBoto_F1, 5002);
    posa(tBotoF2, false, tBoto_F2_EMailFax, 5047);
    posa(tBotoF3, false, tBoto_F3, 5005);
    posa(tBotoF4, false, tBoto_F4_Manteniment, 5051);
    posa(tBotoINS, false, tBoto_INS_Referencia, 19218);
    posa(tBotoSUP, false, tBoto_DEL, 19220);
    posa(tBotoINI, false, tBoto_INI_Rectificar, 5014);
    posa(tBotoFIN, true, tBoto_FIN_Final, 5018);
    posa(tBotoINT, true, tBoto_INT_Aceptar, 5022);
    posa(tBotoESC, true, tBoto_ESC_Salir, 5023);

    tModificacions& f3 = parModificacions[tBotoF3];
    f3.pF3BuscarATaulaEnllacF2 = true;
    // With the accept button focused, or no control at all, F3 stays visible but disabled.
    if (parFocus.BotoAcceptar || !parFocus.Control)
        return;
    int codi = 0;
    bool enabled = false;
    // Chooses the search that F3 opens. A Preg brings its own code and 0 means it has none; a
    // plain edit has a search only when its button is the IBAN one.
    switch (parFocus.Control->Classe) {
    case tM72ClasseControl::Preg:
        codi = parFocus.CodiBuscaPreg;
        enabled = codi != 0;
        break;
    case tM72ClasseControl::EditCondicions:
        codi = 10006;
        enabled = true;
        break;
    case tM72ClasseControl::EditFormules:
        codi = 10140;
        enabled = true;
        break;
    case tM72ClasseControl::Edit:
        if (parFocus.Control->TipusBoto == TbVerificarIBAN) {
            codi = 10044;
            enabled = true;
        }
        break;
    default:
        break;
    }
    f3.pF3BuscarATaula = quint16(codi);
    f3.pEnabled = enabled;
}

// For "303", at position 6, the result is tM72PregTXEmpresa + 7; "303P" gives + 23 and "303T"
// gives + 39. Case and outer spaces do not matter, and an unknown model gives the general
// tM72PregTXEmpresa.
tM72PregTipus TipusPregTXEmpresaDeModel(const QString& parCodiModel)
{
    const QString codi = parCodiModel.trimmed().toUpper();
    QString base = codi;
    int desplacament = 1;
    if (codi.endsWith(u'P')) {
        base.chop(1);
        desplacament = 1 + 16;
    } else if (codi.endsWith(u'T')) {
        base.chop(1);
        desplacament = 1 + 32;
    }
    const qsizetype i = cCodisModelTXEmpresa.indexOf(base);
    if (i < 0)
        return tM72PregTXEmpresa;
    return tM72PregTipus(int(tM72PregTXEmpresa) + desplacament + int(i));
}

// Consumes the text piece by piece: "A$B$C" returns "A" and leaves "B$C". Without a separator
// everything is returned and parText ends empty, so "A" and "A$" look the same to the caller.
QString ExtreuPrimer(QString& parText)
{
    const qsizetype p = parText.indexOf(u'$');
    if (p < 0) {
        QString primer = parText;
        parText.clear();
        return primer;
    }
    QString primer = parText.left(p);
    parText = parText.mid(p + 1);
    return primer;
}

tM72DialegDefObjecteFormulari ObjecteFormulari(tM72DialegDefTipusObjecte parTipus, const QString& parNom, int parTag)
{
    tM72DialegDefObjecteFormulari o;
    o.Tipus = parTipus;
    o.Name = parNom;
    o.Tag = parTag;
    return o;
}

QString DonaNomAuxiliar(int parIndex)
{
    return QStringLiteral("_") + QString::number(parIndex);
}

QString DonaValorPredefinitText(const QVariant& parValor)
{
    const auto tipus = parValor.typeId();
    // The marker is tested before the ordinary types because it is itself a string. Without a main
    // thread object the system date is used.
    if (tipus == QMetaType::QString && parValor.toString().compare(cMarcaDataTreball, Qt::CaseInsensitive) == 0) {
        tM72DadesDeThread* thread = ThreadPrincipal();
        const QDate data = thread ? thread->DataUsuari().date() : QDate::currentDate();
        return data.toString(QStringLiteral("dd/MM/yy"));
    }
    if (tipus == QMetaType::QDate)
        return parValor.toDate().toString(QStringLiteral("dd/MM/yy"));
    if (tipus == QMetaType::QDateTime)
        return parValor.toDateTime().date().toString(QStringLiteral("dd/MM/yy"));
    return parValor.toString();
}

bool HiHaRadioGroupDuesColumnes(const tM72LisrDefArrayObjecteFormulari& parObjectes)
{
    for (const tM72DialegDefObjecteFormulari& objecte : parObjectes) {
        if (objecte.Tipus != tM72DialegDefTipusObjecteRadioGroup)
            continue;
        if (objecte.NumeroColumnes == 2)
            return true;
        // Below 1 the number of columns is not declared, and a group with exactly two options
        // counts as two columns. The caption "Title$One$Two" loses its title and leaves two
        // options.
        if (objecte.NumeroColumnes < 1) {
            QString resta = objecte.DonaCaption();
            ExtreuPrimer(resta);
            // The empty case is separate because splitting an empty text yields one piece, not
            // zero.
            const qsizetype opcions = resta.isEmpty() ? 0 : resta.split(u'$').size();
            if (opcions == 2)
                return true;
        }
    }
    return false;
}
