/*
 * Runs the GoogleTest tests with the configuration folder already made temporary.
 */
#include "station_settings.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    telv::test::useTemporaryConfigFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
