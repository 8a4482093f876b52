#pragma once
#include <gtest/gtest.h>

#include "number_text.h"

// Runs a test with the given decimal separator and puts "." back after it.
class WithSeparator : public ::testing::Test {
protected:
    void UseSeparator(const std::string& s) { tirvalo::SetDecimalSeparator(s); }
    void SetUp() override { UseSeparator(","); }
    void TearDown() override { tirvalo::SetDecimalSeparator("."); }
};
