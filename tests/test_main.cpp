// Runs GoogleTest inside a headless QGuiApplication.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/runtime_env.h"

int main(int argc, char** argv)
{
    PrepareRuntimeEnvironment(true);
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
