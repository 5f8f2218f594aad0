#pragma once

// tM72Preg, the question control: a typed edit where the user types a code of a known kind
// and, to its right, the description of what the code stands for. The kind decides the edit's
// settings, the lookup, the validation, the initial value and the search of F3 (QuestionRules.h,
// the logic half); this class lays the two parts out, forwards focus and keys to the edit and
// runs the validation chain when the edit is left.

#include "QuestionRules.h"

#include <QWidget>

#include <functional>
#include <optional>

class tM72Descripcio;
class tM72Edit;

class tM72Preg : public QWidget {
    Q_OBJECT
public:
    explicit tM72Preg(QWidget* parent = nullptr);
    ~tM72Preg() override;

    using tM72PregValidaEvent = std::function<bool(QObject* parSender, QString& parStringAValidar, bool parMostrarMissatges)>;
    using tM72PregKeyDown = std::function<void(QObject* parSender, int& parKey, Qt::KeyboardModifiers parShift)>;
    using tM72PregNotify = std::function<void(QObject* parSender)>;

    // The owner's validation, after the kind's; kept for the owner: activation.
    tM72PregValidaEvent OnValida;
    std::function<void(QObject* parSender)> OnActiva;
    tM72PregNotify OnEnter;
    tM72PregNotify OnExit;
    // Called first for every key of the edit; a key set to 0 is not processed further.
    tM72PregKeyDown OnKeyDown;

    // A disabled question still shows its value and description.
    bool MostraValorQuanNotEnabled = false;

    tM72PregTipus Tipus() const { return fB.Tipus; }
    // Applies the kind's settings to the edit and lays the control out again.
    void PosaTipus(tM72PregTipus parTipus);
    tM72TipusInicialitzacio TipusInicialitzacio() const { return fB.TipusInicialitzacio; }
    void PosaTipusInicialitzacio(tM72TipusInicialitzacio parTipus) { fB.TipusInicialitzacio = parTipus; }
    int MaxLength() const;
    void PosaMaxLength(int parMaxLength);
    int Longitud() const;
    void PosaLongitud(int parLongitud);
    bool MostrarDescripcio() const { return fB.MostrarDescripcio; }
    void PosaMostrarDescripcio(bool parMostrar);
    QString CampTaula() const;
    void PosaCampTaula(const QString& parCamp);

    // The year that qualifies company codes; the filter value of dependent kinds.
    int Any() const { return fB.Any; }
    void PosaAny(int parAny) { fB.Any = parAny; }
    QString Seccion_o_Departamento_o_Articulo_o_Convenio() const { return fB.Seccion_o_Departamento_o_Articulo_o_Convenio; }
    void PosaSeccion_o_Departamento_o_Articulo_o_Convenio(const QString& parFiltre)
    {
        fB.Seccion_o_Departamento_o_Articulo_o_Convenio = parFiltre;
    }

    QString Text() const;
    void PosaText(const QString& parText);
    QString TextSenseFormat() const;
    void PosaTextSenseFormat(const QString& parText);
    // "0" for an empty numeric or amount value.
    QString TextSenseValorsBuids() const;
    QString TexteDescripcio() const { return fB.TexteDescripcio(); }
    // Right-trims the text and shows it.
    void PosaTexteDescripcio(const QString& parText);
    tM72TipusDada TipusEditor() const;
    QVariant Minim() const;
    void PosaMinim(const QVariant& parMinim);
    QVariant Maxim() const;
    void PosaMaxim(const QVariant& parMaxim);

    tM72Edit* Editor() const { return fEditor; }
    tM72Descripcio* Descripcio() const { return fDescrip; }
    // The covering edit of a disabled question; none until first needed.
    tM72Edit* EditorNoEnabled() const { return fEditorNoEnabled; }

    // The edit's validation of its value with limits, which ends in the question's chain.
    bool Valida(bool parMostrarMissatges);
    // Looks the value up and shows its description; whether the value exists.
    bool PosaValorADescripcio();
    void InicialitzaSegonsTipusInicialitzacio();
    bool ValidaSegonsTipus(QString& StringAValidar, bool parMostrarMissatges);
    int RetornaMSG_BUSCAAssociat() const { return fB.RetornaMSG_BUSCAAssociat(); }
    void PosaEnBlanc();
    void SelectAll();
    // The question's own search request: the window opens the search of F3 itself.
    virtual void MostraFinestraBuscar();

    // Focus goes to the edit; refusals of the platform are swallowed.
    void PosaFocus();
    bool Focused() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AplicaConfiguracio(const tM72PregConfiguracioEdit& parConfig);
    void AjustaAmplada(int parAmplada);
    bool EditorValida(tM72Edit* parSender, QString& parValor, bool parMostrarMissatges);
    void MostraDescripcio();
    // The edit's hint names the missing list while there is one; its own hint otherwise.
    void MostraAvisLlista();
    static int AnyInicial();

    tM72PregB fB;
    tM72Edit* fEditor = nullptr;
    tM72Edit* fEditorNoEnabled = nullptr;
    tM72Descripcio* fDescrip = nullptr;
    // A key sent on by the owner's handler is not filtered again.
    bool fReenviantTecla = false;
    // The edit's own hint, kept while it shows a missing list's.
    std::optional<QString> fHintPropi;
};
