#pragma once
// The fixture of the tests of damaged files.
#include "ModelFixture.h"

#include <string>
#include <vector>

// A model test of damaged files: the decoders' messages go to `decoderLog`
// instead of standard error, and write() puts bytes into the test's folder.
class DecoderLogTest : public ModelTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString write(const std::string& name, const std::vector<uint8_t>& bytes);

    static std::vector<std::string> decoderLog;
};
