#pragma once

// The data-aware controls' window tests: company 01 of module TX after the converter's start-up
// with the table TXDAT01 (slot 10, written by make_data_aware_tables.py: a code, a name, amounts,
// a password, marks, a memo), a record window holding the controls over it, and a stand-in for
// the window's maintenance bar that answers the controls with the states a test sets and
// records what they ask of it.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "CapturaFinestres.h"
#include "DataControlBar.h"
#include "FieldDictionary.h"
#include "M61BOTO.h"
#include "M61DataSource.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "OldUtilities.h"
#include "TM61FDLG.h"
#include "TableList.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// SetUp fills the definition at this index, and both taula_ and the bar's Auxiliar are opened with
// it, so these uses must stay on one value.
constexpr int kSlotDadesProva = 10;

// The bar's part the controls see, with the states a test sets.
class TBarraDadesProva : public QWidget, public TM61BarraControlsDades {
public:
    // The five buttons take the bar as parent, so Qt deletes them with it and the raw pointers
    // below stay valid exactly as long as the bar lives.
    explicit TBarraDadesProva(QWidget* parFinestra) : QWidget(parFinestra)
    {
        setObjectName(QStringLiteral("M61MantBotons"));
        setGeometry(4, 300, 1002, 34);
        Ok = new TM61BotoAceptar(this);
        Ok->setObjectName(QStringLiteral("BtnAceptar"));
        Sal = new TM61BotoSalir(this);
        Ins = new TM61BotoINS(this);
        Ini = new TM61BotoINI(this);
        Fin = new TM61BotoFIN(this);
        // Buttons are placed from the right edge inwards: x starts at the bar's width and drops 34
        // before each placement, so Sal lands at 968, Ok at 934, Fin at 900, Ini at 866 and Ins at
        // 832.
        int x = 1002;
        for (QWidget* boto : {static_cast<QWidget*>(Sal), static_cast<QWidget*>(Ok), static_cast<QWidget*>(Fin),
                              static_cast<QWidget*>(Ini), static_cast<QWidget*>(Ins)}) {
            x -= 34;
            boto->setGeometry(x, 0, 34, 34);
        }
    }

    QWidget* WidgetBarra() override { return this; }
    TM61DretsRegistre DretsUsuariRegistre() const override { return Drets; }
    bool EsRegistreAcabatDeCrear() const override { return AcabatDeCrear; }
    bool EsEntradaCodi() const override { return EntradaCodi; }
    bool EsEdicioDemanada() const override { return EnEdicio; }
    // A fixed answer, like the constant ones further down; a test that needs another value has to
    // turn it into a member first.
    bool EsAnarAlPrimerCamp() const override { return false; }
    bool EsPosicionant() const override { return Posicionant; }
    // Writes the flag EsPosicionant reads, so a control that raises it sees it raised when it asks
    // again.
    void PosaPosicionant(bool parValor) override { Posicionant = parValor; }
    bool EsSenseAcceptar() const override { return true; }
    bool EsImatgesActivades() const override { return false; }
    bool EsImatgesAmbMarcaEmpresa() const override { return false; }
    // Modes keeps the calls in order, repeats included. bPeu is the one mode with an effect here:
    // it moves the focus to Ok, which makes the control being left run its exit handling.
    void ActivaBotons(TM61PosaBotons parMode) override
    {
        Modes << parMode;
        if (parMode == bPeu)
            Ok->setFocus(Qt::OtherFocusReason);
    }
    void MarcaModificat(bool parValor) override { Modificat = parValor; }
    void PosaEditActual(QWidget* parEdit) override { EditActual = parEdit; }
    TM61Taula* TaulaManteniment() const override { return Taula; }
    // The second table is opened on the first call and stays open. Later calls only bring it to
    // the record Taula is on, so with Taula on record 3 the returned table is on record 3 too. The
    // bar keeps ownership of it.
    TM61Taula* DonaTaulaAuxiliar() override
    {
        if (!Auxiliar.Active()) {
            Auxiliar.Name = QStringLiteral("TXDAT");
            ObreTaula(Auxiliar, kSlotDadesProva);
        }
        // Without a table, or past the last record, there is no position to copy and Auxiliar
        // stays where it was.
        if (Taula && !Taula->Eof())
            VesARegistre(Auxiliar, DonaRecNo(*Taula));
        return &Auxiliar;
    }
    // Reports success without moving any table; a test checks the codes asked for, not the
    // resulting record.
    bool PosicionaPerCodi(const QString& parCodi) override
    {
        CodisPosicionats << parCodi;
        return true;
    }
    // Clears the two entry states and leaves Modificat alone, whereas TreuMarquesAlta clears
    // Modificat and leaves EntradaCodi.
    void SurtEstatEspecial() override { EntradaCodi = AcabatDeCrear = false; }
    void TreuMarquesAlta() override { AcabatDeCrear = Modificat = false; }
    void RestauraControls(bool) override {}
    // Counts the request and posts nothing, so a test that expects data in the file must post it
    // itself.
    void AcceptaRegistre() override { ++Acceptats; }
    void EsborraOCancela() override { ++Cancel_lats; }
    // True once a test has assigned the function; assigning it is how a test gives the window this
    // ability.
    bool TeDonarAlta() const override { return bool(OnDonarAlta); }
    // The emptiness test comes first because calling an empty std::function throws; with none
    // assigned the answer is false.
    bool DonaAltaCodi() override { return OnDonarAlta && OnDonarAlta(); }
    bool TeCanviarCodi() const override { return bool(OnCanviarCodi); }
    bool CanviaCodiRegistre() override { return OnCanviarCodi && OnCanviarCodi(); }
    QAbstractButton* Boto(TM61BotoBarra parBoto) const override
    {
        switch (parBoto) {
        case TM61BotoBarra::OK: return Ok;
        case TM61BotoBarra::SAL: return Sal;
        case TM61BotoBarra::INS: return Ins;
        case TM61BotoBarra::INI: return Ini;
        case TM61BotoBarra::FIN: return Fin;
        }
        // Reached for a value outside the five cases, so callers may get null.
        return nullptr;
    }
    void PosaImatgesMemo(bool parMemoEnfocat) override { ImatgesMemo = parMemoEnfocat; }

    TM61DretsRegistre Drets = TM61DretsRegistre::Complet;
    bool AcabatDeCrear = false;
    bool EntradaCodi = false;
    bool EnEdicio = false;
    bool Posicionant = false;
    bool Modificat = false;
    bool ImatgesMemo = false;
    int Acceptats = 0;
    int Cancel_lats = 0;
    QList<TM61PosaBotons> Modes;
    // Borrowed from the caller: the bar stores it for the test to compare and never dereferences
    // it.
    QWidget* EditActual = nullptr;
    // Null until the fixture's SetUp assigns it; DonaTaulaAuxiliar checks for that.
    TM61Taula* Taula = nullptr;
    TM61Taula Auxiliar;
    std::function<bool()> OnCanviarCodi;
    std::function<bool()> OnDonarAlta;
    QStringList CodisPosicionats;
    TM61BotoAceptar* Ok;
    TM61BotoSalir* Sal;
    TM61BotoINS* Ins;
    TM61BotoINI* Ini;
    TM61BotoFIN* Fin;
};

class DataAwareFixture : public StartedFramework {
protected:
    // An empty name yields the data folder itself, which is how SetUp passes the folder to the
    // scripts.
    static QString LocalDades(const QString& parNom) { return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom); }

    // The order matters: the files are generated first, then the slot is described, the index
    // built from that description, the table opened, and last the window built over the open
    // table.
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalDades(QString())}),
                  0);
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../oldwindows/controls/tests/fixtures/make_data_aware_tables.py"),
                                     LocalDades(QString()), m61::DesxifraClau(QStringLiteral("SECRETO"))}),
                  0);
        PreparaEmpresaInstallada();
        // A fatal assertion inside a called helper returns from that helper only, so SetUp has to
        // look for it before going on to use the global slots.
        if (HasFatalFailure())
            return;
        // A reference into the global slots, so what is written below is what later opens of this
        // slot work with.
        M61DefFitx& definicio = M61GLOB->Fitxers[size_t(kSlotDadesProva)];
        definicio.Nom = QStringLiteral("TXDAT");
        definicio.Claus = QStringLiteral("D_CODIGO");
        // Replaces whatever field list the slot owned, so the loop below starts from an empty one.
        definicio.Camps = std::make_unique<TCampoDefs>();
        const struct {
            const char* Nom;
            int Longitud;
            quint8 Decimals;
            TM61TipusEdit Tipus;
        } camps[] = {{"D_CODIGO", 6, 0, TM61TipusEdit::tNumericPositiu}, {"D_NOMBRE", 30, 0, TM61TipusEdit::tCaracter},
                     {"D_IMPORTE", 12, 2, TM61TipusEdit::tMoneda},        {"D_IMPNUL", 12, 2, TM61TipusEdit::tMoneda_o_Null},
                     {"U_CLAVE", 10, 0, TM61TipusEdit::tCaracter},        {"D_ACTIVO", 1, 0, TM61TipusEdit::tCaracter},
                     {"D_TIPO", 1, 0, TM61TipusEdit::tCaracter},          {"D_FORMA", 2, 0, TM61TipusEdit::tCaracter},
                     {"D_OBSERV", 10, 0, TM61TipusEdit::ttMemo},          {"D_MODO", 1, 0, TM61TipusEdit::tCaracter}};
        for (const auto& camp : camps)
            definicio.Camps->Afegeix(QLatin1String(camp.Nom), quint16(camp.Longitud), camp.Decimals, quint8(camp.Tipus), 2);
        // Runs on the closed file, before ObreTaula, with the definition just filled in. The file
        // name carries the company's 01 while the slot and table names do not.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXDAT01.DBF"), true, definicio, M61GLOB->CarpetaEmpresa, false));
        taula_.Name = QStringLiteral("TXDAT");
        ObreTaula(taula_, kSlotDadesProva);
        // The window has no parent and belongs to this pointer; the data source, the bar and the
        // controls are its children and go with it.
        finestra_ = std::make_unique<QWidget>();
        finestra_->setObjectName(QStringLiteral("TXDATF"));
        finestra_->setProperty("Tag", 11822);
        finestra_->setWindowTitle(QStringLiteral("Datos de prueba"));
        finestra_->setGeometry(20, 20, 1010, 360);
        font_ = new TM61DataSource(finestra_.get());
        font_->PosaDataSet(&taula_);
        barra_ = new TBarraDadesProva(finestra_.get());
        barra_->Taula = &taula_;
    }
    // The window goes first, so that its controls, source and bar, which point at taula_, are
    // destroyed while the table is still open. It also runs after a failed SetUp, when finestra_
    // may be null and reset does nothing. Afterwards font_ and barra_ must not be used.
    void TearDown() override
    {
        finestra_.reset();
        taula_.Close();
        StartedFramework::TearDown();
    }

    // A control placed on the record window with a caption at its left.
    template <class T>
    T* Control(const char* parNom, const char* parCamp, const char* parEtiqueta, int parX, int parY, int parAmplada, int parAlcada = 22)
    {
        // The caption ends 5 pixels before the control: for parX 150 it starts at 40 and is 105
        // wide. Captions are read as UTF-8 because they may hold accented letters, while object
        // and field names are Latin-1.
        auto* etiqueta = new QLabel(QString::fromUtf8(parEtiqueta), finestra_.get());
        etiqueta->setGeometry(parX - 110, parY + 3, 105, 18);
        auto* control = new T(finestra_.get());
        control->setObjectName(QLatin1String(parNom));
        control->setGeometry(parX, parY, parAmplada, parAlcada);
        control->PosaDataSource(font_);
        control->PosaDataField(QLatin1String(parCamp));
        return control;
    }

    void Mostra()
    {
        finestra_->show();
        finestra_->activateWindow();
        // The window is made active directly, since Qt gives a widget real focus only inside the
        // active window; the events are then processed so that controls are shown before the test
        // goes on.
        QApplication::setActiveWindow(finestra_.get());
        QApplication::processEvents();
    }

    // Types into a control that has the focus: ASCII through QTest, other letters as plain key
    // events with their text.
    static void Tecleja(QWidget* parControl, const QString& parText)
    {
        // Walks UTF-16 units, so a character outside the basic plane would arrive as two separate
        // key events.
        for (const QChar lletra : parText) {
            if (lletra.unicode() < 128) {
                QTest::keyClick(parControl, char(lletra.unicode()));
                continue;
            }
            // The letter travels in the event's text with no key code, so a control must take it
            // from text(). sendEvent delivers at once, which lets the events live on the stack.
            QKeyEvent premuda(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(lletra));
            QApplication::sendEvent(parControl, &premuda);
            QKeyEvent deixada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(lletra));
            QApplication::sendEvent(parControl, &deixada);
        }
    }

    // The focus given as a click gives it (the control's entry handling runs).
    static void Enfoca(QWidget* parControl)
    {
        // A message dialog that closed leaves no active window behind offscreen.
        if (QApplication::activeWindow() != parControl->window())
            QApplication::setActiveWindow(parControl->window());
        parControl->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    // The next message dialog's text, answered with OK.
    void RespostaMissatge(QString* parText, const QString& parCaptura)
    {
        // Must be called before the action that opens the dialog. The lambda keeps the parText
        // pointer, so the string has to live until the dialog has been answered.
        ResponModal("TM61FDLG", [parText, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            *parText = dialeg->Texto->toPlainText();
            CapturaFinestra(dialeg, parCaptura);
            dialeg->done(1);
        });
    }

    // The table as python3-dbf reads it: one value of a record (1-based).
    static QJsonValue ValorFitxer(int parRegistre, const char* parCamp)
    {
        // Failures come back as marker strings instead of stopping the test, so the caller's
        // comparison shows them. Output that is not valid JSON parses to an empty object, has no
        // records and ends as "(no record)".
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(OLDFRAMEWORK_FIXTURES "/read_table.py"), LocalDades(QStringLiteral("TXDAT01.DBF"))});
        if (!proces.waitForFinished(30000))
            return QJsonValue(QStringLiteral("(no answer)"));
        const QJsonObject taula = QJsonDocument::fromJson(proces.readAllStandardOutput()).object();
        const QJsonArray registres = taula.value(QStringLiteral("records")).toArray();
        if (parRegistre < 1 || parRegistre > registres.size())
            return QJsonValue(QStringLiteral("(no record)"));
        const QJsonObject registre = registres.at(parRegistre - 1).toObject();
        const QJsonObject valors = registre.value(QStringLiteral("fields")).toObject();
        // The script's output is looked up by lower-case names, so "D_NOMBRE" is sought as
        // "d_nombre". An absent field gives an undefined value.
        const QJsonValue valor = valors.value(QString::fromLatin1(parCamp).toLower());
        // Text fields come padded to their width.
        if (valor.isString()) {
            QString text = valor.toString();
            // Only trailing blanks go: leading ones are kept and a field of nothing but blanks
            // becomes an empty string.
            while (text.endsWith(u' '))
                text.chop(1);
            return QJsonValue(text);
        }
        return valor;
    }

    // Declared before finestra_, hence destroyed after it, which keeps the table alive for as long
    // as the window's children point at it.
    TM61Taula taula_;
    std::unique_ptr<QWidget> finestra_;
    TM61DataSource* font_ = nullptr;
    TBarraDadesProva* barra_ = nullptr;
};
