// One Qt application for the whole test program, made before the first test and deleted after
// the last, on the offscreen platform unless the run names another. It is the window
// program's own application, which catches what escapes an event handler.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/clsApplication.h"

namespace orvane {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "orvane_test";
        static char* argv[] = {name, nullptr};
        app = new clsApplication(argc, argv);
    }
    void TearDown() override { delete app; }

  private:
    QApplication* app = nullptr;
};
inline const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace orvane
