// The program as the bus tests start it: in the test's own session (see
// AccessibilityBus.sh), with its files in a scratch directory, and found on
// the accessibility bus. Each suite's fixture builds on it.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/a11y/AtSpiTree.h"

namespace wendrup::testing {

class ProgramOnBus : public ::testing::Test {
 protected:
  // Starts the program without notices; `application` is its node once it
  // is on the bus. A fixture's SetUp calls it, then waits for what it needs.
  void StartProgram() {
    ASSERT_TRUE(tree.Connected()) << "no accessibility bus";
    ASSERT_TRUE(scratch.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());
    environment.insert(QStringLiteral("XDG_STATE_HOME"), scratch.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(WENDRUP_PROGRAM), {QStringLiteral("--no-notices")});
    ASSERT_TRUE(program.waitForStarted());
    const std::optional<AtSpiRef> found = tree.FindApplication(QStringLiteral("wendrup"), 20000);
    ASSERT_TRUE(found) << "the program did not appear on the bus";
    application = *found;
  }
  void TearDown() override {
    program.terminate();
    if (!program.waitForFinished(5000)) program.kill();
  }

  AtSpiTree tree;
  QTemporaryDir scratch;
  QProcess program;
  AtSpiRef application;
};

}  // namespace wendrup::testing
