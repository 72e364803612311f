/*
 * Collects each test's decoder messages in decoderLog, hooking the log after the base set-up and
 * unhooking it before the base tear-down.
 */
#include "DecoderLogFixture.h"

#include "model/exposure/DecoderMessages.h"

std::vector<std::string> DecoderLogTest::decoderLog;

void DecoderLogTest::SetUp()
{
    ModelTest::SetUp();
    decoderLog.clear();
    // Only the message text is kept; the integer passed with it is dropped.
    SetDecoderMessageLog([](int, const char* message) { decoderLog.push_back(message); });
}

void DecoderLogTest::TearDown()
{
    SetDecoderMessageLog(nullptr);
    ModelTest::TearDown();
}

QString DecoderLogTest::write(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const QString p = path(QString::fromStdString(name));
    EXPECT_TRUE(writeBytes(p, bytes));
    return p;
}
