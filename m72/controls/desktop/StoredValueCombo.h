#pragma once

// tM72ComboBox, the framework's list field: a non-editable drop-down list in the edit font and
// colours with a parallel list of stored values (ItemsFitxer: what the table keeps for the item
// at the same index). Enter and Backspace move between fields, Insert opens the list, Alt+Up and
// Alt+Down do nothing, the wheel steps through the items; while vBusca is set the text is red.

#include <QComboBox>
#include <QStringList>

class tM72ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit tM72ComboBox(QWidget* parent = nullptr);

    int vOriginal = 0;
    // Not -1 while the combo holds a search value: the text is red.
    int vBusca = -1;
    bool ManualINTRO = false;
    bool MostraCondicions = true;
    QString CampTaula;
    QStringList ItemsFitxer;
    QString Idioma1;
    QString Idioma2;

    // The colour the text is painted in now.
    QColor ColorText() const;
    void SetFocus();

signals:
    // The user changed the item (with the wheel or the list).
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
