// Registers the window-layer tests' resource tables once the application exists.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {
class CTestResources : public ::testing::Environment {
public:
    void SetUp() override { RegisterTestResources(); }
};
[[maybe_unused]] ::testing::Environment* const g_pResources =
    ::testing::AddGlobalTestEnvironment(new CTestResources);
} // namespace
