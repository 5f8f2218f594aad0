/*
 * Builds a grid of hour edits, turns the hours into salaried and non-salaried units and writes
 * both to the options. Rows come from two tables and columns from an index c: odd columns are
 * real, even ones forecast, and c of 2 or more means the VAT pair, present just when fEstesa is
 * set. ClauHora turns row and column into the option key that building, calculating, locking and
 * saving share. CalculaUnitats refreshes the unit labels, and DesaOpcions reads the units back
 * from those labels. Real hours set InternCalcularSobreReal, which locks the forecast edits.
 */
#include "TX.Processos.Moduls.DetallPersonal.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "ModulesWindowColours.h"
#include "PassiveControls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls.DialegsRegles.h"
#include "TypedEdit.h"


namespace {

// The hour rows: option key stem and the text of the label. The stems take "P"/"R" (and "E").
struct tFila {
    // Part of the key before the column letter; Sufix follows that letter.
    const char* Prefix;
    const char* Sufix;
    // Text number of the caption; the constructor also uses it to recognise the row that needs two
    // lines.
    int Text;
};
// The position of each row matters, because CalculaUnitats picks the hours by index. Both tables
// must keep three rows: the loops over them count to 3, and the constructor chooses between them
// as arrays of the same type.
const tFila cFilesAssalariat[] = {{"M_P_AH", "", 28355}, {"M_P_AH", "19", 28356}, {"M_P_AH", "D", 28364}};
const tFila cFilesNoAssalariat[] = {{"M_P_H", "T", 28360}, {"M_P_H", "C", 28361}, {"M_P_H", "18", 28362}};

// Joins the parts in the order prefix, column, suffix, "E". The second salaried row in the real
// VAT column gives "pM_P_AHR19E", and the same row in the plain forecast column "pM_P_AHP19".
QString ClauHora(const tFila& parFila, QChar parColumna, bool parIVA)
{
    return QLatin1Char('p') + QLatin1String(parFila.Prefix) + parColumna + QLatin1String(parFila.Sufix)
           + (parIVA ? QStringLiteral("E") : QString());
}

// "pM_P_AHR...", "pM_P_HR...": an hour of the real columns.
bool EsClauReal(const QString& parClau)
{
    // Skips "pM_P_". The agreement key "pM_P_HORAS" leaves "HORAS", which starts with neither
    // stem, so it counts as a forecast field and gets locked with them.
    const QString resta = parClau.mid(5);
    return resta.startsWith(QLatin1String("AHR")) || resta.startsWith(QLatin1String("HR"));
}

tM72Label* EtiquetaDetall(QWidget* parPare, int parText, int parX, int parY, int parAmplada = 250)
{
    auto* l = new tM72Label(parPare);
    l->setText(TextPrograma(parText));
    l->setGeometry(parX, parY, parAmplada, 20);
    return l;
}

}  // namespace

TTXModulsDetallPersonalF::TTXModulsDetallPersonalF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions,
                                                   bool parEstesa)
    : TTXModulsDialegF(aOwner, parNumFinestra, parOpcions,
                       parEstesa ? QStringLiteral("TXModulsDetallPersonalEF") : QStringLiteral("TXModulsDetallPersonalF"),
                       28350, parEstesa ? 680 : 520, 430, 340),
      fEstesa(parEstesa)
{
    QWidget* m = MarcConceptos;
    const auto creaHora = [this, m](const QString& parClau, int parX, int parY) {
        auto* e = new tM72Edit(m);
        e->setObjectName(parClau.mid(1));
        // The agreement hours are the one edit with type tNumeric; the others take
        // tNumericPositiu.
        e->PosaTipus(parClau == QLatin1String("pM_P_HORAS") ? tNumeric : tNumericPositiu);
        e->Longitud = 4;
        e->setGeometry(parX, parY, 60, 22);
        e->installEventFilter(this);
        Hores.insert(parClau, e);
        // Units follow when an edit is finished, not at each keystroke. Setting the text from code
        // doesn't emit this signal, so loading has to call CalculaUnitats itself.
        connect(e, &QLineEdit::editingFinished, this, [this] { CalculaUnitats(); });
        return e;
    };
    const auto creaUnitat = [this, m](const QString& parClau, int parX, int parY) {
        auto* d = new tM72Descripcio(m);
        d->setObjectName(parClau.mid(1));
        d->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        d->setGeometry(parX, parY, 60, 22);
        Unitats.insert(parClau, d);
    };
    int y = 12;
    EtiquetaDetall(m, 28351, 10, y);
    creaHora(QStringLiteral("pM_P_HORAS"), 270, y);
    y += 30;
    // Left edges of the columns by index: forecast, real, VAT forecast, VAT real.
    const int xs[] = {270, 340, 430, 500};
    if (parEstesa) {
        EtiquetaDetall(m, 28370, 270, y, 130);
        EtiquetaDetall(m, 28371, 430, y, 130);
        y += 20;
    }
    for (const QString& bloc : {QStringLiteral("PA"), QStringLiteral("PNA")}) {
        const bool assalariat = bloc == QLatin1String("PA");
        EtiquetaDetall(m, assalariat ? 28352 : 28359, 10, y);
        for (int c = 0; c < (parEstesa ? 4 : 2); ++c)
            EtiquetaDetall(m, c % 2 ? 28354 : 28353, xs[c], y, 65);
        y += 22;
        for (const tFila& f : assalariat ? cFilesAssalariat : cFilesNoAssalariat) {
            EtiquetaDetall(m, f.Text, 10, y);
            if (f.Text == 28356)
                EtiquetaDetall(m, 28357, 10, y + 14);
            // For c = 3 this makes a real VAT edit at x 500, with "R" and "E" in its key.
            for (int c = 0; c < (parEstesa ? 4 : 2); ++c)
                creaHora(ClauHora(f, c % 2 ? u'R' : u'P', c >= 2), xs[c], y);
            y += f.Text == 28356 ? 34 : 24;
        }
        EtiquetaDetall(m, assalariat ? 28358 : 28363, 10, y);
        // The unit keys put "E" before the column name: block PNA with c = 3 gives "pUniPNAEReal".
        // CalculaUnitats and DesaOpcions rebuild the same names.
        for (int c = 0; c < (parEstesa ? 4 : 2); ++c)
            creaUnitat(QStringLiteral("pUni%1%2%3").arg(bloc, c >= 2 ? QStringLiteral("E") : QString(),
                                                         c % 2 ? QStringLiteral("Real") : QStringLiteral("Prev")),
                       xs[c], y);
        y += 34;
    }
    // Just the real edits can change the lock, so they alone report each text change. The flag is
    // recomputed before it is applied.
    for (auto it = Hores.cbegin(); it != Hores.cend(); ++it)
        if (EsClauReal(it.key()))
            connect(it.value(), &QLineEdit::textChanged, this, [this] {
                if (fCarregant)
                    return;
                DeterminaCalcularSobreReal();
                ActivaControlsPrevistos();
            });
}

// The base must run first, as its layout is what gets widened here. The resize comes before the
// frame is set, because the frame takes its width from the new window width.
void TTXModulsDetallPersonalF::FormCreate()
{
    TTXModulsDialegF::FormCreate();
    if (fEstesa) {
        resize(MarcConceptos->x() + MarcConceptos->width() + 12, height());
        Requadre->setGeometry(Requadre->x(), Requadre->y(), width() - 4, Requadre->height());
        RefrescaBotonsSegonsPosicio();
    }
}

// Hours of an edit as a number, or 0 if the dialog has no edit for that key, as happens with the
// "E" keys when it isn't extended.
int TTXModulsDetallPersonalF::Hora(const QString& parClau) const
{
    const tM72Edit* e = Hores.value(parClau);
    return e ? TexteAEnter(e->TextSenseFormat()) : 0;
}

// Reads a unit back from the text of its label, so the value saved is the one shown, with the
// decimals that TexteUnitats gave it.
Money TTXModulsDetallPersonalF::Unitat(const QString& parClau) const
{
    const tM72Descripcio* d = Unitats.value(parClau);
    return d ? TexteAMoneda(d->Caption()) : Money();
}

// Recomputes the labels of each column from the edits. The start flag and the number of persons
// come from the options, since this dialog has no controls for them. The loop stops at the columns
// that exist, because looking up a missing label would give a null pointer.
void TTXModulsDetallPersonalF::CalculaUnitats()
{
    const int conveni = Hora(QStringLiteral("pM_P_HORAS"));
    const bool alta = Opcions.fBuscaValorOpcio(QStringLiteral("pEsAlta")).toBool();
    const int persones = Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_PERS")).toInt();
    for (int c = 0; c < (fEstesa ? 4 : 2); ++c) {
        const QChar col = c % 2 ? u'R' : u'P';
        const bool iva = c >= 2;
        const auto h = [&](const tFila& f, bool parIVA) { return Hora(ClauHora(f, col, parIVA)); };
        const Money pa = UnitatsPersonalAssalariatHores(conveni, h(cFilesAssalariat[0], iva), h(cFilesAssalariat[1], iva),
                                                        h(cFilesAssalariat[2], iva));
        // The VAT column counts the salaried hours of both columns of its kind.
        int assalariades = h(cFilesAssalariat[0], false) + h(cFilesAssalariat[1], false);
        // With 1000 and 500 salaried hours in the plain column and 200 and 100 in the VAT one, the
        // plain column passes 1500 and the VAT column 1800. Hours of the "D" row are not added in
        // either.
        if (iva)
            assalariades += h(cFilesAssalariat[0], true) + h(cFilesAssalariat[1], true);
        // The arguments run against the table order: row "18" first, then "C", then "T".
        const Money pna = UnitatsPersonalNoAssalariatHores(conveni, assalariades, persones, alta,
                                                           h(cFilesNoAssalariat[2], iva), h(cFilesNoAssalariat[1], iva),
                                                           h(cFilesNoAssalariat[0], iva));
        const QString sufix = (iva ? QStringLiteral("E") : QString()) + (c % 2 ? QStringLiteral("Real") : QStringLiteral("Prev"));
        Unitats[QStringLiteral("pUniPA") + sufix]->PosaCaption(TexteUnitats(pa));
        Unitats[QStringLiteral("pUniPNA") + sufix]->PosaCaption(TexteUnitats(pna));
    }
}

void TTXModulsDetallPersonalF::CarregaDadesOpcions()
{
    fCarregant = true;
    for (auto it = Hores.cbegin(); it != Hores.cend(); ++it) {
        const int valor = Opcions.fBuscaValorOpcio(it.key()).toInt();
        it.value()->PosaTextSenseFormat(valor == 0 ? QString() : QString::number(valor));
    }
    fCarregant = false;
    // Needs all the edits filled, as each column combines several of them.
    CalculaUnitats();
    bool real = false;
    for (auto it = Hores.cbegin(); it != Hores.cend(); ++it)
        real = real || (EsClauReal(it.key()) && Hora(it.key()) != 0);
    // Without real hours the flag keeps its earlier value, which may rest on data outside this
    // dialog.
    if (real)
        DeterminaCalcularSobreReal();
    ActivaControlsPrevistos();
}

// Combines two sources: the activity data, which belongs to another dialog and is read from the
// options, and the hours, read from the edits so that typing counts at once.
void TTXModulsDetallPersonalF::DeterminaCalcularSobreReal()
{
    bool real = AmbUnitatsReals();
    for (int q = 1; q <= 4 && !real; ++q)
        real = Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_DIA%1TR").arg(q)).toInt() != 0;
    real = real || EsMarcaSi(Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_UNLOCR")).toString())
           || Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_NVEHIR")).toInt() != 0
           || EsMarcaSi(Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_CARGAR")).toString())
           || Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_TRACTR")).toInt() != 0
           || !Money::fromVariant(Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_ININVR"))).isZero();
    // Visits the real columns alone: c = 1, and also c = 3 when extended.
    for (int c = 1; c < (fEstesa ? 4 : 2); c += 2)
        for (const auto* files : {cFilesAssalariat, cFilesNoAssalariat})
            for (int i = 0; i < 3; ++i)
                real = real || Hora(ClauHora(files[i], u'R', c >= 2)) != 0;
    InternCalcularSobreReal = real;
}

void TTXModulsDetallPersonalF::ActivaControlsPrevistos()
{
    for (auto it = Hores.cbegin(); it != Hores.cend(); ++it)
        if (!EsClauReal(it.key()))
            it.value()->setEnabled(!InternCalcularSobreReal);
}

void TTXModulsDetallPersonalF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& m)
{
    TTXModulsDialegF::fExecutaPropietatsSetPosicio(m);
    if (!TeDret()) {
        for (tM72Edit* e : Hores)
            e->setEnabled(false);
    } else if (InternCalcularSobreReal) {
        // Applies the lock again after the base has set its states. When nothing is locked, those
        // states stand.
        ActivaControlsPrevistos();
    }
}

QList<QWidget*> TTXModulsDetallPersonalF::ControlsInicials() const
{
    // The second entry is a real edit, still enabled when the lock has disabled the agreement
    // hours.
    return {Hores.value(QStringLiteral("pM_P_HORAS")), Hores.value(QStringLiteral("pM_P_AHR"))};
}

void TTXModulsDetallPersonalF::DesaOpcions()
{
    // The units are saved from the labels, so these are brought up to date with the hours first.
    CalculaUnitats();
    const bool nomesReals = Opcions.fBuscaValorOpcio(QStringLiteral("pInternCalcularSobreReal")).toBool();
    for (int c = 0; c < (fEstesa ? 4 : 2); ++c) {
        const bool real = c % 2;
        // With the caller's option set, the forecast hours and units keep their stored values, and
        // so do the agreement hours below.
        if (!real && nomesReals)
            continue;
        const bool iva = c >= 2;
        for (const auto* files : {cFilesAssalariat, cFilesNoAssalariat})
            for (int i = 0; i < 3; ++i) {
                const QString clau = ClauHora(files[i], real ? u'R' : u'P', iva);
                Opcions.fPosaValorOpcio(clau, Hora(clau));
            }
        const QString sufix = (iva ? QStringLiteral("E") : QString()) + (real ? QStringLiteral("Real") : QStringLiteral("Prev"));
        for (const QString& bloc : {QStringLiteral("pUniPA"), QStringLiteral("pUniPNA")})
            Opcions.fPosaValorOpcio(bloc + sufix, Unitat(bloc + sufix).toVariant());
    }
    if (!nomesReals)
        Opcions.fPosaValorOpcio(QStringLiteral("pM_P_HORAS"), Hora(QStringLiteral("pM_P_HORAS")));
}
