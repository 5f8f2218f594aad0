#pragma once

// User-defined extra fields of a table: the extra columns (structure) and the sheets of
// labels, edit fields, memos and frames that show them (layout), kept as the XML settings
// document "CEXTRA_" + table. The maintenance windows build real controls from the layout
// and the designer edits it; both reach it only through this object. Main thread only.

#include "M72.Defs.Tipus.h"

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QList>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QDomDocument;
class QDomElement;

// The program's language text of a number. The global object points it at its language
// texts; unset, texts read empty.
using tM72TextIdioma = std::function<QString(int parNum)>;
extern tM72TextIdioma OnTextIdiomaCampsExtra;

// Caption of a sheet that the user did not name.
constexpr int cM72TextPestanyaCampsExtra = 3801;

// "CEXTRA_" + table: identifier of the table's extra-fields settings document.
QString DonaIdentDocumentCampsExtra(const QString& parNomTaula);

// Every description is owned by its sheet, every sheet by its tM72cExtraControls.
class tM72cextraComponent {
public:
    tM72cextraComponent() = default;
    virtual ~tM72cextraComponent() = default;
    tM72cextraComponent(const tM72cextraComponent&) = delete;
    tM72cextraComponent& operator=(const tM72cextraComponent&) = delete;

    // The real control that a window built from this description; not owned, not saved.
    QPointer<QObject> fPtrControl;
};

class tM72cExtraControl : public tM72cextraComponent {
public:
    // Left and top inside the sheet, in pixels.
    int x = 0;
    int y = 0;
};

class tM72cExtraControlEnllacataCamp : public tM72cExtraControl {
public:
    // The extra column the control edits.
    QString Camp;
};

class tM72cExtraControlStaticText : public tM72cExtraControl {
public:
    QString Texte;
};

class tM72cExtraControlMarc : public tM72cExtraControl {
public:
    QString Texte;
    // 0: the control's natural size.
    int Amplada = 0;
    int Alcada = 0;
};

// Allowed values of an edit field: entries "value" + char(1) + "text" + char(2).
constexpr QChar cM72SeparadorValorText = QChar(1);
constexpr QChar cM72FinalEntradaValors = QChar(2);

class tM72cExtraControlEdit : public tM72cExtraControlEnllacataCamp {
public:
    // Empty for a free edit field; otherwise a drop-down list of the texts.
    QString Valors;
};

class tM72cExtraControlMemo : public tM72cExtraControlEnllacataCamp {
public:
    // 0: the memo fills the rest of the sheet.
    int Amplada = 0;
    int Alcada = 0;
};

// One sheet (tab) and its controls, in component order.
class tM72cExtraControlScrollbox : public tM72cextraComponent {
public:
    QString Texte;
    // Set by the window that shows the sheet (blue-green-red); not saved.
    unsigned int ColorMarcs = 0;

    int ControlCount() const { return int(fControls.size()); }
    // Raises std::out_of_range outside 0..ControlCount-1.
    tM72cExtraControl& Control(int parIndex) const { return *fControls.at(size_t(parIndex)); }

    template <class T>
    T& AfegeixControl()
    {
        static_assert(std::is_base_of_v<tM72cExtraControl, T>);
        auto control = std::make_unique<T>();
        T& afegit = *control;
        fControls.push_back(std::move(control));
        return afegit;
    }
    // Frees the controls from the last to the first.
    void AlliberaControls();
    // The control's place on the sheet; -1 when it is not on it.
    int IndexOf(const tM72cExtraControl* parControl) const
    {
        for (size_t i = 0; i < fControls.size(); ++i)
            if (fControls[i].get() == parControl)
                return int(i);
        return -1;
    }
    // Takes the control off the sheet and hands it over; null when it is not on it.
    std::unique_ptr<tM72cExtraControl> TreuControl(const tM72cExtraControl* parControl)
    {
        const int index = IndexOf(parControl);
        if (index < 0)
            return nullptr;
        std::unique_ptr<tM72cExtraControl> treta = std::move(fControls[size_t(index)]);
        fControls.erase(fControls.begin() + index);
        return treta;
    }
    // Puts the control at parIndex (at the end when out of range).
    tM72cExtraControl& InsereixControl(int parIndex, std::unique_ptr<tM72cExtraControl> parControl)
    {
        tM72cExtraControl& posat = *parControl;
        if (parIndex < 0 || parIndex >= int(fControls.size()))
            fControls.push_back(std::move(parControl));
        else
            fControls.insert(fControls.begin() + parIndex, std::move(parControl));
        return posat;
    }

private:
    std::vector<std::unique_ptr<tM72cExtraControl>> fControls;
};

// One extra column. Tipus: "A" text, "N" number, "F" date, "M" memo.
struct tM72cExtraEstructuraCamp {
    QString NomCamp;
    QChar Tipus = u'A';
    int Longitud = 0;
    // Only meaningful for "N".
    int Decimals = 0;
    // Proposed for new records: an expression, or a SELECT statement run read-only.
    QString Predefinit;

    friend bool operator==(const tM72cExtraEstructuraCamp&, const tM72cExtraEstructuraCamp&) = default;
};
using tM72cExtraEstructura = QList<tM72cExtraEstructuraCamp>;

class tM72cExtraControls {
public:
    // From the document when it holds a layout of the current version; otherwise the
    // structure comes from the table's columns in the main context's database. Raises what
    // reading those columns raises.
    tM72cExtraControls(const QString& parNomTaula, int parNumPestanyes, int parAmple, int parAlt,
                       const QDomDocument* parDoc = nullptr);
    ~tM72cExtraControls();
    tM72cExtraControls(const tM72cExtraControls&) = delete;
    tM72cExtraControls& operator=(const tM72cExtraControls&) = delete;

    tM72cExtraEstructura EstructuraBD;
    QString NomTaula;
    int NumPestanyes = 0;
    // Requested size of the extra-fields area in pixels; 0 when the caller has none.
    int Amplada = 0;
    int Alcada = 0;

    int PestanyaCount() const { return int(fPestanyes.size()); }
    // Raises std::out_of_range outside 0..PestanyaCount-1.
    tM72cExtraControlScrollbox& Pestanya(int parIndex) const { return *fPestanyes.at(size_t(parIndex)); }
    tM72cExtraControlScrollbox& AfegeixPestanya();

    // Empties the structure and frees every control and sheet.
    void Clear();
    // True when the document held a layout of the current version and it was loaded.
    bool CarregaDeDocXML(const QDomDocument& parDoc);
    // Only the structure part of a document.
    static void CarregaEstructuraDeDocXML(const QDomDocument& parDoc, tM72cExtraEstructura& parcEstructuraBD);
    // Appends the whole description; a null document is first made a settings document.
    void GravaADocXML(QDomDocument& outDoc) const;
    // Exactly NumPestanyes sheets: the existing ones up to that number, then new empty ones.
    void AsseguraPestanyesDemanades();

    static tM72TipusDada TipusAtM72TipusDada(QChar pTipus);
    static QChar tM72TipusDadaATipus(tM72TipusDada pTipus);

    // Marks the table's extra-field structure verified (in the main context) and gives its
    // extra field definitions the lengths of the structure.
    void ModificaCampsAConnexioEmpresaActual();

    // Whether some sheet holds a memo bound to that column (exact name). The window that
    // places the fixed observation memos of a maintenance window's first tab asks this
    // before it shows, hides or creates them; the placing itself lives with the windows.
    bool TeMemoEnllacat(const QString& parNomCamp) const;

private:
    void CarregaEstructuraDeDefinicions();
    void CarregaDocVersio1(const QDomDocument& parDoc);
    void CarregaPestanya(const QDomElement& parHoja);

    std::vector<std::unique_ptr<tM72cExtraControlScrollbox>> fPestanyes;
};
