/*
 * Turns gaps in a company's basic data, and characters a field would lose, into texts gathered in
 * one list, Avisos, which MostraAvisos then shows and empties. Afegeix adds the coded warnings
 * through DonaTexteAvis, while the two value checks build their own texts from the identifier and
 * the value. Unless CalMostrarEmpresa is set, ValidaDadesBasiques empties the list first, so value
 * warnings stay only when added after it. MostraAvisos runs that basic check itself if it is asked
 * for and has not run yet.
 */
#include "FilingDataValidator.h"

#include "FilingRecordHelpers.h"
#include "TX.Valida.Comu.h"

namespace {

// Language text of each warning code.
constexpr int cTextosAvis[] = {2901, 2902, 2903, 2904, 2905, 2915, 2906, 2907, 2908, 2909, 2910};
constexpr int cTextCapcaleraAvisos = 2940;
constexpr int cTextPrefixEmpresa = 2941;

}  // namespace

bool tM72DadesTelematic::NomAmbUnaComa(const QString& parText)
{
    return parText.count(u',') == 1;
}

// parCodi is an index into cTextosAvis, from 0 to 10, and not a text number. Code 5 gives 2915,
// out of the rising sequence, so the text cannot be had by adding the code to 2901.
QString tM72DadesTelematic::DonaTexteAvis(int parCodi) const
{
    const QString text = TexteValidacio(cTextosAvis[parCodi]);
    if (CalMostrarEmpresa && !NumEmpresa.trimmed().isEmpty())
        return TexteValidacio(cTextPrefixEmpresa, {NumEmpresa}) + QStringLiteral(": ") + text;
    return text;
}

void tM72DadesTelematic::ValidaIdentitat()
{
    if (NifEmpresa.trimmed().isEmpty()) {
        Afegeix(0);
        return;
    }
    if (EsNIFPersonaFisica(NifEmpresa)) {
        // A blank name passes without a warning; only a name that is given must hold its single
        // comma.
        if (!NomEmpresa.trimmed().isEmpty() && !NomAmbUnaComa(NomEmpresa))
            Afegeix(7);
        if (!NifRepresentant.trimmed().isEmpty()
            && NifRepresentant.trimmed().compare(NifEmpresa.trimmed(), Qt::CaseInsensitive) == 0)
            Afegeix(2);
    } else if (NifRepresentant.trimmed().isEmpty() || NomRepresentant.trimmed().isEmpty()) {
        Afegeix(1);
    }
}

void tM72DadesTelematic::ValidaDomiciliFiscal()
{
    bool incomplet = DomiciliFiscal.trimmed().isEmpty() || CPiLocalitatFiscal.trimmed().isEmpty();
    if (!incomplet) {
        // Both texts may be present and still fail: the locality line must yield a postal code and
        // a town once it is split.
        QString poblacio;
        QString codiPostal;
        SeparaCodiPostalPoblacio(CPiLocalitatFiscal, poblacio, codiPostal);
        incomplet = codiPostal.trimmed().isEmpty() || poblacio.trimmed().isEmpty();
    }
    if (incomplet)
        Afegeix(3);
}

void tM72DadesTelematic::ValidaTelefon()
{
    if (TelefonEmpresa.trimmed().isEmpty())
        Afegeix(4);
}

void tM72DadesTelematic::ValidaAdministracio()
{
    if (AdmHisenda.trimmed().isEmpty())
        Afegeix(8);
}

void tM72DadesTelematic::ValidaDadesBasiques()
{
    fValidacioDadesBasiquesFeta = true;
    fValidacioFeta = true;
    if (!CalMostrarEmpresa)
        Avisos.clear();
    ValidaIdentitat();
    if (!NomRepresentant.isEmpty() && !NomAmbUnaComa(NomRepresentant))
        Afegeix(6);
    if (CalValidarDomiciliFiscal)
        ValidaDomiciliFiscal();
    ValidaTelefon();
    if (CalValidarPersonaContacte && NomPersonaContacte.trimmed().isEmpty())
        Afegeix(5);
    if (CalAdmHisenda)
        ValidaAdministracio();
}

void tM72DadesTelematic::ValidaValorAlfabetic(const QString& parIdentificador, const QString& parValor)
{
    fValidacioFeta = true;
    if (NetejaTexteTelematic(parValor, 0) != parValor)
        Avisos << TexteValidacio(cTextosAvis[9], {parIdentificador, parValor}).trimmed();
}

void tM72DadesTelematic::ValidaValorAlfanumeric(const QString& parIdentificador, const QString& parValor)
{
    fValidacioFeta = true;
    if (NetejaTexteTelematic(parValor, 1) != parValor)
        Avisos << TexteValidacio(cTextosAvis[10], {parIdentificador, parValor});
}

bool tM72DadesTelematic::MostraAvisos(int parNumTitol)
{
    if (CalValidacioDadesBasiques && !fValidacioDadesBasiquesFeta)
        ValidaDadesBasiques();
    if (Avisos.isEmpty())
        return false;
    tTXMissatgeValidacio missatge;
    missatge.Texte = TexteValidacio(cTextCapcaleraAvisos) + u'\r' + Avisos.join(u'\n');
    missatge.Titol = parNumTitol ? TexteValidacio(parNumTitol) : QString();
    missatge.NumTexte = cTextCapcaleraAvisos;
    missatge.Tipus = 4;
    missatge.Botons = cBotonsTXOkCancel;
    missatge.BotoDefecte = 2;
    const int resposta = PreguntaValidacio(EntornTelematic().Pregunta, missatge);
    // Showing ends the round: the list and the flags go back to their start whichever button was
    // pressed, so the next call can run the basic check afresh.
    Avisos.clear();
    fValidacioDadesBasiquesFeta = false;
    fValidacioFeta = false;
    return resposta == mrTXCancel;
}
