/*
 * Gives integers in an inclusive range, from a script while it lasts and from an engine
 * afterwards.
 */
#include "platform/sim/SimServices.h"

#include <algorithm>

namespace sim {

int SeededRandom::uniformInt(int low, int high)
{
    if (high < low)
        std::swap(low, high);
    if (_next < _scripted.size())
        return std::clamp(_scripted[_next++], low, high);
    return std::uniform_int_distribution<int>(low, high)(_engine);
}

}
