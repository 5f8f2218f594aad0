/*
 * Fills a small dialog with one row per VAT rate (base, rate, quota) and a line of sums. Values
 * come from Opcions and go back to it under the edits' object names, BASE4 to QUOTA21, so those
 * names are the contract with the caller. eventFilter drives the rest: focus entering a field or
 * the accept button sets Posicio303, which decides the buttons, and focus leaving a field
 * recomputes the quota or the sums. The results reach Opcions only in BotoINTClick.
 */
#include "TX.Processos.Declaracio303.DesglosIVA.h"

#include "M72.Defs.Funcions.h"
#include "M72.GLOB.h"
#include "PassiveControls.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TypedEdit.h"

#include <QEvent>

namespace {

const QColor cColor303(5, 122, 5);
const QColor cColorClar303(213, 255, 213);
// Each rate is a row, a key in Bases, Tipus and Quotes, and the suffix of two option names: 21
// gives BASE21 and QUOTA21. A rate missing from the maps would put a null edit in the list of
// Edits(), so the constructor has to fill all three.
const int cTipus[] = {4, 7, 8, 10, 16, 18, 21};

Money ValorEdit(const tM72Edit* parEdit)
{
    return TexteAMoneda(parEdit->TextSenseFormat());
}

// Zero becomes an empty text, so an unused rate reads as a blank field and not as 0.
QString TextImport(const Money& parImport)
{
    return parImport.isZero() ? QString() : MonedaATexte(parImport);
}

tM72Label* Etiqueta(QWidget* parPare, const char* parNom, const QString& parText, int parX, int parY, int parAmple)
{
    auto* label = new tM72Label(parPare);
    label->setObjectName(QLatin1String(parNom));
    label->setText(parText);
    label->setGeometry(parX, parY, parAmple, 20);
    return label;
}

}  // namespace

TTXP303DF::TTXP303DF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TM72TRAREspecialF(aOwner, parNumFinestra, parOpcions)
{
    setObjectName(QStringLiteral("TXP303DF"));
    Titol->setText(QStringLiteral("Detalle"));
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, cColor303);
    Titol->setPalette(paleta);
    resize(520, 400);
    Titol->setGeometry(12, 10, 490, 26);
    MarcGeneral = new tM72Marc(this);
    MarcGeneral->setObjectName(QStringLiteral("MarcGeneral"));
    MarcGeneral->PosaColorMarc(cColor303);
    MarcGeneral->setGeometry(12, 40, 496, 290);
    LIVA = Etiqueta(this, "LIVA", QStringLiteral("Base Imponible"), 40, 52, 150);
    LTipus = Etiqueta(this, "LTipus", QStringLiteral("Tipo %"), 205, 52, 60);
    LREQ = Etiqueta(this, "LREQ", QStringLiteral("Cuota Deducible"), 290, 52, 150);
    int y = 76;
    // Chains the tab order as base, quota, next base and so on. It is null only before the first
    // field, and after the loop it is QUOTA21, from which Tab goes on to BotoINT.
    QWidget* anterior = nullptr;
    for (int tipus : cTipus) {
        auto* base = new tM72Edit(this);
        base->setObjectName(QStringLiteral("BASE%1").arg(tipus));
        base->PosaTipus(tMoneda);
        base->PosaLongitudDecimals(2);
        base->PosaFormatat(true);
        base->setGeometry(40, y, 150, 22);
        auto* panell = new tM72Descripcio(this);
        panell->setObjectName(QStringLiteral("LTpc%1").arg(tipus));
        panell->PosaCaption(QString::number(tipus));
        panell->Alignment = Qt::AlignCenter;
        panell->setGeometry(205, y, 60, 22);
        auto* quota = new tM72Edit(this);
        quota->setObjectName(QStringLiteral("QUOTA%1").arg(tipus));
        quota->PosaTipus(tMoneda);
        quota->PosaLongitudDecimals(2);
        quota->PosaFormatat(true);
        quota->setGeometry(290, y, 150, 22);
        Bases.insert(tipus, base);
        Tipus.insert(tipus, panell);
        Quotes.insert(tipus, quota);
        for (QWidget* w : {static_cast<QWidget*>(base), static_cast<QWidget*>(quota)}) {
            w->installEventFilter(this);
            if (anterior)
                setTabOrder(anterior, w);
            anterior = w;
        }
        y += 30;
    }
    setTabOrder(anterior, BotoINT);
    // Seven rows of 30 from 76 leave y at 286, so the sums start at 292 and stay inside
    // MarcGeneral, which ends at 330. An eighth rate would put their lower edge at 344, beyond the
    // frame.
    LSumes = Etiqueta(this, "LSumes", QStringLiteral("Sumas"), 40, y + 8, 60);
    LSumaBase = Etiqueta(this, "LSumaBase", QStringLiteral("[22]"), 110, y + 8, 40);
    SumaBase = new tM72Descripcio(this);
    SumaBase->setObjectName(QStringLiteral("SumaBase"));
    SumaBase->setGeometry(150, y + 6, 100, 22);
    LSumaQuota = Etiqueta(this, "LSumaQuota", QStringLiteral("[23]"), 290, y + 8, 40);
    SumaQuota = new tM72Descripcio(this);
    SumaQuota->setObjectName(QStringLiteral("SumaQuota"));
    SumaQuota->setGeometry(330, y + 6, 110, 22);
    for (tM72Descripcio* suma : {SumaBase, SumaQuota}) {
        suma->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        suma->UsarColorsIndicats = true;
        suma->Color = cColorClar303;
    }
    BotoINT->installEventFilter(this);
    connect(BotoINT, &QAbstractButton::clicked, this, [this] { BotoINTClick(); });
    connect(BotoINI, &QAbstractButton::clicked, this, [this] { BotoINIClick(); });
    connect(BotoFIN, &QAbstractButton::clicked, this, [this] { BotoFINClick(); });
    connect(Boto2LinA, &QAbstractButton::clicked, this, [this] { Boto2LinAClick(); });

    setWindowTitle(Opcions.fBuscaValorOpcio(QStringLiteral("Titulo")).toString());
    LSumaBase->setText(Opcions.fBuscaValorOpcio(QStringLiteral("CasillaBase")).toString());
    LSumaQuota->setText(Opcions.fBuscaValorOpcio(QStringLiteral("CasillaCuota")).toString());
    // The sums shown at first are those passed in, not added up from the rates; they hold until a
    // field is left or the form is cleared.
    SumaBase->PosaCaption(FormataImportMoneda(false, Money::fromVariant(Opcions.fBuscaValorOpcio(QStringLiteral("SumaBase")))));
    SumaQuota->PosaCaption(
        FormataImportMoneda(false, Money::fromVariant(Opcions.fBuscaValorOpcio(QStringLiteral("SumaCuota")))));
    // An edit without an option of its name stays empty, and BotoINTClick skips it too, so the
    // caller's list decides which rates travel back.
    for (tM72Edit* edit : Edits())
        if (Opcions.ExisteixOpcio(edit->objectName()))
            edit->PosaTextSenseFormat(TextImport(Money::fromVariant(Opcions.fBuscaValorOpcio(edit->objectName()))));
    Bases.value(4)->setFocus();
}

TTXP303DF::~TTXP303DF() = default;

void TTXP303DF::FormCreate()
{
    TM72TRAREspecialF::FormCreate();
    // The clearing button in the place of the hidden configuration button, clear of F1.
    Boto2LinA->setGeometry(2, Boto2LinA->y(), 76, Boto2LinA->height());
}

QList<tM72Edit*> TTXP303DF::Edits() const
{
    QList<tM72Edit*> edits;
    for (int tipus : cTipus)
        edits << Bases.value(tipus) << Quotes.value(tipus);
    return edits;
}

// The rate is read from the panel's caption, which the constructor set from the rate itself. Every
// exit from a base writes the quota again, so a quota typed by hand lasts only until its base is
// next left.
void TTXP303DF::BaseExit(int parTipus)
{
    const Money base = ValorEdit(Bases.value(parTipus));
    const Money tipus = TexteAMoneda(Tipus.value(parTipus)->Caption());
    Quotes.value(parTipus)->PosaTextSenseFormat(base.isZero() ? QString() : TextImport(CalculaQuotaDevengada(base, tipus)));
    RecalculaSumes();
}

void TTXP303DF::Quotes303DExit()
{
    RecalculaSumes();
}

void TTXP303DF::RecalculaSumes()
{
    Money bases;
    Money quotes;
    for (int tipus : cTipus) {
        bases += ValorEdit(Bases.value(tipus));
        quotes += ValorEdit(Quotes.value(tipus));
    }
    SumaBase->PosaCaption(FormataImportMoneda(false, bases));
    SumaQuota->PosaCaption(FormataImportMoneda(false, quotes));
}

void TTXP303DF::Boto2LinAClick()
{
    for (tM72Edit* edit : Edits())
        edit->PosaTextSenseFormat(QString());
    // Setting texts from code moves no focus, so no exit handler runs and the sums must be
    // recomputed here.
    RecalculaSumes();
}

void TTXP303DF::BotoINTClick()
{
    for (tM72Edit* edit : Edits())
        if (Opcions.ExisteixOpcio(edit->objectName()))
            Opcions.fPosaValorOpcio(edit->objectName(), ValorEdit(edit).toVariant());
    // The sums go back as shown, parsed from the captions, so the caller receives the figures the
    // user saw.
    Opcions.fPosaValorOpcio(QStringLiteral("SumaBase"), TexteAMoneda(SumaBase->Caption()).toVariant());
    Opcions.fPosaValorOpcio(QStringLiteral("SumaCuota"), TexteAMoneda(SumaQuota->Caption()).toVariant());
    done(mr::Ok);
}

void TTXP303DF::BotoINIClick()
{
    if (Posicio303 == poBotons)
        Bases.value(4)->setFocus();
}

void TTXP303DF::BotoFINClick()
{
    if (Posicio303 != poCamps)
        return;
    // The position is set first, so the focus event raised by setFocus finds it already at
    // poBotons and causes no second refresh.
    PosaPosicio303(poBotons);
    BotoINT->setFocus();
}

void TTXP303DF::BotoESCClick()
{
    reject();
}

void TTXP303DF::PosaPosicio303(TPosicio303D parPosicio)
{
    if (Posicio303 == parPosicio)
        return;
    // Stored before the refresh because fPreparaSetPosicio chooses images and enabled buttons from
    // it. The test above spares a refresh each time focus moves from one field to the next.
    Posicio303 = parPosicio;
    RefrescaBotonsSegonsPosicio();
}

// Watches focus and consumes nothing itself: the result is the base class's. The cast pointer is
// only compared with the list, not dereferenced, so other kinds of object may pass through here.
bool TTXP303DF::eventFilter(QObject* parObjecte, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (parObjecte == BotoINT)
            PosaPosicio303(poBotons);
        else if (Edits().contains(static_cast<tM72Edit*>(parObjecte)))
            PosaPosicio303(poCamps);
    } else if (event->type() == QEvent::FocusOut) {
        for (int tipus : cTipus) {
            if (parObjecte == Bases.value(tipus))
                BaseExit(tipus);
            else if (parObjecte == Quotes.value(tipus))
                Quotes303DExit();
        }
    }
    return TM72TRAREspecialF::eventFilter(parObjecte, event);
}

void TTXP303DF::fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions)
{
    TM72TRAREspecialF::fPreparaSetPosicio(parModificacions);
    parModificacions[tBoto2LinA].pVisible = true;
    parModificacions[tBoto2LinA].pEnabled = true;
    parModificacions[tBoto2LinA].pTag = 43575;
    parModificacions[tBotoINI].pVisible = true;
    parModificacions[tBotoINI].pEnabled = true;
    parModificacions[tBotoINI].pTipusImatge = Posicio303 == poBotons ? tBoto_INI_Rectificar : tBoto_INI_Cancelar;
    parModificacions[tBotoFIN].pVisible = true;
    parModificacions[tBotoFIN].pEnabled = Posicio303 == poCamps;
    parModificacions[tBotoFIN].pTipusImatge = tBoto_FIN_Final;
    parModificacions[tBotoINT].pVisible = true;
    parModificacions[tBotoINT].pEnabled = true;
    parModificacions[tBotoINT].pTipusImatge = tBoto_INT_Aceptar;
    parModificacions[tBotoINT].pTag = 5024;
    parModificacions[tBotoESC].pEnabled = true;
    parModificacions[tBotoF3].pVisible = true;
    parModificacions[tBotoF3].pEnabled = false;
    for (int boto : {tBotoConfig, tBoto2LinB, tBoto2LinC, tBoto2LinD, tBotoF2, tBotoF4, tBotoANT, tBotoSIG, tBotoINS,
                     tBotoSUP})
        parModificacions[boto].pVisible = false;
}
