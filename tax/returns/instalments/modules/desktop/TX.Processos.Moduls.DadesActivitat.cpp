/*
 * Builds a form of edits, check boxes and one combo, fills it from Opcions and writes it back
 * there. CreaEdit and CreaCheck register widgets in Edits and Checks by option key, so loading can
 * walk the maps. InternCalcularSobreReal decides whether the forecast side can be edited:
 * DeterminaCalcularSobreReal computes it from the real values and ActivaControlsPrevistos then
 * applies it, in that order. fCarregant mutes the handlers of the real fields during loading. The
 * option pInternCalcularSobreReal is read separately and decides whether saving touches the
 * forecast keys.
 */
#include "TX.Processos.Moduls.DadesActivitat.h"

#include "ChoiceFields.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "ModulesWindowColours.h"
#include "PassiveControls.h"
#include "TX.Processos.Moduls.Comu.h"
#include "TX.Processos.Moduls.DialegsRegles.h"
#include "TypedEdit.h"

#include <QComboBox>

namespace {

tM72Label* Etiqueta(QWidget* parPare, int parText, int parX, int parY, int parAmplada = 230)
{
    auto* l = new tM72Label(parPare);
    l->setText(TextPrograma(parText));
    l->setGeometry(parX, parY, parAmplada, 20);
    return l;
}

}  // namespace

// Lays the rows out from top to bottom with a running y; forecast controls stand at x 300 and real
// ones at x 400. The signal connections come last because they look the widgets up in Edits and
// Checks, where a key not yet inserted would yield a null pointer.
TTXModulsDadesActivitatF::TTXModulsDadesActivitatF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
    : TTXModulsDialegF(aOwner, parNumFinestra, parOpcions, QStringLiteral("TXModulsDadesActivitatF"), 28300, 520, 560,
                       470)
{
    QWidget* m = MarcConceptos;

    int y = 12;
    Etiqueta(m, 28301, 10, y);
    CreaEdit(QStringLiteral("pM_A_PROPAR"), tNumericPositiu, 5, 2, 300, y, 70);
    y += 26;
    Etiqueta(m, 28302, 10, y);
    CbHabitants = new QComboBox(m);
    CbHabitants->setObjectName(QStringLiteral("CbHabitants"));
    // One program text holds all the entries, separated by bars. The position of an entry is what
    // gets stored in pM_A_HABIT, so reordering the text changes the meaning of saved data.
    CbHabitants->addItems(TextPrograma(28303).split(u'|'));
    CbHabitants->setGeometry(300, y, 180, 22);
    CbHabitants->installEventFilter(this);
    y += 26;
    Etiqueta(m, 28304, 10, y);
    CreaCheck(QStringLiteral("pM_A_DEDCM"), 300, y);
    y += 24;
    Etiqueta(m, 28323, 10, y);
    // Second line of the same caption, 16 pixels lower, which is why this row advances y by 38
    // instead of 24.
    Etiqueta(m, 28324, 10, y + 16);
    CreaCheck(QStringLiteral("pM_A_RED5"), 300, y);
    y += 38;
    Etiqueta(m, 28305, 10, y);
    // The check also reads the pM_A_DIASAN edit, which is created further down; that works because
    // the lookup happens when the validation runs, not here.
    CreaEdit(QStringLiteral("pM_A_ANOINI"), tNumericPositiu, 4, 0, 300, y, 60)->OnValida =
        [this](tM72Edit*, QString& parText, bool) { return AnyIniciActValida(parText); };
    y += 26;
    Etiqueta(m, 28322, 10, y);
    CreaCheck(QStringLiteral("pM_A_DISC33"), 300, y);
    y += 24;
    Etiqueta(m, 28306, 10, y);
    CreaEdit(QStringLiteral("pM_A_PERS"), tNumericPositiu, 2, 0, 300, y, 40);
    y += 26;
    Etiqueta(m, 28320, 10, y, 170);
    Etiqueta(m, 28321, 180, y, 110);
    CreaEdit(QStringLiteral("pM_A_UPASAN"), tNumericPositiu, 5, 2, 300, y, 70);
    y += 26;
    Etiqueta(m, 28307, 10, y);
    CreaEdit(QStringLiteral("pM_A_DIASAN"), tNumericPositiu, 3, 0, 300, y, 50)->OnValida =
        [this](tM72Edit*, QString& parText, bool) { return DiesExerAntValida(parText); };
    y += 32;
    Etiqueta(m, 28313, 300, y, 80);
    Etiqueta(m, 28314, 400, y, 80);
    y += 20;
    Etiqueta(m, 28308, 10, y);
    y += 22;
    for (int q = 1; q <= 4; ++q, y += 24) {
        // The quarter captions have consecutive text numbers: q = 1 gives 28309 and q = 4 gives
        // 28312.
        Etiqueta(m, 28308 + q, 30, y, 60);
        CreaEdit(QStringLiteral("pM_A_DIA%1TP").arg(q), tNumericPositiu, 2, 0, 300, y, 40);
        CreaEdit(QStringLiteral("pM_A_DIA%1TR").arg(q), tNumericPositiu, 2, 0, 400, y, 40);
    }
    Etiqueta(m, 28315, 10, y);
    CreaCheck(QStringLiteral("pM_A_UNLOCP"), 300, y);
    CreaCheck(QStringLiteral("pM_A_UNLOCR"), 400, y);
    y += 24;
    Etiqueta(m, 28316, 10, y);
    CreaEdit(QStringLiteral("pM_A_NVEHIP"), tNumericPositiu, 1, 0, 300, y, 30);
    CreaEdit(QStringLiteral("pM_A_NVEHIR"), tNumericPositiu, 1, 0, 400, y, 30);
    y += 24;
    Etiqueta(m, 28317, 10, y);
    CreaCheck(QStringLiteral("pM_A_CARGAP"), 300, y);
    CreaCheck(QStringLiteral("pM_A_CARGAR"), 400, y);
    y += 24;
    Etiqueta(m, 28318, 10, y);
    CreaEdit(QStringLiteral("pM_A_TRACTP"), tNumericPositiu, 1, 0, 300, y, 30);
    CreaEdit(QStringLiteral("pM_A_TRACTR"), tNumericPositiu, 1, 0, 400, y, 30);
    y += 24;
    Etiqueta(m, 28319, 10, y);
    CreaEdit(QStringLiteral("pM_A_ININVP"), tMoneda, 11, 2, 300, y, 90);
    CreaEdit(QStringLiteral("pM_A_ININVR"), tMoneda, 11, 2, 400, y, 90);

    // A real value typed locks the general and forecast data; the vehicles open the load box.
    const auto canviReal = [this] {
        // Loading sets the fields one by one, and recalculating halfway would judge a mixture of
        // old and new values; CarregaDadesOpcions does it once at the end.
        if (fCarregant)
            return;
        DeterminaCalcularSobreReal();
        ActivaControlsPrevistos();
        RefrescaBotonsSegonsPosicio();
    };
    // The seven edits here and the two boxes below are the real column. The same keys are spelled
    // out in CarregaDadesOpcions, DeterminaCalcularSobreReal and DesaOpcions, so a new real field
    // has to be added in each of them.
    for (const char* clau : {"pM_A_DIA1TR", "pM_A_DIA2TR", "pM_A_DIA3TR", "pM_A_DIA4TR", "pM_A_TRACTR", "pM_A_ININVR",
                             "pM_A_NVEHIR"})
        connect(Edits[QLatin1String(clau)], &QLineEdit::textChanged, this, canviReal);
    for (const char* clau : {"pM_A_UNLOCR", "pM_A_CARGAR"})
        connect(Checks[QLatin1String(clau)], &tM72CheckBox::OnCheckedChanged, this, canviReal);
    // Forecast vehicles never lock anything, so this handler skips the recalculation and just
    // refreshes, which updates the forecast load box.
    connect(Edits[QStringLiteral("pM_A_NVEHIP")], &QLineEdit::textChanged, this, [this] { RefrescaBotonsSegonsPosicio(); });
}

// Creates an edit, sets its type and limits and registers it under its option key. The object name
// drops the leading "p": key "pM_A_PERS" gives the name "M_A_PERS". Keys must be unique, since a
// second insert would replace the first edit in the map while that widget stayed on the form. The
// frame owns the edit as its Qt parent.
tM72Edit* TTXModulsDadesActivitatF::CreaEdit(const QString& parClau, tM72TipusDada parTipus, int parLongitud,
                                             int parDecimals, int parX, int parY, int parAmplada)
{
    auto* e = new tM72Edit(MarcConceptos);
    e->setObjectName(parClau.mid(1));
    e->PosaTipus(parTipus);
    e->Longitud = parLongitud;
    e->PosaLongitudDecimals(parDecimals);
    e->setGeometry(parX, parY, parAmplada, 22);
    e->installEventFilter(this);
    Edits.insert(parClau, e);
    return e;
}

tM72CheckBox* TTXModulsDadesActivitatF::CreaCheck(const QString& parClau, int parX, int parY)
{
    auto* c = new tM72CheckBox(MarcConceptos);
    c->setObjectName(parClau.mid(1));
    c->setGeometry(parX, parY, 22, 20);
    c->installEventFilter(this);
    Checks.insert(parClau, c);
    return c;
}

// Fills the controls from the options and then works out the lock. Zero values are shown as empty
// edits, and the test for real data further down relies on that.
void TTXModulsDadesActivitatF::CarregaDadesOpcions()
{
    fCarregant = true;
    for (auto it = Edits.cbegin(); it != Edits.cend(); ++it) {
        const QVariant valor = Opcions.fBuscaValorOpcio(it.key());
        // The number of decimals chooses the conversion: pM_A_UPASAN has 2 and goes through Money,
        // pM_A_PERS has 0 and is read as an integer. DesaOpcions must write each key in the
        // matching way.
        const bool moneda = it.value()->LongitudDecimals() > 0;
        const QString text = moneda ? (Money::fromVariant(valor).isZero() ? QString() : MonedaATexte(Money::fromVariant(valor)))
                                    : (valor.toInt() == 0 ? QString() : QString::number(valor.toInt()));
        it.value()->PosaTextSenseFormat(text);
    }
    for (auto it = Checks.cbegin(); it != Checks.cend(); ++it)
        it.value()->PosaChecked(EsMarcaSi(Opcions.fBuscaValorOpcio(it.key()).toString()));
    // An option without a value converts to 0 and selects the first entry.
    CbHabitants->setCurrentIndex(Opcions.fBuscaValorOpcio(QStringLiteral("pM_A_HABIT")).toInt());
    fCarregant = false;
    // A real value loaded counts as typed.
    bool real = false;
    for (const char* clau : {"pM_A_DIA1TR", "pM_A_DIA2TR", "pM_A_DIA3TR", "pM_A_DIA4TR", "pM_A_TRACTR", "pM_A_ININVR",
                             "pM_A_NVEHIR"})
        real = real || !Edits[QLatin1String(clau)]->TextSenseFormat().trimmed().isEmpty();
    real = real || Checks[QStringLiteral("pM_A_UNLOCR")]->Checked() || Checks[QStringLiteral("pM_A_CARGAR")]->Checked();
    // Without real data in this dialog the flag is left as it was. It is not cleared here, because
    // it may be set for reasons these controls don't show.
    if (real)
        DeterminaCalcularSobreReal();
    ActivaControlsPrevistos();
}

// Recomputes the flag from scratch, so it can also go back to false: emptying the last real field
// unlocks the forecast side again, provided that no other source below holds a real value.
void TTXModulsDadesActivitatF::DeterminaCalcularSobreReal()
{
    bool real = AmbUnitatsReals();
    for (int q = 1; q <= 4 && !real; ++q)
        real = Edits[QStringLiteral("pM_A_DIA%1TR").arg(q)]->TextSenseFormat().toInt() != 0;
    real = real || Checks[QStringLiteral("pM_A_UNLOCR")]->Checked()
           || Edits[QStringLiteral("pM_A_NVEHIR")]->TextSenseFormat().toInt() != 0
           || Checks[QStringLiteral("pM_A_CARGAR")]->Checked()
           || Edits[QStringLiteral("pM_A_TRACTR")]->TextSenseFormat().toInt() != 0
           || !Edits[QStringLiteral("pM_A_ININVR")]->TextAsCurrency().isZero();
    // These real hours are edited in the staff dialog, so they are read from the options. Without
    // them, emptying the real fields here would unlock the forecast side while real hours exist.
    for (const char* clau : {"pM_P_AHR", "pM_P_AHR19", "pM_P_AHRD", "pM_P_HRT", "pM_P_HRC", "pM_P_HR18"})
        real = real || Opcions.fBuscaValorOpcio(QLatin1String(clau)).toInt() != 0;
    InternCalcularSobreReal = real;
}

// Lists the controls that the lock switches as a block. pM_A_CARGAP is left out because it also
// depends on the number of vehicles and is handled by ActivaControlsPrevistos.
QList<QWidget*> TTXModulsDadesActivitatF::ControlsPrevistos() const
{
    QList<QWidget*> controls{CbHabitants};
    for (const char* clau : {"pM_A_PROPAR", "pM_A_ANOINI", "pM_A_PERS", "pM_A_UPASAN", "pM_A_DIASAN", "pM_A_DIA1TP",
                             "pM_A_DIA2TP", "pM_A_DIA3TP", "pM_A_DIA4TP", "pM_A_NVEHIP", "pM_A_TRACTP", "pM_A_ININVP"})
        controls << Edits.value(QLatin1String(clau));
    for (const char* clau : {"pM_A_DEDCM", "pM_A_DISC33", "pM_A_RED5", "pM_A_UNLOCP"})
        controls << Checks.value(QLatin1String(clau));
    return controls;
}

void TTXModulsDadesActivitatF::ActivaControlsPrevistos()
{
    for (QWidget* w : ControlsPrevistos())
        w->setEnabled(!InternCalcularSobreReal);
    const bool callerReal = Opcions.fBuscaValorOpcio(QStringLiteral("pInternCalcularSobreReal")).toBool();
    // The forecast load box needs exactly one forecast vehicle: "1" enables it if no real data
    // rules, while an empty field or "2" disables it.
    Checks[QStringLiteral("pM_A_CARGAP")]->setEnabled(!callerReal && !InternCalcularSobreReal
                                                      && Edits[QStringLiteral("pM_A_NVEHIP")]->text() == QLatin1String("1"));
}

// The base sets its own states first, and the ones set here then override them.
void TTXModulsDadesActivitatF::fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& m)
{
    TTXModulsDialegF::fExecutaPropietatsSetPosicio(m);
    // Without the right to edit, everything is disabled, and the early return keeps the lines
    // below from enabling the load boxes again.
    if (!TeDret()) {
        for (tM72Edit* e : Edits)
            e->setEnabled(false);
        for (tM72CheckBox* c : Checks)
            c->setEnabled(false);
        CbHabitants->setEnabled(false);
        return;
    }
    if (InternCalcularSobreReal)
        ActivaControlsPrevistos();
    else
        Checks[QStringLiteral("pM_A_CARGAP")]->setEnabled(Edits[QStringLiteral("pM_A_NVEHIP")]->TextSenseFormat().toInt() == 1);
    // Disabling the load box keeps its state.
    Checks[QStringLiteral("pM_A_CARGAR")]->setEnabled(Edits[QStringLiteral("pM_A_NVEHIR")]->TextSenseFormat().toInt() == 1);
}

// ValidaAnyIniciActivitat answers with a message number, 0 meaning accepted. Otherwise the message
// is shown, the typed text is cleared through the reference and false is returned. The year is
// checked against the season days as they stand in their edit.
bool TTXModulsDadesActivitatF::AnyIniciActValida(QString& parText)
{
    const int missatge = ValidaAnyIniciActivitat(TexteAEnter(parText), ExerciciModuls(),
                                                 Edits[QStringLiteral("pM_A_DIASAN")]->TextSenseFormat().toInt());
    if (missatge == 0)
        return true;
    MissatgeDlgTitol(missatge, mtWarning, mbOK, 0, Titol->text(), mbdOK);
    parText.clear();
    return false;
}

// The counterpart of AnyIniciActValida, reading the start year in turn. The three results are
// independent: a message can be shown for a value that is still accepted, and the text is cleared
// just when Buida says so.
bool TTXModulsDadesActivitatF::DiesExerAntValida(QString& parText)
{
    const tValidacioDies v = ValidaDiesTemporadaAnterior(TexteAEnter(parText),
                                                         Edits[QStringLiteral("pM_A_ANOINI")]->TextSenseFormat().toInt());
    if (v.Missatge != 0)
        MissatgeDlgTitol(v.Missatge, mtWarning, mbOK, 0, Titol->text(), mbdOK);
    if (v.Buida)
        parText.clear();
    return v.Acceptada;
}

QList<QWidget*> TTXModulsDadesActivitatF::ControlsInicials() const
{
    // The last entry is a real edit, which the lock leaves enabled when it disables the first two.
    return {Edits[QStringLiteral("pM_A_PROPAR")], CbHabitants, Edits[QStringLiteral("pM_A_DIA1TR")]};
}

// Writes the controls back under the keys they were loaded from, with check boxes as "S" or "N"
// and empty edits as zero.
void TTXModulsDadesActivitatF::DesaOpcions()
{
    const auto enter = [this](const char* parClau) {
        Opcions.fPosaValorOpcio(QLatin1String(parClau), Edits[QLatin1String(parClau)]->TextSenseFormat().toInt());
    };
    const auto import = [this](const char* parClau) {
        Opcions.fPosaValorOpcio(QLatin1String(parClau), Edits[QLatin1String(parClau)]->TextAsCurrency().toVariant());
    };
    const auto sn = [this](const char* parClau) {
        Opcions.fPosaValorOpcio(QLatin1String(parClau), Checks[QLatin1String(parClau)]->Checked() ? QStringLiteral("S")
                                                                                               : QStringLiteral("N"));
    };
    // The test is on the option, not on InternCalcularSobreReal. If the option is set, the
    // forecast and general keys keep their stored values; if real data was first typed in this
    // session, the forecast values are still written although their controls are now locked.
    if (!Opcions.fBuscaValorOpcio(QStringLiteral("pInternCalcularSobreReal")).toBool()) {
        import("pM_A_PROPAR");
        Opcions.fPosaValorOpcio(QStringLiteral("pM_A_HABIT"), CbHabitants->currentIndex());
        for (const char* c : {"pM_A_DEDCM", "pM_A_DISC33", "pM_A_RED5", "pM_A_UNLOCP", "pM_A_CARGAP"})
            sn(c);
        for (const char* c : {"pM_A_ANOINI", "pM_A_PERS", "pM_A_DIASAN", "pM_A_DIA1TP", "pM_A_DIA2TP", "pM_A_DIA3TP",
                              "pM_A_DIA4TP", "pM_A_NVEHIP", "pM_A_TRACTP"})
            enter(c);
        import("pM_A_UPASAN");
        import("pM_A_ININVP");
    }
    // The real column is written in both cases.
    for (const char* c : {"pM_A_DIA1TR", "pM_A_DIA2TR", "pM_A_DIA3TR", "pM_A_DIA4TR", "pM_A_NVEHIR", "pM_A_TRACTR"})
        enter(c);
    sn("pM_A_UNLOCR");
    sn("pM_A_CARGAR");
    import("pM_A_ININVR");
}
