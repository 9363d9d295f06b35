#pragma once

// Tests that need a program or package the machine may lack. On a developer's machine such a test
// is skipped with the reason; under CI (CI=true), where `make deps` has installed everything the
// tests use, it fails, since a skip there would hide a missing install step or a server that no
// longer starts. A skip for a reason of the build itself (nothing to compare with, a measure the
// sanitizers take over) stays GTEST_SKIP.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

inline bool underCI()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

// What ctest reads as skipped (SKIP_RETURN_CODE): a test program none of whose cases failed and
// some of whose cases were skipped answers it, so the skip shows in ctest's summary.
constexpr int SKIPPED_EXIT_CODE = 77;

inline int exitCodeOf(int allTestsResult)
{
    if (allTestsResult != 0)
        return allTestsResult;
    return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? SKIPPED_EXIT_CODE : 0;
}

}

// Used as GTEST_SKIP(), with the reason streamed after it, in a function that returns nothing.
#define SKIP_WHERE_MISSING()                                                                                                   \
    return ::testing::internal::AssertHelper(::testsupport::underCI() ? ::testing::TestPartResult::kFatalFailure             \
                                                                      : ::testing::TestPartResult::kSkip,                    \
               __FILE__, __LINE__, ::testsupport::underCI() ? "cannot run here, which fails under CI: " : "") \
        = ::testing::Message()
