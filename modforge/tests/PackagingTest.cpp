#include <gtest/gtest.h>
TEST(Packaging, Builds) {}
