#pragma once

// The expression builder's logic half: the tables and their fields, the parameters, the report
// evaluator's functions and the SQL catalogue it offers, the check of the expression while it
// is typed, the insertion of a picked item and what acceptance returns. The window
// (desktop/M72.Finestres.ConstructorExpressions) shows these lists and forwards its events.
//
// Options that carry objects hold their address as an integer (qintptr): "#querySQL#" a
// tM72QueryConstructor, "#funciones#" a tLLAvaluador, "#DefsTaulaTemporal#" and
// "#defslongitud_funciones#" a tM72DefTaula.

#include "M72.DialegDef.h"
#include "M72.TrarDef.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DbConnection;
class TFunctionClass;
class tLLAvaluador;
class tLLCursor;
class tM72DadesDeThread;
struct tM72DefTaula;

// An open query handed to the builder: its rows and the SQL it was opened with.
struct tM72QueryConstructor {
    tLLCursor* Cursor = nullptr;
    QString SQL;
};

enum tM72PestanyaConstructor { pcTaulesiCamps, pcParametres, pcFuncions, pcFuncionsSQL };

// A grid of the builder: rows of texts and the width of the first column in characters.
struct tM72ReixaConstructor {
    QList<QStringList> Files;
    int Fila = 0;
    int NumCaractersCol0 = 0;

    // Empty outside the rows or columns.
    QString Cella(int parFila, int parColumna) const;
    QString CellaActual(int parColumna) const { return Cella(Fila, parColumna); }
};

struct tM72ComboConstructor {
    QStringList Items;
    int Triat = -1;

    QString Text() const { return Triat >= 0 && Triat < Items.size() ? Items.at(Triat) : QString(); }
};

// Text of the option keys.
inline const QString cCEExpresion = QStringLiteral("#expresion#");
inline const QString cCETablas = QStringLiteral("#tablas#");
inline const QString cCEQuerySQL = QStringLiteral("#querySQL#");
inline const QString cCEVariables = QStringLiteral("#variables#");
inline const QString cCEFunciones = QStringLiteral("#funciones#");
inline const QString cCEFuncionesSQL = QStringLiteral("#funcionesSQL#");
inline const QString cCESelectSQL = QStringLiteral("#select_sql#");
inline const QString cCETipoResultado = QStringLiteral("#tiporesultado#");
inline const QString cCESoloUnCampo = QStringLiteral("#solouncampo#");
inline const QString cCEEsTextoRTF = QStringLiteral("#estextoRTF#");
inline const QString cCETextoRTFSinInterrogants = QStringLiteral("#textoRTFSin?_??#");
inline const QString cCEDefsTaulaTemporal = QStringLiteral("#DefsTaulaTemporal#");
inline const QString cCEDefsLongitudFunciones = QStringLiteral("#defslongitud_funciones#");
inline const QString cCEFormulasCalculo = QStringLiteral("#formulas_calculo#");

// Blue of the builder when it works on no single known table (blue-green-red order).
constexpr unsigned int cColorConstructor = 0xEA7500;

class tM72ConstructorExpressions_B {
public:
    // The options of the caller; none: the main thread's context. Runs the set-up of the
    // sources; an error opening another program's company database reaches the caller.
    explicit tM72ConstructorExpressions_B(const tM72Opcions& parOpcions, tM72DadesDeThread* parThread = nullptr);
    ~tM72ConstructorExpressions_B();
    tM72ConstructorExpressions_B(const tM72ConstructorExpressions_B&) = delete;
    tM72ConstructorExpressions_B& operator=(const tM72ConstructorExpressions_B&) = delete;

    tM72Opcions Opcions;
    tM72Opcions Parametres;
    tLLAvaluador* Avaluador = nullptr;
    QString TipusResultat;
    QStringList fAliasTaula;
    unsigned int Color = cColorConstructor;

    tM72ComboConstructor ComboTaula;
    tM72ComboConstructor ComboFamiliaFuncions;
    tM72ComboConstructor ComboFamiliaFuncionsSQL;
    tM72ReixaConstructor ReixaTaulesiCamps;
    tM72ReixaConstructor ReixaParametres;
    tM72ReixaConstructor ReixaFuncions;
    tM72ReixaConstructor ReixaFuncionsSQL;
    bool PestanyaVisible[4] = {false, false, false, false};
    tM72PestanyaConstructor PestanyaActiva = pcTaulesiCamps;

    // Modes, read once from the options.
    bool EsSelectSQL() const { return fSelectSQL; }
    bool EsSoloUnCampo() const { return fSoloUnCampo; }
    bool EsTexteRTF() const { return fTexteRTF; }
    bool TeInterrogantsRTF() const { return fTexteRTF && !fSenseInterrogants; }
    // The fixed-length toggle of the rich-text mode is shown.
    bool Boto2LinBVisible() const { return TeInterrogantsRTF(); }

    tM72ReixaConstructor& DonaReixaActiva();
    const tM72ReixaConstructor& DonaReixaActiva() const;

    // --- The expression
    bool ValidaExpressio(const QString& parText);
    struct tInsercio {
        QString Text;
        int Cursor = 0;
    };
    // The focused row of the active grid put in place of the selection.
    tInsercio InsereixSeleccio(const QString& parText, int parSelInici, int parSelLongitud) const;

    enum tResultatAcceptacio { raTanca, raInvalida, raSegueixObert };
    // The length asked for a "?" or "??" reference; none when the question was cancelled.
    using tPreguntaLongitud = std::function<std::optional<int>()>;
    // Sets "#expresion#" and answers raTanca (close with OK); raInvalida: message 355 and the
    // window stays; raSegueixObert: the length question was cancelled and the window stays.
    tResultatAcceptacio Accepta(const QString& parText, bool parBoto2LinBPolsat,
                                const tPreguntaLongitud& parPreguntaLongitud);

    // --- Combos
    void ComboTaulaChange(int parIndex);
    void ComboFamiliaFuncionsChange(int parIndex);
    void ComboFamiliaFuncionsSQLChange(int parIndex);

    // --- Tables and fields
    void OmpleComboTaules(const QString& parTaules);
    void OmpleReixaCamps();
    int DonaTaulaDelCamp(const QString& parNomCamp) const;
    bool TaulaTeCamp(const QString& parNomCamp, int parNumTaula) const;
    static std::optional<QString> DonaReferenciaForeignKey(const QString& parNomCamp, const QString& parForeignKeys);
    static bool EsCodiModul(const QString& parCodi);
    // The type column of a defined field.
    static QString DonaTextTipusCamp(tM72TipusDada parTipus, int parLongitud, int parDecimals);
    static QString NomTipus(tM72TipusDada parTipus);

    // --- Function catalogues
    void OmpleFuncionsInforme(bool parModeFamilia, tLLAvaluador* parAvaluador);
    void OmpleFuncionsSQL(bool parModeFamilia);
    static QString DonaDescripcioFuncio(const TFunctionClass& parFuncio);
    static QString DonaNomTipusParser(int parTipus);
    static QString DonaNomFamilia(const QString& parFamilia);

    // The parameters grid.
    void OmpleReixaParametres();

    // Parses "#variables#" into the evaluator.
    static void AfegeixVariables(tLLAvaluador& parAvaluador, const QString& parVariables);
    static void AfegeixVariablesEstandard(tLLAvaluador& parAvaluador);

private:
    void PreparaOrigens(const QString& parTaules, bool parAmbFuncionsSQL, tLLAvaluador* parAvaluador);
    void OmpleTaulesDeQuery();
    void OmpleCampsTaulaDefinida(int parNumTaula);
    void OmpleCampsTaulaTemporal(const tM72DefTaula& parDef);
    void OmpleCampsAltrePrograma(const QString& parNom);
    void OmpleFuncions(bool parModeFamilia, bool parModeSQL, tLLAvaluador* parAvaluador);
    void AfegeixEntradaFuncio(QString parEntrada, bool parModeFamilia, tM72ComboConstructor& parCombo,
                              tM72ReixaConstructor& parReixa);
    const tM72DefTaula* DefTaulaOpcio(const QString& parClau) const;
    QString ReferenciaRTF(const tPreguntaLongitud& parPreguntaLongitud, bool parBoto2LinBPolsat, bool& parCancelat) const;

    tM72DadesDeThread* fThread = nullptr;
    std::unique_ptr<tLLAvaluador> fAvaluadorPropi;
    std::unique_ptr<DbConnection> fConnexioAltrePrograma;
    std::unique_ptr<tLLCursor> fCursorAltrePrograma;
    bool fSelectSQL = false;
    bool fSoloUnCampo = false;
    bool fTexteRTF = false;
    bool fSenseInterrogants = false;
    bool fFormulesCalcul = false;
};

// The length asked when a rich-text reference to a free-text parameter is chosen.
class tM72PreguntarValor : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;
    using tM72DialegDEF::DefineixPreguntes;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
};

// The language text of the library the program opened; empty without one.
QString TextConstructor(int parNum);
