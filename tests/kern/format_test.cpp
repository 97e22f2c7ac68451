#include "kern/format.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

// Locale names as the environment holds them: C and POSIX in any spelling choose nothing.
TEST(Format, OhneGewaehlteLocale) {
    const std::pair<const char*, bool> faelle[] = {
        {"", true},
        {"C", true},
        {"POSIX", true},
        {"C.UTF-8", true},
        {"C.utf8", true},
        {"POSIX@euro", true},
        {"de_DE", false},
        {"de_DE.UTF-8", false},
        {"en_US", false},
        {"en_US.UTF-8", false},
        {"de_CH@euro", false},
        {"CH", false},
        {"Ca", false},
    };
    for (const auto& [name, ohne] : faelle) EXPECT_EQ(OhneGewaehlteLocale(name), ohne) << name;
}

}  // namespace
}  // namespace vek
