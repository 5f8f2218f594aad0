#pragma once

// M61EMPL2: TM61Empl2F, the listing of the companies of the current data folder (by number or
// by name), and the opener that the old main window's "Lista de Empresas" and the company
// list's F4 call. The rules are in M61EMPL2.Regles.h.

#include "M61IMTH.h"
#include "M61LISR.h"

#include <QString>

class TM61RadioGroup;

class TM61Empl2F : public TTM61LISR {
    Q_OBJECT
public:
    explicit TM61Empl2F(QWidget* parPare = nullptr);

    TM61Marc* MarcOrden;
    TM61RadioGroup* orden;  // "Por &Numeros", "Por Nom&bres"
    // 0 by number, 1 by name; a caller may preset it before showing.
    int Ordre = 0;

    void FormShow();
    void BotonsIdentificaLListat(QObject* parBoto);

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the company listing modally over parPare and answers its modal result. parOrdre
// presets the order; a folder given (ending in a separator) is the company data folder for
// the time of the window, the previous one put back afterwards.
int ObreLlistaEmpreses(QWidget* parPare = nullptr, int parOrdre = 0, const QString& parCarpeta = QString());

// The listing's callbacks: the temporary table "M6EMPL" with the companies (true when a step
// failed), and each step of the report, which opens the listed company's settings table under
// the settings alias.
bool PreparaLlistaEmpreses(DadesTreball& parTreball);
bool SaltLlistaEmpreses(DadesTreball& parTreball, TOperacioNext parOperacio);
