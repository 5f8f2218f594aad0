#pragma once

// TM61MANTXF4: the field property dialog of the old extra-field layout designer. For an added
// field or memo it edits the label text and, for a field, the list of values it accepts (value
// and description per row of the grid "Valors"), showing the field's name, type letter and size.
// A memo or a date field has no list: the panel is cut below the text. OK checks the list
// (one blank value at most, a description for every value, no description twice) and writes it
// into the element in its encoded form.

#include "M61MANTX2.h"

class TM61Descripcio;
class TM61Marc;
class TM61SGrid;
class tCExtra_AmbEtiqueta;

class TM61MANTXF4 : public tM61DialegTextCExtra {
    Q_OBJECT
public:
    TM61MANTXF4(QWidget* parPare, const QColor& parColorTitol);

    QLabel* Label1;
    TM61Descripcio* DCamp;
    QLabel* Label2;
    TM61Descripcio* DTipus;
    QLabel* LLongitud;
    TM61Descripcio* DLongitud;
    TM61Marc* MarcValors;
    TM61SGrid* Valors;
    int Columna = 0;
    int Fila = 1;
    // The longest description, in characters, that the field's box still shows.
    quint16 MaxDescripcio = 0;

    // Fills the dialog for the element: field name, its type letter and size, the label text
    // and the value list (shown when the dialog shows).
    void Prepara(tCExtra_AmbEtiqueta* parElement, const QString& parTipus, const QString& parLongitud,
                 quint16 parMaxDescripcio);
    // The grid's rows from 1 on.
    QList<struct tM61ValorCampExtra> FilesValors() const;
    void PosaModeEdicio(quint8 parMode) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool AcceptaDialeg() override;
    void BotoFINClick() override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    bool EsNumeric() const;
    bool SenseLlista() const;
    int Longitud() const;
    void OmpleGraella();
    void EnfocaCella(int parColumna, int parFila);
    bool fMostrat = false;
};
