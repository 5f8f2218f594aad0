#pragma once

// One benchmark database per engine, made on first use. The binary's main() clears them
// (BasesDadesPerMotor<...>().clear()) before its application object goes.

#include "M72.BD.Driver.h"

#include <map>
#include <memory>

template <class tBase>
std::map<tM72Engine, std::unique_ptr<tBase>>& BasesDadesPerMotor()
{
    static std::map<tM72Engine, std::unique_ptr<tBase>> bases;
    return bases;
}

template <class tBase, class tFireBird, class tMariaDb>
tBase& BaseDadesDelMotor(tM72Engine parEngine)
{
    std::unique_ptr<tBase>& bd = BasesDadesPerMotor<tBase>()[parEngine];
    if (!bd) {
        if (parEngine == te_MySql)
            bd = std::make_unique<tMariaDb>();
        else
            bd = std::make_unique<tFireBird>();
    }
    return *bd;
}
