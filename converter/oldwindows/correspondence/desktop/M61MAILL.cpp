// TM61MAILLF, the spool list by state, and its listing's preparation.

#include "M61MAILL.h"

#include "M61MAILL.Regles.h"
#include "MailSpool.h"
#include "TemporaryTables.h"

#include "AliasDef.h"
#include "Avaluador.h"
#include "INFORME3.h"
#include "Informe.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61Controls.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "WindowRoutines.h"

#include <QLabel>
#include <QLayout>
#include <QRadioButton>

#include <memory>

namespace {

const QColor kColorTitolMAILL(0x00, 0x75, 0xEA);   // $EA7500
// Blue comes first in this note too: FF EA D5 there is D5, EA, FF here.
const QColor kColorRelleuMAILL(0xD5, 0xEA, 0xFF);  // $FFEAD5

struct TCaixaEstatMAILL {
    const char* Nom;
    const char* Caption;
};
// The order is fixed: a box's position here is its index in CaixesEstat and in the marks passed to
// the listing, and positions 7 and 8 are taken as the two receipt states.
constexpr TCaixaEstatMAILL kCaixesEstatMAILL[] = {
    {"Estat1", "En&viando"}, {"Estat2", "&Pendiente"}, {"Estat3", "&Comunica"},
    {"Estat4", "&No Contesta"}, {"Estat5", "&Error"}, {"Estat6", "C&ancelado"},
    {"Estat7", "Enviad&o"}, {"Estat8", "Enviado y &Leído"}, {"Estat9", "Enviado/Pendiente Con&firmación"},
};

// Whether the user's spool has the read-receipt field (older tables do not).
bool SpoolTeEmailCMAILL()
{
    // Without a spool folder there is nothing to open, and the answer is the same as for a table
    // lacking the field.
    if (!M61GLOB || M61GLOB->CarpetaSpooler.trimmed().isEmpty())
        return false;
    TM61Taula taula;
    const bool obert = ObreTaulaSpool(taula, M61GLOB->CarpetaSpooler, false, false) && taula.Active();
    // The field is looked up only if the table did open; a failed opening therefore hides the
    // receipt boxes.
    const bool te = obert && taula.DonaCampMotor(QStringLiteral("S_EMAILC"));
    taula.Close();
    return te;
}

// Adds a function to the report's evaluator unless one of that name is already there; in that case
// the new one is destroyed on return.
template <class T>
void AfegeixFuncioMAILL(TAvaluadorBasic& parAvaluador, std::unique_ptr<T> parFuncio)
{
    if (parAvaluador.Identificadors().Busca(parFuncio->Nom))
        return;
    // The raw pointer is registered before the move, because parFuncio is null once ownership has
    // passed to the evaluator.
    parAvaluador.Identificadors().Afegeix(parFuncio->Nom, parFuncio.get());
    parAvaluador.AdoptaIdentificador(std::move(parFuncio));
}

}  // namespace

TM61MAILLF::TM61MAILLF(QWidget* parPare) : TTM61LISR(parPare)
{
    setObjectName(QStringLiteral("TM61MAILLF"));
    setWindowTitle(QStringLiteral(" Correspondencia"));
    Titol->setText(QStringLiteral("Lista de Envíos"));
    Panell->resize(518, 196);
    M61MarcEstat = new TM61Marc(Panell);
    M61MarcEstat->setObjectName(QStringLiteral("M61MarcEstat"));
    M61MarcEstat->PosaCaption(QStringLiteral(" Estado de los Envíos"));
    M61MarcEstat->setGeometry(8, 50, TemesActius() ? 502 : 503, 140);
    Estat = new TM61RadioGroup(Panell);
    Estat->setObjectName(QStringLiteral("Estat"));
    Estat->MostraTitol = false;
    Estat->PosaAmagaMarc(true);
    Estat->Columns = 2;
    Estat->PosaItems({QStringLiteral("&Seleccionados"), QStringLiteral("&Todos")});
    Estat->layout()->setContentsMargins(4, 2, 4, 2);
    Estat->setGeometry(24, 66, 320, 34);
    M61MarcEstat->PosaFocusControl(Estat);
    int fila = 0;
    for (const TCaixaEstatMAILL& caixa : kCaixesEstatMAILL) {
        auto* check = new TM61CheckBox(Panell);
        check->setObjectName(QString::fromLatin1(caixa.Nom));
        check->setText(QString::fromUtf8(caixa.Caption));
        // The boxes fill three columns downwards, three in each. Index 7 gives column 2 and row 1,
        // so x is 28 + 280 = 308 and y is 104 + 26 = 130; the last column is wider for its longer
        // captions.
        const int columna = fila / 3;
        check->setGeometry(28 + columna * 140, 104 + (fila % 3) * 26, columna == 2 ? 200 : 130, 22);
        CaixesEstat << check;
        ++fila;
    }
    FormCreate();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kColorTitolMAILL);
    Titol->setPalette(paleta);
    M61MarcEstat->PosaColorMarc(kColorTitolMAILL);
    M61MarcEstat->PosaColorRelleu(kColorRelleuMAILL);
    Botons->PosaMostraBotoMembret(false);
    Botons->PosaMostraBotoPtsEuro(false);
    if (parPare)
        setWindowIcon(parPare->window()->windowIcon());
    // The two receipt states exist only in a spool that keeps the receipt.
    const bool teEmailC = SpoolTeEmailCMAILL();
    CaixesEstat[7]->setVisible(teEmailC);
    CaixesEstat[8]->setVisible(teEmailC);
    for (int i = 0; i < Estat->Items().size(); ++i)
        connect(Estat->Boto(i), &QRadioButton::clicked, this, [this] { EstatClick(); });
    Estat->PosaItemIndex(0);
    Botons->OnIdentificaLListat = [this](QObject* parBoto) { BotonsIdentificaLListat(parBoto); };
}

// Choosing all states ticks and locks the boxes; going back to a selection clears them all, so
// earlier ticks are not restored.
void TM61MAILLF::EstatClick()
{
    const bool tots = Estat->ItemIndex() == 1;
    for (TM61CheckBox* caixa : CaixesEstat) {
        caixa->SetChecked(tots);
        caixa->setEnabled(!tots);
    }
    if (!tots && CaixesEstat.first()->isVisible())
        CaixesEstat.first()->setFocus();
}

void TM61MAILLF::BotonsIdentificaLListat(QObject*)
{
    const bool tots = Estat->ItemIndex() == 1;
    QList<bool> marcades;
    // A hidden box counts as not ticked, even though EstatClick ticks it too. Since isVisible also
    // depends on the window, the marks are meaningful only while the dialog is on screen.
    for (TM61CheckBox* caixa : CaixesEstat)
        marcades << (caixa->isVisible() && caixa->Checked());
    // A selection with no state ticked is refused here, before any listing starts.
    if (!tots && !marcades.contains(true)) {
        MostraMissatgeIdiomaM61(1830, m61Avis, m61b::Ok, 0, 170);
        CaixesEstat.first()->setFocus();
        return;
    }
    // The two receipt boxes a spool without the receipt lacks count as ticked for "every state".
    if (!CaixesEstat[7]->isVisible() && !marcades.mid(0, 7).contains(false)) {
        marcades[7] = true;
        marcades[8] = true;
    }
    QStringList parametres = ParametresLlistaEnviaments(CodiUsuari, Grup, tots, marcades);
    parametres << QString(QChar(2)) + QStringLiteral("PREVIEWSINMODIF") + QChar(2);
    // The spool table the run shows lives as long as the run.
    auto propietari = std::make_shared<TM61PropietariTemporals>();
    Botons->ImprimeixLlistat(QStringLiteral("M61MAILL"), 0, {}, {}, parametres,
                             [propietari](DadesTreball& parTreball) { return PreparaLlistaEnviaments(parTreball, *propietari); });
}

// The result is true when no table could be prepared and false when the spool is ready under its
// alias, the reverse of a usual success flag.
bool PreparaLlistaEnviaments(DadesTreball& parTreball, TM61PropietariTemporals& parPropietari)
{
    TLlistaAliases* aliases = parTreball.Informe ? parTreball.Informe->LListaAliases() : nullptr;
    TInforme* informe = parTreball.Informe ? parTreball.Informe->DonaInforme() : nullptr;
    if (!aliases || !informe || !M61GLOB)
        return true;
    // The owner keeps the table after this function returns; the failure paths below hand it back
    // at once.
    TM61TaulaAmbTemporal& taula = parPropietari.Crea();
    try {
        if (!ObreTaulaSpool(taula, M61GLOB->CarpetaSpooler, false, false) || !taula.Active()) {
            parPropietari.Allibera(&taula);
            return true;
        }
        const QStringList parametres = parTreball.Parametres ? *parTreball.Parametres : QStringList();
        // Whether the table has the receipt field is passed on, so the selection can be built for
        // either kind of spool.
        AplicaSeleccioLlistaEnviaments(taula, SeleccioLlistaEnviaments(parametres, taula.DonaCampMotor(QStringLiteral("S_EMAILC"))));
    } catch (const EM72Error&) {
        parPropietari.Allibera(&taula);
        return true;
    }
    // The texts follow the report's own language, whose number is one lower than the one
    // TextsIdiomaM61 takes.
    const auto textos = TextsIdiomaM61(informe->idioma() + 1);
    TAvaluadorBasic& avaluador = informe->AvaluadorPropi();
    // Both functions are given the table's address, so the table has to live as long as the
    // evaluator may call them.
    AfegeixFuncioMAILL(avaluador, std::make_unique<TIdenMyFuncEst>(&taula, textos));
    AfegeixFuncioMAILL(avaluador, std::make_unique<TIdenMyFuncDiaHora>(&taula, textos));
    // The alias is registered last, when the selection is already applied and the functions are in
    // place.
    RegistraTaulaAlias(*aliases, QStringLiteral("PSSPOOL"), taula, true);
    return false;
}

// The grouping and the user are set before exec, because the print handler reads them while the
// dialog is open.
int ObreLlistaEnviaments(QWidget* parPare, bool parEnSerie, const QString& parUsuari)
{
    TM61MAILLF finestra(parPare);
    finestra.Grup = parEnSerie ? QStringLiteral("1") : QStringLiteral("0");
    finestra.CodiUsuari = parUsuari;
    finestra.Botons->DadesEMail.BusquedaEMail = QStringLiteral("0");
    return finestra.exec();
}
