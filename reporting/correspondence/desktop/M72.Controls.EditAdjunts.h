#pragma once

// The attachment field of an outgoing message: a wrapping row of entries, each the file type's
// icon and its name underlined, selected with the keys or the mouse and deleted with Delete.
// The entries and their files are those of the list it holds (tM72LlistaAdjunts).

#include "AttachmentList.h"

#include <QWidget>

#include <functional>

class tM72EditAdjunts : public QWidget {
    Q_OBJECT
public:
    explicit tM72EditAdjunts(QWidget* parParent = nullptr);
    ~tM72EditAdjunts() override;

    tM72LlistaAdjunts& Adjunts() { return fAdjunts; }
    int Count() const { return fAdjunts.Count(); }
    tM72Adjunt GetAdjunt(int parIndex) const { return fAdjunts.GetAdjunt(parIndex); }
    void SetAdjunt(int parIndex, const tM72Adjunt& parItem) { fAdjunts.SetAdjunt(parIndex, parItem); }
    void Add(const QString& parNom, const tM72FitxersAdjunts& parFitxers) { fAdjunts.Add(parNom, parFitxers); }
    void Insert(int parIndex, const QString& parNom, const tM72FitxersAdjunts& parFitxers)
    {
        fAdjunts.Insert(parIndex, parNom, parFitxers);
    }
    void Delete(int parIndex) { fAdjunts.Delete(parIndex); }
    void Clear() { fAdjunts.Clear(); }
    bool GetSelected(int parIndex) const { return fAdjunts.GetSelected(parIndex); }
    void SetSelected(int parIndex, bool parValor) { fAdjunts.SetSelected(parIndex, parValor); }
    bool AlgunSelected() const { return fAdjunts.AlgunSelected(); }
    void SetEnabled(bool parEnabled);

    // Where entry parIndex is drawn.
    QRect RectangleEntrada(int parIndex) const;

    std::function<void()> OnResize;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(int& parKey, Qt::KeyboardModifiers parShift)> OnKeyDown;
    std::function<void()> OnSelectedChanged;

protected:
    void paintEvent(QPaintEvent* parEvent) override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void keyPressEvent(QKeyEvent* parEvent) override;
    void focusInEvent(QFocusEvent* parEvent) override;
    void focusOutEvent(QFocusEvent* parEvent) override;
    void resizeEvent(QResizeEvent* parEvent) override;

private:
    QList<QRect> Disposicio() const;
    int AltLinia() const;
    void AjustaAlcada();

    tM72LlistaAdjunts fAdjunts;
    bool fFocusPerClic = false;
};
