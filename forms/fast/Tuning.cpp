/*
 * Reads the switch once; an unset or non-numeric variable leaves it on.
 */
#include "Tuning.h"

#include <QtGlobal>

bool Tuning::enabled()
{
    static const bool on = qEnvironmentVariableIntValue("VELUNDRA_PLAIN") != 1;
    return on;
}
