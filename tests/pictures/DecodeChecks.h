#pragma once

// What every refused decode must hold, whichever check refused it.

#include "platform/pictures/PictureDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace pictures::test {

// Refused with a reason that is one line (it goes into the trace and the debug log as it stands)
// and holds `part`; any reason when `part` is empty.
inline testing::AssertionResult refusedWith(const pictures::DecodedPicture& result, const std::string& part = {})
{
    if (result)
        return testing::AssertionFailure() << "the picture decoded (" << result->fullWidth << "x" << result->fullHeight << ")";
    const std::string& reason = result.error();
    if (reason.empty())
        return testing::AssertionFailure() << "refused without a reason";
    if (reason.find('\n') != std::string::npos)
        return testing::AssertionFailure() << "the reason is more than one line: " << reason;
    if (reason.find(part) == std::string::npos)
        return testing::AssertionFailure() << "refused for another reason: " << reason;
    return testing::AssertionSuccess();
}

}
